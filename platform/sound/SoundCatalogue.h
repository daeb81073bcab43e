#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvale::sound {

// What the sound library can play, as authored in data/sound/<Name>.json:
//   {"categories": {"Music": 1, "SFX": 1},
//    "items": [{"name": "Click", "category": "SFX", "volume": 1, "loop": false,
//               "clips": [{"clip": "ui/click", "length": 0.15}]}],
//    "playlists": [{"name": "Battle", "loop": true,
//                   "clips": [{"clip": "music/battle_1", "length": 92.5}]}],
//    "defaultPlaylist": "Battle",
//    "scenePlaylists": {"Loading": "Battle"}}
// An item with several clips plays them in turn, one a play.
struct SoundCatalogue {
    struct Clip {
        std::string clip;
        float length = 0;  // seconds
        float volume = 1;
    };
    struct Item {
        std::string name;
        std::string category;
        float volume = 1;
        bool loop = false;
        std::vector<Clip> clips;
    };
    struct Playlist {
        std::string name;
        bool loop = true;
        std::vector<Clip> clips;
    };

    std::map<std::string, float, std::less<>> categories;  // name -> starting volume
    std::map<std::string, Item, std::less<>> items;
    std::map<std::string, Playlist, std::less<>> playlists;
    std::string defaultPlaylist;
    std::map<std::string, std::string, std::less<>> scenePlaylists;

    // Nothing (logged, naming `source`) when the text is malformed.
    static std::optional<SoundCatalogue> Parse(std::string_view text, std::string_view source);
    static std::optional<SoundCatalogue> Load(std::string_view resourcePath);
};

}  // namespace tarnvale::sound
