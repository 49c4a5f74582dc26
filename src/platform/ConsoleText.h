#pragma once

#include <string>
#include <vector>

namespace balvestra::platform {

// The command line as UTF-8 words, argv[0] first. On Windows `argv` is in the
// ANSI code page, so the words come from the wide command line instead.
std::vector<std::string> Utf8Arguments(int argc, const char* const* argv);

// Makes a console show the program's UTF-8 output as such (Windows consoles
// default to an OEM code page), and on Windows ends every line that the
// program writes with "\n" in CR LF, as Notepad and Windows tools expect, in a
// console, a file or a pipe alike. The bytes are otherwise unchanged.
void UseUtf8Console();

}  // namespace balvestra::platform
