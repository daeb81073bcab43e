/*
 * Turns a drag that begins in one corner area of the screen into a direction with a strength, and
 * shows a joystick for it. OnStart works out the area, the reach and the screen halves that the
 * later steps rely on. OnUpdate waits for a first-slot drag that passes CheckTouch, activates, and
 * from the next update feeds the touch to TouchProcessing until it ends or is cancelled. Touches
 * are in pixels and sprite positions in UI units; ScreenCoef links the two.
 */
#include "presentation/JoystickController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MathJson.h"
#include "platform/engine/SceneData.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/UiRoot.h"
#include "presentation/TouchManager.h"

namespace tarnvale {

namespace {

// One table serves reading and writing, so a saved place reads back under the same name. A new
// place must be added here and to the switch in OnStart.
constexpr std::array<std::pair<JoystickPlace, const char*>, 4> kPlaceNames{
    {{JoystickPlace::TopLeft, "TopLeft"},
     {JoystickPlace::TopRight, "TopRight"},
     {JoystickPlace::BottomLeft, "BottomLeft"},
     {JoystickPlace::BottomRight, "BottomRight"}}};

}  // namespace

void to_json(nlohmann::json& j, JoystickPlace place) { engine::SceneData::WriteNamed(j, place, kPlaceNames); }

void from_json(const nlohmann::json& j, JoystickPlace& place) {
    engine::SceneData::ReadNamed(j, place, kPlaceNames, "place", JoystickPlace::TopLeft);
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(JoystickController::Settings, joystickSprt, thumbSprt, touchArea, place)
TARNVALE_REGISTER_COMPONENT(JoystickController);

namespace {

constexpr float kDefaultUiHeight = 768.0f;

}  // namespace

// UI units per pixel. Without a UI root the screen counts as 768 units high, so 1536 pixels give
// 0.5; a height of 0 gives 1 and avoids the division.
float JoystickController::ScreenCoef() const {
    if (const ui::UiRoot* root = ui::UiRoot::Find(GetGameObject())) return root->PixelSizeAdjustment();
    const int height = engine::Application::ScreenHeight();
    return height > 0 ? kDefaultUiHeight / static_cast<float>(height) : 1.0f;
}

// Moves the origin from the screen's corner to its centre. At 1024 by 768 with a factor of 1, the
// touch (512, 384) becomes (0, 0).
engine::Vector3 JoystickController::TouchToRealPosition(const engine::Vector2& p) const {
    const float coef = ScreenCoef();
    return {p.x * coef - halfWidth_, p.y * coef - halfHeight_, 0};
}

void JoystickController::OnStart() {
    const float w = static_cast<float>(engine::Application::ScreenWidth());
    const float h = static_cast<float>(engine::Application::ScreenHeight());
    const float tx = settings_.touchArea.x;
    const float ty = settings_.touchArea.y;
    // In both intervals x is the lower bound and y the upper, in pixels. Height counts upwards:
    // with h = 800 and ty = 0.25, a top place spans 600 to 800 and a bottom one 0 to 200.
    switch (settings_.place) {
        case JoystickPlace::TopLeft:
            xInterval_ = {0, w * tx};
            yInterval_ = {h - h * ty, h};
            break;
        case JoystickPlace::TopRight:
            xInterval_ = {w - w * tx, w};
            yInterval_ = {h - h * ty, h};
            break;
        case JoystickPlace::BottomLeft:
            xInterval_ = {0, w * tx};
            yInterval_ = {0, h * ty};
            break;
        case JoystickPlace::BottomRight:
            xInterval_ = {w - w * tx, w};
            yInterval_ = {0, h * ty};
            break;
    }
    // The height is halved as an integer, then scaled: 768 and a ty of 0.5 give a reach of 192
    // pixels.
    maxDistance_ = ty * static_cast<float>(engine::Application::ScreenHeight() / 2);
    maxSqrDistance_ = maxDistance_ * maxDistance_;
    const float coef = ScreenCoef();
    halfWidth_ = coef * w * 0.5f;
    halfHeight_ = coef * h * 0.5f;
}

// The start must lie in the area, edges included; a drag that only enters it later does not count.
// The distance test keeps a plain tap from waking the joystick.
bool JoystickController::CheckTouch(const TouchItem& item) const {
    const engine::Vector2 s = item.startPosition;
    if (s.x < xInterval_.x || s.x > xInterval_.y || s.y < yInterval_.x || s.y > yInterval_.y) return false;
    const engine::Vector2 d = item.position - s;
    return d.x * d.x + d.y * d.y > kWakeSqrDistance;
}

void JoystickController::OnUpdate() {
    if (TouchManager::TouchCount() == 0) return;
    if (isActive_) {
        curretTouchItem_ = TouchManager::GetTouchItem(activeFinger_);
        if (curretTouchItem_.phase != TouchPhaseEnum::ENDED && curretTouchItem_.phase != TouchPhaseEnum::CANCELED) {
            TouchProcessing(curretTouchItem_);
        } else {
            isActive_ = false;
            DeactivateJoystick();
        }
        return;
    }
    curretTouchItem_ = TouchManager::GetTouchItem(0);
    if (curretTouchItem_ != TouchItem::zero() && curretTouchItem_.phase == TouchPhaseEnum::MOVED &&
        CheckTouch(curretTouchItem_)) {
        isActive_ = true;
        activeFinger_ = 0;
        ActivateJoystick(curretTouchItem_.position);
    }
}

void JoystickController::ActivateJoystick(const engine::Vector2& position) {
    ui::AlphaTween::Start(GetGameObject(), kFadeSeconds, 1.0f);
    startTouchPosition_ = TouchToRealPosition(position);
    for (auto* sprite : {settings_.joystickSprt.Get(), settings_.thumbSprt.Get()}) {
        if (sprite) sprite->GetTransform().SetLocalPosition(startTouchPosition_);
    }
    OnJoystickActivated.Raise(position);
}

// Raises the drag direction scaled by k. With a reach of 192 pixels, a drag of (96, 0) raises
// (0.25, 0) and puts the thumb 48 pixels' worth of UI units from the base; from 192 on, k stays at
// 1.
void JoystickController::TouchProcessing(const TouchItem& item) {
    const engine::Vector2 v = item.position - item.startPosition;
    const float sqr = v.x * v.x + v.y * v.y;
    // A ratio of squares: half the reach is a quarter of the strength.
    const float k = maxSqrDistance_ > 0 ? std::min(1.0f, std::max(0.0f, sqr / maxSqrDistance_)) : 0.0f;
    startTouchPosition_ = TouchToRealPosition(item.startPosition);
    if (engine::GameObject* base = settings_.joystickSprt.Get()) {
        const float z = base->GetTransform().LocalPosition().z;
        base->GetTransform().SetLocalPosition({startTouchPosition_.x, startTouchPosition_.y, z});
    }
    // A drag of almost no length has no direction, so the division is avoided and (0, 0) goes out.
    const float length = std::sqrt(sqr);
    const engine::Vector2 n = length > 1e-5f ? v / length : engine::Vector2(0, 0);
    if (engine::GameObject* thumb = settings_.thumbSprt.Get()) {
        const float z = thumb->GetTransform().LocalPosition().z;
        // The reach is in pixels; the thumb moves in UI units.
        const float reach = maxDistance_ * ScreenCoef();
        thumb->GetTransform().SetLocalPosition(
            {startTouchPosition_.x + k * n.x * reach, startTouchPosition_.y + k * n.y * reach, z});
    }
    OnJoystickMoved.Raise(n * k);
}

void JoystickController::DeactivateJoystick() {
    ui::AlphaTween::Start(GetGameObject(), kFadeSeconds, 0.0f);
    OnJoystickDeactivated.Raise();
}

}  // namespace tarnvale
