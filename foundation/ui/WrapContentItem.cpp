/*
 * Answers a list's layout questions from the object itself: place and parent come from its
 * transform, size and pivot from its widget. Root stores the widget it finds, while the const
 * getters use that reference or search again without filling it.
 */
#include "foundation/ui/WrapContentItem.h"

namespace tarnvale {

ui::Widget* WrapContentItem::Root() {
    if (!root_) root_ = GetComponent<ui::Widget>();
    return root_.Get();
}

const ui::Widget* WrapContentItem::OwnWidget() const {
    return root_.Get() != nullptr ? root_.Get() : GetComponent<ui::Widget>();
}

engine::Vector3 WrapContentItem::LocalPosition() const { return GetTransform().LocalPosition(); }

void WrapContentItem::SetLocalPosition(const engine::Vector3& position) { GetTransform().SetLocalPosition(position); }

engine::Transform* WrapContentItem::Parent() const { return GetTransform().Parent(); }

void WrapContentItem::SetParent(engine::Transform* parent) { GetTransform().SetParent(parent); }

engine::Vector2 WrapContentItem::Size() const {
    const ui::Widget* root = OwnWidget();
    // Without a widget the entry takes no room, so WrapScrollItemContent puts the next one on the
    // same spot.
    if (root == nullptr) return {0, 0};
    return {static_cast<float>(root->Width()), static_cast<float>(root->Height())};
}

ui::Pivot WrapContentItem::Pivot() const {
    const ui::Widget* root = OwnWidget();
    return root != nullptr ? root->GetPivot() : ui::Pivot::Center;
}

}  // namespace tarnvale
