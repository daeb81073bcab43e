/*
 * Exercises AtlasesManager from three sides: the key-to-path tables, the texture loads it keeps,
 * and the values that depend on the device or the active scene. The path tables are checked
 * through static calls with no runtime, while the other tests use a fixture that creates the
 * manager in SetUp. Ability tests then load named scenes that build managers of their own, and the
 * last test follows a key through UITextureInitializer into a widget.
 */
#include "profile/AtlasesManager.h"

#include <string>

#include <gtest/gtest.h>

#include "foundation/flow/LevelLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/AtlasCatalogue.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "profile/PlayersManager.h"
#include "profile/UITextureInitializer.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

// A scene with the atlases manager on a device of a chosen screen.
class AtlasesFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        manager_ = &engine::GameObject::Create("Atlases").AddComponent<AtlasesManager>();
    }
    AtlasesManager& Manager() { return *manager_; }

private:
    // Set once in SetUp, so it keeps naming that first manager even after a test has loaded
    // another scene.
    AtlasesManager* manager_ = nullptr;
};

class AtlasesManagerTest : public AtlasesFixture {};

// ChestGlow maps to the bare path 2048, which yields no texture. Its two requests raise the count
// from 1 to 2, not 3, because the null result is stored under the key like a real one.
TEST_F(AtlasesManagerTest, ATextureLoadsOncePerKeyAndKeysWithoutATextureLoadNothing) {
    const ui::TextureInfo* first = Manager().GetTexture(UITextures::LoadingScreen_2);
    const ui::TextureInfo* again = Manager().GetTexture(UITextures::LoadingScreen_2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->path, "Textures/LoadingScreens/Loading_Screen_2");
    EXPECT_EQ(Manager().TextureLoads(), 1);

    EXPECT_EQ(Manager().GetTexture(UITextures::ChestGlow), nullptr);
    EXPECT_EQ(Manager().GetTexture(UITextures::ChestGlow), nullptr);
    EXPECT_EQ(Manager().TextureLoads(), 2) << "an empty load is kept too";
}

// An unknown key is turned away before any load, so the count stays at 0. ChestGlow differs: it is
// a known key, and its empty load is counted.
TEST_F(AtlasesManagerTest, UnknownKeysLogAndReturnNothing) {
    EXPECT_EQ(Manager().GetTexture(static_cast<UITextures>(68)), nullptr);
    EXPECT_TRUE(LogCapture().Contains("no texture key 68"));
    EXPECT_EQ(AtlasesManager::GetAtlas(static_cast<Atlases>(14)), nullptr);
    EXPECT_TRUE(LogCapture().Contains("no atlas key 14"));
    EXPECT_NE(AtlasesManager::GetAtlas(Atlases::Items), nullptr);
    EXPECT_EQ(Manager().TextureLoads(), 0);
}

struct PathCase {
    const char* name;
    UITextures key;
    const char* path;
};

class TexturePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(TexturePathTest, KeysNameTheirPaths) {
    EXPECT_EQ(AtlasesManager::GetTextureNameByEnum(GetParam().key), GetParam().path);
}

// Level maps pad the number to three digits (16 gives Level_016), while chests and posters do not.
// Snow islands 1 and 10 share one path, and an unknown key gets the same 2048 as ChestGlow. The
// lambda turns each row's name into a test name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, TexturePathTest,
    ::testing::Values(PathCase{"Loading3", UITextures::LoadingScreen_3, "Textures/LoadingScreens/Loading_Screen_3"},
                      PathCase{"Level16", UITextures::Level_16, "Textures/MiniMaps/Level_016"},
                      PathCase{"Chest1", UITextures::Chest_1, "Textures/Chests/Chest_1"},
                      PathCase{"ChestGlow", UITextures::ChestGlow, "2048"},
                      PathCase{"Grass6", UITextures::GlobalMap_Grass_island06, "Textures/GlobalMap/Grass/island06"},
                      PathCase{"Snow1", UITextures::GlobalMap_Snow_island01, "Textures/GlobalMap/Snow/island"},
                      PathCase{"Snow10", UITextures::GlobalMap_Snow_island10, "Textures/GlobalMap/Snow/island"},
                      PathCase{"Salamander", UITextures::Salamander_background,
                               "Textures/GlobalMap/Background/salamander_background"},
                      PathCase{"Poster3", UITextures::Poster_3, "Textures/Poster/Poster_3"},
                      PathCase{"Bonus7", UITextures::BonusLevel_7, "Textures/MiniMaps/BonusLevel_007"},
                      PathCase{"OutOfRange", static_cast<UITextures>(90), "2048"}),
    [](const ::testing::TestParamInfo<PathCase>& param) { return std::string(param.param.name); });

// Atlas key 14 still gets a path here, the global map's, although GetAtlas returns null for the
// same key. The ByEnum getter gives the path with its folders, the plain name getters only a short
// name.
TEST(AtlasPathTest, KeysNameTheirAtlasesAndAnythingElseIsTheGlobalMap) {
    EXPECT_EQ(AtlasesManager::GetAtlasNameByEnum(Atlases::GlobalMapAnimations),
              "Atlases/Animations/GlobalMapAnimation_2048");
    EXPECT_EQ(AtlasesManager::GetAtlasName(Atlases::DailyQuest), "DailyQuest_2048");
    EXPECT_EQ(AtlasesManager::GetAtlasNameByEnum(static_cast<Atlases>(14)), "Atlases/GlobalMap/GlobalMap_2048");
    EXPECT_EQ(AtlasesManager::GetTextureName(UITextures::GlobalMapBackground), "Background");
    EXPECT_EQ(AtlasesManager::GetThingIconByType(InventoryType::Scrolls),
              AtlasesManager::GetThingIconByType(InventoryType::Bottles));
    EXPECT_EQ(AtlasesManager::GetThingIconByType(InventoryType::Shoes), "shoes_slot_background_icon");
}

