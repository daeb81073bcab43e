/*
 * Starts a game by itself in its level and logs what the hero does. OnCreate subscribes to the
 * hero manager's events before OnStart asks the game manager for a hero, so the spawn is not
 * missed. HeroSpawned then follows that hero's walks, aims and kills.
 */
#include "levels/TrainingGround.h"

#include "foundation/flow/GameManager.h"
#include "foundation/tools/Console.h"
#include "levels/HeroSpawnPoint.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneManager.h"
#include "units/Hero.h"
#include "units/HeroManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(TrainingGround);

namespace {
constexpr const char* kClass = "TrainingGround";
}  // namespace

void TrainingGround::RegisterScene() {
    // The game names them at start-up; a test that loads only this level gets the same table.
    GameLayers::Register();
    engine::SceneManager::RegisterFromData(kSceneName);
}

void TrainingGround::OnCreate() {
    Listen(HeroManager::OnHeroSpawned, [this](Hero& hero) { HeroSpawned(hero); });
    Listen(HeroManager::OnHeroKilled, [](Hero& hero) { Console::Log(kClass, hero.GetGameObject().Name(), "fell"); });
}

void TrainingGround::OnStart() {
    if (HeroSpawnPoint::GetStartSpawnPoint() == nullptr) {
        Console::Error(kClass, "OnStart()", "the level has no start point for the hero; no game is started");
        return;
    }
    GameManager* game = GameManager::Instance();
    if (game == nullptr) return;  // the lookup has logged it
    // The hero first: it shows its info bar when the game starts.
    game->SpawnHero();
    game->StartGame();
}

void TrainingGround::HeroSpawned(Hero& hero) {
    const engine::Vector3 at = hero.Position();
    Console::Log(kClass, "hero spawned at", at.x, at.y, at.z);
    // The previous hero's subscriptions go first, so that only the newest hero is logged; clearing
    // the list keeps dropped handles from piling up.
    for (engine::ListenHandle& handle : heroHandles_) Drop(handle);
    heroHandles_.clear();
    heroHandles_.push_back(Listen(hero.OnSetTouchDestination, [](Hero&, engine::Vector3 cell, float) {
        Console::Log(kClass, "hero walks to the cell at", cell.x, cell.y, cell.z);
    }));
    heroHandles_.push_back(Listen(hero.OnAimOfPersecutionChanged, [](GamePerson&, GamePerson* aim) {
        // The event also comes with no aim, and then there is no name to log.
        if (aim == nullptr) return;
        const engine::GameObject* container = aim->GetGameObject().Parent();
        // The parent's name is logged when the aim has a parent object, and its own name
        // otherwise.
        Console::Log(kClass, "hero goes for", (container != nullptr ? container : &aim->GetGameObject())->Name());
    }));
    heroHandles_.push_back(Listen(hero.OnKill, [](Hero&) { Console::Log(kClass, "hero killed a target"); }));
}

}  // namespace tarnvale
