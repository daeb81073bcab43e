#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvale {

// One CSV row: the list of its field texts, plus the line it was last read
// from or written as (absent once the input has ended).
class CsvRow : public std::vector<std::string> {
public:
    CsvRow() = default;

    const std::optional<std::string>& LineText() const { return lineText_; }
    void SetLineText(std::optional<std::string> lineText) { lineText_ = std::move(lineText); }

    CsvRow Clone() const { return *this; }

    // The fields joined by `separator` without quoting; run together when
    // the separator is empty.
    std::string ToString(std::string_view separator) const {
        std::string out;
        for (std::size_t i = 0; i < size(); ++i) {
            if (i > 0) out.append(separator);
            out.append((*this)[i]);
        }
        return out;
    }
    std::string ToString() const { return ToString(","); }

private:
    std::optional<std::string> lineText_;
};

}  // namespace tarnvale
