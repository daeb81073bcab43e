/*
 * Moves a set of transforms by a fixed step when the button on the same object is pressed and puts
 * them back on release. OnStart completes the list and records where each element rests; OnUpdate
 * compares the first element with its rest position, so no separate pressed flag is kept.
 */
#include "presentation/LabelClickEffect.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LabelClickEffect::Settings, yOffset, clickElements)
TARNVALE_REGISTER_COMPONENT(LabelClickEffect);

void LabelClickEffect::OnCreate() { cachedBtn_ = engine::Ref<ui::Button>(GetGameObject().GetComponent<ui::Button>()); }

void LabelClickEffect::OnStart() {
    if (ui::Label* label = GetGameObject().GetComponentInChildren<ui::Label>()) {
        // The label goes last, so a listed element, if there is one, stays the front one that
        // OnUpdate measures.
        settings_.clickElements.emplace_back(&label->GetTransform());
    }
    staticPositions_.clear();
    for (const auto& element : settings_.clickElements) {
        const engine::Transform* transform = element.Get();
        // A missing element still gets an entry, because both lists are read with the same index.
        staticPositions_.push_back(transform != nullptr ? transform->LocalPosition() : engine::Vector3(0, 0, 0));
    }
}

void LabelClickEffect::OnUpdate() {
    const ui::Button* button = cachedBtn_.Get();
    if (button == nullptr || settings_.clickElements.empty()) return;
    const engine::Transform* first = settings_.clickElements.front().Get();
    if (first == nullptr) return;
    const engine::Vector3 offset = first->LocalPosition() - staticPositions_.front();
    const bool atRest = glm::dot(offset, offset) < engine::kEpsilon * engine::kEpsilon;
    const bool pressed = button->GetState() == ui::Button::State::Pressed;
    // With a rest y of 10 and yOffset -1, the press gives 9; the next frame finds the element away
    // from rest and returns, so it does not sink to 8.
    if (pressed == !atRest) return;  // already where it belongs
    for (std::size_t i = 0; i < settings_.clickElements.size(); ++i) {
        engine::Transform* element = settings_.clickElements[i].Get();
        if (element == nullptr) continue;
        if (pressed) {
            engine::Vector3 at = element->LocalPosition();
            at.y += settings_.yOffset;
            element->SetLocalPosition(at);
        } else {
            element->SetLocalPosition(staticPositions_[i]);
        }
    }
}

}  // namespace tarnvale
