#include "platform/ui/Panel.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale::ui {

NLOHMANN_JSON_SERIALIZE_ENUM(Panel::Clipping,
                             {{Panel::Clipping::None, "None"}, {Panel::Clipping::SoftClip, "SoftClip"}})
TARNVALE_UI_SETTINGS(Panel::Settings, alpha, depth, clipping, clipRegion)
TARNVALE_REGISTER_COMPONENT(Panel);

void Panel::Configure(const Settings& settings) {
    alpha_ = engine::Clamp01(settings.alpha);
    depth_ = settings.depth;
    clipping_ = settings.clipping;
    const auto& r = settings.clipRegion;
    clipRegion_ = {r[0], r[1], r[2], r[3]};
}

void Panel::SetAlpha(float alpha) { alpha_ = engine::Clamp01(alpha); }

float Panel::FinalAlpha() const {
    const Panel* parent = ParentPanel();
    return parent ? alpha_ * parent->FinalAlpha() : alpha_;
}

void Panel::SetClipOffset(const engine::Vector2& offset) {
    if (offset == clipOffset_) return;
    clipOffset_ = offset;
    onClipMove_.Invoke();
}

Rect Panel::ClipRect() const {
    const float cx = clipRegion_.x + clipOffset_.x;
    const float cy = clipRegion_.y + clipOffset_.y;
    const float hw = clipRegion_.z / 2;
    const float hh = clipRegion_.w / 2;
    return Rect{cx - hw, cy - hh, cx + hw, cy + hh};
}

engine::Vector2 Panel::CalculateConstrainOffset(const engine::Vector2& min, const engine::Vector2& max) const {
    const Rect clip = ClipRect();
    // Content larger than the region: the region grows to it away from the
    // content's start (its left, its top), so that start stays in view.
    auto axis = [](float bMin, float bMax, float cMin, float cMax, bool startAtMax) {
        const float excess = (bMax - bMin) - (cMax - cMin);
        if (excess > 0) {
            if (startAtMax) {
                cMin -= excess;
            } else {
                cMax += excess;
            }
        }
        if (bMin < cMin) return cMin - bMin;
        if (bMax > cMax) return cMax - bMax;
        return 0.0f;
    };
    return {axis(min.x, max.x, clip.xMin, clip.xMax, false), axis(min.y, max.y, clip.yMin, clip.yMax, true)};
}

std::array<engine::Vector3, 4> Panel::WorldCorners() const {
    const Rect r = ClipRect();
    const engine::Transform& t = GetTransform();
    return {t.TransformPoint({r.xMin, r.yMin, 0}), t.TransformPoint({r.xMin, r.yMax, 0}),
            t.TransformPoint({r.xMax, r.yMax, 0}), t.TransformPoint({r.xMax, r.yMin, 0})};
}

bool Panel::IsVisible(const Widget& widget) const {
    if (!Clips()) return true;
    return ClipRect().Overlaps(widget.RectIn(GetTransform()));
}

Panel* Panel::ParentPanel() const {
    const engine::GameObject* parent = GetGameObject().Parent();
    return parent ? Find(*parent) : nullptr;
}

Panel* Panel::Find(const engine::GameObject& object) { return object.GetComponentInParent<Panel>(); }

}  // namespace tarnvale::ui
