/*
 * Checks the geometry, visibility, text layout and asset lookup of the UI widgets on real game
 * objects inside a scene fixture. A test creates an object, adds a component built from its
 * Settings, and reads the result back from the component or from the captured log. Tables drive
 * the pivot, label layout and sprite size suites, while behaviour that unfolds over several calls
 * has a test of its own. Screen size, shared pixel size and the atlas catalogue are set through
 * static calls, so they belong to no single widget. Results are read straight after a call, except
 * for anchors, where a frame is run first.
 */
#include "platform/ui/Widget.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/AtlasCatalogue.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/UiRoot.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using ui::Pivot;
using ui::Rect;

class WidgetTest : public test::SceneFixture {};

// One pivot with the rectangle it must give, as left, bottom, right, top relative to the pivot and
// with y growing upwards. TopLeft therefore spans x from 0 to 100 and y from -50 to 0, because the
// whole widget hangs to the right of and below its pivot.
struct PivotCase {
    const char* name;
    Pivot pivot;
    Rect expected;  // of a 100 x 50 widget
};

class WidgetPivotTest : public test::SceneFixture, public ::testing::WithParamInterface<PivotCase> {};

TEST_P(WidgetPivotTest, RectangleSitsAroundThePivot) {
    ui::Widget::Settings s;
    s.width = 100;
    s.height = 50;
    s.pivot = GetParam().pivot;
    auto& widget = engine::GameObject::Create("W").AddComponent<ui::Widget>(s);
    EXPECT_EQ(widget.LocalRect(), GetParam().expected);
}

// The lambda turns each case's name into the test's suffix. GoogleTest needs these suffixes to be
// unique, non-empty and free of spaces and punctuation, so a new case must follow that too.
INSTANTIATE_TEST_SUITE_P(Pivots, WidgetPivotTest,
                         ::testing::Values(PivotCase{"TopLeft", Pivot::TopLeft, {0, -50, 100, 0}},
                                           PivotCase{"Top", Pivot::Top, {-50, -50, 50, 0}},
                                           PivotCase{"TopRight", Pivot::TopRight, {-100, -50, 0, 0}},
                                           PivotCase{"Left", Pivot::Left, {0, -25, 100, 25}},
                                           PivotCase{"Center", Pivot::Center, {-50, -25, 50, 25}},
                                           PivotCase{"Right", Pivot::Right, {-100, -25, 0, 25}},
                                           PivotCase{"BottomLeft", Pivot::BottomLeft, {0, 0, 100, 50}},
                                           PivotCase{"Bottom", Pivot::Bottom, {-50, 0, 50, 50}},
                                           PivotCase{"BottomRight", Pivot::BottomRight, {-100, 0, 0, 50}}),
                         [](const auto& c) { return std::string(c.param.name); });

// The final alpha is the product of the widget's own alpha and that of both panels above it: 0.5 *
// 0.5 * 0.8 = 0.2.
TEST_F(WidgetTest, AlphaIsMultipliedThroughEveryPanelAbove) {
    engine::GameObject& outer = engine::GameObject::Create("Outer");
    ui::Panel::Settings half;
    half.alpha = 0.5f;
    outer.AddComponent<ui::Panel>(half);
    engine::GameObject& inner = engine::GameObject::Create("Inner", &outer.GetTransform());
    auto& innerPanel = inner.AddComponent<ui::Panel>(half);
    engine::GameObject& leaf = engine::GameObject::Create("Leaf", &inner.GetTransform());
    auto& widget = leaf.AddComponent<ui::Widget>();
    widget.SetAlpha(0.8f);
    EXPECT_FLOAT_EQ(widget.FinalAlpha(), 0.2f);
    EXPECT_TRUE(widget.IsVisible());
    // One panel at zero makes the whole product zero, which also hides the widget although its own
    // alpha is still 0.8. No frame runs in between, so the change has to be seen at once.
    innerPanel.SetAlpha(0);
    EXPECT_FLOAT_EQ(widget.FinalAlpha(), 0);
    EXPECT_FALSE(widget.IsVisible());
}

