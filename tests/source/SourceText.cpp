/*
 * Strips C++ text down to what a search for braces, statements and names should see, and finds and
 * reads the files to strip. The stripping is one forward pass: each branch recognises a construct
 * at the current position, writes its short replacement and jumps past it, so a comment mark
 * inside a literal is not taken for a comment. A flag carried between branches tells whether a #
 * can still start a preprocessor line.
 */
#include "SourceText.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace source {
namespace {

bool IsIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Whether the quote at `i` opens a raw string: R" after a non-identifier, or after u8, u, U, L.
bool OpensRawString(std::string_view text, std::size_t i) {
    if (i == 0 || text[i - 1] != 'R') {
        return false;
    }
    // Walks back over the whole identifier before the quote: u8R" leaves the prefix u8 and opens a
    // raw string, FOOR" leaves FOO and does not.
    std::size_t start = i - 1;
    while (start > 0 && IsIdentifierChar(text[start - 1])) {
        --start;
    }
    const std::string_view prefix = text.substr(start, i - 1 - start);
    return prefix.empty() || prefix == "u8" || prefix == "u" || prefix == "U" || prefix == "L";
}

}  // namespace

std::string CodeOnly(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool lineStart = true;  // only blanks since the last newline
    std::size_t i = 0;
    const auto keepNewlines = [&](std::size_t from, std::size_t to) {
        out.append(
            static_cast<std::size_t>(std::count(text.begin() + from, text.begin() + to, '\n')),
            '\n');
    };
    while (i < text.size()) {
        const char c = text[i];
        if (lineStart && c == '#') {
            // A preprocessor line, with its continuations.
            std::size_t end = i;
            // At the # itself the newline test fails first, so text[end - 1] is not read before
            // the start of the text. The newline that ends the line is left for the main loop,
            // which copies it and sets lineStart.
            while (end < text.size() && !(text[end] == '\n' && text[end - 1] != '\\')) {
                ++end;
            }
            keepNewlines(i, end);
            i = end;
            continue;
        }
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            i = text.find('\n', i);
            i = i == std::string_view::npos ? text.size() : i;
            continue;
        }
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t close = text.find("*/", i + 2);
            const std::size_t end = close == std::string_view::npos ? text.size() : close + 2;
            keepNewlines(i, end);
            out += ' ';
            i = end;
            continue;
        }
        if (c == '"' && OpensRawString(text, i)) {
            const std::size_t open = text.find('(', i);
            // For R"ab(x)ab" this is )ab", so a lone quote or parenthesis inside does not end the
            // literal.
            const std::string close = ")" + std::string(text.substr(i + 1, open - i - 1)) + "\"";
            const std::size_t at = text.find(close, open);
            const std::size_t end = at == std::string_view::npos ? text.size() : at + close.size();
            keepNewlines(i, end);
            out += "\"\"";
            i = end;
            continue;
        }
        // A quote after a digit or letter is a digit separator (1'000), not a character literal.
        if (c == '"' ||
            (c == '\'' && !(i > 0 && std::isalnum(static_cast<unsigned char>(text[i - 1]))))) {
            std::size_t end = i + 1;
            while (end < text.size() && text[end] != c && text[end] != '\n') {
                // An escape is skipped as a pair, so \" does not close the literal. The step can
                // pass the end of the text, hence the min below.
                end += text[end] == '\\' ? 2 : 1;
            }
            out += c;
            out += c;
            i = std::min(text.size(), end + 1);
            lineStart = false;
            continue;
        }
        out += c;
        if (c == '\n') {
            lineStart = true;
        } else if (!std::isspace(static_cast<unsigned char>(c))) {
            lineStart = false;
        }
        ++i;
    }
    return out;
}

std::vector<std::string> SourceFiles(const std::filesystem::path& root,
                                     const std::vector<std::string>& folders) {
    std::vector<std::string> files;
    for (const std::string& folder : folders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) {
                // Forward slashes on every platform, so callers can compare with fixed names.
                files.push_back(std::filesystem::relative(entry.path(), root).generic_string());
            }
        }
    }
    // Directory iteration has no set order; sorting keeps reports the same between runs.
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace source
