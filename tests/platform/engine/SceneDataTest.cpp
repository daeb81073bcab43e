/*
 * Checks how scenes and templates written as JSON become live objects, and what is left standing
 * when the data is wrong. A test writes files under the resources root, loads them through the
 * scene manager or Resources, then inspects the active scene, the captured log and a journal of
 * creation and start events. Small registered components receive settings from the files and
 * record what they saw. Two parameterised tables hold the faulty inputs, pairing each with the log
 * text it must cause and the objects that must still be built.
 */
#include "platform/engine/SceneData.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Ref;
using engine::Resources;
using engine::SceneManager;

// Shared by every Probe and filled from their handlers, so its order is the order in which the
// handlers ran. The fixture's Configure empties it, and tests clear it again when only later
// events matter.
std::vector<std::string> g_journal;

// Records what it was given and when: the settings serve the field checks, the journal lines serve
// the order checks. The defaults of label, count and speed are neither empty nor zero, so a field
// left at its default can be told from one that was merely zeroed.
class Probe : public engine::Component {
public:
    struct Settings {
        std::string label = "none";
        int count = 1;
        float speed = 2.5f;
        bool flag = false;
        std::vector<int> numbers;
    };
    // Notes whether OnCreate had already run. Settings must arrive first, because OnCreate puts
    // the label in the journal and would otherwise write "create none".
    void Configure(const Settings& s) {
        settings = s;
        configuredAfterCreate = created_;
    }
    Settings settings;
    bool configuredAfterCreate = false;

protected:
    void OnCreate() override {
        created_ = true;
        g_journal.push_back("create " + settings.label);
    }
    void OnStart() override { g_journal.push_back("start " + settings.label); }

private:
    bool created_ = false;
};
// The names listed here are the JSON keys, so a new member of Settings must be added to the list
// before a file can set it. The WITH_DEFAULT form gives a missing key the member's default value
// instead of throwing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Probe::Settings, label, count, speed, flag, numbers)
TARNVALE_REGISTER_COMPONENT(Probe);

