#pragma once

#include <string>
#include <string_view>

#include "foundation/flow/Scenes.h"
#include "platform/engine/Component.h"

namespace tarnvale {

// The temporary object that carries a scene switch. For now it only answers
// the name-to-scene questions; the loading routine comes with scene switching.
class LevelLoader final : public engine::Component {
public:
    // An empty name means the active scene; a name outside the table gives Menu.
    static Scenes GetSceneByName(std::string_view sceneName);
    // Demostration, None and anything outside the table give "MenuScene".
    static std::string GetNameScene(Scenes scene);
};

}  // namespace tarnvale
