/*
 * Checks how dialogue requests become windows on screen, by sending them to a manager in a test
 * scene and moving its clock with Step and RunFor. The cases built on DialogWindowManagerTest use
 * a DialogRig filled from a small table of pages, while the DialogContentTest cases instantiate
 * templates instead. A shown request passes through fade in, OK presses and fade out, then a pause
 * before the next one, and the assertions sit just before and just after those moments. The waits
 * therefore depend on the timings: a fade in is over after 0.3 seconds, and a fade out ends
 * between 0.2 and 0.3 seconds. Changing a fade means revisiting those numbers.
 */
#include "levels/DialogWindowManager.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/HeroType.h"
#include "levels/ShopDialogWindow.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneData.h"
#include "platform/sound/SoundLibrary.h"
#include "platform/ui/AtlasCatalogue.h"
#include "tests/levels/DialogTestSupport.h"
#include "tests/support/SceneFixture.h"
#include "units/SelectHeroManager.h"

namespace tarnvale::test {
namespace {

// Titles and texts are localisation keys of the bundled table.
constexpr std::string_view kWindowsTable =
    ",Elder,DS_speaker_elder,DS_level_test_start_1,DS_next\n"
    ",Hero,DS_speaker_hero,DS_level_test_start_2,DS_next\n"
    "three,Elder,DS_speaker_elder,DS_level_test_camp_1,DS_ok\n"
    "one,Elder,DS_speaker_elder,DS_level_test_camp_1,DS_ok\n"
    "other,Hero,DS_speaker_hero,DS_level_test_start_2,DS_ok\n";

// In the table, rows with an empty id are pages of the next row that has one. The preset "three"
// thus collects the two unnamed rows and its own, while "one" and "other" have a single page.
class DialogWindowManagerTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The 0.5 is the pause between windows, in seconds, that TwoRequestsShowOneAfterTheOther
        // measures.
        rig_ = DialogRig::Make(kWindowsTable, 0.5f);
        Step();
    }
    DialogRig rig_;
};

TEST_F(DialogWindowManagerTest, TheWindowsStartHidden) {
    EXPECT_FALSE(rig_.scenario->GetGameObject().ActiveSelf());
    EXPECT_FALSE(rig_.notEnoughRune->GetGameObject().ActiveSelf());
    EXPECT_FALSE(rig_.windows->IsShow());
    rig_.windows->HideCurrent();  // nothing up: nothing happens
    EXPECT_FALSE(rig_.windows->IsShow());
}

