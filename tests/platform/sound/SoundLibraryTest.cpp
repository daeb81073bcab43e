/*
 * Runs SoundLibrary against a small catalogue parsed from JSON text and checks which voices play,
 * at what volume and when they end. The fixture adds the library to a game object and hands it the
 * catalogue, and tests then advance time with Step, where 60 steps make one second. Frame counts
 * in the tests are therefore clip lengths, delays or fades times 60, often stopping one frame
 * short to pin the exact end. Errors are checked through the captured log. The malformed-catalogue
 * cases need no scene and call the parser directly with a log sink of their own.
 */
#include "platform/sound/SoundLibrary.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SoundListener.h"
#include "platform/sound/SoundCatalogue.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

using engine::Vector3;
using sound::AudioObject;
using sound::SoundLibrary;

// The tests rely on these numbers and on the order of the clips. Lengths are in seconds and come
// to whole frames: 0.25 is 15 steps, 3 is 180. Changing a length, a volume or a loop flag here
// means reworking the step counts and expected volumes below.
constexpr const char* kCatalogue = R"({
  "categories": {"Music": 1, "SFX": 1, "Ambient": 0.8},
  "items": [
    {"name": "Click", "category": "SFX", "clips": [{"clip": "click_1", "length": 0.25}, {"clip": "click_2", "length": 0.25}]},
    {"name": "Horn", "category": "SFX", "volume": 0.5, "clips": [{"clip": "horn", "length": 2, "volume": 0.8}]},
    {"name": "Wind", "category": "Ambient", "loop": true, "clips": [{"clip": "wind", "length": 3}]},
    {"name": "Crickets", "category": "Ambient", "loop": true, "clips": [{"clip": "crickets", "length": 3}]},
    {"name": "Fanfare", "category": "Music", "clips": [{"clip": "fanfare", "length": 4}]}
  ],
  "playlists": [
    {"name": "Battle", "clips": [{"clip": "battle_1", "length": 1}, {"clip": "battle_2", "length": 0.5}]},
    {"name": "Once", "loop": false, "clips": [{"clip": "once", "length": 0.5}]}
  ],
  "defaultPlaylist": "Battle",
  "scenePlaylists": {"Quiet": "Once"}
})";

class SoundLibraryTest : public SceneFixture {
protected:
    // A failed ASSERT leaves only this function, but googletest then skips the test body, so no
    // test runs on a library without its catalogue.
    void SetUp() override {
        SceneFixture::SetUp();
        library_ = &engine::GameObject::Create("Sound").AddComponent<SoundLibrary>();
        auto catalogue = sound::SoundCatalogue::Parse(kCatalogue, "test");
        ASSERT_TRUE(catalogue);
        library_->UseCatalogue(std::move(*catalogue));
    }

    // Comparing the whole list, not one name, also proves that nothing else is playing beside the
    // expected clip.
    std::vector<std::string> PlayingClips() const {
        std::vector<std::string> clips;
        for (const AudioObject* voice : library_->Playing()) clips.push_back(voice->Clip());
        return clips;
    }

    // Not owned: the component belongs to its game object, so the pointer dangles once that object
    // is destroyed.
    SoundLibrary* library_ = nullptr;
};

// The name becomes the suffix of the generated test name, so it must be unique in the suite and
// hold only letters, digits and underscores.
struct VolumeCase {
    std::string name;
    std::string sound;
    float playVolume;
    float categoryVolume;
    float globalVolume;
    float expected;
};

class SoundVolumeTest : public SoundLibraryTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(SoundVolumeTest, PlaysAtItsOwnVolumeUnderItsCategoryAndTheGlobalVolume) {
    const VolumeCase& c = GetParam();
    SoundLibrary::PlayOptions options;
    options.volume = c.playVolume;
    AudioObject* voice = library_->Play(c.sound, options);
    ASSERT_NE(voice, nullptr);
    // Both volumes are changed after the voice has started, so a pass means a sound already
    // playing follows them, not just the next one.
    library_->SetCategoryVolume(voice->Category(), c.categoryVolume);
    library_->SetGlobalVolume(c.globalVolume);
    EXPECT_FLOAT_EQ(voice->Volume(), c.expected);
}

