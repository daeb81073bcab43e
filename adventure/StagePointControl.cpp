/*
 * Drives one stage marker on the map from the adventure catalogue and the stage's stars. OnStart
 * binds the tap, and UpdateControl recomputes the settings, the lock state and the visible parts,
 * so it must run again after progress changes. ClickPoint relies on the lock state from the last
 * refresh. The opening effect is tied to a stored preference, which keeps it from repeating after
 * a restart.
 */
#include "adventure/StagePointControl.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "adventure/AdventureModeManager.h"
#include "adventure/StarsControl.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/TweensPlayer.h"
#include "screens/UIMenuManager.h"

namespace tarnvale {

void to_json(nlohmann::json& j, const StageType& type) { engine::SceneData::WriteNamed(j, type, kStageTypeNames); }
void from_json(const nlohmann::json& j, StageType& type) {
    engine::SceneData::ReadNamed(j, type, kStageTypeNames, "type", StageType::Normal);
}

TARNVALE_UI_SETTINGS(StagePointControl::Settings, episode, stage, type, openedPointSprt, passedPointSprt, starsControl,
                     bodyBtn, numberLbl, firstOpenEffect, icon)
TARNVALE_REGISTER_COMPONENT(StagePointControl);

namespace {
// Parts are optional in the scene data, so a null one is passed over here instead of at each call.
void SetStagePointPartActive(engine::GameObject* part, bool active) {
    if (part != nullptr) part->SetActive(active);
}
}  // namespace

std::string StagePointControl::OpenEffectKey(int episode, int stage, StageType type) {
    return std::string(kOpenEffectKey) + std::to_string(episode) + std::to_string(stage) + ToString(type);
}

void StagePointControl::OnStart() {
    if (ui::Button* button = settings_.bodyBtn.Get()) {
        // Handlers already on the button are dropped, so that a tap reaches the map through
        // ClickPoint alone.
        button->OnClick().Clear();
        Listen(button->OnClick(), [this] { ClickPoint(); });
    }
    OnPointStarted();
}

int StagePointControl::StageNumber() const {
    const AdventureModeManager* adventure = AdventureModeManager::Instance();
    // Reads 0 when there is no adventure manager to ask.
    return adventure == nullptr ? 0 : adventure->GetStageNumber(settings_.episode, settings_.stage, settings_.type);
}

// Works in stages: find the settings, hide the point if there are none, settle the lock, then
// choose the look from the star count. Each early return leaves isUnlocked_ false, so a hidden or
// locked point refuses taps.
void StagePointControl::UpdateControl() {
    const AdventureModeManager* adventure = AdventureModeManager::Instance();
    stageSettings_ = adventure == nullptr
                         ? std::nullopt
                         : adventure->GetStageSettings(settings_.episode, settings_.stage, settings_.type);
    if (!stageSettings_) {
        // A point laid out ahead of its stage's row: hidden until the catalogue has it.
        if (!missingLogged_) {
            // The flag stays set for the object's lifetime, so repeated refreshes give one
            // warning.
            missingLogged_ = true;
            Console::Warning("StagePointControl", "UpdateControl()", "no stage", settings_.episode, settings_.stage,
                             ToString(settings_.type), "in the catalogue; the point stays hidden");
        }
        isUnlocked_ = false;
        ShowLook("hidden");
        GetGameObject().SetActive(false);
        return;
    }
    // An earlier refresh may have hidden the object, so it is switched on again once its stage
    // exists. The manager is known to be non-null from here, since settings were found through it.
    GetGameObject().SetActive(true);
    stageInfo_ = adventure->GetStageInfo(settings_.episode, settings_.stage, settings_.type);
    if (ui::Label* number = settings_.numberLbl.Get()) number->SetText(std::to_string(StageNumber()));
    const ConditionUnlockStage* condition = stageSettings_->ConditionUnlock();
    // A stage without an unlock condition counts as locked.
    isUnlocked_ = condition != nullptr && condition->IsDone();

    const bool bonus = settings_.type == StageType::Bonus;
    StarsControl* stars = settings_.starsControl.Get();
    if (stars != nullptr) {
        // The stars are first set to their empty state, so a locked point keeps no count from an
        // earlier refresh.
        if (bonus) {
            stars->ShowBonusStage(false);
        } else {
            stars->ShowNormalStage(0);
        }
    }
    engine::GameObject* numberObject = settings_.numberLbl ? &settings_.numberLbl->GetGameObject() : nullptr;
    engine::GameObject* starsObject = stars != nullptr ? &stars->GetGameObject() : nullptr;
    if (!isUnlocked_) {
        SetStagePointPartActive(settings_.openedPointSprt.Get(), false);
        SetStagePointPartActive(settings_.passedPointSprt.Get(), false);
        SetStagePointPartActive(starsObject, false);
        SetStagePointPartActive(numberObject, false);
        SetStagePointPartActive(settings_.icon.Get(), false);
        ShowLook("locked");
        return;
    }
    SetStagePointPartActive(starsObject, true);
    SetStagePointPartActive(numberObject, true);
    SetStagePointPartActive(settings_.icon.Get(), true);
    const int n = stageInfo_.StarsCount();
    // Exactly one of the two sprites is on: no stars shows the opened one, a single star is enough
    // for the passed one.
    SetStagePointPartActive(settings_.openedPointSprt.Get(), n < 1);
    SetStagePointPartActive(settings_.passedPointSprt.Get(), n > 0);
    if (stars != nullptr) {
        if (bonus) {
            stars->ShowBonusStage(n > 0);
        } else {
            stars->ShowNormalStage(n);
        }
    }
    ShowLook(n > 0 ? "passed" : "open");
    const std::string key = OpenEffectKey(settings_.episode, settings_.stage, settings_.type);
    // A stage that already has stars when it is first seen neither plays the effect nor writes the
    // key.
    if (n == 0 && !engine::StoredPreferences::HasKey(key)) {
        // The key is written before playing, so a point without an effect is marked as well.
        engine::StoredPreferences::SetInt(key, 1);
        Console::Log("StagePointControl", "plays the opening of", settings_.episode, settings_.stage,
                     ToString(settings_.type));
        PlayOpenEffect();
    }
}

void StagePointControl::ShowLook(const char* look) {
    // Said when the look changes, so a refresh of the whole map stays quiet.
    if (std::string_view(look_) == look) return;
    // Keeps the pointer without copying the text, so callers must pass strings that outlive the
    // point, as the literals above do.
    look_ = look;
    Console::Log("StagePointControl", settings_.episode, settings_.stage, ToString(settings_.type), "looks", look);
}

void StagePointControl::PlayOpenEffect() {
    TweensPlayer* effect = settings_.firstOpenEffect.Get();
    if (effect == nullptr) return;
    // Rewinds first, so that a repeated call plays the effect from its beginning.
    effect->ResetForForwardPlaying();
    effect->PlayForward();
}

void StagePointControl::ClickPoint() {
    // The map's listener is told nothing about a locked point, and the point itself gives no
    // response.
    if (!OnClick.HasSubscribers() || !isUnlocked_) return;
    // A tap that ends a drag or a pinch is not a choice of stage.
    if (const UIMenuManager* menu = UIMenuManager::ExistingInstance()) {
        // Without a menu this check is skipped and the tap goes through.
        if (menu->GlobalMapIsMoving() || menu->GlobalMapIsZooming()) return;
    }
    (void)ActionExtension::SafeInvoke(OnClick, *this);
}

}  // namespace tarnvale
