/*
 * Plays a preset page by page in one window. Init stores the request, shows its current page and
 * routes OK to NextPage, which advances the stored sample until no page is left, then runs the
 * request's callback and hides. ShowPage rewrites all the widgets for each page, resolving the
 * placeholders for the selected hero, and skips any widget the scene has not set.
 */
#include "levels/ScenarioDialogWindow.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MathJson.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "presentation/AudioManager.h"
#include "profile/UILabelLocalization.h"
#include "units/HeroManager.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ScenarioDialogWindow::HeroTextColor, HeroName, TextColor)
TARNVALE_UI_EXTENDED_SETTINGS(ScenarioDialogWindow::Settings, DialogWindow::Settings, colors)
TARNVALE_REGISTER_COMPONENT(ScenarioDialogWindow);

namespace {
constexpr const char* kScenarioDialogWindowClass = "ScenarioDialogWindow";
}  // namespace

void ScenarioDialogWindow::Init(DialogInfo info, Action hideCallback) {
    // Stored before the page is drawn, because ShowPage and each later NextPage read the window's
    // own copy, which Next() moves forward.
    info_ = std::move(info);
    ShowPage(info_.sample);
    SetOkAction([this] { NextPage(); });
    SetHideCallback(std::move(hideCallback));
}

void ScenarioDialogWindow::NextPage() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    Console::Log(kScenarioDialogWindowClass, "NextPage()", "OK on page", info_.sample.Index() + 1);
    if (info_.Next()) {
        ShowPage(info_.sample);
        return;
    }
    // Hidden after the callback, which may hide the window itself (Resume):
    // the window still hides once.
    const Action ok = info_.okCallback;
    // Called through a local copy, so the callable stays alive even if it leads to Init replacing
    // info_ while it runs.
    if (ok) ok();
    Hide();
}

std::string ScenarioDialogWindow::HeroName() {
    const SelectHeroManager::HeroInfoContainer* hero = SelectHeroManager::SelectedHero();
    return hero == nullptr ? std::string(kDefaultHeroName) : HeroManager::GetHeroResourcesName(hero->heroType);
}

void ScenarioDialogWindow::ShowPage(const DialogSample& page) {
    const DialogWindow::Settings& widgets = WindowSettings();
    if (ui::Label* message = widgets.message.Get()) message->SetText(page.description);
    const std::string heroName = HeroName();
    // A title of "-" becomes the selected hero's name. Colours are matched against this resolved
    // title, so they are authored under the hero's name, not the dash.
    const std::string title = page.title == kHeroTitle ? heroName : page.title;
    const bool heroIcon = page.iconName == kHeroIcon;
    if (ui::Label* label = widgets.title.Get()) label->SetText(title);
    if (ui::Sprite* icon = widgets.icon.Get()) {
        icon->SetSpriteName(heroIcon ? heroName : page.iconName);
        icon->MakePixelPerfect();
        // The enlargement starts from the size MakePixelPerfect has just set: 100 by 80 becomes
        // 150 by 120. Without that reset, each further hero page would grow the icon again.
        if (heroIcon) {
            icon->SetDimensions(static_cast<int>(std::lround(static_cast<float>(icon->Width()) * kHeroIconScale)),
                                static_cast<int>(std::lround(static_cast<float>(icon->Height()) * kHeroIconScale)));
        }
    }
    if (ui::Label* message = widgets.message.Get()) {
        engine::Color colour{1, 1, 1, 1};
        // The first entry with the speaker's name wins; with no match the text turns white, so the
        // previous speaker's colour does not linger.
        for (const HeroTextColor& speaker : colors_) {
            if (speaker.HeroName == title) {
                colour = speaker.TextColor;
                break;
            }
        }
        message->SetColor(colour);
    }
    if (UILabelLocalization* caption = widgets.okButtonTitle.Get()) {
        caption->SetKey(page.actionTitle);
        caption->UpdateLocalization();
    }
    const std::shared_ptr<const DialogPreset> preset = page.Owner();
    Console::Log(kScenarioDialogWindowClass, "ShowPage()", "page", page.Index() + 1, "of",
                 preset ? preset->Samples().size() : std::size_t{1}, title + ":", page.description);
}

}  // namespace tarnvale
