// The hero screens as the data lays them out: every node button of both
// talent trees names a node of its hero's kit and every node has a button,
// and the menu's hero choice screen works under a finger.
#include <cctype>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "abilities/AbilitiesManager.h"
#include "abilities/AbilityBase.h"
#include "abilities/AbilityParameters.h"
#include "combat/HeroType.h"
#include "combat/IDisplayedEffect.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"
#include "presentation/TouchManager.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"
#include "screens/heroes/ChooseHeroPanelControl.h"
#include "screens/heroes/ChooseHeroTalentTreePanelControl.h"
#include "screens/heroes/TalentTreeAbilityParameterButton.h"
#include "screens/heroes/TalentTreeDisplayedEffectsPanelItem.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/UiFinger.h"

namespace tarnvale::test {
namespace {

// The array under a key, by reference into the data; empty without one.
const nlohmann::json& ArrayOf(const nlohmann::json& object, const char* key) {
    // Static, because the function returns a reference that must stay valid after the call. It
    // also stands in for a value under the key that is not an array.
    static const nlohmann::json kNone = nlohmann::json::array();
    const auto found = object.find(key);
    return found != object.end() && found->is_array() ? *found : kNone;
}

// Node id to hero, for every node button found under a "Nodes/<Hero>" group.
void CollectButtons(const nlohmann::json& object, const std::string& group, std::map<std::string, std::string>& out,
                    int& duplicates) {
    // The group stays empty until an object named after a hero is met, and that name is then
    // handed to everything below it.
    std::string next = group;
    for (const auto& component : ArrayOf(object, "components")) {
        if (component.value("type", "") == "TalentTreeAbilityParameterButton") {
            // The key looks like "Fox/foxJerkDash". emplace leaves an existing entry alone and
            // reports false, which is how a repeated button is counted. A button outside any
            // hero's group gets a key starting with "/", which matches no expected node.
            if (!out.emplace(group + "/" + component.value("nodeId", ""), group).second) ++duplicates;
        }
    }
    const std::string name = object.value("name", "");
    // Only the outermost hero name counts: once a group is set, a deeper object that happens to
    // carry a hero's name does not change it.
    if (TryParseHeroType(name) && group.empty()) next = name;
    for (const auto& child : ArrayOf(object, "children")) CollectButtons(child, next, out, duplicates);
}

// Parsing runs with exceptions turned off, so a missing or malformed file gives a discarded value.
// Callers must check is_discarded before using the result.
nlohmann::json ReadData(const std::string& path) {
    std::ifstream in(engine::Resources::Root() / path);
    return nlohmann::json::parse(in, nullptr, false);
}

class HeroTreesContentTest : public SceneFixture, public ::testing::WithParamInterface<const char*> {};

// Buttons and kit nodes are both reduced to sets of "Hero/nodeId" and compared whole, so a button
// without a node fails just as a node without a button does.
TEST_P(HeroTreesContentTest, EveryNodeButtonNamesANodeOfItsHerosKitAndEveryNodeHasOne) {
    const nlohmann::json data = ReadData(GetParam());
    ASSERT_FALSE(data.is_discarded()) << GetParam();
    AbilitiesManager& abilities = engine::GameObject::Create("Abilities").AddComponent<AbilitiesManager>();
    // Scene files hold two sets; each set's tree has its own groups.
    std::vector<const nlohmann::json*> trees;
    // A std::function, so that the lambda can call itself. It collects pointers into data, which
    // must therefore stay unchanged while trees is in use.
    std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& object) {
        if (object.value("name", "") == "Nodes") trees.push_back(&object);
        for (const auto& child : ArrayOf(object, "children")) find(child);
    };
    // A scene keeps its root objects in an "objects" array, while a template file is itself the
    // single root.
    if (data.contains("objects")) {
        for (const auto& root : data["objects"]) find(root);
    } else {
        find(data);
    }
    // The menu scene holds both panel sets; a level's panel file is one set.
    const std::size_t sets = std::string_view(GetParam()).find("MenuScene") != std::string_view::npos ? 2u : 1u;
    // Has to stop the test here: with no tree found, the loop below would compare nothing and
    // pass.
    ASSERT_EQ(trees.size(), sets) << "one tree in each panel set of " << GetParam();
    for (const nlohmann::json* tree : trees) {
        std::map<std::string, std::string> buttons;
        int duplicates = 0;
        CollectButtons(*tree, "", buttons, duplicates);
        EXPECT_EQ(duplicates, 0);
        std::set<std::string> expected;
        for (HeroType hero : kAllHeroTypes) {
            const std::string name = ToString(hero);
            // Goes depth first through the nodes that follow each other. A node reached along two
            // paths enters the set once; a loop among the nodes would never end.
            std::function<void(const AbilityParameters&)> walk = [&](const AbilityParameters& node) {
                expected.insert(name + "/" + node.NodeId());
                for (const AbilityParameters* next : node.NextParameters()) walk(*next);
            };
            for (AbilityBase* ability : abilities.GetTemplatesAbilities(name + "Abilities")) {
                // The ability itself counts as a node and needs a button too, besides the
                // parameter nodes below it.
                expected.insert(name + "/" + ability->NodeId());
                for (const AbilityParameters* root : ability->RootNodes()) walk(*root);
            }
        }
        std::set<std::string> found;
        for (const auto& [key, hero] : buttons) found.insert(key);
        EXPECT_EQ(found, expected) << GetParam();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, HeroTreesContentTest,
                         ::testing::Values("scenes/MenuScene.json", "templates/UI/Level/PhonePanels.json",
                                           "templates/UI/Level/TabletPanels.json"),
                         [](const auto& tested) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "scenes/MenuScene.json" becomes "scenes_MenuScene_json".
                             std::string name(tested.param);
                             std::string out;
                             // The cast matters because isalnum is undefined for negative values,
                             // which a plain char can hold.
                             for (char c : name) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return out;
                         });

// The in-level tree's effect row, as its template builds it.
class TalentTreeEffectRowTest : public SceneFixture {};

// Fixed icon and name, with only the active flag left to the test, so a difference between two
// rows comes from that flag.
class TalentTreeRowEffect final : public IDisplayedEffect {
public:
    explicit TalentTreeRowEffect(bool active) : active_(active) {}
    std::string EffectIconName() const override { return "effect_icon"; }
    [[nodiscard]] bool EffectIsActive() const override { return active_; }
    std::string EffectName() const override { return "Effect_Name"; }

private:
    bool active_;
};

TEST_F(TalentTreeEffectRowTest, TheRowTemplateBuildsCleanAndShowsOnlyAnActiveEffect) {
    const std::shared_ptr<const engine::Template> templ = engine::Resources::Load("UI/Level/TalentTreeEffectItem");
    ASSERT_NE(templ, nullptr);
    for (bool active : {true, false}) {
        // Each value gets a fresh row, so the inactive case does not depend on what the active one
        // left behind.
        engine::GameObject& row = engine::Instantiate(*templ);
        Step();
        auto* item = row.GetComponent<TalentTreeDisplayedEffectsPanelItem>();
        ASSERT_NE(item, nullptr);
        TalentTreeRowEffect effect(active);
        item->Init(effect);
        EXPECT_EQ(row.ActiveSelf(), active);
        // Icon and name are expected in both passes: Init fills the row even when it hides it.
        EXPECT_EQ(row.GetTransform().Find("Icon")->GetGameObject().GetComponent<ui::Sprite>()->SpriteName(),
                  "effect_icon");
        EXPECT_FALSE(row.GetTransform().Find("Name")->GetGameObject().GetComponent<ui::Label>()->Text().empty());
    }
    // Read after both rows were built and filled, so a warning or error from either of them fails
    // the test.
    for (const engine::CaptureLogSink::Line& line : LogCapture().Lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Message) << line.text;
    }
}

