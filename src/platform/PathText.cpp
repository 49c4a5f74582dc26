#include "platform/PathText.h"

#include <array>
#include <cstdio>

namespace balvestra {
namespace {

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

}  // namespace

std::filesystem::path PathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string PathText(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::string GenericPathText(const std::filesystem::path& path) {
  const std::u8string text = path.generic_u8string();
  return std::string(text.begin(), text.end());
}

bool HasControlCharacters(const std::filesystem::path& path) {
  for (const char c : PathText(path)) {
    if (IsControl(c)) return true;
  }
  return false;
}

std::string QuotedPathText(const std::filesystem::path& path) {
  const std::string plain = PathText(path);
  std::string text(1, '"');
  if (!HasControlCharacters(path)) {
    text.append(plain).push_back('"');
    return text;
  }
  for (const char c : plain) {
    switch (c) {
      case '\n':
        text += "\\n";
        break;
      case '\r':
        text += "\\r";
        break;
      case '\t':
        text += "\\t";
        break;
      case '\\':
        text += "\\\\";
        break;
      case '"':
        text += "\\\"";
        break;
      default:
        if (IsControl(c)) {
          std::array<char, 8> escape{};
          std::snprintf(escape.data(), escape.size(), "\\x%02x",
                        static_cast<unsigned>(static_cast<unsigned char>(c)));
          text += escape.data();
        } else {
          text += c;
        }
    }
  }
  text.push_back('"');
  return text;
}

std::string PathLineText(const std::filesystem::path& path) {
  return HasControlCharacters(path) ? QuotedPathText(path) : PathText(path);
}

}  // namespace balvestra
