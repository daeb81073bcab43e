#pragma once

#include <string>
#include <vector>

#include "platform/engine/Input.h"

namespace tarnvale::app {

struct TimedTouch {
    double time = 0;
    engine::Touch touch;
};

struct TimedText {
    double time = 0;
    std::string text;  // "\n" is the return key
};

struct InputScript {
    std::vector<TimedTouch> touches;  // in time order
    std::vector<TimedText> texts;     // in time order
    std::string error;                // "line N: ..." when the script is bad
};

// Reads "<seconds> <phase> <finger> <x> <y>", "<seconds> type <text>" and
// "<seconds> submit" lines (see the runner's --help).
InputScript ParseInputScript(const std::string& text);

}  // namespace tarnvale::app
