#include "profile/LocalizationManager.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/CharacterClassEnum.h"
#include "combat/HeroType.h"
#include "platform/engine/Preferences.h"
#include "profile/Locale.h"
#include "profile/LocalizationExtentions.h"
#include "tests/profile/ConfigTablesFixture.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

constexpr const char* kLanguagePreference = "currentLanguage";

// Three texts in two languages; the second column is a comment nobody reads.
constexpr const char* kTable =
    "KEY,COMMENT,EN,RU\n"
    "greeting,first,Hello,Privet\n"
    "farewell,second,Bye,Poka\n"
    "two_lines,third,Top\\nBottom,Verh\\nNiz\n";

class LocalizationManagerTest : public ConfigTablesFixture {
protected:
    static void UseLanguage(std::string_view language) {
        engine::StoredPreferences::SetString(kLanguagePreference, language);
    }
    static std::string Text(std::string_view id) { return LocalizationManager::GetText(id); }
};

TEST_F(LocalizationManagerTest, EmptyAndUnknownIdsShowTheirMarkers) {
    Bundle("localization", kTable);
    EXPECT_EQ(Text(""), "[null/empty]");
    EXPECT_EQ(Text("no_such_key"), "[not_find] no_such_key");
    EXPECT_EQ(LocalizationExtentions::Localized("no_such_key"), "[not_find] no_such_key");
}

TEST_F(LocalizationManagerTest, ColumnsFollowTheHeaderCodesNotTheirPosition) {
    // RU before EN: the header decides which column is which language.
    Bundle("localization", "KEY,COMMENT,RU,EN\ngreeting,x,Privet,Hello\n");
    UseLanguage(Locale::kEnglishLanguage);
    EXPECT_EQ(Text("greeting"), "Hello");
    UseLanguage(Locale::kRussianLanguage);
    EXPECT_EQ(Text("greeting"), "Privet");
}

TEST_F(LocalizationManagerTest, EnglishComesFromTheThirdColumnAndRussianFromTheFourth) {
    Bundle("localization", kTable);
    UseLanguage(Locale::kEnglishLanguage);
    EXPECT_EQ(Text("farewell"), "Bye");
    UseLanguage(Locale::kRussianLanguage);
    EXPECT_EQ(Text("farewell"), "Poka");
}

TEST_F(LocalizationManagerTest, BackslashNInACellBecomesALineBreak) {
    Bundle("localization", kTable);
    UseLanguage(Locale::kEnglishLanguage);
    EXPECT_EQ(Text("two_lines"), "Top\nBottom");
}

TEST_F(LocalizationManagerTest, DuplicateKeyKeepsTheFirstRowLogsItAndIsNotCountedByNumber) {
    Bundle("localization",
           "KEY,COMMENT,EN,RU\n"
           "greeting,x,Hello,Privet\n"
           "greeting,x,Second,Vtoroy\n"
           "farewell,x,Bye,Poka\n");
    UseLanguage(Locale::kEnglishLanguage);
    EXPECT_EQ(Text("greeting"), "Hello");
    EXPECT_TRUE(LogCapture().Contains("Doublicate localization key: greeting"));
    EXPECT_EQ(Text("2"), "Bye");  // the skipped row takes no number
    EXPECT_EQ(LocalizationManager::Instance().KeyCount(), 2u);
}

TEST_F(LocalizationManagerTest, RowWithoutACellForALanguageShowsThatLanguageAsMissing) {
    Bundle("localization", "KEY,COMMENT,EN,RU\nshort,x,Only english\nfull,x,Full,Polny\n");
    UseLanguage(Locale::kRussianLanguage);
    EXPECT_EQ(Text("short"), "[not_find] short");
    EXPECT_EQ(Text("full"), "Polny");
    UseLanguage(Locale::kEnglishLanguage);
    EXPECT_EQ(Text("short"), "Only english");
    EXPECT_TRUE(LogCapture().Contains("LocalizationText"));
}

TEST_F(LocalizationManagerTest, MissingTableFindsNothing) {
    EXPECT_EQ(Text("greeting"), "[not_find] greeting");
    EXPECT_EQ(Text("1"), "[not_find] 1");
}

TEST_F(LocalizationManagerTest, TableIsReadOnceForTheRun) {
    Bundle("localization", kTable);
    UseLanguage(Locale::kEnglishLanguage);
    EXPECT_EQ(Text("greeting"), "Hello");
    Bundle("localization", "KEY,COMMENT,EN,RU\ngreeting,x,Changed,Izmeneno\n");
    EXPECT_EQ(Text("greeting"), "Hello");
}

TEST_F(LocalizationManagerTest, KeyThatLooksLikeANumberIsFoundAsAKeyFirst) {
    Bundle("localization", "KEY,COMMENT,EN,RU\nfirst,x,One,Odin\n2,x,Key two,Klyuch dva\n");
    UseLanguage(Locale::kEnglishLanguage);
    EXPECT_EQ(Text("2"), "Key two");
    EXPECT_EQ(Text("1"), "One");
}