// ---- the menu's screen under a finger ------------------------------------------------

class HeroChoiceMenuSceneTest : public UiFingerFixture {
protected:
    // The scene must be registered before it can be loaded by name, and the phone setting is made
    // before the load. The frames and the extra second let the load end and the screens settle
    // before anything is looked up.
    void SetUp() override {
        UiFingerFixture::SetUp();
        engine::SceneManager::RegisterFromData("MenuScene");
        TouchManager::SetLikeIPhone(true);
        ASSERT_NE(engine::SceneManager::LoadSceneAsync("MenuScene"), nullptr);
        Step(engine::SceneManager::kLoadFrames + 2);
        RunFor(1.0f);
        // Finds out which panel set the loaded scene offers. Find and OnScreen put set_ in front
        // of their paths, so they work only after this; FindOrNull takes the full path.
        for (const char* set : {"PhonePanels", "TabletPanels"}) {
            if (FindOrNull(std::string(set) + "/ChooseHero") != nullptr) set_ = set;
        }
        ASSERT_FALSE(set_.empty());
        screen_ = Find("ChooseHero").GetComponent<ChooseHeroPanelControl>();
        ASSERT_NE(screen_, nullptr);
    }

    static engine::GameObject* FindOrNull(std::string_view path) { return FindUiOrNull(path); }
    engine::GameObject& Find(std::string_view path) { return FindUi(set_ + "/" + std::string(path)); }
    engine::Vector2 OnScreen(std::string_view path) { return UiOnScreen(set_ + "/" + std::string(path)); }
    // The position is worked out at the moment of the tap, so the target must already be in place.
    // The 0.3 s afterwards give the screen time to react before the caller checks it.
    void Tap(std::string_view path) {
        TapAt(OnScreen(path));
        RunFor(0.3f);
    }

