/*
 * Draws one talent node from its live state: level text, bars, frame, picture and connectors. The
 * node is held as an engine reference to its component and turned back into an ILevel when it is
 * read. Init only binds, while UpdateIcon binds and redraws everything. A connector condition
 * reads the node bound to another icon, so those icons have to be bound before this one is drawn,
 * or their connectors come out grey.
 */
#include "screens/heroes/TalentTreeAbilityParameterIcon.h"

#include <string>

#include <nlohmann/json.hpp>

#include "abilities/IInfo.h"
#include "abilities/ILevel.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/AtlasCatalogue.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "profile/AtlasesManager.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(TalentTreeAbilityParameterIcon::ConditionOfConnector, connector, paramaterIcon, targetLevel)
TARNVALE_UI_SETTINGS(TalentTreeAbilityParameterIcon::Settings, iconSprt, levelBar, doneBar, currentLevelLbl,
                     maxLevelLbl, frameSprt, connectorParts, conditions, inactiveFrameSize, activeFrameSize)
TARNVALE_REGISTER_COMPONENT(TalentTreeAbilityParameterIcon);

// A cross-cast from the interface to the component base, because an engine::Ref holds components;
// a null level gives null.
engine::Component* TalentTreeAbilityParameterIcon::NodeComponent(ILevel* level) {
    return dynamic_cast<engine::Component*>(level);
}

void TalentTreeAbilityParameterIcon::PaintAtlas(ui::Sprite& sprite, bool available) {
    AtlasesManager* atlases = AtlasesManager::ExistingInstance();
    if (atlases == nullptr) return;
    const ui::AtlasInfo* atlas = available ? atlases->RGBAbilitiesAtlas() : atlases->BWAbilitiesAtlas();
    if (atlas != nullptr) sprite.SetAtlas(atlas->name);
}

void TalentTreeAbilityParameterIcon::Init(ILevel* level) { currentLevel_ = NodeComponent(level); }

ILevel* TalentTreeAbilityParameterIcon::CurrentLevel() const { return dynamic_cast<ILevel*>(currentLevel_.Get()); }

bool TalentTreeAbilityParameterIcon::ConditionOfConnector::CheckCondition(HeroType hero) const {
    const TalentTreeAbilityParameterIcon* icon = paramaterIcon.Get();
    const ILevel* level = icon != nullptr ? icon->CurrentLevel() : nullptr;
    // A connector whose node is not bound (or gone) stays grey.
    bool state = false;
    // With targetLevel 3, a node at level 2 gives false and one at level 3 gives true. With 0 the
    // level is not compared at all, only whether the node may be raised.
    if (level != nullptr) state = targetLevel == 0 ? level->IsAvailableToLevelUp() : level->Level() >= targetLevel;
    SwitchConnector(hero, state);
    return state;
}

void TalentTreeAbilityParameterIcon::ConditionOfConnector::SwitchConnector(HeroType, bool state) const {
    if (ui::Sprite* sprite = connector.Get()) PaintAtlas(*sprite, state);
}

void TalentTreeAbilityParameterIcon::UpdateIcon(ILevel& level, const IInfo& info, HeroType hero, bool isSkillActive) {
    // Stored before the redraw, which picks the frame's sprite and size by it. Calling the shorter
    // overload directly keeps the flag set last.
    isSkillActive_ = isSkillActive;
    UpdateIcon(level, info, hero);
}

void TalentTreeAbilityParameterIcon::UpdateIcon(ILevel& level, const IInfo& info, HeroType hero) {
    currentLevel_ = NodeComponent(&level);
    const bool available = level.IsAvailableToLevelUp();
    if (ui::Label* current = settings_.currentLevelLbl.Get()) current->SetText(std::to_string(level.Level()));
    if (ui::Label* max = settings_.maxLevelLbl.Get()) max->SetText("/" + std::to_string(level.MaxLevel()));
    // At level 2 of 3 the level bar is opaque and the done bar transparent; at 3 of 3 they swap.
    const bool rising = level.Level() < level.MaxLevel();
    if (ui::Widget* bar = settings_.levelBar.Get()) bar->SetAlpha(rising ? 1.0f : 0.0f);
    if (ui::Widget* done = settings_.doneBar.Get()) done->SetAlpha(rising ? 0.0f : 1.0f);
    if (ui::Sprite* frame = settings_.frameSprt.Get()) {
        PaintAtlas(*frame, available);
        frame->SetSpriteName(isSkillActive_ ? kActiveFrameSprite : kFrameSprite);
        const int size = isSkillActive_ ? settings_.activeFrameSize : settings_.inactiveFrameSize;
        frame->SetDimensions(size, size);
    }
    if (ui::Sprite* icon = settings_.iconSprt.Get()) {
        icon->SetSpriteName(info.IconName());
        PaintAtlas(*icon, available);
    }
    for (const engine::Ref<ui::Sprite>& part : settings_.connectorParts) {
        if (ui::Sprite* sprite = part.Get()) PaintAtlas(*sprite, available);
    }
    for (const ConditionOfConnector& condition : settings_.conditions) {
        // A connector lights only when this node may be raised and its own condition holds, so
        // otherwise the other node is not even asked.
        if (available) {
            (void)condition.CheckCondition(hero);
        } else {
            condition.SwitchConnector(hero, false);
        }
    }
}

}  // namespace tarnvale
