#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Math.h"
#include "platform/ui/SettingsJson.h"
#include "platform/ui/Widget.h"

namespace tarnvale::ui {

// A text widget. The text may colour parts of itself ("[FF0000]red[-]",
// nested, each "[-]" closing the latest colour) and hold inline icon symbols
// ("(gold)", "(rune)": the atlas catalogue's symbols), each printed as one
// icon the size of a line. Headless, the text is measured with a fixed
// font: every character is half the font size wide, an icon one font size,
// and a line one font size high. Overflow decides what a text that does not
// fit does: shrink its font, lose the lines that do not fit, resize the
// widget to the text, or resize only the height (wrapping at the width).
class Label : public Widget {
public:
    enum class Overflow : std::int32_t { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };

    struct Settings : Widget::Settings {
        std::string text;
        int fontSize = 20;
        Overflow overflow = Overflow::ShrinkContent;
        bool supportMarkup = true;
    };
    void Configure(const Settings& settings);

    Label() = default;
    explicit Label(std::string text) : text_(std::move(text)) { Relayout(); }

    // A run of text in one colour, or one icon.
    struct Segment {
        std::string text;  // empty for an icon
        std::string iconSprite;
        engine::Color color{1, 1, 1, 1};
        bool IsIcon() const { return !iconSprite.empty(); }
    };

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    int FontSize() const { return fontSize_; }
    // Below 1 is raised to 1.
    void SetFontSize(int size);
    Overflow GetOverflow() const { return overflow_; }
    void SetOverflow(Overflow overflow);
    bool SupportsMarkup() const { return supportMarkup_; }
    void SetSupportMarkup(bool support);

    // Bytes of the markup tag (with `markup`) or icon symbol that starts at
    // `at`; 0 when none does.
    static std::size_t SymbolLengthAt(std::string_view text, std::size_t at, bool markup);
    // Bytes of the UTF-8 character that starts at `at`.
    static std::size_t CharacterLengthAt(std::string_view text, std::size_t at);

    // The text without its colour markup (icon symbols stay as written).
    std::string StrippedText() const;
    // The text as runs of one colour and icons, the label's colour where no
    // markup says otherwise.
    std::vector<Segment> Segments() const;
    // The icons' sprite names, in order.
    std::vector<std::string> Icons() const;

    // What is printed: the lines after wrapping (and clamping), markup
    // stripped, and their size in UI units.
    const std::vector<std::string>& PrintedLines() const { return printedLines_; }
    engine::Vector2 PrintedSize() const { return printedSize_; }
    // The font size the text is printed at (smaller when shrunk to fit).
    int FinalFontSize() const { return finalFontSize_; }

    // To the printed size of the text at its font size.
    void MakePixelPerfect() override;

protected:
    void OnDimensionsChanged() override { Relayout(); }

private:
    // A glyph of the stripped text: a character (its UTF-8 bytes) or an icon.
    struct Unit {
        std::string text;
        bool icon = false;
    };
    std::vector<Unit> Units(std::string_view stripped) const;
    // Lines of units wrapped at `width` (no wrapping when width <= 0).
    std::vector<std::vector<Unit>> Wrap(const std::vector<Unit>& units, int fontSize, float width) const;
    static float UnitWidth(const Unit& unit, int fontSize);
    void Relayout();

    std::string text_;
    std::vector<std::string> printedLines_;
    engine::Vector2 printedSize_{0, 0};
    int fontSize_ = 20;
    int finalFontSize_ = 20;
    Overflow overflow_ = Overflow::ShrinkContent;
    bool supportMarkup_ = true;
};

TARNVALE_UI_DECLARE_SETTINGS(Label::Settings);

}  // namespace tarnvale::ui
