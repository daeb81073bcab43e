// Look-ups by type: on one object (type ids, derived types, interfaces) and
// across the scenes (the kept search and every change that must reach it).
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SingletonRegistry.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::Component;
using engine::GameObject;

class Flying {
public:
    virtual ~Flying() = default;
    virtual int Wings() const = 0;
};

class Unit : public Component {};
class Archer final : public Unit {};
class Bat final : public Unit, public Flying {
public:
    int Wings() const override { return 2; }
};
class Rock final : public Component {};

using LookUpTest = test::SceneFixture;

TEST_F(LookUpTest, ABaseTypeFindsTheFirstComponentDerivedFromIt) {
    GameObject& o = GameObject::Create("O");
    Rock& rock = o.AddComponent<Rock>();
    Archer& archer = o.AddComponent<Archer>();
    Unit& unit = o.AddComponent<Unit>();
    Bat& bat = o.AddComponent<Bat>();
    // Asked twice: the second answer comes from what the first learnt.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(o.GetComponent<Unit>(), &archer);
        EXPECT_EQ(o.GetComponent<Archer>(), &archer);
        EXPECT_EQ(o.GetComponent<Bat>(), &bat);
        EXPECT_EQ(o.GetComponent<Rock>(), &rock);
        EXPECT_EQ(o.GetComponent<Component>(), &rock);
        EXPECT_EQ(o.GetComponents<Unit>(), (std::vector<Unit*>{&archer, &unit, &bat}));
    }
    // A plain Unit is not an Archer, whichever was asked first.
    GameObject& plain = GameObject::Create("Plain");
    plain.AddComponent<Unit>();
    EXPECT_EQ(plain.GetComponent<Archer>(), nullptr);
    EXPECT_NE(plain.GetComponent<Unit>(), nullptr);
}

TEST_F(LookUpTest, AnInterfaceIsFoundOnTheComponentThatImplementsIt) {
    GameObject& o = GameObject::Create("O");
    o.AddComponent<Archer>();
    Bat& bat = o.AddComponent<Bat>();
    Flying* flying = o.GetComponent<Flying>();
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying, static_cast<Flying*>(&bat));
    EXPECT_EQ(flying->Wings(), 2);
    EXPECT_EQ(GameObject::Create("None").GetComponent<Flying>(), nullptr);
}

// A component destroyed in the middle of a frame is skipped at once, though
// it is only let go of at the end of the frame.
class Remover final : public Component {
public:
    std::function<void()> onUpdate;

protected:
    void OnUpdate() override {
        if (onUpdate) onUpdate();
    }
};

TEST_F(LookUpTest, ADestroyedComponentIsSkippedStraightAway) {
    GameObject& o = GameObject::Create("O");
    Archer& first = o.AddComponent<Archer>();
    Archer& second = o.AddComponent<Archer>();
    Remover& remover = GameObject::Create("R").AddComponent<Remover>();
    Archer* seen = nullptr;
    remover.onUpdate = [&] {
        if (seen) return;
        engine::DestroyNow(&first);
        seen = o.GetComponent<Archer>();
    };
    Step();
    EXPECT_EQ(seen, &second);
    EXPECT_EQ(o.GetComponents<Archer>(), (std::vector<Archer*>{&second}));
}

// ---------------------------------------------------------------- the kept search

// Three objects with a unit each; the search is warm before every change.
class KeptSearchTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        a = &GameObject::Create("A");
        b = &GameObject::Create("B");
        c = &GameObject::Create("C");
        for (GameObject* o : {a, b, c}) o->AddComponent<Unit>();
        EXPECT_EQ(Found(), (std::vector<std::string>{"A", "B", "C"}));
        EXPECT_EQ(engine::FindActiveComponent<Rock>(), nullptr);  // a miss is kept too
    }

public:
    // Names of the objects the search finds, in its order.
    static std::vector<std::string> Found() {
        std::vector<std::string> names;
        for (Unit* u : engine::FindActiveComponents<Unit>()) names.push_back(u->GetGameObject().Name());
        return names;
    }

protected:
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    GameObject* c = nullptr;
};

struct SceneChange {
    std::string name;
    // Gets a way to run frames, and the three objects.
    std::function<void(const std::function<void(int)>& step, GameObject& a, GameObject& b, GameObject& c)> change;
    std::vector<std::string> found;
};

void PrintTo(const SceneChange& change, std::ostream* os) { *os << change.name; }

class KeptSearchChangeTest : public KeptSearchTest, public ::testing::WithParamInterface<SceneChange> {};

