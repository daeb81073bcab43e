// Speed of the platform under the units: a physics step over a crowded
// level with its trigger handlers (target: 1,000 moving trigger spheres among
// 200 static boxes under 0.5 ms a step) and the animation pass (target:
// 1,000 controllers advancing one frame under 0.2 ms), and sphere queries
// (one after a move among 1,200 colliders under 8 us).
#include <cmath>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchRuntime.h"
#include "platform/engine/AnimationController.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace {

using namespace tarnvale;

class TouchCounter final : public engine::Component {
public:
    long touches = 0;

protected:
    void OnTriggerEnter(engine::Collider&) override { ++touches; }
    void OnTriggerStay(engine::Collider&) override { ++touches; }
    void OnTriggerExit(engine::Collider&) override { ++touches; }
};

class HitCounter final : public engine::Component {
public:
    long heard = 0;

protected:
    void OnCreate() override {
        AddMessageReceiver("OnAttackHitted", [this] { ++heard; });
        AddMessageReceiver("OnBarrelTurn", [this] { ++heard; });
    }
};

// 200 boxes of 2 units scattered over the 100 x 100 floor.
void ScatterBoxes(std::mt19937& random) {
    std::uniform_real_distribution<float> across(-50, 50);
    for (int i = 0; i < 200; ++i) {
        engine::GameObject& box = engine::GameObject::Create("Box");
        box.GetTransform().SetPosition({across(random), 0, across(random)});
        engine::Collider::Settings s;
        s.size = {2, 2, 2};
        box.AddComponent<engine::Collider>(s);
    }
}

// 1,200 colliders over the floor, one box to five spheres; their transforms.
std::vector<engine::Transform*> ScatterCrowd(std::mt19937& random) {
    std::uniform_real_distribution<float> across(-50, 50);
    std::vector<engine::Transform*> crowd;
    for (int i = 0; i < 1200; ++i) {
        engine::GameObject& go = engine::GameObject::Create("Thing");
        go.GetTransform().SetPosition({across(random), 0, across(random)});
        engine::Collider::Settings s;
        s.shape = i % 6 == 0 ? engine::ColliderShape::Box : engine::ColliderShape::Sphere;
        go.AddComponent<engine::Collider>(s);
        crowd.push_back(&go.GetTransform());
    }
    return crowd;
}

// A 100 x 100 floor with 200 boxes of 2 units and 1,000 trigger spheres of
// radius 0.5 moving at 2 units a second; each bounces back every 2 seconds,
// so the crowd stays on the floor.
void BM_PhysicsStepWith1000MovingTriggerSpheresAnd200Boxes(benchmark::State& state) {
    engine::RuntimeOptions options;
    options.frameStep = engine::Time::kPhysicsStep;  // one physics step a frame
    bench::BenchRuntime rt("physics", options);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-50, 50);
    std::uniform_real_distribution<float> turn(0, 6.2831853f);
    ScatterBoxes(random);
    std::vector<engine::Rigidbody*> bodies;
    std::vector<TouchCounter*> counters;
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject& ball = engine::GameObject::Create("Ball");
        ball.GetTransform().SetPosition({across(random), 0, across(random)});
        engine::Collider::Settings s;
        s.shape = engine::ColliderShape::Sphere;
        s.isTrigger = true;
        ball.AddComponent<engine::Collider>(s);
        counters.push_back(&ball.AddComponent<TouchCounter>());
        engine::Rigidbody& body = ball.AddComponent<engine::Rigidbody>();
        const float a = turn(random);
        body.SetVelocity({2 * std::cos(a), 0, 2 * std::sin(a)});
        bodies.push_back(&body);
    }
    rt.runtime->RunFrame();  // starts them all
    int step = 0;
    for (auto _ : state) {
        if (++step % 100 == 0) {
            for (engine::Rigidbody* body : bodies) body->SetVelocity(-body->Velocity());
        }
        rt.runtime->RunFrame();
    }
    long touches = 0;
    for (const TouchCounter* c : counters) touches += c->touches;
    state.counters["touches/step"] = benchmark::Counter(static_cast<double>(touches) / static_cast<double>(step));
    state.counters["pairs"] = engine::Physics::TouchingPairCount();
}
BENCHMARK(BM_PhysicsStepWith1000MovingTriggerSpheresAnd200Boxes)->Unit(benchmark::kMicrosecond);

