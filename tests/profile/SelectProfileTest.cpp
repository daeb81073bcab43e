// The profile choice panel, the name entry's button handler and the scene's
// default values holder.
#include "profile/SelectProfile.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextEntry.h"
#include "profile/DefaultValues.h"
#include "profile/LocalizationExtentions.h"
#include "profile/LoginUserManageer.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"
#include "tests/support/SceneFixture.h"
#include "units/Warrior.h"

namespace tarnvale::test {
namespace {

// Builds a panel by hand with one label and two buttons, and records which answer ran. Tests raise
// the question through the static event of PlayersManager, as the game does, and watch the menu
// state and the record.
class SelectProfileTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        menu_ = &engine::GameObject::Create("Menu").AddComponent<MenuManager>();
        auto& panel = engine::GameObject::Create("SelectProfile");
        panel.AddComponent<ui::Panel>();
        message_ = &Child(panel, "Message").AddComponent<ui::Label>();
        client_ = &Child(panel, "UseClient").AddComponent<ui::Button>();
        server_ = &Child(panel, "UseServer").AddComponent<ui::Button>();
        // The widgets exist before this point because the settings carry pointers to them, and the
        // component receives the settings when it is added.
        SelectProfile::Settings settings;
        settings.messageKey = "MS_Settings_Languages_english";
        settings.message = message_;
        settings.useClientProfileBtn = client_;
        settings.useServerProfileBtn = server_;
        select_ = &panel.AddComponent<SelectProfile>(settings);
        Step();  // the menu shows the global map, the panel subscribes
    }

    // Creates the object first and then hangs it under the parent through the transforms. The
    // reference stays usable for adding components in the same expression.
    static engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
        auto& child = engine::GameObject::Create(name);
        child.GetTransform().SetParent(&parent.GetTransform());
        return child;
    }

    // Raises the question with two answers that only note their own name in ran_. They capture the
    // fixture, so they must not be called after the test ends.
    void Ask(const std::string& date) {
        PlayersManager::OnDetectTwoProfile.Raise(
            date, [this] { ran_.push_back("client"); }, [this] { ran_.push_back("server"); });
    }

    // These pointers are filled in SetUp and do not own anything. After the panel's object is
    // destroyed, select_ and the widgets under it must not be used any more.
    MenuManager* menu_ = nullptr;
    SelectProfile* select_ = nullptr;
    ui::Label* message_ = nullptr;
    ui::Button* client_ = nullptr;
    ui::Button* server_ = nullptr;
    // Keeps each call in order, so a callback that ran twice shows up as two entries.
    std::vector<std::string> ran_;
};

// The empty date is the edge case: the question must be shown in the same way as with a real one,
// and the date must not appear in the message.
TEST_F(SelectProfileTest, AQuestionShowsTheLocalisedMessageWhateverItsDateAndOpensThePanel) {
    for (const char* date : {"12/01/2026 10:00:00", ""}) {
        // Puts in a wrong text before each question, so the second pass cannot succeed on the
        // message left by the first.
        message_->SetText("old");
        Ask(date);
        EXPECT_EQ(message_->Text(), LocalizationExtentions::Localized("MS_Settings_Languages_english"));
        // The line above would also hold if the lookup failed and gave the same fallback on both
        // sides; the literal word shows that the key was really translated.
        EXPECT_EQ(message_->Text(), "English");
        EXPECT_EQ(MenuManager::CurrentState(), MenuStateEnum::SelectProfile);
    }
    // Showing a question must not answer it.
    EXPECT_TRUE(ran_.empty());
}

// One row for each button: the test's name, which button to press, and the entry its callback
// leaves in ran_.
struct Choice {
    const char* name;
    bool pressClient;
    const char* runs;
};

// The scene fixture already brings in the GoogleTest base, so only the parameter interface is
// added. Deriving from TestWithParam as well would bring that base in twice.
class SelectProfileChoiceTest : public SelectProfileTest, public ::testing::WithParamInterface<Choice> {};

