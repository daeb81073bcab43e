#pragma once

#include <string>

#include "foundation/tools/SingletonComponent.h"

namespace tarnvale {

// Where the platform reports low memory. It outlives scene switches.
class MemoryManager final : public SingletonComponent<MemoryManager> {
public:
    // Logs the notice with the real time since start-up.
    void MemoryWarning(const std::string& msg);

protected:
    void OnCreate() override;
};

}  // namespace tarnvale
