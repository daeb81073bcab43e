#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace tarnvale {

// Every scene of the game. Demostration and None have no scene of their own:
// loading either of them goes to the menu.
enum class Scenes : std::int32_t {
    Loading = 0,
    Menu = 1,
    AdventureLevel1_summer = 2,
    AdventureLevel2_summer = 3,
    AdventureLevel3_summer = 4,
    AdventureLevel4_summer = 5,
    AdventureLevel5_summer = 6,
    AdventureLevel6_summer = 7,
    AdventureLevel7_summer = 8,
    AdventureLevel8_summer = 9,
    AdventureLevel9_summer = 10,
    AdventureLevel10_summer = 11,
    AdventureLevel11_summer = 12,
    AdventureLevel12_summer = 13,
    AdventureLevel13_summer = 14,
    AdventureLevel14_summer = 15,
    AdventureLevel15_summer = 16,
    AdventureLevel16_summer = 17,
    AdventureLevel1_winter = 18,
    AdventureLevel2_winter = 19,
    AdventureLevel3_winter = 20,
    AdventureLevel4_winter = 21,
    AdventureLevel5_winter = 22,
    AdventureLevel6_winter = 23,
    AdventureLevel7_winter = 24,
    AdventureLevel8_winter = 25,
    AdventureLevel9_winter = 26,
    AdventureLevel10_winter = 27,
    AdventureLevel11_winter = 28,
    AdventureBonusLevel1 = 29,
    AdventureBonusLevel2 = 30,
    AdventureBonusLevel3 = 31,
    AdventureBonusLevel4 = 32,
    AdventureBonusLevel5 = 33,
    AdventureBonusLevel6 = 34,
    AdventureBonusLevel7 = 35,
    Multiplayer = 36,
    Cooperative = 37,
    Demostration = 38,
    None = 39,
};

// The scenes that load a scene of their own, with that scene's name.
inline constexpr std::array<std::pair<Scenes, std::string_view>, 38> kSceneNames{{
    {Scenes::Loading, "LoadScene"},
    {Scenes::Menu, "MenuScene"},
    {Scenes::AdventureLevel1_summer, "Level_001"},
    {Scenes::AdventureLevel2_summer, "Level_002"},
    {Scenes::AdventureLevel3_summer, "Level_003"},
    {Scenes::AdventureLevel4_summer, "Level_004"},
    {Scenes::AdventureLevel5_summer, "Level_005"},
    {Scenes::AdventureLevel6_summer, "Level_006"},
    {Scenes::AdventureLevel7_summer, "Level_007"},
    {Scenes::AdventureLevel8_summer, "Level_008"},
    {Scenes::AdventureLevel9_summer, "Level_009"},
    {Scenes::AdventureLevel10_summer, "Level_010"},
    {Scenes::AdventureLevel11_summer, "Level_011"},
    {Scenes::AdventureLevel12_summer, "Level_012"},
    {Scenes::AdventureLevel13_summer, "Level_013"},
    {Scenes::AdventureLevel14_summer, "Level_014"},
    {Scenes::AdventureLevel15_summer, "Level_015"},
    {Scenes::AdventureLevel16_summer, "Level_016"},
    {Scenes::AdventureLevel1_winter, "Level_001_winter"},
    {Scenes::AdventureLevel2_winter, "Level_002_winter"},
    {Scenes::AdventureLevel3_winter, "Level_003_winter"},
    {Scenes::AdventureLevel4_winter, "Level_004_winter"},
    {Scenes::AdventureLevel5_winter, "Level_005_winter"},
    {Scenes::AdventureLevel6_winter, "Level_006_winter"},
    {Scenes::AdventureLevel7_winter, "Level_007_winter"},
    {Scenes::AdventureLevel8_winter, "Level_008_winter"},
    {Scenes::AdventureLevel9_winter, "Level_009_winter"},
    {Scenes::AdventureLevel10_winter, "Level_010_winter"},
    {Scenes::AdventureLevel11_winter, "Level_011_winter"},
    {Scenes::AdventureBonusLevel1, "Level_Bonus_001"},
    {Scenes::AdventureBonusLevel2, "Level_Bonus_002"},
    {Scenes::AdventureBonusLevel3, "Level_Bonus_003"},
    {Scenes::AdventureBonusLevel4, "Level_Bonus_004"},
    {Scenes::AdventureBonusLevel5, "Level_Bonus_005"},
    {Scenes::AdventureBonusLevel6, "Level_Bonus_006"},
    {Scenes::AdventureBonusLevel7, "Level_Bonus_007"},
    {Scenes::Multiplayer, "MultiplayerScene"},
    {Scenes::Cooperative, "CooperativeScene"},
}};

