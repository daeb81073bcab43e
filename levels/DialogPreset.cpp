/*
 * Builds a conversation's pages from table rows and walks them in order. Each page carries a weak
 * pointer to its preset and its own index, so a page copied out can still find its successor while
 * something owns the preset.
 */
#include "levels/DialogPreset.h"

#include "profile/LocalizationManager.h"

namespace tarnvale {

namespace {
const std::string& DialogPresetCell(const CsvRow& row, std::size_t column) {
    // Static, because a reference to it is returned; a row that is too short thus reads as empty
    // cells.
    static const std::string kEmpty;
    return column < row.size() ? row[column] : kEmpty;
}
}  // namespace

DialogPreset::DialogSample::DialogSample(const CsvRow& row, std::weak_ptr<const DialogPreset> owner, std::size_t index)
    : iconName(DialogPresetCell(row, 1)),
      title(LocalizationManager::GetText(DialogPresetCell(row, 2))),
      description(LocalizationManager::GetText(DialogPresetCell(row, 3))),
      actionTitle(DialogPresetCell(row, 4)),
      owner_(std::move(owner)),
      index_(index) {}

std::optional<DialogSample> DialogPreset::DialogSample::Next() const {
    // The lock keeps the preset alive until the next page has been copied.
    const std::shared_ptr<const DialogPreset> owner = owner_.lock();
    const DialogSample* next = owner ? owner->Next(*this) : nullptr;
    if (next == nullptr) return std::nullopt;
    return *next;
}

std::shared_ptr<DialogPreset> DialogPreset::Make(const CsvRow& closingRow, const std::vector<CsvRow>& rows) {
    // The shared pointer must exist before the pages, since each is given a weak one made from it.
    auto preset = std::make_shared<DialogPreset>();
    preset->scenarioID_ = DialogPresetCell(closingRow, 0);
    preset->samples_.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        preset->samples_.emplace_back(rows[i], std::weak_ptr<const DialogPreset>(preset), i);
    }
    return preset;
}

const DialogSample* DialogPreset::Run() const { return samples_.empty() ? nullptr : &samples_.front(); }

const DialogSample* DialogPreset::Next(const DialogSample& sample) const {
    // An index means something only within its own preset, so a page whose preset is gone or
    // different has no successor here.
    if (sample.Owner().get() != this) return nullptr;
    const std::size_t next = sample.Index() + 1;
    return next < samples_.size() ? &samples_[next] : nullptr;
}

}  // namespace tarnvale
