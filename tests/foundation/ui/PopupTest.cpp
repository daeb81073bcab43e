/*
 * Checks Popup, a drop-down list with a header: choosing the current value, listing the others,
 * unfolding, folding and the events raised on the way. SetUp builds the whole object tree by hand
 * and registers the template from which the entries are made; Init then fills the list. Events go
 * into one journal, so their order relative to each other can be tested. Positions and sizes
 * change over time, so tests that look at them run the clock first.
 */
#include "foundation/ui/Popup.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "profile/LocalizationManager.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

class PopupTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Registered before the popup exists, under the same path as the popup's itemTemplate
        // below; the two strings must stay equal. The entry height of 51 is what the layout test
        // counts with.
        engine::Resources::RegisterTemplate(
            "UI/TestPopupEntry", engine::Template{"Entry", true, [](engine::GameObject& root) {
                                                      auto& label = root.AddComponent<ui::Label>();
                                                      root.AddComponent<PopupItem>(PopupItem::Settings{&label, 51, {}});
                                                  }});
        engine::GameObject& object = engine::GameObject::Create("Language");
        engine::GameObject& background = engine::GameObject::Create("Background", &object.GetTransform());
        background_ = &background.AddComponent<ui::Sprite>();
        open_ = &engine::GameObject::Create("Open", &object.GetTransform());
        closed_ = &engine::GameObject::Create("Closed", &object.GetTransform());
        // The header label sits on the popup's own object, while the background and the open and
        // closed headers are children.
        header_ = &object.AddComponent<ui::Label>();
        Popup::Settings s;
        s.itemTemplate.path = "UI/TestPopupEntry";
        s.popupBackground = background_;
        s.activePopupHeader = open_;
        s.passivePopupHeader = closed_;
        s.currentValueLbl = header_;
        popup_ = &object.AddComponent<Popup>(s);
        tokens_.push_back(
            popup_->SelectValue().Subscribe([this](const std::string& v) { journal_.push_back("select " + v); }));
        tokens_.push_back(popup_->ShowedPopup().Subscribe([this] { journal_.push_back("showed"); }));
        tokens_.push_back(popup_->HidedPopup().Subscribe([this] { journal_.push_back("hided"); }));
    }
    void TearDown() override {
        // The handlers write into this fixture, so they are released before the base takes the
        // scene down.
        tokens_.clear();
        SceneFixture::TearDown();
    }
    // The values in entry order; the current value is not among them.
    std::vector<std::string> Shown() const {
        std::vector<std::string> values;
        for (PopupItem* item : popup_->Items()) values.push_back(item->Value());
        return values;
    }
    Popup* popup_ = nullptr;
    ui::Sprite* background_ = nullptr;
    ui::Label* header_ = nullptr;
    engine::GameObject* open_ = nullptr;
    engine::GameObject* closed_ = nullptr;
    std::vector<std::string> journal_;
    std::vector<engine::Subscription> tokens_;
};

TEST_F(PopupTest, UnknownDefaultTakesTheFirstValueAndListsTheOthers) {
    // D is not in the list, so the first value is taken, and it is announced through SelectValue
    // like a choice by hand.
    popup_->Init({"A", "B", "C"}, "D");
    EXPECT_EQ(popup_->CurrentValue(), "A");
    EXPECT_EQ(journal_, std::vector<std::string>{"select A"});
    ASSERT_EQ(popup_->Items().size(), 2u);
    EXPECT_FLOAT_EQ(background_->Alpha(), 0);
    popup_->Show();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"B", "C"}));
    // The two header objects are exclusive: one is active while the list is open, the other while
    // it is closed.
    EXPECT_TRUE(open_->ActiveSelf());
    EXPECT_FALSE(closed_->ActiveSelf());
}

