#pragma once

#include "combat/PersonType.h"
#include "platform/engine/Ref.h"
#include "units/Sensor.h"
#include "units/ai/MemoryKey.h"
#include "units/ai/Node.h"

namespace tarnvale {

// Asks one of the unit's sensors who is there and writes the list found.
class Detector final : public Node {
public:
    Detector() : Node("Detector. ") {}
    std::string_view KindName() const override { return "Detector"; }
    NodeActionResult In(Mind& mind) override;
    const std::string& SensorName() const { return sensorName_; }
    void SetSensorName(std::string name) { sensorName_ = std::move(name); }
    const std::string& VariableName() const { return variableName_.Text(); }
    void SetVariableName(std::string name) { variableName_ = MemoryKey(name); }
    PersonType GetPersonType() const { return personType_; }
    void SetPersonType(PersonType type) { personType_ = type; }
    NodePtr Clone() const override;
    static NodePtr Deserialize(const NodeData& data);

protected:
    void WriteOwnKeys(nlohmann::ordered_json& object) const override;

private:
    // What a tick reads first; the sensor's name only finds it once.
    engine::Ref<Sensor> sensor_;
    PersonType personType_ = PersonType::Neutral;
    MemoryKey variableName_;
    std::string sensorName_;
};

}  // namespace tarnvale
