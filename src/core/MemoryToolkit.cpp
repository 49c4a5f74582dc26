#include "core/MemoryToolkit.h"

namespace balvestra {

void MemoryListBox::Clear() {
  items_.clear();
  selected_ = -1;
}

void MemoryListBox::SetSelectedIndex(int index) {
  if (index < -1 || index >= Count() || index == selected_) return;
  selected_ = index;
  if (onChanged_) onChanged_();
}

std::string MemoryListBox::SelectedText() const {
  if (selected_ < 0 || selected_ >= Count()) return {};
  return items_[static_cast<std::size_t>(selected_)];
}

MessageAnswer MemoryMessageBox::Show(const std::string& text, const std::string& title,
                                     MessageButtons buttons, MessageIcon icon) {
  shown_.push_back({text, title, buttons, icon});
  if (!answers_.empty()) {
    const MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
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

MemoryForm1::MemoryForm1()
    : controls{cboAircraft,   txtPasNum,    txtPax,       lstPaxs,          lstPAX,
               lstWeight,     lstCOWeight,  lstBaggage,   lblPassengers,    lblPasWeight,
               lblCOweight,   lblPayloadWeight, lblBAGweight, lblTotalPL,   lblVerteilung,
               lblAdded,      lblAdded2,    lblLoad,      timLoad,          messages,
               input,         program} {
  cboAircraft.SetText("SELECT AIRCRAFT TYPE");
  txtPasNum.SetEnabled(false);
  timLoad.SetIntervalMs(100);
}

}  // namespace balvestra
