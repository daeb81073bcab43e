#pragma once

#include <array>
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/CallbackList.h"
#include "platform/ui/SettingsJson.h"
#include "platform/ui/Widget.h"

namespace tarnvale::ui {

// A group of widgets drawn together: its alpha multiplies theirs (and that
// of the panels inside it), its depth orders whole groups, and a clipping
// panel shows only what falls inside its clip region (scroll views).
class Panel : public engine::Component {
public:
    enum class Clipping : std::int32_t { None, SoftClip };

    struct Settings {
        float alpha = 1;
        int depth = 0;
        Clipping clipping = Clipping::None;
        // Centre x, y and size x, y in the panel's space.
        std::array<float, 4> clipRegion{0, 0, 300, 200};
    };
    void Configure(const Settings& settings);

    float Alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    float FinalAlpha() const;
    int Depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

    Clipping GetClipping() const { return clipping_; }
    void SetClipping(Clipping clipping) { clipping_ = clipping; }
    bool Clips() const { return clipping_ != Clipping::None; }
    // The region before the offset, as authored.
    engine::Vector4 ClipRegion() const { return clipRegion_; }
    void SetClipRegion(const engine::Vector4& region) { clipRegion_ = region; }
    // A scroll view moves the content one way and the region the other, so
    // the region stays on screen.
    engine::Vector2 ClipOffset() const { return clipOffset_; }
    // Calls the clip-moved callbacks when the offset changes.
    void SetClipOffset(const engine::Vector2& offset);
    CallbackList& OnClipMove() { return onClipMove_; }
    // The visible region in the panel's space, offset included.
    Rect ClipRect() const;
    // How far content with these bounds (the panel's space) must move to lie
    // inside the visible region; bounds larger than the region keep their
    // top-left corner inside it. Zero when they fit already.
    engine::Vector2 CalculateConstrainOffset(const engine::Vector2& min, const engine::Vector2& max) const;

    // The visible region's corners in world space: bottom-left, top-left,
    // top-right, bottom-right.
    std::array<engine::Vector3, 4> WorldCorners() const;

    // Not culled: a widget of this panel overlaps the clip region (always,
    // without clipping).
    bool IsVisible(const Widget& widget) const;

    // The panel above this one; nullptr at the top.
    Panel* ParentPanel() const;
    // The nearest panel on the object or above it.
    static Panel* Find(const engine::GameObject& object);

private:
    CallbackList onClipMove_;
    engine::Vector4 clipRegion_{0, 0, 300, 200};
    engine::Vector2 clipOffset_{0, 0};
    float alpha_ = 1;
    int depth_ = 0;
    Clipping clipping_ = Clipping::None;
};

TARNVALE_UI_DECLARE_SETTINGS(Panel::Settings);

}  // namespace tarnvale::ui
