#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/tools/CsvRow.h"
#include "platform/engine/Event.h"

namespace tarnvale {

// One row of the localisation table: its key and its text per language code.
class LocalizationTextContainer {
public:
    using LocalesList = std::vector<std::pair<std::string, std::size_t>>;

    // A row too short for a language leaves that language without a text;
    // the other languages are still filled.
    LocalizationTextContainer(const CsvRow& data, const LocalesList& locales);

    const std::string& TextId() const { return textId_; }
    // The text in a language code; nothing when the row had no cell for it.
    const std::string* GetText(std::string_view code) const;
    // The text in the current locale of the manager.
    const std::string* GetCurrentText() const;

private:
    std::string textId_;
    std::vector<std::pair<std::string, std::string>> textLocals_;
};

// The texts shown to the player, by key, in the chosen language. A plain
// object made on first use for the whole run; the table is read once.
class LocalizationManager {
public:
    static constexpr const char* kTablePath = "localization";

    static constexpr std::string_view priceSubgroupPrefix = "store_subgroup_";
    static constexpr std::string_view LaboratoryLocalizationKey = "LS_gameP_laboratory";
    static constexpr std::string_view StoreLocalizationKey = "LS_gameP_store";
    static constexpr std::string_view LibraryLocalizationKey = "LS_gameP_library";

    static constexpr std::string_view kNullOrEmptyText = "[null/empty]";
    static constexpr std::string_view kNotFoundPrefix = "[not_find] ";

    // Raised after the language was changed.
    static inline engine::StaticEvent<void()> OnLocalChanged;

    LocalizationManager() = default;
    LocalizationManager(const LocalizationManager&) = delete;
    LocalizationManager& operator=(const LocalizationManager&) = delete;

    // The one instance; made and filled on first use.
    static LocalizationManager& Instance();

    static std::string GetText(std::string_view id);
    static std::string GetText(int id);

    // Drops every subscriber of OnLocalChanged; done at each scene switch.
    static void DisposeStatic();

    void LoadLocalization();

    // The language keys the settings offer, English first.
    const std::vector<std::string>& Languages();
    // The chosen language key: the stored one, else the device's default.
    std::string LocaleValue() const;
    // The column code of the chosen language.
    std::string Locale() const;
    // Stores the language key and tells the interface.
    void SelectLanguage(std::string_view language);

    // Keys in row order (duplicates skipped).
    std::size_t KeyCount() const { return entries_.size(); }

protected:
    std::string getText(std::string_view id);

private:
    std::string TextOf(const LocalizationTextContainer& entry, std::string_view id) const;

    LocalizationTextContainer::LocalesList localesList_;
    std::vector<LocalizationTextContainer> entries_;  // row order
    std::unordered_map<std::string, std::size_t> index_;
    std::vector<std::string> languages_;
    bool loaded_ = false;
};

}  // namespace tarnvale