struct NumberCase {
    std::string id;
    std::string expected;
};
void PrintTo(const NumberCase& c, std::ostream* os) { *os << "\"" << c.id << "\""; }

class LocalizationNumberTest : public LocalizationManagerTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(LocalizationNumberTest, NumberPicksTheNthKeyCountingFromOne) {
    Bundle("localization", kTable);
    UseLanguage(Locale::kEnglishLanguage);
    EXPECT_EQ(Text(GetParam().id), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Ids, LocalizationNumberTest,
                         ::testing::Values(NumberCase{"1", "Hello"}, NumberCase{"3", "Top\nBottom"},
                                           NumberCase{"0", "[not_find] 0"}, NumberCase{"4", "[not_find] 4"},
                                           NumberCase{"-1", "[not_find] -1"},
                                           NumberCase{"99999999999", "[not_find] 99999999999"},
                                           NumberCase{"2x", "[not_find] 2x"}));

TEST_F(LocalizationManagerTest, NumericOverloadLooksUpTheNumbersText) {
    Bundle("localization", kTable);
    UseLanguage(Locale::kRussianLanguage);
    EXPECT_EQ(LocalizationManager::GetText(2), "Poka");
    EXPECT_EQ(LocalizationManager::GetText(7), "[not_find] 7");
}

TEST_F(LocalizationManagerTest, SelectLanguageStoresTheKeyRaisesTheEventAndLookupsFollowAtOnce) {
    Bundle("localization", kTable);
    UseLanguage(Locale::kEnglishLanguage);
    EXPECT_EQ(Text("greeting"), "Hello");

    int raised = 0;
    std::string textSeenByListener;
    engine::Subscription token = LocalizationManager::OnLocalChanged.Subscribe([&] {
        ++raised;
        textSeenByListener = Text("greeting");
    });
    LocalizationManager::Instance().SelectLanguage(Locale::kRussianLanguage);

    EXPECT_EQ(raised, 1);
    EXPECT_EQ(textSeenByListener, "Privet");  // stored before the event goes out
    EXPECT_EQ(engine::StoredPreferences::GetString(kLanguagePreference), Locale::kRussianLanguage);
    EXPECT_EQ(LocalizationManager::Instance().LocaleValue(), Locale::kRussianLanguage);
}

TEST_F(LocalizationManagerTest, DisposeStaticDropsEveryListener) {
    int raised = 0;
    engine::Subscription token = LocalizationManager::OnLocalChanged.Subscribe([&] { ++raised; });
    LocalizationManager::DisposeStatic();
    LocalizationManager::Instance().SelectLanguage(Locale::kEnglishLanguage);
    EXPECT_EQ(raised, 0);
}

TEST_F(LocalizationManagerTest, LanguagesAreEnglishThenRussian) {
    EXPECT_EQ(LocalizationManager::Instance().Languages(),
              (std::vector<std::string>{"MS_Settings_Languages_english", "MS_Settings_Languages_russian"}));
}

TEST_F(LocalizationManagerTest, FixedKeysOfferedToScreens) {
    EXPECT_EQ(LocalizationManager::LaboratoryLocalizationKey, "LS_gameP_laboratory");
    EXPECT_EQ(LocalizationManager::StoreLocalizationKey, "LS_gameP_store");
    EXPECT_EQ(LocalizationManager::LibraryLocalizationKey, "LS_gameP_library");
    EXPECT_EQ(LocalizationManager::priceSubgroupPrefix, "store_subgroup_");
}

// ---- which column: system language and stored choice ----

struct LocaleCase {
    std::string systemLanguage;
    std::optional<std::string> stored;
    std::string expectedValue;
    std::string expectedLocale;
};
void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.systemLanguage << " / " << (c.stored ? *c.stored : std::string("<nothing stored>"));
}

class LocaleChoiceTest : public test::SceneFixture, public ::testing::WithParamInterface<LocaleCase> {
protected:
    void Configure(engine::RuntimeOptions& options) override {
        options.application.systemLanguage = GetParam().systemLanguage;
    }
};

TEST_P(LocaleChoiceTest, OnlyTheRussianKeyReadsTheRussianColumn) {
    if (GetParam().stored) engine::StoredPreferences::SetString(kLanguagePreference, *GetParam().stored);
    EXPECT_EQ(LocalizationManager::Instance().LocaleValue(), GetParam().expectedValue);
    EXPECT_EQ(LocalizationManager::Instance().Locale(), GetParam().expectedLocale);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, LocaleChoiceTest,
    ::testing::Values(LocaleCase{"Russian", std::nullopt, "MS_Settings_Languages_russian", "RU"},
                      LocaleCase{"English", std::nullopt, "MS_Settings_Languages_english", "EN"},
                      LocaleCase{"German", std::nullopt, "MS_Settings_Languages_english", "EN"},
                      LocaleCase{"Russian", "MS_Settings_Languages_english", "MS_Settings_Languages_english", "EN"},
                      LocaleCase{"English", "MS_Settings_Languages_russian", "MS_Settings_Languages_russian", "RU"},
                      LocaleCase{"Russian", "RU", "RU", "EN"},
                      LocaleCase{"Russian", "MS_Settings_Languages_german", "MS_Settings_Languages_german", "EN"}));

