/*
 * Checks the effect that types out a label's text over time by rewriting the text itself: "[]"
 * opens the shown part, "[/]" closes it, and the rest follows. A test makes a label with the
 * effect on one object, calls Play with a delay, and moves time on frame by frame. It then reads
 * the label, the offset into the text and a count of finish events. That count is kept by the
 * fixture's subscription.
 */
#include "presentation/ApplyTextEffect.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Label.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

class ApplyTextEffectTest : public SceneFixture {
protected:
    // The run is not started here, so a test can still change the label before it calls Play.
    ApplyTextEffect& Make(const std::string& text, int charsPerSecond = 20) {
        engine::GameObject& object = engine::GameObject::Create("Stars");
        label_ = &object.AddComponent<ui::Label>();
        label_->SetText(text);
        ApplyTextEffect::Settings settings;
        settings.charsPerSecond = charsPerSecond;
        ApplyTextEffect& effect = object.AddComponent<ApplyTextEffect>(settings);
        finished_ = effect.OnFinished.Subscribe([this](ApplyTextEffect&) {
            ++finishedCount_;
            finishedAt_ = engine::Time::RealTimeSinceStart();
        });
        return effect;
    }
    // The handler writes to this fixture, so it is disconnected before the scene is taken down.
    void TearDown() override {
        finished_.Release();
        SceneFixture::TearDown();
    }

    ui::Label* label_ = nullptr;
    engine::Subscription finished_;
    int finishedCount_ = 0;
    float finishedAt_ = 0;
};

// The first character appears on the first step, and the other nine follow at intervals of 1/20
// second: 9 * 0.05 = 0.45. The tolerance is one and a half frames at 60 per second.
TEST_F(ApplyTextEffectTest, TenCharactersAtTwentyPerSecondFinishAboutNineIntervalsAfterTheFirst) {
    ApplyTextEffect& effect = Make("abcdefghij");
    effect.Play(0);
    Step();
    ASSERT_EQ(label_->Text(), "[]a[/]bcdefghij");
    const float firstAt = engine::Time::RealTimeSinceStart();
    // Limited to 120 steps so that a run which never finishes fails the test instead of hanging
    // it.
    for (int i = 0; i < 120 && finishedCount_ == 0; ++i) Step();
    ASSERT_EQ(finishedCount_, 1);
    EXPECT_NEAR(finishedAt_ - firstAt, 0.45f, 1.5f / 60);
    EXPECT_EQ(label_->Text(), "[]abcdefghij[/]");
    EXPECT_FALSE(effect.IsActive());
    // Keeps running after the end to show that the event is raised once.
    RunFor(1.0f);
    EXPECT_EQ(finishedCount_, 1);
}

TEST_F(ApplyTextEffectTest, TypingFollowsRealTimeNotGameSpeed) {
    ApplyTextEffect& effect = Make("abcdefghij");
    // At 2.5 times the speed, 0.2 seconds would count as 0.5 and type all ten characters; in real
    // time about five are shown.
    engine::Time::SetTimeScale(2.5f);
    effect.Play(0);
    RunFor(0.2f);
    EXPECT_LT(effect.CurrentOffset(), 6);
    EXPECT_EQ(finishedCount_, 0);
}

// A rate of zero is raised to 1. The second character is due one second after the first, so it is
// missing after 0.9 seconds and there after 1.1.
TEST_F(ApplyTextEffectTest, ZeroCharsPerSecondTypesOnePerSecond) {
    ApplyTextEffect& effect = Make("abc", 0);
    effect.Play(0);
    Step();
    EXPECT_EQ(effect.CurrentOffset(), 1);
    RunFor(0.9f);
    EXPECT_EQ(effect.CurrentOffset(), 1);
    RunFor(0.2f);
    EXPECT_EQ(effect.CurrentOffset(), 2);
    EXPECT_EQ(effect.CharsPerSecond(), 1);
}

struct FirstStepCase {
    std::string name;
    std::string text;
    bool markup;
    std::string shown;
};

class ApplyTextEffectFirstStepTest : public ApplyTextEffectTest, public ::testing::WithParamInterface<FirstStepCase> {};

TEST_P(ApplyTextEffectFirstStepTest, TypesOneCharacterWithTheSymbolsBeforeItWhole) {
    ApplyTextEffect& effect = Make(GetParam().text);
    // Set between creating the effect and Play, so the run must go by the label's setting at that
    // time.
    label_->SetSupportMarkup(GetParam().markup);
    effect.Play(0);
    Step();
    EXPECT_EQ(label_->Text(), GetParam().shown);
}

