/*
 * Triggers the unit's death or attack animation on start, then succeeds on its tick without
 * waiting for the clip to end. The other animation values trigger nothing here.
 */
#include "units/ai/Animate.h"

#include "units/IAnimation.h"
#include "units/ai/Mind.h"
#include "units/ai/NodeData.h"

namespace tarnvale {

void Animate::StartAction(Mind& mind) {
    if (animation_ == Animations::Death || animation_ == Animations::Attack) {
        // Without an animator the clip is skipped and the node still succeeds.
        if (IAnimation* animator = mind.Animator()) {
            if (animation_ == Animations::Death) {
                animator->Death();
            } else {
                (void)animator->Attack(AttackTypeEnum::Default);
            }
        }
    }
    Node::StartAction(mind);
}

NodeActionResult Animate::In(Mind&) {
    state_ = NodeActionResult::Success;
    return state_;
}

Node::NodePtr Animate::Clone() const {
    auto copy = CloneAs<Animate>();
    copy->animation_ = animation_;
    return copy;
}

void Animate::WriteOwnKeys(nlohmann::ordered_json& object) const {
    object["animation"] = static_cast<std::int32_t>(animation_);
}

Node::NodePtr Animate::Deserialize(const NodeData& data) {
    auto node = std::make_shared<Animate>();
    node->ReadFrame(data);
    // The bounds are the first and last values of Animations, so adding a value means raising the
    // upper one too.
    node->animation_ = static_cast<Animations>(data.Int("animation", static_cast<int>(Animations::Idle), 0, 4));
    return node;
}

}  // namespace tarnvale
