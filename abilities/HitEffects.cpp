/*
 * Shows pooled effects on a struck unit at its info bar, at its own position or attached to its
 * title bar. Take does the shared part, from loading the template to finding the effect component,
 * and the public methods then place the effect and play it. When Take yields nullptr they return
 * nullptr and play nothing.
 */
#include "abilities/HitEffects.h"

#include "foundation/tools/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "presentation/GamePlayEffect.h"
#include "units/GamePerson.h"

namespace tarnvale {

namespace {

// A unit without its pivots shows the effect at its own place.
engine::Transform& TitleBar(GamePerson& target) {
    engine::Transform* pivot = target.TitleBarPivot();
    return pivot != nullptr ? *pivot : target.GetTransform();
}

engine::Transform& InfoBar(GamePerson& target) {
    engine::Transform* pivot = target.InfoBarPivot();
    return pivot != nullptr ? *pivot : target.GetTransform();
}

GamePlayEffect* Take(const engine::TemplateRef& effectTemplate, const engine::Vector3& position) {
    // An unset template means no effect is wanted and passes silently; one that is set but does
    // not load is logged.
    if (!effectTemplate.IsSet()) return nullptr;
    const auto templ = effectTemplate.Load();
    if (!templ) {
        Console::Error("HitEffects", "Take()", "no hit effect template at", effectTemplate.path);
        return nullptr;
    }
    engine::GameObject* instance = engine::ObjectPool::Spawn(templ, position);
    if (instance == nullptr) return nullptr;
    // Only the instance's own object is searched, not its children, so the template's root must
    // carry the GamePlayEffect. Otherwise the instance returns to the pool and the null pointer is
    // passed on.
    GamePlayEffect* effect = instance->GetComponent<GamePlayEffect>();
    if (effect == nullptr) {
        Console::Error("HitEffects", "Take()", "hit effect template has no GamePlayEffect:", effectTemplate.path);
        (void)engine::ObjectPool::Despawn(instance);
    }
    return effect;
}

}  // namespace

GamePlayEffect* HitEffects::PlayAtInfoBar(const engine::TemplateRef& effectTemplate, GamePerson& target,
                                          float lifeTime) {
    GamePlayEffect* effect = Take(effectTemplate, TitleBar(target).Position());
    if (effect == nullptr) return nullptr;
    // The move comes before Play, so the effect starts at its final place. A unit with a title-bar
    // pivot but no info-bar pivot gets it at its own position.
    effect->GetTransform().SetPosition(InfoBar(target).Position());
    effect->Init(lifeTime, nullptr);
    effect->Play();
    return effect;
}

GamePlayEffect* HitEffects::PlayAtFeet(const engine::TemplateRef& effectTemplate, GamePerson& target, float lifeTime) {
    GamePlayEffect* effect = Take(effectTemplate, TitleBar(target).Position());
    if (effect == nullptr) return nullptr;
    // This reads the unit's own transform directly, so the pivots affect only where the instance
    // is spawned.
    effect->GetTransform().SetPosition(target.GetTransform().Position());
    effect->Init(lifeTime, nullptr);
    effect->Play();
    return effect;
}

GamePlayEffect* HitEffects::PlayOnTitleBar(const engine::TemplateRef& effectTemplate, GamePerson& target) {
    engine::Transform& pivot = TitleBar(target);
    GamePlayEffect* effect = Take(effectTemplate, pivot.Position());
    if (effect == nullptr) return nullptr;
    // Attaching makes the effect move with the unit, and that holds without a pivot too, as the
    // parent is then the unit's own transform. No Init is called here, so no life time is passed
    // on.
    effect->GetTransform().SetParent(&pivot);
    effect->Play();
    return effect;
}

}  // namespace tarnvale