// Holds several kinds of reference side by side: to a component, an object, a transform, a list of
// components and a template. The Ref members are written in the file as object paths and end up
// pointing at live objects, while spawn only keeps its path.
class Linker : public engine::Component {
public:
    struct Settings {
        Ref<Linker> partner;
        Ref<GameObject> target;
        Ref<engine::Transform> anchor;
        std::vector<Ref<Probe>> probes;
        engine::TemplateRef spawn;
    };
    void Configure(const Settings& s) { settings = s; }
    Settings settings;
    // What OnCreate saw: references are live before creation handlers run.
    bool partnerLiveAtCreate = false;

protected:
    // For ShopPanel in the Links scene the partner sits on Hud, which the file lists later. This
    // is therefore true only if the tree is built and linked before the first handler runs.
    void OnCreate() override { partnerLiveAtCreate = static_cast<bool>(settings.partner); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Linker::Settings, partner, target, anchor, probes, spawn)
TARNVALE_REGISTER_COMPONENT(Linker);

// Carries one number that tests change by hand, to show that the change does not reach other
// copies, the template or the next visit to the scene.
class Counter : public engine::Component {
public:
    struct Settings {
        int hits = 0;
    };
    // Copies the number out, so hits belongs to the component and later changes leave the settings
    // it came from alone.
    void Configure(const Settings& s) { hits = s.hits; }
    int hits = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Counter::Settings, hits)
TARNVALE_REGISTER_COMPONENT(Counter);

// Has no Settings, so a file can name it but has nothing to set on it; a field beside its type is
// reported as unknown, as the FieldOnAComponentWithoutSettings case checks.
class Plain : public engine::Component {};
TARNVALE_REGISTER_COMPONENT(Plain);

// Points the runtime at a resources folder inside the test's data folder and adds helpers to write
// files there, switch to a scene and look at the outcome. Scene and template paths passed to Write
// are relative to that folder and include the scenes or templates prefix and the extension, while
// Load and Resources::Load take the bare name.
class SceneDataTest : public test::SceneFixture {
protected:
    // Needs DataDir to be ready, as the root is built from it. The folder is created here so that
    // it exists even for a test that writes no file.
    void Configure(engine::RuntimeOptions& options) override {
        root_ = DataDir() / "res";
        std::filesystem::create_directories(root_);
        options.resourcesRoot = root_;
        g_journal.clear();
    }
    // Creates the parent folders, so a nested path such as templates/Props/Crate.json works at
    // once. The stream is a temporary that closes at the end of its statement, so the text is in
    // the file before the test goes on to load it.
    void Write(const std::string& relative, const std::string& text) const {
        const auto p = root_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    // Registers the data scene and steps until the switch has taken effect.
    void Load(const std::string& name) {
        SceneManager::RegisterFromData(name);
        ASSERT_NE(SceneManager::LoadSceneAsync(name), nullptr);
        // The switch happens some frames after the request, so the number of steps is tied to the
        // manager's own constant. An ASSERT that fails in this helper leaves only the helper, and
        // the calling test carries on.
        Step(SceneManager::kLoadFrames);
        ASSERT_EQ(SceneManager::ActiveSceneName(), name);
    }
    // Gives the first object of that name in scene order, or null when there is none. With
    // duplicate names the later ones cannot be reached this way.
    static GameObject* Named(const std::string& name) {
        for (GameObject* o : SceneManager::ActiveScene().Objects()) {
            if (o->Name() == name) return o;
        }
        return nullptr;
    }
    // Keeps the order in which the scene lists its objects, so comparing the result checks build
    // order as well as presence.
    std::vector<std::string> ObjectNames() const {
        std::vector<std::string> out;
        for (GameObject* o : SceneManager::ActiveScene().Objects()) out.push_back(o->Name());
        return out;
    }
    // True when one single line has the wanted level and contains every fragment, in whatever
    // order. Fragments spread over two lines do not count, which lets a test demand that file,
    // object and reason are reported together.
    bool Logged(LogLevel level, const std::vector<std::string>& fragments) const {
        // The cast drops the const of this method so that LogCapture can be called on the fixture;
        // the lines are only read.
        for (const auto& line : const_cast<SceneDataTest*>(this)->LogCapture().Lines()) {
            if (line.level != level) continue;
            bool all = true;
            for (const auto& f : fragments) all = all && line.text.find(f) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
    std::filesystem::path root_;
};

TEST_F(SceneDataTest, BuildsTheTreeInFileOrderWithEveryFieldThenCreatesAndStartsInThatOrder) {
    // The expected order is depth first: Deep follows its parent Left and comes before Left's
    // siblings Hidden and Right, and Second comes after the whole World tree. Left gives neither
    // count nor speed, so the defaults can be checked on it.
    Write("scenes/Sample.json", R"({"objects": [
      {"name": "World", "layer": "UI", "tag": "Respawn", "position": [1, 2, 3], "rotation": [0, 90, 0],
       "scale": [2, 2, 2],
       "components": [{"type": "Probe", "label": "world", "count": 7, "speed": 0.5, "flag": true,
                       "numbers": [3, 1, 2]},
                      {"type": "Plain"}],
       "children": [
         {"name": "Left", "position": [0, 0, 1], "components": [{"type": "Probe", "label": "left"}],
          "children": [{"name": "Deep", "components": [{"type": "Probe", "label": "deep"}]}]},
         {"name": "Hidden", "active": false, "components": [{"type": "Probe", "label": "hidden"}]},
         {"name": "Right", "components": [{"type": "Probe", "label": "right"}]}
       ]},
      {"name": "Second", "components": [{"type": "Probe", "label": "second"}]}
    ]})");
    Load("Sample");

    EXPECT_EQ(ObjectNames(), (std::vector<std::string>{"World", "Left", "Deep", "Hidden", "Right", "Second"}));
    GameObject* world = Named("World");
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->Layer(), engine::LayerMask::LayerFromName("UI"));
    EXPECT_EQ(world->Tag(), "Respawn");
    // World has no parent, so its listed position is also its world position. Left, checked below,
    // has local z 1: scaled by 2 and turned 90 degrees about y this becomes 2 along x, and added
    // to World's x of 1 it gives 3.
    EXPECT_NEAR(world->GetTransform().Position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(world->GetTransform().EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(world->GetTransform().LocalScale().x, 2.0f, 1e-5f);
    // A child's position is local: one unit forward of a parent turned 90 degrees and scaled by 2.
    EXPECT_NEAR(Named("Left")->GetTransform().Position().x, 3.0f, 1e-4f);
    EXPECT_EQ(Named("Deep")->Parent(), Named("Left"));
    EXPECT_EQ(world->GetTransform().ChildCount(), 3);
    EXPECT_FALSE(Named("Hidden")->ActiveSelf());
    EXPECT_EQ(Named("Second")->Parent(), nullptr);

    const Probe* p = world->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->settings.label, "world");
    EXPECT_EQ(p->settings.count, 7);
    EXPECT_FLOAT_EQ(p->settings.speed, 0.5f);
    EXPECT_TRUE(p->settings.flag);
    EXPECT_EQ(p->settings.numbers, (std::vector<int>{3, 1, 2}));
    EXPECT_FALSE(p->configuredAfterCreate);
    EXPECT_NE(world->GetComponent<Plain>(), nullptr);
    // Defaults stay where the file says nothing.
    EXPECT_EQ(Named("Left")->GetComponent<Probe>()->settings.count, 1);
    EXPECT_FLOAT_EQ(Named("Left")->GetComponent<Probe>()->settings.speed, 2.5f);

    // Hidden is built but inactive, so its creation handler does not run and it is absent here.
    // There are no start lines yet either: creation belongs to the load, starting to the frame
    // stepped next.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"create world", "create left", "create deep", "create right",
                                                   "create second"}));
    Step();
    EXPECT_EQ(g_journal,
              (std::vector<std::string>{"create world", "create left", "create deep", "create right", "create second",
                                        "start world", "start left", "start deep", "start right", "start second"}));
    EXPECT_EQ(LogCapture().Count(LogLevel::Error), 0);
    // Valid data must load without a warning of this kind; warnings that do not mention scene data
    // would not fail the test.
    EXPECT_FALSE(Logged(LogLevel::Warning, {"Scene data"}));
}