    static PlayersManager& Players() { return *PlayersManager::Instance(); }

    std::string set_;
    ChooseHeroPanelControl* screen_ = nullptr;
};

TEST_F(HeroChoiceMenuSceneTest, TheFoxIsChosenItsTreeRaisedAndTheBackButtonReturnsToTheMap) {
    (void)Players().SetHeroLevel(HeroType::Fox, 3);
    // The fox was raised to level 3 beforehand, which is what leaves points to spend in its tree
    // further down.
    MenuManager::Instance()->OnShowChooseHero();
    RunFor(0.5f);
    ASSERT_EQ(screen_->State(), PanelControl::VisualState::Show);
    Tap("ChooseHero/Avatars/Fox");
    EXPECT_EQ(Players().LastSelectHero(), HeroType::Fox);
    EXPECT_EQ(Players().LastSelectHeroBeforeBonus(), HeroType::Fox);

    Tap("ChooseHero/Info/Ability0");
    auto* tree = Find("ChooseHero/Tree").GetComponent<ChooseHeroTalentTreePanelControl>();
    ASSERT_EQ(tree->State(), PanelControl::VisualState::Show);
    // The screen's own back button is hidden while the tree is up, so the tree has to be closed
    // before the way back to the map opens.
    EXPECT_FALSE(Find("ChooseHero/Back").ActiveSelf());
    EXPECT_TRUE(Find("ChooseHero/Tree/Nodes/Fox/foxJerkDash").ActiveSelf());
    // Looks at the first node inside the lion's group and not at the group, so it is the node that
    // must be hidden.
    EXPECT_FALSE(Find("ChooseHero/Tree/Nodes/Lion").GetTransform().GetChild(0)->GetGameObject().ActiveSelf());
    EXPECT_EQ(tree->UpgradeFreePoints(), 2);

    Tap("ChooseHero/Tree/Nodes/Fox/foxJerkDash");
    // Tapping a node only selects it; the point is spent by this button, and the free points go
    // from 2 to 1.
    Tap("ChooseHero/Tree/NodeDescription/Body/Upgrade");
    EXPECT_EQ(tree->UpgradeFreePoints(), 1);
    // The raise must reach the profile as well: the stored text of the foxJerk ability now holds
    // the node's id followed by its level.
    EXPECT_NE(Players().GetHeroAbility(HeroType::Fox, "foxJerk").find("foxJerkDash|1"), std::string::npos);

    // Taken once, so the touch begins and ends at the same spot even if the panel starts to move.
    const engine::Vector2 close = OnScreen("ChooseHero/Tree/Close");
    Touch(close, engine::TouchPhase::Began, 2);
    Touch(close, engine::TouchPhase::Ended, 2);
    RunFor(0.5f);
    EXPECT_TRUE(Find("ChooseHero/Back").ActiveSelf());
    EXPECT_NE(tree->State(), PanelControl::VisualState::Show);

    Tap("ChooseHero/Back");
    RunFor(0.5f);
    EXPECT_EQ(MenuManager::CurrentState(), MenuStateEnum::GlobalMap);
}

}  // namespace
}  // namespace tarnvale::test