TEST_P(KeptSearchChangeTest, TheNextSearchSeesTheChange) {
    const SceneChange& param = GetParam();
    param.change([this](int frames) { Step(frames); }, *a, *b, *c);
    EXPECT_EQ(Found(), param.found);
    // And the same again, now from the kept search.
    EXPECT_EQ(Found(), param.found);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptSearchChangeTest,
    ::testing::Values(
        SceneChange{"NothingChanged", [](auto&, GameObject&, GameObject&, GameObject&) {}, {"A", "B", "C"}},
        SceneChange{"ComponentAdded",
                    [](auto&, GameObject&, GameObject& b, GameObject&) { b.AddComponent<Archer>(); },
                    {"A", "B", "B", "C"}},
        SceneChange{"ObjectCreatedWithAUnit",
                    [](auto&, GameObject&, GameObject&, GameObject&) { GameObject::Create("D").AddComponent<Bat>(); },
                    {"A", "B", "C", "D"}},
        SceneChange{"ObjectDeactivated",
                    [](auto&, GameObject&, GameObject& b, GameObject&) { b.SetActive(false); },
                    {"A", "C"}},
        SceneChange{"ObjectReactivatedKeepsItsPlace",
                    [](auto&, GameObject& a, GameObject&, GameObject&) {
                        a.SetActive(false);
                        (void)engine::FindActiveComponents<Unit>();
                        a.SetActive(true);
                    },
                    {"A", "B", "C"}},
        SceneChange{"ParentDeactivated",
                    [](auto&, GameObject& a, GameObject& b, GameObject&) {
                        b.GetTransform().SetParent(&a.GetTransform());
                        (void)engine::FindActiveComponents<Unit>();
                        a.SetActive(false);
                    },
                    {"C"}},
        SceneChange{"MovedUnderAnInactiveParent",
                    [](auto&, GameObject&, GameObject&, GameObject& c) {
                        GameObject& off = GameObject::Create("Off");
                        off.SetActive(false);
                        c.GetTransform().SetParent(&off.GetTransform());
                    },
                    {"A", "B"}},
        SceneChange{"ComponentDestroyedAtOnce",
                    [](auto&, GameObject& a, GameObject&, GameObject&) { engine::DestroyNow(a.GetComponent<Unit>()); },
                    {"B", "C"}},
        SceneChange{"ObjectDestroyedAtTheEndOfTheFrame",
                    [](auto& step, GameObject&, GameObject&, GameObject& c) {
                        engine::Destroy(&c);
                        EXPECT_EQ(KeptSearchTest::Found(), (std::vector<std::string>{"A", "B", "C"}));
                        step(1);
                    },
                    {"A", "B"}},
        SceneChange{"KeptAcrossScenesGoesLast",
                    [](auto&, GameObject& a, GameObject&, GameObject&) { engine::KeepAcrossScenes(a); },
                    {"B", "C", "A"}},
        SceneChange{"SceneSwitched",
                    [](auto& step, GameObject&, GameObject& b, GameObject&) {
                        engine::KeepAcrossScenes(b);
                        engine::SceneManager::Register(
                            "Next", [](engine::Scene&) { GameObject::Create("N").AddComponent<Unit>(); });
                        (void)engine::SceneManager::LoadSceneAsync("Next");
                        step(engine::SceneManager::kLoadFrames);
                    },
                    {"N", "B"}}),
    [](const ::testing::TestParamInfo<SceneChange>& info_) { return info_.param.name; });

// What a search cannot see leaves it kept: spawning and destroying other kinds
// costs the managers' look-ups nothing. What it can see (a derived type, an
// interface) still reaches it.
TEST_F(KeptSearchTest, OnlyChangesToAMatchingTypeRenewTheSearch) {
    auto version = [](int id) { return engine::detail::SearchVersion(id); };
    const int units = engine::detail::SearchId<Unit>();
    const int flyers = engine::detail::SearchId<Flying>();
    const int rocks = engine::detail::SearchId<Rock>();
    EXPECT_TRUE(engine::FindActiveComponents<Flying>().empty());
    const std::uint64_t unitsBefore = version(units);
    const std::uint64_t flyersBefore = version(flyers);

    for (int i = 0; i < 10; ++i) {
        GameObject& rock = GameObject::Create("Rock");
        rock.AddComponent<Rock>();
        rock.SetActive(false);
        rock.SetActive(true);
        engine::DestroyNow(&rock);
    }
    EXPECT_EQ(version(units), unitsBefore);
    EXPECT_EQ(version(flyers), flyersBefore);
    EXPECT_NE(version(rocks), 0u);
    EXPECT_EQ(Found(), (std::vector<std::string>{"A", "B", "C"}));

    GameObject& bat = GameObject::Create("Bat");
    bat.AddComponent<Bat>();
    EXPECT_NE(version(units), unitsBefore);
    EXPECT_NE(version(flyers), flyersBefore);
    EXPECT_EQ(Found(), (std::vector<std::string>{"A", "B", "C", "Bat"}));
    ASSERT_EQ(engine::FindActiveComponents<Flying>().size(), 1u);
    EXPECT_EQ(engine::FindActiveComponents<Flying>().front()->Wings(), 2);
}

// The registry walks the kept list itself: an acceptance test that destroys
// the next candidate never hands out a dead one.
TEST_F(KeptSearchTest, ASearchWhoseTestDestroysTheNextCandidateGoesOnSafely) {
    using Registry = engine::SingletonRegistry<Unit>;
    std::vector<std::string> asked;
    Unit* found = Registry::Search([&](Unit& candidate) {
        asked.push_back(candidate.GetGameObject().Name());
        if (&candidate.GetGameObject() == a) engine::DestroyNow(b);
        return &candidate.GetGameObject() == c;
    });
    EXPECT_EQ(found, c->GetComponent<Unit>());
    EXPECT_EQ(asked, (std::vector<std::string>{"A", "C"}));
}

// A new runtime never sees the old one's kept search.
TEST_F(KeptSearchTest, AFreshRuntimeStartsWithoutTheOldSearch) {
    RestartRuntime();
    EXPECT_TRUE(Found().empty());
    GameObject::Create("Z").AddComponent<Unit>();
    EXPECT_EQ(Found(), (std::vector<std::string>{"Z"}));
}

}  // namespace
}  // namespace tarnvale
