#pragma once

#include <type_traits>

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// The one way a manager re-raises a person's instance event as a class-level
// event. The handler holds a Ref to the person as the kind the class-level
// event names, so nothing is cast, and a person that has gone raises nothing.
// The instance event's sender (often seen only as the base person) gives way
// to the held kind; the other arguments pass through unchanged.
//
//   Listen(hero.OnHealthChanged, EventRelay::To(OnHeroHealthChanged, hero));
//   hooks.onHealth = enemy.OnHealthChanged.Subscribe(EventRelay::To(OnEnemyHealthChanged, enemy));
struct EventRelay {
    template <class Kind, class... Args>
    [[nodiscard]] static auto To(engine::Event<void(Kind&, Args...)>& to, std::type_identity_t<Kind>& kind) {
        return [&to, held = engine::Ref<Kind>(kind)](auto& /*sender*/, Args... args) {
            if (Kind* alive = held.Get()) (void)ActionExtension::SafeInvoke(to, *alive, args...);
        };
    }
};

}  // namespace tarnvale
