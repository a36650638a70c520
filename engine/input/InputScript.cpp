/*
 * Turns script text into InputEvents sorted by frame. ParseInputScript checks sizes, cuts the text
 * into lines, strips comments and gives each remaining line to a LineReader, which hands out words
 * from left to right while ParseLine decides what each one must be. The first bad line ends the
 * whole parse with an InputScriptError, so a caller gets either every event or none. The readers
 * work on views into the text, but the finished events own their strings and may outlive it.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/RegularFile.h"

namespace engine {
namespace {

// Newline is absent because lines are already split; '\r' is here so that files with CRLF line
// ends parse the same.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// Reads the words of one line, failing with the line's location.
class LineReader {
  public:
    // Keeps only a view of the text, which must outlive the reader and the words it returns.
    LineReader(std::string_view text, std::string origin)
        : rest_(text), origin_(std::move(origin)) {}

    [[noreturn]] void Fail(const std::string& problem) const {
        throw InputScriptError(origin_ + ": " + problem);
    }

    // Takes the next word off the front of the line; `what` names the expected item in the error,
    // as in "input.txt:12: missing x".
    std::string_view Word(const char* what) {
        rest_ = Trim(rest_);
        if (rest_.empty()) {
            Fail(std::string("missing ") + what);
        }
        std::size_t end = 0;
        while (end < rest_.size() && !IsSpace(rest_[end]))
            ++end;
        const std::string_view word = rest_.substr(0, end);
        rest_.remove_prefix(end);
        return word;
    }

    template <class T>
    T Whole(const char* what) {
        const std::string_view word = Word(what);
        T value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be used up, so "12x" is refused. A minus sign parses for signed
        // types, hence the separate test for negative values.
        if (error != std::errc{} || end != word.data() + word.size() || value < 0) {
            Fail(std::string("expected ") + what + " as a whole number from 0 to " +
                 std::to_string(std::numeric_limits<T>::max()) + ", found '" + std::string(word) +
                 "'");
        }
        return value;
    }

    float Coordinate(const char* what) {
        const std::string_view word = Word(what);
        float value = 0.0f;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        const bool whole = end == word.data() + word.size();
        // Splits numbers that are too big from words that are no number: "1e99" reports a range
        // error and "inf" parses as infinity, so both land here, while "nan" falls through to the
        // next check.
        if (whole && (error == std::errc::result_out_of_range || std::isinf(value))) {
            Fail(std::string(what) + " '" + std::string(word) +
                 "' is out of range: a position in pixels is at most 3.4e38 either way");
        }
        if (error != std::errc{} || !whole || !std::isfinite(value)) {
            Fail(std::string("expected ") + what + " as a number, found '" + std::string(word) +
                 "'");
        }
        return value;
    }

    // Hands over everything left, inner spaces included, and empties the reader, so a following
    // End() passes.
    std::string_view Rest() {
        const std::string_view rest = Trim(rest_);
        rest_ = {};
        return rest;
    }

    void End() {
        if (!Trim(rest_).empty()) {
            Fail("unexpected '" + std::string(Trim(rest_)) + "' at the end of the line");
        }
    }

    const std::string& origin() const { return origin_; }

  private:
    std::string_view rest_;
    std::string origin_;
};

TouchPhase PhaseNamed(std::string_view name, const LineReader& line) {
    if (name == "began")
        return TouchPhase::Began;
    if (name == "moved")
        return TouchPhase::Moved;
    if (name == "stationary")
        return TouchPhase::Stationary;
    if (name == "ended")
        return TouchPhase::Ended;
    if (name == "cancelled" || name == "canceled")
        return TouchPhase::Canceled;
    // Fail never returns, so no fallback phase is needed after it.
    line.Fail("unknown touch phase '" + std::string(name) +
              "' (began, moved, stationary, ended or cancelled)");
}

// A key code, or a function key by name ("F1" to "F12").
int KeyCode(LineReader& line) {
    // Reads ahead on a copy, so that when the word is not a function key the original reader still
    // holds it for Whole. "F5" gives 1005; "F13" is left in place and reported as a bad key code.
    LineReader ahead = line;
    const std::string_view word = ahead.Word("a key code");
    int number = 0;
    const char* end = word.data() + word.size();
    // The conversion's error code needs no check: on overflow number stays 0, which the range test
    // refuses.
    if (word.size() >= 2 && word[0] == 'F' &&
        std::from_chars(word.data() + 1, end, number).ptr == end && number >= 1 && number <= 12) {
        line = ahead;
        return Input::FunctionKey(number);
    }
    return line.Whole<int>("a key code");
}

// Reads the frame, then the verb, then the arguments that verb takes. The order of the calls is
// the order of the words in the line, so moving one changes the script format.
InputEvent ParseLine(LineReader& line) {
    InputEvent event;
    event.origin = line.origin();
    event.frame = line.Whole<long long>("a frame number");
    const std::string_view verb = line.Word("an event");
    if (verb == "down" || verb == "move" || verb == "up") {
        event.kind = verb == "down" ? InputEvent::Kind::Down
                     : verb == "up" ? InputEvent::Kind::Up
                                    : InputEvent::Kind::Move;
        event.position.x = line.Coordinate("x");
        event.position.y = line.Coordinate("y");
    } else if (verb == "key") {
        event.kind = InputEvent::Kind::Key;
        event.code = KeyCode(line);
    } else if (verb == "touch") {
        event.kind = InputEvent::Kind::Touch;
        event.code = line.Whole<int>("a finger id");
        event.phase = PhaseNamed(line.Word("a touch phase"), line);
        event.position.x = line.Coordinate("x");
        event.position.y = line.Coordinate("y");
    } else if (verb == "click") {
        event.kind = InputEvent::Kind::Click;
        event.path = std::string(line.Rest());  // object names may hold spaces
        if (event.path.empty()) {
            line.Fail("missing an object path");
        }
    } else {
        line.Fail("unknown event '" + std::string(verb) +
                  "' (down, move, up, key, touch or click)");
    }
    // Catches surplus words, such as a third number after "down 540 300".
    line.End();
    return event;
}

std::string TooLarge(std::string_view source) {
    return std::string(source) + ": input script larger than " +
           std::to_string(kMaxInputScriptBytes) + " bytes";
}

}  // namespace

std::vector<InputEvent> ParseInputScript(std::string_view text, std::string_view source) {
    if (text.size() > kMaxInputScriptBytes) {
        throw InputScriptError(TooLarge(source));
    }
    std::vector<InputEvent> events;
    int number = 0;
    // Each pass cuts one line off the front. A last line without a newline is still read, and a
    // final newline adds no extra line.
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view content = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        // Counted before any line is skipped, so blank and comment lines keep the reported numbers
        // in step with the file, starting at 1.
        ++number;
        // Measured on the raw line, so comments and padding count towards the limit.
        if (content.size() > kMaxInputLineBytes) {
            throw InputScriptError(std::string(source) + ":" + std::to_string(number) +
                                   ": line longer than " + std::to_string(kMaxInputLineBytes) +
                                   " bytes");
        }
        // The cut at '#' comes before any parsing, so a click path cannot contain that character.
        // Without a '#', find gives npos and the whole line is kept.
        content = Trim(content.substr(0, content.find('#')));
        if (content.empty()) {
            continue;
        }
        if (content.find('\0') != std::string_view::npos) {
            throw InputScriptError(std::string(source) + ":" + std::to_string(number) +
                                   ": the line holds a NUL byte");
        }
        LineReader line(content, std::string(source) + ":" + std::to_string(number));
        events.push_back(ParseLine(line));
    }
    // Lines may be written out of frame order. The sort must be stable: frames 5, 0, 5 become 0,
    // 5, 5 with the two fives in file order, which keeps a press ahead of its release within one
    // frame.
    std::stable_sort(events.begin(), events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    return events;
}

std::vector<InputEvent> LoadInputScript(const std::string& path) {
    // Reading stops one past the limit: a script that is too large is refused unread.
    const FileRead file = RegularFile::Read(path, kMaxInputScriptBytes);
    if (!file.ok()) {
        throw InputScriptError("input script: " + file.error);
    }
    // The path doubles as the source name, so parse errors read as path, line number and problem.
    return ParseInputScript(file.bytes, path);
}

}  // namespace engine
