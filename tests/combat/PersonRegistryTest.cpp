/*
 * Checks that a registry's range queries answer exactly what a plain walk over its list would: the
 * same persons in the same order. A crowd of sixteen is queried with a fixed set of centres and
 * ranges, then one change is made to the scene, the list or a person, and the whole set is queried
 * again. The first round matters, because anything the registry remembers between queries then has
 * a chance to go stale. The expected answer is worked out here from the registry's list and the
 * persons' present places.
 */
#include "combat/PersonRegistry.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

using engine::Vector3;

// The registry only reads a person's place and whether it is dead.
class RangePerson final : public engine::Component {
public:
    bool dead = false;
    bool IsDeath() const { return dead; }
};

using Registry = PersonRegistry<RangePerson>;
using Found = std::vector<RangePerson*>;

struct Query {
    Vector3 centre;
    // May be negative or infinite. The walk compares squares, so the sign has no effect and -3 has
    // to find the same persons as 3.
    float range;
};

// Centres and ranges that cross buckets, sit on their edges, take in
// nobody or everybody, and the odd ranges a caller may pass.
const std::vector<Query> kQueries = {
    {{0, 0, 0}, 3},
    {{4, 0, 0}, 4},
    {{-6, 0, 5}, 2.5f},
    {{8, 0, 8}, 0},
    {{7.5f, 0, -3}, 6},
    {{0, 0, 0}, 100},
    {{40, 0, 40}, 1},
    {{2, 0, 2}, -3},
    {{200, 0, 200}, 0.5f},
    {{-12, 0, -12}, 9},
    {{0, 5, 0}, 5.5f},
    {{1, 0, -1}, std::numeric_limits<float>::infinity()},
    {{9.25f, 0, 0.75f}, 1.25f},
};

// What the registry must answer: its list, in order, filtered one by one.
Found Expected(const Registry& registry, const Query& q, bool skipDead) {
    Found found;
    for (const auto& held : registry.Persons()) {
        RangePerson* person = held.Get();
        // A reference reads as null once its object is destroyed, and such an entry may still
        // stand in the list.
        if (person == nullptr || (skipDead && person->IsDeath())) continue;
        // Uses the place in the scene, not the one relative to a parent. Height counts as well:
        // from a centre 5 above the ground, a range of 5.5 reaches only sqrt(30.25 - 25), about
        // 2.3, along it.
        const Vector3 offset = person->GetTransform().Position() - q.centre;
        // The edge belongs to the range: a person at the origin is found from (4, 0, 0) with range
        // 4, since 16 <= 16.
        if (glm::dot(offset, offset) <= q.range * q.range) found.push_back(person);
    }
    return found;
}

Found Raw(const std::vector<engine::Ref<RangePerson>>& list) {
    Found raw;
    for (const auto& held : list) raw.push_back(held.Get());
    return raw;
}

struct RegistryCase {
    std::string name;
    // Changes the scene or the list after the registry has answered once.
    std::function<void(Registry&, std::vector<RangePerson*>&)> change;
};

class PersonRegistryTest : public SceneFixture, public ::testing::WithParamInterface<RegistryCase> {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // A loose crowd over a few buckets, two of them under a moving parent.
        parent = &engine::GameObject::Create("Squad");
        parent->GetTransform().SetPosition({3, 0, 3});
        for (int i = 0; i < 16; ++i) {
            // The last two persons stand under the parent at (3, 0, 3). Their local places (0, 0,
            // 1) and (1, 0, 1) put them at (3, 0, 4) and (4, 0, 4) in the scene.
            const bool inSquad = i >= 14;
            engine::GameObject& object =
                engine::GameObject::Create("P" + std::to_string(i), inSquad ? &parent->GetTransform() : nullptr);
            // The remainders scatter the others the same way in each run, with x from -9 to 9 and
            // z from -6 to 6. Person 2 gets 14 % 19 - 9 = 5 and 10 % 13 - 6 = 4.
            object.GetTransform().SetLocalPosition(
                inSquad ? Vector3(static_cast<float>(i - 14), 0, 1)
                        : Vector3(static_cast<float>((i * 7) % 19) - 9, 0, static_cast<float>((i * 5) % 13) - 6));
            RangePerson& person = object.AddComponent<RangePerson>();
            persons.push_back(&person);
            ASSERT_TRUE(registry.Add(person));
        }
        // One person is dead from the start, so the two kinds of query can differ before a change,
        // and the revival case has someone to revive.
        persons[5]->dead = true;
    }

    void ExpectEveryQueryAnsweredAsTheListWalk() {
        // The same buffer serves all queries, so leftovers of one answer would show in the next.
        // The overload that returns its own list has to agree as well.
        std::vector<engine::Ref<RangePerson>> buffer;
        for (const Query& q : kQueries) {
            for (const bool skipDead : {false, true}) {
                const std::string label = "at (" + std::to_string(q.centre.x) + ", " + std::to_string(q.centre.z) +
                                          ") range " + std::to_string(q.range) + (skipDead ? " living" : " all");
                registry.InRange(q.centre, q.range, skipDead, buffer);
                EXPECT_EQ(Raw(buffer), Expected(registry, q, skipDead)) << label;
                EXPECT_EQ(Raw(registry.InRange(q.centre, q.range, skipDead)), Expected(registry, q, skipDead)) << label;
            }
        }
    }

    Registry registry;
    std::vector<RangePerson*> persons;
    engine::GameObject* parent = nullptr;
};

