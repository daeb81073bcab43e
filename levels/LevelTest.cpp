#include "levels/LevelTest.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "foundation/flow/GameLayers.h"
#include "foundation/flow/GameManager.h"
#include "foundation/tools/Console.h"
#include "levels/Building.h"
#include "levels/CollisionTrigger.h"
#include "levels/FireEvent.h"
#include "levels/FireEventManager.h"
#include "levels/GamePersonInfoPanelControl.h"
#include "levels/Wave.h"
#include "levels/WavesManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/SceneManager.h"
#include "units/Enemy.h"
#include "units/Hero.h"
#include "units/HeroManager.h"
#include "units/NeutralsManager.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelTest::Placement, item, at)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelTest::Settings, wavesPackName, killAfter, placed)
TARNVALE_REGISTER_COMPONENT(LevelTest);

namespace {
constexpr const char* kLevelTestClass = "LevelTest";

int LevelTestWaveNumber(const Wave& wave) { return wave.Data() != nullptr ? wave.Data()->Index() : 0; }

// The name of the enemy's model copy: the body's parent, or the body at the root.
std::string LevelTestEnemyName(const GamePerson& enemy) {
    const engine::GameObject* parent = enemy.GetGameObject().Parent();
    return (parent != nullptr ? *parent : enemy.GetGameObject()).Name();
}
}  // namespace

void LevelTest::RegisterScene() {
    GameLayers::Register();
    engine::SceneManager::Register(kSceneName, [](engine::Scene&) {
        const std::shared_ptr<const engine::Template> battle = engine::Resources::LoadTemplate(kBattleTemplate);
        if (!battle) {
            Console::Error(kLevelTestClass, "RegisterScene()", "no battle template at", kBattleTemplate);
            return;
        }
        (void)engine::Instantiate(*battle);
        if (const std::shared_ptr<const engine::SceneData> data = engine::SceneData::LoadScene(kSceneName)) {
            data->BuildScene();
        }
    });
}

void LevelTest::OnCreate() {
    for (const Placement& placement : settings_.placed) {
        const std::shared_ptr<const engine::Template> item = placement.item.Load();
        engine::Transform* at = placement.at.Get();
        if (!item || at == nullptr) {
            Console::Error(kLevelTestClass, "OnCreate()", "no template at", placement.item.path, "or no marker for it");
            continue;
        }
        (void)engine::Instantiate(*item, at->Position(), at->Rotation(), at);
    }
    Listen(HeroManager::OnHeroSpawned, [this](Hero& hero) { HeroSpawned(hero); });
    Listen(GamePersonInfoPanelControl::OnShowInfo, [](GamePerson* unit, const std::string& text, const engine::Color&) {
        if (unit != nullptr) Console::Log(kLevelTestClass, "title", text, "over", LevelTestEnemyName(*unit));
    });
    Listen(WavesManager::OnStartWave, [](Wave& wave) {
        Console::Log(kLevelTestClass, "wave", LevelTestWaveNumber(wave), "starts with preset",
                     wave.Data() != nullptr ? wave.Data()->PresetId() : std::string(), "and", wave.CountOfEnemies(),
                     "enemies");
    });
    Listen(WavesManager::OnSpawnEnemy, [this](Wave& wave, GamePerson& enemy) { Spawned(wave, enemy); });
    Listen(WavesManager::OnAllSpawned, [this](Wave& wave) {
        lastCountdown_ = -1;
        Console::Log(kLevelTestClass, "wave", LevelTestWaveNumber(wave), "has spawned all its enemies");
    });
    Listen(WavesManager::OnUpdateTimeToNextWave, [this](int seconds) {
        if (seconds == lastCountdown_) return;
        lastCountdown_ = seconds;
        Console::Log(kLevelTestClass, "next wave in", seconds, "s");
    });
    Listen(WavesManager::OnKillEnemy, [](Wave& wave, GamePerson& enemy) {
        Console::Log(kLevelTestClass, "wave", LevelTestWaveNumber(wave), "lost", LevelTestEnemyName(enemy));
    });
    Listen(WavesManager::OnAllEnemiesKilledPerGroup, [](int group, int waveIndex) {
        Console::Log(kLevelTestClass, "group", group, "of wave", waveIndex, "is gone");
    });
    Listen(WavesManager::OnEndWave,
           [](Wave& wave) { Console::Log(kLevelTestClass, "wave", LevelTestWaveNumber(wave), "ended"); });
    Listen(WavesManager::OnWavePackEnd, [] { Console::Log(kLevelTestClass, "the wave pack ended"); });
    Listen(FireEventManager::OnLightedFire,
           [](FireEvent& fire) { Console::Log(kLevelTestClass, "fireplace", fire.GetGameObject().Name(), "lit"); });
    Listen(FireEventManager::OnAllFirePlacesLighted, [] { Console::Log(kLevelTestClass, "every fireplace burns"); });
}

