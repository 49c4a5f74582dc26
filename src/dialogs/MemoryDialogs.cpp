#include "dialogs/MemoryDialogs.h"

namespace balvestra {

MessageAnswer MemoryMessageBox::Show(const std::string& text, const std::string& title,
                                     MessageButtons buttons, MessageIcon icon) {
  shown_.push_back({text, title, buttons, icon});
  if (answers_.empty()) return DefaultAnswer(buttons);
  const MessageAnswer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

std::string MemoryInputBox::Show(const std::string& prompt, const std::string& title) {
  ++timesShown_;
  lastPrompt_ = prompt;
  lastTitle_ = title;
  if (answers_.empty()) return {};
  std::string answer = std::move(answers_.front());
  answers_.pop_front();
  return answer;
}

std::optional<std::filesystem::path> MemoryFileChooser::ChooseToSave(
    const std::string& title, const std::filesystem::path& start, const std::string& filter) {
  requests_.push_back({title, start, filter});
  if (answers_.empty()) return std::nullopt;
  std::optional<std::filesystem::path> answer = std::move(answers_.front());
  answers_.pop_front();
  return answer;
}

std::optional<std::filesystem::path> MemoryFileChooser::Choose(const std::string& title,
                                                               const std::filesystem::path& start) {
  requests_.push_back({title, start, ""});
  if (answers_.empty()) return std::nullopt;
  std::optional<std::filesystem::path> answer = std::move(answers_.front());
  answers_.pop_front();
  return answer;
}

}  // namespace balvestra