// What the area sensors do each frame: sphere queries over the same crowded
// floor, with nothing moved between them.
void BM_OverlapSphereAmong1200Colliders(benchmark::State& state) {
    bench::BenchRuntime rt("overlap");
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(-50, 50);
    (void)ScatterCrowd(random);
    rt.runtime->RunFrame();
    std::size_t found = 0;
    for (auto _ : state) {
        found += engine::Physics::OverlapSphere({across(random), 0, across(random)}, 5).size();
    }
    benchmark::DoNotOptimize(found);
    state.counters["found"] = benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_OverlapSphereAmong1200Colliders)->Unit(benchmark::kMicrosecond);

// A tower's range check right after one unit took a step: the query has to
// see the moved collider, and only that one changed (target: under 8 us).
void BM_OverlapSphereAfterAMoveAmong1200Colliders(benchmark::State& state) {
    bench::BenchRuntime rt("overlap-moved");
    std::mt19937 random(13);
    std::uniform_real_distribution<float> across(-50, 50);
    const std::vector<engine::Transform*> movers = ScatterCrowd(random);
    rt.runtime->RunFrame();
    std::size_t found = 0;
    std::size_t next = 0;
    float step = 0.05f;
    for (auto _ : state) {
        engine::Transform& t = *movers[next];
        next = (next + 1) % movers.size();
        if (next == 0) step = -step;  // back and forth, so the crowd stays put
        t.SetPosition(t.Position() + engine::Vector3(step, 0, 0));
        found += engine::Physics::OverlapSphere({across(random), 0, across(random)}, 5).size();
    }
    benchmark::DoNotOptimize(found);
    state.counters["found"] = benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_OverlapSphereAfterAMoveAmong1200Colliders)->Unit(benchmark::kMicrosecond);

// 1,000 bodies at rest (a wave standing at its spots) among 200 boxes: each
// step should cost next to nothing when nobody moves.
void BM_PhysicsStepWith1000RestingBodies(benchmark::State& state) {
    engine::RuntimeOptions options;
    options.frameStep = engine::Time::kPhysicsStep;
    bench::BenchRuntime rt("physics-rest", options);
    std::mt19937 random(17);
    std::uniform_real_distribution<float> across(-50, 50);
    ScatterBoxes(random);
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject& unit = engine::GameObject::Create("Unit");
        unit.GetTransform().SetPosition({across(random), 0, across(random)});
        engine::Collider::Settings s;
        s.shape = engine::ColliderShape::Capsule;
        s.isTrigger = true;
        unit.AddComponent<engine::Collider>(s);
        unit.AddComponent<engine::Rigidbody>(engine::Rigidbody::Settings{true, 0, 1.0f});
    }
    rt.runtime->RunFrame();
    for (auto _ : state) rt.runtime->RunFrame();
    state.counters["pairs"] = engine::Physics::TouchingPairCount();
}
BENCHMARK(BM_PhysicsStepWith1000RestingBodies)->Unit(benchmark::kMicrosecond);

// 1,000 turrets shooting: a looping attack with a hit each second and a
// second layer with an event every quarter second, each heard by a receiver.
void BM_AnimationFrameWith1000Controllers(benchmark::State& state) {
    bench::BenchRuntime rt("animation");
    std::vector<HitCounter*> counters;
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject& turret = engine::GameObject::Create("Turret");
        counters.push_back(&turret.AddComponent<HitCounter>());
        auto& controller =
            turret.AddComponent<engine::AnimationController>(engine::AnimationController::Settings{"Turret", 1.0f});
        controller.SetBool("shooting", true);
    }
    rt.runtime->RunFrame();
    for (auto _ : state) rt.runtime->RunFrame();
    long heard = 0;
    for (const HitCounter* c : counters) heard += c->heard;
    state.counters["events/frame"] =
        benchmark::Counter(static_cast<double>(heard) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_AnimationFrameWith1000Controllers)->Unit(benchmark::kMicrosecond);

}  // namespace
