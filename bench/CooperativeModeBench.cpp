// A cooperative battle run on this client as the authority: the own hero,
// the partner's fox and 50 enemies the server spawned (from the bundled
// enemy table and models) walking their route, while the partner sends 20
// events a second (its positions, targets, health and damage), each arriving
// as the record's bytes, decoded and dispatched through the request layer's
// static events to the mode manager. Target: a frame under 1 ms. The
// resident memory is reported beside it.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "abilities/AbilitiesManager.h"
#include "bench/BenchHero.h"
#include "bench/BenchRuntime.h"
#include "combat/DamageTypeEnum.h"
#include "combat/HeroType.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GameModeManager.h"
#include "levels/ControlPoint.h"
#include "net/RequestManager.h"
#include "online/CooperativeModeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/nav/Grid.h"
#include "platform/nav/Navigation.h"
#include "records/codec/ProtoLoader.h"
#include "records/protocol/AccountRecords.h"
#include "records/protocol/BattleRecords.h"
#include "units/Ally.h"
#include "units/Enemy.h"
#include "units/Hero.h"
#include "units/HeroManager.h"
#include "units/SelectHeroManager.h"
#include "units/ai/Route.h"

namespace {

using namespace tarnvale;

constexpr int kEnemies = 50;
// The three id ranges must not overlap, because the partner's events name persons by id alone: 1
// is the own hero, 2 the ally, and 100 to 149 the enemies.
constexpr int kHeroId = 1;
constexpr int kAllyId = 2;
constexpr int kFirstEnemyId = 100;
// 20 partner events a second at 60 frames: one every third frame.
constexpr int kFramesPerPartnerEvent = 3;

// The process's resident set now, in megabytes (0 where /proc is missing).
double ResidentMegabytes() {
    // The second number in statm is the resident set in pages, counted here as 4,096 bytes each:
    // 25,600 pages give 100 MB. A line that does not yield both numbers gives 0, like a missing
    // file.
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) return 0;
    long pages = 0;
    long resident = 0;
    const int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
    std::fclose(statm);
    if (read != 2) return 0;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

// The record as the partner's event brings it: its bytes, decoded again.
template <class R>
std::optional<R> AsReceived(const R& record) {
    // An empty result means that encoding or decoding failed. The callers then raise no event, so
    // a failed spawn shows up in Complete() as a missing person.
    const auto bytes = ProtoLoader::Serialize(record);
    if (!bytes) return std::nullopt;
    auto decoded = ProtoLoader::Deserialize<R>(*bytes);
    if (!decoded) return std::nullopt;
    return std::move(*decoded);
}

// The constructor sets the battle up in a fixed order: scene, managers, route, mode manager, own
// hero, authority, then the spawns. Without a scene or a route it returns early and leaves the
// battle unfinished, so Complete() has to be asked before any frame is timed.
struct CooperativeBattle {
    CooperativeBattle() : bench("bench-cooperative") {
        const auto scene = engine::Resources::Load("Scenes/Battle");
        if (!scene) return;
        engine::Instantiate(*scene);
        // Chosen before the managers and the mode object are created, so they find the cooperative
        // mode already set.
        GameModeManager::SetCurrentMode(GameModeEnum::Cooperative);
        engine::GameObject& more = engine::GameObject::Create("CoopManagers");
        more.AddComponent<GameManager>();
        more.AddComponent<AbilitiesManager>();
        SelectHeroManager::HeroInfoContainer fox;
        fox.heroName = "HeroName_Fox";
        fox.heroType = HeroType::Fox;
        fox.heroParameters.path = "HeroClasses/Fox";
        fox.modelTemplateName = "Fox";
        fox.abilitiesKey = "FoxAbilities";
        // The own hero is the profile's selected one.
        SelectHeroManager::HeroInfoContainer lion = fox;
        lion.heroName = "HeroName_Lion";
        lion.heroType = HeroType::Lion;
        lion.heroParameters.path = "HeroClasses/Lion";
        lion.modelTemplateName = "Lion";
        lion.abilitiesKey = "LionAbilities";
        SelectHeroManager::Settings catalogue;
        catalogue.heroes.push_back(lion);
        catalogue.heroes.push_back(fox);
        more.AddComponent<SelectHeroManager>(catalogue);
        bench.runtime->RunFrames(1);
        // The mode manager's settings take the route, so it has to exist first; MakeRoute also
        // picks the place where the ally will appear.
        if (!MakeRoute()) return;
        CooperativeModeManager::Settings settings;
        settings.route = route;
        engine::GameObject::Create("Mode").AddComponent<CooperativeModeManager>(settings);
        // The manager listens from its first frame on.
        bench.runtime->RunFrames(1);
        // MakeHero raises the spawn event itself, so it has to come after the frame in which the
        // manager began to listen.
        MakeHero();
        bench.runtime->RunFrames(1);

        InProtoGameServerStatus authority;
        authority.status = true;
        // The stored setting is updated before the event is raised, so a listener that reads the
        // setting finds the new value.
        RequestManager::CooperativeSettings().UpdateGameServer(authority);
        RequestManager::OnGameServerChanged.Raise(true);
        if (auto spawn = AsReceived(AllySpawn())) RequestManager::OnNeedSpawnAllyHero.Raise(*spawn);
        for (int i = 0; i < kEnemies; ++i) {
            InProtoSpawnEnemy enemy;
            // Every fourth enemy is heavy: indices 0, 4 and on to 48 make 13 heavy and 37 melee.
            enemy.enemyData = std::string(i % 4 == 0 ? "x,1,Heavy,1" : "x,1,Melee,1");
            enemy.parametersCoef = 1.0f;
            enemy.uniquePersonId = kFirstEnemyId + i;
            if (auto spawn = AsReceived(enemy)) RequestManager::OnNeedSpawnEnemy.Raise(*spawn);
        }
        bench.runtime->RunFrames(2);
    }

