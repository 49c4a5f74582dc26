#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Paths to and from UTF-8 text (a --config argument, a message naming a
// file), the one place of that conversion. A plain std::string would go
// through the ANSI code page on Windows and lose every character outside it.
namespace balvestra {

std::filesystem::path PathFromUtf8(std::string_view utf8);
// A path as UTF-8 text, for messages.
std::string PathText(const std::filesystem::path& path);
// The same with forward slashes on every system (layout.json's entries).
std::string GenericPathText(const std::filesystem::path& path);

// Whether a path holds a line break or another control character, which
// would break a line of output apart.
bool HasControlCharacters(const std::filesystem::path& path);

// A path as UTF-8 text in double quotes, for messages, a control character
// written as an escape (\n, \t, \x01) and a backslash or double quote in the
// name of such a path escaped too, so that it stays on its line.
std::string QuotedPathText(const std::filesystem::path& path);

// A path for a line of output of its own ("backup PATH"): as it is, or
// quoted and escaped when it holds a control character.
std::string PathLineText(const std::filesystem::path& path);

}  // namespace balvestra
