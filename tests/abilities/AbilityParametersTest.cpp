/*
 * Checks how an ability's talent nodes keep their levels and feed the values the ability works
 * with. Init reads a stored text such as "True;a1|2;a1b|1;c3|0" into the tree, LevelData writes it
 * back, and Parameters lays the bags of the levelled nodes over the ability's base bag. The main
 * fixture loads a template text, so the links between nodes are resolved by path as from a file;
 * other tests build nodes in code, or feed in one faulty node at a time to see what is logged and
 * which values remain.
 */
#include "abilities/AbilityParameters.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "profile/LocalizationExtentions.h"
#include "tests/abilities/AbilityTestSupport.h"

namespace tarnvale {
namespace {

using P = ParameterEnum;
using test::TestPassiveAbility;

// An ability with the tree a1 (max 2) → a1b (max 1), and c3 (max 1), as a
// template file gives it.
constexpr const char* kTreeTemplate = R"({"name": "Kit", "children": [
  {"name": "Aura", "components": [{"type": "TestPassiveAbility", "id": "aura", "nodeId": "auraNode",
     "isOpen": true, "baseValue": {"keys": ["DAMAGE"], "values": ["10"]},
     "parameters": ["Aura/A1", "Aura/C3"]}],
   "children": [
     {"name": "A1", "components": [{"type": "AbilityParameters", "nodeId": "a1", "maxLevel": 2,
        "nextParameters": ["Aura/A1/A1b"],
        "values": [{"keys": ["RADIUS"], "values": ["3"]}, {"keys": ["RADIUS", "DAMAGE"], "values": ["4", "20"]}]}],
      "children": [{"name": "A1b", "components": [{"type": "AbilityParameters", "nodeId": "a1b", "maxLevel": 1,
        "conditions": [{"item": "Aura/A1", "needLevel": 2}, {"item": "Aura/C3", "needLevel": 1}],
        "values": [{"keys": ["DURATION"], "values": ["5"]}]}]}]},
     {"name": "C3", "components": [{"type": "AbilityParameters", "nodeId": "c3", "maxLevel": 1,
        "values": [{"keys": ["TIME"], "values": ["1"]}]}]}]}]})";

// For tests that build their own nodes from settings and need no template tree.
class TalentTreeTest : public test::AbilityFixture {};

// Loads the template tree and looks up its nodes, but leaves Init to the tests, since each of them
// starts from its own stored levels.
class AbilityParametersTest : public test::AbilityFixture {
protected:
    void SetUp() override {
        AbilityFixture::SetUp();
        auto parsed = engine::SceneData::Parse(kTreeTemplate, "tree.json", engine::SceneData::Kind::Template);
        ASSERT_NE(parsed, nullptr);
        kit = &engine::Instantiate(engine::SceneData::MakeTemplate(parsed, "Abilities/TestTree"));
        // The ability sits on the child "Aura" and not on the root of the kit, hence the search
        // through the children.
        ability = kit->GetComponentInChildren<TestPassiveAbility>();
        ASSERT_NE(ability, nullptr);
        hero = &MakeHero();
        // The nodes are fetched through the ability and not from the object tree, so a link that
        // was not resolved shows up here as null and stops the test.
        a1 = Node("a1");
        a1b = Node("a1b");
        c3 = Node("c3");
        ASSERT_TRUE(a1 && a1b && c3);
    }

    // The lookup hands out an ILevel, which may be the ability itself, as for "auraNode". The cast
    // gives null for that and for an unknown id.
    AbilityParameters* Node(const std::string& id) {
        return dynamic_cast<AbilityParameters*>(ability->GetNodeLevelData(id));
    }

    engine::GameObject* kit = nullptr;
    TestPassiveAbility* ability = nullptr;
    test::AbilityTestHero* hero = nullptr;
    AbilityParameters* a1 = nullptr;
    AbilityParameters* a1b = nullptr;
    AbilityParameters* c3 = nullptr;
};

TEST_F(AbilityParametersTest, LevelDataRoundTripsThroughTheTree) {
    // The first field is the open flag, then come id|level pairs, written back parent before
    // child: a1, a1b, c3. The open ability itself adds the 1 in the level sum.
    ability->Init(*hero, "True;a1|2;a1b|1;c3|0");
    EXPECT_EQ(a1->Level(), 2);
    EXPECT_EQ(a1b->Level(), 1);
    EXPECT_EQ(c3->Level(), 0);
    EXPECT_EQ(ability->LevelData(), "True;a1|2;a1b|1;c3|0");
    EXPECT_EQ(a1->LevelData(), "a1|2");
    EXPECT_EQ(ability->LevelSum(), 1 + 2 + 1 + 0);
}

