/*
 * Checks how the audio manager links game events, scene changes and stored volumes to the sound
 * library. The fixture keeps one manager and its listener across scene loads, while the profile
 * and the library are built anew with each scene. Tests load a scene, raise hero, video or pause
 * events by hand, and then look at the listener, at what the library is playing, or at the log.
 * The library is therefore fetched again for every check instead of being held.
 */
#include "presentation/AudioManager.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/LevelLoader.h"
#include "foundation/flow/Scenes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SoundListener.h"
#include "platform/sound/SoundLibrary.h"
#include "presentation/AutoPlayEnvironmentSound.h"
#include "presentation/SkippedIntroVideo.h"
#include "profile/PlayersManager.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestHero.h"
#include "units/Hero.h"
#include "units/HeroManager.h"

namespace tarnvale::test {
namespace {

using sound::SoundLibrary;

// The default content of a loaded scene. The manager finds the profile and the library through
// their static instances, so a scene has to bring its own.
void BuildSceneServices(engine::Scene&) {
    engine::GameObject::Create("Players").AddComponent<PlayersManager>();
    engine::GameObject::Create("Sound").AddComponent<SoundLibrary>();
}

// The manager with its listener, and each scene with a profile and the game's sound library.
class AudioManagerTest : public SceneFixture {
protected:
    // The profile and the library are created before the manager that uses them, and the closing
    // step gives the new components a first frame.
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        engine::GameObject::Create("Sound").AddComponent<SoundLibrary>();
        engine::GameObject& audio = engine::GameObject::Create("Audio");
        listener_ = &audio.AddComponent<engine::SoundListener>();
        manager_ = &audio.AddComponent<AudioManager>();
        hero_ = &engine::GameObject::Create("Hero").AddComponent<test::TestHero>();
        Step();
    }

    // Registers the scene under the name the game uses for it, starts the load and steps until it
    // is active. The asserts here leave only this helper, not the test that called it.
    void LoadScene(Scenes scene, engine::SceneBuilder builder = BuildSceneServices) {
        const std::string name = LevelLoader::GetNameScene(scene);
        engine::SceneManager::Register(name, std::move(builder));
        ASSERT_NE(engine::SceneManager::LoadSceneAsync(name), nullptr);
        // Loading takes a number of frames; two more are allowed before the assert below reports a
        // scene that never became active.
        for (int i = 0; i < engine::SceneManager::kLoadFrames + 2 && engine::SceneManager::ActiveSceneName() != name;
             ++i) {
            Step();
        }
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), name);
        // The earlier hero belonged to the scene just left, so the pointer is renewed for the
        // events a test raises next.
        hero_ = &engine::GameObject::Create("Hero").AddComponent<test::TestHero>();
    }

    static SoundLibrary& Library() {
        SoundLibrary* library = SoundLibrary::Instance();
        // The ASSERT macros work only in functions returning void, so a missing library is
        // reported with EXPECT.
        EXPECT_NE(library, nullptr);
        return *library;
    }

    // Listener and manager stay valid across scene loads; the hero is replaced by LoadScene.
    engine::SoundListener* listener_ = nullptr;
    AudioManager* manager_ = nullptr;
    Hero* hero_ = nullptr;
};

// A volume as given and as it must arrive: the category it is stored under, the stored value, and
// the library's name for what is set.
struct VolumeCase {
    std::string name;
    SoundCategories category;
    float given;
    SoundCategories storedUnder;
    float stored;
    const char* libraryCategory;  // nullptr: the library's global volume
};

class AudioManagerVolumeTest : public AudioManagerTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(AudioManagerVolumeTest, StoresTheLimitedVolumeAndSetsTheLibrary) {
    const VolumeCase& c = GetParam();
    AudioManager::SetGlobalVolume(c.category, c.given);
    EXPECT_FLOAT_EQ(PlayersManager::Instance()->GetVolume(c.storedUnder), c.stored);
    // Read back through the category that was given, so a redirected one such as Intro must be
    // redirected for reading too.
    EXPECT_FLOAT_EQ(AudioManager::GetVolume(c.category), c.stored);
    if (c.libraryCategory == nullptr) {
        EXPECT_FLOAT_EQ(Library().GlobalVolume(), c.stored);
    } else {
        // No stored volume is negative, so -1 makes a category the library does not know fail the
        // comparison.
        EXPECT_FLOAT_EQ(Library().CategoryVolume(c.libraryCategory).value_or(-1), c.stored);
        EXPECT_FLOAT_EQ(Library().GlobalVolume(), 1);
    }
}

