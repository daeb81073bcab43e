#pragma once

#include <cstdint>

#include "combat/TreeMemoryKeys.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "units/ai/MemoryKey.h"
#include "units/ai/Node.h"

namespace tarnvale {

class MoveToPoint;
class Route;

enum class PatrolMode : std::int32_t { Once = 0, Loop = 1, PinPong = 2, Random = 3 };

// Walks the unit along its route from point to point through its move node.
class WaypointsPatrol final : public Node {
public:
    WaypointsPatrol() : Node("WaypointsPatrol. ") {}
    std::string_view KindName() const override { return "WaypointsPatrol"; }

    void StartAction(Mind& mind) override;
    NodeActionResult In(Mind& mind) override;
    NodePtr Clone() const override;
    static NodePtr Deserialize(const NodeData& data);
    // Picks the point after `index`; false when there is none to go to.
    [[nodiscard]] bool NextPoint(Mind& mind, int index, engine::Vector3& point);

    const std::string& RouteName() const { return routeName_.Text(); }
    void SetRouteName(std::string name) { routeName_ = MemoryKey(name); }
    const std::string& VariableName() const { return variableName_.Text(); }
    void SetVariableName(std::string name) { variableName_ = MemoryKey(name); }
    PatrolMode Mode() const { return mode_; }
    void SetMode(PatrolMode mode) { mode_ = mode; }
    MoveToPoint* Move() const { return move_; }
    // One of the patrol's descendants.
    void SetMove(MoveToPoint* move) { move_ = move; }

    static constexpr const char* kNextPointKey = TreeMemoryKeys::kNextRoutePointIndex;
    // The same key, interned once.
    static const MemoryKey& NextPointKey();

protected:
    void WriteOwnKeys(nlohmann::ordered_json& object) const override;

private:
    MoveToPoint* move_ = nullptr;
    engine::Ref<Route> route_;
    PatrolMode mode_ = PatrolMode::Once;
    bool reportedNoRoute_ = false;
    MemoryKey variableName_;
    MemoryKey routeName_;
};

}  // namespace tarnvale
