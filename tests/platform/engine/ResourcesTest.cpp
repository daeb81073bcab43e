/*
 * Tests loading of text, bytes and templates by a path relative to a resource root. The fixture
 * writes a small tree into its own data folder and makes it the root, next to a file outside that
 * no lookup may reach. Templates come either from code, through registration, or from JSON files
 * under the root, and are then instantiated. Background loads are stepped frame by frame, because
 * what matters there is when they finish and when their waiters go on.
 */
#include "platform/engine/Resources.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::GameObject;
using engine::Resources;

// Resources under a folder of the test's own.
class ResourcesTest : public test::SceneFixture {
protected:
    void Configure(engine::RuntimeOptions& options) override {
        // Leaving the options alone keeps the root that the fixture would use by default.
        if (bundled_) return;
        root_ = DataDir() / "res";
        std::filesystem::create_directories(root_ / "tables");
        Write(root_ / "tables/enemy_costs.csv", "name,gold\nSkeleton,5\n");
        Write(root_ / "Texts/Hello World.txt", "hi");
        // The explicit length is needed, because the literal starts with a zero byte and would
        // otherwise become an empty string.
        Write(root_ / "blob.bytes", std::string("\x00\x01\xff", 3));
        // This file lies beside the root and really exists, so a path such as "../secret" must
        // fail by being refused and not because nothing is there.
        Write(DataDir() / "secret.txt", "outside");
        // The link sits inside the root but leads out of it, so checking the text of a path is not
        // enough to catch it.
        std::filesystem::create_symlink(DataDir() / "secret.txt", root_ / "link.txt");
        options.resourcesRoot = root_;
    }
    // Creates the parent folders first, since an ofstream does not. Binary mode keeps newlines and
    // raw bytes as given on each platform.
    static void Write(const std::filesystem::path& p, const std::string& text) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    std::filesystem::path root_;
    // Read in Configure, so a test that sets it must restart the runtime before it has any effect.
    bool bundled_ = false;
};

TEST_F(ResourcesTest, LoadsTextAndBytesWithOrWithoutExtension) {
    EXPECT_EQ(Resources::LoadText("tables/enemy_costs"), "name,gold\nSkeleton,5\n");
    EXPECT_EQ(Resources::LoadText("tables/enemy_costs.csv"), "name,gold\nSkeleton,5\n");
    EXPECT_EQ(Resources::LoadText("Texts/Hello World"), "hi");
    EXPECT_EQ(Resources::LoadBytes("blob"), (std::vector<std::uint8_t>{0x00, 0x01, 0xff}));
    EXPECT_FALSE(Resources::LoadText("tables/missing").has_value());
    // A file that does not exist is a normal outcome: the result is empty and no error is logged.
    // This is what separates it from a refused path.
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

class BadPathTest : public ResourcesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadPathTest, IsRefusedAndLogged) {
    EXPECT_FALSE(Resources::LoadText(GetParam()).has_value());
    // The logged error shows a refusal and not a mere miss. Some cases, such as
    // "tables//enemy_costs" and "./blob", would lead to existing files if they were normalised,
    // but are still turned down for their form.
    EXPECT_GE(LogCapture().Count(engine::LogLevel::Error), 1);
}

INSTANTIATE_TEST_SUITE_P(Paths, BadPathTest,
                         ::testing::Values("../secret", "tables/../../secret", "/etc/passwd", "tables//enemy_costs",
                                           "tables\\enemy_costs", "a;rm", "", "tables/", "./blob", "link",
                                           "na\xc3\xafve"));

TEST_F(ResourcesTest, TheBundledDataFolderIsTheDefaultRoot) {
    bundled_ = true;
    RestartRuntime();  // this runtime uses the fixture's usual (bundled) root
    EXPECT_TRUE(Resources::LoadText("settings.json").has_value());
}

class Part : public engine::Component {
public:
    explicit Part(std::vector<std::string>* j) : j_(j) {}

protected:
    void OnCreate() override {
        // The whole tree exists when creation handlers run.
        j_->push_back(Name() + " sees " + std::to_string(GetTransform().Root().ChildCount()) + " child");
    }

private:
    std::vector<std::string>* j_;
};