TEST_F(SceneDataTest, ReferencesAcrossTheTreeAreLiveBeforeCreationAndMissingOnesAreEmptyAndLogged) {
    // ShopPanel and Hud name each other as partner, so no build order alone could satisfy both;
    // references can be resolved only once both objects exist. Paths begin at the scene's top
    // level and go down by slashes. The Linker on Hud holds three wrong references, each wrong in
    // its own way.
    Write("scenes/Links.json", R"({"objects": [
      {"name": "UIRoot", "children": [{"name": "Panels", "children": [
        {"name": "ShopPanel", "components": [{"type": "Linker", "partner": "Hud", "target": "Hud",
                                              "anchor": "UIRoot", "probes": ["Hud", "UIRoot/Panels/P"]}]},
        {"name": "P", "components": [{"type": "Probe", "label": "p"}]}]}]},
      {"name": "Hud", "components": [{"type": "Probe", "label": "hud"},
                                     {"type": "Linker", "partner": "UIRoot/Panels/ShopPanel",
                                      "target": "Nowhere/Else", "anchor": 5, "probes": ["UIRoot"]}]}
    ]})");
    Load("Links");
    GameObject* shop = Named("ShopPanel");
    GameObject* hud = Named("Hud");
    ASSERT_TRUE(shop && hud);
    const Linker* a = shop->GetComponent<Linker>();
    const Linker* b = hud->GetComponent<Linker>();
    ASSERT_TRUE(a && b);
    // The path names an object and the type of the Ref picks what is taken from it: "Hud" gives
    // the Linker for partner, the object itself for target and the Probe for the first entry of
    // probes.
    EXPECT_EQ(a->settings.partner.Get(), b);
    EXPECT_EQ(b->settings.partner.Get(), a);
    EXPECT_TRUE(a->partnerLiveAtCreate);
    EXPECT_TRUE(b->partnerLiveAtCreate);
    EXPECT_EQ(a->settings.target.Get(), hud);
    EXPECT_EQ(a->settings.anchor.Get(), &Named("UIRoot")->GetTransform());
    ASSERT_EQ(a->settings.probes.size(), 2u);
    EXPECT_EQ(a->settings.probes[0].Get(), hud->GetComponent<Probe>());
    EXPECT_EQ(a->settings.probes[1].Get(), Named("P")->GetComponent<Probe>());

    // Missing path, wrong kind, and an object without the wanted component.
    EXPECT_FALSE(b->settings.target.IsSet());
    EXPECT_FALSE(b->settings.anchor.IsSet());
    // A reference that fails inside a list leaves an empty entry and does not shorten the list, so
    // the other entries would keep their positions.
    ASSERT_EQ(b->settings.probes.size(), 1u);
    EXPECT_FALSE(b->settings.probes[0].IsSet());
    EXPECT_TRUE(Logged(LogLevel::Error, {"scenes/Links.json", "object 'Hud'", "component 'Linker'",
                                         "no object at the path 'Nowhere/Else'"}));
    EXPECT_TRUE(Logged(LogLevel::Error, {"object 'Hud'", "a reference must be a path text"}));
    EXPECT_TRUE(Logged(LogLevel::Error, {"object 'Hud'", "the object at 'UIRoot' has no 'Probe' component"}));
    // One error for each bad reference. A double report, or an error about one of the valid
    // references, would change the count.
    EXPECT_EQ(LogCapture().Count(LogLevel::Error), 3);

    // A Ref follows its target's death like any other.
    engine::Destroy(hud);
    // After this frame the Ref tests false but still reports a destroyed target, which sets it
    // apart from the Refs above that were never set.
    Step();
    EXPECT_FALSE(a->settings.partner);
    EXPECT_TRUE(a->settings.partner.IsDestroyed());
}

