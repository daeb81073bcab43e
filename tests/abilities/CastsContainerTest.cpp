/*
 * Checks which casts a container holds and which flags it reports from them, using real game
 * objects in a scene that moves on when Step is called. A cast is a component on an object of its
 * own, so dropping a cast means destroying that object. This goes in two stages: the object is
 * marked at once, and the tests read the list again after Step, when it is gone.
 */
#include "abilities/CastsContainer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/CastBase.h"
#include "platform/engine/GameObject.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

// A cast whose flags the test sets.
class FlagCast final : public CastBase {
public:
    bool active = true;
    bool immortal = false;
    bool findTarget = true;
    int hits = 0;
    Timer* CooldownTimer() override { return nullptr; }
    bool IsActive() override { return active; }
    bool IsImmortal() override { return immortal; }
    bool IsFindTarget() override { return findTarget; }
    void Hit(const DamageInfo&) override { ++hits; }
};

class CastsContainerTest : public test::SceneFixture {
protected:
    FlagCast& Make(const std::string& id) {
        CastBase::Settings settings;
        settings.id = id;
        return engine::GameObject::Create(id).AddComponent<FlagCast>(settings);
    }
    // Copies the ids out in list order, so a comparison covers the order as well as the content.
    static std::vector<std::string> Ids(const CastsContainer& casts) {
        std::vector<std::string> ids;
        for (CastBase* cast : casts.Casts()) ids.push_back(cast->Id());
        return ids;
    }
};

TEST_F(CastsContainerTest, KeepsOneCastPerIdAndDropsDestroyedOnes) {
    CastsContainer casts;
    FlagCast& first = Make("blink");
    FlagCast& second = Make("blink");
    FlagCast& other = Make("heal");
    casts.Add(first);
    casts.Add(second);
    casts.Add(other);
    // The list keeps the order of adding. The second "blink" is refused although it is a different
    // object: the id decides, not the address.
    EXPECT_EQ(casts.Casts(), (std::vector<CastBase*>{&first, &other}));
    // The refused copy has no owner left: it goes, the held one stays.
    EXPECT_TRUE(second.GetGameObject().IsMarkedForDestroy());
    EXPECT_FALSE(first.GetGameObject().IsMarkedForDestroy());
    Step();
    EXPECT_EQ(casts.Casts(), (std::vector<CastBase*>{&first, &other}));
    // The held cast itself added again is neither doubled nor destroyed.
    casts.Add(first);
    EXPECT_FALSE(first.GetGameObject().IsMarkedForDestroy());
    EXPECT_EQ(casts.Casts(), (std::vector<CastBase*>{&first, &other}));
    engine::Destroy(&other.GetGameObject());
    Step();
    EXPECT_EQ(Ids(casts), (std::vector<std::string>{"blink"}));
}

TEST_F(CastsContainerTest, RemoveAllDestroysOnlyTheCastsOfThatId) {
    CastsContainer casts;
    FlagCast& removed = Make("a");
    casts.Add(removed);
    FlagCast& kept = Make("b");
    casts.Add(kept);
    casts.Add(Make("c"));
    casts.RemoveAll("a");
    EXPECT_TRUE(removed.GetGameObject().IsMarkedForDestroy());
    Step();
    EXPECT_EQ(Ids(casts), (std::vector<std::string>{"b", "c"}));
    EXPECT_FALSE(casts.Contains("a"));
    casts.RemoveAll("c");
    Step();
    // Comparing addresses shows that "b" is still the very same cast after both removals.
    EXPECT_EQ(casts.Casts(), (std::vector<CastBase*>{&kept}));
    casts.Clear();
    Step();
    EXPECT_TRUE(casts.Casts().empty());
}

TEST_F(CastsContainerTest, OnlyActiveCastsLendTheirFlags) {
    CastsContainer casts;
    // With no casts the neutral answers differ: false for immortal and invisible, true for find
    // target.
    EXPECT_FALSE(casts.IsImmortal());
    EXPECT_FALSE(casts.IsInvisible());
    EXPECT_TRUE(casts.IsFindTarget());
    FlagCast& cast = Make("shield");
    cast.immortal = true;
    cast.findTarget = false;
    casts.Add(cast);
    EXPECT_TRUE(casts.IsImmortal());
    EXPECT_FALSE(casts.IsFindTarget());
    // The cast stays in the container. Switching it off is enough to bring back the answers of an
    // empty container, so the flags are read at the call and not stored by Add.
    cast.active = false;
    EXPECT_FALSE(casts.IsImmortal());
    EXPECT_TRUE(casts.IsFindTarget());
}

}  // namespace
}  // namespace tarnvale