// Volumes are limited to the range 0.001 to 1: 0 and -2 become 0.001, and 5 becomes 1. Global sets
// the library's overall volume. Intro is stored under Global as well, but sets the library
// category named "Global" and leaves the overall volume at 1.
INSTANTIATE_TEST_SUITE_P(
    Categories, AudioManagerVolumeTest,
    ::testing::Values(VolumeCase{"GlobalMutedIsTheFloor", SoundCategories::Global, 0, SoundCategories::Global, 0.001f,
                                 nullptr},
                      VolumeCase{"MusicAboveOneIsOne", SoundCategories::Music, 5, SoundCategories::Music, 1, "Music"},
                      VolumeCase{"SfxInRangeKept", SoundCategories::SFX, 0.4f, SoundCategories::SFX, 0.4f, "SFX"},
                      VolumeCase{"AmbientNegativeIsTheFloor", SoundCategories::Ambient, -2, SoundCategories::Ambient,
                                 0.001f, "Ambient"},
                      VolumeCase{"IntroGoesToTheGlobalCategory", SoundCategories::Intro, 0.3f, SoundCategories::Global,
                                 0.3f, "Global"}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

// A fresh profile has no volumes stored, and each category then reads as full volume.
TEST_F(AudioManagerTest, AnUnsetVolumeReadsOne) {
    for (SoundCategories category : {SoundCategories::Music, SoundCategories::SFX, SoundCategories::Ambient,
                                     SoundCategories::Global, SoundCategories::Intro}) {
        EXPECT_FLOAT_EQ(AudioManager::GetVolume(category), 1) << ToString(category);
    }
}

// A temporary volume goes to the library alone: the stored 0.6 stays, and the reset brings it
// back. The floor of 0.001 does not apply here, so a real 0 gets through.
TEST_F(AudioManagerTest, TemporaryVolumeResetsToTheStoredOne) {
    AudioManager::SetGlobalVolume(SoundCategories::SFX, 0.6f);
    AudioManager::SetTmpVolume(SoundCategories::SFX, 0);
    EXPECT_FLOAT_EQ(Library().CategoryVolume("SFX").value_or(-1), 0);
    EXPECT_FLOAT_EQ(AudioManager::GetVolume(SoundCategories::SFX), 0.6f);
    AudioManager::ResetTmpVolume(SoundCategories::SFX);
    EXPECT_FLOAT_EQ(Library().CategoryVolume("SFX").value_or(-1), 0.6f);
}

// Values without a name of their own still give a playable one: "Click", "Crickets" or "Victory".
// The strings are keys for the sound library, so their spelling has to match the sound data and
// not the enumerators.
TEST_F(AudioManagerTest, NamesFallBackOutsideTheirTables) {
    EXPECT_EQ(AudioManager::GetGuiSoundName(static_cast<GuiSounds>(23)), "Click");
    EXPECT_EQ(AudioManager::GetGuiSoundName(GuiSounds::HeroDie), "HeroeDie");
    EXPECT_EQ(AudioManager::GetGuiSoundName(GuiSounds::ChoiceBooster), "Booster_choice");
    EXPECT_EQ(AudioManager::GetEnvironmentSoundName(static_cast<EnvironmentSounds>(-1)), "Crickets");
    EXPECT_EQ(AudioManager::GetMusicName(Musics::Playlist), "Victory");
    EXPECT_EQ(AudioManager::GetCategory(SoundCategories::Intro), "Global");
}

TEST_F(AudioManagerTest, TheGamesSoundDataNamesEverySoundItPlays) {
    // Runs over the enum by number up to its last value. An enumerator added after CompleteQuest
    // is only covered once this bound is moved, and the same goes for Marsh below.
    for (int i = 0; i <= static_cast<int>(GuiSounds::CompleteQuest); ++i) {
        const std::string name = AudioManager::GetGuiSoundName(static_cast<GuiSounds>(i));
        EXPECT_TRUE(AudioManager::Play(name)) << name;
    }
    for (int i = 0; i <= static_cast<int>(EnvironmentSounds::Marsh); ++i) {
        const std::string name = AudioManager::GetEnvironmentSoundName(static_cast<EnvironmentSounds>(i));
        EXPECT_TRUE(AudioManager::Play(name)) << name;
    }
    for (const char* name : {"Victory", "Defeat", "Frontend", "Ambient"}) EXPECT_TRUE(AudioManager::Play(name)) << name;
    for (const char* category : {"Music", "SFX", "Ambient", "Global"}) {
        EXPECT_TRUE(Library().CategoryVolume(category).has_value()) << category;
    }
    EXPECT_TRUE(Library().StartPlaylist());
}

// In a level, spawning and respawning turn the listener off and the hero's death turns it on. The
// events are static and raised by hand, so nothing has to happen to the hero itself.
TEST_F(AudioManagerTest, ListenerIsOffWhileTheLevelHeroLives) {
    LoadScene(Scenes::AdventureLevel1_summer);
    EXPECT_TRUE(listener_->Enabled());
    HeroManager::OnHeroSpawned.Raise(*hero_);
    EXPECT_FALSE(listener_->Enabled());
    HeroManager::OnHeroKilled.Raise(*hero_);
    EXPECT_TRUE(listener_->Enabled());
    HeroManager::OnHeroRespawned.Raise(*hero_);
    EXPECT_FALSE(listener_->Enabled());
}

TEST_F(AudioManagerTest, OutsideALevelTheHeroLeavesTheListenerOn) {
    LoadScene(Scenes::AdventureLevel1_summer);
    HeroManager::OnHeroSpawned.Raise(*hero_);
    ASSERT_FALSE(listener_->Enabled());
    // Leaving the level with the hero alive must turn the listener back on, since no death event
    // will do it. In the menu a spawn no longer has any effect.
    LoadScene(Scenes::Menu);
    EXPECT_TRUE(listener_->Enabled());
    HeroManager::OnHeroSpawned.Raise(*hero_);
    EXPECT_TRUE(listener_->Enabled());
}

TEST_F(AudioManagerTest, TheLoadingSceneStartsAmbientAndThePlaylist) {
    LoadScene(Scenes::Loading);
    EXPECT_TRUE(Library().IsPlaying("Ambient"));
    EXPECT_FALSE(Library().CurrentPlaylist().empty());
    EXPECT_TRUE(listener_->Enabled());
}

// Loading the menu alone is not enough for its music; the report that the video has ended starts
// it.
TEST_F(AudioManagerTest, TheMenuWaitsForTheIntroVideoThenPlaysItsMusic) {
    LoadScene(Scenes::Menu);
    EXPECT_FALSE(Library().IsPlaying("Frontend"));
    AudioManager::OnIntroVideoEnded();
    EXPECT_TRUE(Library().IsPlaying("Frontend"));
}

// A menu whose intro component reports the end of the video itself, so the tests using it never
// call OnIntroVideoEnded.
void BuildMenuWithoutIntroVideo(engine::Scene& scene) {
    BuildSceneServices(scene);
    engine::GameObject::Create("IntroVideo").AddComponent<SkippedIntroVideo>();
}

// Two paths could start the menu music here, the end of the video and the manager's own first
// music, and together they must start it once.
TEST_F(AudioManagerTest, AMenuWithoutAnIntroVideoStartsItsMusicOncePerVisit) {
    // Counts starts in the log, because IsPlaying cannot tell one start from two. The log spans
    // the whole test, so the second visit brings the total to 2.
    const auto starts = [this] {
        int n = 0;
        for (const auto& line : LogCapture().Lines())
            n += line.text.find("music 'Frontend' starts") != std::string::npos;
        return n;
    };
    LoadScene(Scenes::Menu, BuildMenuWithoutIntroVideo);
    EXPECT_TRUE(AudioManager::IntroVideoEnded());
    EXPECT_TRUE(Library().IsPlaying("Frontend"));
    // Leaves a second for a late second start to show up.
    RunFor(1.0f);
    EXPECT_EQ(starts(), 1) << "the manager's first music does not start it again";
    LoadScene(Scenes::AdventureLevel1_summer);
    EXPECT_FALSE(Library().IsPlaying("Frontend"));
    LoadScene(Scenes::Menu, BuildMenuWithoutIntroVideo);
    EXPECT_TRUE(Library().IsPlaying("Frontend"));
    RunFor(1.0f);
    EXPECT_EQ(starts(), 2) << "back in the menu, once more";
}

TEST_F(AudioManagerTest, BackFromTheBackgroundInTheMenuAfterTheVideoRestartsTheMusic) {
    LoadScene(Scenes::Menu);
    AudioManager::OnIntroVideoEnded();
    // Going to the background stops the music, and coming back starts it again because the video
    // is already over.
    Runtime().SendApplicationPause(true);
    EXPECT_FALSE(Library().IsPlaying("Frontend"));
    Runtime().SendApplicationPause(false);
    EXPECT_TRUE(Library().IsPlaying("Frontend"));
}

// The video has not been reported as ended, so returning must not start the menu music early, nor
// any other sound.
TEST_F(AudioManagerTest, BackFromTheBackgroundInTheMenuDuringTheVideoStaysSilent) {
    LoadScene(Scenes::Menu);
    Runtime().SendApplicationPause(true);
    Runtime().SendApplicationPause(false);
    EXPECT_FALSE(Library().IsPlaying("Frontend"));
    EXPECT_TRUE(Library().Playing().empty());
}

}  // namespace
}  // namespace tarnvale::test

