/*
 * Checks where a localised label takes its text from: the localisation table, looked up by key, or
 * a subscribed callback that receives the key and returns the text. Tests build a label with its
 * localiser, call Step to start them, then switch the language or ask for an update. Auto labels
 * are filled at start and on a language change, while the Manual labels here change only on an
 * explicit update with a callback. The language and its change event are shared by all labels
 * through the manager.
 */
#include "profile/UILabelLocalization.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Preferences.h"
#include "platform/ui/Label.h"
#include "profile/Locale.h"
#include "profile/LocalizationManager.h"
#include "tests/profile/ConfigTablesFixture.h"

namespace tarnvale::test {
namespace {

using Mode = UILabelLocalization::UpdateMode;

class UILabelLocalizationTest : public ConfigTablesFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, then the table and the stored language; both must be in
        // place before a label starts, because an Auto label shows its text at that moment.
        ConfigTablesFixture::SetUp();
        // After KEY and COMMENT comes one column per language, so the key title gives Title in
        // English and Zagolovok in Russian.
        Bundle("localization", "KEY,COMMENT,EN,RU\ntitle,x,Title,Zagolovok\nother,x,Other,Drugoy\n");
        engine::StoredPreferences::SetString("currentLanguage", Locale::kEnglishLanguage);
    }

    // A label with its localiser, not started yet.
    UILabelLocalization& MakeLabel(std::string key, Mode mode, std::string initialText = "authored") {
        engine::GameObject& object = engine::GameObject::Create("Label");
        // The plain pointer serves Shown, which dereferences it unchecked: call MakeLabel first,
        // and do not call Shown once the object is destroyed.
        label_ = &object.AddComponent<ui::Label>(std::move(initialText));
        return object.AddComponent<UILabelLocalization>(UILabelLocalization::Settings{std::move(key), mode});
    }
    static void SwitchTo(std::string_view language) { LocalizationManager::Instance().SelectLanguage(language); }
    const std::string& Shown() const { return label_->Text(); }

    ui::Label* label_ = nullptr;
};

TEST_F(UILabelLocalizationTest, AutoLabelShowsItsKeyAtStartAndFollowsTheLanguage) {
    UILabelLocalization& localizer = MakeLabel("title", Mode::Auto);
    EXPECT_EQ(Shown(), "authored");  // nothing before the start
    Step();
    EXPECT_EQ(Shown(), "Title");
    EXPECT_EQ(localizer.Target(), label_);
    SwitchTo(Locale::kRussianLanguage);
    EXPECT_EQ(Shown(), "Zagolovok");
}

TEST_F(UILabelLocalizationTest, AutoLabelWithACallbackShowsItsTextFirstAndTheTableAfterALanguageChange) {
    UILabelLocalization& localizer = MakeLabel("title", Mode::Auto);
    std::string askedFor;
    engine::Subscription remote = localizer.OnNeedUpdateLocalization().Subscribe([&](const std::string& key) {
        askedFor = key;
        return std::string("supplied");
    });
    Step();
    EXPECT_EQ(askedFor, "title");
    EXPECT_EQ(Shown(), "supplied");
    // The callback has not been reset, yet the table's text appears: the callback supplied the
    // first text only.
    SwitchTo(Locale::kRussianLanguage);
    EXPECT_EQ(Shown(), "Zagolovok");
}

TEST_F(UILabelLocalizationTest, ManualLabelShowsTheSuppliedTextOnceAndThenKeepsIt) {
    UILabelLocalization& localizer = MakeLabel("title", Mode::Manual);
    Step();
    EXPECT_EQ(Shown(), "authored");  // manual labels are not filled at start

    // The thing description's pattern: supply, update, drop the callback.
    engine::Subscription remote =
        localizer.OnNeedUpdateLocalization().Subscribe([](const std::string& key) { return "about " + key; });
    localizer.UpdateLocalization();
    EXPECT_EQ(Shown(), "about title");
    // With the callback dropped, a Manual label does not fall back to the table, so the language
    // change leaves the supplied text in place.
    localizer.ResetRemoteLocalization();
    SwitchTo(Locale::kRussianLanguage);
    EXPECT_EQ(Shown(), "about title");
}

TEST_F(UILabelLocalizationTest, ManualLabelWithoutCallbackKeepsItsText) {
    UILabelLocalization& localizer = MakeLabel("title", Mode::Manual);
    Step();
    localizer.UpdateLocalization();
    SwitchTo(Locale::kRussianLanguage);
    EXPECT_EQ(Shown(), "authored");
}

TEST_F(UILabelLocalizationTest, NewKeyShowsAtTheNextUpdate) {
    UILabelLocalization& localizer = MakeLabel("title", Mode::Auto);
    Step();
    // Setting the key does not redraw the label; it reads Title until the explicit update looks up
    // the new key.
    localizer.SetKey("other");
    EXPECT_EQ(localizer.Key(), "other");
    EXPECT_EQ(Shown(), "Title");
    localizer.UpdateLocalization();
    EXPECT_EQ(Shown(), "Other");
}

TEST_F(UILabelLocalizationTest, LabelsStopListeningWhenDestroyed) {
    UILabelLocalization& localizer = MakeLabel("title", Mode::Auto);
    Step();
    // The event is shared by every label, so the count of 1 also relies on no earlier test having
    // left a subscriber behind.
    EXPECT_EQ(LocalizationManager::OnLocalChanged.SubscriberCount(), 1);
    engine::Destroy(&localizer.GetGameObject());
    Step();
    EXPECT_EQ(LocalizationManager::OnLocalChanged.SubscriberCount(), 0);
    SwitchTo(Locale::kRussianLanguage);  // must not reach the destroyed label
}

TEST_F(UILabelLocalizationTest, LocaliserWithoutALabelLogsAndShowsNothing) {
    engine::GameObject& object = engine::GameObject::Create("Bare");
    UILabelLocalization& localizer =
        object.AddComponent<UILabelLocalization>(UILabelLocalization::Settings{"title", Mode::Auto});
    Step();
    EXPECT_EQ(localizer.Target(), nullptr);
    EXPECT_TRUE(LogCapture().Contains("No label on Bare"));
}

}  // namespace
}  // namespace tarnvale::test
