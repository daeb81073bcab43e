/*
 * Checks how FlyEffectsControl turns a list of id-to-template entries into cloned TweensPlayer
 * objects. The fixture registers small templates in code, MakeControl puts a control with the
 * given entries into the scene, and the tests then call the static queries, which take no
 * reference to the control. Clones are told apart by the name of their game object, because the
 * templates name their roots differently. A control has to exist before a query can give anything;
 * separate tests cover having none, having two and reading the entries from scene data.
 */
#include "presentation/FlyEffectsControl.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneData.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

using Container = FlyEffectsControl::FlyEffectContainer;

// Leaves the parent and local position at their defaults; a test that needs them sets them on the
// returned container.
Container Make(std::string id, std::string path) {
    Container container;
    container.flyEffectId = std::move(id);
    container.flyTemplate.path = std::move(path);
    return container;
}

class FlyEffectsControlTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The path and the object share one word, so "Fly/Coin" gives a clone named "Coin" that
        // Names() can report.
        for (const char* name : {"Coin", "Rune"}) {
            engine::Resources::RegisterTemplate(std::string("Fly/") + name,
                                                engine::Template{name, true, [](engine::GameObject& root) {
                                                                     // A scale other than 1 lets the placement test tell
                                                                     // a kept template scale from a reset one.
                                                                     root.GetTransform().SetLocalScale({2, 2, 2});
                                                                     root.AddComponent<TweensPlayer>();
                                                                 }});
        }
        // This template loads but adds no TweensPlayer, for the case where the path is good and
        // the result must still be empty.
        engine::Resources::RegisterTemplate("Fly/Plain", engine::Template{"Plain", true, [](engine::GameObject&) {}});
    }

    // Every call creates another game object, so two calls leave two controls in the scene. The
    // reference holds until that object is destroyed.
    FlyEffectsControl& MakeControl(std::vector<Container> effects) {
        FlyEffectsControl::Settings settings;
        settings.effects = std::move(effects);
        return engine::GameObject::Create("FlyEffects").AddComponent<FlyEffectsControl>(settings);
    }

    // Keeps the order of the clones, which the tests compare too. Each pointer is dereferenced
    // unchecked, so the list must hold no null.
    static std::vector<std::string> Names(const std::vector<TweensPlayer*>& clones) {
        std::vector<std::string> names;
        for (const TweensPlayer* clone : clones) names.push_back(clone->GetGameObject().Name());
        return names;
    }
};

struct CloneCase {
    std::string name;
    std::vector<Container> effects;
    std::vector<std::string> ids;
    // The total number of clones wanted, not a number per id.
    int needCount;
    std::vector<std::string> expected;
};

class FlyEffectsCloneTest : public FlyEffectsControlTest, public ::testing::WithParamInterface<CloneCase> {};

TEST_P(FlyEffectsCloneTest, UsesTheIdsInTurnUntilTheCountIsReached) {
    MakeControl(GetParam().effects);
    const auto clones = FlyEffectsControl::GetFlyEffectsByIds(GetParam().ids, GetParam().needCount);
    EXPECT_EQ(Names(clones), GetParam().expected);
}

// With ids a, b and a count of 5 the list is gone through again and again and left in mid-round:
// Coin, Rune, Coin, Rune, Coin. Both containers sharing id s count, so 3 is reached one clone into
// the second round. An unknown zz before a uses up none of the 2. Where no id can yield a clone,
// the query must also give up instead of going round forever.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlyEffectsCloneTest,
    ::testing::Values(
        CloneCase{"TwoIdsFiveTimes",
                  {Make("a", "Fly/Coin"), Make("b", "Fly/Rune")},
                  {"a", "b"},
                  5,
                  {"Coin", "Rune", "Coin", "Rune", "Coin"}},
        CloneCase{"UnknownIdGivesNothing", {Make("a", "Fly/Coin")}, {"zz"}, 3, {}},
        CloneCase{"SharedIdCountsEveryContainer",
                  {Make("s", "Fly/Coin"), Make("s", "Fly/Rune")},
                  {"s"},
                  3,
                  {"Coin", "Rune", "Coin"}},
        CloneCase{"UnknownIdsAreSkippedNotCounted", {Make("a", "Fly/Coin")}, {"zz", "a"}, 2, {"Coin", "Coin"}},
        CloneCase{"IdsAreCaseSensitive", {Make("a", "Fly/Coin")}, {"A"}, 2, {}},
        CloneCase{"ZeroCountGivesNothing", {Make("a", "Fly/Coin")}, {"a"}, 0, {}},
        CloneCase{"MissingTemplateGivesNothing", {Make("a", "Fly/NoSuch")}, {"a"}, 4, {}},
        CloneCase{"TemplateWithoutPlayerGivesNothing", {Make("a", "Fly/Plain")}, {"a"}, 2, {}}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

TEST_F(FlyEffectsControlTest, CountDefaultsToTheNumberOfIds) {
    MakeControl({Make("a", "Fly/Coin"), Make("b", "Fly/Rune")});
    // The repeated b counts twice, so three ids give three clones, not one for each distinct id.
    EXPECT_EQ(Names(FlyEffectsControl::GetFlyEffectsByIds({"b", "a", "b"})),
              (std::vector<std::string>{"Rune", "Coin", "Rune"}));
}

TEST_F(FlyEffectsControlTest, SingleCloneTakesTheFirstContainerWithTheId) {
    // Both entries match x and Rune wins by standing first in the list. The list query, by
    // contrast, uses every entry that shares an id.
    MakeControl({Make("x", "Fly/Rune"), Make("x", "Fly/Coin")});
    TweensPlayer* clone = FlyEffectsControl::GetFlyEffectById("x");
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetGameObject().Name(), "Rune");
    EXPECT_EQ(FlyEffectsControl::GetFlyEffectById("y"), nullptr);
}

