#pragma once

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Ref.h"
#include "platform/sound/AudioObject.h"
#include "presentation/AudioManager.h"

namespace tarnvale {

// Starts one environment sound on its object when the object starts.
class AutoPlayEnvironmentSound final : public CachedComponent {
public:
    struct Settings {
        EnvironmentSounds sound = EnvironmentSounds::Crickets;
        engine::Ref<sound::AudioObject> customAudioObject;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

protected:
    void OnStart() override;

private:
    Settings settings_;
};

}  // namespace tarnvale