// The expected value is the product of the item, clip, play, category and global volumes, with an
// item or clip volume left out of the catalogue counting as 1. Horn has 0.5 * 0.8 = 0.4 of its
// own, so PlayedQuietly gives 0.4 * 0.5 * 0.5 * 1 = 0.1.
INSTANTIATE_TEST_SUITE_P(Cases, SoundVolumeTest,
                         ::testing::Values(VolumeCase{"HalfUnderHalf", "Click", 1, 0.5f, 0.5f, 0.25f},
                                           VolumeCase{"FullEverywhere", "Click", 1, 1, 1, 1},
                                           VolumeCase{"ItemAndClipVolumes", "Horn", 1, 1, 1, 0.4f},
                                           VolumeCase{"PlayedQuietly", "Horn", 0.5f, 0.5f, 1, 0.1f},
                                           VolumeCase{"Muted", "Click", 1, 1, 0, 0}),
                         [](const auto& param) { return param.param.name; });

TEST_F(SoundLibraryTest, BadVolumesAndUnknownCategoriesChangeNothing) {
    EXPECT_EQ(library_->CategoryVolume("Ambient"), 0.8f);
    library_->SetCategoryVolume("Ambient", 1.5f);
    // NaN compares false with both ends of the range, so a check written as "below 0 or above 1"
    // would let it through.
    library_->SetCategoryVolume("Ambient", std::nanf(""));
    library_->SetCategoryVolume("Voices", 0.5f);
    library_->SetGlobalVolume(-0.1f);
    EXPECT_EQ(library_->CategoryVolume("Ambient"), 0.8f);
    EXPECT_EQ(library_->CategoryVolume("Voices"), std::nullopt);
    EXPECT_EQ(library_->GlobalVolume(), 1.0f);
    // One error for each of the four refused setters. Reading the unknown category's volume above
    // adds none; it just returns nullopt.
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 4);
}

TEST_F(SoundLibraryTest, StoppingACategoryWithAFadeStopsItWhenTheFadeEnds) {
    AudioObject* wind = library_->Play("Wind");
    AudioObject* crickets = library_->Play("Crickets");
    AudioObject* horn = library_->Play("Horn");
    ASSERT_TRUE(wind && crickets && horn);
    // Taken before the fade starts, since Volume() includes the fade and drops from then on.
    const float windVolume = wind->Volume();
    library_->StopCategory("Ambient", 1.0f);
    Step(30);
    EXPECT_TRUE(library_->IsPlaying("Wind"));
    EXPECT_NEAR(wind->Volume(), windVolume * 0.5f, 1e-3f);
    // Frame 59 of 60: the fade is nearly silent, yet the voices still count as playing until it is
    // complete.
    Step(29);
    EXPECT_TRUE(library_->IsPlaying("Wind"));
    EXPECT_TRUE(library_->IsPlaying("Crickets"));
    Step();  // one second
    EXPECT_FALSE(library_->IsPlaying("Wind"));
    EXPECT_FALSE(library_->IsPlaying("Crickets"));
    // Horn is in SFX, and its two-second clip has another second to run, so its own end can't
    // disturb this check.
    EXPECT_TRUE(library_->IsPlaying("Horn"));
}

TEST_F(SoundLibraryTest, ASoundEndsWithItsClipUnlessItLoops) {
    // A Ref turns false when its object is destroyed, which a raw pointer couldn't show after the
    // voice is gone.
    engine::Ref<AudioObject> horn = library_->Play("Horn");
    library_->Play("Wind");
    Step(119);
    EXPECT_TRUE(library_->IsPlaying("Horn"));
    Step();  // two seconds: the horn's clip is over
    EXPECT_FALSE(library_->IsPlaying("Horn"));
    // The sound stops counting as playing on frame 120, and the check that its voice is gone comes
    // one frame later.
    Step();
    EXPECT_FALSE(horn) << "a voice made for one sound goes with it";
    // By now 421 frames have passed, over seven seconds, so the three-second wind clip has started
    // again at least twice.
    Step(300);
    EXPECT_TRUE(library_->IsPlaying("Wind"));
}

