#pragma once

namespace tarnvale {

// The flow, the combat core and the caches the units and texts keep sit below
// the levels and cannot name each other; the levels, which see them all, tie
// them together once, when the program starts.
class LevelHooks final {
public:
    // The combat clock stands still with the flow's timers; a switch releases
    // the behaviour-tree assets and then the texts.
    [[nodiscard]] static bool Install();
};

}  // namespace tarnvale
