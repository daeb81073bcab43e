#pragma once

#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class AltarHero;

// The level's altars: each registered altar's hits and fall are raised
// again as class-level events, and enemies ask it which altars they reach.
// The manager never clears its events: their subscribers leave by themselves.
class AltarManager final : public SingletonComponent<AltarManager> {
public:
    static inline engine::StaticEvent<void(AltarHero&)> OnAltarDestroyed;
    static inline engine::StaticEvent<void(AltarHero&, float)> OnAltarHitted;
    static inline engine::StaticEvent<void()> OnAltarAdded;

    // An altar registered twice is logged and kept once.
    void RegisterAltar(AltarHero& altar);
    // In registration order; destroyed objects read empty.
    const std::vector<engine::Ref<AltarHero>>& AltarsOnLevel() const { return altarsOnLevel_; }

    // Every registered altar still there whose centre lies within √3 × range
    // of the position and whose nearest point (centre or bone) lies within
    // range, both inclusive, in registration order. Fallen ones too.
    std::vector<engine::Ref<AltarHero>> GetAltarsInRange(const engine::Vector3& position, float range) const;
    // Brings every registered altar back to full health.
    void RestoreAllAltars();

private:
    void AltarDestroyed(AltarHero& altar);
    void AltarHitted(AltarHero& altar, float damage);

    std::vector<engine::Ref<AltarHero>> altarsOnLevel_;
    std::vector<engine::ListenHandle> relays_;
};

}  // namespace tarnvale
