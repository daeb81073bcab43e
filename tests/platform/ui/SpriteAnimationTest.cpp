/*
 * Runs a three-frame sprite animation through looping, one-shot, paused and waiting states, and
 * checks how a label recognises bracket symbols in its text. The animation tests share Make, which
 * puts sprite and animation on one object, and let time pass with RunFor before they read the
 * sprite's name or the frame index. The label tests compare symbol lengths and the text left once
 * markers are taken out.
 */
#include "platform/ui/SpriteAnimation.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

class SpriteAnimationTest : public test::SceneFixture {
protected:
    // Three frames at 10 per second last 0.1 s apiece, so one pass takes 0.3 s. The sprite is
    // added before the animation, whose first frame shows as soon as it is added.
    ui::SpriteAnimation& Make(bool loop, bool playOnStart = true) {
        engine::GameObject& object = engine::GameObject::Create("Flame");
        sprite_ = &object.AddComponent<ui::Sprite>();
        ui::SpriteAnimation::Settings settings;
        settings.frames = {"f0", "f1", "f2"};
        settings.framesPerSecond = 10;
        settings.loop = loop;
        settings.playOnStart = playOnStart;
        return object.AddComponent<ui::SpriteAnimation>(settings);
    }
    // Null until a test calls Make, then the sprite of the latest call.
    ui::Sprite* sprite_ = nullptr;
};

TEST_F(SpriteAnimationTest, ShowsOneFrameAfterAnotherAndWrapsWhenLooping) {
    ui::SpriteAnimation& animation = Make(true);
    EXPECT_EQ(sprite_->SpriteName(), "f0");
    // 0.12 s is past the first change at 0.1 s; the 0.2 s after it make 0.32 s, just past the wrap
    // at 0.3 s. The margins keep the checks off the exact frame borders.
    RunFor(0.12f);
    EXPECT_EQ(sprite_->SpriteName(), "f1");
    RunFor(0.2f);
    EXPECT_EQ(sprite_->SpriteName(), "f0");
    EXPECT_TRUE(animation.IsPlaying());
}

TEST_F(SpriteAnimationTest, OneShotStopsOnItsLastFrame) {
    ui::SpriteAnimation& animation = Make(false);
    RunFor(0.5f);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(sprite_->SpriteName(), "f2");
}

TEST_F(SpriteAnimationTest, RunsInRealTimeAndPauseHoldsTheFrame) {
    ui::SpriteAnimation& animation = Make(true);
    // With game time stopped, the frame can advance only if the animation counts real time.
    engine::Time::SetTimeScale(0);
    RunFor(0.12f);
    EXPECT_EQ(animation.Frame(), 1);
    animation.Pause();
    RunFor(0.3f);
    EXPECT_EQ(animation.Frame(), 1);
    // Besides going back to frame 0, the reset sets a paused animation playing again.
    animation.ResetToBeginning();
    EXPECT_EQ(sprite_->SpriteName(), "f0");
    EXPECT_TRUE(animation.IsPlaying());
}

TEST_F(SpriteAnimationTest, WithoutPlayOnStartItWaits) {
    ui::SpriteAnimation& animation = Make(true, false);
    RunFor(0.3f);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(animation.Frame(), 0);
}

// length counts the characters of the symbol that starts at index at, brackets included; 0 means
// that no symbol starts there.
struct SymbolCase {
    std::string name;
    std::string text;
    std::size_t at;
    bool markup;
    std::size_t length;
};

// The label reads the atlas catalogue's symbols, which live in the runtime.
class LabelSymbolLengthTest : public test::SceneFixture, public ::testing::WithParamInterface<SymbolCase> {};

TEST_P(LabelSymbolLengthTest, MeasuresTheSymbolStartingThere) {
    EXPECT_EQ(ui::Label::SymbolLengthAt(GetParam().text, GetParam().at, GetParam().markup), GetParam().length);
}

// [FF00aa] is 8 long: six hex digits, in either letter case, and two brackets. The g in the bad
// tag makes it plain text, and index 5 in a text of two characters gives 0.
INSTANTIATE_TEST_SUITE_P(
    Symbols, LabelSymbolLengthTest,
    ::testing::Values(SymbolCase{"ColourTag", "a[FF00aa]b", 1, true, 8}, SymbolCase{"CloseTag", "[-]", 0, true, 3},
                      SymbolCase{"OpenMarker", "[]x", 0, true, 2}, SymbolCase{"CloseMarker", "x[/]", 1, true, 3},
                      SymbolCase{"TagIsTextWithoutMarkup", "[FF00aa]", 0, false, 0},
                      SymbolCase{"BadHexIsNoTag", "[FF00ag]", 0, true, 0}, SymbolCase{"PlainLetter", "abc", 1, true, 0},
                      SymbolCase{"PastTheEnd", "ab", 5, true, 0}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

class LabelMarkersTest : public test::SceneFixture {};

TEST_F(LabelMarkersTest, MarkersPrintNothing) {
    ui::Label label("[]ab[/]c");
    EXPECT_EQ(label.StrippedText(), "abc");
    // A single segment shows that the markers leave no split at the places where they stood.
    ASSERT_EQ(label.Segments().size(), 1u);
    EXPECT_EQ(label.Segments().front().text, "abc");
}

}  // namespace
}  // namespace tarnvale
