/*
 * Picks a tip and a picture in PreInit and displays both in PostInit, with the picks held in
 * static members between the two calls.
 */
#include "screens/DefaultLoadingScreen.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "profile/LocalizationManager.h"
#include "screens/LoadingPicture.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DefaultLoadingScreen::Settings, progress, tip, tipIds, screen, screens)
TARNVALE_REGISTER_COMPONENT(DefaultLoadingScreen);

void DefaultLoadingScreen::Configure(const Settings& settings) {
    SetProgressBar(settings.progress);
    tip_ = settings.tip;
    screen_ = settings.screen;
    tipIds_ = settings.tipIds;
    screens_ = settings.screens;
}

void DefaultLoadingScreen::PreInit() {
    // The previous pick goes in with the list, so the old value must be read before it is
    // overwritten.
    lastTipId_ = PickNext(tipIds_, lastTipId_.Get());
    loadScreenKey_ = PickNext(screens_, loadScreenKey_.Get());
}

void DefaultLoadingScreen::PostInit() {
    ShowTip();
    LoadingPicture::Show(screen_.Get(), loadScreenKey_.Get());
}

// Sets the same tip again, since only PreInit changes lastTipId_; with no tip ids configured the
// label is left alone.
void DefaultLoadingScreen::SceneWasLoaded() {
    if (!tipIds_.empty()) ShowTip();
}

void DefaultLoadingScreen::ShowTip() {
    if (ui::Label* label = tip_.Get()) label->SetText(LocalizationManager::GetText(lastTipId_.Get()));
}

}  // namespace tarnvale