TEST_P(SelectProfileChoiceTest, OneButtonRunsExactlyItsCallbackOnceAndGoesBack) {
    Ask("d");
    // Makes sure the panel was really opened, so that finding the global map after the click
    // proves a step back and not that nothing happened.
    ASSERT_EQ(MenuManager::CurrentState(), MenuStateEnum::SelectProfile);
    ui::Button* pressed = GetParam().pressClient ? client_ : server_;
    ui::Button* other = GetParam().pressClient ? server_ : client_;
    pressed->Click();
    EXPECT_EQ(ran_, std::vector<std::string>{GetParam().runs});
    EXPECT_EQ(MenuManager::CurrentState(), MenuStateEnum::GlobalMap);
    // The question is answered: neither button does anything more.
    pressed->Click();
    // The other button is tried too, because both callbacks belong to one question: answering with
    // one must also drop the other.
    other->Click();
    EXPECT_EQ(ran_, std::vector<std::string>{GetParam().runs});
    EXPECT_FALSE(select_->IsWaiting());
}

INSTANTIATE_TEST_SUITE_P(Buttons, SelectProfileChoiceTest,
                         ::testing::Values(Choice{"KeepLocal", true, "client"}, Choice{"TakeServers", false, "server"}),
                         [](const ::testing::TestParamInfo<Choice>& tested) { return std::string(tested.param.name); });

// The second question uses texts of its own, "client 2" and "server 2", so the record shows which
// question's callback ran. Only the later one may answer, and the first is dropped without
// running.
TEST_F(SelectProfileTest, ALaterQuestionReplacesAnUnansweredOne) {
    Ask("first");
    PlayersManager::OnDetectTwoProfile.Raise(
        "second", [this] { ran_.push_back("client 2"); }, [this] { ran_.push_back("server 2"); });
    server_->Click();
    EXPECT_EQ(ran_, std::vector<std::string>{"server 2"});
}

// A panel that stayed subscribed to the static event after its destruction would be called through
// a dead object. The step lets the destruction finish before the event is raised again, and
// nothing may then open the panel.
TEST_F(SelectProfileTest, ADestroyedPanelNoLongerAnswersQuestions) {
    engine::Destroy(&select_->GetGameObject());
    Step();
    Ask("d");
    EXPECT_NE(MenuManager::CurrentState(), MenuStateEnum::SelectProfile);
}

// ---- the menu scene's panel ------------------------------------------------------

class MenuSceneSelectProfileTest : public SceneFixture {};

// Runs the question against the real menu scene, so the links between the component and its
// widgets come from scene data and not from a fixture. The callbacks capture a local list by
// reference, so the question is asked and answered within this test.
TEST_F(MenuSceneSelectProfileTest, TheMenuScenesPanelAsksAndAnswersThroughItsOwnWidgets) {
    engine::SceneManager::RegisterFromData("MenuScene");
    ASSERT_NE(engine::SceneManager::LoadSceneAsync("MenuScene"), nullptr);
    // Loading is spread over kLoadFrames frames, so the test runs that many and two more before it
    // looks for the scene's objects.
    Step(engine::SceneManager::kLoadFrames + 2);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "MenuScene");
    SelectProfile* select = nullptr;
    // The panel lies under UIRoot in a phone or a tablet variant. Both paths are tried and a
    // missing one is skipped; if both held the component, the tablet one would be kept, as it is
    // looked up last.
    for (engine::GameObject* object : engine::SceneManager::ActiveScene().Objects()) {
        if (object->Name() != "UIRoot") continue;
        for (const char* variant : {"PhonePanels/SelectProfile", "TabletPanels/SelectProfile"}) {
            if (engine::Transform* at = object->GetTransform().Find(variant)) {
                if (auto* found = at->GetGameObject().GetComponent<SelectProfile>()) select = found;
            }
        }
    }
    ASSERT_NE(select, nullptr);
    std::vector<std::string> ran;
    PlayersManager::OnDetectTwoProfile.Raise(
        "d", [&] { ran.emplace_back("client"); }, [&] { ran.emplace_back("server"); });
    EXPECT_EQ(MenuManager::CurrentState(), MenuStateEnum::SelectProfile);
    engine::Transform& panel = select->GetTransform();
    ASSERT_NE(panel.Find("Message"), nullptr);
    // The whole sentence is compared, so the check covers the key authored in the scene, its
    // translation and the link to this label.
    EXPECT_EQ(panel.Find("Message")->GetGameObject().GetComponent<ui::Label>()->Text(),
              "The server keeps another copy of your progress. Which one do you want to keep?");
    ASSERT_NE(panel.Find("UseServerProfile"), nullptr);
    panel.Find("UseServerProfile")->GetGameObject().GetComponent<ui::Button>()->Click();
    EXPECT_EQ(ran, std::vector<std::string>{"server"});
    // Only leaving the panel is required here; which state follows depends on what the scene
    // showed before the question.
    EXPECT_NE(MenuManager::CurrentState(), MenuStateEnum::SelectProfile);
}

