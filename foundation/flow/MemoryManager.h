#pragma once

#include <string>

#include "foundation/tools/SingletonComponent.h"

namespace tarnvale {

// Where the platform reports low memory. It outlives scene switches.
class MemoryManager final : public SingletonComponent<MemoryManager> {
public:
    // Writes the notice and the real time since start-up to the frame-rate
    // display's on-screen log (to the game's log in a build without it).
    void MemoryWarning(const std::string& msg);

protected:
    void OnCreate() override;
};

}  // namespace tarnvale
