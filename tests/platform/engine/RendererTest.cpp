/*
 * Tests what a renderer reports and holds: whether an enabled camera sees its bounding sphere, and
 * its material with colours, floats and textures. Lights, the sound listener and particle emitters
 * are covered too, as far as their values come from scene data. The data tests follow one path:
 * JSON text is parsed, made into a template and instantiated, and the components are then read
 * from the new object and changed through their setters. Rejected values are checked through the
 * captured log as well as through the value that remains.
 */
#include "platform/engine/Renderer.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LightSource.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/SoundListener.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::GameObject;
using engine::Renderer;
using engine::Vector3;

struct SightCase {
    // This also becomes the suffix of the generated test name, so it must be unique and hold only
    // letters and digits.
    const char* name;
    Vector3 at;
    bool visible;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in a failure instead
// of the raw bytes of the struct.
void PrintTo(const SightCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class RendererSightTest : public test::SceneFixture, public ::testing::WithParamInterface<SightCase> {};

// A camera at the origin looking along +Z, 60 degrees high, aspect 2, near 0.3, far 100.
TEST_P(RendererSightTest, IsVisibleWhenACameraHasItsSphereInView) {
    // The width and height give the aspect ratio of 2 on which the sideways limit depends.
    engine::Application::SetScreenSize(800, 400);
    engine::Camera::Settings view;
    view.farClip = 100;
    GameObject::Create("Cam").AddComponent<engine::Camera>(view);
    GameObject& go = GameObject::Create("Thing");
    go.GetTransform().SetPosition(GetParam().at);
    Renderer& r = go.AddComponent<Renderer>();
    // The cases bracket the sphere's radius. At depth 10 and height 6.1 the centre lies 6.1 *
    // cos(30) - 10 * sin(30) = 0.28 outside the top plane and must still be seen, while at height
    // 8 it lies 1.93 outside and must not. The point 1 beyond the far plane must be hidden too,
    // and the one at depth 0.2 is seen although its centre is 0.1 short of the near plane.
    EXPECT_EQ(r.IsVisible(), GetParam().visible);
}

// At depth 10 the view reaches tan(30) * 10 = 5.77 up and 11.5 sideways.
INSTANTIATE_TEST_SUITE_P(Places, RendererSightTest,
                         ::testing::Values(SightCase{"Ahead", {0, 0, 10}, true}, SightCase{"Behind", {0, 0, -5}, false},
                                           SightCase{"JustOffTheTopButItsSphereReaches", {0, 6.1f, 10}, true},
                                           SightCase{"WellAbove", {0, 8, 10}, false},
                                           SightCase{"FarRightStillInside", {11, 0, 10}, true},
                                           SightCase{"BeyondTheFarPlane", {0, 0, 101}, false},
                                           SightCase{"AroundTheCamera", {0, 0, 0.2f}, true}),
                         [](const ::testing::TestParamInfo<SightCase>& p) { return std::string(p.param.name); });

class RendererTest : public test::SceneFixture {};

// One condition changes at a time. The renderer is switched on again before the camera goes off,
// so the last false can come only from the camera.
TEST_F(RendererTest, NoCameraADisabledOneOrADisabledRendererSeesNothing) {
    GameObject& go = GameObject::Create("Thing");
    go.GetTransform().SetPosition({0, 0, 10});
    Renderer& r = go.AddComponent<Renderer>();
    EXPECT_FALSE(r.IsVisible());
    engine::Camera& cam = GameObject::Create("Cam").AddComponent<engine::Camera>();
    EXPECT_TRUE(r.IsVisible());
    r.SetEnabled(false);
    EXPECT_FALSE(r.IsVisible());
    r.SetEnabled(true);
    cam.SetEnabled(false);
    EXPECT_FALSE(r.IsVisible());
}

TEST_F(RendererTest, MaterialColourAlphaAndTextureOffsetFromDataAndCode) {
    auto data = engine::SceneData::Parse(R"({"name": "Path", "components": [
        {"type": "Renderer", "materialColor": [1, 0.5, 0.25, 0.75], "mainTextureOffset": [0.1, 0.2]},
        {"type": "LightSource", "intensity": 2.5, "color": [1, 0.9, 0.8, 1]},
        {"type": "LightSource", "intensity": -1},
        {"type": "SoundListener"}]})",
                                         "Path.json", engine::SceneData::Kind::Template);
    // A failed parse gives null, so the test stops here instead of building a template from
    // nothing.
    ASSERT_NE(data, nullptr);
    GameObject& path = engine::Instantiate(engine::SceneData::MakeTemplate(data, "Path"));
    Renderer* r = path.GetComponent<Renderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->MaterialColor(), engine::Color(1, 0.5f, 0.25f, 0.75f));
    EXPECT_EQ(r->MainTextureOffset(), engine::Vector2(0.1f, 0.2f));
    // Only the fourth component may change: (1, 0.5, 0.25) stays and 0.75 becomes 0.3.
    r->SetAlpha(0.3f);
    EXPECT_EQ(r->MaterialColor(), engine::Color(1, 0.5f, 0.25f, 0.3f)) << "alpha alone changes";
    const auto lights = path.GetComponents<engine::LightSource>();
    // The light with the negative intensity is still created; only its bad value is dropped.
    ASSERT_EQ(lights.size(), 2u);
    EXPECT_FLOAT_EQ(lights[0]->Intensity(), 2.5f);
    EXPECT_EQ(lights[0]->GetColor(), engine::Color(1, 0.9f, 0.8f, 1));
    // The rejected -1 leaves the default of 1 in place, and the refusal is logged.
    EXPECT_FLOAT_EQ(lights[1]->Intensity(), 1.0f);
    EXPECT_TRUE(LogCapture().Contains("intensity and range must not be negative"));
    // Through the setter a negative value is ignored and the value before it stays, here 2.5 and
    // not the default.
    lights[0]->SetIntensity(-2);
    EXPECT_FLOAT_EQ(lights[0]->Intensity(), 2.5f);
    engine::SoundListener* ears = path.GetComponent<engine::SoundListener>();
    // The listener became the current one just by being instantiated. Once it is disabled there is
    // no other to take its place, so the result is null.
    EXPECT_EQ(engine::SoundListener::Current(), ears);
    ears->SetEnabled(false);
    EXPECT_EQ(engine::SoundListener::Current(), nullptr);
}

