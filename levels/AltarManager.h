#pragma once

#include <vector>

#include "combat/PersonRegistry.h"
#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "units/GamePerson.h"

namespace tarnvale {

// The level's altars. For now only the registry and its range query: the
// altars' damage events come with the altars themselves.
class AltarManager final : public SingletonComponent<AltarManager> {
public:
    void AddAltar(GamePerson& altar) { (void)altars_.Add(altar); }
    void RemoveAltar(const GamePerson& altar) { (void)altars_.Remove(altar); }

    // Every listed altar within range (inclusive), dead or not.
    std::vector<engine::Ref<GamePerson>> GetAltarsInRange(const engine::Vector3& position, float range) const {
        return altars_.InRange(position, range, false);
    }

private:
    PersonRegistry<GamePerson> altars_;
};

}  // namespace tarnvale
