/*
 * Checks on-screen text components: which points hit a text's rectangle, which text wins where
 * several overlap, and how settings are taken from code or from scene data. Hit cases are
 * parameters, each a named point with its expected answer, while the overlap test builds up one
 * scene and asks again after each change.
 */
#include "platform/engine/ScreenText.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::GameObject;
using engine::ScreenText;
using engine::Vector2;

class ScreenTextTest : public test::SceneFixture {};

struct HitCase {
    const char* name;
    Vector2 at;
    bool hit;
};

// gtest finds this by argument lookup and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class ScreenTextHitTest : public ScreenTextTest, public ::testing::WithParamInterface<HitCase> {};

// A text from (100, 50) to (300, 90).
TEST_P(ScreenTextHitTest, HitsItsRectangleEdgesIncluded) {
    ScreenText::Settings s;
    // The position is the corner with the smallest x and y, and the size is added to it: 100 + 200
    // = 300 and 50 + 40 = 90. A point at 99.5 or 91 is therefore just outside.
    s.position = {100, 50};
    s.size = {200, 40};
    ScreenText& text = GameObject::Create("Label").AddComponent<ScreenText>(s);
    EXPECT_EQ(text.HitTest(GetParam().at), GetParam().hit);
}

INSTANTIATE_TEST_SUITE_P(Points, ScreenTextHitTest,
                         ::testing::Values(HitCase{"Inside", {200, 70}, true},
                                           HitCase{"BottomLeftCorner", {100, 50}, true},
                                           HitCase{"TopRightCorner", {300, 90}, true},
                                           HitCase{"JustLeft", {99.5f, 70}, false}, HitCase{"Above", {200, 91}, false}),
                         [](const ::testing::TestParamInfo<HitCase>& p) { return std::string(p.param.name); });

TEST_F(ScreenTextTest, TheScreenLayerReportsTheDeepestThenTheLaterText) {
    engine::Camera& camera = GameObject::Create("Cam").AddComponent<engine::Camera>();
    ScreenText::Settings s;
    // Both texts share one place and depth, so nothing but their order can decide.
    s.size = {100, 100};
    GameObject::Create("First").AddComponent<ScreenText>(s);
    GameObject::Create("Second").AddComponent<ScreenText>(s);
    ScreenText* top = ScreenText::TopmostAt(camera, {50, 50});
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetGameObject().Name(), "Second") << "a tie goes to the one drawn last";
    // Made last, yet it loses: depth is compared first and the drawing order settles ties alone.
    s.depth = -1;
    GameObject& under = GameObject::Create("Under");
    under.AddComponent<ScreenText>(s);
    EXPECT_EQ(ScreenText::TopmostAt(camera, {50, 50})->GetGameObject().Name(), "Second");
    EXPECT_EQ(ScreenText::TopmostAt(camera, {150, 50}), nullptr);
    under.SetActive(false);
    // First and Second are still active here, so the empty answer comes from the disabled camera.
    camera.SetEnabled(false);
    EXPECT_EQ(ScreenText::TopmostAt(camera, {50, 50}), nullptr);
}

TEST_F(ScreenTextTest, ABadSizeIsLoggedAndTheSettingsStay) {
    ScreenText::Settings s;
    s.text = "Ready";
    s.size = {-5, 10};
    ScreenText& text = GameObject::Create("Label").AddComponent<ScreenText>(s);
    EXPECT_TRUE(LogCapture().Contains("ScreenText: a size must be finite and not negative"));
    // One bad field rejects the whole set: even the valid text "Ready" is dropped and the size
    // stays at its default.
    EXPECT_EQ(text.Text(), "");
    EXPECT_EQ(text.Size(), Vector2(100, 20));
}

TEST_F(ScreenTextTest, ReadsItsFieldsFromData) {
    auto data = engine::SceneData::Parse(R"({"name": "Hud", "components": [
        {"type": "ScreenText", "text": "Wave 3", "position": [10, 20], "size": [80, 16], "depth": 4}]})",
                                         "Hud.json", engine::SceneData::Kind::Template);
    ASSERT_NE(data, nullptr);
    GameObject& hud = engine::Instantiate(engine::SceneData::MakeTemplate(data, "Hud"));
    const ScreenText* text = hud.GetComponent<ScreenText>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "Wave 3");
    EXPECT_EQ(text->Position(), Vector2(10, 20));
    EXPECT_EQ(text->Size(), Vector2(80, 16));
    EXPECT_EQ(text->Depth(), 4);
}

}  // namespace
}  // namespace tarnvale