TEST_F(RendererTest, AMaterialSwappedInAndBackReadsItsOriginalValues) {
    auto data = engine::SceneData::Parse(R"({"name": "Hall", "components": [
        {"type": "Renderer", "materialColor": [0.5, 0.5, 1, 1],
         "material": {"name": "Stone", "color": [0, 0, 0, 1], "mainTexture": "Textures/Stone",
                      "colors": {"rim": [1, 0, 0, 1]}, "floats": {"gloss": 0.25, "wear": 2}}}]})",
                                         "Hall.json", engine::SceneData::Kind::Template);
    ASSERT_NE(data, nullptr);
    GameObject& hall = engine::Instantiate(engine::SceneData::MakeTemplate(data, "Hall"));
    Renderer* r = hall.GetComponent<Renderer>();
    ASSERT_NE(r, nullptr);
    // This must be a copy and not a reference, since the swap below replaces the material that the
    // renderer holds.
    const engine::Material original = r->CurrentMaterial();
    EXPECT_EQ(original.name, "Stone");
    // The material says black, but the materialColor beside it is applied on top. That colour ends
    // up in the material itself, so the saved copy carries it and brings it back after the swap.
    EXPECT_EQ(r->MaterialColor(), engine::Color(0.5f, 0.5f, 1, 1)) << "the renderer's own colour field wins";
    EXPECT_EQ(r->MainTexture(), "Textures/Stone");
    EXPECT_EQ(original.GetColor("rim"), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(original.GetFloat("gloss"), 0.25f);
    // A missing key gives an empty optional, which callers can tell apart from a stored 0.
    EXPECT_FALSE(original.GetFloat("missing").has_value());

    engine::Material ruin;
    ruin.name = "Ruin";
    ruin.color = {0.2f, 0.2f, 0.2f, 1};
    ruin.SetFloat("gloss", 0);
    r->SetMaterial(ruin);
    EXPECT_EQ(r->CurrentMaterial().name, "Ruin");
    // The colour from the scene data does not outlast the swap: the new material's own colour
    // shows.
    EXPECT_EQ(r->MaterialColor(), engine::Color(0.2f, 0.2f, 0.2f, 1));
    EXPECT_TRUE(r->MainTexture().empty());
    EXPECT_FALSE(r->CurrentMaterial().HasColor("rim")) << "nothing of the old material is left behind";
    // This changes the alpha of the renderer's current material, so the saved copy must be
    // unaffected when it returns.
    r->SetAlpha(0.5f);

    r->SetMaterial(original);
    EXPECT_EQ(r->CurrentMaterial(), original);
    EXPECT_EQ(r->CurrentMaterial().GetFloat("wear"), 2.0f);
    EXPECT_EQ(r->MaterialColor(), engine::Color(0.5f, 0.5f, 1, 1)) << "a change to the swapped one stays with it";
}

