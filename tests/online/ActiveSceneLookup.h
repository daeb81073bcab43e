#pragma once

#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

namespace tarnvale::test {

// The object at a path from a root of the active scene ("Multiplayer/CancelGame"), or nullptr.
inline engine::GameObject* FindInActiveScene(std::string_view path) {
    for (engine::GameObject* root : engine::SceneManager::ActiveScene().RootObjects()) {
        const std::string_view name = root->Name();
        if (path == name) return root;
        if (path.substr(0, name.size()) != name || path.size() <= name.size() || path[name.size()] != '/') continue;
        if (engine::Transform* found = root->GetTransform().Find(path.substr(name.size() + 1))) {
            return &found->GetGameObject();
        }
    }
    return nullptr;
}

}  // namespace tarnvale::test
