#pragma once

#include <string>
#include <string_view>

#include "foundation/tools/TextFormat.h"

namespace tarnvale {

// Why gold or runes changed: the balance before, the signed change and what
// caused it. Its text goes into the profile's reason log and to the server,
// which reads the second and third comma-separated fields as the two numbers.
class ReasonChange {
public:
    ReasonChange(int currentValue, int changeAmount) : currentValue_(currentValue), changeAmount_(changeAmount) {}
    virtual ~ReasonChange() = default;
    ReasonChange(const ReasonChange&) = default;
    ReasonChange& operator=(const ReasonChange&) = default;

    // "250,-40"; every kind puts its type name in front and its own fields after.
    virtual std::string Serialize() const;

    int CurrentValue() const { return currentValue_; }
    int ChangeAmount() const { return changeAmount_; }

protected:
    // typeName, the base text, then each own field's text. The fields lose
    // every "," and ";": the log is split at both, so a field holding one
    // would turn one reason into several, or shift the numbers.
    template <class... Fields>
    std::string SerializeAs(std::string_view typeName, const Fields&... fields) const {
        std::string text(typeName);
        text += ',';
        text += ReasonChange::Serialize();
        ((text += ',', text += FieldText(TextFormat::ToText(fields))), ...);
        return text;
    }

private:
    static std::string FieldText(std::string text);

    int currentValue_;
    int changeAmount_;
};

}  // namespace tarnvale
