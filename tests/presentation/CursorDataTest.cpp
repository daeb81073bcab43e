#include "presentation/CursorData.h"

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/ui/Widget.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

class CursorDataTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject& line = engine::GameObject::Create("Line");
        engine::GameObject& mark = engine::GameObject::Create("Cursor", &line.GetTransform());
        widget_ = &mark.AddComponent<ui::Widget>();
        widget_->SetAlpha(0);
        data_.cursor = &mark;
        data_.cursorLeftLimit = &MakeStop(line, "Left", {-10, 0, 0}, 1);
        data_.cursorMiddleLimit = &MakeStop(line, "Middle", {0, 5, 0}, 2);
        data_.cursorRightLimit = &MakeStop(line, "Right", {10, 0, 0}, 3);
        Step();
    }
    static engine::Transform& MakeStop(engine::GameObject& line, const std::string& name, engine::Vector3 at,
                                       float scale) {
        engine::Transform& stop = engine::GameObject::Create(name, &line.GetTransform()).GetTransform();
        stop.SetPosition(at);
        stop.SetLocalScale({scale, scale, scale});
        return stop;
    }
    engine::Vector3 CursorAt() const { return data_.cursor->GetTransform().Position(); }

    CursorData data_;
    ui::Widget* widget_ = nullptr;
};

struct StopCase {
    std::string name;
    CursorLinePositionEnum position;
    engine::Vector3 at;
    float scale;
};

class CursorDataStopTest : public CursorDataTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(CursorDataStopTest, ShowImmediatelyPlacesAndShowsInTheSameFrame) {
    const StopCase& c = GetParam();
    data_.Show(c.position, true);
    EXPECT_EQ(CursorAt(), c.at);
    EXPECT_FLOAT_EQ(data_.cursor->GetTransform().LocalScale().x, c.scale);
    EXPECT_FLOAT_EQ(widget_->Alpha(), 1);
}

INSTANTIATE_TEST_SUITE_P(Stops, CursorDataStopTest,
                         ::testing::Values(StopCase{"Left", CursorLinePositionEnum::Left, {-10, 0, 0}, 1},
                                           StopCase{"Middle", CursorLinePositionEnum::Middle, {0, 5, 0}, 2},
                                           StopCase{"Right", CursorLinePositionEnum::Right, {10, 0, 0}, 3}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

TEST_F(CursorDataTest, AnUnknownPositionLeavesTheCursorWhereItIs) {
    data_.SetCursorTo(CursorLinePositionEnum::Right, true);
    data_.SetCursorTo(static_cast<CursorLinePositionEnum>(3), true);
    RunFor(0.5f);
    EXPECT_EQ(CursorAt(), engine::Vector3(10, 0, 0));
}

TEST_F(CursorDataTest, SlidesOverAQuarterSecond) {
    data_.SetCursorTo(CursorLinePositionEnum::Left, true);
    data_.SetCursorTo(CursorLinePositionEnum::Right, false);
    RunFor(0.1f);
    EXPECT_GT(CursorAt().x, -10);
    EXPECT_LT(CursorAt().x, 10);
    RunFor(0.25f);
    EXPECT_NEAR(CursorAt().x, 10, 1e-4);
}

TEST_F(CursorDataTest, HideFadesOutAndShowFadesInWithoutMoving) {
    data_.Show(CursorLinePositionEnum::Middle, true);
    data_.Hide(false);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(widget_->Alpha(), 0);
    data_.Show(true);
    EXPECT_FLOAT_EQ(widget_->Alpha(), 1);
    EXPECT_EQ(CursorAt(), engine::Vector3(0, 5, 0));
}

TEST_F(CursorDataTest, WithoutACursorNothingHappensAndItIsLogged) {
    CursorData empty;
    empty.Show(CursorLinePositionEnum::Left, true);
    empty.Hide(true);
    EXPECT_TRUE(LogCapture().Contains("CursorData"));
}

}  // namespace
}  // namespace tarnvale::test