TEST_P(PersonRegistryTest, AnswersEveryRangeQueryAsAWalkOfTheListAfterTheChange) {
    ExpectEveryQueryAnsweredAsTheListWalk();
    GetParam().change(registry, persons);
    ExpectEveryQueryAnsweredAsTheListWalk();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PersonRegistryTest,
    ::testing::Values(
        RegistryCase{"Nothing", [](Registry&, std::vector<RangePerson*>&) {}},
        RegistryCase{"AMoveIntoAnotherBucket",
                     [](Registry&, std::vector<RangePerson*>& p) { p[2]->GetTransform().SetPosition({9, 0, 1}); }},
        RegistryCase{"AMoveFarOutsideTheCrowd",
                     [](Registry&, std::vector<RangePerson*>& p) {
                         // This is the centre of a query that finds nobody before the move and has
                         // to find this person after it.
                         p[0]->GetTransform().SetPosition({200, 0, 200});
                     }},
        RegistryCase{"TheParentOfTwoMoves",
                     [](Registry&, std::vector<RangePerson*>& p) {
                         // Neither person is moved directly. Their places change through the
                         // parent alone, to (-11, 0, -10) and (-10, 0, -10).
                         p[14]->GetTransform().Parent()->SetPosition({-11, 0, -11});
                     }},
        RegistryCase{"AChildIsTakenOutOfItsParent",
                     [](Registry&, std::vector<RangePerson*>& p) {
                         p[15]->GetTransform().SetParent(nullptr, false);
                     }},
        RegistryCase{"ADeath", [](Registry&, std::vector<RangePerson*>& p) { p[3]->dead = true; }},
        RegistryCase{"ARevival", [](Registry&, std::vector<RangePerson*>& p) { p[5]->dead = false; }},
        RegistryCase{"ARemoval",
                     [](Registry& r, std::vector<RangePerson*>& p) { ASSERT_TRUE(r.Remove(*p[4])); }},
        RegistryCase{"ARemovalAndTheSamePersonBackAtTheEnd",
                     [](Registry& r, std::vector<RangePerson*>& p) {
                         // Leaving and joining again puts the person at the end of the list, so
                         // the expected order changes although nobody has moved.
                         ASSERT_TRUE(r.Remove(*p[1]));
                         ASSERT_TRUE(r.Add(*p[1]));
                     }},
        RegistryCase{"ADestroyedObject",
                     [](Registry&, std::vector<RangePerson*>& p) { engine::DestroyNow(&p[6]->GetGameObject()); }},
        RegistryCase{"ANewcomer",
                     [](Registry& r, std::vector<RangePerson*>&) {
                         engine::GameObject& object = engine::GameObject::Create("Newcomer");
                         object.GetTransform().SetPosition({4.5f, 0, 0.5f});
                         ASSERT_TRUE(r.Add(object.AddComponent<RangePerson>()));
                     }},
        RegistryCase{"EveryoneOnOneSpot",
                     [](Registry&, std::vector<RangePerson*>& p) {
                         // With everyone in one place a query finds the whole crowd or nobody,
                         // which puts the weight on the order of the answer.
                         for (RangePerson* person : p) person->GetTransform().SetPosition({1, 0, 1});
                     }}),
    [](const auto& testCase) { return testCase.param.name; });

class PersonRegistryEmptyTest : public SceneFixture {};

TEST_F(PersonRegistryEmptyTest, AnEmptyRegistryFindsNobodyAndClearsTheBuffer) {
    const Registry registry;
    // Starts with three entries, to show that a query empties the buffer even when it has nothing
    // to put in.
    std::vector<engine::Ref<RangePerson>> buffer(3);
    registry.InRange({0, 0, 0}, 10, false, buffer);
    EXPECT_TRUE(buffer.empty());
}

}  // namespace
}  // namespace tarnvale::test
