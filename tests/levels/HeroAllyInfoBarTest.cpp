/*
 * Checks the life of an ally's bar: binding, following, hiding at death, return at respawn and
 * final release. The fixture builds one ally with two pivots 4 units apart, so the bar's x alone
 * tells which pivot it stands over. Init ties the bar to the ally; after that the tests drive it
 * through the ally's events and health and read back alpha, position, health share and owner.
 * Fades and glides need frames, so a test runs time forward before it reads their result.
 */
#include "levels/HeroAllyInfoBar.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ProgressBar.h"
#include "tests/levels/InfoBarsTestSupport.h"
#include "tests/units/AllyTestSupport.h"

namespace tarnvale::test {
namespace {

// The ally with its bar pivot 2 to the right and its title pivot 2 to the
// left under the overhead camera, and a hidden bar with a health bar of its
// own: a world unit is about 66.5 UI units across.
class HeroAllyInfoBarTest : public AllyFixture {
protected:
    void SetUp() override {
        AllyFixture::SetUp();
        // Made before the bar, whose UI position comes from projecting a pivot through this
        // camera.
        cameras = &MakeInfoBarsCamera();
        engine::GameObject& infoPivot = engine::GameObject::Create("InfoPivot");
        infoPivot.GetTransform().SetPosition({2, 0, 0});
        engine::GameObject& titlePivot = engine::GameObject::Create("TitlePivot");
        titlePivot.GetTransform().SetPosition({-2, 0, 0});
        Ally::Settings pivots;
        pivots.infoBarPivot = &infoPivot.GetTransform();
        pivots.titleBarPivot = &titlePivot.GetTransform();
        partner = &MakeAlly(pivots);

        engine::GameObject& object = engine::GameObject::Create("AllyBar");
        object.AddComponent<ui::Panel>(ui::Panel::Settings{0});
        health = &engine::GameObject::Create("Health", &object.GetTransform()).AddComponent<ui::ProgressBar>();
        UnitInfoBar::Settings settings;
        settings.health = health;
        // Comes out as the bar's whole y, since both pivots have z 0, which is the middle of the
        // screen.
        settings.offsetY = 18;
        bar = &object.AddComponent<HeroAllyInfoBar>(settings);
        Step();
    }

    // Longer than any fade of a bar.
    void Fade() { RunFor(0.3f); }

    CameraManager* cameras = nullptr;
    Ally* partner = nullptr;
    ui::ProgressBar* health = nullptr;
    HeroAllyInfoBar* bar = nullptr;
};

TEST_F(HeroAllyInfoBarTest, ItFadesOutAtTheDeathStillBoundAndComesBackOverTheHeadAtTheRespawn) {
    int shows = 0;
    int hides = 0;
    std::vector<HeroAllyInfoBar*> released;
    auto showing = bar->OnShow.Subscribe([&shows] { ++shows; });
    auto hiding = bar->OnHide.Subscribe([&hides] { ++hides; });
    auto releasing = bar->OnRelese.Subscribe([&released](HeroAllyInfoBar& gone) { released.push_back(&gone); });

    bar->Init(*partner);
    // No frame has run since Init, so Init itself must place the bar: 2 units x 66.5 = 133.
    EXPECT_NEAR(bar->LocalPosition().x, 133, 1) << "at once over the bar's pivot";
    EXPECT_NEAR(bar->LocalPosition().y, 18, 1e-3f);
    Fade();
    EXPECT_FLOAT_EQ(bar->Alpha(), 1);
    EXPECT_EQ(shows, 1);
    EXPECT_FLOAT_EQ(bar->HealthValue(), 1);
    EXPECT_TRUE(partner->TrySetHealth(partner->MaxHealth() / 4));
    EXPECT_FLOAT_EQ(bar->HealthValue(), 0.25f);
    EXPECT_TRUE(bar->IsMyOwner(partner));

    // Raised by hand, so the bar hides on the event and not on health reaching zero.
    partner->OnDeath.Raise(*partner);
    Fade();
    EXPECT_FLOAT_EQ(bar->Alpha(), 0);
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(released.empty()) << "a fallen ally keeps its bar";
    EXPECT_TRUE(bar->IsMyOwner(partner));

    partner->OnSpawn.Raise(*partner);
    // The title pivot at x -2 gives -133; by the end of the fade the bar has slid across to +133.
    EXPECT_NEAR(bar->LocalPosition().x, -133, 1) << "over the head first";
    Fade();
    EXPECT_FLOAT_EQ(bar->Alpha(), 1);
    EXPECT_EQ(shows, 2);
    EXPECT_NEAR(bar->LocalPosition().x, 133, 1) << "then down to the bar's pivot";
    EXPECT_EQ(hides, 1);
}

TEST_F(HeroAllyInfoBarTest, ItFollowsTheAllyBehindTheCameraToo) {
    bar->Init(*partner);
    Fade();
    const engine::Vector3 before = bar->LocalPosition();
    // From below the ground the downward camera has the ally behind it.
    cameras->MainCamera()->GetTransform().SetPosition({3, -10, 0});
    RunFor(1);
    EXPECT_GT(glm::length(bar->LocalPosition() - before), 10.0f);
}

TEST_F(HeroAllyInfoBarTest, ReleseHidesItAtOnceLetsGoOfTheAllyAndForgetsItsListeners) {
    int shows = 0;
    std::vector<HeroAllyInfoBar*> released;
    auto showing = bar->OnShow.Subscribe([&shows] { ++shows; });
    auto releasing = bar->OnRelese.Subscribe([&released](HeroAllyInfoBar& gone) { released.push_back(&gone); });
    bar->Init(*partner);
    Fade();
    ASSERT_EQ(shows, 1);

    // No frame runs before the checks below, so the alpha has to drop without a fade.
    bar->Relese();
    EXPECT_FLOAT_EQ(bar->Alpha(), 0);
    EXPECT_EQ(released, std::vector<HeroAllyInfoBar*>{bar});
    EXPECT_FALSE(bar->IsMyOwner(partner));
    EXPECT_EQ(bar->Owner(), nullptr);
    // The bar last read full health, so a value still at 1 shows that the link to the ally was
    // cut.
    EXPECT_TRUE(partner->TrySetHealth(partner->MaxHealth() / 2));
    EXPECT_FLOAT_EQ(bar->HealthValue(), 1) << "the ally's health is no longer heard";

    // Show works without an owner, which lets the test see whether the old listener still counts.
    bar->Show();
    Fade();
    EXPECT_FLOAT_EQ(bar->Alpha(), 1);
    EXPECT_EQ(shows, 1) << "its old listeners are gone";
    // Had the release listener survived the first call, this one would add a second entry.
    bar->Relese();
    EXPECT_EQ(released.size(), 1u);
}

}  // namespace
}  // namespace tarnvale::test