TEST_F(AbilityParametersTest, StoredDataClosesTheAbilityAndKeepsAnOutOfRangeLevel) {
    // The flag is read in lower case but written as "False". The id nobody belongs to no node and
    // vanishes on writing, while a1b and c3, not named here, stay at 0.
    ability->Init(*hero, "false;a1|7;nobody|3");
    EXPECT_FALSE(ability->IsOpen());
    EXPECT_EQ(a1->Level(), 7) << "a stored level is taken as stored";
    EXPECT_EQ(ability->LevelData(), "False;a1|7;a1b|0;c3|0");
}

TEST_F(AbilityParametersTest, EmptyDataKeepsTheTemplateAndUnreadableEntriesAreSkipped) {
    ability->Init(*hero, "");
    EXPECT_EQ(ability->LevelData(), "True;a1|0;a1b|0;c3|0");
    // None of the first three fields can be used: no flag, no separator, no number. The flag keeps
    // its former value, and a1b|1 after them is still read, so a bad entry does not cost the rest.
    ability->Init(*hero, "maybe;a1;c3|x;a1b|1");
    EXPECT_TRUE(ability->IsOpen());
    EXPECT_EQ(a1b->Level(), 1);
    EXPECT_EQ(a1->Level(), 0);
    EXPECT_TRUE(LogCapture().Contains("stored open flag is unreadable"));
    EXPECT_TRUE(LogCapture().Contains("stored node entry is unreadable: a1"));
}

TEST_F(AbilityParametersTest, TheEffectiveBagOverlaysLevelledNodesAndSkipsChildrenOfLevelZero) {
    // The child a1b has level 1, but its parent a1 has 0, so the walk does not go below a1 and
    // DURATION stays out. DAMAGE is the base bag's 10, TIME comes from c3.
    ability->Init(*hero, "True;a1|0;a1b|1;c3|1");
    const Parameters& bag = ability->Parameters();
    EXPECT_FALSE(bag.IsContains(P::DURATION)) << "a child under a level-0 node adds nothing";
    EXPECT_FLOAT_EQ(bag.Time(), 1);
    EXPECT_FLOAT_EQ(bag.Damage(), 10);

    // At level 2 a1 gives its second bag, whose DAMAGE 20 replaces the base 10 and whose RADIUS is
    // 4, not the 3 of level 1. The child a1b now counts too and adds DURATION 5.
    ability->Init(*hero, "True;a1|2;a1b|1;c3|0");
    const Parameters& again = ability->Parameters();
    EXPECT_EQ(&again, &bag) << "every read hands out the same bag";
    EXPECT_FLOAT_EQ(bag.Damage(), 20);
    EXPECT_FLOAT_EQ(bag.Radius(), 4);
    EXPECT_FLOAT_EQ(bag.Duration(), 5);
    // The bag is refilled in place, so TIME from the earlier levels must be gone. Whoever keeps
    // the reference sees its contents change with a later read.
    EXPECT_FALSE(bag.IsContains(P::TIME));
}

TEST_F(AbilityParametersTest, AClosedAbilityHasOnlyWhatItsNodesGive) {
    // Closing the ability takes away its base bag, and DAMAGE with it, but a1 at level 1 still
    // gives RADIUS 3.
    ability->Init(*hero, "False;a1|1");
    const Parameters& bag = ability->Parameters();
    EXPECT_FALSE(bag.IsContains(P::DAMAGE));
    EXPECT_FLOAT_EQ(bag.Radius(), 3);
    EXPECT_EQ(ability->Level(), 0);
    EXPECT_FALSE(ability->CanActive());
}

TEST_F(AbilityParametersTest, EitherOfTwoConditionsUnlocksANode) {
    // The template asks for a1 at 2 or c3 at 1; a1 at 1 meets neither.
    ability->Init(*hero, "True;a1|1;c3|0");
    EXPECT_FALSE(a1b->IsAvailableToLevelUp());
    a1b->LevelUp();
    EXPECT_EQ(a1b->Level(), 0) << "a locked node does not level";

    c3->LevelUp();
    EXPECT_TRUE(a1b->IsAvailableToLevelUp()) << "c3 alone suffices";
    // Takes the c3 condition away again before a1 rises to 2, so the last check rests on a1 alone.
    c3->LevelDowngrade();
    a1->LevelUp();
    EXPECT_TRUE(a1b->IsAvailableToLevelUp()) << "a1 at 2 alone suffices";
}

TEST_F(AbilityParametersTest, TheRequirementTextNamesEachConditionJoinedByOr) {
    // The expected text is put together from the same localized pieces, so the test does not
    // depend on the wording of a language. The names follow the order of the conditions in the
    // template, a1 before c3.
    const std::string format = LocalizationExtentions::Localized("Abilities_Heroes_Required_Level");
    const std::string expected =
        TextFormat::Format(format, {a1->Name(), "2"}) + " " + LocalizationExtentions::Localized("Abilities_Heroes_or") +
        "\n" + TextFormat::Format(format, {c3->Name(), "1"});
    EXPECT_EQ(a1b->AvailableDescription(), expected);
    EXPECT_EQ(a1b->Description(), expected) << "a locked node shows what it needs";
    EXPECT_EQ(a1->AvailableDescription(), "");
}