TEST_F(ResourcesTest, TemplatesAreLookedUpByPathAndInstantiatedWithCreationInsideTheCall) {
    std::vector<std::string> journal;
    engine::Template t;
    t.name = "Skeleton";
    // Captures the journal by reference, so the template may be built only while this test's
    // journal exists.
    t.build = [&journal](GameObject& root) {
        root.AddComponent<Part>(&journal);
        GameObject::Create("Weapon", &root.GetTransform()).AddComponent<Part>(&journal);
        // Noted after both parts were added, yet it comes first in the journal: creation handlers
        // wait until the build function has returned, then run for the root before the child.
        journal.push_back("built");
    };
    Resources::RegisterTemplate("EnemyModels/Skeleton", t);
    EXPECT_EQ(Resources::LoadTemplate("EnemyModels/Nobody"), nullptr);
    auto found = Resources::LoadTemplate("EnemyModels/Skeleton");
    ASSERT_NE(found, nullptr);
    auto& parent = GameObject::Create("Spawn");
    parent.GetTransform().SetPosition({0, 0, 10});
    auto& copy = engine::Instantiate(*found, {1, 2, 3}, engine::Euler(0, 90, 0), &parent.GetTransform());
    EXPECT_EQ(journal, (std::vector<std::string>{"built", "Skeleton sees 1 child", "Weapon sees 1 child"}));
    EXPECT_EQ(copy.Name(), "Skeleton");
    EXPECT_EQ(copy.Parent(), &parent);
    // The position given is in world space. The parent stands at z = 10, and the copy still ends
    // at z = 3 and not 13.
    EXPECT_NEAR(copy.GetTransform().Position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(copy.GetTransform().Position().z, 3.0f, 1e-5f);
    EXPECT_NEAR(copy.GetTransform().EulerAngles().y, 90.0f, 1e-2f);
    EXPECT_TRUE(copy.ActiveInHierarchy());

    engine::Template hidden = t;
    hidden.active = false;
    journal.clear();
    auto& sleeper = engine::Instantiate(hidden);
    // An inactive template is built, but the creation handlers of its parts do not run during the
    // call.
    EXPECT_TRUE(journal == std::vector<std::string>{"built"});
    EXPECT_FALSE(sleeper.ActiveSelf());
}

// A component whose routine waits for a background template load.
class TemplateWaiter final : public engine::Component {
public:
    void Load(std::string path) { StartRoutine(Await(std::move(path))); }
    std::vector<std::string> arrived;

private:
    // The path is taken by value so that it lives in the coroutine frame; a reference could dangle
    // by the time the load ends.
    engine::Routine Await(std::string path) {
        const auto request = Resources::LoadTemplateAsync(path);
        co_await request;
        // A load of an unknown template also finishes, with a null asset, so waiters are not left
        // hanging.
        arrived.push_back(path + (request->Asset() != nullptr ? " loaded" : " missing"));
    }
};

TEST_F(ResourcesTest, ABackgroundLoadEndsInALaterFrameInTheOrderTheLoadsAreDue) {
    engine::Template t;
    t.name = "Avatar";
    Resources::RegisterTemplate("Avatars/Fast", t);
    Resources::RegisterTemplate("Avatars/Slow", t);
    // Slow is due in frame 3 and the others in frame 1. Waiters resume one frame after that, so
    // Slow arrives in frame 4 although it was asked for first.
    Resources::SetLoadFrames("Avatars/Slow", 3);
    auto& waiter = GameObject::Create("Waiter").AddComponent<TemplateWaiter>();
    waiter.Load("Avatars/Slow");
    waiter.Load("Avatars/Fast");
    waiter.Load("Avatars/Nowhere");
    const auto direct = Resources::LoadTemplateAsync("Avatars/Fast");
    EXPECT_FALSE(direct->IsDone()) << "not inside the call that asks";
    EXPECT_TRUE(waiter.arrived.empty());
    Step();
    EXPECT_TRUE(direct->IsDone());
    // The background load hands out the same template object as the direct lookup.
    EXPECT_EQ(direct->Asset(), Resources::LoadTemplate("Avatars/Fast"));
    EXPECT_TRUE(waiter.arrived.empty()) << "the waiters go on in the frame after";
    Step();
    EXPECT_EQ(waiter.arrived, (std::vector<std::string>{"Avatars/Fast loaded", "Avatars/Nowhere missing"}));
    Step(2);
    EXPECT_EQ(waiter.arrived,
              (std::vector<std::string>{"Avatars/Fast loaded", "Avatars/Nowhere missing", "Avatars/Slow loaded"}));
}

TEST_F(ResourcesTest, ATemplateKeepsItsRootsAuthoredPlacementForCallersThatCopyItAsAuthored) {
    // Written while the runtime is already running and still found: the name "Props/Barrel" leads
    // to this file under templates when it is loaded.
    Write(root_ / "templates/Props/Barrel.json",
          R"({"name": "Barrel", "position": [1, 2, 3], "rotation": [0, 90, 0], "components": []})");
    Write(root_ / "templates/Props/Crate.json", R"({"name": "Crate", "rotation": "sideways", "components": []})");
    const auto barrel = Resources::LoadTemplate("Props/Barrel");
    ASSERT_NE(barrel, nullptr);
    EXPECT_EQ(barrel->position, engine::Vector3(1, 2, 3));
    EXPECT_NEAR(engine::ToEulerAngles(barrel->rotation).y, 90.0f, 1e-3f);
    auto& copy = engine::Instantiate(*barrel);
    // The authored position is only kept on the template; a caller that wants it must pass it on.
    EXPECT_EQ(copy.GetTransform().Position(), engine::Vector3(0, 0, 0)) << "Instantiate still places the root";
    const auto crate = Resources::LoadTemplate("Props/Crate");
    ASSERT_NE(crate, nullptr);
    // The bad field does not make the load fail, so the rest of the template can still be used.
    EXPECT_EQ(crate->rotation, engine::Quaternion(1, 0, 0, 0)) << "a malformed rotation stays at the default";
}

}  // namespace
}  // namespace tarnvale
