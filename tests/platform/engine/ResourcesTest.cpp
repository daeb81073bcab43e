#include "platform/engine/Resources.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::GameObject;
using engine::Resources;

// Resources under a folder of the test's own.
class ResourcesTest : public test::SceneFixture {
protected:
    void Configure(engine::RuntimeOptions& options) override {
        if (bundled_) return;
        root_ = DataDir() / "res";
        std::filesystem::create_directories(root_ / "tables");
        Write(root_ / "tables/enemy_costs.csv", "name,gold\nSkeleton,5\n");
        Write(root_ / "Texts/Hello World.txt", "hi");
        Write(root_ / "blob.bytes", std::string("\x00\x01\xff", 3));
        Write(DataDir() / "secret.txt", "outside");
        std::filesystem::create_symlink(DataDir() / "secret.txt", root_ / "link.txt");
        options.resourcesRoot = root_;
    }
    static void Write(const std::filesystem::path& p, const std::string& text) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    std::filesystem::path root_;
    bool bundled_ = false;
};

TEST_F(ResourcesTest, LoadsTextAndBytesWithOrWithoutExtension) {
    EXPECT_EQ(Resources::LoadText("tables/enemy_costs"), "name,gold\nSkeleton,5\n");
    EXPECT_EQ(Resources::LoadText("tables/enemy_costs.csv"), "name,gold\nSkeleton,5\n");
    EXPECT_EQ(Resources::LoadText("Texts/Hello World"), "hi");
    EXPECT_EQ(Resources::LoadBytes("blob"), (std::vector<std::uint8_t>{0x00, 0x01, 0xff}));
    EXPECT_FALSE(Resources::LoadText("tables/missing").has_value());
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

class BadPathTest : public ResourcesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadPathTest, IsRefusedAndLogged) {
    EXPECT_FALSE(Resources::LoadText(GetParam()).has_value());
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
    t.build = [&journal](GameObject& root) {
        root.AddComponent<Part>(&journal);
        GameObject::Create("Weapon", &root.GetTransform()).AddComponent<Part>(&journal);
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
    EXPECT_NEAR(copy.GetTransform().Position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(copy.GetTransform().Position().z, 3.0f, 1e-5f);
    EXPECT_NEAR(copy.GetTransform().EulerAngles().y, 90.0f, 1e-2f);
    EXPECT_TRUE(copy.ActiveInHierarchy());

    engine::Template hidden = t;
    hidden.active = false;
    journal.clear();
    auto& sleeper = engine::Instantiate(hidden);
    EXPECT_TRUE(journal == std::vector<std::string>{"built"});
    EXPECT_FALSE(sleeper.ActiveSelf());
}

}  // namespace
}  // namespace tarnvale
