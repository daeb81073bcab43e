#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/Component.h"

namespace tarnvale::ui {

// A text widget of the headless toolkit: for now only the text it shows
// (markup and icon symbols stay in the text as written). The rest of the
// widget state comes with the toolkit itself.
class Label : public engine::Component {
public:
    Label() = default;
    explicit Label(std::string text) : text_(std::move(text)) {}

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text) { text_.assign(text); }

private:
    std::string text_;
};

}  // namespace tarnvale::ui
