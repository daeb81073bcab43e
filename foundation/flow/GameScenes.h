#pragma once

#include <string>

namespace tarnvale {

// The game's scenes: the loading scene, the menu and the expansion check
// come from their scene data; a level with its own scene file comes from it,
// and every other level, bonus level and online scene is built from the one
// level template until their own contents exist.
class GameScenes final {
public:
    static constexpr const char* kExpansionScene = "ExpansionScene";
    static constexpr const char* kLevelTemplate = "Scenes/Level";

    static void Register();
    // Where the device starts: the expansion check on Android, else the
    // settings' "firstScene" (the loading scene).
    static std::string FirstScene();
};

}  // namespace tarnvale
