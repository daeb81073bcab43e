#pragma once

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "units/GamePlayEffectType.h"

namespace tarnvale {

// A unit asks for one of the level's effect marks here and the gameplay
// effects manager plays it, so units need not know the presentation side.
// Nothing is played on a level without that manager.
struct GamePlayEffectRequests {
    // Where, which mark, and the transform it follows (none: it stays put;
    // with one, the position is an offset in that transform's space).
    static inline engine::StaticEvent<void(const engine::Vector3&, GamePlayEffectType, engine::Transform*)>
        OnGamePlayEffectRequested;

    static void Request(const engine::Vector3& position, GamePlayEffectType type, engine::Transform* parent = nullptr) {
        (void)ActionExtension::SafeInvoke(OnGamePlayEffectRequested, position, type, parent);
    }
};

}  // namespace tarnvale
