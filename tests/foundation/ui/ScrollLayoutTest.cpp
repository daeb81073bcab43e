/*
 * Checks the layout parts of the UI: the wrapped scroll list, the scroll view with bounds measured
 * on demand, the background that fits its label, the full-screen widget and the lock screen.
 * MakeList builds a root, a camera, a clipped panel, the view and the wrapping component. AddEntry
 * then hands entries to that component, so it must come after MakeList. Positions are plain
 * numbers in the content root's space, where y falls as the list goes down. The later tests use
 * the fixture for its scene alone and build their own objects.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/ui/IWrapContent.h"
#include "foundation/ui/Lockscreen.h"
#include "foundation/ui/ManualBoundsScrollView.h"
#include "foundation/ui/ResizableBackground.h"
#include "foundation/ui/SetFullUIWidgetScreenSize.h"
#include "foundation/ui/WrapScrollItemContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

// A list entry: a widget with its own size and pivot.
class Entry final : public engine::Component, public IWrapContent {
public:
    engine::Vector3 LocalPosition() const override { return GetTransform().LocalPosition(); }
    void SetLocalPosition(const engine::Vector3& p) override { GetTransform().SetLocalPosition(p); }
    engine::Transform* Parent() const override { return GetTransform().Parent(); }
    void SetParent(engine::Transform* parent) override { GetTransform().SetParent(parent, false); }
    engine::Vector2 Size() const override {
        // Needs a ui::Widget on the same object; AddEntry adds it before the Entry.
        const auto* w = GetComponent<ui::Widget>();
        return {static_cast<float>(w->Width()), static_cast<float>(w->Height())};
    }
    ui::Pivot Pivot() const override { return GetComponent<ui::Widget>()->GetPivot(); }
    engine::GameObject& SceneObject() override { return GetGameObject(); }
};

class ScrollLayoutTest : public test::SceneFixture {
protected:
    // A vertical list whose clip region is 200 x 300 units, centred on the
    // list's object; the content root sits at the region's top.
    void MakeList() {
        // The press test counts with half of this size, 512 and 384, to turn a scene position into
        // a screen point.
        engine::Application::SetScreenSize(1024, 768);
        root_ = &engine::GameObject::Create("UIRoot");
        root_->AddComponent<ui::UiRoot>();
        camera_ = &engine::GameObject::Create("Camera", &root_->GetTransform()).AddComponent<ui::UiCamera>();
        engine::GameObject& list = engine::GameObject::Create("List", &root_->GetTransform());
        ui::Panel::Settings ps;
        ps.clipping = ui::Panel::Clipping::SoftClip;
        ps.clipRegion = {0, 0, 200, 300};
        panel_ = &list.AddComponent<ui::Panel>(ps);
        ui::ScrollView::Settings ss;
        ss.movement = ui::ScrollView::Movement::Vertical;
        view_ = &list.AddComponent<ManualBoundsScrollView>(ss);
        content_ = &engine::GameObject::Create("Content", &list.GetTransform());
        // Half of the region's height of 300, which puts the root at the top edge.
        content_->GetTransform().SetLocalPosition({0, 150, 0});
        WrapScrollItemContent::Settings ws;
        ws.scrollContentRoot = &content_->GetTransform();
        ws.scrollView = view_;
        wrap_ = &list.AddComponent<WrapScrollItemContent>(ws);
    }
    // Entries hang from their top edge by default, so an entry's y is its upper end. Other pivots
    // shift the range in which an entry counts as visible.
    Entry& AddEntry(const char* name, int height, ui::Pivot pivot = ui::Pivot::Top) {
        engine::GameObject& o = engine::GameObject::Create(name);
        ui::Widget::Settings s;
        s.width = 200;
        s.height = height;
        s.pivot = pivot;
        // Lets the camera find the entry under a press.
        s.collider = true;
        o.AddComponent<ui::Widget>(s);
        auto& entry = o.AddComponent<Entry>();
        wrap_->Add(entry);
        return entry;
    }
    engine::GameObject* root_ = nullptr;
    ui::UiCamera* camera_ = nullptr;
    ui::Panel* panel_ = nullptr;
    ManualBoundsScrollView* view_ = nullptr;
    engine::GameObject* content_ = nullptr;
    WrapScrollItemContent* wrap_ = nullptr;
};

TEST_F(ScrollLayoutTest, VerticalListLaysEntriesEndToEnd) {
    MakeList();
    Entry& a = AddEntry("A", 100);
    Entry& b = AddEntry("B", 50);
    Entry& c = AddEntry("C", 80);
    wrap_->Reposition();
    EXPECT_FLOAT_EQ(a.LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(b.LocalPosition().y, -100);
    // Each entry starts where the one before it ends: 0, then 0 - 100, then -100 - 50.
    EXPECT_FLOAT_EQ(c.LocalPosition().y, -150);
    EXPECT_EQ(b.Parent(), &content_->GetTransform());
}

TEST_F(ScrollLayoutTest, SortingFollowsTheAxisOrTheNames) {
    MakeList();
    Entry& b = AddEntry("B", 10);
    Entry& a = AddEntry("A", 20);
    b.SetLocalPosition({0, -50, 0});
    a.SetLocalPosition({0, 10, 0});
    wrap_->SortBasedOnScrollMovement();
    // A stands at 10 and B at -50; the higher one comes first on a vertical list, although B was
    // added earlier.
    EXPECT_EQ(wrap_->Items()[0], &a);
    wrap_->SortAlphabetically();
    EXPECT_EQ(wrap_->Items()[0], &a);
    // Sorting also lays the entries out again, with no call to Reposition: B stands right below A,
    // which is 20 high.
    EXPECT_FLOAT_EQ(b.LocalPosition().y, -20);
}

// The visible range in the content root's space is [-300, 0] with centre
// -150; a top-pivoted entry widens the top by its height: d must lie in
// (-300, 0 + height), d = y + 150 (centre) - 150 (the root's place).
TEST_F(ScrollLayoutTest, WrapCullsEntriesOutsideTheRegionStrictly) {
    MakeList();
    Entry& inside = AddEntry("Inside", 40);
    Entry& edge = AddEntry("Edge", 40);
    Entry& justIn = AddEntry("JustIn", 40);
    Entry& below = AddEntry("Below", 40);
    inside.SetLocalPosition({0, -100, 0});
    edge.SetLocalPosition({0, 40, 0});    // d = 40 = high + height: out
    justIn.SetLocalPosition({0, 39, 0});  // one unit inside
    // d = -300 lies exactly on the lower limit, and the range is open at both ends: out.
    below.SetLocalPosition({0, -300, 0});
    wrap_->Wrap();
    EXPECT_TRUE(inside.GetGameObject().ActiveSelf());
    EXPECT_FALSE(edge.GetGameObject().ActiveSelf());
    EXPECT_TRUE(justIn.GetGameObject().ActiveSelf());
    EXPECT_FALSE(below.GetGameObject().ActiveSelf());
}

TEST_F(ScrollLayoutTest, ScrollingReWrapsAndAPressedEntryKeepsItsFlag) {
    MakeList();
    std::vector<Entry*> entries;
    for (int i = 0; i < 10; ++i) entries.push_back(&AddEntry(("E" + std::to_string(i)).c_str(), 100));
    wrap_->Reposition();
    wrap_->Wrap();
    // The region shows 300 units, so of the ten entries of 100 the one at -500 is out of view.
    EXPECT_TRUE(entries[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(entries[5]->GetGameObject().ActiveSelf());
    // Hold the first entry down, then scroll 400 units up.
    const engine::Vector3 at = entries[0]->GetTransform().Position();
    // The entry hangs from its top edge, so a point 20 units lower lies inside it. Adding half the
    // screen size moves the origin from the centre of the screen to its corner.
    camera_->Press(0, {at.x + 512, at.y - 20 + 384});
    ASSERT_EQ(camera_->PressedObject(0), &entries[0]->GetGameObject());
    // The visible range moves from [-300, 0] to [-700, -400]. Entry 5 at -500 comes in and entry 1
    // at -100 goes out. Entry 0 would go out too, but switching it off would take the object away
    // from under the press. Scrolling wraps by itself; no Wrap call is needed.
    view_->MoveRelative({0, 400});
    EXPECT_TRUE(entries[0]->GetGameObject().ActiveSelf());  // out of view, but held
    EXPECT_FALSE(entries[1]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(entries[5]->GetGameObject().ActiveSelf());
}

TEST_F(ScrollLayoutTest, BoundsStayAsMeasuredUntilARecalculationIsAsked) {
    MakeList();
    for (int i = 0; i < 5; ++i) AddEntry(("E" + std::to_string(i)).c_str(), 100);
    wrap_->Reposition();
    const ui::Rect first = view_->Bounds();
    EXPECT_FLOAT_EQ(first.Height(), 500);
    wrap_->Items()[4]->SceneObject().SetActive(false);
    wrap_->Items()[3]->SceneObject().SetActive(false);
    // Invalidating alone gives back the stored rectangle; a new measurement needs
    // NeedRecalculateBounds before it, as below.
    view_->InvalidateBounds();
    EXPECT_EQ(view_->Bounds(), first);
    // Measured again: inactive entries count too, so only the new one changes it.
    AddEntry("E5", 100);
    wrap_->Reposition();
    view_->NeedRecalculateBounds();
    view_->InvalidateBounds();
    // Six entries of 100, the two inactive ones included; counting active entries alone would give
    // 400.
    EXPECT_FLOAT_EQ(view_->Bounds().Height(), 600);
}

TEST_F(ScrollLayoutTest, ReinitAskedTwiceRunsOnceAndPutsTheTopInView) {
    MakeList();
    for (int i = 0; i < 5; ++i) AddEntry(("E" + std::to_string(i)).c_str(), 100);
    wrap_->Reposition();
    // Moves the content off its starting place, so that the check at the end can fail if the
    // reinitialisation does nothing.
    view_->MoveRelative({0, 120});
    view_->SetNeedReinit(true);
    view_->SetNeedReinit(true);
    // The request is only noted and carried out during a later step, so two requests before it end
    // in one run.
    Step(3);
    EXPECT_EQ(view_->ReinitCount(), 1);
    // The content's top meets the region's top again.
    const ui::Rect clip = panel_->ClipRect();
    EXPECT_NEAR(view_->Bounds().yMax, clip.yMax, 0.01f);
}

TEST_F(ScrollLayoutTest, ReleasePastTheEndSpringsBackWithinBounds) {
    MakeList();
    for (int i = 0; i < 5; ++i) AddEntry(("E" + std::to_string(i)).c_str(), 100);
    wrap_->Reposition();
    view_->Press(true);
    view_->Drag({0, -100});  // pulled down past the top
    // The first drag starts inside the bounds and is followed in full, even though it ends outside
    // them.
    EXPECT_FLOAT_EQ(view_->GetTransform().LocalPosition().y, -100);
    view_->Drag({0, -100});  // already outside: follows at half pace
    // -100 and half of another -100.
    EXPECT_FLOAT_EQ(view_->GetTransform().LocalPosition().y, -150);
    view_->Press(false);
    // The spring starts on release, not during the drag, and needs time to bring the list back to
    // 0.
    EXPECT_TRUE(view_->IsSpringing());
    RunFor(2.0f);
    EXPECT_FALSE(view_->IsSpringing());
    EXPECT_NEAR(view_->GetTransform().LocalPosition().y, 0, 0.01f);
}

// The background widths 111, 222 and 333 have no meaning of their own; they differ so that the
// result tells which preset was applied.
struct PresetCase {
    const char* name;
    int characters;  // printed one unit each at font size 2
    int expectedBackgroundWidth;
};

class ResizableBackgroundTest : public test::SceneFixture, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(ResizableBackgroundTest, PresetFollowsThePrintedWidth) {
    engine::GameObject& object = engine::GameObject::Create("Badge");
    auto& background = object.AddComponent<ui::Sprite>();
    auto& label = engine::GameObject::Create("Text", &object.GetTransform()).AddComponent<ui::Label>();
    ResizableBackground::Settings s;
    s.minWidth = 100;
    s.maxWidth = 200;
    // The label's text is measured at this preset's font size of 2, one unit for each character.
    // Below minWidth the small preset applies, from exactly 100 the middle one, and at exactly 200
    // the big one.
    s.smallSettings = {{111, 30}, {0, 0}, 0, 2};
    s.middleSettings = {{222, 40}, {0, 0}, 0, 0};
    s.bigSettings = {{333, 50}, {0, 0}, 0, 0};
    object.AddComponent<ResizableBackground>(s);
    label.SetText(std::string(static_cast<std::size_t>(GetParam().characters), 'x'));
    Step();
    EXPECT_EQ(background.Width(), GetParam().expectedBackgroundWidth);
    // A marker that no preset would set: if the same text caused a new layout, the width would
    // jump back to the preset's value.
    background.SetWidth(7);
    label.SetText(std::string(static_cast<std::size_t>(GetParam().characters), 'x'));
    Step();
    EXPECT_EQ(background.Width(), 7);  // the same text again changes nothing
}

INSTANTIATE_TEST_SUITE_P(Widths, ResizableBackgroundTest,
                         ::testing::Values(PresetCase{"JustUnderMin", 99, 111}, PresetCase{"AtMin", 100, 222},
                                           PresetCase{"AtMax", 200, 333}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ScrollLayoutTest, SideBorderWrapsTheLabelAndLabelSizeShrinksIt) {
    engine::GameObject& object = engine::GameObject::Create("Badge");
    auto& background = object.AddComponent<ui::Sprite>();
    auto& label = engine::GameObject::Create("Text", &object.GetTransform()).AddComponent<ui::Label>();
    ResizableBackground::Settings s;
    // Far above the printed width, so the small preset is certain to apply.
    s.minWidth = 1000;
    // A background width of 0 lets the text decide: 4 characters of 10 make 40, plus the border of
    // 8 on both sides gives 56. The height stays fixed at 30. The label size of 50 x 20 turns on
    // shrinking.
    s.smallSettings = {{0, 30}, {50, 20}, 8, 20};
    object.AddComponent<ResizableBackground>(s);
    label.SetText("abcd");  // 4 x 10 units at the small font size
    Step();
    EXPECT_EQ(background.Width(), 40 + 16);
    EXPECT_EQ(background.Height(), 30);
    EXPECT_EQ(label.GetOverflow(), ui::Label::Overflow::ShrinkContent);
    EXPECT_EQ(label.Width(), 50);
    EXPECT_EQ(label.Height(), 20);
}

TEST_F(ScrollLayoutTest, FullScreenWidgetTakesTheScreenPixels) {
    engine::Application::SetScreenSize(800, 480);
    engine::GameObject& object = engine::GameObject::Create("Dim");
    auto& widget = object.AddComponent<ui::Widget>();
    object.AddComponent<SetFullUIWidgetScreenSize>();
    // The size is taken over during the step, not when the component is added.
    Step();
    EXPECT_EQ(widget.Width(), 800);
    EXPECT_EQ(widget.Height(), 480);
}

TEST_F(ScrollLayoutTest, LockscreenFadesFollowsProgressAndMovesTheBag) {
    engine::GameObject& bag = engine::GameObject::Create("Bag");
    ui::Widget::Settings bs;
    bs.depth = 4;
    auto& bagWidget = bag.AddComponent<ui::Widget>(bs);
    engine::GameObject& object = engine::GameObject::Create("Lock");
    auto& widget = object.AddComponent<ui::Widget>();
    widget.SetAlpha(0);
    // 0.8 is the alpha of the fully shown lock, and the upper limit for UpdateAlpha.
    auto& lock = object.AddComponent<Lockscreen>(Lockscreen::Settings{0.8f, &bagWidget});
    lock.Show(0.2f);
    EXPECT_EQ(lock.State(), Lockscreen::VisualState::Showing);
    RunFor(0.3f);
    EXPECT_EQ(lock.State(), Lockscreen::VisualState::Show);
    EXPECT_FLOAT_EQ(widget.Alpha(), 0.8f);
    // Clamped to 0.8, which the widget already has, so the state stays Show.
    lock.UpdateAlpha(1.5f);
    EXPECT_FLOAT_EQ(widget.Alpha(), 0.8f);
    EXPECT_EQ(lock.State(), Lockscreen::VisualState::Show);
    lock.UpdateAlpha(0.5f);  // below the alpha it has: going down
    EXPECT_EQ(lock.State(), Lockscreen::VisualState::Hidding);
    // Clamped to 0, and reaching 0 ends the hiding without a fade.
    lock.UpdateAlpha(-1);
    EXPECT_FLOAT_EQ(widget.Alpha(), 0);
    EXPECT_EQ(lock.State(), Lockscreen::VisualState::Hide);
    lock.Hide(0.2f);  // already hidden: ignored
    EXPECT_EQ(lock.State(), Lockscreen::VisualState::Hide);
    // Hiding the lock changes its alpha and state but leaves the object active.
    EXPECT_TRUE(object.ActiveSelf());
    lock.HideBag();
    // HideBag puts the bag 30 depth steps higher, 4 + 30, and ShowBag brings back the depth it had
    // before.
    EXPECT_EQ(bagWidget.Depth(), 34);
    lock.ShowBag();
    EXPECT_EQ(bagWidget.Depth(), 4);
}

}  // namespace
}  // namespace tarnvale
