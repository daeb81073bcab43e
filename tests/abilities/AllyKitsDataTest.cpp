// The partner's kits as the data folder holds them: an ally kit carries its
// hero kit's numbers and talent nodes, so that the levels the partner sends
// reach the ally and its abilities read what the partner's hero reads.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/AbilitiesManager.h"
#include "abilities/AbilityBase.h"
#include "abilities/AbilityParameters.h"
#include "abilities/AllyAbilityBase.h"
#include "abilities/ParameterEnum.h"
#include "platform/engine/GameObject.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

struct AllyKitCase {
    // Both kits go by the same key: "Abilities/<key>" and "AllyAbilities/<key>".
    std::string key;
    // Keys the hero's bags hold and the ally's leave out.
    std::set<std::string> leftOut;
};

// "KEY=value" per entry of the bag, in the bag's order, without the left-out keys.
std::vector<std::string> AllyKitBagLines(const Parameters& bag, const std::set<std::string>& leftOut) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < bag.Keys().size(); ++i) {
        const std::string name(ParameterEnumName(bag.Keys()[i]));
        if (leftOut.count(name) == 0) lines.push_back(name + "=" + bag.Values()[i]);
    }
    return lines;
}

void AllyKitCollectNodes(const std::vector<AbilityParameters*>& nodes, std::vector<AbilityParameters*>& out) {
    for (AbilityParameters* node : nodes) {
        out.push_back(node);
        AllyKitCollectNodes(node->NextParameters(), out);
    }
}

// Every node of the tree, depth first, as the level data lists them.
std::vector<AbilityParameters*> AllyKitTree(const std::vector<AbilityParameters*>& roots) {
    std::vector<AbilityParameters*> out;
    AllyKitCollectNodes(roots, out);
    return out;
}

// One line per node and level: "<node id> <level>/<max>: KEY=value ...".
std::vector<std::string> AllyKitNodeLines(const std::vector<AbilityParameters*>& roots,
                                          const std::set<std::string>& leftOut) {
    std::vector<std::string> lines;
    for (AbilityParameters* node : AllyKitTree(roots)) {
        const std::string head = node->NodeId() + " ";
        const std::string max = "/" + std::to_string(node->MaxLevel());
        if (node->Values().empty()) lines.push_back(head + "0" + max);
        for (std::size_t level = 0; level < node->Values().size(); ++level) {
            std::string line = head + std::to_string(level + 1) + max + ":";
            for (const std::string& entry : AllyKitBagLines(node->Values()[level], leftOut)) line += " " + entry;
            lines.push_back(line);
        }
    }
    return lines;
}

// Every node of the tree at `level`, or at its maximum when that is lower,
// set as stored levels are.
void AllyKitSetLevels(const std::vector<AbilityParameters*>& roots, int level) {
    for (AbilityParameters* node : AllyKitTree(roots)) {
        for (AbilityParameters* root : roots) root->InitLevel(node->NodeId(), std::min(level, node->MaxLevel()));
    }
}

class AllyKitsDataTest : public test::SceneFixture, public ::testing::WithParamInterface<AllyKitCase> {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        manager = &engine::GameObject::Create("AbilitiesManager").AddComponent<AbilitiesManager>();
        Step();
    }
    AbilitiesManager* manager = nullptr;
};

TEST_P(AllyKitsDataTest, EveryAllyAbilityCarriesItsHeroTwinsNumbersAndTalentNodes) {
    const AllyKitCase& kit = GetParam();
    const auto heroes = manager->GetAbilities(kit.key);
    const auto allies = manager->GetAllyAbilities(kit.key);
    ASSERT_FALSE(heroes.empty()) << "the hero kit " << kit.key;
    ASSERT_EQ(allies.size(), heroes.size()) << "one ally ability per hero ability";

    for (AbilityBase* hero : heroes) {
        SCOPED_TRACE(hero->Id());
        const auto found = std::find_if(allies.begin(), allies.end(),
                                        [hero](AllyAbilityBase* ally) { return ally->Id() == hero->Id(); });
        ASSERT_NE(found, allies.end()) << "the ally kit lacks " << hero->Id();
        AllyAbilityBase& ally = **found;
        // The partner's level data names the nodes, and the ally kinds find
        // the passive by its priority.
        EXPECT_EQ(ally.NodeId(), hero->NodeId());
        EXPECT_EQ(ally.Priority(), hero->Priority());

        hero->LevelUp();
        ally.LevelUp();
        EXPECT_EQ(AllyKitBagLines(ally.Parameters(), {}), AllyKitBagLines(hero->Parameters(), kit.leftOut))
            << "the numbers of the learned ability";

        const std::vector<AbilityParameters*> heroRoots = hero->RootNodes();
        const std::vector<AbilityParameters*> allyRoots = ally.RootNodes();
        EXPECT_FALSE(heroRoots.empty());
        EXPECT_EQ(AllyKitNodeLines(allyRoots, {}), AllyKitNodeLines(heroRoots, kit.leftOut)) << "the talent nodes";
        // The hero's nodes wait for the ability to be learned; the ally takes
        // the levels the partner stored as they stand, and an ally ability is
        // no shown item a condition could name.
        for (AbilityParameters* node : AllyKitTree(allyRoots)) {
            EXPECT_TRUE(node->Conditions().empty()) << node->NodeId();
        }

        int deepest = 0;
        for (AbilityParameters* node : AllyKitTree(heroRoots)) deepest = std::max(deepest, node->MaxLevel());
        for (int level = 1; level <= deepest; ++level) {
            AllyKitSetLevels(heroRoots, level);
            AllyKitSetLevels(allyRoots, level);
            EXPECT_EQ(AllyKitBagLines(ally.Parameters(), {}), AllyKitBagLines(hero->Parameters(), kit.leftOut))
                << "every node at level " << level;
        }
    }
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

// An ally ability has no cooldown and costs no mana: it runs whenever it is
// open, owned and not running, so its kit leaves both numbers out.
const std::set<std::string> kNoCooldownNoMana{"MANA_COST", "COOLDOWN"};

INSTANTIATE_TEST_SUITE_P(
    Kits, AllyKitsDataTest,
    ::testing::Values(AllyKitCase{"BearAbilities", kNoCooldownNoMana}, AllyKitCase{"LionAbilities", kNoCooldownNoMana},
                      AllyKitCase{"FoxAbilities", kNoCooldownNoMana}, AllyKitCase{"HawkAbilities", kNoCooldownNoMana},
                      AllyKitCase{"SalamanderAbilities", kNoCooldownNoMana},
                      AllyKitCase{"SnakeAbilities", kNoCooldownNoMana}, AllyKitCase{"CrowAbilities", kNoCooldownNoMana},
                      AllyKitCase{"SpiderAbilities", kNoCooldownNoMana}),
    [](const auto& tested) { return tested.param.key; });

}  // namespace
}  // namespace tarnvale
