// Feeds arbitrary bytes to the scene reader, as a scene and as a template,
// with components whose fields cover every kind scene data can hold.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/SceneManager.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using namespace tarnvale;

// A component configured from scene data: Configure keeps a copy of the parsed settings, and
// OnCreate follows the references in them, so a resolved reference is used and not just stored.
class FuzzUnit final : public engine::Component {
public:
    struct Inner {
        int a = 0;
        std::vector<float> b;
    };
    struct Settings {
        std::string label;
        int count = 1;
        unsigned mask = 0;
        float speed = 1.0f;
        bool flag = false;
        std::vector<int> numbers;
        std::vector<std::string> names;
        Inner inner;
        engine::Ref<engine::GameObject> target;
        engine::Ref<FuzzUnit> partner;
        std::vector<engine::Ref<engine::Transform>> anchors;
        engine::TemplateRef spawn;
    };
    void Configure(const Settings& s) { settings_ = s; }

protected:
    void OnCreate() override {
        // Touch what the references hold, as game code would.
        if (settings_.partner) settings_.partner->settings_.count += 1;
        for (const auto& a : settings_.anchors) {
            if (a) (void)a->Position();
        }
    }

private:
    Settings settings_;
};
// Inner comes first because the conversion of Settings uses it for the inner field. A key left out
// takes its value from a default-constructed object: {"count": 5} gives count 5, speed 1.0 and
// empty lists.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FuzzUnit::Inner, a, b)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FuzzUnit::Settings, label, count, mask, speed, flag, numbers, names,
                                                inner, target, partner, anchors, spawn)
TARNVALE_REGISTER_COMPONENT(FuzzUnit);

// Set up once and shared by every input of the process. The scene builder registered here reads
// text when it is called, not when it is registered, so a new input only has to replace text. It
// captures this, so the Harness must stay at one address.
struct Harness {
    Harness() : scratch("scenedata"), root(scratch.Path()) {
        std::filesystem::create_directories(root / "templates");
        // Each temporary stream closes at the end of its statement, so both files are complete
        // before the runtime is built on this root.
        std::ofstream(root / "settings.json") << "{}";
        std::ofstream(root / "templates" / "Self.json") << R"({"components": [{"type": "FuzzUnit"}]})";
        engine::RuntimeOptions options;
        options.resourcesRoot = root;
        options.dataDir = root / "home";
        options.logSink = &sink;
        runtime = std::make_unique<engine::Runtime>(options);
        engine::SceneManager::Register("Fuzz", [this](engine::Scene&) {
            if (auto data = engine::SceneData::Parse(text, "scenes/Fuzz.json", engine::SceneData::Kind::Scene)) {
                data->BuildScene();
            }
        });
    }
    // Members are destroyed in reverse order, so the runtime goes before the folder it works in
    // and the sink it was given a pointer to.
    fuzz::QuietLog sink;
    fuzz::ScratchFolder scratch;
    std::filesystem::path root;
    std::unique_ptr<engine::Runtime> runtime;
    std::string text;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness h;
    h.text.assign(reinterpret_cast<const char*>(data), size);

    // As a scene, through the scene switch.
    engine::SceneManager::LoadSceneAsync("Fuzz");
    // The load is asynchronous, so frames are run here, one more than kLoadFrames, before the
    // template part starts.
    h.runtime->RunFrames(engine::SceneManager::kLoadFrames + 1);

    // As a template, instantiated twice and destroyed.
    if (auto parsed = engine::SceneData::Parse(h.text, "templates/Fuzz.json", engine::SceneData::Kind::Template)) {
        const engine::Template t = engine::SceneData::MakeTemplate(parsed, "Fuzz");
        engine::GameObject& a = engine::Instantiate(t);
        // This overload also takes a position, a rotation and the first instance's transform, so
        // both forms run on the same template.
        engine::GameObject& b =
            engine::Instantiate(t, engine::Vector3(1, 2, 3), engine::Quaternion(1, 0, 0, 0), &a.GetTransform());
        (void)b;
        engine::Destroy(&a);
        h.runtime->RunFrame();
    }
    return 0;
}
