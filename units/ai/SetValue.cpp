/*
 * Writes a prepared value into the unit's memory. Set turns the text into a typed constant, or
 * into a source key for an object, and In then only stores the result. The original text is kept
 * beside the constant, since that is what gets saved.
 */
#include "units/ai/SetValue.h"

#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "units/ai/Mind.h"
#include "units/ai/NodeData.h"

namespace tarnvale {

// The new type and text stay in place even when the conversion fails: "abc" as an Int leaves the
// constant at 0 and returns false.
bool SetValue::Set(ValueType type, std::string value) {
    valueType_ = type;
    value_ = std::move(value);
    bool converted = true;
    switch (type) {
        case ValueType::String: constant_ = value_; break;
        case ValueType::Int: {
            const auto v = TextFormat::ParseInt32(value_);
            converted = v.has_value();
            constant_ = v.value_or(0);
            break;
        }
        case ValueType::Float: {
            const auto v = TextFormat::ParseFloat(value_);
            converted = v.has_value();
            constant_ = v.value_or(0.0f);
            break;
        }
        case ValueType::Bool: {
            const auto v = TextFormat::ParseBool(value_);
            converted = v.has_value();
            constant_ = v.value_or(false);
            break;
        }
        case ValueType::Object:
            constant_ = MemoryValue{};
            // For an object the text is the name of a key, whose value is read at each tick and
            // not now.
            sourceKey_ = MemoryKey(value_);
            break;
        default: constant_ = MemoryValue{}; break;
    }
    if (!converted) {
        Console::Warning("SetValue", "Set()", Name(), "value", value_, "does not convert to type",
                         static_cast<int>(type), "and writes the type's default");
    }
    return converted;
}

NodeActionResult SetValue::In(Mind& mind) {
    FSMmemory& memory = *mind.Memory();
    if (valueType_ == ValueType::Object) {
        // GetItem refers to a value inside the memory, so a copy is made before SetItem changes
        // that memory.
        memory.SetItem(valueKey_, MemoryValue(memory.GetItem(sourceKey_)));
    } else {
        memory.SetItem(valueKey_, constant_);
    }
    return NodeActionResult::Success;
}

Node::NodePtr SetValue::Clone() const {
    auto copy = CloneAs<SetValue>();
    copy->valueType_ = valueType_;
    copy->valueKey_ = valueKey_;
    copy->value_ = value_;
    // Copying the converted constant spares the clone a second parse and a repeated warning.
    copy->constant_ = constant_;
    copy->sourceKey_ = sourceKey_;
    return copy;
}

void SetValue::WriteOwnKeys(nlohmann::ordered_json& object) const {
    object["valueType"] = static_cast<std::int32_t>(valueType_);
    object["valueKey"] = valueKey_.Text();
    object["value"] = value_;
}

Node::NodePtr SetValue::Deserialize(const NodeData& data) {
    auto node = std::make_shared<SetValue>();
    node->ReadFrame(data);
    node->valueKey_ = data.Key("valueKey");
    const auto type = static_cast<ValueType>(data.Int("valueType", static_cast<int>(ValueType::Bool), 0, 4));
    const std::string value = data.Text("value");
    // The type has to be known before the text can be converted. A failed conversion is reported,
    // and the node is still returned with the type's default.
    if (!node->Set(type, value)) data.Report("value", "does not convert to its \"valueType\":", value);
    return node;
}

}  // namespace tarnvale
