#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "adventure/StageInfo.h"
#include "adventure/StageSettings.h"
#include "adventure/StageType.h"
#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class StarsControl;
class TweensPlayer;

namespace ui {
class Button;
class Label;
}  // namespace ui

// The marker of one stage on the adventure map: hidden while its stage does
// not exist, locked, open or passed with its stars; plays its opening effect
// once per device and reports a permitted tap to the map.
class StagePointControl : public CachedComponent {
public:
    // The device preference that marks the opening effect as played.
    static constexpr const char* kOpenEffectKey = "openEffect";

    struct Settings {
        int episode = 1;
        int stage = 1;
        StageType type = StageType::Normal;
        engine::Ref<engine::GameObject> openedPointSprt;
        engine::Ref<engine::GameObject> passedPointSprt;
        engine::Ref<StarsControl> starsControl;
        engine::Ref<ui::Button> bodyBtn;
        engine::Ref<ui::Label> numberLbl;
        engine::Ref<TweensPlayer> firstOpenEffect;
        engine::Ref<engine::GameObject> icon;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    engine::Event<void(StagePointControl&)> OnClick;

    virtual void UpdateControl();
    virtual void ClickPoint();

    const std::optional<StageSettings>& CurrentStageSettings() const { return stageSettings_; }
    const StageInfo& CurrentStageInfo() const { return stageInfo_; }
    int Episode() const { return settings_.episode; }
    int Stage() const { return settings_.stage; }
    StageType Type() const { return settings_.type; }
    bool IsUnlocked() const { return isUnlocked_; }
    int StageNumber() const;
    void PlayOpenEffect();

    // "openEffect" + episode + stage + type name, as openEffect12Normal.
    static std::string OpenEffectKey(int episode, int stage, StageType type);

protected:
    void OnStart() final;
    // After the point has bound its tap area, when the scene starts.
    virtual void OnPointStarted() {}

private:
    Settings settings_;
    std::optional<StageSettings> stageSettings_;
    StageInfo stageInfo_;
    void ShowLook(const char* look);

    bool isUnlocked_ = false;
    bool missingLogged_ = false;
    const char* look_ = "";
};

// A point's type in scene data: "Normal" or "Bonus"; anything else is logged and reads Normal.
void to_json(nlohmann::json& j, const StageType& type);
void from_json(const nlohmann::json& j, StageType& type);

TARNVALE_UI_DECLARE_SETTINGS(StagePointControl::Settings);

}  // namespace tarnvale