TEST_F(SceneDataTest, ATemplateInstantiatedThreeTimesGivesThreeIndependentTrees) {
    // The template's own position of 50 on each axis differs from every position passed to
    // Instantiate below, so a root left where the file put it would be noticed. The target "Lid"
    // is a path from the template's root, not from the scene.
    Write("templates/Props/Crate.json", R"({"name": "Crate", "layer": "Water", "scale": [3, 3, 3],
      "position": [50, 50, 50],
      "components": [{"type": "Counter", "hits": 4}, {"type": "Linker", "target": "Lid", "partner": "",
                      "spawn": "Props/Loot"}],
      "children": [{"name": "Lid", "position": [0, 1, 0], "components": [{"type": "Probe", "label": "lid"}]}]})");
    auto templ = Resources::Load("Props/Crate");
    ASSERT_NE(templ, nullptr);
    EXPECT_EQ(templ->name, "Crate");
    EXPECT_EQ(Resources::Load("Props/Crate"), templ) << "read once, then kept";

    auto& holder = GameObject::Create("Holder");
    std::vector<GameObject*> copies;
    for (int i = 0; i < 3; ++i) {
        // Clearing in each round isolates one call: the single "create lid" must be there when
        // Instantiate returns, with no frame stepped.
        g_journal.clear();
        copies.push_back(&engine::Instantiate(*templ, {static_cast<float>(i * 10), 0, 0}, engine::Euler(0, 0, 0),
                                              &holder.GetTransform()));
        EXPECT_EQ(g_journal, std::vector<std::string>{"create lid"}) << "creation inside the call";
    }
    for (int i = 0; i < 3; ++i) {
        GameObject& c = *copies[static_cast<std::size_t>(i)];
        EXPECT_EQ(c.Name(), "Crate");
        EXPECT_EQ(c.Parent(), &holder);
        EXPECT_EQ(c.Layer(), engine::LayerMask::LayerFromName("Water"));
        EXPECT_NEAR(c.GetTransform().Position().x, i * 10.0f, 1e-5f) << "Instantiate places the root";
        // The call supplies position and rotation, but the scale still comes from the file.
        EXPECT_NEAR(c.GetTransform().LocalScale().y, 3.0f, 1e-5f);
        EXPECT_TRUE(c.ActiveInHierarchy());
        const Linker* link = c.GetComponent<Linker>();
        ASSERT_NE(link, nullptr);
        // References inside a template point into their own copy.
        EXPECT_EQ(link->settings.target.Get(),
                  c.GetTransform().Find("Lid") ? &c.GetTransform().Find("Lid")->GetGameObject() : nullptr);
        EXPECT_EQ(link->settings.partner.Get(), link) << "\"\" is the template's root";
        EXPECT_EQ(link->settings.spawn.path, "Props/Loot");
        // Lid sits one unit above a root at height 0 that is scaled by 3, so its world height is 0
        // + 1 * 3 = 3.
        EXPECT_NEAR(c.GetTransform().Find("Lid")->Position().y, 3.0f, 1e-5f);
    }
    // Changes the first copy only. The checks that follow read the other copies and then a fresh
    // one, so state shared between copies or with the template would show up.
    copies[0]->GetComponent<Counter>()->hits = 99;
    copies[0]->GetTransform().Find("Lid")->GetGameObject().GetComponent<Probe>()->settings.label = "changed";
    EXPECT_EQ(copies[1]->GetComponent<Counter>()->hits, 4);
    EXPECT_EQ(copies[2]->GetComponent<Counter>()->hits, 4);
    EXPECT_EQ(copies[2]->GetTransform().Find("Lid")->GetGameObject().GetComponent<Probe>()->settings.label, "lid");
    GameObject& fourth = engine::Instantiate(*templ);
    EXPECT_EQ(fourth.GetComponent<Counter>()->hits, 4) << "the template itself is untouched";
    EXPECT_NE(fourth.GetComponent<Counter>(), copies[0]->GetComponent<Counter>());

    // A destroyed copy takes nothing of the others with it.
    engine::Destroy(copies[1]);
    Step();
    EXPECT_TRUE(copies[0]->GetComponent<Linker>()->settings.target);
    EXPECT_TRUE(copies[2]->GetComponent<Linker>()->settings.target);
    EXPECT_EQ(LogCapture().Count(LogLevel::Error), 0);
}

