#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "net/Message.h"
#include "platform/engine/AsciiText.h"

namespace tarnvale {

// "4:" [id] ":" [endpoint] ":" json
class JsonMessage final : public Message {
public:
    JsonMessage() = default;
    explicit JsonMessage(const nlohmann::json& object) { SerializeObject(object); }
    JsonMessage(const nlohmann::json& object, std::optional<std::int32_t> id, std::string endPoint) {
        SerializeObject(object);
        id_ = id;
        endPoint_ = std::move(endPoint);
    }

    MessageTypes Type() const override { return MessageTypes::Json; }
    std::optional<Bytes> GetEncoded() const override;

    const std::string& Text() const { return text_; }
    void SerializeObject(const nlohmann::json& value);

    // T's default when the text is not JSON of that shape.
    template <class T>
    T DeserializeObject() const {
        const nlohmann::json parsed = ParseText();
        if (parsed.is_discarded()) {
            Console::Error("JsonMessage::DeserializeObject()", "Type",
                           std::string(engine::AsciiText::SimpleTypeName<T>()), "Exception:", "not JSON text");
            return T{};
        }
        try {
            return parsed.get<T>();
        } catch (const nlohmann::json::exception& error) {
            Console::Error("JsonMessage::DeserializeObject()", "Type",
                           std::string(engine::AsciiText::SimpleTypeName<T>()), "Exception:", error.what());
            return T{};
        }
    }

    static std::shared_ptr<JsonMessage> Deserialize(ByteView rawData);

private:
    // Out of line, so a file that includes this header does not build the
    // parser; a discarded value when the text is not JSON.
    nlohmann::json ParseText() const;

    std::string text_;
};

}  // namespace tarnvale
