#include "config/ConfigLookup.h"

#include <system_error>

#include "core/Text.h"

namespace balvestra {

std::filesystem::path ConfigFilePath(const std::filesystem::path& programDirectory) {
  const std::filesystem::path file = programDirectory / "Configs.ini";
  std::error_code error;
  std::filesystem::path full = std::filesystem::absolute(file, error);
  return error ? file : full;
}

std::string SectionName(int number) { return std::to_string(number); }

std::optional<std::string> ReadConfig(IniReader& reader, std::string_view section,
                                      std::string_view key) {
  std::string copied = reader.ValueOrFallback(section, key, reader.PathText(), kConfigBufferSize);
  if (copied.empty()) return std::nullopt;
  const std::string_view trimmed = Trim(copied, " ");
  if (trimmed.size() != copied.size()) copied = std::string(trimmed);
  return copied;
}

}  // namespace balvestra