struct DeviceCase {
    const char* name;
    float dpi;
    float pixelSize;
    bool mobileIcon;
    int iconWidth;
};

class AtlasesDeviceTest : public AtlasesFixture, public ::testing::WithParamInterface<DeviceCase> {
protected:
    // The manager fixes the pixel size when AtlasesFixture::SetUp creates it, so the dpi has to be
    // in the runtime options by then. Changing it in the test body would come too late.
    void Configure(engine::RuntimeOptions& options) override { options.application.dpi = GetParam().dpi; }
};

// The phone's 100-pixel sprite at 0.55 would be 55 wide, and the expected 88 is 1.6 times that.
// The tablet's would be 50, and 75 is 1.5 times that. The two rows therefore differ in both the
// pixel size and the icon enlargement.
TEST_P(AtlasesDeviceTest, ThePixelSizeAndIconSizeFollowTheDevice) {
    EXPECT_FLOAT_EQ(AtlasesManager::PixelSize(), GetParam().pixelSize);
    EXPECT_FLOAT_EQ(ui::AtlasCatalogue::PixelSize(), GetParam().pixelSize) << "set for every atlas at creation";
    ui::Sprite::Settings settings;
    settings.atlas = "Atlases/Items/Items_2048";
    settings.spriteName = "weapon_slot_background_icon";  // 100 x 100 pixels
    auto& icon = engine::GameObject::Create("Icon").AddComponent<ui::Sprite>(settings);

    AtlasesManager::InitPixelPerfectSizeIcon(icon, GetParam().mobileIcon);

    EXPECT_EQ(icon.Width(), GetParam().iconWidth);
    EXPECT_EQ(icon.Height(), GetParam().iconWidth);
}

// The default 1920 x 1080 screen: a phone at 440 dots per inch, a tablet at 100.
INSTANTIATE_TEST_SUITE_P(Devices, AtlasesDeviceTest,
                         ::testing::Values(DeviceCase{"Phone", 440, 0.55f, true, 88},
                                           DeviceCase{"Tablet", 100, 0.5f, false, 75}),
                         [](const ::testing::TestParamInfo<DeviceCase>& param) {
                             return std::string(param.param.name);
                         });

class AbilitiesAtlasTest : public AtlasesFixture {
protected:
    // Loading is spread over frames, so the loop steps kLoadFrames + 1 times before checking the
    // active scene. A failed ASSERT leaves only this helper, not the calling test. Each scene
    // builds new managers, which is why callers use Instance() and not Manager().
    void Enter(Scenes scene) {
        const std::string name = LevelLoader::GetNameScene(scene);
        engine::SceneManager::Register(name, [](engine::Scene&) {
            engine::GameObject::Create("Players").AddComponent<PlayersManager>();
            engine::GameObject::Create("Atlases").AddComponent<AtlasesManager>();
        });
        ASSERT_NE(engine::SceneManager::LoadSceneAsync(name), nullptr);
        for (int i = 0; i <= engine::SceneManager::kLoadFrames; ++i) Step();
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), name);
    }
};

// Adventure scenes, bonus and winter levels included, name the folder of the selected hero. The
// menu uses the shared All folder, and the remaining scenes have no path, so both atlas getters
// must return null there.
TEST_F(AbilitiesAtlasTest, TheAbilityAtlasFollowsTheSceneAndTheSelectedHero) {
    Enter(Scenes::AdventureBonusLevel2);
    PlayersManager::Instance()->SetLastSelectHero(HeroType::Fox);
    EXPECT_EQ(AtlasesManager::AbilitiesAtlasPath(), "Atlases/Abilities/Fox/Abilities_2048");
    Enter(Scenes::AdventureLevel3_winter);
    PlayersManager::Instance()->SetLastSelectHero(HeroType::Spider);
    EXPECT_EQ(AtlasesManager::AbilitiesAtlasPath(), "Atlases/Abilities/Spider/Abilities_2048");

    Enter(Scenes::Menu);
    EXPECT_EQ(AtlasesManager::AbilitiesAtlasPath(), "Atlases/Abilities/All/Abilities_2048");

    for (const Scenes elsewhere : {Scenes::Multiplayer, Scenes::Cooperative, Scenes::Loading}) {
        Enter(elsewhere);
        EXPECT_FALSE(AtlasesManager::AbilitiesAtlasPath().has_value()) << ToString(elsewhere);
        EXPECT_EQ(AtlasesManager::Instance()->RGBAbilitiesAtlas(), nullptr);
        EXPECT_EQ(AtlasesManager::Instance()->BWAbilitiesAtlas(), nullptr);
    }
}

// No frame is stepped: the texture must be set by the time AddComponent returns. After DestroyNow
// only the widget may be read, because initializer then refers to a destroyed component.
TEST_F(AtlasesManagerTest, ATextureInitializerShowsItsKeyWhileItLives) {
    engine::GameObject& object = engine::GameObject::Create("Picture");
    auto& widget = object.AddComponent<ui::TextureWidget>();
    auto& initializer =
        object.AddComponent<UITextureInitializer>(UITextureInitializer::Settings{UITextures::LoadingScreen_3});
    EXPECT_EQ(widget.Texture(), "Textures/LoadingScreens/Loading_Screen_3");
    EXPECT_TRUE(widget.HasTexture());

    engine::DestroyNow(&initializer);
    EXPECT_EQ(widget.Texture(), "");
}

}  // namespace
}  // namespace tarnvale::test
