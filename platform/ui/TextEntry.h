#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale::ui {

class Label;

// A text the player types into, shown on its label (the default text while
// empty). A tap selects it; typed text is kept to the character limit and
// to what the validation allows; submitting raises OnSubmit.
class TextEntry final : public engine::Component, public PointerHandler {
public:
    enum class Validation : std::int32_t { None, Integer, Alphanumeric };

    struct Settings {
        std::string value;
        std::string defaultText;
        int characterLimit = 0;  // 0: no limit
        Validation validation = Validation::None;
        engine::Ref<Label> label;
    };
    void Configure(const Settings& settings);

    const std::string& Value() const { return value_; }
    // Keeps what the limit and validation allow; raises OnChange on a change.
    void SetValue(std::string_view value);
    // Typed text joins the end of the value (while selected).
    void Type(std::string_view text);
    void Submit();
    bool IsSelected() const { return selected_; }
    void SetSelected(bool selected) { selected_ = selected; }
    int CharacterLimit() const { return characterLimit_; }
    const std::string& DefaultText() const { return defaultText_; }

    engine::Event<void(const std::string&)>& OnChange() { return onChange_; }
    engine::Event<void(const std::string&)>& OnSubmit() { return onSubmit_; }
    // Raised when the entry gains (true) or loses (false) the keyboard's focus.
    engine::Event<void(engine::GameObject&, bool)>& OnSelect() { return onSelect_; }

    void OnPointerClick() override { SetFocus(true); }
    // A press elsewhere takes the focus away.
    void OnPointerSelect(bool selected) override {
        if (!selected) SetFocus(false);
    }
    // Sets the focus and raises OnSelect when it changes.
    void SetFocus(bool selected);

protected:
    void OnCreate() override;
    // While focused, the frame's typed text joins the value; a return submits.
    void OnUpdate() override;

private:
    std::string Allowed(std::string_view value) const;
    void ShowValue();

    engine::Event<void(const std::string&)> onChange_;
    engine::Event<void(const std::string&)> onSubmit_;
    engine::Event<void(engine::GameObject&, bool)> onSelect_;
    engine::Ref<Label> label_;
    std::string value_;
    std::string defaultText_;
    int characterLimit_ = 0;
    Validation validation_ = Validation::None;
    bool selected_ = false;
};

TARNVALE_UI_DECLARE_SETTINGS(TextEntry::Settings);

}  // namespace tarnvale::ui
