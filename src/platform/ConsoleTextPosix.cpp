#include "platform/ConsoleText.h"

namespace balvestra::platform {

std::vector<std::string> Utf8Arguments(int argc, const char* const* argv) {
  return std::vector<std::string>(argv, argv + argc);
}

void UseUtf8Console() {}

}  // namespace balvestra::platform
