/*
 * Feeds health or mana to the current hero on trigger contact, by passing each configured value
 * the frame's time on enter, stay and exit. HeroOf filters the contacts, so other colliders have
 * no effect. The fractions are kept in the place's own values, not in the hero, and are cleared
 * when the hero leaves.
 */
#include "units/RegenerationPlace.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "units/GamePerson.h"
#include "units/HeroManager.h"

namespace tarnvale {

// A name matching neither pair is read as the first one, Health. The accumulator is left out of
// the JSON fields below, being running state.
NLOHMANN_JSON_SERIALIZE_ENUM(RegenerationValueType,
                             {{RegenerationValueType::Health, "Health"}, {RegenerationValueType::Mana, "Mana"}})
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RegenerationValue, type, percentPerSecond)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RegenerationPlace::Settings, values)
TARNVALE_REGISTER_COMPONENT(RegenerationPlace);

void RegenerationValue::Apply(GamePerson& hero, float delta) {
    // The rate is a plain factor: 0.05 with 200 health and a 0.02 second step adds 0.2, so a point
    // comes about every fifth step.
    const float rate = percentPerSecond * delta;
    // In proportion to what the hero has now: an empty pool gains nothing.
    if (type == RegenerationValueType::Health) {
        if (hero.Health() < hero.MaxHealth()) {
            accumulator += rate * static_cast<float>(hero.Health());
            hero.AddHealth(static_cast<int>(accumulator));
        }
    } else if (hero.Mana() < hero.MaxMana()) {
        accumulator += rate * static_cast<float>(hero.Mana());
        hero.AddMana(static_cast<int>(accumulator));
    }
    // The cast above gave the whole part away, so just the fraction is kept for the next step.
    accumulator = std::fmod(accumulator, 1.0f);
}

void RegenerationPlace::ApplyRegenerations(GamePerson& hero) {
    const float delta = engine::Time::DeltaTime();
    for (RegenerationValue& value : values_) value.Apply(hero, delta);
}

void RegenerationPlace::ResetAll() {
    for (RegenerationValue& value : values_) value.Reset();
}

GamePerson* RegenerationPlace::HeroOf(engine::Collider& other) {
    if (!UseRegenerationPlaces()) return nullptr;
    Hero* hero = HeroManager::CurrentHero();
    if (hero == nullptr) return nullptr;
    GamePerson* person = hero->GetGameObject().GetComponent<GamePerson>();
    // Matching the one cached collider keeps the hero's other colliders from adding further
    // shares.
    if (person == nullptr || person->CachedCollider() != &other) return nullptr;
    return person;
}

void RegenerationPlace::OnTriggerEnter(engine::Collider& other) {
    if (GamePerson* hero = HeroOf(other)) ApplyRegenerations(*hero);
}

void RegenerationPlace::OnTriggerStay(engine::Collider& other) {
    if (GamePerson* hero = HeroOf(other)) ApplyRegenerations(*hero);
}

void RegenerationPlace::OnTriggerExit(engine::Collider& other) {
    GamePerson* hero = HeroOf(other);
    if (hero == nullptr) return;
    // The last step is paid out before the remainder is dropped.
    ApplyRegenerations(*hero);
    ResetAll();
}

}  // namespace tarnvale
