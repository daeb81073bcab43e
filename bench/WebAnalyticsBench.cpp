// One analytics event with twenty properties, as the main thread pays for it:
// the document built, written as the service's JSON, Base64-encoded and the
// request handed to the HTTP worker. The target refuses connections at once,
// so the worker's side stays short; it is drained outside the timing.
#include <chrono>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "bench/BenchRuntime.h"
#include "platform/engine/Http.h"
#include "platform/engine/Settings.h"
#include "social/WebAnalytics.h"

namespace {

namespace engine = tarnvale::engine;
using tarnvale::WebAnalytics;

void WebAnalyticsBenchDrain(tarnvale::bench::BenchRuntime& bench) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (engine::Http::Current() != nullptr && engine::Http::Current()->Outstanding() > 0 &&
           std::chrono::steady_clock::now() < deadline) {
        bench.runtime->RunFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void BM_WebAnalyticsEventWithTwentyProperties(benchmark::State& state) {
    tarnvale::bench::BenchRuntime bench("webanalytics");
    // Port 9 on this machine: nothing listens, so each request ends at once.
    engine::Settings::Override(WebAnalytics::kEndpointSetting, "http://127.0.0.1:9");
    engine::Settings::Override(WebAnalytics::kTokenSetting, "0123456789abcdef0123456789abcdef");
    nlohmann::ordered_json properties = nlohmann::ordered_json::object();
    for (int i = 0; i < 20; ++i) {
        const std::string key = "Property " + std::to_string(i);
        switch (i % 4) {
            case 0: properties[key] = i * 37; break;
            case 1: properties[key] = static_cast<float>(i) / 3.0f; break;
            case 2: properties[key] = "Value \xC3\xA9 " + std::to_string(i); break;
            default: properties[key] = nlohmann::ordered_json::array({true, false, i % 2 == 0}); break;
        }
    }
    WebAnalytics::SendEvent("Warm up", properties);  // the distinct id and the runner are made once
    WebAnalyticsBenchDrain(bench);
    int sent = 0;
    for (auto _ : state) {
        WebAnalytics::SendEvent("Game over", properties);
        if (++sent % 64 == 0) {
            state.PauseTiming();
            WebAnalyticsBenchDrain(bench);
            state.ResumeTiming();
        }
    }
    // The timing ends with the loop: the rest is clean-up.
    WebAnalyticsBenchDrain(bench);
    engine::Settings::Reset();
}
BENCHMARK(BM_WebAnalyticsEventWithTwentyProperties)->Unit(benchmark::kMicrosecond);

}  // namespace