TEST_F(RendererTest, AMaterialOfTheWrongKindKeepsItsDefaultAndIsLogged) {
    auto data = engine::SceneData::Parse(R"({"name": "Hall", "components": [
        {"type": "Renderer", "material": {"name": "Stone", "floats": {"gloss": "shiny"}}}]})",
                                         "Hall.json", engine::SceneData::Kind::Template);
    ASSERT_NE(data, nullptr);
    GameObject& hall = engine::Instantiate(engine::SceneData::MakeTemplate(data, "Hall"));
    Renderer* r = hall.GetComponent<Renderer>();
    ASSERT_NE(r, nullptr);
    // One value of the wrong type discards the whole material: even the valid name is gone, and
    // the result equals a default-constructed one. The component itself is still created.
    EXPECT_EQ(r->CurrentMaterial(), engine::Material{});
    // The log names the source file, so the bad data can be found.
    EXPECT_TRUE(LogCapture().Contains("Hall.json"));
}

TEST_F(RendererTest, AMaterialNamesTexturesByPathFromDataOrAnOffScreenPictureFromCode) {
    auto data = engine::SceneData::Parse(R"({"name": "Overlay", "components": [
        {"type": "Renderer", "material": {"name": "Fog", "textures": {"_Mask": "Textures/MiniMaps/Level_001"}}}]})",
                                         "Overlay.json", engine::SceneData::Kind::Template);
    ASSERT_NE(data, nullptr);
    GameObject& overlay = engine::Instantiate(engine::SceneData::MakeTemplate(data, "Overlay"));
    Renderer* r = overlay.GetComponent<Renderer>();
    ASSERT_NE(r, nullptr);
    const engine::MaterialTexture* mask = r->CurrentMaterial().GetTexture("_Mask");
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->path, "Textures/MiniMaps/Level_001");
    // A texture named in data carries only its path; the target is set for off-screen pictures. A
    // key that was never set gives null instead of an empty texture.
    EXPECT_EQ(mask->target, nullptr);
    EXPECT_EQ(r->CurrentMaterial().GetTexture("_MainTex"), nullptr);

    auto picture = std::make_shared<engine::RenderTexture>(0, 64, 24);
    EXPECT_EQ(picture->Width(), 1) << "a side is at least one pixel";
    // The changes go into the renderer's own material, as the reads below show, and not into a
    // temporary copy.
    r->CurrentMaterial().SetTexture("_MainTex", picture);
    r->CurrentMaterial().SetTexture("_Mask", picture);
    // Setting a picture under a key that held a path clears the path, so the two kinds never mix
    // in one entry.
    EXPECT_EQ(r->CurrentMaterial().GetTexture("_Mask")->path, "") << "a key holds one texture";
    EXPECT_EQ(r->CurrentMaterial().GetTexture("_MainTex")->target, picture);
    // Only pictures by path can be written back: an off-screen one lives while the game runs.
    r->CurrentMaterial().SetTexture("_Mask", "Textures/MiniMaps/Level_002");
    // The assignment converts the material to JSON. The entry for _MainTex still holds the picture
    // and is left out, so one key remains.
    const nlohmann::json written = r->CurrentMaterial();
    EXPECT_EQ(written.at("textures"), (nlohmann::json{{"_Mask", "Textures/MiniMaps/Level_002"}}));
}

TEST_F(RendererTest, AParticleStartColourComesFromDataAndCode) {
    auto data = engine::SceneData::Parse(R"({"name": "Aura", "components": [
        {"type": "ParticleEmitter", "startColor": [0, 1, 0, 0.5]}]})",
                                         "Aura.json", engine::SceneData::Kind::Template);
    ASSERT_NE(data, nullptr);
    GameObject& aura = engine::Instantiate(engine::SceneData::MakeTemplate(data, "Aura"));
    auto* emitter = aura.GetComponent<engine::ParticleEmitter>();
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->StartColor(), engine::Color(0, 1, 0, 0.5f));
    emitter->SetStartColor({1, 0, 0, 1});
    EXPECT_EQ(emitter->StartColor(), engine::Color(1, 0, 0, 1));
    // An emitter made in code without any data starts as opaque white.
    EXPECT_EQ(GameObject::Create("Plain").AddComponent<engine::ParticleEmitter>().StartColor(),
              engine::Color(1, 1, 1, 1));
}

}  // namespace
}  // namespace tarnvale
