#pragma once

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Ref.h"
#include "units/CharacterClass.h"

namespace tarnvale {

// Holds a character class set in the scene for code that runs while the
// scene is built; it removes itself (the component, not its object) when it
// is first enabled.
class DefaultValues final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<CharacterClass> preferences;
    };
    void Configure(const Settings& settings) { preferences_ = settings.preferences; }

    CharacterClass* Preferences() const { return preferences_.Get(); }

protected:
    void OnEnable() override;

private:
    engine::Ref<CharacterClass> preferences_;
    bool enabledOnce_ = false;
};

}  // namespace tarnvale
