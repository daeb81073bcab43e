/*
 * Chooses a picture key in PreInit and shows it in PostInit, so PreInit has to run first, after
 * Configure has supplied the list.
 */
#include "screens/CooperativeLoadingScreen.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "screens/LoadingPicture.h"

namespace tarnvale {

// A key missing from the JSON leaves that setting at its default-constructed value.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CooperativeLoadingScreen::Settings, progress, screen, screens)
TARNVALE_REGISTER_COMPONENT(CooperativeLoadingScreen);

void CooperativeLoadingScreen::Configure(const Settings& settings) {
    SetProgressBar(settings.progress);
    screen_ = settings.screen;
    screens_ = settings.screens;
}

void CooperativeLoadingScreen::PreInit() { loadScreenKey_ = PickNext(screens_, loadScreenKey_.Get()); }

void CooperativeLoadingScreen::PostInit() { LoadingPicture::Show(screen_.Get(), loadScreenKey_.Get()); }

}  // namespace tarnvale