// ---- typed lookups ----

constexpr const char* kNamesTable =
    "KEY,COMMENT,EN,RU\n"
    "MS_Heroes_Fox_name,x,Fox,-\n"
    "MS_Heroes_Hawk_name,x,Hawk,-\n"
    "MS_Heroes_Lion_name,x,Lion,-\n"
    "MS_Heroes_Salamander_name,x,Salamander,-\n"
    "MS_Heroes_Bear_name,x,Bear,-\n"
    "MS_Heroes_Snake_name,x,Snake,-\n"
    "MS_Heroes_Crow_name,x,Crow,-\n"
    "MS_Heroes_Spider_name,x,Spider,-\n"
    "MS_Heroes_Class_mage,x,Mage,-\n"
    "MS_Heroes_Class_range,x,Range,-\n"
    "MS_Heroes_Class_rogue,x,Rogue,-\n"
    "MS_Heroes_Class_warrior,x,Warrior,-\n";

class LocalizedTypesTest : public LocalizationManagerTest {
protected:
    void SetUp() override {
        LocalizationManagerTest::SetUp();
        Bundle("localization", kNamesTable);
        UseLanguage(Locale::kEnglishLanguage);
    }
};

TEST_F(LocalizedTypesTest, EveryHeroShowsItsOwnNameAndAnythingElseTheLion) {
    for (HeroType hero : kAllHeroTypes) {
        EXPECT_EQ(LocalizationExtentions::Localized(hero), ToString(hero));
    }
    EXPECT_EQ(LocalizationExtentions::Localized(HeroType::None), "Lion");
    EXPECT_EQ(LocalizationExtentions::Localized(static_cast<HeroType>(42)), "Lion");
}

TEST_F(LocalizedTypesTest, ExactlyOneClassShowsItsTextAndAnythingElseTheMage) {
    EXPECT_EQ(LocalizationExtentions::Localized(CharacterClassEnum::Mage), "Mage");
    EXPECT_EQ(LocalizationExtentions::Localized(CharacterClassEnum::Range), "Range");
    EXPECT_EQ(LocalizationExtentions::Localized(CharacterClassEnum::Rogue), "Rogue");
    EXPECT_EQ(LocalizationExtentions::Localized(CharacterClassEnum::Warrior), "Warrior");
    EXPECT_EQ(LocalizationExtentions::Localized(CharacterClassEnum::Range | CharacterClassEnum::Rogue), "Mage");
    EXPECT_EQ(LocalizationExtentions::Localized(static_cast<CharacterClassEnum>(0)), "Mage");
    EXPECT_EQ(LocalizationExtentions::Localized(static_cast<CharacterClassEnum>(16)), "Mage");
}

// ---- the table the game ships ----

class BundledLocalizationTest : public test::SceneFixture {};

TEST_F(BundledLocalizationTest, EveryKeyTheGameAsksForHasBothLanguages) {
    const std::vector<std::string> keys = {"MS_Settings_Languages_english",
                                           "MS_Settings_Languages_russian",
                                           "MS_Heroes_Class_mage",
                                           "MS_Heroes_Class_range",
                                           "MS_Heroes_Class_rogue",
                                           "MS_Heroes_Class_warrior",
                                           std::string(LocalizationManager::LaboratoryLocalizationKey),
                                           std::string(LocalizationManager::StoreLocalizationKey),
                                           std::string(LocalizationManager::LibraryLocalizationKey)};
    for (std::string_view language : {Locale::kEnglishLanguage, Locale::kRussianLanguage}) {
        engine::StoredPreferences::SetString(kLanguagePreference, language);
        for (const std::string& key : keys) {
            const std::string text = LocalizationManager::GetText(key);
            EXPECT_FALSE(text.empty()) << key;
            EXPECT_EQ(text.find("[not_find]"), std::string::npos) << key << " in " << language;
        }
        for (HeroType hero : kAllHeroTypes) {
            EXPECT_EQ(LocalizationExtentions::Localized(hero).find("[not_find]"), std::string::npos)
                << ToString(hero) << " in " << language;
        }
    }
    EXPECT_FALSE(LogCapture().Contains("Doublicate"));
    EXPECT_FALSE(LogCapture().Contains("LocalizationText"));
}

TEST_F(BundledLocalizationTest, TheTwoLanguagesDiffer) {
    engine::StoredPreferences::SetString(kLanguagePreference, Locale::kEnglishLanguage);
    const std::string english = LocalizationExtentions::Localized(HeroType::Bear);
    engine::StoredPreferences::SetString(kLanguagePreference, Locale::kRussianLanguage);
    EXPECT_NE(LocalizationExtentions::Localized(HeroType::Bear), english);
}

}  // namespace
}  // namespace tarnvale::test
