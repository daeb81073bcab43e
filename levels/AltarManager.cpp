/*
 * Gathers the level's altars and stands between them and the rest of the game. Registering an
 * altar subscribes to its own events, and the handlers raise them again as static events, so a
 * listener need not know any particular altar. The same list serves the range query and the
 * restoring; an altar that is gone stays in it as an empty reference, which both loops skip.
 */
#include "levels/AltarManager.h"

#include <algorithm>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "levels/AltarHero.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(AltarManager);

void AltarManager::RegisterAltar(AltarHero& altar) {
    const bool known = std::any_of(altarsOnLevel_.begin(), altarsOnLevel_.end(),
                                   [&altar](const engine::Ref<AltarHero>& held) { return held.Get() == &altar; });
    // Leaving before the subscriptions matters: a second pair of relays would raise each hit and
    // fall twice.
    if (known) {
        Console::Warning("AltarManager", "RegisterAltar()", altar.GetGameObject().Name(), "is registered already");
        return;
    }
    // The relays fall silent with the altar's events when it goes.
    relays_.push_back(Listen(altar.OnAltarDestroyed, [this](AltarHero& fallen) { AltarDestroyed(fallen); }));
    relays_.push_back(Listen(altar.OnAltarHitted, [this](AltarHero& hit, float damage) { AltarHitted(hit, damage); }));
    altarsOnLevel_.emplace_back(&altar);
    // Raised last, so that listeners already find the new altar in the list.
    ActionExtension::SafeInvoke(OnAltarAdded);
}

void AltarManager::AltarDestroyed(AltarHero& altar) { ActionExtension::SafeInvoke(OnAltarDestroyed, altar); }

void AltarManager::AltarHitted(AltarHero& altar, float damage) {
    ActionExtension::SafeInvoke(OnAltarHitted, altar, damage);
}

std::vector<engine::Ref<AltarHero>> AltarManager::GetAltarsInRange(const engine::Vector3& position, float range) const {
    std::vector<engine::Ref<AltarHero>> found;
    const float sqrRange = range * range;
    for (const engine::Ref<AltarHero>& held : altarsOnLevel_) {
        const AltarHero* altar = held.Get();
        if (altar == nullptr) continue;
        const engine::Vector3 offset = altar->GetTransform().Position() - position;
        // Squared lengths spare the roots. With range 2 the centre may lie up to about 3.46 away
        // (squared 12), and the next test then wants the centre or a bone within 2 (squared 4).
        if (glm::dot(offset, offset) > 3.0f * sqrRange) continue;
        if (altar->SqrDistanceTo(position) > sqrRange) continue;
        found.push_back(held);
    }
    return found;
}

void AltarManager::RestoreAllAltars() {
    // A copy: a spawn's listeners may register further altars.
    const std::vector<engine::Ref<AltarHero>> altars = altarsOnLevel_;
    for (const engine::Ref<AltarHero>& held : altars) {
        if (AltarHero* altar = held.Get()) altar->Spawn();
    }
}

}  // namespace tarnvale