// Battle gives no loop flag and still starts over, so looping is the default for a playlist; Once
// turns it off. The clips last 60 and 30 frames.
TEST_F(SoundLibraryTest, APlaylistMovesToItsNextClipWhenTheCurrentOneEnds) {
    ASSERT_TRUE(library_->StartPlaylist());  // the default one
    EXPECT_EQ(library_->CurrentPlaylist(), "Battle");
    EXPECT_EQ(library_->CurrentPlaylistClip(), "battle_1");
    Step(59);
    EXPECT_EQ(PlayingClips(), std::vector<std::string>{"battle_1"});
    Step();
    EXPECT_EQ(PlayingClips(), std::vector<std::string>{"battle_2"});
    Step(30);
    EXPECT_EQ(PlayingClips(), std::vector<std::string>{"battle_1"}) << "it starts over after its last clip";

    // Starting another playlist replaces the one that is running: after Once ends, nothing of
    // Battle is left playing.
    ASSERT_TRUE(library_->StartPlaylist("Once"));
    Step(30);
    EXPECT_TRUE(PlayingClips().empty());
    EXPECT_EQ(library_->CurrentPlaylistClip(), std::nullopt);

    EXPECT_FALSE(library_->StartPlaylist("Nope"));
    EXPECT_TRUE(LogCapture().Contains("no playlist named 'Nope'"));
}

TEST_F(SoundLibraryTest, ASceneWithItsOwnPlaylistGetsIt) {
    engine::SceneManager::Register("Quiet", [](engine::Scene&) {});
    // The library has to outlive the scene change, because library_ is used again after the load.
    engine::KeepAcrossScenes(library_->GetGameObject());
    ASSERT_NE(engine::SceneManager::LoadSceneAsync("Quiet"), nullptr);
    Step(engine::SceneManager::kLoadFrames + 1);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Quiet");
    // With no name given, the active scene's entry in scenePlaylists wins over defaultPlaylist, so
    // this starts Once and not Battle.
    ASSERT_TRUE(library_->StartPlaylist());
    EXPECT_EQ(library_->CurrentPlaylist(), "Once");
    library_->StopPlaylist();
    EXPECT_TRUE(library_->CurrentPlaylist().empty());
    EXPECT_TRUE(PlayingClips().empty());
}

TEST_F(SoundLibraryTest, MusicWaitsForItsDelayAndReplacesThePlaylist) {
    ASSERT_TRUE(library_->StartPlaylist("Battle"));
    // The last two arguments are the delay and the point in the clip to start from, both in
    // seconds: it waits 30 frames, then begins at 1.5. The playlist gives way at once, not when
    // the delay is over.
    AudioObject* fanfare = library_->PlayMusic("Fanfare", 1, 0.5f, 1.5f);
    ASSERT_NE(fanfare, nullptr);
    EXPECT_TRUE(library_->CurrentPlaylist().empty());
    EXPECT_FALSE(library_->IsPlaying("battle_1"));
    EXPECT_FALSE(library_->IsPlaying("Fanfare"));
    EXPECT_TRUE(fanfare->IsWaiting());
    Step(30);
    EXPECT_TRUE(library_->IsPlaying("Fanfare"));
    EXPECT_FLOAT_EQ(fanfare->Time(), 1.5f);
    // 2.5 s left of its clip.
    Step(149);
    EXPECT_TRUE(library_->IsPlaying("Fanfare"));
    Step();
    EXPECT_FALSE(library_->IsPlaying("Fanfare"));
    // The channel stays for the next piece.
    EXPECT_EQ(library_->PlayMusic("Fanfare"), fanfare);
    library_->StopMusic();
    EXPECT_FALSE(library_->IsPlaying("Fanfare"));
}

