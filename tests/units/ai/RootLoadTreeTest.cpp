/*
 * Feeds lists of JSON texts, one per node, to Root::LoadTree and checks the tree that comes out.
 * The texts refer to one another by node id, and the first one that yields a node becomes the main
 * node. A broken list is refused as a whole with a log line naming the asset, so the failure tests
 * read the captured log. The later tests go through AIAsset, which hands out a separate tree per
 * request and remembers a failed load until Release. The last ones write an asset file and check
 * the limit on nodes per tree.
 */
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TempDirectory.h"
#include "tests/units/ai/TreeTestSupport.h"
#include "units/ai/AIAsset.h"
#include "units/ai/Animate.h"
#include "units/ai/CheckPosition.h"
#include "units/ai/Detector.h"
#include "units/ai/MoveToPoint.h"
#include "units/ai/Parallel.h"
#include "units/ai/Root.h"
#include "units/ai/Selector.h"
#include "units/ai/SetValue.h"
#include "units/ai/WaypointsPatrol.h"

namespace tarnvale {
namespace {

using Texts = std::vector<std::string>;

class RootLoadTreeTest : public test::SceneFixture {
protected:
    // Checks the load with EXPECT, not ASSERT, so the root comes back after a refused load too and
    // the caller can look at what it holds.
    std::unique_ptr<Root> Load(const Texts& texts, bool expectOk = true) {
        auto root = std::make_unique<Root>();
        EXPECT_EQ(root->LoadTree(texts, "ai/Test"), expectOk);
        return root;
    }
    int ErrorLines() {
        int count = 0;
        for (const auto& line : LogCapture().Lines()) count += line.text.find("ai/Test") != std::string::npos ? 1 : 0;
        return count;
    }
};

TEST_F(RootLoadTreeTest, DefaultsOfAbsentKeys) {
    auto root = Load({R"({"nodeType":"Parallel","nodeId":"p","childs":"d+s+v+a"})",
                      R"({"nodeType":"Detector","nodeId":"d"})", R"({"nodeType":"Selector","nodeId":"s"})",
                      R"({"nodeType":"SetValue","nodeId":"v"})", R"({"nodeType":"Animate","nodeId":"a"})"});
    Node& main = *root->MainNode();
    // A loaded node without nodeName has an empty name; it does not get the kind-and-id name that
    // a node built in code starts with.
    EXPECT_EQ(main.Name(), "");
    EXPECT_EQ(main.Repeat(), RepeatType::Default);
    ASSERT_EQ(main.Childs().size(), 4u);
    EXPECT_EQ(static_cast<Detector&>(*main.Childs()[0]).GetPersonType(), PersonType::Neutral);
    EXPECT_EQ(static_cast<Selector&>(*main.Childs()[1]).Type(), SelectorType::NullOrNot);
    EXPECT_EQ(static_cast<SetValue&>(*main.Childs()[2]).GetValueType(), ValueType::Bool);
    EXPECT_EQ(static_cast<Animate&>(*main.Childs()[3]).Animation(), Animations::Idle);
}

struct ValueCase {
    const char* name;
    // Pasted into the JSON as it stands, so a text value has to bring its own quotes, as the Text
    // rows do.
    const char* repeatJson;
    RepeatType expected;
    friend void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }
};

class RepeatValueTest : public RootLoadTreeTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(RepeatValueTest, ReadsAnyJsonFormOfTheNumber) {
    auto root = Load({std::string(R"({"nodeType":"Stand","nodeName":12,"repeatType":)") + GetParam().repeatJson + "}"});
    EXPECT_EQ(root->MainNode()->Repeat(), GetParam().expected);
    EXPECT_EQ(root->MainNode()->Name(), "12");
}

// The number may come as an integer, a whole float or quoted text; 1 gives Forever and 2 gives
// None. A value outside the enum, such as 9, or a text that is not a number falls back to Default
// and does not fail the load.
INSTANTIATE_TEST_SUITE_P(Table, RepeatValueTest,
                         ::testing::Values(ValueCase{"Integer", "1", RepeatType::Forever},
                                           ValueCase{"WholeFloat", "1.0", RepeatType::Forever},
                                           ValueCase{"Text", "\"1\"", RepeatType::Forever},
                                           ValueCase{"TextTwo", "\"2\"", RepeatType::None},
                                           ValueCase{"OutOfRangeIsDefault", "9", RepeatType::Default},
                                           ValueCase{"UnparsableIsDefault", "\"often\"", RepeatType::Default}),
                         [](const auto& param) { return std::string(param.param.name); });

struct FailCase {
    const char* name;
    Texts texts;
    const char* logged;
    friend void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }
};

