#pragma once

#include <cstdint>
#include <string>

#include "units/ai/FSMmemory.h"
#include "units/ai/MemoryKey.h"
#include "units/ai/Node.h"

namespace tarnvale {

enum class ValueType : std::int32_t { String = 0, Int = 1, Float = 2, Bool = 3, Object = 4 };

// Writes a constant, or a copy of another key's value, into the blackboard.
class SetValue final : public Node {
public:
    SetValue() : Node("SetValue.") {}
    std::string_view KindName() const override { return "SetValue"; }

    NodeActionResult In(Mind& mind) override;
    NodePtr Clone() const override;
    static NodePtr Deserialize(const NodeData& data);

    ValueType GetValueType() const { return valueType_; }
    const std::string& ValueKey() const { return valueKey_.Text(); }
    const std::string& Value() const { return value_; }
    void SetValueKey(std::string key) { valueKey_ = MemoryKey(key); }
    // False (logged, and the type's default written) when the text does not
    // convert to the type.
    [[nodiscard]] bool Set(ValueType type, std::string value);

protected:
    void WriteOwnKeys(nlohmann::ordered_json& object) const override;

private:
    ValueType valueType_ = ValueType::Bool;
    MemoryKey valueKey_;
    std::string value_;
    // The converted constant, so a tick does not parse text.
    MemoryValue constant_{false};
    // For an object value: the key it is copied from.
    MemoryKey sourceKey_;
};

}  // namespace tarnvale
