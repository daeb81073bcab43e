#include "profile/LocalizationManager.h"

#include <memory>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/CsvFileReader.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/Application.h"
#include "platform/engine/Static.h"
#include "profile/Locale.h"
#include "profile/PlayersManager.h"
#include "profile/PreloadCSVConfigsManager.h"

namespace tarnvale {

namespace {

// Lives for the whole run; a fresh engine runtime starts without one.
engine::Static<std::unique_ptr<LocalizationManager>> instance_;

// The table writes a line break as the two characters "\n".
std::string RestoreLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

}  // namespace

LocalizationTextContainer::LocalizationTextContainer(const CsvRow& data, const LocalesList& locales) {
    if (!data.empty()) textId_ = data[0];
    for (const auto& [code, index] : locales) {
        if (index >= data.size()) {
            // A bad table should be visible in the log, not only in a debug build.
            Console::Error("LocalizationText", "LocalizationText( data, locales )", textId_, "|", code, "|", index, "|",
                           data.ToString(), "Index was out of range.");
            continue;
        }
        textLocals_.emplace_back(code, RestoreLineBreaks(data[index]));
    }
}

const std::string* LocalizationTextContainer::GetText(std::string_view code) const {
    for (const auto& [locale, text] : textLocals_) {
        if (locale == code) return &text;
    }
    return nullptr;
}

const std::string* LocalizationTextContainer::GetCurrentText() const {
    return GetText(LocalizationManager::Instance().Locale());
}

LocalizationManager& LocalizationManager::Instance() {
    if (!instance_.Get()) {
        instance_.Set(std::make_unique<LocalizationManager>());
        instance_.Get()->LoadLocalization();
    }
    return *instance_.Get();
}

std::string LocalizationManager::GetText(std::string_view id) { return Instance().getText(id); }

std::string LocalizationManager::GetText(int id) { return GetText(std::to_string(id)); }

void LocalizationManager::DisposeStatic() { OnLocalChanged.Clear(); }

void LocalizationManager::LoadLocalization() {
    loaded_ = true;
    localesList_.clear();
    entries_.clear();
    index_.clear();

    const std::vector<std::uint8_t> bytes = PreloadCSVConfigsManager::LoadCsvFile(kTablePath);
    CsvFileReader reader(bytes);
    CsvRow row;
    if (reader.ReadRow(row)) {
        for (std::size_t column = 2; column < row.size(); ++column) {
            localesList_.emplace_back(row[column], column);
        }
    }
    while (reader.ReadRow(row)) {
        const std::string& key = row[0];
        if (index_.contains(key)) {
            Console::Error("LocalizationManager", "LoadLocalization()", "Doublicate localization key:", key);
            continue;
        }
        index_.emplace(key, entries_.size());
        entries_.emplace_back(row, localesList_);
    }
}

const std::vector<std::string>& LocalizationManager::Languages() {
    if (languages_.empty()) {
        languages_ = {std::string(tarnvale::Locale::kEnglishLanguage), std::string(tarnvale::Locale::kRussianLanguage)};
    }
    return languages_;
}

std::string LocalizationManager::LocaleValue() const {
    const std::string_view fallback = tarnvale::Locale::DefaultLanguage(engine::Application::SystemLanguage());
    return PlayersManager::GetLanguage(fallback);
}

std::string LocalizationManager::Locale() const { return std::string(tarnvale::Locale::CodeOf(LocaleValue())); }

void LocalizationManager::SelectLanguage(std::string_view language) {
    PlayersManager::SetLanguage(std::string(language));
    ActionExtension::SafeInvoke(OnLocalChanged);
}

std::string LocalizationManager::TextOf(const LocalizationTextContainer& entry, std::string_view id) const {
    // A row without a cell for the chosen language reads as a missing text,
    // so the gap shows on screen instead of an empty label.
    if (const std::string* text = entry.GetText(Locale())) return *text;
    return std::string(kNotFoundPrefix) + std::string(id);
}

std::string LocalizationManager::getText(std::string_view id) {
    if (id.empty()) return std::string(kNullOrEmptyText);
    if (!loaded_) LoadLocalization();

    if (auto found = index_.find(std::string(id)); found != index_.end()) {
        return TextOf(entries_[found->second], id);
    }
    // A bare number picks the N-th key of the table, counting from 1.
    if (const std::optional<std::int32_t> number = TextFormat::ParseInt32(id)) {
        if (*number > 0 && static_cast<std::size_t>(*number) <= entries_.size()) {
            return TextOf(entries_[static_cast<std::size_t>(*number) - 1], id);
        }
    }
    return std::string(kNotFoundPrefix) + std::string(id);
}

}  // namespace tarnvale
