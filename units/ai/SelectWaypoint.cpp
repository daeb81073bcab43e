/*
 * Works out which route point a unit should head for and leaves its index in the unit's memory.
 * StartAction looks the route up, then In measures the unit's position against it and succeeds in
 * the same tick. The index goes under the key that WaypointsPatrol reads, so this node has to run
 * before a patrol that should resume mid-route.
 */
#include "units/ai/SelectWaypoint.h"

#include "units/ai/Mind.h"
#include "units/ai/NodeData.h"
#include "units/ai/Route.h"
#include "units/ai/WaypointsPatrol.h"

namespace tarnvale {

void SelectWaypoint::StartAction(Mind& mind) {
    if (!route_) route_ = mind.Memory()->GetItem<Route*>(routeName_);
    Node::StartAction(mind);
}

NodeActionResult SelectWaypoint::In(Mind& mind) {
    // Without a route the unit is taken to stand before the first leg.
    const int next = route_ ? route_->GetNearestNextPoint(mind.Body().Position()) : 1;
    mind.Memory()->SetItem(WaypointsPatrol::NextPointKey(), next);
    state_ = NodeActionResult::Success;
    return state_;
}

// Carries over the settings but not route_, which StartAction looks up in the memory it is given.
Node::NodePtr SelectWaypoint::Clone() const {
    auto copy = CloneAs<SelectWaypoint>();
    copy->routeName_ = routeName_;
    copy->variableName_ = variableName_;
    return copy;
}

void SelectWaypoint::WriteOwnKeys(nlohmann::ordered_json& object) const {
    object["routeName"] = routeName_.Text();
    object["variableName"] = variableName_;
}

Node::NodePtr SelectWaypoint::Deserialize(const NodeData& data) {
    auto node = std::make_shared<SelectWaypoint>();
    node->ReadFrame(data);
    node->routeName_ = data.Key("routeName");
    node->variableName_ = data.Text("variableName");
    return node;
}

}  // namespace tarnvale