TEST_F(SceneDataTest, AnInactiveTemplateWaitsAndCodeTemplatesWin) {
    Write("templates/Sleeper.json", R"({"active": false, "components": [{"type": "Probe", "label": "zz"}]})");
    auto t = Resources::Load("Sleeper");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name, "Sleeper") << "named after its path when the file gives no name";
    GameObject& s = engine::Instantiate(*t);
    EXPECT_FALSE(s.ActiveSelf());
    // An inactive root holds back the creation handlers of its components. SetActive then runs
    // them inside the call, without waiting for a frame.
    EXPECT_TRUE(g_journal.empty());
    s.SetActive(true);
    EXPECT_EQ(g_journal, std::vector<std::string>{"create zz"});

    engine::Template code;
    code.name = "FromCode";
    // The path was already loaded from its file above, so a registered template has to win over
    // the one kept from that load, not just over the file.
    Resources::RegisterTemplate("Sleeper", code);
    EXPECT_EQ(Resources::Load("Sleeper")->name, "FromCode");
}

TEST_F(SceneDataTest, TemplatePathsAreCheckedAndUnknownOnesGiveNothing) {
    // This file does exist outside the templates folder, so a null result for "../scenes/Secret"
    // comes from the path check and not from a missing file.
    Write("scenes/Secret.json", R"({"objects": []})");
    // A well-formed path without a file is an ordinary miss and gives null without an error. The
    // paths in the loop are malformed, and those are logged as well.
    EXPECT_EQ(Resources::Load("Props/Missing"), nullptr);
    EXPECT_EQ(LogCapture().Count(LogLevel::Error), 0);
    // The list includes climbing out at the start and in the middle, an absolute path, a backslash
    // and a semicolon.
    for (const char* bad : {"../scenes/Secret", "/etc/passwd", "a\\b", "x;y", "", "Props/../../x"}) {
        EXPECT_EQ(Resources::Load(bad), nullptr) << bad;
    }
    EXPECT_GE(LogCapture().Count(LogLevel::Error), 6);
    // A scene name is checked the same way.
    LogCapture().Clear();
    // Load insists that the switch to this name succeeds, so a refused name leads to an empty
    // active scene rather than a load that does not happen.
    Load("../Secret");
    EXPECT_TRUE(SceneManager::ActiveScene().Objects().empty());
    EXPECT_TRUE(Logged(LogLevel::Error, {"refused"}));
}

// One faulty scene file and its expected outcome. The name becomes part of the generated test's
// name, so it must be unique within the table and hold only characters that gtest accepts there.
struct BadCase {
    const char* name;
    const char* text;  // nullptr: no file at all
    LogLevel level;
    const char* fragment;
    std::vector<std::string> objects;  // what still gets built
};

// gtest finds this by argument-dependent lookup and shows the case name in its messages; without
// it the struct would be printed as raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// SceneDataTest is already a gtest fixture, so only the parameter interface is added; deriving
// from TestWithParam as well would bring in a second Test base.
class SceneDataBadTest : public SceneDataTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(SceneDataBadTest, IsLoggedWithFileAndPathAndTheRestIsBuilt) {
    const BadCase& c = GetParam();
    // A null text leaves the file unwritten, which is how the MissingFile case works.
    if (c.text) Write("scenes/Bad.json", c.text);
    Load("Bad");
    EXPECT_EQ(ObjectNames(), c.objects);
    // The file name and the reason must stand in the same log line, at exactly the level given by
    // the case.
    EXPECT_TRUE(Logged(c.level, {"scenes/Bad.json", c.fragment})) << c.fragment;
    Step(2);  // and the scene runs on
}