class LoadFailureTest : public RootLoadTreeTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(LoadFailureTest, FailsTheWholeLoadWithALogLine) {
    auto root = std::make_unique<Root>();
    auto keep = std::make_shared<Parallel>();
    // The root gets a main node beforehand, which shows that a refused load leaves it in place; a
    // load that cleared the root first would fail the pointer check below.
    root->SetMainNode(keep);
    EXPECT_FALSE(root->LoadTree(GetParam().texts, "ai/Test"));
    EXPECT_EQ(root->MainNode(), keep.get());
    bool found = false;
    for (const auto& line : LogCapture().Lines()) {
        found = found || (line.text.find("ai/Test") != std::string::npos &&
                          line.text.find(GetParam().logged) != std::string::npos);
    }
    EXPECT_TRUE(found) << "no log line naming the asset and '" << GetParam().logged << "'";
}

// The load is refused for a text that is not a JSON object, for a non-empty object without
// nodeType, for links that name no loaded node or one of the wrong kind, and for shapes that are
// not a tree. ChildOfUnknownKind fails through the link: the unknown kind is left out, so the id b
// leads nowhere. In ChildUnderTwoParents the message counts entries from 0: a is 0, b is 1, c is
// 2, so d already belongs to entry 1 when c lists it.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadFailureTest,
    ::testing::Values(
        FailCase{"NotJson", {R"({"nodeType":"Stand")"}, "not valid JSON"},
        FailCase{"NotAnObject", {R"([1,2])"}, "not a JSON object"},
        FailCase{"NoNodeType", {R"({"nodeType":"Stand","nodeId":"a"})", R"({"nodeId":"b"})"}, "nodeType"},
        FailCase{"DuplicateId",
                 {R"({"nodeType":"Stand","nodeId":"a"})", R"({"nodeType":"Stand","nodeId":"a"})"},
                 "repeats the node id"},
        FailCase{"DanglingChild",
                 {R"({"nodeType":"Parallel","nodeId":"a","childs":"b+zz"})", R"({"nodeType":"Stand","nodeId":"b"})"},
                 "zz"},
        FailCase{"ChildOfUnknownKind",
                 {R"({"nodeType":"Parallel","nodeId":"a","childs":"b"})", R"({"nodeType":"Dance","nodeId":"b"})"},
                 "no loaded node"},
        FailCase{"DanglingBranch", {R"({"nodeType":"Selector","nodeId":"a","trueBranchNode":"q"})"}, "trueBranchNode"},
        FailCase{"MoveNodeOfWrongKind",
                 {R"({"nodeType":"WaypointsPatrol","nodeId":"w","childs":"s","moveNode":"s"})",
                  R"({"nodeType":"Stand","nodeId":"s"})"},
                 "no MoveToPoint"},
        FailCase{"PatrolWithoutMoveNode", {R"({"nodeType":"WaypointsPatrol","nodeId":"w"})"}, "moveNode"},
        FailCase{"ReservedInstanceKey", {R"({"nodeType":"Stand","nodeId":"a","instance":1})"}, "instance"},
        FailCase{"ChildCycle",
                 {R"({"nodeType":"Parallel","nodeId":"a","childs":"b"})",
                  R"({"nodeType":"Parallel","nodeId":"b","childs":"a"})"},
                 "cycle"},
        FailCase{"SelectorIsItsOwnBranch", {R"({"nodeType":"Selector","nodeId":"a","falseBranchNode":"a"})"}, "own"},
        FailCase{"ChildListedTwice",
                 {R"({"nodeType":"Parallel","nodeId":"a","childs":"b+c+b"})", R"({"nodeType":"Stand","nodeId":"b"})",
                  R"({"nodeType":"Stand","nodeId":"c"})"},
                 "lists one child twice: b"},
        FailCase{"ChildUnderTwoParents",
                 {R"({"nodeType":"Parallel","nodeId":"a","childs":"b+c"})",
                  R"({"nodeType":"Sequencer","nodeId":"b","childs":"d"})",
                  R"({"nodeType":"Sequencer","nodeId":"c","childs":"d"})", R"({"nodeType":"Stand","nodeId":"d"})"},
                 "lists a child that entry 1 already has: d"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(RootLoadTreeTest, UnknownFirstKindIsLeftOutAndTheNextIsMain) {
    // The unknown kind, the empty text and the empty object yield no node, so the fourth entry
    // becomes the main node. Leaving them out does not fail the load here because no link names
    // one; compare ChildOfUnknownKind in the table above.
    auto root = Load({R"({"nodeType":"Dance","nodeId":"x"})", "", "{}", R"({"nodeType":"Stand","nodeId":"s"})"});
    ASSERT_NE(root->MainNode(), nullptr);
    EXPECT_EQ(root->MainNode()->KindName(), "Stand");
    EXPECT_EQ(ErrorLines(), 1);  // the unknown kind is reported, the empty entries are not
}

TEST_F(RootLoadTreeTest, ChildsKeepTheirListedOrder) {
    // The texts come in the order a, b, c while childs says c+a+b, so a loader that kept the order
    // of the texts would be caught. The empty childs value on c counts as no children.
    auto root =
        Load({R"({"nodeType":"Parallel","nodeId":"p","childs":"c+a+b"})", R"({"nodeType":"Stand","nodeId":"a"})",
              R"({"nodeType":"Stand","nodeId":"b"})", R"({"nodeType":"Stand","nodeId":"c","childs":""})"});
    const auto& childs = root->MainNode()->Childs();
    ASSERT_EQ(childs.size(), 3u);
    EXPECT_EQ(childs[0]->StoredId(), "c");
    EXPECT_EQ(childs[1]->StoredId(), "a");
    EXPECT_EQ(childs[2]->StoredId(), "b");
}

TEST_F(RootLoadTreeTest, EmptyListLoadsNothingAndKeepsTheRoot) {
    Root root;
    // True does not promise a tree: an empty list succeeds and the main node stays null, so a
    // caller has to check for it.
    EXPECT_TRUE(root.LoadTree({}, "ai/Test"));
    EXPECT_EQ(root.MainNode(), nullptr);
}

TEST_F(RootLoadTreeTest, BranchOutsideTheSelectorSubtreeIsEmptyInClones) {
    // The selector s has in as its own child, while out is its sibling under p. Loading resolves
    // both branch ids over the whole list, so the template's true branch points at out.
    auto root =
        Load({R"({"nodeType":"Parallel","nodeId":"p","childs":"s+out"})",
              R"({"nodeType":"Selector","nodeId":"s","childs":"in","trueBranchNode":"out","falseBranchNode":"in"})",
              R"({"nodeType":"Stand","nodeId":"in"})", R"({"nodeType":"Stand","nodeId":"out"})"});
    auto& templ = static_cast<Selector&>(*root->MainNode()->Childs()[0]);
    ASSERT_NE(templ.TrueBranch(), nullptr);
    EXPECT_EQ(templ.TrueBranch()->StoredId(), "out");

    auto copy = root->Clone();
    auto& cloned = static_cast<Selector&>(*copy->MainNode()->Childs()[0]);
    // The node out lies outside the part of the tree below s, so the copied selector has no node
    // for it and the branch is null. Code that uses a clone's branches has to cope with that.
    EXPECT_EQ(cloned.TrueBranch(), nullptr);
    ASSERT_NE(cloned.FalseBranch(), nullptr);
    EXPECT_EQ(cloned.FalseBranch(), cloned.Childs()[0].get());  // the copy's own node, not the template's
}

TEST_F(RootLoadTreeTest, WrittenNodesReadBackTheSame) {
    auto patrol = std::make_shared<WaypointsPatrol>();
    auto move = std::make_shared<MoveToPoint>();
    move->SetAimOfMovementName("patrolPoint");
    patrol->SetRouteName("EnemyRoute");
    patrol->SetVariableName("patrolPoint");
    patrol->SetMode(PatrolMode::PinPong);
    patrol->SetRepeat(RepeatType::None);
    patrol->SetName("walk");
    patrol->AddChild(move);
    patrol->SetMove(move.get());
    auto check = std::make_shared<CheckPosition>();
    check->SetVariablePointName("p");
    check->SetVariableBoolName("near");
    check->SetSqrDistance(2.25f);
    patrol->AddChild(check);

    // Serialize writes one node with the ids of its children, so the children's texts go in as
    // entries of their own. The patrol comes first because the first entry becomes the main node.
    auto root = Load({patrol->Serialize(), move->Serialize(), check->Serialize()});
    auto& read = static_cast<WaypointsPatrol&>(*root->MainNode());
    EXPECT_EQ(read.Name(), "walk");
    EXPECT_EQ(read.Repeat(), RepeatType::None);
    EXPECT_EQ(read.StoredId(), patrol->StoredId());
    EXPECT_EQ(read.RouteName(), "EnemyRoute");
    EXPECT_EQ(read.VariableName(), "patrolPoint");
    EXPECT_EQ(read.Mode(), PatrolMode::PinPong);
    ASSERT_EQ(read.Childs().size(), 2u);
    EXPECT_EQ(read.Move(), read.Childs()[0].get());
    EXPECT_EQ(read.Move()->AimOfMovementName(), "patrolPoint");
    auto& readCheck = static_cast<CheckPosition&>(*read.Childs()[1]);
    EXPECT_EQ(readCheck.VariableBoolName(), "near");
    EXPECT_FLOAT_EQ(readCheck.SqrDistance(), 2.25f);
    EXPECT_EQ(read.Serialize(), patrol->Serialize());
}

TEST_F(RootLoadTreeTest, ChildsKeyIsWrittenOnlyWithChildrenAndWithoutTrailingPlus) {
    auto node = std::make_shared<Parallel>();
    EXPECT_EQ(nlohmann::json::parse(node->Serialize()).count("childs"), 0u);
    auto a = std::make_shared<Parallel>();
    auto b = std::make_shared<Parallel>();
    node->AddChild(a);
    node->AddChild(b);
    EXPECT_EQ(nlohmann::json::parse(node->Serialize())["childs"], a->Id() + "+" + b->Id());
}

class AIAssetTest : public test::TreeFixture {};

TEST_F(AIAssetTest, FailedLoadIsRememberedAndNotParsedAgain) {
    auto asset = std::make_shared<const AIAsset>("ai/Broken", Texts{R"({"nodeType":"Stand")"});
    mind->SetAiTree(asset);
    // Without the remembered failure, a tick that asked for the tree again would parse and log
    // again; one line after five ticks shows that this does not happen.
    for (int i = 0; i < 5; ++i) mind->Tick();
    int lines = 0;
    for (const auto& line : LogCapture().Lines()) lines += line.text.find("ai/Broken") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(mind->RootInstance(), nullptr);

    AIAsset::Release();  // a scene switch: the next request parses again
    EXPECT_EQ(asset->GetTreeRootInstance(), nullptr);
    // The capture still holds the first line, so the count starts over at zero and comes to 2: one
    // from the first attempt and one from the request after Release.
    lines = 0;
    for (const auto& line : LogCapture().Lines()) lines += line.text.find("ai/Broken") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 2);
}

TEST_F(AIAssetTest, TwoUnitsGetDistinctTrees) {
    AIAsset asset("ai/Two", Texts{R"({"nodeType":"Sequencer","nodeId":"q","childs":"a"})",
                                  R"({"nodeType":"Stand","nodeId":"a"})"});
    auto first = asset.GetTreeRootInstance();
    auto second = asset.GetTreeRootInstance();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->MainNode(), second->MainNode());
    // Runs the first tree alone. Its Stand child succeeds and with it the sequencer, while the
    // second tree stays at None, so the two share no run state.
    first->In(*mind);
    EXPECT_EQ(first->MainNode()->State(), NodeActionResult::Success);
    EXPECT_EQ(second->MainNode()->State(), NodeActionResult::None);
}

