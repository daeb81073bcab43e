/*
 * Feeds one hero's state to the HUD widgets through events. OnCreate waits for a spawned hero, and
 * Init then swaps the subscriptions over to that hero and shows the current values. From there the
 * hero's own events drive the bars, the level and the upgrade mark. The portrait takes a separate
 * path: it follows the selected hero type and is refreshed by GameManager::OnSpawnHero. A widget
 * that is not set is skipped, and the rest still work.
 */
#include "levels/HeroIconHUDcontrol.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "adventure/AdventureModeManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/tools/Console.h"
#include "foundation/ui/UIManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/AtlasCatalogue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "profile/AtlasesManager.h"
#include "units/Hero.h"
#include "units/HeroManager.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(HeroIconHUDcontrol::Settings, expPrg, healthPrg, manaPrg, heroIcon, upgradeBar, levelLbl, iconBtn)
TARNVALE_REGISTER_COMPONENT(HeroIconHUDcontrol);

namespace {

// A bar's share; `whenNone` where there is nothing to divide by.
float HeroIconFraction(int current, int max, float whenNone) {
    // The cast comes before the division, because whole numbers would drop the fraction: 30 of 120
    // gives 0.25, not 0. A max of zero or below returns whenNone.
    return max > 0 ? static_cast<float>(current) / static_cast<float>(max) : whenNone;
}

// Without an adventure manager, or without settings for the current episode, the stage counts as
// an ordinary one.
bool HeroIconOnBonusStage() {
    const AdventureModeManager* adventure = AdventureModeManager::ExistingInstance();
    if (adventure == nullptr) return false;
    const std::optional<StageSettings> stage = adventure->CurrentEpisodeSettings();
    return stage && stage->Type() == StageType::Bonus;
}

void HeroIconSetBar(const engine::Ref<ui::ProgressBar>& bar, float value) {
    if (ui::ProgressBar* target = bar.Get()) target->SetValue(value);
}

}  // namespace

// Settings have to be in place before this runs, because the button is looked up once, here. The
// other widgets are looked up again at each update, so they can be set later.
void HeroIconHUDcontrol::OnCreate() {
    Listen(HeroManager::OnHeroSpawned, [this](Hero& hero) { Init(hero); });
    Listen(GameManager::OnSpawnHero, [this] { UpdateHeroIcon(); });
    if (ui::Button* button = settings_.iconBtn.Get()) Listen(button->OnClick(), [this] { OnClick(); });
}

// Needs no Hero object: the picture depends on the selected type alone. The atlas and sprite name
// are set before the icon is sized.
void HeroIconHUDcontrol::UpdateHeroIcon() {
    ui::Sprite* icon = settings_.heroIcon.Get();
    if (icon == nullptr) return;
    AtlasesManager* atlases = AtlasesManager::Instance();
    const ui::AtlasInfo* atlas = atlases == nullptr ? nullptr : atlases->RGBAbilitiesAtlas();
    if (atlas == nullptr) {
        // The portrait keeps the picture it was authored with.
        Console::Warning("HeroIconHUDcontrol", "UpdateHeroIcon()", "no colour abilities atlas for the portrait");
        return;
    }
    icon->SetAtlas(atlas->name);
    icon->SetSpriteName(AtlasesManager::GetHeroIconNameBy(SelectHeroManager::SelectedHeroType()));
    AtlasesManager::InitPixelPerfectSizeIcon(*icon, UIManager::ScreenOfMobile());
}

