#pragma once

#include "foundation/tools/CachedComponent.h"
#include "foundation/ui/IWrapContent.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// An entry of a long list that is laid out by its own widget: its size and
// pivot are that widget's, its place the object's own.
class WrapContentItem : public CachedComponent, public IWrapContent {
public:
    // The item's own widget, looked up on first use; nullptr without one.
    ui::Widget* Root();
    ui::Widget* RootWidget() const { return root_.Get(); }

    engine::Vector3 LocalPosition() const override;
    void SetLocalPosition(const engine::Vector3& position) override;
    engine::Transform* Parent() const override;
    void SetParent(engine::Transform* parent) override;
    engine::Vector2 Size() const override;
    ui::Pivot Pivot() const override;
    engine::GameObject& SceneObject() override { return GetGameObject(); }

private:
    const ui::Widget* OwnWidget() const;

    engine::Ref<ui::Widget> root_;
};

}  // namespace tarnvale
