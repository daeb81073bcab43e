#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/sound/SoundCatalogue.h"
#include "platform/sound/SoundLibrary.h"
#include "presentation/AbilityPersonSoundEffect.h"
#include "presentation/GamePersonSoundEffect.h"
#include "units/GamePersonAnimation.h"

namespace tarnvale::test {

// An animation whose state class the test sets.
class StateAnimation final : public GamePersonAnimation {
public:
    State state = State::Idle;
    State CurrentState() override { return state; }
};

// A sound library whose listed items loop, so a sound stays playing until stopped.
inline sound::SoundLibrary& MakeLoopingLibrary(const std::vector<std::string>& names) {
    sound::SoundCatalogue catalogue;
    catalogue.categories["SFX"] = 1;
    for (const std::string& name : names) {
        sound::SoundCatalogue::Item item;
        item.name = name;
        item.category = "SFX";
        item.loop = true;
        item.clips.push_back({name + "_clip", 1, 1});
        catalogue.items[name] = item;
    }
    auto& library = engine::GameObject::Create("Sound").AddComponent<sound::SoundLibrary>();
    library.UseCatalogue(std::move(catalogue));
    return library;
}

// The names the library is playing now, sorted.
inline std::vector<std::string> PlayingNames(const sound::SoundLibrary& library) {
    std::set<std::string> names;
    for (const sound::AudioObject* voice : library.Playing()) names.insert(voice->SoundName());
    return {names.begin(), names.end()};
}

// The sound names these tests' libraries list for what every unit plays.
inline void NameUnitSounds(GamePersonSoundEffect::Settings& settings) {
    settings.stepName = "step";
    settings.attackName = "swing";
    settings.idleName = "idle";
    settings.deathName = "death";
}

// The same with the level-up and first-ability sounds of a hero or a partner.
inline AbilityPersonSoundEffect::Settings AbilitySoundNames() {
    AbilityPersonSoundEffect::Settings settings;
    NameUnitSounds(settings);
    settings.levelUpName = "levelup";
    settings.firstAbilityName = "first";
    return settings;
}

}  // namespace tarnvale::test
