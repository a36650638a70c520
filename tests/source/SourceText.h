#pragma once
// The project's C++ sources read as text, for the tests that hold the code to its own rules
// (where state lives, which file may include which).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace source {

// The code without its comments, the contents of its string and character literals (the quotes
// stay) and its preprocessor lines; every newline is kept, so lines keep their numbers.
std::string CodeOnly(std::string_view text);

// Every .h and .cpp file under `root`'s folders `folders`, as paths relative to `root`, sorted.
std::vector<std::string> SourceFiles(const std::filesystem::path& root,
                                     const std::vector<std::string>& folders);

std::string ReadFile(const std::filesystem::path& path);

}  // namespace source
