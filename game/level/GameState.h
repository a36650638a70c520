#pragma once
// GameState: the level record's play flag (DataMRPL::gameSate). Not the framework's
// qor::GameState; the two are never converted into each other.
#include <cstdint>

enum class GameState : std::int32_t { Play = 0, Stop = 1 };
