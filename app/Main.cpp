// tarnvale: the headless game runner. Boots the game as the device would
// (the loading scene, or the expansion check on Android, then the menu),
// runs frames on the virtual clock and prints the log.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "adventure/DemonstrationManager.h"
#include "app/InputScript.h"
#include "app/RunnerDemo.h"
#include "app/RunnerListings.h"
#include "app/RunnerOptions.h"
#include "foundation/flow/GameLayers.h"
#include "foundation/flow/GameScenes.h"
#include "levels/LevelTest.h"
#include "levels/TrainingGround.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "presentation/TouchManager.h"
#include "screens/things/ThingSlotsTestScreen.h"

namespace {

using namespace tarnvale;

// The log goes to standard output, one line each, with its level.
class PrintLogSink final : public engine::LogSink {
public:
    void Write(engine::LogLevel level, std::string_view line) override {
        std::string text = std::string(engine::Log::LevelName(level)) + ": ";
        text.append(line);
        text.push_back('\n');
        std::fwrite(text.data(), 1, text.size(), stdout);
    }
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "tarnvale: %s\nTry 'tarnvale --help'.\n", message.c_str());
    return 2;
}

int Run(const app::RunnerOptions& options, const app::InputScript& script) {
    PrintLogSink sink;
    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.dataDir = options.dataDir;
    runtimeOptions.resourcesRoot = options.resourcesRoot;
    runtimeOptions.seed = options.seed;
    runtimeOptions.logSink = &sink;
    runtimeOptions.application.android = options.android;
    engine::Runtime runtime(runtimeOptions);
    // Game code saves the preferences on many small changes; the runner writes
    // them once per scene switch (the boot's first scene is none) and at quit,
    // each write still atomic.
    engine::Preferences& preferences = runtime.Prefs();
    preferences.HoldSaves(true);
    bool booting = true;
    const engine::Subscription writeOnSwitch =
        engine::SceneManager::SceneLoaded.Subscribe([&preferences, &booting](const std::string&) {
            if (!std::exchange(booting, false)) (void)preferences.WriteDueSave();
        });

    // Scene data names its layers: the table comes before any scene.
    GameLayers::Register();
    GameScenes::Register();
    // A script is a phone's fingers: the tracker takes the touch path, not the mouse's.
    if (!script.touches.empty()) TouchManager::SetLikeIPhone(true);
    app::RunnerDemo::RegisterScene();
    TrainingGround::RegisterScene();
    LevelTest::RegisterScene();
    ThingSlotsTestScreen::RegisterScene();
    DemonstrationManager::RegisterScene();
    const std::string firstScene = options.scene.empty() ? GameScenes::FirstScene() : options.scene;
    engine::Log::Message("tarnvale: first scene '" + firstScene + "'");
    if (!engine::SceneManager::LoadSceneAsync(firstScene)) return 1;  // the error is in the log

    const double step = runtime.Options().frameStep;
    const int frames = options.seconds
                           ? static_cast<int>(std::ceil(static_cast<double>(*options.seconds) / step - 1e-6))
                           : options.frames;
    std::size_t nextTouch = 0;
    std::size_t nextText = 0;
    const auto wallStart = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        // A touch belongs to the first frame whose clock reaches its time.
        const double frameTime = (i + 1) * step;
        while (nextTouch < script.touches.size() && script.touches[nextTouch].time <= frameTime + 1e-9) {
            engine::Input::QueueTouch(script.touches[nextTouch++].touch);
        }
        while (nextText < script.texts.size() && script.texts[nextText].time <= frameTime + 1e-9) {
            engine::Input::QueueText(script.texts[nextText++].text);
        }
        runtime.RunFrame();
        // A peer on the network answers in wall-clock time: the game waits as a device would.
        if (options.realTime) {
            std::this_thread::sleep_until(wallStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                          std::chrono::duration<double>(frameTime)));
        }
    }
    if (options.listObjects) {
        for (const std::string& line : app::ObjectLines()) engine::Log::Message("tarnvale: " + line);
    }
    runtime.SendApplicationQuit();
    (void)preferences.WriteDueSave();
    // What the scenes' teardown saves is written as it comes.
    preferences.HoldSaves(false);
    char summary[160];
    std::snprintf(summary, sizeof summary, "tarnvale: ran %d frames (%.2f s of virtual time), active scene '%s'",
                  engine::Time::FrameCount(), static_cast<double>(engine::Time::RealTimeSinceStart()),
                  engine::SceneManager::ActiveSceneName().c_str());
    engine::Log::Message(summary);
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseArguments(args, {});
    if (!parsed.Ok()) return Fail(parsed.error);
    if (parsed.options.help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    }
    if (parsed.options.listComponents) {
        std::fputs(app::ComponentTypesText().c_str(), stdout);
        return 0;
    }
    app::InputScript script;
    if (!parsed.options.inputFile.empty()) {
        std::ifstream in(parsed.options.inputFile, std::ios::binary);
        if (!in) return Fail("cannot read the input script '" + parsed.options.inputFile.string() + "'");
        std::ostringstream text;
        text << in.rdbuf();
        script = app::ParseInputScript(text.str());
        if (!script.error.empty()) {
            return Fail("input script '" + parsed.options.inputFile.string() + "', " + script.error);
        }
    }
    const int code = Run(parsed.options, script);
    std::fflush(stdout);
    return code;
}
