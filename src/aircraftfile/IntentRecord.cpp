#include "aircraftfile/IntentRecord.h"

#include <memory>

namespace balvestra {
namespace {

constexpr std::string_view kFirstLine = "balvestra write intent 1";

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\\') {
      escaped += "\\\\";
    } else if (c == '\n') {
      escaped += "\\n";
    } else if (c == '\r') {
      escaped += "\\r";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::optional<std::string> Unescaped(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      plain += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\':
        plain += '\\';
        break;
      case 'n':
        plain += '\n';
        break;
      case 'r':
        plain += '\r';
        break;
      default:
        return std::nullopt;
    }
  }
  return plain;
}

}  // namespace

std::filesystem::path IntentPath(const std::filesystem::path& file) {
  const std::string name = PathText(file.filename()) + ".balvestra-intent";
  return file.parent_path() / PathFromUtf8(name);
}

std::string IntentText(const WriteIntent& intent) {
  std::string text = std::string(kFirstLine) + "\n";
  text += "file " + Escaped(PathText(intent.file)) + "\n";
  text += "backup " + Escaped(PathText(intent.backup)) + "\n";
  for (const WriteIntent::Layout& layout : intent.layouts) {
    text += "layout " + Escaped(PathText(layout.file)) + "\n";
    text += "entry " + Escaped(layout.entry) + "\n";
    text += "layout-backup " + Escaped(PathText(layout.backup)) + "\n";
  }
  return text;
}

std::optional<WriteIntent> ParseIntent(std::string_view text) {
  if (!text.starts_with(kFirstLine) || !text.ends_with('\n')) return std::nullopt;
  WriteIntent intent;
  text.remove_prefix(kFirstLine.size() + 1);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::string_view key = line.substr(0, space);
    const std::optional<std::string> value = Unescaped(line.substr(space + 1));
    if (!value) return std::nullopt;
    if (key == "file") {
      intent.file = PathFromUtf8(*value);
    } else if (key == "backup") {
      intent.backup = PathFromUtf8(*value);
    } else if (key == "layout") {
      intent.layouts.push_back({PathFromUtf8(*value), {}, {}});
    } else if (key == "entry" && !intent.layouts.empty()) {
      intent.layouts.back().entry = *value;
    } else if (key == "layout-backup" && !intent.layouts.empty()) {
      intent.layouts.back().backup = PathFromUtf8(*value);
    } else {
      return std::nullopt;
    }
  }
  if (intent.file.empty()) return std::nullopt;
  return intent;
}

Result<void> WriteIntentRecord(FileSystem& files, const WriteIntent& intent) {
  const std::filesystem::path record = IntentPath(intent.file);
  std::string ignored;
  // One left by a run cut off before its first rename says nothing any more.
  files.Remove(record, ignored);
  FileStatus status = FileStatus::kFailed;
  std::string error;
  std::unique_ptr<WritableFile> file = files.CreateNew(record, 0, status, error);
  if (!file) return Fail(error);
  if (file->Write(IntentText(intent), error) && file->Sync(error) && file->Close(error) &&
      files.SyncFolder(record.parent_path(), error)) {
    return {};
  }
  file.reset();
  files.Remove(record, ignored);
  return Fail(error);
}

void RemoveIntentRecord(FileSystem& files, const std::filesystem::path& file) {
  std::string ignored;
  files.Remove(IntentPath(file), ignored);
  files.SyncFolder(file.parent_path(), ignored);
}

}  // namespace balvestra
