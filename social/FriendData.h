#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Texture.h"
#include "platform/ui/TextureWidget.h"

namespace tarnvale {

// What the map knows of one social friend: the picture, the adventure
// progress the game server reports (only ever tested for emptiness), and the
// picture's widget on the current scene's panel.
struct FriendData {
    engine::TextureHandle picture;
    std::string currentLevel;
    // Empty until the picture came, and again once its scene is gone.
    engine::Ref<ui::TextureWidget> output;

    bool IsInit() const { return !currentLevel.empty() && picture != nullptr; }
};

}  // namespace tarnvale