// ---- the name entry ----------------------------------------------------------------

class LoginUserManageerTest : public SceneFixture {
protected:
    // The entry field is added before the handler, because the handler's settings take a pointer
    // to it. The menu manager is needed since the test reads the menu state that the handler
    // changes.
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject::Create("Menu").AddComponent<MenuManager>();
        auto& object = engine::GameObject::Create("Login");
        input_ = &object.AddComponent<ui::TextEntry>();
        login_ = &object.AddComponent<LoginUserManageer>(LoginUserManageer::Settings{input_});
        Step();
    }
    ui::TextEntry* input_ = nullptr;
    LoginUserManageer* login_ = nullptr;
};

// The same handler is called twice and only the text differs. The state is noted first and
// compared afterwards, so the empty case does not depend on which state the menu starts in.
TEST_F(LoginUserManageerTest, AnEmptyNameLeavesTheMenuAndANameLeadsToTheHeroChoice) {
    const MenuStateEnum before = MenuManager::CurrentState();
    login_->InitUser();
    EXPECT_EQ(MenuManager::CurrentState(), before);
    input_->SetValue("Ann");
    login_->InitUser();
    EXPECT_EQ(MenuManager::CurrentState(), MenuStateEnum::ChooseHero);
}

// ---- default values ------------------------------------------------------------------

class DefaultValuesTest : public SceneFixture {};

// The component hands out the preferences only during its first frame and then removes itself.
// Code that needs them must read them before that frame ends.
TEST_F(DefaultValuesTest, ThePreferencesServeUntilTheFirstFrameEndsThenTheComponentIsGone) {
    auto& object = engine::GameObject::Create("Defaults");
    Warrior& warrior = object.AddComponent<Warrior>();
    // Held through a Ref and not a plain pointer: the Ref turns false once the component is
    // destroyed, which makes the check after the step possible.
    engine::Ref<DefaultValues> defaults = &object.AddComponent<DefaultValues>(DefaultValues::Settings{&warrior});
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->Preferences(), &warrior);
    Step();
    EXPECT_FALSE(defaults);
    EXPECT_EQ(object.GetComponent<DefaultValues>(), nullptr);
    // Only the component goes: its object and the class stay.
    EXPECT_NE(object.GetComponent<Warrior>(), nullptr);
}

// Here the link is authored as the name of another object, "Class", and must be resolved to the
// Warrior on it. The lookup comes before the step, because the component is gone afterwards.
TEST_F(DefaultValuesTest, TheSceneNamesTheClassAndTheComponentStillGoesAfterItsFirstFrame) {
    auto parsed = engine::SceneData::Parse(R"({"name": "Root", "children": [
      {"name": "Class", "components": [{"type": "Warrior", "baseDamage": 12}]},
      {"name": "Defaults", "components": [{"type": "DefaultValues", "preferences": "Class"}]}
    ]})",
                                           "defaults.json", engine::SceneData::Kind::Template);
    ASSERT_NE(parsed, nullptr);
    engine::GameObject& root = engine::Instantiate(engine::SceneData::MakeTemplate(parsed, "Profile/Defaults"));
    const engine::Transform* at = root.GetTransform().Find("Defaults");
    ASSERT_NE(at, nullptr);
    // Taken before the first step for the same reason; afterwards GetComponent would find nothing
    // to refer to.
    engine::Ref<DefaultValues> defaults = at->GetGameObject().GetComponent<DefaultValues>();
    ASSERT_TRUE(defaults);
    const engine::Transform* classAt = root.GetTransform().Find("Class");
    ASSERT_NE(classAt, nullptr);
    EXPECT_EQ(defaults->Preferences(), classAt->GetGameObject().GetComponent<Warrior>());
    // Two null pointers would satisfy the comparison above, so this line proves that the name was
    // resolved.
    EXPECT_NE(defaults->Preferences(), nullptr);
    Step();
    EXPECT_FALSE(defaults);
}

}  // namespace
}  // namespace tarnvale::test