TEST_F(AIAssetTest, AssetWithoutNodesGivesNoTree) {
    AIAsset asset("ai/Empty", Texts{"{}", R"({"nodeType":"Dance"})"});
    EXPECT_EQ(asset.GetTreeRootInstance(), nullptr);
}

TEST_F(AIAssetTest, MalformedAssetFileIsReportedWithItsPath) {
    EXPECT_EQ(AIAsset::Load("ai/NoSuchTree"), nullptr);
    bool found = false;
    for (const auto& line : LogCapture().Lines()) found = found || line.text.find("ai/NoSuchTree") != std::string::npos;
    EXPECT_TRUE(found);
}

// Each unit copies its tree; a child listed twice at every level of a chain
// doubles the copy at each one, so this 30-line asset would be 2^27 leaves.
const char* const kDoublingTree = R"({"serializedNodes": [
  "{\"nodeType\":\"Sequencer\",\"nodeId\":\"n01\",\"childs\":\"n02+n02\"}",
  "{\"nodeType\":\"Sequencer\",\"nodeId\":\"n02\",\"childs\":\"n03+n03\"}",
  "{\"nodeType\":\"Sequencer\",\"nodeId\":\"n03\",\"childs\":\"n04+n04\"}",
  "{\"nodeType\":\"Sequencer\",\"nodeId\":\"n04\",\"childs\":\"n05+n05\"}",
  "{\"nodeType\":\"Sequencer\",\"nodeId\":\"n05\",\"childs\":\"n06+n06\"}",
  "{\"nodeType\":\"Sequencer\",\"nodeId\":\"n06\",\"childs\":\"n07+n07\"}",
  "{\"nodeType\":\"Sequencer\",\"nodeId\":\"n07\",\"childs\":\"n08+n08\"}",
  "{\"nodeType\":\"Sequencer\",\"nodeId\":\"n08\",\"childs\":\"n09+n09\"}",
  "{\"nodeType\":\"Sequencer\",\"nodeId\":\"n09\",\"childs\":\"n10+n10\"}",
  "{\"nodeType\":\"Sequencer\",\"nodeId\":\"n10\",\"childs\":\"n11+n11\"}",
  "{\"nodeType\":\"Sequencer\",\"nodeId\":\"n11\",\"childs\":\"n12+n12\"}",
  "{\"nodeType\":\"Sequencer\",\"nodeId\":\"n12\",\"childs\":\"n13+n13\"}",
  "{\"nodeType\":\"Sequencer\",\"nodeId\":\"n13\",\"childs\":\"n14+n14\"}",
  "{\"nodeType\":\"Sequencer\",\"nodeId\":\"n14\",\"childs\":\"n15+n15\"}",
  "{\"nodeType\":\"Sequencer\",\"nodeId\":\"n15\",\"childs\":\"n16+n16\"}",
  "{\"nodeType\":\"Sequencer\",\"nodeId\":\"n16\",\"childs\":\"n17+n17\"}",
  "{\"nodeType\":\"Sequencer\",\"nodeId\":\"n17\",\"childs\":\"n18+n18\"}",
  "{\"nodeType\":\"Sequencer\",\"nodeId\":\"n18\",\"childs\":\"n19+n19\"}",
  "{\"nodeType\":\"Sequencer\",\"nodeId\":\"n19\",\"childs\":\"n20+n20\"}",
  "{\"nodeType\":\"Sequencer\",\"nodeId\":\"n20\",\"childs\":\"n21+n21\"}",
  "{\"nodeType\":\"Sequencer\",\"nodeId\":\"n21\",\"childs\":\"n22+n22\"}",
  "{\"nodeType\":\"Sequencer\",\"nodeId\":\"n22\",\"childs\":\"n23+n23\"}",
  "{\"nodeType\":\"Sequencer\",\"nodeId\":\"n23\",\"childs\":\"n24+n24\"}",
  "{\"nodeType\":\"Sequencer\",\"nodeId\":\"n24\",\"childs\":\"n25+n25\"}",
  "{\"nodeType\":\"Sequencer\",\"nodeId\":\"n25\",\"childs\":\"n26+n26\"}",
  "{\"nodeType\":\"Sequencer\",\"nodeId\":\"n26\",\"childs\":\"n27+n27\"}",
  "{\"nodeType\":\"Sequencer\",\"nodeId\":\"n27\",\"childs\":\"n28+n28\"}",
  "{\"nodeType\":\"Stand\",\"nodeId\":\"n28\"}"
]})";