TEST_F(WidgetTest, SizeNeverGoesBelowTheMinimum) {
    auto& widget = engine::GameObject::Create("W").AddComponent<ui::Widget>();
    // Both a negative size and a size of 1 end at kMinSize, each dimension being limited
    // separately.
    widget.SetDimensions(-5, 1);
    EXPECT_EQ(widget.Width(), ui::Widget::kMinSize);
    EXPECT_EQ(widget.Height(), ui::Widget::kMinSize);
}

// The root spans -512 to 512 across and -384 to 384 up, centred on its origin. The bar's edges
// land at -502 and 502, giving a width of 1004, and at 324 and 384, giving a height of 60. With
// the pivot at Top, the position is the middle of the upper edge, (0, 384).
TEST_F(WidgetTest, AnchorsStretchAWidgetAcrossTheRoot) {
    engine::Application::SetScreenSize(1024, 768);  // one unit per pixel
    engine::GameObject& rootObject = engine::GameObject::Create("UIRoot");
    rootObject.AddComponent<ui::UiRoot>();
    engine::GameObject& bar = engine::GameObject::Create("Bar", &rootObject.GetTransform());
    ui::Widget::Settings s;
    s.pivot = Pivot::Top;
    // An anchor holds a target, a fraction of the target's extent and an offset in units. Fraction
    // 0 is the left edge and 1 the right or top edge, so 0 with 10 means 10 units inside the left
    // edge.
    s.leftAnchor = {engine::Ref<engine::Transform>(rootObject.GetTransform()), 0, 10};
    s.rightAnchor = {engine::Ref<engine::Transform>(rootObject.GetTransform()), 1, -10};
    s.topAnchor = {engine::Ref<engine::Transform>(rootObject.GetTransform()), 1, 0};
    // The bottom edge is measured from the root's top as well (fraction 1, 60 units down), so the
    // bar keeps its height whatever the height of the root.
    s.bottomAnchor = {engine::Ref<engine::Transform>(rootObject.GetTransform()), 1, -60};
    auto& widget = bar.AddComponent<ui::Widget>(s);
    // Anchors are given as settings; a frame runs before the size and position they lead to are
    // read.
    Step();
    EXPECT_EQ(widget.Width(), 1004);
    EXPECT_EQ(widget.Height(), 60);
    EXPECT_FLOAT_EQ(bar.GetTransform().LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(bar.GetTransform().LocalPosition().y, 384);
}

// The height is fixed at 768 units and the width follows the screen's proportions: 768 * 1920 /
// 1080 = 1365.33. UI coordinates start at the centre of the screen, so pixel (960, 540) of 1920 x
// 1080 is (0, 0).
TEST_F(WidgetTest, RootIsTheSameHeightOnEveryScreenAndCentred) {
    engine::GameObject& rootObject = engine::GameObject::Create("UIRoot");
    auto& root = rootObject.AddComponent<ui::UiRoot>();
    // The root already exists when the screen changes and no frame follows, so its size and
    // conversions must come from the current screen size.
    engine::Application::SetScreenSize(1920, 1080);
    EXPECT_FLOAT_EQ(root.Size().y, 768);
    EXPECT_NEAR(root.Size().x, 1365.33f, 0.01f);
    EXPECT_EQ(root.ScreenToUi({960, 540}), engine::Vector2(0, 0));
    engine::Application::SetScreenSize(800, 480);
    EXPECT_FLOAT_EQ(root.Size().y, 768);
    // Pixel y counts up from the bottom of the screen: pixel 0 is the lower edge at -384, and UI
    // height 384 is the upper edge at pixel 480.
    EXPECT_FLOAT_EQ(root.ScreenToUi({0, 0}).y, -384);
    EXPECT_FLOAT_EQ(root.UiToScreen({0, 384}).y, 480);
}

// The region is given as centre and size, so {0, 0, 200, 100} reaches from -50 to 50 in y. The
// entries are 40 high around their positions: -20 to 20 is inside, -80 to -40 overlaps, and -140
// to -100 is fully out. Partial overlap is enough to stay visible.
TEST_F(WidgetTest, ClippingPanelCullsWhatFallsOutsideItsRegion) {
    engine::GameObject& clipObject = engine::GameObject::Create("Clip");
    ui::Panel::Settings ps;
    ps.clipping = ui::Panel::Clipping::SoftClip;
    ps.clipRegion = {0, 0, 200, 100};
    auto& panel = clipObject.AddComponent<ui::Panel>(ps);
    // The return type is spelled out because a plain deduced type would drop the reference and
    // return the widget by value.
    auto make = [&](float y) -> ui::Widget& {
        engine::GameObject& o = engine::GameObject::Create("Entry", &clipObject.GetTransform());
        o.GetTransform().SetLocalPosition({0, y, 0});
        ui::Widget::Settings s;
        s.height = 40;
        return o.AddComponent<ui::Widget>(s);
    };
    ui::Widget& inside = make(0);
    ui::Widget& edge = make(-60);  // reaches down to -80, overlaps the region's bottom at -50
    ui::Widget& outside = make(-120);
    EXPECT_TRUE(inside.IsVisible());
    EXPECT_TRUE(edge.IsVisible());
    EXPECT_FALSE(outside.IsVisible());
    // The offset moves the region to -150 to -50. The entry at -140 to -100 comes into view and
    // the one at -20 to 20 leaves it.
    panel.SetClipOffset({0, -100});  // scrolled down
    EXPECT_FALSE(inside.IsVisible());
    EXPECT_TRUE(outside.IsVisible());
}

using Overflow = ui::Label::Overflow;

// A text with its overflow rule and starting box, and what must come out: the lines after
// breaking, the size of the printed text, and the font size finally used.
struct LabelCase {
    const char* name;
    const char* text;
    Overflow overflow;
    int width;
    int height;
    std::vector<std::string> lines;
    engine::Vector2 printedSize;
    int finalFontSize;
};

class LabelLayoutTest : public test::SceneFixture, public ::testing::WithParamInterface<LabelCase> {};

// Font size 20: a character is 10 units wide, an icon 20, a line 20 high.
TEST_P(LabelLayoutTest, PrintsTheLinesAndSizeTheOverflowAsks) {
    const LabelCase& c = GetParam();
    ui::Label::Settings s;
    s.text = c.text;
    s.fontSize = 20;
    s.overflow = c.overflow;
    s.width = c.width;
    s.height = c.height;
    // The layout is read directly after creation, so the label must work it out without a frame.
    auto& label = engine::GameObject::Create("Label").AddComponent<ui::Label>(s);
    EXPECT_EQ(label.PrintedLines(), c.lines);
    EXPECT_EQ(label.PrintedSize(), c.printedSize);
    EXPECT_EQ(label.FinalFontSize(), c.finalFontSize);
    // The two resizing modes write the printed size back to the widget: ResizeFreely in both
    // directions, ResizeHeight in height alone. For the other modes the table checks just the
    // text, not the box.
    if (c.overflow == Overflow::ResizeFreely) {
        EXPECT_EQ(label.Width(), static_cast<int>(c.printedSize.x));
        EXPECT_EQ(label.Height(), static_cast<int>(c.printedSize.y));
    }
    if (c.overflow == Overflow::ResizeHeight) {
        EXPECT_EQ(label.Width(), c.width);
        EXPECT_EQ(label.Height(), static_cast<int>(c.printedSize.y));
    }
}

// Tags take no width, so the first case is four characters and one icon: 40 + 20 = 60. Shrinking
// halves the font to 10, where eight characters of 5 units fill the 40. Clamping keeps two lines
// of 20 in a box 40 high, and the dropped "three" does not count towards the width of 30. At width
// 60 "aaa bbb" would need 70, so it wraps and loses the space. At width 50 five characters fit, so
// the long word is cut after the fifth. Empty text still yields one empty line.
INSTANTIATE_TEST_SUITE_P(
    Overflows, LabelLayoutTest,
    ::testing::Values(
        LabelCase{"MarkupAndIconResizeFreely",
                  "[FF0000]Hi[-] (gold)5",
                  Overflow::ResizeFreely,
                  2,
                  2,
                  {"Hi (gold)5"},
                  {60, 20},
                  20},
        LabelCase{"ShrinkUntilItFits", "abcdefgh", Overflow::ShrinkContent, 40, 20, {"abcdefgh"}, {40, 10}, 10},
        LabelCase{"ClampDropsLinesBelowTheBox",
                  "one\ntwo\nthree",
                  Overflow::ClampContent,
                  100,
                  40,
                  {"one", "two"},
                  {30, 40},
                  20},
        LabelCase{"ResizeHeightWrapsAtSpaces",
                  "aaa bbb ccc",
                  Overflow::ResizeHeight,
                  60,
                  20,
                  {"aaa", "bbb", "ccc"},
                  {30, 60},
                  20},
        LabelCase{"ResizeHeightBreaksAWordLongerThanALine",
                  "abcdefgh",
                  Overflow::ResizeHeight,
                  50,
                  20,
                  {"abcde", "fgh"},
                  {50, 40},
                  20},
        LabelCase{"EmptyTextPrintsNothing", "", Overflow::ClampContent, 30, 30, {""}, {0, 0}, 20}),
    [](const auto& c) { return std::string(c.param.name); });

// Colour tags nest. Each [-] returns to the colour before the last tag, so " red" is red again
// after the green word, and the final space is white once both tags are closed.
TEST_F(WidgetTest, LabelSegmentsCarryTheirColoursAndIcons) {
    ui::Label::Settings s;
    s.text = "[FF0000]red [00FF00]green[-] red[-] (rune)";
    auto& label = engine::GameObject::Create("Label").AddComponent<ui::Label>(s);
    const auto segments = label.Segments();
    // An assertion that stops the test, because the lines below index into the segments.
    ASSERT_EQ(segments.size(), 5u);
    EXPECT_EQ(segments[0].text, "red ");
    EXPECT_EQ(segments[0].color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(segments[1].text, "green");
    EXPECT_EQ(segments[1].color, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(segments[2].text, " red");
    EXPECT_EQ(segments[2].color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(segments[3].text, " ");
    EXPECT_EQ(segments[3].color, engine::Color(1, 1, 1, 1));
    EXPECT_TRUE(segments[4].IsIcon());
    // The name in brackets becomes a sprite name with the prefix "icon_", while the stripped text
    // keeps "(rune)" as it was written.
    EXPECT_EQ(label.Icons(), std::vector<std::string>{"icon_rune"});
    EXPECT_EQ(label.StrippedText(), "red green red (rune)");
}

TEST_F(WidgetTest, LabelWithoutMarkupKeepsTheTagsAsText) {
    ui::Label::Settings s;
    s.text = "[FF0000]x[-]";
    s.supportMarkup = false;
    s.overflow = Overflow::ResizeFreely;
    auto& label = engine::GameObject::Create("Label").AddComponent<ui::Label>(s);
    EXPECT_EQ(label.StrippedText(), "[FF0000]x[-]");
    // With markup off the tags are measured like other text: twelve characters of 10 units make
    // 120.
    EXPECT_EQ(label.Width(), 120);
}

// A colour tag needs six hexadecimal digits. The first bracket holds four and the second contains
// G, so both remain in the printed text.
TEST_F(WidgetTest, NotQuiteMarkupStaysText) {
    ui::Label::Settings s;
    s.text = "[FF00]a[GG0000]b";
    auto& label = engine::GameObject::Create("Label").AddComponent<ui::Label>(s);
    EXPECT_EQ(label.StrippedText(), "[FF00]a[GG0000]b");
}

// A sprite and the pixel size set before it is drawn; width and height are the expected result and
// do not scale with that pixel size.
struct PixelCase {
    const char* name;
    const char* atlas;
    const char* sprite;
    float pixelSize;
    int width;
    int height;
};

class SpritePixelPerfectTest : public test::SceneFixture, public ::testing::WithParamInterface<PixelCase> {};

// The size in the atlas, whatever the shared pixel size the game draws at.
TEST_P(SpritePixelPerfectTest, SizeIsTheSpritesSizeInItsAtlas) {
    ui::AtlasCatalogue::SetPixelSize(GetParam().pixelSize);
    ui::Sprite::Settings s;
    s.atlas = GetParam().atlas;
    s.spriteName = GetParam().sprite;
    auto& sprite = engine::GameObject::Create("Sprite").AddComponent<ui::Sprite>(s);
    EXPECT_TRUE(sprite.IsValid());
    // The settings leave the size alone, so the expected width and height can come from this call.
    sprite.MakePixelPerfect();
    EXPECT_EQ(sprite.Width(), GetParam().width);
    EXPECT_EQ(sprite.Height(), GetParam().height);
    // Sizing one sprite must leave the pixel size shared by the others as it was set.
    EXPECT_FLOAT_EQ(ui::AtlasCatalogue::PixelSize(), GetParam().pixelSize);
}

// The same button appears at 0.55 and 0.5 and must measure 200 x 80 both times, which shows that
// the pixel size plays no part in the result.
INSTANTIATE_TEST_SUITE_P(
    Sprites, SpritePixelPerfectTest,
    ::testing::Values(
        PixelCase{"ButtonOnAPhone", "Atlases/GamePopups/GamePopups_2048", "button_normal", 0.55f, 200, 80},
        PixelCase{"ButtonOnATablet", "Atlases/GamePopups/GamePopups_2048", "button_normal", 0.5f, 200, 80},
        PixelCase{"SlotIcon", "Atlases/Items/Items_2048", "weapon_slot_background_icon", 0.55f, 100, 100},
        PixelCase{"SegmentMark", "Atlases/GamePopups/GamePopups_2048", "progress_bar_segment", 1, 4, 32}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(WidgetTest, CatalogueKnowsEveryAtlasOfTheGame) {
    const auto names = ui::AtlasCatalogue::AtlasNames();
    // The 14 of the screens, and the ability icons in colour and grey for the menu and each of the eight heroes.
    EXPECT_EQ(names.size(), 14u + 2 * 9);
    for (const char* atlas :
         {"Atlases/GlobalMap/GlobalMap_2048", "Atlases/Shop/Shop_2048", "Atlases/Animations/GlobalMapAnimation_2048",
          "Atlases/CountryFlags/CountryFlags_2048", "Atlases/Abilities/All/Abilities_2048_RGB",
          "Atlases/Abilities/Spider/Abilities_2048_BW"}) {
        EXPECT_NE(ui::AtlasCatalogue::FindAtlas(atlas), nullptr) << atlas;
    }
    ASSERT_NE(ui::AtlasCatalogue::FindTexture("Textures/MiniMaps/Level_016"), nullptr);
    // Textures are found by their full path; the bare last part of a name finds nothing. Such a
    // miss returns null and is not logged as an error, as the count below confirms.
    EXPECT_EQ(ui::AtlasCatalogue::FindTexture("2048"), nullptr);
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

// A load that fails must not clear the catalogue: the atlas found at the start is still there
// after both attempts. Unparsable content and a missing file are each refused with one error,
// hence the count of 2.
TEST_F(WidgetTest, MalformedCatalogueIsLoggedAndKeepsWhatWasLoaded) {
    ASSERT_NE(ui::AtlasCatalogue::FindAtlas("Atlases/Shop/Shop_2048"), nullptr);
    EXPECT_FALSE(ui::AtlasCatalogue::Load("example_table"));  // a CSV file, not JSON
    EXPECT_FALSE(ui::AtlasCatalogue::Load("ui/no_such_catalogue"));
    EXPECT_NE(ui::AtlasCatalogue::FindAtlas("Atlases/Shop/Shop_2048"), nullptr);
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 2);
}

// Without a known sprite there is no size to take over, so MakePixelPerfect leaves the width at
// 33. The log names the sprite, which lets the wrong setting be found.
TEST_F(WidgetTest, UnknownSpriteIsLoggedAndKeepsItsSize) {
    ui::Sprite::Settings s;
    s.atlas = "Atlases/GamePopups/GamePopups_2048";
    s.spriteName = "no_such_sprite";
    s.width = 33;
    auto& sprite = engine::GameObject::Create("Sprite").AddComponent<ui::Sprite>(s);
    EXPECT_FALSE(sprite.IsValid());
    sprite.MakePixelPerfect();
    EXPECT_EQ(sprite.Width(), 33);
    EXPECT_TRUE(LogCapture().Contains("no_such_sprite"));
}

// Zero and negative values are refused with one error each, and the last good value of 0.5 stays
// in force.
TEST_F(WidgetTest, PixelSizeMustBePositive) {
    ui::AtlasCatalogue::SetPixelSize(0.5f);
    ui::AtlasCatalogue::SetPixelSize(0);
    ui::AtlasCatalogue::SetPixelSize(-1);
    EXPECT_FLOAT_EQ(ui::AtlasCatalogue::PixelSize(), 0.5f);
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 2);
}

// The ratio is width divided by height, so height 50 gives width 100 and height 80 gives 160. The
// rule applies on creation and after each change of size.
TEST_F(WidgetTest, TextureWidthFollowsItsHeight) {
    ui::TextureWidget::Settings s;
    s.keepAspect = ui::TextureWidget::AspectRule::BasedOnHeight;
    s.aspectRatio = 2;
    s.height = 50;
    auto& texture = engine::GameObject::Create("Texture").AddComponent<ui::TextureWidget>(s);
    EXPECT_EQ(texture.Width(), 100);
    texture.SetHeight(80);
    EXPECT_EQ(texture.Width(), 160);
    texture.SetWidth(10);  // the height leads: the width goes back
    EXPECT_EQ(texture.Width(), 160);
}

TEST_F(WidgetTest, ProgressBarResizesItsForegroundAndSnapsToSteps) {
    engine::GameObject& object = engine::GameObject::Create("Bar");
    ui::Widget::Settings fs;
    fs.width = 200;
    // The foreground must exist before the bar, whose settings point to it. Its width of 200 at
    // that time counts as the full bar, so a value of 0.5 makes it 100.
    auto& fill = engine::GameObject::Create("Fill", &object.GetTransform()).AddComponent<ui::Widget>(fs);
    ui::ProgressBar::Settings s;
    s.foreground = &fill;
    s.value = 0.5f;
    auto& bar = object.AddComponent<ui::ProgressBar>(s);
    EXPECT_EQ(fill.Width(), 100);
    // Declared before the token so that it is destroyed after it; the handler writes into this
    // vector by reference.
    std::vector<float> changes;
    auto token = bar.OnChange().Subscribe([&](float v) { changes.push_back(v); });
    // Values are limited to 1, so 2 is reported as 1 and fills the bar to 200.
    bar.SetValue(2);
    bar.SetValue(1);  // unchanged: no event
    EXPECT_EQ(fill.Width(), 200);
    // Five steps include both ends: 0, 0.25, 0.5, 0.75 and 1. The current value of 1 is already a
    // step, so this raises no event, while 0.3 snaps to 0.25 and a width of 50.
    bar.SetNumberOfSteps(5);
    bar.SetValue(0.3f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.25f);
    EXPECT_EQ(fill.Width(), 50);
    EXPECT_EQ(changes, (std::vector<float>{1, 0.25f}));
}

}  // namespace
}  // namespace tarnvale