TEST_F(PopupTest, EntriesStandBelowTheHeaderAndTheBackgroundGrowsToTheirHeight) {
    popup_->Init({"A", "B", "C"}, "A");
    // Two entries of 51 each, as the current value A gets none.
    EXPECT_EQ(popup_->MaxHeight(), 102);
    const auto items = popup_->Items();
    ASSERT_EQ(items.size(), 2u);
    // Half an entry below the header, 51 / 2 = 25 without the fraction; the next one stands 51
    // further down at -76. These target places are known from Init on, before anything moves.
    EXPECT_FLOAT_EQ(items[0]->ActivePosition().y, -25);
    EXPECT_FLOAT_EQ(items[1]->ActivePosition().y, -76);
    EXPECT_FLOAT_EQ(items[1]->GetTransform().LocalPosition().y, 0);  // folded until shown
    popup_->Show();
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(items[1]->GetTransform().LocalPosition().y, -76);
    EXPECT_EQ(background_->Height(), 102);
    EXPECT_FLOAT_EQ(background_->Alpha(), 1);
}

TEST_F(PopupTest, ChoosingAnEntrySelectsItOnceThenFolds) {
    popup_->Init({"A", "B", "C"}, "A");
    popup_->Show();
    journal_.clear();
    // Index 1 is C, since the entries are B and C while A is the current value.
    popup_->Items()[1]->OnPointerClick();  // C
    EXPECT_EQ(journal_, (std::vector<std::string>{"select C", "hided"}));
    EXPECT_FALSE(popup_->IsOpen());
    popup_->Show();
    // The entries follow the new choice: C drops out, A comes back, and the order of the given
    // values is kept.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A", "B"}));
    RunFor(0.2f);
    popup_->Hide();
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(popup_->Items()[0]->GetTransform().LocalPosition().y, 0);
    // A folded background ends at the smallest size a widget may have, not at 0.
    EXPECT_EQ(background_->Height(), ui::Widget::kMinSize);
}

TEST_F(PopupTest, HeaderClickTogglesAndLosingTheSelectionFoldsAfterATenth) {
    popup_->Init({"A", "B"}, "B");
    popup_->OnPointerClick();
    EXPECT_TRUE(popup_->IsOpen());
    popup_->OnPointerClick();
    EXPECT_FALSE(popup_->IsOpen());
    popup_->Show();
    // Losing the selection folds with a delay: still open after 0.05 s, closed at 0.15 s in total.
    popup_->OnPointerSelect(false);
    RunFor(0.05f);
    EXPECT_TRUE(popup_->IsOpen());
    RunFor(0.1f);
    EXPECT_FALSE(popup_->IsOpen());
}

// The widgets sit below the texts and reach them only through the hook the
// texts set: a key shown raw means the hook never reached this program.
TEST_F(PopupTest, TheEntriesAndTheHeaderShowTheirKeysThroughTheGamesTexts) {
    const std::string key = "LS_settings_login";
    const std::string text = LocalizationManager::GetText(key);
    // Without this the checks below would prove nothing: if text and key were equal, a label
    // showing the raw key would pass too.
    ASSERT_NE(text, key) << "the texts give every key a text of its own, a missing one included";
    popup_->Init({"A", key}, "A");
    popup_->Show();
    ASSERT_EQ(popup_->Items().size(), 1u);
    PopupItem& entry = *popup_->Items()[0];
    const ui::Label* label = entry.GetGameObject().GetComponent<ui::Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), text);

    popup_->ClickItem(entry);
    // The value stays the key; the label alone shows the translated text.
    EXPECT_EQ(popup_->CurrentValue(), key);
    EXPECT_EQ(header_->Text(), text);
}

TEST_F(PopupTest, SingleValueCreatesNoEntryAndUnfoldsToNothing) {
    popup_->Init({"Only"}, "Only");
    EXPECT_TRUE(popup_->Items().empty());
    popup_->Show();
    RunFor(0.2f);
    EXPECT_EQ(popup_->MaxHeight(), 0);
    EXPECT_EQ(background_->Height(), ui::Widget::kMinSize);
}

TEST_F(PopupTest, DisablingThePopupFoldsItEvenWhenClosed) {
    popup_->Init({"A", "B"}, "A");
    journal_.clear();
    popup_->GetGameObject().SetActive(false);
    // The event comes although the popup was never opened, so a listener may get "hided" without a
    // "showed" before it.
    EXPECT_EQ(journal_, std::vector<std::string>{"hided"});
}

}  // namespace
}  // namespace tarnvale
