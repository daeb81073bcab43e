/*
 * Asks a named sensor for persons of one type and writes them to the blackboard. Finding nobody
 * still succeeds and overwrites the earlier list; only a missing sensor fails the node.
 */
#include "units/ai/Detector.h"

#include "units/ai/Mind.h"
#include "units/ai/NodeData.h"

namespace tarnvale {

NodeActionResult Detector::In(Mind& mind) {
    // Searched by name until found, then kept, so later ticks skip the search while the reference
    // holds.
    if (!sensor_) sensor_ = mind.GetSensor(sensorName_);
    if (!sensor_) {
        state_ = NodeActionResult::Failure;
        return state_;
    }
    // The sensor's own list: the memory keeps a copy of it.
    const PersonList& found = sensor_->Check(personType_);
    if (found.empty()) {
        // None rather than an empty list, because IsNone is false for a list with nobody in it.
        mind.Memory()->SetItem(variableName_, MemoryValue{});
    } else {
        mind.Memory()->SetList(variableName_, found);
    }
    state_ = NodeActionResult::Success;
    return state_;
}

Node::NodePtr Detector::Clone() const {
    // The sensor found is not copied here, since it came from the original's mind; the clone looks
    // up its own by name.
    auto copy = CloneAs<Detector>();
    copy->sensorName_ = sensorName_;
    copy->personType_ = personType_;
    copy->variableName_ = variableName_;
    return copy;
}

void Detector::WriteOwnKeys(nlohmann::ordered_json& object) const {
    object["sensorName"] = sensorName_;
    object["personType"] = static_cast<std::int32_t>(personType_);
    object["variableName"] = variableName_.Text();
}

Node::NodePtr Detector::Deserialize(const NodeData& data) {
    auto node = std::make_shared<Detector>();
    node->ReadFrame(data);
    node->sensorName_ = data.Text("sensorName");
    node->personType_ = static_cast<PersonType>(data.Int("personType", static_cast<int>(PersonType::Neutral), 0, 127));
    node->variableName_ = data.Key("variableName");
    return node;
}

}  // namespace tarnvale
