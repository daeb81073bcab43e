/*
 * Drives the text entry and slider widgets through their pointer, keyboard and value calls and
 * checks values, label text and events. Typed text reaches an entry either directly through Type
 * or as queued input handed out on the next Step, and in both cases the entry must have been
 * selected first. SetValue and Submit work without selection. The slider test feeds drag distances
 * and follows them into the value and the width of the fill.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextEntry.h"
#include "platform/ui/Widget.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using Validation = ui::TextEntry::Validation;

struct EntryCase {
    const char* name;
    Validation validation;
    // Zero means no limit.
    int limit;
    const char* typed;
    const char* kept;
};

class TextEntryTest : public test::SceneFixture, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(TextEntryTest, KeepsWhatTheLimitAndValidationAllow) {
    engine::GameObject& object = engine::GameObject::Create("Name");
    auto& label = object.AddComponent<ui::Label>();
    ui::TextEntry::Settings s;
    s.validation = GetParam().validation;
    s.characterLimit = GetParam().limit;
    s.defaultText = "Your name";
    // The label is already on the object when the entry is added, and it shows the default text
    // straight away.
    auto& entry = object.AddComponent<ui::TextEntry>(s);
    EXPECT_EQ(label.Text(), "Your name");
    entry.Type(GetParam().typed);  // not selected yet: ignored
    EXPECT_EQ(entry.Value(), "");
    entry.OnPointerClick();
    entry.Type(GetParam().typed);
    EXPECT_EQ(entry.Value(), GetParam().kept);
    // The default text is for display only: it returns to the label when nothing was kept, while
    // Value() stays empty.
    EXPECT_EQ(label.Text(), std::string(GetParam().kept).empty() ? "Your name" : GetParam().kept);
}

// Characters are filtered one by one. Integer takes a minus sign only at the start, so "-12a3-"
// loses the letter and the last sign. Refused characters don't use up the limit: "a b-c1d2e3" with
// a limit of 5 skips the space and the dash and stops after "abc1d".
INSTANTIATE_TEST_SUITE_P(Inputs, TextEntryTest,
                         ::testing::Values(EntryCase{"Free", Validation::None, 0, "Ann Lee!", "Ann Lee!"},
                                           EntryCase{"Limited", Validation::None, 4, "Annabel", "Anna"},
                                           EntryCase{"Integer", Validation::Integer, 0, "-12a3-", "-123"},
                                           EntryCase{"Alphanumeric", Validation::Alphanumeric, 5, "a b-c1d2e3",
                                                     "abc1d"},
                                           EntryCase{"NothingAllowed", Validation::Integer, 0, "abc", ""}),
                         [](const auto& c) { return std::string(c.param.name); });

class InputWidgetsTest : public test::SceneFixture {};

TEST_F(InputWidgetsTest, SubmitAndChangeEventsCarryTheValue) {
    auto& entry = engine::GameObject::Create("Chat").AddComponent<ui::TextEntry>();
    std::vector<std::string> changes;
    std::vector<std::string> submitted;
    auto a = entry.OnChange().Subscribe([&](const std::string& v) { changes.push_back(v); });
    auto b = entry.OnSubmit().Subscribe([&](const std::string& v) { submitted.push_back(v); });
    entry.SetValue("hi");
    entry.SetValue("hi");  // unchanged: no event
    entry.Submit();
    EXPECT_EQ(changes, std::vector<std::string>{"hi"});
    EXPECT_EQ(submitted, std::vector<std::string>{"hi"});
}

TEST_F(InputWidgetsTest, TheKeyboardReachesOnlyTheFocusedEntryAndReturnSubmits) {
    auto& entry = engine::GameObject::Create("Name").AddComponent<ui::TextEntry>();
    std::vector<bool> focus;
    std::vector<std::string> submitted;
    auto a = entry.OnSelect().Subscribe([&](engine::GameObject&, bool selected) { focus.push_back(selected); });
    auto b = entry.OnSubmit().Subscribe([&](const std::string& v) { submitted.push_back(v); });
    // Text that arrives while nothing is focused is dropped, not held back: it doesn't turn up
    // once the entry gets the focus.
    engine::Input::QueueText("lost");
    Step();
    EXPECT_EQ(entry.Value(), "") << "an entry without the focus takes no keys";

    entry.OnPointerClick();
    entry.OnPointerClick();  // already focused: no second event
    engine::Input::QueueText("An");
    // Both pieces are taken in one frame, in order. The newline submits "Ann" without entering the
    // value or clearing it, so X is appended to give "AnnX".
    engine::Input::QueueText("n\nX");
    Step();
    EXPECT_EQ(entry.Value(), "AnnX");
    EXPECT_EQ(submitted, std::vector<std::string>{"Ann"}) << "the return submits what was typed before it";
    Step();
    EXPECT_EQ(entry.Value(), "AnnX") << "a frame's text is typed once";

    entry.OnPointerSelect(false);  // a press elsewhere
    EXPECT_FALSE(entry.IsSelected());
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(focus, (std::vector<bool>{true, false}));
}

TEST_F(InputWidgetsTest, SliderDragMovesTheValueByTheShareOfItsLength) {
    engine::GameObject& object = engine::GameObject::Create("Volume");
    ui::Widget::Settings fs;
    fs.width = 200;
    auto& fill = engine::GameObject::Create("Fill", &object.GetTransform()).AddComponent<ui::Widget>(fs);
    ui::ProgressBar::Settings s;
    s.foreground = &fill;
    s.value = 0.5f;
    auto& slider = object.AddComponent<ui::Slider>(s);
    // The argument is a distance, not a position: 50 of the fill's full width of 200 adds 0.25 to
    // 0.5. The full width is the one the fill was created with, so at 0.75 it is 150 wide.
    slider.OnPointerDrag({50, 30});  // only the fill axis counts
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    EXPECT_EQ(fill.Width(), 150);
    // This would add 2.5, so the value is clamped to 1.
    slider.OnPointerDrag({500, 0});
    EXPECT_FLOAT_EQ(slider.Value(), 1);
}

}  // namespace
}  // namespace tarnvale