    // From one end of the arena's open cells to the other.
    bool MakeRoute() {
        // Collects the walkable cells in index order and takes the first, the middle and the last
        // as route points. With 300 open cells these are 0, 150 and 299, and the ally stands at
        // cell 100. With just two, the middle and last points coincide; with fewer there is no
        // route.
        const nav::Grid* grid = nav::Navigation::WorldGrid();
        if (grid == nullptr) return false;
        std::vector<engine::Vector3> open;
        for (int cell = 0; cell < grid->CellCount(); ++cell) {
            if (grid->IsWalkable(cell, nav::kAllAttributes)) open.push_back(grid->CellPosition(cell));
        }
        if (open.size() < 2) return false;
        Route::Settings settings;
        for (const engine::Vector3& at : {open.front(), open[open.size() / 2], open.back()}) {
            engine::GameObject& point = engine::GameObject::Create("RoutePoint");
            point.GetTransform().SetPosition(at);
            settings.points.emplace_back(&point.AddComponent<ControlPoint>(ControlPoint::Settings{0.0f}));
        }
        allyAt = open[open.size() / 3];
        route = &engine::GameObject::Create("Route").AddComponent<Route>(settings);
        return true;
    }

    void MakeHero() {
        hero = &bench::MakeBenchHero(heroClass, kHeroId);
        HeroManager::OnHeroSpawned.Raise(*hero);
    }

    // Reads `allyAt`, so it gives a useful position only after MakeRoute has succeeded.
    InProtoSpawnAllyHero AllySpawn() const {
        InProtoSpawnAllyHero spawn;
        spawn.uniquePersonId = kAllyId;
        spawn.heroType = static_cast<std::int32_t>(HeroType::Fox);
        spawn.level = 5;
        spawn.visualRange = 9;
        spawn.spawnPosition = MakeProto<ProtoPersonPosition>(kAllyId, allyAt.x, allyAt.y, allyAt.z, 4.0f, 0.0f);
        return spawn;
    }

    // The counts must match exactly: one own hero, one ally held apart from it, and 50 enemies. A
    // missing manager counts as incomplete.
    bool Complete() const {
        const CooperativeModeManager* mode = CooperativeModeManager::ExistingInstance();
        return mode != nullptr && mode->Heroes().size() == 1 && mode->Allies().size() == 1 &&
               static_cast<int>(mode->Enemies().size()) == kEnemies;
    }

    // The enemy changes once per round of four events, so the target and damage events of one
    // round name the same one: events 5 and 7 both give 101. After 200 events it starts again at
    // 100.
    int EnemyIdAt(int event) const { return kFirstEnemyId + (event / 4) % kEnemies; }

