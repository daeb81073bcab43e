#pragma once

#include <string>

namespace tarnvale {

// A chest on the adventure map. For now only its identifier; its contents
// come with the map.
struct Chest {
    std::string id;
};

}  // namespace tarnvale
