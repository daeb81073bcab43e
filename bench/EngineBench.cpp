// Speed of the engine core: the frame loop, event raising, object churn.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

namespace {

using namespace tarnvale;

class EmptyUpdate final : public engine::Component {
protected:
    void OnUpdate() override {}
};

class Plain final : public engine::Component {};

// A runtime with its own scratch data folder and a quiet log.
struct BenchRuntime {
    BenchRuntime() {
        dir = std::filesystem::temp_directory_path() / ("tarnvale-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engine::RuntimeOptions options;
        options.dataDir = dir;
        options.logSink = &log;
        runtime = std::make_unique<engine::Runtime>(options);
    }
    ~BenchRuntime() {
        runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    engine::CaptureLogSink log;
    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> runtime;
};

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

}  // namespace
