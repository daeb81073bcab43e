/*
 * Declares a tree node that places a unit on its route by writing a next-point index to memory.
 * Its names are settings that are stored and cloned, while the route itself is found at run time.
 */
#pragma once

#include "platform/engine/Ref.h"
#include "units/ai/MemoryKey.h"
#include "units/ai/Node.h"

namespace tarnvale {

class Route;

// Finds where on its route the unit stands and writes the next point's index.
class SelectWaypoint final : public Node {
public:
    SelectWaypoint() : Node("FindWaypoint. ") {}
    std::string_view KindName() const override { return "SelectWaypoint"; }

    void StartAction(Mind& mind) override;
    NodeActionResult In(Mind& mind) override;
    NodePtr Clone() const override;
    static NodePtr Deserialize(const NodeData& data);

    const std::string& RouteName() const { return routeName_.Text(); }
    void SetRouteName(std::string name) { routeName_ = MemoryKey(name); }
    const std::string& VariableName() const { return variableName_; }
    void SetVariableName(std::string name) { variableName_ = std::move(name); }

protected:
    void WriteOwnKeys(nlohmann::ordered_json& object) const override;

private:
    MemoryKey routeName_;
    std::string variableName_;
    // Looked up under routeName_ until found, then kept: a later SetRouteName does not replace it.
    engine::Ref<Route> route_;
};

}  // namespace tarnvale
