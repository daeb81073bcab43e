// The hero choice screen's talent tree as the menu scene lays it out, open on
// the fox: four abilities with their node buttons and connectors, and the
// buttons of the other seven kits in the same places. Measured: the redraw
// after an upgrade (the tree's refresh of every button, both passes, and the
// points label). Target: under 2 ms.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "abilities/AbilitiesManager.h"
#include "abilities/AbilityBase.h"
#include "bench/BenchRuntime.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "profile/PlayersManager.h"
#include "screens/heroes/ChooseHeroTalentTreePanelControl.h"

namespace {

using namespace tarnvale;

ChooseHeroTalentTreePanelControl* TalentTreeBenchFindTree() {
    for (engine::GameObject* root : engine::SceneManager::ActiveScene().RootObjects()) {
        if (root->Name() != "UIRoot") continue;
        for (const char* set : {"PhonePanels/ChooseHero/Tree", "TabletPanels/ChooseHero/Tree"}) {
            if (engine::Transform* found = root->GetTransform().Find(set)) {
                if (auto* tree = found->GetGameObject().GetComponent<ChooseHeroTalentTreePanelControl>()) return tree;
            }
        }
    }
    return nullptr;
}

void BM_MenuTalentTreeRedrawAfterAnUpgrade(benchmark::State& state) {
    bench::BenchRuntime bench("bench-talent-tree");
    engine::SceneManager::RegisterFromData("MenuScene");
    if (engine::SceneManager::LoadSceneAsync("MenuScene") == nullptr) {
        state.SkipWithError("no menu scene");
        return;
    }
    bench.runtime->RunFrames(engine::SceneManager::kLoadFrames + 2);
    PlayersManager* players = PlayersManager::Instance();
    AbilitiesManager* abilities = AbilitiesManager::Instance();
    ChooseHeroTalentTreePanelControl* tree = TalentTreeBenchFindTree();
    if (players == nullptr || abilities == nullptr || tree == nullptr) {
        state.SkipWithError("the menu scene lacks its tree or managers");
        return;
    }
    players->SetLastSelectHero(HeroType::Fox);
    (void)players->SetHeroLevel(HeroType::Fox, 60);
    const std::vector<AbilityBase*> kit = abilities->GetTemplatesAbilities("FoxAbilities");
    for (AbilityBase* ability : kit) ability->InitForMenu(players->GetHeroAbility(HeroType::Fox, ability->Id()));
    tree->Show(kit);
    bench.runtime->RunFrames(10);
    for (auto _ : state) {
        tree->UpdateParametersButtons();
        benchmark::DoNotOptimize(tree->UpgradeFreePoints());
    }
}
BENCHMARK(BM_MenuTalentTreeRedrawAfterAnUpgrade)->Unit(benchmark::kMicrosecond);

}  // namespace