// The second request waits for the first's fade out and then the pause between windows.
TEST_F(DialogWindowManagerTest, TwoRequestsShowOneAfterTheOther) {
    int closed = 0;
    // The handle is declared after the counter, so it is destroyed first, while the int its lambda
    // refers to still exists.
    auto closing = DialogWindowManager::OnCloseDialog.Subscribe([&closed] { ++closed; });
    std::vector<std::string> oks;
    rig_.windows->ShowDialog(DialogWindowType::ScenarioDialog, "one", [&oks] { oks.push_back("one"); });
    rig_.windows->ShowDialog(DialogWindowType::ShopNotEnoughRune, DialogSample{}, [&oks] { oks.push_back("rune"); });
    // The first request becomes current within the call itself, with no step in between. The count
    // covers waiting requests, so it is 1 and not 2.
    EXPECT_EQ(rig_.windows->Current(), rig_.scenario);
    EXPECT_EQ(rig_.windows->QueuedCount(), 1);
    // The fade in has to finish first, because an OK pressed during it is ignored.
    RunFor(0.3f);
    DialogRig::PressOk(*rig_.scenario);
    // The callback runs at the press, well before OnCloseDialog, which waits for the fade out.
    EXPECT_EQ(oks, std::vector<std::string>{"one"});
    RunFor(0.2f);
    EXPECT_EQ(closed, 0) << "still fading out";
    RunFor(0.1f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(rig_.scenario->GetGameObject().ActiveSelf());
    // IsShow stays true through the pause although neither window is active, so a caller can't
    // take the gap between two queued dialogues for the end of them.
    EXPECT_TRUE(rig_.windows->IsShow()) << "the pause between windows";
    EXPECT_FALSE(rig_.notEnoughRune->GetGameObject().ActiveSelf());
    // This is 0.7 seconds after the press. The fade out took more than 0.2 of them, so the 0.5
    // second pause can't be over yet.
    RunFor(0.4f);
    EXPECT_FALSE(rig_.notEnoughRune->GetGameObject().ActiveSelf());
    // Now 0.85 seconds have passed since the press, more than the longest fade out of 0.3 plus the
    // pause of 0.5, so the second window must be up.
    RunFor(0.15f);
    EXPECT_EQ(rig_.windows->Current(), rig_.notEnoughRune);
    EXPECT_TRUE(rig_.notEnoughRune->GetGameObject().ActiveSelf());
    EXPECT_EQ(rig_.windows->QueuedCount(), 0);
}

TEST_F(DialogWindowManagerTest, ThreePagesTakeThreeOksAndTheCallbackComesAtTheThird) {
    int ok = 0;
    rig_.windows->ShowDialog(DialogWindowType::ScenarioDialog, "three", [&ok] { ++ok; });
    // One wait is enough for all three pages: turning a page starts no new fade, so OK stays
    // enabled between the presses below.
    RunFor(0.3f);
    const std::string first = DialogRig::Text(*rig_.scenario);
    DialogRig::PressOk(*rig_.scenario);
    const std::string second = DialogRig::Text(*rig_.scenario);
    EXPECT_NE(first, second);
    DialogRig::PressOk(*rig_.scenario);
    // The last page is compared with its full text, which shows that the row carrying the id comes
    // after the unnamed rows above it.
    EXPECT_EQ(DialogRig::Text(*rig_.scenario), "Beware: the path ahead ends at a chasm.");
    EXPECT_EQ(ok, 0);
    DialogRig::PressOk(*rig_.scenario);
    EXPECT_EQ(ok, 1);
    // The window is still active here, as its fade out has just begun. A press in that time must
    // not run the callback a second time.
    DialogRig::PressOk(*rig_.scenario);
    EXPECT_EQ(ok, 1) << "no OK once it hides";
    RunFor(0.2f);
    EXPECT_TRUE(rig_.scenario->IsShow()) << "fading out";
    RunFor(0.1f);
    EXPECT_FALSE(rig_.scenario->IsShow());
    EXPECT_FALSE(rig_.scenario->GetGameObject().ActiveSelf());
}

TEST_F(DialogWindowManagerTest, OkWhileFadingInIsIgnored) {
    int ok = 0;
    rig_.windows->ShowDialog(DialogWindowType::ScenarioDialog, "one", [&ok] { ++ok; });
    // A single step starts the fade in without finishing it, so both presses below, here and 0.1
    // seconds later, fall inside it.
    Step();
    EXPECT_FALSE(rig_.scenario->IsOkEnabled());
    DialogRig::PressOk(*rig_.scenario);
    RunFor(0.1f);
    DialogRig::PressOk(*rig_.scenario);
    EXPECT_EQ(ok, 0);
    // The collider is there before OK is enabled and goes once the fade out is over, so input
    // behind the window is held back for the whole time it is visible.
    EXPECT_TRUE(rig_.scenario->WindowSettings().inputLimit.Get()->HasCollider()) << "touches behind are blocked";
    RunFor(0.2f);
    // An assertion that stops the test, since a press on a disabled button would make the count
    // below fail for a misleading reason.
    ASSERT_TRUE(rig_.scenario->IsOkEnabled());
    DialogRig::PressOk(*rig_.scenario);
    EXPECT_EQ(ok, 1);
    RunFor(0.3f);
    EXPECT_FALSE(rig_.scenario->WindowSettings().inputLimit.Get()->HasCollider());
}

TEST_F(DialogWindowManagerTest, ADelayHoldsTheFadeInBack) {
    // Building the DialogInfo by hand gives access to its last argument, the delay in seconds. Run
    // yields the preset's pages, which are copied or moved in by dereferencing its result.
    DialogInfo info(DialogWindowType::ScenarioDialog, *rig_.scenarios->GetDialogPreset("one")->Run(), nullptr, nullptr,
                    std::nullopt, 1.0f);
    rig_.windows->ShowDialog(std::move(info));
    RunFor(0.9f);
    EXPECT_FALSE(rig_.scenario->IsShow());
    // At 1.3 seconds the 1.0 second delay and a fade in of at most 0.3 have both passed, so OK is
    // enabled.
    RunFor(0.4f);
    EXPECT_TRUE(rig_.scenario->IsOkEnabled());
}

// One speaker and the look expected of its page. The scale multiplies the sprite's natural size in
// the atlas, so a case holds no pixel sizes and survives a redrawn portrait.
struct SpeakerCase {
    std::string name;
    HeroType selected;  // None: no hero selected
    std::string preset;
    std::string title;
    std::string sprite;
    float scale;
    engine::Color colour;
};

class DialogSpeakerTest : public DialogWindowManagerTest, public ::testing::WithParamInterface<SpeakerCase> {};

TEST_P(DialogSpeakerTest, ThePageShowsItsSpeakerNamePortraitAndColour) {
    const SpeakerCase& c = GetParam();
    // For None no SelectHeroManager is created at all, so that case also covers a scene without
    // one.
    if (c.selected != HeroType::None) {
        auto hero = std::make_shared<SelectHeroManager::HeroInfoContainer>();
        hero->heroType = c.selected;
        engine::GameObject::Create("Select").AddComponent<SelectHeroManager>(
            SelectHeroManager::Settings{.heroes = {*hero}});
        SelectHeroManager::SetSelectedHero(hero);
    }
    rig_.windows->ShowDialog(DialogWindowType::ScenarioDialog, c.preset, nullptr);
    // No step follows the request: the page's title, portrait and colour are filled in during
    // ShowDialog, before the fade in.
    EXPECT_EQ(DialogRig::Title(*rig_.scenario), c.title);
    const ui::Sprite& icon = *rig_.scenario->WindowSettings().icon.Get();
    EXPECT_EQ(icon.SpriteName(), c.sprite);
    const ui::SpriteInfo* natural = ui::AtlasCatalogue::FindSprite(icon.Atlas(), c.sprite);
    ASSERT_NE(natural, nullptr);
    // The expected size is rounded to the nearest whole number, not cut off: a sprite 101 wide at
    // 1.5 gives 151.5 and so 152.
    EXPECT_EQ(icon.Width(), static_cast<int>(std::lround(static_cast<float>(natural->width) * c.scale)));
    EXPECT_EQ(icon.Height(), static_cast<int>(std::lround(static_cast<float>(natural->height) * c.scale)));
    EXPECT_EQ(rig_.scenario->WindowSettings().message.Get()->Color(), c.colour);
}

// The "other" preset names the speaker "Hero", which stands for the selected hero: Fox gives the
// fox's name and colour, None falls back to a white Lion. The third case keeps Fox selected but
// shows "one", whose speaker is Elder, to prove that the selection leaves other speakers alone.
INSTANTIATE_TEST_SUITE_P(Speakers, DialogSpeakerTest,
                         ::testing::Values(SpeakerCase{"TheSelectedFoxSpeaksLarger", HeroType::Fox, "other", "Fox",
                                                       "Fox", 1.5f, DialogRig::kFoxColour},
                                           SpeakerCase{"NoHeroSpeaksAsTheLion", HeroType::None, "other", "Lion", "Lion",
                                                       1.5f, engine::Color(1, 1, 1, 1)},
                                           SpeakerCase{"APlainSpeakerKeepsItsSizeAndColour", HeroType::Fox, "one",
                                                       "Elder", "Elder", 1.0f, DialogRig::kElderColour}),
                         [](const auto& testCase) { return testCase.param.name; });

// The expected list holds the names of the callbacks in the order they ran, so comparing the whole
// vector also catches both running, or one running twice.
struct DroppedCase {
    std::string name;
    bool withCancel;
    std::vector<std::string> expected;
};

class DialogDroppedRequestTest : public DialogWindowManagerTest, public ::testing::WithParamInterface<DroppedCase> {};

// No window takes the type: the request goes and the one behind it shows.
TEST_P(DialogDroppedRequestTest, ARequestWithoutAWindowDoesNotHoldUpTheNext) {
    std::vector<std::string> calls;
    // Without a cancel the action stays empty, which is how the manager can tell that it has to
    // run the OK instead.
    DialogWindowManager::Action cancel = nullptr;
    if (GetParam().withCancel) cancel = [&calls] { calls.push_back("cancel"); };
    rig_.windows->ShowDialog(
        DialogWindowType::DailyQuestDialog, DialogSample{}, [&calls] { calls.push_back("ok"); }, cancel);
    rig_.windows->ShowDialog(DialogWindowType::ScenarioDialog, "one", nullptr);
    // Both requests have returned and no time has passed, so the dropped request's callback ran
    // inside ShowDialog.
    EXPECT_EQ(calls, GetParam().expected);
    EXPECT_EQ(rig_.windows->Current(), rig_.scenario);
    EXPECT_TRUE(LogCapture().Contains("no window for DailyQuestDialog"));
}

INSTANTIATE_TEST_SUITE_P(Requests, DialogDroppedRequestTest,
                         ::testing::Values(DroppedCase{"ItsCancelRuns", true, {"cancel"}},
                                           DroppedCase{"WithoutCancelItsOkRuns", false, {"ok"}}),
                         [](const auto& testCase) { return testCase.param.name; });

// The OK still runs for an unknown id, so a caller that continues its work from that callback
// isn't left waiting for a window that will not come.
TEST_F(DialogWindowManagerTest, AnIdWithoutAPresetIsLoggedAndItsOkRunsAtOnce) {
    int ok = 0;
    rig_.windows->ShowDialog(DialogWindowType::ScenarioDialog, "nowhere", [&ok] { ++ok; });
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(rig_.windows->IsShow());
    EXPECT_TRUE(LogCapture().Contains("no dialog preset with pages is named nowhere"));
}

TEST_F(DialogWindowManagerTest, HidingThroughTheManagerAndTheOwnOkHidesOnce) {
    int closed = 0;
    auto closing = DialogWindowManager::OnCloseDialog.Subscribe([&closed] { ++closed; });
    // The scenario dialogs' default OK hides the window itself before the window does.
    rig_.windows->ShowDialog(DialogWindowType::ScenarioDialog, "one", [this] { rig_.windows->HideCurrent(); });
    RunFor(0.3f);
    DialogRig::PressOk(*rig_.scenario);
    // One second outlasts the fade out and the 0.5 second pause, so a second close would have been
    // counted by now.
    RunFor(1.0f);
    EXPECT_EQ(closed, 1);
}

// Starts from the plain scene, without a DialogRig, so the managers found through ExistingInstance
// are those of the loaded template.
class DialogContentTest : public SceneFixture {};

// The level's windows and presets as the game ships them.
TEST_F(DialogContentTest, TheBundledWindowsServeTheirTypesAndTheBundledPresetsReadClean) {
    engine::GameObject::Create("Sound").AddComponent<sound::SoundLibrary>();  // the OK's click
    const auto windows = engine::Resources::LoadTemplate("Levels/DialogWindows");
    ASSERT_NE(windows, nullptr);
    (void)engine::Instantiate(*windows);
    // The instantiated objects get one frame before the managers are looked up.
    Step();
    DialogScenarioManager* scenarios = DialogScenarioManager::ExistingInstance();
    DialogWindowManager* manager = DialogWindowManager::ExistingInstance();
    ASSERT_NE(scenarios, nullptr);
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(scenarios->GetTutorialPreset(), nullptr);
    EXPECT_EQ(scenarios->GetTutorialPreset()->Samples().size(), 2u);
    ASSERT_NE(scenarios->GetDialogPreset("DS_level_test_start"), nullptr);
    EXPECT_EQ(scenarios->GetDialogPreset("DS_level_test_start")->Samples().size(), 2u);
    for (const auto& preset : scenarios->DialogPresets()) {
        for (const DialogSample& page : preset->Samples()) {
            // The preset's id is printed on failure, because the loop covers all presets and the
            // text alone wouldn't say which one to mend.
            EXPECT_EQ(page.title.find("[not_find]"), std::string::npos) << preset->ScenarioID();
            EXPECT_EQ(page.description.find("[not_find]"), std::string::npos) << preset->ScenarioID();
        }
    }

    manager->ShowDialog(DialogWindowType::ScenarioDialog, "DS_level_test_start", nullptr);
    ASSERT_NE(dynamic_cast<ScenarioDialogWindow*>(manager->Current()), nullptr);
    EXPECT_EQ(DialogRig::Title(*manager->Current()), "Elder");
    EXPECT_NE(manager->Current()->WindowSettings().message.Get()->Color(), engine::Color(1, 1, 1, 1))
        << "the elder speaks in his colour";
    RunFor(0.3f);
    ASSERT_TRUE(manager->Current()->IsOkEnabled());
    // Two presses finish the preset, which was checked above to have two samples.
    DialogRig::PressOk(*manager->Current());
    DialogRig::PressOk(*manager->Current());
    // The scenario window is still fading out, so this request is queued, and the second that
    // follows has to cover the rest of the fade, the pause and the new window's appearance.
    manager->ShowDialog(DialogWindowType::ShopNotEnoughRune, DialogSample{}, nullptr);
    RunFor(1.0f);
    ASSERT_NE(manager->Current(), nullptr);
    EXPECT_EQ(manager->Current()->Type(), DialogWindowType::ShopNotEnoughRune);
    // Error lines are joined into one string so that a failure prints them all together.
    std::string errors;
    for (const auto& line : LogCapture().Lines()) {
        if (line.level == engine::LogLevel::Error) errors += line.text + "\n";
    }
    EXPECT_TRUE(errors.empty()) << errors;
}

// A bad type name doesn't stop the window from being built: the component exists afterwards and
// the log quotes the name that was not recognised.
TEST_F(DialogContentTest, AWindowNamingAnUnknownTypeIsLogged) {
    auto bad = engine::SceneData::Parse(
        R"({"name": "Window", "components": [{"type": "ShopDialogWindow", "windowType": "Popup"}]})", "BadWindow.json",
        engine::SceneData::Kind::Template);
    ASSERT_NE(bad, nullptr);
    engine::GameObject& read = engine::Instantiate(engine::SceneData::MakeTemplate(bad, "BadWindow"));
    ASSERT_NE(read.GetComponent<ShopDialogWindow>(), nullptr);
    EXPECT_TRUE(LogCapture().Contains("names no window type: \"Popup\""));
}

}  // namespace
}  // namespace tarnvale::test