// Tags directly before a letter are passed over with it, but where a bracket is plain text it
// counts as the character typed. The two-byte character moves as one, since a marker between its
// bytes would break the UTF-8. Its literal is split because a "b" directly after \xA4 would be
// read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, ApplyTextEffectFirstStepTest,
    ::testing::Values(FirstStepCase{"Plain", "abc", true, "[]a[/]bc"},
                      FirstStepCase{"ColourTag", "[FF0000]red[-]", true, "[][FF0000]r[/]ed[-]"},
                      FirstStepCase{"TwoTags", "[FF0000][00ff00]x[-][-]", true, "[][FF0000][00ff00]x[/][-][-]"},
                      FirstStepCase{"TagWithoutMarkupIsText", "[FF0000]red", false, "[][[/]FF0000]red"},
                      FirstStepCase{"BracketThatIsNoTag", "[hi]", true, "[][[/]hi]"},
                      FirstStepCase{"MultiByteCharacter",
                                    "\xC3\xA4"
                                    "b",
                                    true, "[]\xC3\xA4[/]b"}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

TEST_F(ApplyTextEffectTest, MarkersAroundTheTypedPartPrintNothing) {
    ApplyTextEffect& effect = Make("[FF0000]ab[-]");
    effect.Play(0);
    Step();
    EXPECT_EQ(label_->StrippedText(), "ab");
}

// The closing tag is taken along with the "b" and needs no interval of its own. The offset counts
// tag characters too: two letters and three for the tag make 5.
TEST_F(ApplyTextEffectTest, TrailingTagsFinishWithTheLastLetter) {
    ApplyTextEffect& effect = Make("ab[-]");
    effect.Play(0);
    RunFor(0.2f);
    EXPECT_EQ(finishedCount_, 1);
    EXPECT_EQ(label_->Text(), "[]ab[-][/]");
    EXPECT_EQ(effect.CurrentOffset(), 5);
}

// While it waits, the effect is active but has not touched the label, so no markers appear before
// the delay is over.
TEST_F(ApplyTextEffectTest, WaitsForItsDelay) {
    ApplyTextEffect& effect = Make("abc");
    effect.Play(0.5f);
    RunFor(0.45f);
    EXPECT_EQ(label_->Text(), "abc");
    EXPECT_TRUE(effect.IsActive());
    RunFor(0.07f);
    EXPECT_EQ(label_->Text(), "[]a[/]bc");
}

// Before the first step nothing has been typed, so Finish just cancels: no markers and no event,
// even later.
TEST_F(ApplyTextEffectTest, FinishBeforeTheFirstStepLeavesTheLabelAlone) {
    ApplyTextEffect& effect = Make("abc");
    effect.Play(0);
    effect.Finish();
    EXPECT_FALSE(effect.IsActive());
    RunFor(0.5f);
    EXPECT_EQ(label_->Text(), "abc");
    EXPECT_EQ(finishedCount_, 0);
}

// Once typing has begun, Finish jumps to the end of the text. Only a run that gets there by itself
// raises the event.
TEST_F(ApplyTextEffectTest, FinishDuringARunShowsEverythingWithoutRaising) {
    ApplyTextEffect& effect = Make("abcdef");
    effect.Play(0);
    Step(2);
    effect.Finish();
    EXPECT_EQ(label_->Text(), "[]abcdef[/]");
    EXPECT_EQ(effect.CurrentOffset(), 6);
    RunFor(0.5f);
    EXPECT_EQ(finishedCount_, 0);
}

TEST_F(ApplyTextEffectTest, ResetStartsANewRunFromTheLabelsTextThen) {
    ApplyTextEffect& effect = Make("abc");
    effect.Play(0);
    RunFor(0.3f);
    ASSERT_EQ(finishedCount_, 1);
    effect.ResetToBeginning();
    EXPECT_EQ(label_->Text(), "[]abc[/]");  // kept until the next run
    // The old text still carries the markers of the first run, so a fresh text is set before
    // playing again.
    label_->SetText("xy");
    effect.Play(0);
    Step();
    EXPECT_EQ(label_->Text(), "[]x[/]y");
    RunFor(0.2f);
    EXPECT_EQ(finishedCount_, 2);
}

// With no character to type the run never reaches an end, so code waiting for the finish event
// would wait forever on an empty label.
TEST_F(ApplyTextEffectTest, EmptyTextStaysActiveAndNeverFinishes) {
    ApplyTextEffect& effect = Make("");
    effect.Play(0);
    RunFor(0.5f);
    EXPECT_TRUE(effect.IsActive());
    EXPECT_EQ(finishedCount_, 0);
    EXPECT_EQ(label_->Text(), "");
}

}  // namespace
}  // namespace tarnvale::test
