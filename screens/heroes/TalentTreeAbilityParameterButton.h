#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "combat/HeroType.h"
#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

namespace ui {
class Label;
}  // namespace ui

class AbilityBase;
class IInfo;
class ILevel;
class TalentTreeAbilityParameterIcon;

// A talent tree's button for one node id. It is bound to the node each
// refresh finds for its id, and only a bound button answers taps.
class TalentTreeAbilityParameterButton final : public CachedComponent, public ui::PointerHandler {
public:
    struct Settings {
        std::string nodeId;
        engine::Ref<ui::Label> nameLbl;
        // Found on the button's own object when not set.
        engine::Ref<TalentTreeAbilityParameterIcon> icon;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    engine::Event<void(TalentTreeAbilityParameterButton&)> OnClick;

    void InitLevel(ILevel& level);
    void UpdateInfo(ILevel& level, IInfo& info, HeroType hero, bool isSkillActive);
    // The button's own tap handler.
    void Click(engine::GameObject& touched);
    void OnPointerClick() override { Click(GetGameObject()); }

    // nullptr while unbound, or once the node is gone.
    ILevel* LevelInfo() const;
    IInfo* BaseInfo() const;
    const std::string& NodeId() const { return settings_.nodeId; }
    TalentTreeAbilityParameterIcon* Icon();

    // Both trees' refresh: each button takes the node of its id from the
    // first ability holding one; all are bound before any is drawn, since a
    // connector reads another icon's node. A button whose id no ability
    // holds keeps what it had; one left without a live node is switched off.
    static void RefreshButtons(const std::vector<engine::Ref<TalentTreeAbilityParameterButton>>& buttons,
                               const std::vector<AbilityBase*>& abilities, HeroType hero);

private:
    Settings settings_;
    // The node's component: both interfaces are read from it.
    engine::Ref<engine::Component> node_;
};

TARNVALE_UI_DECLARE_SETTINGS(TalentTreeAbilityParameterButton::Settings);

}  // namespace tarnvale
