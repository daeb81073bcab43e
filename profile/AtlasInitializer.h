#pragma once

#include "foundation/tools/CachedComponent.h"
#include "profile/Atlases.h"

namespace tarnvale {

// Marks an object that draws from an atlas; it does nothing itself.
class AtlasInitializer final : public CachedComponent {
public:
    struct Settings {
        Atlases atlasKey = Atlases::GlobalMap;
    };
    void Configure(const Settings& settings) { atlasKey_ = settings.atlasKey; }
    Atlases AtlasKey() const { return atlasKey_; }

private:
    Atlases atlasKey_ = Atlases::GlobalMap;
};

}  // namespace tarnvale