TEST_F(AbilityParametersTest, LevelEventsStopAtTheTopAndStillFireAtTheBottom) {
    ability->Init(*hero, "True;a1|0;a1b|0;c3|1");
    int nodeEvents = 0;
    int abilityEvents = 0;
    auto nodeSub = c3->OnLevelChanged.Subscribe([&nodeEvents](AbilityParameters&) { ++nodeEvents; });
    auto abilitySub = ability->OnAbilityLevelChanged.Subscribe([&abilityEvents](AbilityBase&) { ++abilityEvents; });
    c3->LevelUp();
    EXPECT_EQ(nodeEvents, 0) << "at its maximum a node neither levels nor tells";
    // The first call goes from 1 to 0, the second finds 0 and stays there; both are told, which
    // makes two node events.
    c3->LevelDowngrade();
    c3->LevelDowngrade();
    EXPECT_EQ(c3->Level(), 0);
    EXPECT_EQ(nodeEvents, 2) << "a downgrade at 0 still tells";
    a1b->LevelUp();  // still locked: neither a1 nor c3 is levelled
    EXPECT_EQ(a1b->Level(), 0);
    EXPECT_EQ(abilityEvents, 2) << "the ability hears its nodes";
    // Initialising again must not double what the ability hears.
    ability->Init(*hero, "");
    // Takes the count from 2 to 3. Had the second Init subscribed to the nodes once more, this one
    // level would have been heard twice and given 4.
    c3->LevelUp();
    EXPECT_EQ(abilityEvents, 3);
}

TEST_F(AbilityParametersTest, ShortInfoShowsTheNextLevelsBagOrTheLastAtTheTop) {
    ability->Init(*hero, "True;a1|0");
    // At level 0 the info comes from the first bag, the one the next level would give. At level 2
    // there is no next one, so the last bag is shown.
    EXPECT_EQ(a1->ShortInfo(), a1->Values()[0].Info());
    ability->Init(*hero, "True;a1|2");
    EXPECT_EQ(a1->ShortInfo(), a1->Values()[1].Info());
    // Without this difference the two checks above could pass with the wrong bag.
    EXPECT_NE(a1->Values()[0].Info(), a1->Values()[1].Info());
}

TEST_F(AbilityParametersTest, ProgressOfAKeyIsTheFirstHoldingRootsLevelShare) {
    ability->Init(*hero, "True;a1|1;c3|1");
    // RADIUS is held by a1 at level 1 of 2, so 0.5; TIME by c3 at 1 of 1, so 1. DURATION is found
    // just in a1b, below a root, and gives -1 like a key that is nowhere.
    EXPECT_FLOAT_EQ(ability->GetParameterProgress(P::RADIUS), 0.5f);
    EXPECT_FLOAT_EQ(ability->GetParameterProgress(P::TIME), 1.0f);
    EXPECT_FLOAT_EQ(ability->GetParameterProgress(P::DURATION), -1.0f) << "only root nodes count";
    EXPECT_FLOAT_EQ(ability->GetParameterProgress(P::ENEMY_COUNT), -1.0f);
}

TEST_F(AbilityParametersTest, TheAbilityFindsItselfAndItsNodesById) {
    // The casts bring both sides to the same interface pointer; the lookup covers the ability's
    // own node id as well as nodes below the roots.
    EXPECT_EQ(ability->GetNodeLevelData("auraNode"), static_cast<ILevel*>(ability));
    EXPECT_EQ(ability->GetNodeInfoData("a1b"), static_cast<IInfo*>(a1b));
    EXPECT_EQ(ability->GetNodeLevelData("zz"), nullptr);
    EXPECT_FALSE(ability->Usable("auraNode")) << "a passive ability is not started by the player";
}

// A node that cannot level reports no progress instead of dividing by zero.
TEST_F(TalentTreeTest, ProgressOfANodeWithMaximumZeroIsZero) {
    AbilityParameters::Settings flat;
    flat.nodeId = "flat";
    flat.maxLevel = 0;
    // The node does hold RADIUS, so it is found, and its share would be 0 / 0. The answer is 0 and
    // not -1, which stands for a key no root holds.
    flat.values = {Parameters{{P::RADIUS, "2"}}};
    auto& node = engine::GameObject::Create("Flat").AddComponent<AbilityParameters>(flat);
    AbilityBase::Settings settings = test::OpenAbility("flatAbility", {});
    settings.parameters = {engine::Ref<AbilityParameters>(&node)};
    auto& ability = MakeAbility<TestPassiveAbility>(settings);
    EXPECT_FLOAT_EQ(ability.GetParameterProgress(P::RADIUS), 0.0f);
}