class TreeAssetFileTest : public test::TreeFixture {
protected:
    // The base class has to call this after construction: a virtual call from its constructor
    // would not reach this override, and root_ would not exist yet.
    void Configure(engine::RuntimeOptions& options) override { options.resourcesRoot = root_.Path(); }
    // Takes the path as AIAsset::Load does, without the extension. The parent folder is made first
    // because ofstream does not create folders, and the stream is a temporary that closes at the
    // end of the statement, so the text is written out before a load reads it.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root_.Path() / path).parent_path());
        std::ofstream(root_.Path() / (path + ".json")) << text;
    }
    bool Logged(const std::string& a, const std::string& b) {
        for (const auto& line : LogCapture().Lines()) {
            if (line.text.find(a) != std::string::npos && line.text.find(b) != std::string::npos) return true;
        }
        return false;
    }

private:
    test::TempDirectory root_{"trees"};
};

TEST_F(TreeAssetFileTest, ATreeWhoseChildsDoubleAtEveryLevelIsRefusedAtTheUnitsSpawn) {
    Write("ai/Doubling", kDoublingTree);
    // Load succeeds on the list of 28 texts; the repeated child is found when SetAiTree makes the
    // mind ask for its tree. The first entry, n01, already lists n02 twice, so the message names
    // n02. Refusing here avoids copying 2^27, about 134 million, leaves.
    auto asset = AIAsset::Load("ai/Doubling");
    ASSERT_NE(asset, nullptr) << "the file itself is well formed";
    ASSERT_EQ(asset->SerializedNodes().size(), 28u);
    mind->SetAiTree(asset);
    EXPECT_EQ(mind->RootInstance(), nullptr);
    EXPECT_TRUE(Logged("ai/Doubling", "lists one child twice: n02"));
}

