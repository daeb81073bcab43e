/*
 * Declares the node that starts a clip, and the numbers by which saved trees name the animation.
 */
#pragma once

#include <cstdint>

#include "units/ai/Node.h"

namespace tarnvale {

// Saved trees hold these numbers, so renumbering would change what existing trees play.
enum class Animations : std::int32_t { Attack = 0, Death = 1, Idle = 2, Run = 3, Damage = 4 };

// Plays a one-shot animation of the unit when it starts.
class Animate final : public Node {
public:
    Animate() : Node("Animate. ") {}
    std::string_view KindName() const override { return "Animate"; }
    void StartAction(Mind& mind) override;
    NodeActionResult In(Mind& mind) override;
    Animations Animation() const { return animation_; }
    void SetAnimation(Animations animation) { animation_ = animation; }
    NodePtr Clone() const override;
    static NodePtr Deserialize(const NodeData& data);

protected:
    void WriteOwnKeys(nlohmann::ordered_json& object) const override;

private:
    // Idle triggers no clip, so a node left at the default just succeeds.
    Animations animation_ = Animations::Idle;
};

}  // namespace tarnvale
