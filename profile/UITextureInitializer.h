#pragma once

#include "foundation/tools/CachedComponent.h"
#include "profile/UITextures.h"

namespace tarnvale {

// Puts a picture, by key, on the texture widget of its object while it lives.
class UITextureInitializer final : public CachedComponent {
public:
    struct Settings {
        UITextures textureKey = UITextures::LoadingScreen_1;
    };
    void Configure(const Settings& settings) { textureKey_ = settings.textureKey; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    UITextures textureKey_ = UITextures::LoadingScreen_1;
};

}  // namespace tarnvale
