/*
 * Builds a level in which aimed abilities can be tested from the tap to the hit. TapAt places the
 * camera over a point and touches the middle of the screen, and InputManager looks for the ground
 * there. Shots and visuals come from templates registered in SetUp, whose build functions note
 * each copy in the fixture's lists, so a test can find the copies and ask Live how many still
 * exist. Enemies made by Touchable record what strikes them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/DamageInfo.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "presentation/GamePlayEffect.h"
#include "presentation/InputManager.h"
#include "tests/abilities/HeroKitSupport.h"
#include "tests/support/FocusTouches.h"
#include "units/AbilitiesParticleSystem.h"
#include "units/Enemy.h"
#include "units/projectiles/ShotObject.h"
#include "units/projectiles/WithoutTargetBullet.h"

namespace tarnvale::test {

// An enemy that a projectile can touch: a sphere of radius 0.5 at its feet.
// It keeps every hit and reports it landed, or dodged when told to.
class TouchableEnemy final : public tarnvale::Enemy {
public:
    // Set by a test to make further hits fail; they are still added to hits.
    bool dodges = false;
    std::vector<float> hits;

    std::string Type() const override { return "TouchableEnemy"; }
    // Reports the outcome back through the damage info as well as by the return value. No health
    // is taken, so hits do not wear the enemy down and it can be struck again and again.
    float TakeDamage(const DamageInfo& damageInfo) override {
        // Noted before the dodge is looked at, so hits counts the attempts and not just the damage
        // that landed.
        hits.push_back(damageInfo.Amount());
        if (dodges) {
            damageInfo.Failed();
            return 0;
        }
        damageInfo.Successful(damageInfo.Amount());
        return damageInfo.Amount();
    }
};

// The crow's and the salamander's level: a ground the taps meet, a camera
// moved over the point to tap, 50 frames a second so that projectiles at
// the game's speeds meet what they fly through, and test projectiles and
// visuals whose copies the tests can find.
class AimedKitFixture : public HeroKitFixture {
protected:
    // A shot of speed 30 moves 30 * 0.02 = 0.6 a frame, less than the 1.0 width of an enemy's
    // sphere, so flying straight at its middle it cannot jump over it.
    static constexpr float kStep = 0.02f;
    static constexpr int kGroundLayer = 8;

    void Configure(engine::RuntimeOptions& options) override { options.frameStep = kStep; }

    void SetUp() override {
        HeroKitFixture::SetUp();
        engine::GameObject& ground = engine::GameObject::Create("Ground");
        ground.SetLayer(kGroundLayer);
        // The slab is 1 high and centred half a unit down, so its top lies at height 0, where the
        // tapped points are. It reaches 100 units from the origin to each side.
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        engine::Collider::Settings slab;
        slab.size = {200, 1, 200};
        ground.AddComponent<engine::Collider>(slab);

        eye = &engine::GameObject::Create("Eye");
        // Tilted by 90 degrees to look straight down, so the middle of the screen shows the point
        // below the camera.
        eye->GetTransform().SetEulerAngles({90, 0, 0});
        engine::Camera::Settings camera;
        camera.isMain = true;
        eye->AddComponent<engine::Camera>(camera);

        InputManager::Settings input;
        // Both masks hold the ground's layer alone, so that a tap is answered by the ground and
        // not by a body on another layer.
        input.processingMask = 1 << kGroundLayer;
        input.navigationMask = 1 << kGroundLayer;
        engine::GameObject::Create("Input").AddComponent<InputManager>(input);

        // The round and the wide straight shots share one list; homing shots have their own, so
        // the two kinds can be counted apart.
        RegisterShot<WithoutTargetBullet>("Shots/TestStraight", straightShots, engine::ColliderShape::Sphere);
        RegisterShot<WithoutTargetBullet>("Shots/TestWide", straightShots, engine::ColliderShape::Box);
        RegisterShot<ShotObject>("Shots/TestHoming", homingShots, engine::ColliderShape::Sphere);
        engine::Template visual;
        visual.name = "TestVisual";
        // The build function keeps a pointer to this fixture, so copies may be made just while the
        // fixture lives.
        visual.build = [this](engine::GameObject& root) {
            engine::GameObject& fall = engine::GameObject::Create("Fall", &root.GetTransform());
            engine::ParticleEmitter::Settings emitter;
            // The emitter stays still until something starts it and then loops without ending by
            // itself, so whether it plays tells what the ability did with the visual.
            emitter.playOnCreate = false;
            emitter.loop = true;
            AbilitiesParticleSystem::Settings settings;
            settings.parentSystem =
                engine::Ref<engine::ParticleEmitter>(&fall.AddComponent<engine::ParticleEmitter>(emitter));
            root.AddComponent<AbilitiesParticleSystem>(settings);
            visuals.emplace_back(&root);
        };
        engine::Resources::RegisterTemplate("Effects/TestVisual", visual);
        Step();
    }

    // A straight shot or a homing one of speed 30 with a trigger of its shape.
    template <class Shot>
    void RegisterShot(const std::string& path, std::vector<engine::Ref<engine::GameObject>>& made,
                      engine::ColliderShape shape) {
        engine::Template shot;
        // Takes the part after the slash: "Shots/TestWide" becomes "TestWide".
        shot.name = path.substr(path.find('/') + 1);
        // The list is held by reference and must outlive the registered template; shape is copied
        // because the parameter is gone by the time a shot is built.
        shot.build = [&made, shape](engine::GameObject& root) {
            root.AddComponent<Shot>();
            engine::Collider::Settings volume;
            volume.shape = shape;
            // Radius and size are both filled in, so one function serves both shapes: the sphere
            // goes by the radius, the box by the size.
            volume.radius = 0.3f;
            volume.size = {1, 0.5f, 1.2f};
            // A trigger reports what it touches without pushing it away.
            volume.isTrigger = true;
            root.AddComponent<engine::Collider>(volume);
            made.emplace_back(&root);
        };
        engine::Resources::RegisterTemplate(path, shot);
    }

    // Taps the screen's centre with the camera straight above the point.
    void TapAt(const engine::Vector3& point) {
        // Takes x and z from the point and ignores its height: the camera stands at 10, and the
        // tap meets the ground below. The touch at (960, 540) is the middle of a 1920 by 1080
        // screen.
        eye->GetTransform().SetPosition({point.x, 10, point.z});
        TouchScreenOnFocus(engine::Vector2(960, 540));
    }
    static void TapSky() { TouchScreenOnFocus(engine::Vector2(1, 1)); }

    TouchableEnemy& Touchable(const engine::Vector3& at) {
        engine::GameObject& body = engine::GameObject::Create("TouchableEnemy");
        body.GetTransform().SetPosition(at);
        engine::Collider::Settings sphere;
        sphere.shape = engine::ColliderShape::Sphere;
        sphere.radius = 0.5f;
        body.AddComponent<engine::Collider>(sphere);
        auto& enemy = body.AddComponent<TouchableEnemy>();
        // The collider lets shots touch the enemy; this entry makes it known to the enemy manager
        // as well, for code that looks for enemies there.
        enemyManager->AddEnemyInGame(enemy);
        return enemy;
    }

    // A reference turns false once its object is gone, but its entry stays in the list. The list's
    // size is therefore the number ever made, and this the number left.
    static int Live(const std::vector<engine::Ref<engine::GameObject>>& made) {
        int live = 0;
        for (const auto& object : made) live += object ? 1 : 0;
        return live;
    }

    engine::GameObject* eye = nullptr;
    std::vector<engine::Ref<engine::GameObject>> straightShots;
    std::vector<engine::Ref<engine::GameObject>> homingShots;
    std::vector<engine::Ref<engine::GameObject>> visuals;
};

}  // namespace tarnvale::test
