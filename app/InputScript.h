#pragma once

#include <string>
#include <vector>

#include "platform/engine/Input.h"

namespace tarnvale::app {

struct TimedTouch {
    double time = 0;
    engine::Touch touch;
};

struct InputScript {
    std::vector<TimedTouch> touches;  // in time order
    std::string error;                // "line N: ..." when the script is bad
};

// Reads "<seconds> <phase> <finger> <x> <y>" lines (see the runner's --help).
InputScript ParseInputScript(const std::string& text);

}  // namespace tarnvale::app
