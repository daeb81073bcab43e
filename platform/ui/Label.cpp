#include "platform/ui/Label.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/AtlasCatalogue.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale::ui {

NLOHMANN_JSON_SERIALIZE_ENUM(Label::Overflow, {{Label::Overflow::ShrinkContent, "ShrinkContent"},
                                               {Label::Overflow::ClampContent, "ClampContent"},
                                               {Label::Overflow::ResizeFreely, "ResizeFreely"},
                                               {Label::Overflow::ResizeHeight, "ResizeHeight"}})
TARNVALE_UI_EXTENDED_SETTINGS(Label::Settings, Widget::Settings, text, fontSize, overflow, supportMarkup)
TARNVALE_REGISTER_COMPONENT(Label);

namespace {
// "[RRGGBB]" at `at`: the colour, else nothing.
std::optional<engine::Color> ColorTagAt(std::string_view text, std::size_t at) {
    if (at + 8 > text.size() || text[at] != '[' || text[at + 7] != ']') return std::nullopt;
    int rgb[3] = {0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        const char c = text[at + 1 + static_cast<std::size_t>(i)];
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
        rgb[i / 2] = rgb[i / 2] * 16 + digit;
    }
    return engine::Color(static_cast<float>(rgb[0]) / 255.f, static_cast<float>(rgb[1]) / 255.f,
                         static_cast<float>(rgb[2]) / 255.f, 1.f);
}

bool CloseTagAt(std::string_view text, std::size_t at) { return text.substr(at, 3) == "[-]"; }

// "[]" and "[/]" print nothing: markers that bracket a part of a text (the
// typed part of a typing effect) without changing how it looks.
std::size_t MarkerAt(std::string_view text, std::size_t at) {
    if (text.substr(at, 2) == "[]") return 2;
    if (text.substr(at, 3) == "[/]") return 3;
    return 0;
}

std::size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The symbol that starts at `at`, longest first; empty when none.
std::string_view SymbolAt(std::string_view text, std::size_t at) {
    for (const std::string& sequence : AtlasCatalogue::SymbolSequences()) {
        if (text.substr(at, sequence.size()) == sequence) return sequence;
    }
    return {};
}
}  // namespace

std::size_t Label::SymbolLengthAt(std::string_view text, std::size_t at, bool markup) {
    if (at >= text.size()) return 0;
    if (markup) {
        if (ColorTagAt(text, at)) return 8;
        if (CloseTagAt(text, at)) return 3;
        if (const std::size_t marker = MarkerAt(text, at); marker > 0) return marker;
    }
    return SymbolAt(text, at).size();
}

std::size_t Label::CharacterLengthAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) return 0;
    return std::min(Utf8Length(static_cast<unsigned char>(text[at])), text.size() - at);
}

void Label::Configure(const Settings& settings) {
    Widget::Configure(settings);
    text_ = settings.text;
    fontSize_ = std::max(1, settings.fontSize);
    overflow_ = settings.overflow;
    supportMarkup_ = settings.supportMarkup;
    Relayout();
}

void Label::SetText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text);
    Relayout();
}

void Label::SetFontSize(int size) {
    fontSize_ = std::max(1, size);
    Relayout();
}

void Label::SetOverflow(Overflow overflow) {
    overflow_ = overflow;
    Relayout();
}

void Label::SetSupportMarkup(bool support) {
    supportMarkup_ = support;
    Relayout();
}

std::vector<Label::Segment> Label::Segments() const {
    std::vector<Segment> out;
    std::vector<engine::Color> colors{Color()};
    auto append = [&](std::string_view piece) {
        if (out.empty() || out.back().IsIcon() || out.back().color != colors.back()) {
            out.push_back(Segment{std::string(piece), {}, colors.back()});
        } else {
            out.back().text.append(piece);
        }
    };
    const std::string_view text = text_;
    for (std::size_t i = 0; i < text.size();) {
        if (supportMarkup_) {
            if (auto c = ColorTagAt(text, i)) {
                engine::Color tinted = *c;
                tinted.a = Color().a;
                colors.push_back(tinted);
                i += 8;
                continue;
            }
            if (CloseTagAt(text, i)) {
                if (colors.size() > 1) colors.pop_back();
                i += 3;
                continue;
            }
            if (const std::size_t marker = MarkerAt(text, i); marker > 0) {
                i += marker;
                continue;
            }
        }
        if (const std::string_view symbol = SymbolAt(text, i); !symbol.empty()) {
            out.push_back(Segment{{}, *AtlasCatalogue::SymbolSprite(symbol), colors.back()});
            i += symbol.size();
            continue;
        }
        append(text.substr(i, 1));
        ++i;
    }
    return out;
}

