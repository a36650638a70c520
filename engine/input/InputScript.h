#pragma once
// Input scripts: a recorded or hand-written run of player input, one event a line.
//
//     # frame  event
//     0 down 540 300        pointer button 0 pressed at (x, y)
//     3 move 560 320
//     5 up 560 320
//     9 key 27              key tapped (27 = back; F1 to F12 by name: "key F1")
//     12 touch 0 began 100 200   finger id, phase (began moved stationary ended cancelled), x, y
//     20 click Canvas/MainMenu/Play   press on that widget's centre, release at frame 21
//
// Frames count from 0 (the first World::Step); x and y are screen pixels, origin bottom left.
// Blank lines and everything after '#' are ignored. Events of one frame apply in file order.
// A script holds at most kMaxInputScriptBytes, a line at most kMaxInputLineBytes (a recording
// of a move every frame for half an hour fits; an endless stream is refused, not read).
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// A line that is not an event; the message names the source and line number.
class InputScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

constexpr std::size_t kMaxInputScriptBytes = 4u << 20;
constexpr std::size_t kMaxInputLineBytes = 4096;

// Events in frame order (file order within a frame). Throws InputScriptError.
std::vector<InputEvent> ParseInputScript(std::string_view text, std::string_view source);
// Reads and parses a file. Throws InputScriptError naming the file when it cannot be read.
std::vector<InputEvent> LoadInputScript(const std::string& path);

}  // namespace engine