TEST_F(FlyEffectsControlTest, CloneGoesUnderItsParentAtItsLocalPositionWithTheTemplateScale) {
    engine::GameObject& hud = engine::GameObject::Create("Hud");
    // Moves the parent off the origin so that local and world positions differ: local (1, 2, 3) is
    // x 101 in the world.
    hud.GetTransform().SetPosition({100, 0, 0});
    Container coin = Make("a", "Fly/Coin");
    coin.parent = &hud.GetTransform();
    coin.localPosition = {1, 2, 3};
    // The second entry has no parent, which should put its clone under the control itself.
    FlyEffectsControl& control = MakeControl({coin, Make("b", "Fly/Rune")});

    TweensPlayer* underHud = FlyEffectsControl::GetFlyEffectById("a");
    ASSERT_NE(underHud, nullptr);
    EXPECT_EQ(underHud->GetTransform().Parent(), &hud.GetTransform());
    EXPECT_EQ(underHud->GetTransform().LocalPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(underHud->GetTransform().LocalScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(underHud->GetTransform().LocalRotation(), engine::Quaternion(1, 0, 0, 0));

    TweensPlayer* underControl = FlyEffectsControl::GetFlyEffectById("b");
    ASSERT_NE(underControl, nullptr);
    EXPECT_EQ(underControl->GetTransform().Parent(), &control.GetTransform());
}

TEST_F(FlyEffectsControlTest, WithoutALiveRegistryEveryQueryIsEmpty) {
    // No control has been made yet, so the single query gives null and the list query an empty
    // vector.
    EXPECT_EQ(FlyEffectsControl::GetFlyEffectById("a"), nullptr);
    EXPECT_TRUE(FlyEffectsControl::GetFlyEffectsByIds({"a"}, 3).empty());

    FlyEffectsControl& control = MakeControl({Make("a", "Fly/Coin")});
    EXPECT_EQ(FlyEffectsControl::Instance(), &control);
    engine::Destroy(&control.GetGameObject());
    // The checks wait for a frame so that the requested destruction has been carried out.
    Step();
    EXPECT_EQ(FlyEffectsControl::Instance(), nullptr);
    EXPECT_EQ(FlyEffectsControl::GetFlyEffectById("a"), nullptr);
    EXPECT_TRUE(FlyEffectsControl::GetFlyEffectsByIds({"a"}).empty());
}

TEST_F(FlyEffectsControlTest, TheNewestRegistryServesAndAnOlderOneGoingAwayLeavesIt) {
    // The two controls share the id but not the template, so the name of the clone shows which of
    // them answered.
    FlyEffectsControl& older = MakeControl({Make("a", "Fly/Coin")});
    FlyEffectsControl& newer = MakeControl({Make("a", "Fly/Rune")});
    EXPECT_EQ(FlyEffectsControl::Instance(), &newer);
    // The older control must not clear the instance on its way out, because it now belongs to the
    // newer one; if it did, the query below would return null.
    engine::Destroy(&older.GetGameObject());
    Step();
    TweensPlayer* clone = FlyEffectsControl::GetFlyEffectById("a");
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetGameObject().Name(), "Rune");
}

TEST_F(FlyEffectsControlTest, ReadsItsContainersFromSceneData) {
    // The parent is given by name, and the object it names is a child declared in the same data.
    const auto data = engine::SceneData::Parse(
        R"({"name": "Registry", "components": [{"type": "FlyEffectsControl", "effects": [
              {"flyEffectId": "gold", "template": "Fly/Coin", "parent": "Slot", "localPosition": [0, 5, 0]}]}],
            "children": [{"name": "Slot"}]})",
        "FlyRegistry.json", engine::SceneData::Kind::Template);
    ASSERT_NE(data, nullptr);
    engine::Resources::RegisterTemplate("Test/FlyRegistry", engine::SceneData::MakeTemplate(data, "Test/FlyRegistry"));
    engine::GameObject& registry = engine::Instantiate(*engine::Resources::LoadTemplate("Test/FlyRegistry"));

    TweensPlayer* clone = FlyEffectsControl::GetFlyEffectById("gold");
    ASSERT_NE(clone, nullptr);
    // The name has to resolve to the Slot of this very instance, not merely to some object called
    // Slot.
    EXPECT_EQ(clone->GetTransform().Parent(), registry.GetTransform().Find("Slot"));
    EXPECT_EQ(clone->GetTransform().LocalPosition(), engine::Vector3(0, 5, 0));
}

}  // namespace
}  // namespace tarnvale::test