void LevelTest::OnStart() {
    for (Building* shop : engine::ActiveComponentsOf<Building>()) {
        Listen(shop->OnActivateShop, [](Building& lit) {
            Console::Log(kLevelTestClass, "the shop", lit.GetGameObject().Name(), "lights up for the hero");
        });
        Listen(shop->OnDeactivateShop,
               [name = shop->GetGameObject().Name()] { Console::Log(kLevelTestClass, "the shop", name, "goes dark"); });
    }
    for (CollisionTrigger* trigger : engine::ActiveComponentsOf<CollisionTrigger>()) {
        Listen(trigger->OnEnter, [name = trigger->GetGameObject().Name()](engine::GameObject& object) {
            Console::Log(kLevelTestClass, object.Name(), "enters", name);
        });
    }
    WavesManager* waves = WavesManager::Instance();
    GameManager* game = GameManager::Instance();
    if (waves == nullptr || game == nullptr) return;  // the lookups have logged it
    // As a stage would: the neutral groups' presets before the hero comes and places them.
    if (NeutralsManager* neutrals = NeutralsManager::ExistingInstance()) neutrals->Init();
    waves->Init(settings_.wavesPackName, std::nullopt);
    Console::Log(kLevelTestClass, "pack", settings_.wavesPackName, "holds", waves->WavesCount(), "waves of",
                 waves->EnemiesCount(), "enemies");
    // The battle's hero manager waits to be asked; here the hero comes with the game.
    if (HeroManager* heroes = HeroManager::Instance()) heroes->OnSpawnByStartGame();
    game->SpawnHero();
    game->StartGame();
}

void LevelTest::Spawned(Wave& wave, GamePerson& enemy) {
    const auto* unit = dynamic_cast<const Enemy*>(&enemy);
    const engine::Vector3 at = enemy.GetTransform().Position();
    Console::Log(kLevelTestClass, "wave", LevelTestWaveNumber(wave), "spawned", LevelTestEnemyName(enemy), "of group",
                 unit != nullptr ? unit->Group() : 0, "on route", unit != nullptr ? unit->RouteNumber() : 0, "at", at.x,
                 at.y, at.z);
    StartRoutine(KillLater(engine::Ref<GamePerson>(&enemy), settings_.killAfter));
}

void LevelTest::HeroSpawned(Hero& hero) {
    const engine::Vector3 at = hero.Position();
    Console::Log(kLevelTestClass, "hero spawned at", at.x, at.y, at.z);
    for (engine::ListenHandle& handle : heroHandles_) Drop(handle);
    heroHandles_.clear();
    heroHandles_.push_back(Listen(hero.OnSetTouchDestination, [](Hero&, engine::Vector3 cell, float) {
        Console::Log(kLevelTestClass, "hero walks to the cell at", cell.x, cell.y, cell.z);
    }));
}

engine::Routine LevelTest::KillLater(engine::Ref<GamePerson> enemy, float delay) {
    co_await engine::WaitSeconds{delay};
    if (GamePerson* standing = enemy.Get(); standing != nullptr && !standing->IsDeath()) standing->KillSelf();
}

}  // namespace tarnvale