std::string Label::StrippedText() const {
    if (!supportMarkup_) return text_;
    std::string out;
    const std::string_view text = text_;
    for (std::size_t i = 0; i < text.size();) {
        if (ColorTagAt(text, i)) {
            i += 8;
        } else if (CloseTagAt(text, i)) {
            i += 3;
        } else if (const std::size_t marker = MarkerAt(text, i); marker > 0) {
            i += marker;
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

std::vector<std::string> Label::Icons() const {
    std::vector<std::string> icons;
    for (const Segment& s : Segments()) {
        if (s.IsIcon()) icons.push_back(s.iconSprite);
    }
    return icons;
}

std::vector<Label::Unit> Label::Units(std::string_view stripped) const {
    std::vector<Unit> units;
    for (std::size_t i = 0; i < stripped.size();) {
        if (const std::string_view symbol = SymbolAt(stripped, i); !symbol.empty()) {
            units.push_back(Unit{std::string(symbol), true});
            i += symbol.size();
            continue;
        }
        const std::size_t n = std::min(Utf8Length(static_cast<unsigned char>(stripped[i])), stripped.size() - i);
        units.push_back(Unit{std::string(stripped.substr(i, n)), false});
        i += n;
    }
    return units;
}

float Label::UnitWidth(const Unit& unit, int fontSize) {
    return static_cast<float>(fontSize) * (unit.icon ? 1.f : 0.5f);
}

std::vector<std::vector<Label::Unit>> Label::Wrap(const std::vector<Unit>& units, int fontSize, float width) const {
    std::vector<std::vector<Unit>> lines(1);
    float lineWidth = 0;
    std::size_t lastSpace = 0;  // index in the line after a space; 0 when none
    for (const Unit& unit : units) {
        if (!unit.icon && unit.text == "\n") {
            lines.emplace_back();
            lineWidth = 0;
            lastSpace = 0;
            continue;
        }
        const float w = UnitWidth(unit, fontSize);
        auto& line = lines.back();
        if (width > 0 && lineWidth + w > width && !line.empty()) {
            // Break after the last space of the line when there is one, else here.
            std::vector<Unit> carried;
            if (lastSpace > 0) {
                carried.assign(line.begin() + static_cast<std::ptrdiff_t>(lastSpace), line.end());
                line.resize(lastSpace - 1);  // the space itself goes
            }
            if (unit.text == " " && !unit.icon) {
                lines.emplace_back(std::move(carried));
            } else {
                carried.push_back(unit);
                lines.emplace_back(std::move(carried));
            }
            lineWidth = 0;
            for (const Unit& u : lines.back()) lineWidth += UnitWidth(u, fontSize);
            lastSpace = 0;
            continue;
        }
        line.push_back(unit);
        lineWidth += w;
        if (!unit.icon && unit.text == " ") lastSpace = line.size();
    }
    return lines;
}

void Label::Relayout() {
    const std::vector<Unit> units = Units(StrippedText());
    const bool wraps = overflow_ != Overflow::ResizeFreely;
    const float boxWidth = static_cast<float>(Width());
    const float boxHeight = static_cast<float>(Height());
    int size = fontSize_;
    std::vector<std::vector<Unit>> lines = Wrap(units, size, wraps ? boxWidth : 0);
    auto heightOf = [](std::size_t count, int fontSize) {
        return static_cast<float>(count * static_cast<std::size_t>(fontSize));
    };
    if (overflow_ == Overflow::ShrinkContent) {
        auto widest = [&](const std::vector<std::vector<Unit>>& ls, int fs) {
            float most = 0;
            for (const auto& l : ls) {
                float w = 0;
                for (const Unit& u : l) w += UnitWidth(u, fs);
                most = std::max(most, w);
            }
            return most;
        };
        while (size > 1 && (heightOf(lines.size(), size) > boxHeight || widest(lines, size) > boxWidth)) {
            --size;
            lines = Wrap(units, size, boxWidth);
        }
    } else if (overflow_ == Overflow::ClampContent) {
        const auto fitting = static_cast<std::size_t>(std::max(0.f, std::floor(boxHeight / static_cast<float>(size))));
        if (lines.size() > fitting) lines.resize(std::max<std::size_t>(fitting, 1));
    }
    finalFontSize_ = size;
    printedLines_.clear();
    float widest = 0;
    for (const auto& line : lines) {
        std::string text;
        float w = 0;
        for (const Unit& u : line) {
            text += u.text;
            w += UnitWidth(u, size);
        }
        widest = std::max(widest, w);
        printedLines_.push_back(std::move(text));
    }
    const bool empty = units.empty();
    printedSize_ = empty ? engine::Vector2(0, 0) : engine::Vector2(widest, heightOf(lines.size(), size));
    if (overflow_ == Overflow::ResizeFreely && !empty) {
        ApplyDimensions(static_cast<int>(std::ceil(printedSize_.x)), static_cast<int>(std::ceil(printedSize_.y)));
    } else if (overflow_ == Overflow::ResizeHeight && !empty) {
        ApplyDimensions(Width(), static_cast<int>(std::ceil(printedSize_.y)));
    }
}

void Label::MakePixelPerfect() {
    const std::vector<Unit> units = Units(StrippedText());
    const auto lines = Wrap(units, fontSize_, 0);
    float widest = 0;
    for (const auto& line : lines) {
        float w = 0;
        for (const Unit& u : line) w += UnitWidth(u, fontSize_);
        widest = std::max(widest, w);
    }
    ApplyDimensions(static_cast<int>(std::ceil(widest)), static_cast<int>(lines.size()) * fontSize_);
    Relayout();
}

}  // namespace tarnvale::ui