// The loss is expected to stay local. A file that cannot be read as a whole gives no objects; a
// bad entry loses only itself, so of [7, B] B remains; a bad component, field or key leaves its
// object in place. Unknown fields and keys are warnings, while unknown component types and layers
// are errors. An object whose name is not a text is still built, as "GameObject". In errors a
// nested object appears by its path, such as 'A/B'.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneDataBadTest,
    ::testing::Values(
        BadCase{"MissingFile", nullptr, LogLevel::Error, "missing", {}},
        BadCase{"MalformedJson", R"({"objects": [{"name": "A",)", LogLevel::Error, "not valid JSON", {}},
        BadCase{"NotAnObject", R"([1, 2])", LogLevel::Error, "must hold a JSON object", {}},
        BadCase{"ObjectsNotAList", R"({"objects": 3})", LogLevel::Error, "\"objects\" must be a list", {}},
        BadCase{"EntryNotAnObject",
                R"({"objects": [7, {"name": "B"}]})",
                LogLevel::Error,
                "an object entry must be a JSON object",
                {"B"}},
        BadCase{"UnknownComponent",
                R"({"objects": [{"name": "A", "components": [{"type": "Nope"}, {"type": "Probe"}]}]})",
                LogLevel::Error,
                "object 'A': unknown component type 'Nope'",
                {"A"}},
        BadCase{"ComponentWithoutType",
                R"({"objects": [{"name": "A", "components": [{"label": 1}]}]})",
                LogLevel::Error,
                "object 'A': a component entry needs a \"type\"",
                {"A"}},
        BadCase{"WrongFieldKind",
                R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [
                    {"type": "Probe", "count": "many"}]}]}]})",
                LogLevel::Error,
                "object 'A/B', component 'Probe': field \"count\" has the wrong kind",
                {"A", "B"}},
        BadCase{"FloatTooBigForAnInteger",
                R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 1e300}]}]})",
                LogLevel::Error,
                "field \"count\" must be a whole number",
                {"A"}},
        BadCase{"HugeNumberInAList",
                R"({"objects": [{"name": "A", "components": [{"type": "Probe", "numbers": [1, 1e40]}]}]})",
                LogLevel::Error,
                "field \"numbers\" holds a number out of range",
                {"A"}},
        BadCase{"FieldNestedTooDeep",
                R"({"objects": [{"name": "A", "components": [{"type": "Probe", "numbers":
                    [[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]}]}]})",
                LogLevel::Error,
                "field \"numbers\" nests too deep",
                {"A"}},
        BadCase{"UnknownField",
                R"({"objects": [{"name": "A", "components": [{"type": "Probe", "colour": "red"}]}]})",
                LogLevel::Warning,
                "unknown field \"colour\"",
                {"A"}},
        BadCase{"FieldOnAComponentWithoutSettings",
                R"({"objects": [{"name": "A", "components": [{"type": "Plain", "x": 1}]}]})",
                LogLevel::Warning,
                "component 'Plain': unknown field \"x\"",
                {"A"}},
        BadCase{"UnknownLayer",
                R"({"objects": [{"name": "A", "layer": "Lava"}]})",
                LogLevel::Error,
                "must name a known layer (Lava)",
                {"A"}},
        BadCase{"BadPosition",
                R"({"objects": [{"name": "A", "position": [1, "x", 3]}]})",
                LogLevel::Error,
                "\"position\" must be a list of three finite numbers",
                {"A"}},
        BadCase{"BadName", R"({"objects": [{"name": 5}]})", LogLevel::Error, "\"name\" must be a text", {"GameObject"}},
        BadCase{"UnknownObjectKey",
                R"({"objects": [{"name": "A", "colour": 1}]})",
                LogLevel::Warning,
                "unknown key \"colour\"",
                {"A"}},
        BadCase{"ChildrenNotAList",
                R"({"objects": [{"name": "A", "children": {}}]})",
                LogLevel::Error,
                "\"children\" must be a list",
                {"A"}},
        BadCase{"BadTemplateReference",
                R"({"objects": [{"name": "A", "components": [{"type": "Linker", "spawn": "../../etc"}]}]})",
                LogLevel::Error,
                "not a valid template path",
                {"A"}}),
    [](const ::testing::TestParamInfo<BadCase>& p) { return std::string(p.param.name); });

TEST_F(SceneDataTest, AWrongFieldKeepsItsDefaultAndTheOtherFieldsStillArrive) {
    // label and speed are good, count is a list and numbers contains a text. Fields have to be
    // taken one at a time: converting the whole Settings in one go would throw at the first bad
    // field and lose the good ones after it. The whole number 9 is accepted for the float.
    Write("scenes/Mixed.json", R"({"objects": [{"name": "A", "components": [
      {"type": "Probe", "label": "kept", "count": [1], "speed": 9, "numbers": [1, "two"]}]}]})");
    Load("Mixed");
    const Probe* p = Named("A")->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->settings.label, "kept");
    EXPECT_FLOAT_EQ(p->settings.speed, 9.0f);
    EXPECT_EQ(p->settings.count, 1);
    // One bad element rejects the whole list; the valid 1 before it is not kept.
    EXPECT_TRUE(p->settings.numbers.empty());
    EXPECT_EQ(g_journal, std::vector<std::string>{"create kept"});
}

TEST_F(SceneDataTest, NestingBeyondTheLimitIsCutAndLogged) {
    // Builds a single chain of objects ten levels deeper than the limit. The second loop closes
    // what the first one opened, so the text is valid JSON and only its depth is wrong.
    std::string text = R"({"objects": [)";
    const int depth = engine::SceneData::kMaxDepth + 10;
    for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    text += "]}";
    Write("scenes/Deep.json", text);
    Load("Deep");
    // With one object per level the count equals the depth reached: everything down to the limit
    // is built and the ten levels below it are dropped.
    EXPECT_EQ(SceneManager::ActiveScene().ObjectCount(), engine::SceneData::kMaxDepth);
    EXPECT_TRUE(Logged(LogLevel::Error, {"scenes/Deep.json", "nest deeper than"}));
}

