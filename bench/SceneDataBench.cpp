// Loading a 2,000-object scene file through the scene switch (target: under
// 50 ms in the release build).
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"

namespace {

using namespace tarnvale;

// Every object in the scene carries one of these. The settings hold one field of each kind a data
// file can fill (text, whole number, fraction, flag, object reference, template path), so the
// timed load converts them all.
class BenchUnit final : public engine::Component {
public:
    struct Settings {
        std::string label;
        int health = 100;
        float speed = 3.5f;
        bool boss = false;
        engine::Ref<engine::GameObject> leader;
        engine::TemplateRef shot;
    };
    void Configure(const Settings& s) { settings_ = s; }

private:
    Settings settings_;
};
// The field names double as the JSON keys. A key that is absent keeps the default from Settings,
// so a leader, which gives only label and boss, ends up with health 100 and speed 3.5. Renaming a
// field without changing BigScene would therefore load without complaint and leave the default in
// place.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BenchUnit::Settings, label, health, speed, boss, leader, shot)
TARNVALE_REGISTER_COMPONENT(BenchUnit);

// 100 squads of a leader with 19 members under it: 2,000 objects.
std::string BigScene() {
    nlohmann::json objects = nlohmann::json::array();
    for (int s = 0; s < 100; ++s) {
        const std::string squad = "Squad" + std::to_string(s);
        nlohmann::json members = nlohmann::json::array();
        for (int m = 0; m < 19; ++m) {
            // In this brace syntax a list of pairs that start with a string becomes a JSON object
            // and other lists become arrays, which is why the single component needs its extra
            // pair of braces. Unit names repeat from squad to squad, but the leader is named by
            // its squad, which is unique.
            members.push_back({{"name", "Unit" + std::to_string(m)},
                               {"position", {m, 0, s}},
                               {"rotation", {0, m * 10, 0}},
                               {"tag", "Enemy"},
                               {"components",
                                {{{"type", "BenchUnit"},
                                  {"label", "unit"},
                                  {"health", 50 + m},
                                  {"speed", 2.5},
                                  {"leader", squad},
                                  {"shot", "Shots/Arrow"}}}}});
        }
        objects.push_back({{"name", squad},
                           {"layer", "Default"},
                           {"components", {{{"type", "BenchUnit"}, {"label", "leader"}, {"boss", true}}}},
                           {"children", members}});
    }
    return nlohmann::json{{"objects", objects}}.dump();
}

void BM_LoadSceneOf2000Objects(benchmark::State& state) {
    // The process id keeps two runs at the same time from sharing, and deleting, each other's
    // folder.
    const auto root =
        std::filesystem::temp_directory_path() / ("tarnvale-scenedata-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "scenes");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the runtime starts.
    std::ofstream(root / "scenes" / "Big.json") << BigScene();
    std::ofstream(root / "scenes" / "Empty.json") << R"({"objects": []})";
    std::ofstream(root / "settings.json") << "{}";

    // Declared outside the inner block so that the sink outlives the runtime that holds a pointer
    // to it. The block also ends the runtime before its folder is removed.
    engine::CaptureLogSink sink;
    engine::RuntimeOptions options;
    options.resourcesRoot = root;
    options.dataDir = root / "home";
    options.logSink = &sink;
    {
        engine::Runtime runtime(options);
        engine::SceneManager::RegisterFromData("Big");
        engine::SceneManager::RegisterFromData("Empty");
        for (auto _ : state) {
            state.PauseTiming();
            engine::SceneManager::LoadSceneAsync("Empty");
            runtime.RunFrames(engine::SceneManager::kLoadFrames);  // the last scene goes outside the timing
            engine::SceneManager::LoadSceneAsync("Big");
            // All but one of the load's frames run untimed, which leaves the switch itself to the
            // single RunFrame below.
            runtime.RunFrames(engine::SceneManager::kLoadFrames - 1);
            state.ResumeTiming();
            runtime.RunFrame();  // the switch: read, parse, build, configure, create
        }
        // Looks at the last iteration's scene only: 100 squads of 1 + 19 objects must give 2,000.
        if (engine::SceneManager::ActiveScene().ObjectCount() != 2000) state.SkipWithError("scene not built");
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_LoadSceneOf2000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
