// A player-against-player HUD over a frame: 100 of the other player's
// points gliding on the minimap (a position report every half second), the
// other player's portrait and bars following his relays, and four ability
// buttons counting their cooldowns down. Measured: the whole frame of a
// scene that holds only these. Target: under 0.1 ms a frame.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchRuntime.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/ui/ProgressControl.h"
#include "levels/LevelBounds.h"
#include "levels/MapManager.h"
#include "online/MultiplayerAbilitiesPanelControl.h"
#include "online/MultiplayerAbilityButton.h"
#include "online/MultiplayerAbilityCreation.h"
#include "online/MultiplayerMapController.h"
#include "online/MultiplayerMapPoint.h"
#include "online/MultiplayerModeManager.h"
#include "online/OpponentIconHUDcontrol.h"
#include "online/PersonInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"

namespace {

using namespace tarnvale;

constexpr int kPoints = 100;
constexpr int kButtons = 4;

// The constructor builds the minimap, the abilities, their buttons and the portrait, lets them run
// for one frame, and then announces the persons and starts the cooldowns. After that the benchmark
// alternates Relay, which raises the events a server would cause, with one frame of the runtime.
// The abilities, persons and hero kept here are the sending side; the widgets are reached through
// events and ids.
struct MultiplayerHUDBenchScene {
    MultiplayerHUDBenchScene() : bench("bench-mphud") {
        engine::GameObject::Create("Timers").AddComponent<TimerManager>();
        // The two corners lie at 50 and -50 on x and z, so the level is 100 by 100 units around
        // the origin. Positions used further down have to stay inside that square.
        engine::GameObject& ground = engine::GameObject::Create("Bounds");
        engine::GameObject& up = engine::GameObject::Create("UpRight", &ground.GetTransform());
        engine::GameObject& down = engine::GameObject::Create("DownLeft", &ground.GetTransform());
        up.GetTransform().SetPosition({50, 0, 50});
        down.GetTransform().SetPosition({-50, 0, -50});
        LevelBounds::Settings bounds;
        bounds.upRightPoint = &up.GetTransform();
        bounds.downLeftPoint = &down.GetTransform();
        ground.AddComponent<LevelBounds>(bounds);
        engine::GameObject& container = engine::GameObject::Create("MapContainer");
        // The texture is a child of the same container that the opponent's map controller is given
        // below, so the map and the points share one parent object.
        MapManager::Settings minimap;
        minimap.mapContainerBody = &container;
        minimap.mapTexture =
            &engine::GameObject::Create("Map", &container.GetTransform()).AddComponent<ui::TextureWidget>();
        minimap.mapTexture.Get()->SetDimensions(400, 400);
        map = &engine::GameObject::Create("Minimap").AddComponent<MapManager>(minimap);

        engine::Template point;
        point.name = "OpponentPoint";
        // The builder runs on an object's root: the Icon child with its sprite is made first, and
        // the point component is added when that child is already in place.
        point.build = [](engine::GameObject& root) {
            engine::GameObject::Create("Icon", &root.GetTransform()).AddComponent<ui::Sprite>();
            root.AddComponent<MultiplayerMapPoint>(MultiplayerMapPoint::Settings{PersonType::Enemy});
        };
        // The name registered here has to match the path in templatesPoint below, and it is
        // registered before the controller that names it is created.
        engine::Resources::RegisterTemplate("Bench/OpponentPoint", std::move(point));
        MultiplayerMapController::Settings points;
        points.mapContainerBody = &container;
        points.templatesPoint = {{"Bench/OpponentPoint"}};
        engine::GameObject::Create("OpponentMap").AddComponent<MultiplayerMapController>(points);

        MultiplayerModeManager::Settings mode;
        engine::GameObject& abilitiesRoot = engine::GameObject::Create("Abilities");
        for (int i = 0; i < kButtons; ++i) {
            MultiplayerAbilityCreation::Settings each;
            // The ids run from mp_bench_0 to mp_bench_3, and the button loop below builds the same
            // strings. The button settings hold no pointer to an ability, so the id is what the
            // two sides have in common; change both places together.
            each.id = "mp_bench_" + std::to_string(i);
            abilities.push_back(&engine::GameObject::Create(each.id, &abilitiesRoot.GetTransform())
                                     .AddComponent<MultiplayerAbilityCreation>(each));
            mode.abilities.emplace_back(abilities.back());
        }
        engine::GameObject::Create("Mode").AddComponent<MultiplayerModeManager>(mode);

        engine::GameObject& row = engine::GameObject::Create("Row");
        MultiplayerAbilitiesPanelControl::Settings buttons;
        for (int i = 0; i < kButtons; ++i) {
            engine::GameObject& object = engine::GameObject::Create("Button", &row.GetTransform());
            object.AddComponent<ui::Button>();
            MultiplayerAbilityButton::Settings each;
            each.id = "mp_bench_" + std::to_string(i);
            each.iconSprt = &engine::GameObject::Create("Icon", &object.GetTransform()).AddComponent<ui::Sprite>();
            engine::GameObject& lock = engine::GameObject::Create("Lock", &object.GetTransform());
            // The spinner's transform and its label both hang under the Lock object, which also
            // carries the ProgressControl. The settings are complete before the component is
            // added, because they are handed over at creation.
            ProgressControl::Settings spinner;
            spinner.progressSprite = &engine::GameObject::Create("Spin", &lock.GetTransform()).GetTransform();
            spinner.progressSprite->GetGameObject().AddComponent<ui::Sprite>();
            spinner.timerLbl = &engine::GameObject::Create("Seconds", &lock.GetTransform()).AddComponent<ui::Label>();
            each.lockPrg = &lock.AddComponent<ProgressControl>(spinner);
            buttons.abilites.emplace_back(&object.AddComponent<MultiplayerAbilityButton>(each));
        }
        row.AddComponent<MultiplayerAbilitiesPanelControl>(buttons);

        engine::GameObject& icon = engine::GameObject::Create("OpponentIcon");
        OpponentIconHUDcontrol::Settings portrait;
        portrait.healthPrg =
            &engine::GameObject::Create("Health", &icon.GetTransform()).AddComponent<ui::ProgressBar>();
        portrait.manaPrg = &engine::GameObject::Create("Mana", &icon.GetTransform()).AddComponent<ui::ProgressBar>();
        portrait.expPrg = &engine::GameObject::Create("Exp", &icon.GetTransform()).AddComponent<ui::ProgressBar>();
        portrait.heroIconNormal = &engine::GameObject::Create("Alive", &icon.GetTransform()).AddComponent<ui::Sprite>();
        portrait.heroIconDeath = &engine::GameObject::Create("Dead", &icon.GetTransform()).AddComponent<ui::Sprite>();
        portrait.levelLbl = &engine::GameObject::Create("Level", &icon.GetTransform()).AddComponent<ui::Label>();
        icon.AddComponent<OpponentIconHUDcontrol>(portrait);
        // The new components get one frame before the map state is set and the first events are
        // raised, so whatever they prepare in that frame is ready by then.
        bench.runtime->RunFrames(1);
        map->SetState(MapManager::MapState::Both);

        hero.position = {0, 0, 0};
        ActionExtension::SafeInvoke(MultiplayerModeManager::OnOpponentPersonCreatedOnMap, hero);
        // The persons take ids 100 to 199, clear of the hero's id 1, and stand in a 10 by 10 grid
        // 9 units apart. For i = 37 the column is 7 and the row 3, giving x = 7 * 9 - 45 = 18 and
        // z = 3 * 9 - 45 = -18.
        for (int i = 0; i < kPoints; ++i) {
            persons.emplace_back(100 + i, PersonType::Enemy);
            persons.back().position = {static_cast<float>(i % 10) * 9 - 45, 0, static_cast<float>(i / 10) * 9 - 45};
            ActionExtension::SafeInvoke(MultiplayerModeManager::OnOpponentPersonCreatedOnMap, persons.back());
        }
        for (MultiplayerAbilityBase* ability : abilities) ability->OwnerCooldownStarted();
        // This frame takes in the work that the creations and cooldown starts leave for the next
        // frame, so it falls outside the measurement.
        bench.runtime->RunFrames(1);
    }