TEST_F(SoundLibraryTest, PlaysAtAPositionUnderAParentOrInAGivenAudioObject) {
    auto& torch = engine::GameObject::Create("Torch");
    torch.GetTransform().SetPosition(Vector3(4, 1, -2));
    SoundLibrary::PlayOptions under;
    under.parent = &torch.GetTransform();
    AudioObject* fromTorch = library_->Play("Crickets", under);
    ASSERT_NE(fromTorch, nullptr);
    EXPECT_EQ(fromTorch->GetGameObject().Parent(), &torch);
    // No position was given, so the voice sits exactly where its parent is.
    EXPECT_EQ(fromTorch->GetTransform().Position(), Vector3(4, 1, -2));

    SoundLibrary::PlayOptions at;
    at.position = Vector3(9, 0, 9);
    EXPECT_EQ(library_->Play("Horn", at)->GetTransform().Position(), Vector3(9, 0, 9));

    auto& own = engine::GameObject::Create("OwnAudio");
    auto& reused = own.AddComponent<AudioObject>();
    SoundLibrary::PlayOptions inIt;
    inIt.reuse = &reused;
    EXPECT_EQ(library_->Play("Click", inIt), &reused);
    EXPECT_EQ(reused.SoundName(), "Click");
    // The click lasts 15 frames, so 30 leave ample time for a voice made by the library to have
    // been destroyed. One passed in through reuse belongs to the caller and can take another sound
    // afterwards.
    Step(30);  // past the click's end: the audio object stays, silent
    EXPECT_FALSE(reused.IsPlaying());
    EXPECT_FALSE(own.IsMarkedForDestroy());
    EXPECT_EQ(library_->Play("Wind", inIt), &reused);
    EXPECT_TRUE(library_->IsPlaying("Wind"));
}

// The turn is kept with the item and not with a voice: three separate voices start in the same
// frame and still get clips 1, 2 and 1.
TEST_F(SoundLibraryTest, AnItemWithSeveralClipsPlaysThemInTurn) {
    EXPECT_EQ(library_->Play("Click")->Clip(), "click_1");
    EXPECT_EQ(library_->Play("Click")->Clip(), "click_2");
    EXPECT_EQ(library_->Play("Click")->Clip(), "click_1");
}

TEST_F(SoundLibraryTest, StopAndStopAllByName) {
    library_->Play("Wind");
    library_->Play("Wind");
    library_->Play("Crickets");
    EXPECT_TRUE(library_->Stop("Wind"));
    // The first call stopped both Wind voices, so there is nothing left to stop and the result is
    // false.
    EXPECT_FALSE(library_->Stop("Wind"));
    EXPECT_FALSE(library_->IsPlaying("Wind"));
    EXPECT_TRUE(library_->IsPlaying("Crickets"));
    ASSERT_TRUE(library_->StartPlaylist());
    // StopAll ends the playlist as well as the voices; otherwise its name would still be reported
    // as current.
    library_->StopAll();
    EXPECT_TRUE(library_->Playing().empty());
    EXPECT_TRUE(library_->CurrentPlaylist().empty());
}

TEST_F(SoundLibraryTest, AnUnknownNameIsLoggedOncePerNameAndPlaysNothing) {
    EXPECT_EQ(library_->Play("Trumpet"), nullptr);
    EXPECT_EQ(library_->Play("Trumpet"), nullptr);
    // Play and PlayMusic share the record of names already reported, so three requests for Trumpet
    // leave one line.
    EXPECT_EQ(library_->PlayMusic("Trumpet"), nullptr);
    EXPECT_EQ(library_->Play("Drum"), nullptr);
    EXPECT_TRUE(library_->Playing().empty());
    int trumpet = 0;
    int drum = 0;
    for (const auto& line : LogCapture().Lines()) {
        // The comparison adds 1 for a line that holds the quoted name and 0 otherwise.
        trumpet += line.text.find("'Trumpet'") != std::string::npos;
        drum += line.text.find("'Drum'") != std::string::npos;
    }
    EXPECT_EQ(trumpet, 1);
    EXPECT_EQ(drum, 1);
}

TEST_F(SoundLibraryTest, TheListenerIsSwitchedOnAndOff) {
    auto& hero = engine::GameObject::Create("Hero").AddComponent<engine::SoundListener>();
    EXPECT_EQ(SoundLibrary::ActiveListener(), &hero);
    hero.SetEnabled(false);
    EXPECT_EQ(SoundLibrary::ActiveListener(), nullptr);
    auto& camera = engine::GameObject::Create("Camera").AddComponent<engine::SoundListener>();
    EXPECT_EQ(SoundLibrary::ActiveListener(), &camera);
    // The camera's listener is still enabled here, so switching the hero's back on takes the role
    // away from it.
    hero.SetEnabled(true);
    EXPECT_EQ(SoundLibrary::ActiveListener(), &hero);
}