// One faulty node: fields is raw JSON put into the component, logged a part of the expected
// message, and level and maxLevel are the values that must remain after loading.
struct BadNodeCase {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    std::string name;
    std::string fields;
    std::string logged;
    int level;
    int maxLevel;
};

class AbilityParametersBadDataTest : public test::AbilityFixture,
                                     public ::testing::WithParamInterface<BadNodeCase> {};

TEST_P(AbilityParametersBadDataTest, BadNodeValuesAreLoggedWithTheFileAndMadeSafe) {
    // The fields land between the type and the closing brackets, so they must be a plain member
    // list without a comma at its end.
    const std::string text = R"({"name": "Kit", "components": [{"type": "AbilityParameters", )" + GetParam().fields +
                             "}]}";
    auto parsed = engine::SceneData::Parse(text, "bad-node.json", engine::SceneData::Kind::Template);
    // The text has to parse: these cases have wrong values, not broken JSON.
    ASSERT_NE(parsed, nullptr);
    engine::GameObject& kit = engine::Instantiate(engine::SceneData::MakeTemplate(parsed, "Abilities/TestBadNode"));
    const auto* node = kit.GetComponent<AbilityParameters>();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Level(), GetParam().level);
    EXPECT_EQ(node->MaxLevel(), GetParam().maxLevel);
    EXPECT_TRUE(LogCapture().Contains("bad-node.json"));
    EXPECT_TRUE(LogCapture().Contains(GetParam().logged));
}

// A template level above the maximum falls back to 0 and is not cut to the maximum: 3 with a
// maximum of 1 gives 0. A maximum of -2 becomes 0. Too few bags are merely reported, and level 1
// of 2 stays. The bar in an id is refused because stored data uses it to part id and level.
INSTANTIATE_TEST_SUITE_P(
    Nodes, AbilityParametersBadDataTest,
    ::testing::Values(
        BadNodeCase{"LevelAboveMaximum", R"("nodeId": "n", "maxLevel": 1, "level": 3, "values": [{"keys": [], "values": []}])",
                    "level 3 is outside 0..1", 0, 1},
        BadNodeCase{"NegativeMaximum", R"("nodeId": "n", "maxLevel": -2)", "maxLevel -2 is below 0", 0, 0},
        BadNodeCase{"SeparatorInId", R"("nodeId": "a|b", "maxLevel": 0)", "holds a separator", 0, 0},
        BadNodeCase{"TooFewBags", R"("nodeId": "n", "maxLevel": 2, "level": 1, "values": [{"keys": [], "values": []}])",
                    "has 1 bags for 2 levels", 1, 2},
        BadNodeCase{"ConditionOnNothing", R"("nodeId": "n", "conditions": [{"item": "Nowhere", "needLevel": 1}])",
                    "conditions", 0, 0}),
    [](const auto& tested) { return tested.param.name; });

// A tree that reaches one node twice would be walked forever: it is left out.
TEST_F(TalentTreeTest, ATalentTreeThatLoopsIsLeftOut) {
    AbilityParameters::Settings loopSettings;
    loopSettings.nodeId = "loop";
    loopSettings.maxLevel = 1;
    // At level 1 the node would add RADIUS to the ability's bag, so its absence at the end shows
    // that the tree was really left out.
    loopSettings.level = 1;
    loopSettings.values = {Parameters{{P::RADIUS, "1"}}};
    auto& first = engine::GameObject::Create("First").AddComponent<AbilityParameters>(loopSettings);
    // The second node reuses the settings and so keeps level, maximum and bag; it differs in its
    // id and in having the first node as its child.
    loopSettings.nodeId = "loop2";
    loopSettings.nextParameters = {engine::Ref<AbilityParameters>(&first)};
    auto& second = engine::GameObject::Create("Second").AddComponent<AbilityParameters>(loopSettings);
    AbilityBase::Settings settings = test::OpenAbility("looping", Parameters{{P::DAMAGE, "1"}});
    // Both roots reach "loop".
    settings.parameters = {engine::Ref<AbilityParameters>(&first), engine::Ref<AbilityParameters>(&second)};
    auto& ability = MakeAbility<TestPassiveAbility>(settings);
    ability.Init(MakeHero(), "");
    EXPECT_TRUE(LogCapture().Contains("reaches a node twice"));
    // The whole tree is dropped and not just the second visit: no node is written, neither "loop"
    // nor "loop2", and the ability goes on with its base bag.
    EXPECT_EQ(ability.LevelData(), "True");
    EXPECT_FALSE(ability.Parameters().IsContains(P::RADIUS));
}

}  // namespace
}  // namespace tarnvale