// Can run again for a later hero or for the same one. The handles belong to one hero at a time,
// while the subscriptions made in OnCreate stay untouched.
void HeroIconHUDcontrol::Init(Hero& hero) {
    // A new hero replaces the last one's handlers, so none is followed twice.
    for (engine::ListenHandle& handle : heroHandles_) Drop(handle);
    heroHandles_.clear();
    heroHandles_.push_back(Listen(hero.OnHealthChanged, [this](GamePerson& person, int current, int max) {
        UpdateHealth(person, current, max);
    }));
    heroHandles_.push_back(Listen(
        hero.OnManaChanged, [this](GamePerson& person, int current, int max) { UpdateMana(person, current, max); }));
    heroHandles_.push_back(Listen(hero.OnExperienceChanged, [this](Hero& changed, int current, int toNext) {
        UpdateExperience(changed, current, toNext);
    }));
    heroHandles_.push_back(Listen(hero.OnAbilitiesChanged, [this](Hero& changed) { UpdateUpgradePoints(changed); }));
    heroHandles_.push_back(
        Listen(hero.OnLevelChanged, [this](Hero& changed, int level) { UpdateLevel(changed, level); }));
    // The events tell of changes, so the values the hero already has are pushed by hand. Without
    // this the widgets would keep their old contents until something changed.
    UpdateUpgradePoints(hero);
    UpdateHealth(hero, hero.Health(), hero.MaxHealth());
    UpdateMana(hero, hero.Mana(), hero.MaxMana());
    const int level = hero.Level();
    // The amount needed depends on the level, so the same level value serves the experience bar
    // and the label.
    UpdateExperience(hero, hero.Experience(), hero.ExperienceToNextLevel(level));
    UpdateLevel(hero, level);
}

// With a max of 0 the bar stands empty, unlike the experience bar, which stands full in that case.
void HeroIconHUDcontrol::UpdateHealth(GamePerson& /*person*/, int current, int max) {
    HeroIconSetBar(settings_.healthPrg, HeroIconFraction(current, max, 0));
}

void HeroIconHUDcontrol::UpdateMana(GamePerson& /*person*/, int current, int max) {
    HeroIconSetBar(settings_.manaPrg, HeroIconFraction(current, max, 0));
}

void HeroIconHUDcontrol::UpdateExperience(Hero& /*hero*/, int current, int toNextLevel) {
    // Nothing left to earn on this level: the bar stands full.
    HeroIconSetBar(settings_.expPrg, HeroIconFraction(current, toNextLevel, 1));
}

// A new level rechecks the mark too, so it does not have to wait for an abilities event.
void HeroIconHUDcontrol::UpdateLevel(Hero& hero, int value) {
    if (ui::Label* label = settings_.levelLbl.Get()) label->SetText(std::to_string(value));
    UpdateUpgradePoints(hero);
}

// On a bonus stage the mark is left exactly as it was, neither lit nor faded.
void HeroIconHUDcontrol::UpdateUpgradePoints(Hero& hero) {
    // A bonus stage's hero comes with its upgrades chosen.
    if (HeroIconOnBonusStage()) return;
    SwithIcon(hero.UpgradeFreePoints() > 0);
}

// Turns the mark's pulse on, or fades the mark out. The guard lets a call pass when the tween has
// stopped or is playing in another style, so points gained during a fade-out start the pulse
// again.
void HeroIconHUDcontrol::SwithIcon(bool isActive) {
    engine::GameObject* mark = settings_.upgradeBar.Get();
    if (mark == nullptr) return;
    // A pulse under way goes on as it is: restarting it would shrink its swing.
    if (const auto* running = mark->GetComponent<ui::AlphaTween>();
        isActive && running != nullptr && running->IsPlaying() && running->GetStyle() == ui::Tween::Style::PingPong)
        return;
    // Switching on heads for alpha 1 and then swings back and forth, half a second each way.
    // Switching off is a single fade to 0.
    ui::AlphaTween& tween = ui::AlphaTween::Start(*mark, kUpgradePulseSeconds, isActive ? 1.0f : 0.0f);
    if (isActive) tween.SetStyle(ui::Tween::Style::PingPong);
}

// A tap changes nothing on the HUD itself; what follows is up to the event's listeners.
void HeroIconHUDcontrol::OnClick() { OnClickIcon.Raise(); }

}  // namespace tarnvale