TEST_F(SoundLibraryTest, OneLibraryPerSceneOverTheSingletonRegistry) {
    EXPECT_EQ(SoundLibrary::Instance(), library_);
    // The second library is reported but not removed, which lets it take over once the first is
    // destroyed.
    auto& second = engine::GameObject::Create("Sound2").AddComponent<SoundLibrary>();
    EXPECT_TRUE(LogCapture().Contains("More than one SoundLibrary"));
    EXPECT_EQ(SoundLibrary::Instance(), library_);
    // Destruction is complete after the next Step. From there on library_ points to a dead
    // component and must not be used.
    engine::Destroy(&library_->GetGameObject());
    Step();
    EXPECT_EQ(SoundLibrary::Instance(), &second);
    engine::Destroy(&second.GetGameObject());
    Step();
    // Cleared so that the count below covers the ExistingInstance call alone: it returns null
    // silently, while Instance also logs that there is no library.
    LogCapture().Clear();
    EXPECT_EQ(SoundLibrary::ExistingInstance(), nullptr);
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(SoundLibrary::Instance(), nullptr);
    EXPECT_TRUE(LogCapture().Contains("No SoundLibrary in the scene"));
}

// Derives from SceneFixture directly, so UseCatalogue is not called and the library keeps the
// catalogue it gets by itself.
class BundledCatalogueTest : public SceneFixture {};

TEST_F(BundledCatalogueTest, TheGameCatalogueHasTheGameNames) {
    auto& library = engine::GameObject::Create("Sound").AddComponent<SoundLibrary>();
    for (const char* name :
         {"Click", "Click_Whoosh", "Chest_Open", "Crickets", "Ambient", "Victory", "Defeat", "Frontend"}) {
        EXPECT_TRUE(library.Catalogue().items.contains(name)) << name;
    }
    EXPECT_TRUE(library.StartPlaylist());
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

struct CatalogueCase {
    std::string name;
    std::string text;
    std::string logged;
};

class SoundCatalogueMalformedTest : public ::testing::TestWithParam<CatalogueCase> {
protected:
    void SetUp() override { engine::Log::SetSink(&log_); }
    // The sink is a member of the test object, so it must be detached before that object is
    // destroyed, or the log would keep a dangling pointer.
    void TearDown() override { engine::Log::SetSink(nullptr); }
    engine::CaptureLogSink log_;
};

TEST_P(SoundCatalogueMalformedTest, IsRefusedWithALogLine) {
    EXPECT_FALSE(sound::SoundCatalogue::Parse(GetParam().text, "sound/Bad"));
    // The second argument of Parse names the source in the message, so a reader of the log can
    // tell which catalogue was refused.
    EXPECT_TRUE(log_.Contains("sound/Bad"));
    EXPECT_TRUE(log_.Contains(GetParam().logged)) << GetParam().text;
}

// The third field is a fragment of the expected message, which shows that the text was refused for
// the intended reason. ItemNamedTwice uses different clips in its two items, so the name alone
// makes the duplicate.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundCatalogueMalformedTest,
    ::testing::Values(
        CatalogueCase{"NotJson", "{", "not a JSON object"},
        CatalogueCase{"NoCategories", R"({"items": []})", "categories"},
        CatalogueCase{"LoudCategory", R"({"categories": {"SFX": 2}})", "volume must be from 0 to 1"},
        CatalogueCase{"ItemWithoutClips", R"({"categories": {"SFX": 1}, "items": [{"name": "A", "category": "SFX"}]})",
                      "clips"},
        CatalogueCase{
            "ClipWithoutLength",
            R"({"categories": {"SFX": 1}, "items": [{"name": "A", "category": "SFX", "clips": [{"clip": "a"}]}]})",
            "length"},
        CatalogueCase{
            "UnknownCategory",
            R"({"categories": {"SFX": 1}, "items": [{"name": "A", "category": "Voice", "clips": [{"clip": "a", "length": 1}]}]})",
            "unknown category"},
        CatalogueCase{
            "ItemNamedTwice",
            R"({"categories": {"SFX": 1}, "items": [{"name": "A", "category": "SFX", "clips": [{"clip": "a", "length": 1}]},
                                                              {"name": "A", "category": "SFX", "clips": [{"clip": "b", "length": 1}]}]})",
            "named twice"},
        CatalogueCase{"UnknownDefaultPlaylist", R"({"categories": {}, "defaultPlaylist": "X"})", "unknown playlist"}),
    [](const auto& param) { return param.param.name; });

}  // namespace
}  // namespace tarnvale::test
