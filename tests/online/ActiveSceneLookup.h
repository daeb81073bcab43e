#pragma once

#include <functional>
#include <string_view>

#include <gtest/gtest.h>

#include "online/CancelGameControl.h"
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

// An online scene's cancel message at `path`: hidden until the countdown has
// run out with no server about, then the network message. `runFor` steps the
// scene on by that many seconds.
inline void ExpectTheNetworkMessageAfterTheCountdown(std::string_view path, const std::function<void(float)>& runFor) {
    engine::GameObject* cancel = FindInActiveScene(path);
    ASSERT_NE(cancel, nullptr) << path;
    EXPECT_FALSE(cancel->ActiveSelf());
    runFor(4.0f);
    EXPECT_TRUE(cancel->ActiveSelf()) << "no server: the network message after the countdown";
    const CancelGameControl* message = cancel->GetComponent<CancelGameControl>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->MessageText(), "The game server cannot be reached");
}

}  // namespace tarnvale::test