TEST_F(SceneDataTest, SwitchingBackRebuildsTheSceneFromItsFile) {
    Write("scenes/One.json", R"({"objects": [{"name": "A", "components": [{"type": "Counter", "hits": 2}]}]})");
    Write("scenes/Two.json", R"({"objects": []})");
    Load("One");
    // Changes the live object only. Finding 2 again at the end shows that the switch discarded
    // this object and that the new one took its value from the scene's data.
    Named("A")->GetComponent<Counter>()->hits = 50;
    Load("Two");
    EXPECT_EQ(Named("A"), nullptr);
    // Load registers the name a second time here, so registering a scene that is already known
    // must be accepted.
    Load("One");
    ASSERT_NE(Named("A"), nullptr);
    EXPECT_EQ(Named("A")->GetComponent<Counter>()->hits, 2);
}

TEST_F(SceneDataTest, APlacedTemplateIsBuiltInPlaceWithTheEntryOverIt) {
    Write("templates/Props/Crate.json", R"({"name": "Crate", "layer": "Water", "position": [7, 0, 0],
      "components": [{"type": "Counter", "hits": 4}, {"type": "Linker", "target": "Lid"}],
      "children": [{"name": "Lid", "position": [0, 1, 0], "components": [{"type": "Probe", "label": "lid"}]}]})");
    // The first Crate entry takes everything from the template. The second replaces name, position
    // and active state, and adds a component and a child of its own. Its added Linker uses scene
    // paths and so must say "Moved/Lid", whereas the template's own Linker says just "Lid".
    Write("scenes/Yard.json", R"({"objects": [
      {"name": "First", "components": [{"type": "Probe", "label": "first"}]},
      {"template": "Props/Crate"},
      {"template": "Props/Crate", "name": "Moved", "position": [0, 0, 5], "active": false,
       "components": [{"type": "Linker", "target": "Moved/Lid", "partner": "Crate"}],
       "children": [{"name": "Extra", "components": [{"type": "Probe", "label": "extra"}]}]},
      {"name": "Last", "components": [{"type": "Linker", "target": "Crate/Lid", "anchor": "Moved/Extra"}]}]})");
    Load("Yard");
    Step();
    EXPECT_EQ(LogCapture().Count(LogLevel::Error), 0);
    // File order holds across the placed copy.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"create first", "create lid", "start first", "start lid"}));

    GameObject* crate = Named("Crate");
    GameObject* moved = Named("Moved");
    ASSERT_NE(crate, nullptr);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(crate->Layer(), engine::LayerMask::LayerFromName("Water"));
    EXPECT_NEAR(crate->GetTransform().Position().x, 7.0f, 1e-5f) << "the template's own placement by default";
    EXPECT_NEAR(moved->GetTransform().Position().x, 0.0f, 1e-5f) << "the entry's placement wins";
    EXPECT_NEAR(moved->GetTransform().Position().z, 5.0f, 1e-5f);
    EXPECT_FALSE(moved->ActiveSelf());
    EXPECT_EQ(crate->GetComponent<Counter>()->hits, 4);
    // The template's own reference stays inside each copy.
    const engine::Transform* crateLid = crate->GetTransform().Find("Lid");
    const engine::Transform* movedLid = moved->GetTransform().Find("Lid");
    ASSERT_NE(crateLid, nullptr);
    ASSERT_NE(movedLid, nullptr);
    EXPECT_EQ(crate->GetComponent<Linker>()->settings.target.Get(), &crateLid->GetGameObject());
    // A component in the entry is added beside one of the same type from the template and does not
    // replace it. The template's comes first, so index 0 was resolved from the copy's root and
    // index 1 from the scene.
    const std::vector<Linker*> movedLinks = moved->GetComponents<Linker>();
    ASSERT_EQ(movedLinks.size(), 2u) << "the template's and the entry's";
    EXPECT_EQ(movedLinks[0]->settings.target.Get(), &movedLid->GetGameObject());
    // The scene reaches into a placed copy through the entry's name.
    EXPECT_EQ(movedLinks[1]->settings.target.Get(), &movedLid->GetGameObject());
    EXPECT_EQ(movedLinks[1]->settings.partner.Get(), crate->GetComponent<Linker>());
    // Children given by the entry join the template's own children under the root of the copy.
    ASSERT_NE(moved->GetTransform().Find("Extra"), nullptr);
    const Linker* last = Named("Last")->GetComponent<Linker>();
    EXPECT_EQ(last->settings.target.Get(), &crateLid->GetGameObject());
    EXPECT_EQ(last->settings.anchor.Get(), moved->GetTransform().Find("Extra"));

    // Waking the inactive copy runs its handlers then.
    g_journal.clear();
    moved->SetActive(true);
    // The template's child comes before the one added by the entry. There are no start lines
    // because no frame has been stepped since the activation.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"create lid", "create extra"}));
}

