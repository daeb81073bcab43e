/*
 * Holds one template per effect type and a record of the objects spawned. Callers may go by type
 * with PlayEffect or bring their own template to CreateEffect; both give back a pointer that can
 * be null, which StopEffect accepts as well.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"
#include "platform/engine/Transform.h"
#include "presentation/GamePlayEffect.h"
#include "units/GamePlayEffectType.h"

namespace tarnvale {

// Plays the level's common effects by type, from the object pool.
class GamePlayEffectsManager final : public SingletonComponent<GamePlayEffectsManager> {
public:
    // A new effect type needs a field here, a case in TemplateFor and an entry in the JSON list of
    // the source file.
    struct Settings {
        engine::TemplateRef effectLevelUp;
        engine::TemplateRef effectMoney;
        engine::TemplateRef effecTap;
        engine::TemplateRef effectHPpotion;
        engine::TemplateRef effectBurningEnemy;
        engine::TemplateRef effectRevivalHero;
        engine::TemplateRef effectMPIgnoringMobs;
        engine::TemplateRef effectMPIgnoringHero;
        engine::TemplateRef effectMPCreationMobs;
        engine::TemplateRef effectMPCreationHero;
        engine::TemplateRef effectMPRageMobs;
        engine::TemplateRef effectMPRageHero;
        engine::TemplateRef effectStun;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // Nothing for a type without a template (BackStabEnemy) or outside the table.
    GamePlayEffect* PlayEffect(const engine::Vector3& position, GamePlayEffectType type,
                               engine::Transform* parent = nullptr, float lifeTime = 0, GamePerson* owner = nullptr);
    // Nothing (logged) for a template that is missing or has no effect on it.
    GamePlayEffect* CreateEffect(const engine::Vector3& position, const engine::TemplateRef& effectTemplate,
                                 engine::Transform* parent, float lifeTime, GamePerson* owner);
    static void StopEffect(GamePlayEffect* effect);

    // Counts the distinct objects recorded so far, including stopped ones, since entries leave the
    // list only in OnDestroy.
    int EffectInstanceCount() const { return static_cast<int>(effectInstances_.size()); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // Null means there is nothing to play for the type.
    const engine::TemplateRef* TemplateFor(GamePlayEffectType type) const;

    Settings settings_;
    // Each object appears once, however often it is reused.
    std::vector<engine::Ref<engine::GameObject>> effectInstances_;
};

}  // namespace tarnvale
