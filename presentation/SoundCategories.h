#pragma once

#include <cstdint>
#include <string>

namespace tarnvale {

// The sound categories; each one's volume is kept in the profile under its member name.
enum class SoundCategories : std::int32_t {
    Music = 0,
    SFX = 1,
    Ambient = 2,
    Global = 3,
    Intro = 4,
};

inline std::string ToString(SoundCategories category) {
    switch (category) {
        case SoundCategories::Music: return "Music";
        case SoundCategories::SFX: return "SFX";
        case SoundCategories::Ambient: return "Ambient";
        case SoundCategories::Global: return "Global";
        case SoundCategories::Intro: return "Intro";
    }
    return std::to_string(static_cast<std::int32_t>(category));
}

}  // namespace tarnvale
