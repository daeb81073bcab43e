#pragma once

#include "platform/ui/TextureWidget.h"
#include "profile/UITextures.h"

namespace tarnvale {

// The picture a loading screen shows, looked up through the scene's atlases
// manager; shared by the screens that show one.
class LoadingPicture final {
public:
    // A key without a texture shows nothing rather than the last picture.
    static void Show(ui::TextureWidget* widget, UITextures key);
};

}  // namespace tarnvale
