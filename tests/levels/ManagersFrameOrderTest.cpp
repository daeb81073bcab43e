#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "combat/AttackManager.h"
#include "combat/DamageInfo.h"
#include "foundation/ui/ProgressControl.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "tests/support/SceneFixture.h"
#include "units/GamePerson.h"
#include "units/ai/Mind.h"
#include "units/ai/Node.h"
#include "units/ai/Root.h"

namespace tarnvale {
namespace managers_frame_order {

using Journal = std::vector<std::string>;
// What the managers did this frame, in the order they did it.
Journal* g_journal = nullptr;

// The HUD's dial: a turn since the last entry is noted as the HUD's, before
// the entry, so the journal shows where in the frame the HUD ran.
const engine::Transform* g_dial = nullptr;
engine::Quaternion g_dialSeen{1, 0, 0, 0};

void NoteDial() {
    if (g_journal == nullptr || g_dial == nullptr) return;
    if (g_dial->LocalRotation() != g_dialSeen) g_journal->push_back("hud");
    g_dialSeen = g_dial->LocalRotation();
}

void Note(const std::string& entry) {
    NoteDial();
    if (g_journal != nullptr) g_journal->push_back(entry);
}

// Takes the hits the drain delivers.
class StruckPerson final : public GamePerson {
public:
    tarnvale::PersonType PersonType() const override { return tarnvale::PersonType::Enemy; }
    float TakeDamage(const DamageInfo& /*info*/) override {
        Note("drain");
        return 0;
    }
};

// The tree of the mind: every tick it strikes once, through the damage queue.
class StrikeNode final : public Node {
public:
    StrikeNode() : Node("Strike. ") {}
    std::string_view KindName() const override { return "Strike"; }
    NodeActionResult In(Mind& /*mind*/) override {
        Note("ai");
        if (AttackManager* queue = AttackManager::ExistingInstance()) {
            queue->Hit(aggressor.Get(), target.Get(), DamageTypeEnum::Physics, 1);
        }
        state_ = NodeActionResult::Running;
        return state_;
    }
    NodePtr Clone() const override { return CloneAs<StrikeNode>(); }

    engine::Ref<GamePerson> aggressor;
    engine::Ref<GamePerson> target;
};

// An ordinary unit component at the default order: it notes each of its passes.
class PlainUnitPass final : public engine::Component {
public:
    struct Settings {
        engine::Ref<engine::Transform> dial;
    };
    void Configure(const Settings& settings) { dial_ = settings.dial; }
    const engine::Transform* Dial() const { return dial_.Get(); }

protected:
    void OnUpdate() override { Note("unit"); }
    void OnLateUpdate() override { Note("unit late"); }

private:
    engine::Ref<engine::Transform> dial_;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlainUnitPass::Settings, dial)
TARNVALE_REGISTER_COMPONENT(PlainUnitPass);

enum class FileOrder { Forward, Reversed };

// The level's managers and a plain unit, each on its own object of a scene
// file, in the order given.
std::string SceneText(FileOrder order) {
    nlohmann::json objects = nlohmann::json::array({
        {{"name", "Thinker"}, {"components", {{{"type", "Mind"}}}}},
        {{"name", "Damage"}, {"components", {{{"type", "AttackManager"}}}}},
        {{"name", "Unit"}, {"components", {{{"type", "PlainUnitPass"}, {"dial", "HUD/Dial"}}}}},
        {{"name", "HUD"},
         {"components", {{{"type", "ProgressControl"}, {"anglePerFrame", 5}, {"progressSprite", "HUD/Dial"}}}},
         {"children", {{{"name", "Dial"}}}}},
    });
    if (order == FileOrder::Reversed) std::reverse(objects.begin(), objects.end());
    return nlohmann::json{{"objects", objects}}.dump(2);
}

struct OrderCase {
    const char* name;
    FileOrder order;
};

class ManagersFrameOrderTest : public test::SceneFixture, public ::testing::WithParamInterface<OrderCase> {
protected:
    void Configure(engine::RuntimeOptions& options) override {
        root_ = DataDir() / "res";
        std::filesystem::create_directories(root_ / "scenes");
        options.resourcesRoot = root_;
    }
    void TearDown() override {
        g_journal = nullptr;
        g_dial = nullptr;
        test::SceneFixture::TearDown();
    }

    engine::GameObject* Named(const std::string& name) {
        for (engine::GameObject* object : engine::SceneManager::ActiveScene().Objects()) {
            if (object->Name() == name) return object;
        }
        return nullptr;
    }

    std::filesystem::path root_;
    Journal journal_;
};

// Whichever way the file lists them: the mind thinks before the units act,
// the damage queue drains after every unit's late pass, and the HUD shows
// what the drain left.
TEST_P(ManagersFrameOrderTest, ManagersKeepTheirPlaceWhateverTheFileOrder) {
    std::ofstream(root_ / "scenes" / "Battle.json", std::ios::binary) << SceneText(GetParam().order);
    engine::SceneManager::RegisterFromData("Battle");
    ASSERT_NE(engine::SceneManager::LoadSceneAsync("Battle"), nullptr);
    Step(engine::SceneManager::kLoadFrames);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Battle");

    engine::GameObject* thinker = Named("Thinker");
    engine::GameObject* hud = Named("HUD");
    ASSERT_NE(thinker, nullptr);
    ASSERT_NE(hud, nullptr);
    Mind* mind = thinker->GetComponent<Mind>();
    ProgressControl* dial = hud->GetComponent<ProgressControl>();
    ASSERT_NE(mind, nullptr);
    ASSERT_NE(dial, nullptr);
    ASSERT_NE(AttackManager::ExistingInstance(), nullptr);

    auto strike = std::make_shared<StrikeNode>();
    strike->aggressor = &thinker->AddComponent<StruckPerson>();
    strike->target = &engine::GameObject::Create("Target").AddComponent<StruckPerson>();
    auto tree = std::make_unique<Root>();
    tree->SetMainNode(strike);
    mind->SetRootInstance(std::move(tree));
    dial->ShowProgress(0);  // the authored turn per frame
    Step();

    const PlainUnitPass* unit = Named("Unit") != nullptr ? Named("Unit")->GetComponent<PlainUnitPass>() : nullptr;
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(unit->Dial(), nullptr);
    g_dial = unit->Dial();
    g_dialSeen = g_dial->LocalRotation();
    g_journal = &journal_;
    for (int frame = 0; frame < 2; ++frame) {
        journal_.clear();
        Step();
        NoteDial();  // a turn after the last entry of the frame
        EXPECT_EQ(journal_, (Journal{"ai", "unit", "unit late", "drain", "hud"})) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(FileOrders, ManagersFrameOrderTest,
                         ::testing::Values(OrderCase{"Forward", FileOrder::Forward},
                                           OrderCase{"Reversed", FileOrder::Reversed}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace managers_frame_order
}  // namespace tarnvale
