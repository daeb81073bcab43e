/*
 * Exercises a turntable stage that loads one hero model over a fading background, and a control
 * that puts a hero's still picture into a texture view. The stage tests build their scene by hand,
 * let time pass with Step and RunFor, and then read the scene objects through settings_, because a
 * model turns up some frames after it is asked for. The picture tests follow the same pattern with
 * a view they share with the control. Both fixtures create a PlayersManager before the object
 * under test, since the hero to show comes from the profile.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/AtlasCatalogue.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Widget.h"
#include "profile/PlayersManager.h"
#include "screens/heroes/HeroRenderCamera.h"
#include "screens/heroes/HeroRenderControl.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::GameObject;

// The stage as the hero choice screen holds it, with the bundled avatars and
// the profile's selected hero (the lion unless told otherwise).
class HeroRenderCameraTest : public test::SceneFixture {
protected:
    // Not zero, so a turntable put back to its turn at creation can be told from one that was
    // merely set to zero.
    static constexpr float kStartTurn = 45.0f;

    void SetUp() override {
        SceneFixture::SetUp();
        players_ = &GameObject::Create("Players").AddComponent<PlayersManager>();
    }

    // The stage stays inactive until the pivots, the backgrounds and the component are all in
    // place. Activating it last means the camera becomes active with complete settings. No frame
    // passes in here, so the caller still sees the state before the first load ends.
    HeroRenderCamera& MakeStage() {
        GameObject& stage = GameObject::Create("Stage");
        stage.SetActive(false);
        HeroRenderCamera::Settings settings;
        GameObject& turntable = GameObject::Create("Turntable", &stage.GetTransform());
        turntable.GetTransform().SetLocalEulerAngles({0, kStartTurn, 0});
        settings.basePivot = &turntable.GetTransform();
        GameObject& spot = GameObject::Create("HeroSpot", &stage.GetTransform());
        // Away from the turntable's own origin, so a model left at its parent's position would
        // fail the placement check.
        spot.GetTransform().SetLocalPosition({0, 0, 4});
        settings.heroPivot = &spot.GetTransform();
        settings.foxBack = &Back(stage, "FoxBack");
        settings.hawkBack = &Back(stage, "HawkBack");
        settings.lionBack = &Back(stage, "LionBack");
        settings.salamanderBack = &Back(stage, "SalamanderBack");
        settings.bearBack = &Back(stage, "BearBack");
        settings.snakeBack = &Back(stage, "SnakeBack");
        settings.crowBack = &Back(stage, "CrowBack");
        settings.spiderBack = &Back(stage, "SpiderBack");
        // The copy refers to the same scene objects as the camera's settings, which lets the tests
        // look at the turntable and the backgrounds directly.
        settings_ = settings;
        HeroRenderCamera& camera = stage.AddComponent<HeroRenderCamera>(settings);
        stage.SetActive(true);
        return camera;
    }
    // A background starts with alpha 0, so any opacity seen later was put there by the camera.
    static GameObject& Back(GameObject& stage, const char* name) {
        GameObject& back = GameObject::Create(name, &stage.GetTransform());
        ui::Widget::Settings hidden;
        hidden.color = {1, 1, 1, 0};
        back.AddComponent<ui::Widget>(hidden);
        return back;
    }
    static float Alpha(const engine::Ref<GameObject>& back) { return back.Get()->GetComponent<ui::Widget>()->Alpha(); }
    float Turn() const { return settings_.basePivot.Get()->LocalEulerAngles().y; }
    // The models standing on the turntable now.
    std::vector<std::string> Models() const {
        std::vector<std::string> names;
        for (const engine::Transform* child : settings_.basePivot.Get()->Children()) {
            // A replaced model may still hang under the turntable after it was destroyed, and it
            // must not count as standing there.
            if (!child->GetGameObject().IsDestroyed()) names.push_back(child->GetGameObject().Name());
        }
        return names;
    }

    PlayersManager* players_ = nullptr;
    HeroRenderCamera::Settings settings_;
};

TEST_F(HeroRenderCameraTest, TheSelectedHeroesModelArrivesInALaterFrameOnTheTurntableAtTheHeroSpot) {
    HeroRenderCamera& camera = MakeStage();
    EXPECT_EQ(camera.CurrentHero(), nullptr) << "the model loads in the background";
    // Two frames are enough for a load of ordinary length; the other stage tests rely on the same
    // count.
    Step(2);
    ASSERT_NE(camera.CurrentHero(), nullptr);
    EXPECT_EQ(camera.CurrentHero()->Name(), "Lion_avatar_3d");
    EXPECT_EQ(camera.CurrentHero()->GetTransform().Parent(), settings_.basePivot.Get());
    const engine::Vector3 at = camera.CurrentHero()->GetTransform().Position();
    // World positions are compared, because the model is a child of the turntable and not of the
    // hero spot.
    EXPECT_NEAR(glm::distance(at, settings_.heroPivot.Get()->Position()), 0.0f, 1e-4f);
    const auto model = engine::Resources::LoadTemplate("HeroAvatars/Lion_avatar_3d");
    ASSERT_NE(model, nullptr);
    // Local rotations are compared, so the turntable's 45 degrees do not enter. The angles are in
    // radians, and so is the tolerance.
    EXPECT_LT(glm::distance(glm::eulerAngles(camera.CurrentHero()->GetTransform().LocalRotation()),
                            glm::eulerAngles(model->rotation)),
              1e-3f)
        << "the template's own turn";
    EXPECT_EQ(camera.CurrentHero()->GetTransform().LocalScale(), engine::Vector3(1.5f));
    EXPECT_EQ(camera.CurrentBack(), settings_.lionBack.Get());
}

TEST_F(HeroRenderCameraTest, TheTurntableStandsForThreeSecondsAfterADragThenTurnsAQuarterDegreeAFrame) {
    HeroRenderCamera& camera = MakeStage();
    // Stops 0.2 s short of the three second pause; the next run ends 0.2 s past it, at 3.2 s.
    RunFor(2.8f);
    EXPECT_NEAR(Turn(), kStartTurn, 1e-3f) << "still after creation";
    RunFor(0.4f);
    const float turning = Turn();
    EXPECT_GT(turning, kStartTurn + 0.1f);
    Step();
    EXPECT_NEAR(Turn() - turning, 0.25f, 1e-3f);
    // With the single step before, this makes five frames: 5 * 0.25 = 1.25 degrees.
    Step(4);
    EXPECT_NEAR(Turn() - turning, 1.25f, 1e-3f) << "per frame, not per second";

    camera.Rotate(-20.0f);
    const float dragged = Turn();
    EXPECT_NEAR(dragged, turning + 1.25f - 20.0f, 1e-3f);
    // Two seconds on each side of the second drag add up to four, longer than the pause. The
    // turntable stands still only if the second drag started the count again.
    RunFor(2.0f);
    camera.Rotate(10.0f);
    RunFor(2.0f);
    EXPECT_NEAR(Turn(), dragged + 10.0f, 1e-3f) << "every drag restarts the pause";
    // 2.0 + 1.2 = 3.2 s after the last drag, so the automatic turning is back.
    RunFor(1.2f);
    EXPECT_GT(Turn(), dragged + 10.1f);
}

TEST_F(HeroRenderCameraTest, ResetPutsTheTurntableBackToItsTurnAtCreation) {
    HeroRenderCamera& camera = MakeStage();
    // Long enough for the automatic turning to begin. Reset then has to undo that turning and the
    // drag together, with another hero's model on the turntable.
    RunFor(3.5f);
    camera.Rotate(70.0f);
    camera.UpdateAvatar(HeroType::Crow);
    Step(2);
    camera.Reset();
    EXPECT_NEAR(Turn(), kStartTurn, 1e-3f);
}

TEST_F(HeroRenderCameraTest, SwitchingHeroesFadesTheOldBackgroundOutAndTheNewInAndTheSameOneStays) {
    HeroRenderCamera& camera = MakeStage();
    // The selected hero's model and background first: its load ends in a later frame.
    Step(2);
    ASSERT_NE(camera.CurrentHero(), nullptr);
    camera.SwitchBack(HeroType::Fox);
    // Lets the fade run to its end, so the next switch starts from a fully opaque fox background.
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(Alpha(settings_.foxBack), 1.0f);
    camera.SwitchBack(HeroType::Crow);
    // Halfway through the fade the old background must lie strictly between the two ends; a sudden
    // switch would already show 0 here.
    RunFor(HeroRenderCamera::kBackFadeSeconds / 2);
    EXPECT_GT(Alpha(settings_.foxBack), 0.0f);
    EXPECT_LT(Alpha(settings_.foxBack), 1.0f);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(Alpha(settings_.foxBack), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(settings_.crowBack), 1.0f);
    // Asking again for the background on show must not fade it out as the old one: 0.2 s later it
    // is still at 1.
    camera.SwitchBack(HeroType::Crow);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(Alpha(settings_.crowBack), 1.0f);
    // CurrentBack is read with no frame in between, so the choice of background takes effect at
    // once and only its alpha takes time.
    camera.SwitchBack(HeroType::None);
    EXPECT_EQ(camera.CurrentBack(), settings_.foxBack.Get()) << "a hero outside the table takes the fox's";
}

TEST_F(HeroRenderCameraTest, OfTwoQuickRequestsTheLoadThatCompletesLastStays) {
    HeroRenderCamera& camera = MakeStage();
    Step(2);
    // Has to be set before the request. The fox then needs four frames while the crow is done
    // within two, so the requests finish in the opposite order to the one they were made in.
    engine::Resources::SetLoadFrames("HeroAvatars/Fox_avatar_3d", 4);
    camera.UpdateAvatar(HeroType::Fox);
    camera.UpdateAvatar(HeroType::Crow);
    Step(2);
    ASSERT_NE(camera.CurrentHero(), nullptr);
    EXPECT_EQ(camera.CurrentHero()->Name(), "Crow_avatar_3d") << "the crow's load is done first";
    // Six frames after the requests the fox is done as well, and it replaces the crow although it
    // was asked for first.
    Step(4);
    ASSERT_NE(camera.CurrentHero(), nullptr);
    EXPECT_EQ(camera.CurrentHero()->Name(), "Fox_avatar_3d");
    // The background goes with the model that arrived last, not with the request made last.
    EXPECT_EQ(camera.CurrentBack(), settings_.foxBack.Get());
    EXPECT_EQ(Models(), std::vector<std::string>{"Fox_avatar_3d"}) << "each shown model replaced the one before";
}

TEST_F(HeroRenderCameraTest, AModelThatDoesNotLoadLeavesWhatWasShownAndIsLogged) {
    HeroRenderCamera& camera = MakeStage();
    Step(2);
    // Lets the lion's background finish fading in, so the alpha of 1 checked below is its settled
    // value.
    RunFor(0.2f);
    GameObject* lion = camera.CurrentHero();
    ASSERT_NE(lion, nullptr);
    // Two requests that bring no model: None, whose path is empty, and a raw number cast to the
    // enum.
    camera.UpdateAvatar(HeroType::None);
    camera.UpdateAvatar(static_cast<HeroType>(11));
    Step(3);
    // Compares the object itself and not its name, so loading the lion a second time would fail
    // too.
    EXPECT_EQ(camera.CurrentHero(), lion);
    EXPECT_EQ(camera.CurrentBack(), settings_.lionBack.Get());
    EXPECT_FLOAT_EQ(Alpha(settings_.lionBack), 1.0f);
    EXPECT_TRUE(LogCapture().Contains("no avatar model for None"));
    EXPECT_EQ(HeroRenderCamera::AvatarPath(HeroType::None), "");
    EXPECT_EQ(HeroRenderCamera::AvatarPath(HeroType::Salamander), "HeroAvatars/Salamander_avatar_3d");
}

TEST_F(HeroRenderCameraTest, TurningTheStageOffDropsAPendingLoadAndTurningItOnLoadsTheSelectedHero) {
    HeroRenderCamera& camera = MakeStage();
    Step(2);
    camera.UpdateAvatar(HeroType::Spider);
    // Called while the spider is still loading. The three frames that follow would be enough for
    // the load to end, yet the lion must remain.
    camera.TurnOff();
    Step(3);
    ASSERT_NE(camera.CurrentHero(), nullptr);
    EXPECT_EQ(camera.CurrentHero()->Name(), "Lion_avatar_3d");
    const float still = Turn();
    // Longer than the three second pause, so an active stage would have begun to turn.
    RunFor(4.0f);
    EXPECT_FLOAT_EQ(Turn(), still) << "an inactive stage does not turn";
    // Changed while the stage is off; the bear can appear only if TurnOn reads the selection anew.
    players_->SetLastSelectHero(HeroType::Bear);
    camera.TurnOn();
    Step(2);
    ASSERT_NE(camera.CurrentHero(), nullptr);
    EXPECT_EQ(camera.CurrentHero()->Name(), "Bear_avatar_3d");
}

// Ties the hero list to the data: a hero in kAllHeroTypes without a model or a picture under its
// own name fails here, and the message names the hero.
TEST_F(HeroRenderCameraTest, EveryHeroHasAnAvatarModelAndAPicture) {
    for (const HeroType hero : kAllHeroTypes) {
        const auto model = engine::Resources::LoadTemplate(HeroRenderCamera::AvatarPath(hero));
        ASSERT_NE(model, nullptr) << ToString(hero);
        EXPECT_EQ(model->name, ToString(hero) + "_avatar_3d");
        EXPECT_NE(ui::AtlasCatalogue::FindTexture("Textures/HeroRenders/" + ToString(hero) + "_render"), nullptr)
            << ToString(hero);
    }
}

// ---- the shop's still picture ----

class HeroRenderControlTest : public test::SceneFixture {
protected:
    // The view gets a size and a texture of its own, so a test can tell a view that was left alone
    // (640 wide, loading screen) from one the control changed.
    void SetUp() override {
        SceneFixture::SetUp();
        GameObject::Create("Players").AddComponent<PlayersManager>();
        ui::TextureWidget::Settings view;
        view.width = 640;
        view.height = 400;
        view.texture = "Textures/LoadingScreens/Loading_Screen_1";
        view_ = &GameObject::Create("View").AddComponent<ui::TextureWidget>(view);
    }
    HeroRenderControl& Make(std::vector<HeroRenderData> renders) {
        HeroRenderControl::Settings settings;
        settings.view = view_;
        settings.heroRenders = std::move(renders);
        return GameObject::Create("Render").AddComponent<HeroRenderControl>(settings);
    }
    // The size is whatever the test states and need not match the image at the path; the expected
    // widths are worked out from it.
    static HeroRenderData Picture(HeroType type, const char* path, float width, float height) {
        HeroRenderData data;
        data.type = type;
        data.fullPath = path;
        data.size = {width, height};
        return data;
    }
    ui::TextureWidget* view_ = nullptr;
};

TEST_F(HeroRenderControlTest, ThePictureKeepsTheViewsHeightAndTakesItsOwnShape) {
    // The fox comes first to show that the entry is picked by hero and not by position. The second
    // lion entry has another path and shape, so taking it would show in both texture and width.
    HeroRenderControl& render = Make({Picture(HeroType::Fox, "Textures/HeroRenders/Fox_render", 500, 500),
                                      Picture(HeroType::Lion, "Textures/HeroRenders/Lion_render", 300, 600),
                                      Picture(HeroType::Lion, "Textures/HeroRenders/Bear_render", 900, 100)});
    view_->SetAlpha(0);
    render.On();
    EXPECT_EQ(view_->Texture(), "Textures/HeroRenders/Lion_render") << "the first entry of the hero";
    EXPECT_EQ(view_->Height(), 400);
    // 400 * 300 / 600 = 200. The second lion entry would have given 400 * 900 / 100 = 3600.
    EXPECT_EQ(view_->Width(), 200);
    EXPECT_FLOAT_EQ(view_->Alpha(), 1.0f);
    EXPECT_TRUE(render.HeroRenders()[1].IsLoaded());
    EXPECT_FALSE(render.HeroRenders()[0].IsLoaded()) << "only what is shown is loaded";
    render.Off();
    EXPECT_FLOAT_EQ(view_->Alpha(), 0.0f);
    // The shape of 300 to 600 still holds after Off: 300 * 0.5 = 150.
    view_->SetHeight(300);
    EXPECT_EQ(view_->Width(), 150) << "the width follows the height from now on";
}

TEST_F(HeroRenderControlTest, WithoutAPictureOfTheHeroTheViewOnlyTurnsOpaque) {
    // The selected hero is the lion, so this lone fox entry does not match. Had it been used, the
    // width would be 200 and not 640.
    HeroRenderControl& render = Make({Picture(HeroType::Fox, "Textures/HeroRenders/Fox_render", 300, 600)});
    view_->SetAlpha(0);
    render.On();
    EXPECT_EQ(view_->Texture(), "Textures/LoadingScreens/Loading_Screen_1");
    EXPECT_EQ(view_->Width(), 640);
    EXPECT_FLOAT_EQ(view_->Alpha(), 1.0f);
}

TEST_F(HeroRenderControlTest, APictureThatIsNotThereIsLoggedAndTheControlLetsItsPicturesGoWithIt) {
    HeroRenderControl& render = Make({Picture(HeroType::Lion, "Textures/HeroRenders/Nobody", 300, 600)});
    render.On();
    EXPECT_TRUE(LogCapture().Contains("no picture at Textures/HeroRenders/Nobody"));
    EXPECT_EQ(view_->Texture(), "Textures/LoadingScreens/Loading_Screen_1") << "the view keeps its texture";
    // The shape comes from the entry's stated size, so the width changes even though no picture
    // was found.
    EXPECT_EQ(view_->Width(), 200);
    // The view outlives the control. After a frame its texture name is empty, although the texture
    // it held was its own from the start.
    engine::Destroy(&render.GetGameObject());
    Step();
    EXPECT_EQ(view_->Texture(), "");
}

}  // namespace
}  // namespace tarnvale