struct TreeSizeCase {
    const char* name;
    int nodes;
    bool loads;
    friend void PrintTo(const TreeSizeCase& c, std::ostream* os) { *os << c.name; }
};

class TreeSizeTest : public RootLoadTreeTest, public ::testing::WithParamInterface<TreeSizeCase> {};

TEST_P(TreeSizeTest, ATreeLoadsUpToTheMostNodesAndNoFurther) {
    // One sequencer over leaves: as many nodes as the case names.
    const int leaves = GetParam().nodes - 1;
    // Entry 0 is held free for the main node, whose childs text is complete only after the loop.
    // The main node has to be first in the list.
    Texts texts{""};
    std::string childs;
    for (int i = 0; i < leaves; ++i) {
        const std::string id = "leaf" + std::to_string(i);
        // The plus goes in front of each id but the first: three leaves give leaf0+leaf1+leaf2.
        childs += (i ? "+" : "") + id;
        texts.push_back(R"({"nodeType":"Stand","nodeId":")" + id + R"("})");
    }
    texts[0] = R"({"nodeType":"Sequencer","nodeId":"main","childs":")" + childs + R"("})";
    auto root = Load(texts, GetParam().loads);
    if (GetParam().loads) {
        ASSERT_NE(root->MainNode(), nullptr);
        EXPECT_EQ(root->MainNode()->Childs().size(), static_cast<std::size_t>(leaves));
        EXPECT_EQ(ErrorLines(), 0);
    } else {
        EXPECT_EQ(root->MainNode(), nullptr);
        EXPECT_EQ(ErrorLines(), 1) << "one line naming the asset";
    }
}

// The two rows sit on both sides of the limit: kMaxNodes nodes load, one more is refused, and the
// main node counts towards the limit.
INSTANTIATE_TEST_SUITE_P(Table, TreeSizeTest,
                         ::testing::Values(TreeSizeCase{"AtTheMost", Root::kMaxNodes, true},
                                           TreeSizeCase{"OneOverTheMost", Root::kMaxNodes + 1, false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tarnvale
