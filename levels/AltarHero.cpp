/*
 * Runs the altar as a game person whose destruction ends the level. PersonStart loads its stats,
 * sets its health and registers it with the map and the altar manager. Health changes pass through
 * SetHealth, which also drives the fire effect and notifies listeners. The destroyed_ flag ties
 * the rest together: Death sets it and starts the defeat sequence, TakeDamage refuses hits while
 * it is set, and Spawn clears it.
 */
#include "levels/AltarHero.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "adventure/AdventureModeManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/ui/UIGameManager.h"
#include "levels/AltarManager.h"
#include "levels/GamePersonInfoPanelControl.h"
#include "levels/MapManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "presentation/AudioManager.h"
#include "presentation/CameraManager.h"
#include "presentation/PercentLimitsParticleSystemControl.h"
#include "presentation/SoundCategories.h"
#include "units/GamePersonSettingsJson.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AltarHero::Settings, TARNVALE_GAME_PERSON_SETTINGS_FIELDS,
                                                altarParametersTemplate, bones, destroyedFire, buildRenderer,
                                                destroyedBuildMaterial)
TARNVALE_REGISTER_COMPONENT(AltarHero);

namespace {
// Without an adventure manager or a current stage the answer is false, so the altar starts with
// full health.
bool AltarOnBonusStage() {
    const AdventureModeManager* adventure = AdventureModeManager::ExistingInstance();
    if (adventure == nullptr) return false;
    const std::optional<StageSettings> stage = adventure->CurrentEpisodeSettings();
    return stage.has_value() && stage->Type() == StageType::Bonus;
}
}  // namespace

void AltarHero::PersonStart() {
    const std::shared_ptr<const engine::Template> parameters = settings_.altarParametersTemplate.Load();
    if (parameters == nullptr) {
        Console::Error("AltarHero", "OnStart()", GetGameObject().Name(), "no class template at",
                       settings_.altarParametersTemplate.path, "; its stats stay as they are");
    } else {
        SetBaseParameters(parameters.get());
    }
    // Comes after the template's parameters, so that MaxHealth() is read once they are applied. On
    // a bonus stage the altar starts with a single point of health.
    SetHealth(AltarOnBonusStage() ? 1 : MaxHealth());
    if (MapManager* map = MapManager::ExistingInstance()) map->CreateHeroHallPoint(GetGameObject());
    if (AltarManager* altars = AltarManager::ExistingInstance()) altars->RegisterAltar(*this);
}

void AltarHero::SetHealth(int value) {
    GamePerson::SetHealth(value);
    const int maxHealth = MaxHealth();
    // Read back after the base call, so the effect and the listeners get the stored value, not the
    // requested one.
    const int health = Health();
    if (PercentLimitsParticleSystemControl* fire = settings_.destroyedFire.Get()) {
        // 30 of 120 gives 0.25; the casts matter, as integer division would give 0. A maximum of
        // zero yields 0 instead of a division by zero.
        fire->SetPercentValue(maxHealth > 0 ? static_cast<float>(health) / static_cast<float>(maxHealth) : 0.0f);
    }
    ActionExtension::SafeInvoke(OnAltarHealthChanged, *this, health, maxHealth);
}

float AltarHero::TakeDamage(const DamageInfo& damageInfo) {
    if (destroyed_) {
        damageInfo.Failed();
        return 0;
    }
    const float taken = GamePerson::TakeDamage(damageInfo);
    // A hit that takes nothing off raises no event.
    if (taken > 0) ActionExtension::SafeInvoke(OnAltarHitted, *this, taken);
    return taken;
}

void AltarHero::Spawn() {
    if (GamePersonInfoPanelControl* bars = GamePersonInfoPanelControl::ExistingInstance()) bars->AssignInfoBar(*this);
    // builtMaterial_ is filled in by Death, so it may be put back only after a destruction; on a
    // first spawn the model keeps its own material.
    if (destroyed_) {
        if (engine::Renderer* model = settings_.buildRenderer.Get()) model->SetMaterial(builtMaterial_);
    }
    destroyed_ = false;
    GamePerson::Spawn();
}

void AltarHero::Death() {
    if (destroyed_) return;
    // Set before the base call and the events, so a nested or repeated call returns at once and
    // the defeat sequence runs a single time.
    destroyed_ = true;
    if (engine::Renderer* model = settings_.buildRenderer.Get()) {
        // The current material must be saved before the swap, or Spawn would have nothing to
        // restore.
        builtMaterial_ = model->CurrentMaterial();
        model->SetMaterial(settings_.destroyedBuildMaterial);
    }
    GamePerson::Death();
    if (CameraManager* camera = CameraManager::ExistingInstance()) {
        camera->Init(this, kCameraMoveFactor);
        // The random sign picks the direction of rotation, with about even chances.
        camera->RunRotation(engine::Random::Range(-1.0f, 1.0f) >= 0 ? 1.0f : -1.0f);
    }
    StartRoutine(ShowEndPanelLater());
    AudioManager::StopMusic();
    AudioManager::StopCategory(SoundCategories::Ambient, 1.0f);
    AudioManager::PlayMusic(Musics::Defeat);
    Console::Log("AltarHero", "Death()", GetGameObject().Name(), "destroyed at", engine::Time::TimeSinceSceneLoad(),
                 "s");
    ActionExtension::SafeInvoke(OnAltarDestroyed, *this);
}

// Death only starts this routine and carries on; the panel manager is looked up after the wait, so
// one that has gone by then is simply skipped.
engine::Routine AltarHero::ShowEndPanelLater() {
    co_await engine::WaitSeconds{kEndPanelDelay};
    Console::Log("AltarHero", "ShowEndPanelLater()", GetGameObject().Name(), "asks for the end panel at",
                 engine::Time::TimeSinceSceneLoad(), "s");
    if (UIGameManager* panels = UIGameManager::ExistingInstance()) panels->ShowEndGamePanel();
}

// Returns the squared distance to the nearest of the altar's own position and its bones; missing
// bones are skipped. With the centre 5 away and a bone 3 away the result is 9, so callers must
// compare it with a squared range.
float AltarHero::SqrDistanceTo(const engine::Vector3& position) const {
    const auto sqr = [&position](const engine::Vector3& point) {
        const engine::Vector3 d = point - position;
        return glm::dot(d, d);
    };
    float best = sqr(GetTransform().Position());
    for (const engine::Ref<engine::Transform>& bone : settings_.bones) {
        if (const engine::Transform* point = bone.Get()) best = std::min(best, sqr(point->Position()));
    }
    return best;
}

}  // namespace tarnvale
