// Speed of the engine core: the frame loop, event raising, object churn and
// look-ups by type (targets: the eighth component's look-up under 20 ns, a
// scene-wide search in a 2,000-object scene under 0.2 us once cached, a frame
// of 10,000 empty updates under 0.1 ms, releasing 1,000 subscriptions under
// 0.1 ms).
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchRuntime.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"

namespace {

using namespace tarnvale;

class EmptyUpdate final : public engine::Component {
protected:
    void OnUpdate() override {}
};

class Plain final : public engine::Component {};

using bench::BenchRuntime;

void BM_FrameWith10000EmptyUpdates(benchmark::State& state) {
    BenchRuntime rt;
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("O").AddComponent<EmptyUpdate>();
    rt.runtime->RunFrame();  // starts them all
    for (auto _ : state) rt.runtime->RunFrame();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameWith10000EmptyUpdates)->Unit(benchmark::kMicrosecond);

void BM_RaiseEventWith1000Subscribers(benchmark::State& state) {
    engine::Event<void(int)> event;
    std::vector<engine::Subscription> tokens;
    long sum = 0;
    for (int i = 0; i < 1000; ++i) tokens.push_back(event.Subscribe([&sum](int v) { sum += v; }));
    for (auto _ : state) {
        event.Raise(1);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RaiseEventWith1000Subscribers)->Unit(benchmark::kMicrosecond);

// A wave going: its 1,000 units let go of one class-level event, first
// subscriber first. Subscribing again is set-up, not timed.
void BM_Release1000SubscriptionsOfOneEvent(benchmark::State& state) {
    engine::Event<void(int)> event;
    std::vector<engine::Subscription> tokens;
    tokens.reserve(1000);
    long sum = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 1000; ++i) tokens.push_back(event.Subscribe([&sum](int v) { sum += v; }));
        state.ResumeTiming();
        for (auto& token : tokens) token.Release();
        tokens.clear();
    }
    benchmark::DoNotOptimize(sum);
    state.counters["left"] = event.SubscriberCount();
}
BENCHMARK(BM_Release1000SubscriptionsOfOneEvent)->Unit(benchmark::kMicrosecond);

void BM_CreateAndDestroy10000ObjectsWith3Components(benchmark::State& state) {
    BenchRuntime rt;
    std::vector<engine::GameObject*> objects(10000);
    for (auto _ : state) {
        for (auto& o : objects) {
            o = &engine::GameObject::Create("O");
            o->AddComponent<Plain>();
            o->AddComponent<EmptyUpdate>();
            o->AddComponent<Plain>();
        }
        for (auto* o : objects) engine::Destroy(o);
        rt.runtime->RunFrame();  // the deferred destruction happens here
    }
}
BENCHMARK(BM_CreateAndDestroy10000ObjectsWith3Components)->Unit(benchmark::kMillisecond);

// Eight different component types on one object: the look-up of the last
// one walks past the other seven.
template <int N>
class Slot final : public engine::Component {};
class Absent final : public engine::Component {};

// Seven other components first, so the look-up walks past them.
template <class Last>
void AddSevenSlotsThen(engine::GameObject& o) {
    o.AddComponent<Slot<1>>();
    o.AddComponent<Slot<2>>();
    o.AddComponent<Slot<3>>();
    o.AddComponent<Slot<4>>();
    o.AddComponent<Slot<5>>();
    o.AddComponent<Slot<6>>();
    o.AddComponent<Slot<7>>();
    o.AddComponent<Last>();
}

void BM_GetComponentEighthOfEight(benchmark::State& state) {
    BenchRuntime rt;
    engine::GameObject& o = engine::GameObject::Create("O");
    AddSevenSlotsThen<Slot<8>>(o);
    for (auto _ : state) {
        auto* found = o.GetComponent<Slot<8>>();
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_GetComponentEighthOfEight)->Unit(benchmark::kNanosecond);

// A look-up by a base type that the eighth component derives from.
class Base : public engine::Component {};
class Derived final : public Base {};

void BM_GetComponentByBaseEighthOfEight(benchmark::State& state) {
    BenchRuntime rt;
    engine::GameObject& o = engine::GameObject::Create("O");
    AddSevenSlotsThen<Derived>(o);
    for (auto _ : state) {
        auto* found = o.GetComponent<Base>();
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_GetComponentByBaseEighthOfEight)->Unit(benchmark::kNanosecond);

// 2,000 objects with two components each; nothing of the wanted type.
void Build2000Objects() {
    for (int i = 0; i < 2000; ++i) {
        engine::GameObject& o = engine::GameObject::Create("O" + std::to_string(i));
        o.AddComponent<Plain>();
        o.AddComponent<EmptyUpdate>();
    }
}

void BM_FindActiveComponentMissIn2000Objects(benchmark::State& state) {
    BenchRuntime rt;
    Build2000Objects();
    rt.runtime->RunFrame();
    for (auto _ : state) {
        auto* found = engine::FindActiveComponent<Absent>();
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FindActiveComponentMissIn2000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