    // The partner's next event, round the four kinds.
    void PartnerEvent(int event) {
        switch (event % 4) {
            case 0: {
                InProtoNeedUpdatePositions batch;
                batch.personPositionList = MakeProtoArray<ProtoRef<ProtoPersonPosition>>();
                // Only multiples of 4 come here, so the offset grows by 0.2 from 0 to 1.8 and then
                // drops back: event 36 gives 1.8, event 40 gives 0. The ally stays near its spawn
                // point however long the run.
                const float step = static_cast<float>(event % 40) * 0.05f;
                batch.personPositionList->push_back(
                    MakeProto<ProtoPersonPosition>(kAllyId, allyAt.x + step, allyAt.y, allyAt.z, 4.0f, 4.0f));
                if (auto record = AsReceived(batch))
                    RequestManager::OnNeedUpdatePositions.Raise(record->personPositionList);
                break;
            }
            case 1: {
                InProtoSetAttackTarget target;
                target.personId = kAllyId;
                target.targetId = EnemyIdAt(event);
                if (auto record = AsReceived(target)) RequestManager::OnNeedSetAttackTarget.Raise(*record);
                break;
            }
            case 2: {
                InProtoUpdateHealthValue health;
                health.personId = kAllyId;
                // Events 2, 6 and on to 98 give 498 down to 402, and event 102 gives 498 again, so
                // the reported health never comes near zero.
                health.currentValue = 500 - event % 100;
                health.maxValue = 500;
                if (auto record = AsReceived(health)) RequestManager::OnUpdateHealthValue.Raise(*record);
                break;
            }
            default: {
                InProtoSetDamage damage;
                damage.aggressorId = kAllyId;
                damage.targetId = EnemyIdAt(event);
                damage.damageType = static_cast<std::int32_t>(DamageTypeEnum::Physics);
                // One point at a time, spread over all enemies: the 3,000 frames bring 250 damage
                // events, five for each enemy.
                damage.amount = 1;
                if (auto record = AsReceived(damage)) RequestManager::OnNeedSetDamage.Raise(*record);
                break;
            }
        }
    }

    // One frame: what arrived in it is decoded and dispatched, then the frame runs.
    void Frame(int frame) {
        // Frame 0 brings event 0, frame 3 event 1, and the two frames between bring nothing. The
        // event is raised before the frame runs, so its decoding and its effects fall within the
        // same timed iteration.
        if (frame % kFramesPerPartnerEvent == 0) PartnerEvent(frame / kFramesPerPartnerEvent);
        bench.runtime->RunFrames(1);
    }

    bench::BenchRuntime bench;
    engine::Template heroClass;
    Hero* hero = nullptr;
    Route* route = nullptr;
    engine::Vector3 allyAt{0, 0, 0};
};

void BM_CooperativeFrame(benchmark::State& state) {
    CooperativeBattle battle;
    if (!battle.Complete()) {
        state.SkipWithError("the cooperative battle did not spawn its hero, ally and 50 enemies");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        battle.Frame(frame++);
        benchmark::ClobberMemory();
    }
    const CooperativeModeManager* mode = CooperativeModeManager::ExistingInstance();
    // Read after the last frame, so a value below 50 shows that enemies were lost on the way and
    // the later frames carried less load.
    state.counters["enemies_registered"] = mode != nullptr ? static_cast<double>(mode->Enemies().size()) : 0;
    state.counters["partner_events_per_s"] = 60.0 / kFramesPerPartnerEvent;
    state.counters["rss_mb"] = ResidentMegabytes();
    // A scene that logs errors measures less than it claims.
    int errors = 0;
    // The captured log covers the setup as well as the timed frames. All errors are counted, but
    // only the first three are printed.
    for (const engine::CaptureLogSink::Line& line : battle.bench.log.Lines()) {
        if (line.level == engine::LogLevel::Error) {
            if (errors < 3) std::fprintf(stderr, "first error: %s\n", line.text.c_str());
            ++errors;
        }
    }
    state.counters["log_errors"] = errors;
}
// A fixed count gives each run the same 1,000 partner events, which is 50 seconds of battle at 60
// frames a second.
BENCHMARK(BM_CooperativeFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
