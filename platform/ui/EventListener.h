#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/PointerHandler.h"

namespace tarnvale::ui {

// Turns what the UI camera tells one object into events anyone may listen
// to, each with the object: press (and its end), click, drag start, drag
// with its delta, drag end, hover.
class EventListener final : public engine::Component, public PointerHandler {
public:
    // The object's listener, added when it has none.
    static EventListener& Get(engine::GameObject& object) { return object.GetOrAddComponent<EventListener>(); }

    engine::Event<void(engine::GameObject&, bool)>& OnPress() { return onPress_; }
    engine::Event<void(engine::GameObject&)>& OnClick() { return onClick_; }
    engine::Event<void(engine::GameObject&)>& OnDragStart() { return onDragStart_; }
    engine::Event<void(engine::GameObject&, engine::Vector2)>& OnDrag() { return onDrag_; }
    engine::Event<void(engine::GameObject&)>& OnDragEnd() { return onDragEnd_; }
    engine::Event<void(engine::GameObject&, bool)>& OnHover() { return onHover_; }

    void OnPointerPress(bool pressed) override { onPress_.Raise(GetGameObject(), pressed); }
    void OnPointerClick() override { onClick_.Raise(GetGameObject()); }
    void OnPointerDragStart() override { onDragStart_.Raise(GetGameObject()); }
    void OnPointerDrag(const engine::Vector2& delta) override { onDrag_.Raise(GetGameObject(), delta); }
    void OnPointerDragEnd() override { onDragEnd_.Raise(GetGameObject()); }
    void OnPointerHover(bool over) override { onHover_.Raise(GetGameObject(), over); }

private:
    engine::Event<void(engine::GameObject&, bool)> onPress_;
    engine::Event<void(engine::GameObject&)> onClick_;
    engine::Event<void(engine::GameObject&)> onDragStart_;
    engine::Event<void(engine::GameObject&, engine::Vector2)> onDrag_;
    engine::Event<void(engine::GameObject&)> onDragEnd_;
    engine::Event<void(engine::GameObject&, bool)> onHover_;
};

}  // namespace tarnvale::ui