// The member name ("AdventureLevel3_summer").
inline std::string ToString(Scenes scene) {
    switch (scene) {
        case Scenes::Loading: return "Loading";
        case Scenes::Menu: return "Menu";
        case Scenes::AdventureLevel1_summer: return "AdventureLevel1_summer";
        case Scenes::AdventureLevel2_summer: return "AdventureLevel2_summer";
        case Scenes::AdventureLevel3_summer: return "AdventureLevel3_summer";
        case Scenes::AdventureLevel4_summer: return "AdventureLevel4_summer";
        case Scenes::AdventureLevel5_summer: return "AdventureLevel5_summer";
        case Scenes::AdventureLevel6_summer: return "AdventureLevel6_summer";
        case Scenes::AdventureLevel7_summer: return "AdventureLevel7_summer";
        case Scenes::AdventureLevel8_summer: return "AdventureLevel8_summer";
        case Scenes::AdventureLevel9_summer: return "AdventureLevel9_summer";
        case Scenes::AdventureLevel10_summer: return "AdventureLevel10_summer";
        case Scenes::AdventureLevel11_summer: return "AdventureLevel11_summer";
        case Scenes::AdventureLevel12_summer: return "AdventureLevel12_summer";
        case Scenes::AdventureLevel13_summer: return "AdventureLevel13_summer";
        case Scenes::AdventureLevel14_summer: return "AdventureLevel14_summer";
        case Scenes::AdventureLevel15_summer: return "AdventureLevel15_summer";
        case Scenes::AdventureLevel16_summer: return "AdventureLevel16_summer";
        case Scenes::AdventureLevel1_winter: return "AdventureLevel1_winter";
        case Scenes::AdventureLevel2_winter: return "AdventureLevel2_winter";
        case Scenes::AdventureLevel3_winter: return "AdventureLevel3_winter";
        case Scenes::AdventureLevel4_winter: return "AdventureLevel4_winter";
        case Scenes::AdventureLevel5_winter: return "AdventureLevel5_winter";
        case Scenes::AdventureLevel6_winter: return "AdventureLevel6_winter";
        case Scenes::AdventureLevel7_winter: return "AdventureLevel7_winter";
        case Scenes::AdventureLevel8_winter: return "AdventureLevel8_winter";
        case Scenes::AdventureLevel9_winter: return "AdventureLevel9_winter";
        case Scenes::AdventureLevel10_winter: return "AdventureLevel10_winter";
        case Scenes::AdventureLevel11_winter: return "AdventureLevel11_winter";
        case Scenes::AdventureBonusLevel1: return "AdventureBonusLevel1";
        case Scenes::AdventureBonusLevel2: return "AdventureBonusLevel2";
        case Scenes::AdventureBonusLevel3: return "AdventureBonusLevel3";
        case Scenes::AdventureBonusLevel4: return "AdventureBonusLevel4";
        case Scenes::AdventureBonusLevel5: return "AdventureBonusLevel5";
        case Scenes::AdventureBonusLevel6: return "AdventureBonusLevel6";
        case Scenes::AdventureBonusLevel7: return "AdventureBonusLevel7";
        case Scenes::Multiplayer: return "Multiplayer";
        case Scenes::Cooperative: return "Cooperative";
        case Scenes::Demostration: return "Demostration";
        case Scenes::None: return "None";
    }
    return std::to_string(static_cast<std::int32_t>(scene));
}

// The scene a scene name belongs to; a name outside the table gives Menu.
inline Scenes SceneByName(std::string_view sceneName) {
    for (const auto& [scene, name] : kSceneNames) {
        if (name == sceneName) return scene;
    }
    return Scenes::Menu;
}

}  // namespace tarnvale
