#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/tools/CsvRow.h"

namespace tarnvale {

// One conversation of the level: its pages in the order of the table's rows.
// Presets are shared, and a page knows its preset only weakly, so a request
// still queued when the presets go finds no next page instead of a dead one.
class DialogPreset {
public:
    // One page: the speaker's icon ("Hero" for the selected hero's portrait),
    // the title and the text (localised when read; a title of "-" stands for
    // the hero's name) and the OK caption's key.
    class DialogSample {
    public:
        DialogSample() = default;
        // Columns 1..4 of a table row; title and text are localised now.
        DialogSample(const CsvRow& row, std::weak_ptr<const DialogPreset> owner, std::size_t index);

        std::string iconName;
        std::string title;
        std::string description;
        std::string actionTitle;

        // A copy of the preset's page after this one; none after the last or
        // without a preset.
        std::optional<DialogSample> Next() const;
        std::shared_ptr<const DialogPreset> Owner() const { return owner_.lock(); }
        std::size_t Index() const { return index_; }

    private:
        std::weak_ptr<const DialogPreset> owner_;
        std::size_t index_ = 0;
    };

    // `closingRow` carries the id; `rows` are every page, that row last.
    static std::shared_ptr<DialogPreset> Make(const CsvRow& closingRow, const std::vector<CsvRow>& rows);

    const std::string& ScenarioID() const { return scenarioID_; }
    const std::vector<DialogSample>& Samples() const { return samples_; }

    // The first page; nullptr when the preset has none.
    const DialogSample* Run() const;
    // The page after `sample`; nullptr after the last or for a page of another preset.
    const DialogSample* Next(const DialogSample& sample) const;

private:
    std::string scenarioID_;
    std::vector<DialogSample> samples_;
};

using DialogSample = DialogPreset::DialogSample;

}  // namespace tarnvale
