/*
 * Keeps one filtered string in step with a label and with its listeners. Configured, assigned and
 * typed text all pass the same filter before they are stored. Each frame a selected entry takes
 * the input's typed text, splits it at returns and submits at each one.
 */
#include "platform/ui/TextEntry.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale::ui {

NLOHMANN_JSON_SERIALIZE_ENUM(TextEntry::Validation, {{TextEntry::Validation::None, "None"},
                                                     {TextEntry::Validation::Integer, "Integer"},
                                                     {TextEntry::Validation::Alphanumeric, "Alphanumeric"}})
TARNVALE_UI_SETTINGS(TextEntry::Settings, value, defaultText, characterLimit, validation, label)
TARNVALE_REGISTER_COMPONENT(TextEntry);

void TextEntry::Configure(const Settings& settings) {
    defaultText_ = settings.defaultText;
    characterLimit_ = settings.characterLimit > 0 ? settings.characterLimit : 0;
    validation_ = settings.validation;
    label_ = settings.label;
    // Set last, because the filter reads the limit and validation above. No change is raised and
    // the label is not touched; OnCreate shows the value.
    value_ = Allowed(settings.value);
}

void TextEntry::OnCreate() {
    if (!label_) label_ = GetComponent<Label>();
    ShowValue();
}

std::string TextEntry::Allowed(std::string_view value) const {
    std::string out;
    for (const char c : value) {
        const auto u = static_cast<unsigned char>(c);
        // A minus is kept only as the first character of the result: with Integer and a limit of
        // 2, "a-1-2" skips the a, keeps -1 and stops at the 2.
        if (validation_ == Validation::Integer && !(std::isdigit(u) || (c == '-' && out.empty()))) continue;
        if (validation_ == Validation::Alphanumeric && !std::isalnum(u)) continue;
        if (characterLimit_ > 0 && static_cast<int>(out.size()) >= characterLimit_) break;
        out.push_back(c);
    }
    return out;
}

void TextEntry::SetValue(std::string_view value) {
    std::string allowed = Allowed(value);
    // Typed text that the filter refuses in full ends here, so no change is raised.
    if (allowed == value_) return;
    value_ = std::move(allowed);
    ShowValue();
    onChange_.Raise(value_);
}

void TextEntry::Type(std::string_view text) {
    if (!selected_) return;
    SetValue(value_ + std::string(text));
}

void TextEntry::Submit() { onSubmit_.Raise(value_); }

void TextEntry::SetFocus(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    onSelect_.Raise(GetGameObject(), selected);
}

void TextEntry::OnUpdate() {
    if (!selected_) return;
    const std::string& typed = engine::Input::TypedText();
    std::size_t from = 0;
    // A submit callback may drop the focus, so it is checked before each piece: "ab", a return and
    // "cd" add ab, submit, and add cd only if still selected.
    while (selected_ && from < typed.size()) {
        const std::size_t enter = typed.find('\n', from);
        Type(std::string_view(typed).substr(from, enter == std::string::npos ? std::string::npos : enter - from));
        if (enter == std::string::npos) break;
        Submit();
        from = enter + 1;
    }
}

void TextEntry::ShowValue() {
    if (Label* label = label_.Get()) label->SetText(value_.empty() ? defaultText_ : value_);
}

}  // namespace tarnvale::ui
