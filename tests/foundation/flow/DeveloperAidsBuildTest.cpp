#include <string>

#include <gtest/gtest.h>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneData.h"
#include "platform/ui/Label.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

#ifdef TARNVALE_CHEATS
constexpr bool kCheatsBuilt = true;
#else
constexpr bool kCheatsBuilt = false;
#endif

class DeveloperAidsBuildTest : public test::SceneFixture {};

// The cheats and diagnostics are in a build only when the option asks for them.
TEST_F(DeveloperAidsBuildTest, TheCheatComponentsAreRegisteredExactlyWhenTheOptionIsOn) {
    for (const char* name : {"CheatsPanelControl", "FPSdisplay"}) {
        EXPECT_EQ(engine::ComponentRegistry::Find(name) != nullptr, kCheatsBuilt) << name;
    }
}

// Data that names them builds the rest either way; without them the entries are logged.
TEST_F(DeveloperAidsBuildTest, DataNamingTheCheatsBuildsTheRestOfTheObject) {
    auto data = engine::SceneData::Parse(R"({"name": "Debug", "components": [
        {"type": "Label"}, {"type": "FPSdisplay"}, {"type": "CheatsPanelControl"}]})",
                                         "Debug.json", engine::SceneData::Kind::Template);
    ASSERT_NE(data, nullptr);
    engine::GameObject& debug = engine::Instantiate(engine::SceneData::MakeTemplate(data, "Debug"));
    EXPECT_NE(debug.GetComponent<ui::Label>(), nullptr);
    EXPECT_EQ(LogCapture().Contains("unknown component type 'FPSdisplay'"), !kCheatsBuilt);
    EXPECT_EQ(LogCapture().Contains("unknown component type 'CheatsPanelControl'"), !kCheatsBuilt);
}

}  // namespace
}  // namespace tarnvale
