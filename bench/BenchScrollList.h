#pragma once

#include <array>

#include "foundation/ui/ManualBoundsScrollView.h"
#include "foundation/ui/WrapScrollItemContent.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Panel.h"

namespace tarnvale::bench {

// A clipped scrolling list under `parent` with its content and the wrapper
// that lays entries out, as the screens' long lists are made.
struct BenchScrollList {
    ManualBoundsScrollView* scroll = nullptr;
    WrapScrollItemContent* wrapper = nullptr;
};

inline BenchScrollList MakeBenchScrollList(engine::Transform& parent, const std::array<float, 4>& clipRegion) {
    engine::GameObject& list = engine::GameObject::Create("List", &parent);
    ui::Panel::Settings clip;
    clip.clipping = ui::Panel::Clipping::SoftClip;
    clip.clipRegion = clipRegion;
    list.AddComponent<ui::Panel>(clip);
    BenchScrollList made;
    made.scroll = &list.AddComponent<ManualBoundsScrollView>();
    engine::GameObject& content = engine::GameObject::Create("Content", &list.GetTransform());
    WrapScrollItemContent::Settings wrap;
    wrap.scrollContentRoot = &content.GetTransform();
    wrap.scrollView = made.scroll;
    made.wrapper = &engine::GameObject::Create("Wrapper").AddComponent<WrapScrollItemContent>(wrap);
    return made;
}

}  // namespace tarnvale::bench