// Like BadCase, but with template files beside the scene and always expecting an error. Each pair
// in files is a path under the resources root and the text to write there.
struct PlacementCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // extra templates
    const char* scene;
    const char* fragment;
    std::vector<std::string> objects;  // what still gets built, in scene order
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class SceneDataPlacementTest : public SceneDataTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SceneDataPlacementTest, IsRefusedAndLoggedAndTheRestIsBuilt) {
    const PlacementCase& c = GetParam();
    // Templates must be on disk before the load, because they are placed while the scene is being
    // built.
    for (const auto& [path, text] : c.files) Write(path, text);
    Write("scenes/Bad.json", c.scene);
    Load("Bad");
    EXPECT_EQ(ObjectNames(), c.objects);
    // Only one fragment is given, so the cases that care about the file put the end of its path
    // into the fragment. It is the file holding the bad entry: for a fault inside a template that
    // is the template, not the scene.
    EXPECT_TRUE(Logged(LogLevel::Error, {c.fragment})) << c.fragment;
    Step(2);
}

// An entry that cannot be placed is dropped and its siblings stay. In PlacesItselfFurtherDown the
// scene places Ping, Ping places Pong, and Pong asks for Ping again; that last entry is refused,
// leaving one Ping, one Pong and then C. The object path in such an error starts at the root of
// the template being read, hence 'Pong/Ping'. In RootPlacesATemplate only the template key is
// refused, and the root keeps its name and child.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneDataPlacementTest,
    ::testing::Values(
        PlacementCase{"UnknownTemplate",
                      {},
                      R"({"objects": [{"name": "A"}, {"template": "Props/Nowhere", "name": "B"}, {"name": "C"}]})",
                      "scenes/Bad.json', object 'B': no template at 'Props/Nowhere'",
                      {"A", "C"}},
        PlacementCase{"PathOutsideTheData",
                      {},
                      R"({"objects": [{"template": "../scenes/Bad"}, {"name": "C"}]})",
                      "\"template\" must be a template path (../scenes/Bad)",
                      {"C"}},
        PlacementCase{"NotAText",
                      {},
                      R"({"objects": [{"template": 3}, {"name": "C"}]})",
                      "\"template\" must be a template path (number)",
                      {"C"}},
        PlacementCase{"PlacesItself",
                      {{"templates/Loop.json", R"({"name": "Loop", "children": [{"name": "Inner"},
                          {"template": "Loop", "name": "Again"}]})"}},
                      R"({"objects": [{"template": "Loop"}, {"name": "C"}]})",
                      "templates/Loop.json', object 'Loop/Again': the template 'Loop' would place itself",
                      {"Loop", "Inner", "C"}},
        PlacementCase{"PlacesItselfFurtherDown",
                      {{"templates/Ping.json", R"({"name": "Ping", "children": [{"template": "Pong"}]})"},
                       {"templates/Pong.json", R"({"name": "Pong", "children": [{"template": "Ping"}]})"}},
                      R"({"objects": [{"template": "Ping"}, {"name": "C"}]})",
                      "templates/Pong.json', object 'Pong/Ping': the template 'Ping' would place itself",
                      {"Ping", "Pong", "C"}},
        PlacementCase{"RootPlacesATemplate",
                      {{"templates/Odd.json", R"({"name": "Odd", "template": "Odd", "children": [{"name": "In"}]})"}},
                      R"({"objects": [{"template": "Odd"}]})",
                      "a template's root cannot place another template",
                      {"Odd", "In"}}),
    [](const ::testing::TestParamInfo<PlacementCase>& p) { return std::string(p.param.name); });

TEST(ComponentRegistryTest, ANameRegistersOnceAndTypesAreFoundBothWays) {
    // Runs without the fixture, so the lookups must work from the registrations above alone, with
    // no runtime set up by this test.
    const auto* entry = engine::ComponentRegistry::Find("Probe");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->type, std::type_index(typeid(Probe)));
    EXPECT_EQ(engine::ComponentRegistry::Find(typeid(Counter))->name, "Counter");
    EXPECT_EQ(engine::ComponentRegistry::Find("Nope"), nullptr);
    // The name is taken, so Add returns false and must leave the first registration in place;
    // overwriting it would make files that say "Probe" build a Counter.
    EXPECT_FALSE(engine::ComponentRegistry::Add<Counter>("Probe"));
    EXPECT_EQ(engine::ComponentRegistry::Find("Probe")->type, std::type_index(typeid(Probe)));
}

}  // namespace
}  // namespace tarnvale