namespace tarnvale::test {
namespace {

TEST_F(AudioManagerTest, AutoPlayEnvironmentSoundStartsItsSoundAtTheAmbientVolume) {
    AudioManager::SetGlobalVolume(SoundCategories::Ambient, 0.5f);
    engine::GameObject& torch = engine::GameObject::Create("Torch");
    torch.GetTransform().SetPosition({4, 0, 2});
    AutoPlayEnvironmentSound::Settings settings;
    settings.sound = EnvironmentSounds::FireTorch;
    torch.AddComponent<AutoPlayEnvironmentSound>(settings);
    // The component starts its sound by itself; the test only gives it a frame.
    Step();
    EXPECT_TRUE(Library().IsPlaying("FireTorch"));
    // "Crickets" is the name an unknown environment sound falls back to, so its absence shows that
    // the setting was used.
    EXPECT_FALSE(Library().IsPlaying("Crickets"));
}

}  // namespace
}  // namespace tarnvale::test

namespace tarnvale::test {
namespace {

struct InventorySoundCase {
    std::string name;
    InventoryType type;
    const char* sound;  // nullptr: nothing plays
};

class AudioManagerInventoryTest : public AudioManagerTest, public ::testing::WithParamInterface<InventorySoundCase> {};

// Reads the list of playing sounds, which is empty beforehand, so one entry means that exactly one
// sound was started.
TEST_P(AudioManagerInventoryTest, EachKindPlaysItsOwnSoundOrNone) {
    const InventorySoundCase& c = GetParam();
    AudioManager::PlayInventorySound(c.type);
    const std::vector<sound::AudioObject*> playing = Library().Playing();
    if (c.sound == nullptr) {
        EXPECT_TRUE(playing.empty());
        return;
    }
    // Stops the test if the list is empty, before its first entry is read.
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing.front()->SoundName(), c.sound);
}

// Scrolls and books are silent on purpose, and bottles share the "Potion" sound. The value 17 is
// 16 + 1, two bits at once, which matches no single kind and so plays nothing.
INSTANTIATE_TEST_SUITE_P(Kinds, AudioManagerInventoryTest,
                         ::testing::Values(InventorySoundCase{"Weapons", InventoryType::Weapons, "Inventory_Weapon"},
                                           InventorySoundCase{"Clothes", InventoryType::Clothes, "Inventory_Clothes"},
                                           InventorySoundCase{"Armors", InventoryType::Armors, "Inventory_Armor"},
                                           InventorySoundCase{"Jewels", InventoryType::Jewels, "Inventory_Decoration"},
                                           InventorySoundCase{"Shoes", InventoryType::Shoes, "Inventory_Shoes"},
                                           InventorySoundCase{"Bottles", InventoryType::Bottles, "Potion"},
                                           InventorySoundCase{"Scrolls", InventoryType::Scrolls, nullptr},
                                           InventorySoundCase{"Books", InventoryType::Books, nullptr},
                                           InventorySoundCase{"TwoFlagsAtOnce", static_cast<InventoryType>(17),
                                                              nullptr}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

}  // namespace
}  // namespace tarnvale::test
