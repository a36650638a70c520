#pragma once
// Session: one run of the game as the command line asked (a window, headless frames, or the
// bot's autoplay), from the data folder and the SDK to the last flush of the store.
#include "app/Options.h"

// Runs the game as the options say; returns the process exit code.
int RunSession(const Options& options);