    // What the server relays in one frame: every half second the positions,
    // each frame the cooldowns' seconds and the other hero's health.
    void Relay(std::int64_t frame) {
        if (frame % 30 == 0) {
            for (PersonInfo& person : persons) {
                // Each report moves a person 3 units along x, and past 40 he jumps back to -45:
                // 36, 39, 42, -45. The largest x is therefore 42, inside the level, and a lap
                // takes 30 reports. All persons share the same lap, so the columns never fall on
                // top of each other.
                person.position.x = person.position.x > 40 ? -45 : person.position.x + 3;
            }
            ActionExtension::SafeInvoke(MultiplayerModeManager::OnOpponentPersonsPositionChangedOnMap, persons);
        }
        // The countdown falls from 20 seconds by a sixtieth each frame and restarts after 1200
        // frames. Frame 90 gives 18.5, and frame 1199 about 0.017, so zero itself is not sent.
        const float remaining = 20.0f - static_cast<float>(frame % 1200) / 60.0f;
        for (MultiplayerAbilityBase* ability : abilities) ability->OwnerRemainingTime(remaining);
        // Health runs from 0 to 99 and over again, so it differs from the previous frame's value
        // each time and the handlers never receive the same number twice running.
        hero.health = static_cast<int>(frame % 100);
        ActionExtension::SafeInvoke(MultiplayerModeManager::OnOpponentHeroHealthChanged, hero);
    }

    // Declared first so that the runtime exists before the constructor body creates objects, and
    // is destroyed after the other members.
    bench::BenchRuntime bench;
    MapManager* map = nullptr;
    std::vector<MultiplayerAbilityBase*> abilities;
    std::vector<PersonInfo> persons;
    PersonInfo hero{1, PersonType::Hero};
};

void BM_MultiplayerHUDFrameWithAHundredGlidingPointsTheOpponentIconAndFourCooldowns(benchmark::State& state) {
    MultiplayerHUDBenchScene scene;
    double total = 0;
    std::int64_t frame = 0;
    for (auto _ : state) {
        // The stopwatch covers the relay and the frame together, since handlers may do their work
        // inside the event call. Building the scene happens before the loop and is not counted.
        const auto start = std::chrono::steady_clock::now();
        scene.Relay(frame++);
        scene.bench.runtime->RunFrames(1);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["frame_ms"] = total / static_cast<double>(state.iterations());
    state.counters["points"] = kPoints;
    // Counts the lines logged over the scene's whole life, setup included, so a rise shows that
    // logging has become part of the cost.
    state.counters["log_lines"] = static_cast<double>(scene.bench.log.Lines().size());
}
// 1200 frames are 20 seconds at 60 frames a second: one full countdown and 40 position reports.
// With another count the average would hold a different share of report frames.
BENCHMARK(BM_MultiplayerHUDFrameWithAHundredGlidingPointsTheOpponentIconAndFourCooldowns)
    ->Iterations(1200)
    ->Unit(benchmark::kMillisecond);

}  // namespace
