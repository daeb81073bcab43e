/*
 * Loads UI objects from JSON and checks that component settings, references between objects and
 * anchors come out as written. The path is the same in both tests: Parse reads the text,
 * MakeTemplate wraps the result and Instantiate builds the objects, which are then looked up and
 * inspected. Settings and references can be checked right after that, while the anchored footer
 * needs a Step first and the tween needs time to pass. The second test feeds in bad fields and
 * reads the log.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneData.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiRoot.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

// The json delimiter is needed because the title's text ends in a bracket followed by a quote,
// which would close a plain raw string. Reference paths such as "ShopPanel/Buy" start below the
// root object, so they leave out UIRoot.
constexpr const char* kScreen = R"json({
  "name": "UIRoot",
  "components": [{"type": "UiRoot", "manualHeight": 768}],
  "children": [{
    "name": "Footer",
    "components": [{"type": "Widget", "height": 40, "pivot": "Bottom",
                    "leftAnchor": {"target": "", "relative": 0, "absolute": 0},
                    "rightAnchor": {"target": "", "relative": 1, "absolute": 0},
                    "bottomAnchor": {"target": "", "relative": 0, "absolute": 10},
                    "topAnchor": {"target": "", "relative": 0, "absolute": 50}}]
  }, {
    "name": "ShopPanel",
    "components": [{"type": "Panel", "alpha": 0.5, "depth": 3},
                   {"type": "AlphaTween", "from": 0.5, "to": 0, "duration": 0.2, "playOnStart": false}],
    "children": [
      {"name": "Title", "position": [0, 300, 0],
       "components": [{"type": "Label", "text": "[FFCC00]Shop[-] (gold)", "fontSize": 30, "width": 400,
                       "height": 40, "pivot": "Top", "overflow": "ClampContent"}]},
      {"name": "Buy",
       "components": [{"type": "Sprite", "atlas": "Atlases/GamePopups/GamePopups_2048", "spriteName": "button_normal", "collider": true,
                       "depth": 2},
                      {"type": "Button", "pressedSprite": "button_pressed", "target": "ShopPanel/Buy"}]},
      {"name": "Bar", "components": [{"type": "ProgressBar", "value": 0.25, "foreground": "ShopPanel/Bar/Fill"}],
       "children": [{"name": "Fill", "components": [{"type": "Widget", "width": 400, "height": 20}]}]}
    ]
  }]
})json";

class UiSceneDataTest : public test::SceneFixture {};

TEST_F(UiSceneDataTest, AScreenLoadsFromDataWithItsSettingsAndReferences) {
    auto data = engine::SceneData::Parse(kScreen, "Screen.json", engine::SceneData::Kind::Template);
    ASSERT_NE(data, nullptr);
    const engine::Template templ = engine::SceneData::MakeTemplate(data, "UI/Screen");
    engine::GameObject& root = engine::Instantiate(templ);
    ASSERT_NE(root.GetComponent<ui::UiRoot>(), nullptr);

    engine::Transform* shop = root.GetTransform().Find("ShopPanel");
    ASSERT_NE(shop, nullptr);
    auto* panel = shop->GetGameObject().GetComponent<ui::Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.5f);
    EXPECT_EQ(panel->Depth(), 3);

    auto* title = root.GetTransform().Find("ShopPanel/Title")->GetGameObject().GetComponent<ui::Label>();
    ASSERT_NE(title, nullptr);
    // The colour tags are dropped from the stripped text, while "(gold)" stays in it and is also
    // reported as an icon.
    EXPECT_EQ(title->StrippedText(), "Shop (gold)");
    EXPECT_EQ(title->Icons(), std::vector<std::string>{"icon_gold"});
    EXPECT_EQ(title->GetPivot(), ui::Pivot::Top);
    EXPECT_EQ(title->Width(), 400);
    // The title sets no alpha of its own; the 0.5 comes from the panel above it.
    EXPECT_FLOAT_EQ(title->FinalAlpha(), 0.5f);

    engine::GameObject& buy = root.GetTransform().Find("ShopPanel/Buy")->GetGameObject();
    auto* button = buy.GetComponent<ui::Button>();
    ASSERT_NE(button, nullptr);
    // The path in the data leads back to the button's own object, and the normal sprite name is
    // taken from the sprite found there.
    EXPECT_EQ(button->Target(), buy.GetComponent<ui::Sprite>());
    EXPECT_EQ(button->NormalSprite(), "button_normal");
    EXPECT_TRUE(buy.GetComponent<ui::Sprite>()->HasCollider());

    auto* bar = root.GetTransform().Find("ShopPanel/Bar")->GetGameObject().GetComponent<ui::ProgressBar>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->Foreground(), nullptr);
    // A value of 0.25 on a fill authored 400 wide gives 100. The bar comes before its Fill child
    // in the data, so the reference has to hold even though the child is listed later.
    EXPECT_EQ(bar->Foreground()->Width(), 100);

    // The footer spans the screen's width (1920 x 1080 pixels: 1365 units),
    // 10 units above its bottom edge, once started.
    Step();
    auto* footer = root.GetTransform().Find("Footer")->GetGameObject().GetComponent<ui::Widget>();
    ASSERT_NE(footer, nullptr);
    // The root is 768 units high, so the width is 768 * 1920 / 1080 = 1365.3, cut to 1365. The
    // height follows from the anchors' offsets, 50 - 10 = 40.
    EXPECT_EQ(footer->Width(), 1365);
    EXPECT_EQ(footer->Height(), 40);
    // The pivot is at the bottom and the origin in the middle of the screen, so the lower edge of
    // the screen is at -384 and the footer's position at -374.
    EXPECT_NEAR(footer->GetTransform().LocalPosition().y, -384 + 10, 0.01f);

    // The authored tween waits to be played.
    auto* tween = shop->GetGameObject().GetComponent<ui::AlphaTween>();
    ASSERT_NE(tween, nullptr);
    // Longer than the tween's 0.2 s, so it would have reached 0 by now had it started by itself.
    // The same wait after PlayForward does bring it there.
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.5f);
    tween->PlayForward();
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0);
}

TEST_F(UiSceneDataTest, AFieldOfTheWrongKindIsLoggedAndKeepsItsDefault) {
    // The text is valid, while the size is a word and the colour a bare number. Both bad fields
    // come after the good one and both must be logged, so the first of them may not end the
    // reading.
    auto data = engine::SceneData::Parse(
        R"({"name": "Label", "components": [{"type": "Label", "text": "ok", "fontSize": "big", "colour": 1}]})",
        "Bad.json", engine::SceneData::Kind::Template);
    ASSERT_NE(data, nullptr);
    engine::GameObject& object = engine::Instantiate(engine::SceneData::MakeTemplate(data, "UI/Bad"));
    auto* label = object.GetComponent<ui::Label>();
    // Bad fields do not cost the object its component: the label exists, has its text and falls
    // back to a font size of 20.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), "ok");
    EXPECT_EQ(label->FontSize(), 20);
    EXPECT_TRUE(LogCapture().Contains("colour"));
    EXPECT_TRUE(LogCapture().Contains("fontSize"));
}

}  // namespace
}  // namespace tarnvale
