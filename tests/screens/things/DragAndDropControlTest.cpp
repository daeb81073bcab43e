/*
 * Drives the drag control through its static calls, with a queued mouse as pointer, and checks the
 * icon, the current sender and the search for drop places under the pointer. SetUp builds a UI
 * root, camera, touch manager, icon and control, plus two drop targets that act as senders and as
 * owners of places. Pointer input is queued and takes effect in a Step, so tests use Press or
 * MoveTo before they look at positions. Places are stacked by z at one screen point to show which
 * are found and in what order.
 */
#include "screens/things/DragAndDropControl.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRoot.h"
#include "presentation/TouchManager.h"
#include "screens/things/DragAndDropFilter.h"
#include "screens/things/DragAndDropPlace.h"
#include "screens/things/IDragAndDropTarget.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

constexpr int kDragTestUiLayer = 5;  // named "UI" in the engine's table

// A widget that takes drops while its flag is up.
class DropTarget final : public engine::Component, public IDragAndDropTarget {
public:
    bool IsAvailable() const override { return available; }
    bool available = true;
};

// A 2048 x 1536 screen, so the UI scale (768 / height) is 0.5 and half the
// screen is (512, 384) in UI units. The mouse plays the pointer.
class DragAndDropControlTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::Application::SetScreenSize(2048, 1536);
        root_ = &engine::GameObject::Create("UIRoot");
        root_->AddComponent<ui::UiRoot>();
        engine::GameObject::Create("Camera", &root_->GetTransform()).AddComponent<ui::UiCamera>();
        engine::GameObject::Create("Touches").AddComponent<TouchManager>();
        // The icon hangs under the UI root, so its local position can be compared directly with UI
        // units.
        icon_ = &engine::GameObject::Create("DragIcon", &root_->GetTransform()).AddComponent<ui::Sprite>();
        DragAndDropControl::Settings settings;
        settings.dradIcon = icon_;
        control_ = &engine::GameObject::Create("DragAndDrop", &root_->GetTransform())
                        .AddComponent<DragAndDropControl>(settings);
        first_ = &engine::GameObject::Create("FirstWidget").AddComponent<DropTarget>();
        second_ = &engine::GameObject::Create("SecondWidget").AddComponent<DropTarget>();
        // One frame runs before any test body, so the scene is already running when the first drag
        // begins.
        Step();
    }

    // Position and button are queued together and handled in one frame; the button then stays
    // down, as nothing here queues its release.
    void Press(engine::Vector2 at) {
        engine::Input::QueueMousePosition(at);
        engine::Input::QueueMouseButton(0, true);
        Step();
    }
    void MoveTo(engine::Vector2 at) {
        engine::Input::QueueMousePosition(at);
        Step();
    }

    // A box on the UI layer at the screen point, `z` towards the camera when negative.
    engine::GameObject& Box(const char* name, engine::Vector2 screen, float z) {
        // The point is given in pixels and converted to units, while the size is already in units.
        // At scale 0.5 a 100-unit box covers 200 pixels, so one centred at x 1024 reaches from 924
        // to 1124.
        engine::GameObject& object = engine::GameObject::Create(name, &root_->GetTransform());
        const engine::Vector2 units = root_->GetComponent<ui::UiRoot>()->ScreenToUi(screen);
        object.GetTransform().SetLocalPosition({units.x, units.y, z});
        // The layer decides whether the drop mask lets the box through; a test can change it
        // afterwards to take the box out of the search.
        object.SetLayer(kDragTestUiLayer);
        engine::Collider::Settings box;
        box.size = {100, 100, 2};
        object.AddComponent<engine::Collider>(box);
        return object;
    }
    // One object serves as both owner and target. With null, the place has neither: it can still
    // be found, but it has nothing to ask about a drop.
    DragAndDropPlace& Place(const char* name, engine::Vector2 screen, float z, engine::GameObject* owner) {
        DragAndDropPlace::Settings s;
        s.owner = owner;
        s.target = owner;
        return Box(name, screen, z).AddComponent<DragAndDropPlace>(s);
    }
    // Turns places into their object names, so a failed comparison prints readable text and the
    // order is checked too.
    static std::vector<std::string> Names(const std::vector<DragAndDropPlace*>& places) {
        std::vector<std::string> names;
        for (const DragAndDropPlace* place : places) names.push_back(place->GetGameObject().Name());
        return names;
    }
    // Reads the pointer's current position, so the result depends on the last Press or MoveTo.
    static std::vector<DragAndDropPlace*> Search() {
        return DragAndDropControl::GetBottomObjects(DragAndDropControl::DropMask(), DragAndDropControl::kDropDistance);
    }
    engine::Vector2 IconAt() const {
        const engine::Vector3 p = icon_->GetTransform().LocalPosition();
        return {p.x, p.y};
    }

    engine::GameObject* root_ = nullptr;
    ui::Sprite* icon_ = nullptr;
    DragAndDropControl* control_ = nullptr;
    DropTarget* first_ = nullptr;
    DropTarget* second_ = nullptr;
};

TEST_F(DragAndDropControlTest, TheIconStandsAtThePointerAsTheDragBeginsAndFollowsIt) {
    EXPECT_EQ(icon_->Alpha(), 0.0f);
    Press({1024, 768});  // the screen's centre
    DragAndDropControl::BeginDrag(*first_, "sword_icon");
    EXPECT_EQ(icon_->SpriteName(), "sword_icon");
    EXPECT_EQ(icon_->Alpha(), 1.0f);
    // BeginDrag itself must place the icon; otherwise it would show for a frame at its old spot.
    EXPECT_EQ(IconAt(), engine::Vector2(0, 0));  // before any frame has run

    MoveTo({1224, 568});
    EXPECT_EQ(IconAt(), engine::Vector2(100, -100));  // 200 pixels are 100 units

    // Ended without release: the icon stays up but stops following.
    DragAndDropControl::EndDrag(*first_, false);
    MoveTo({0, 0});
    // Had it still followed, the corner pixel (0, 0) would have put it at (-512, -384).
    EXPECT_EQ(IconAt(), engine::Vector2(100, -100));
    // Ending without release keeps the sender, so the drag still counts as current until the
    // second EndDrag clears it.
    EXPECT_EQ(DragAndDropControl::CurrentSender(), first_);
    EXPECT_EQ(icon_->Alpha(), 1.0f);

    DragAndDropControl::EndDrag(*first_, true);
    EXPECT_FALSE(DragAndDropControl::IsDragging());
    EXPECT_EQ(icon_->Alpha(), 0.0f);
}

TEST_F(DragAndDropControlTest, ASecondDragIsIgnoredAndItsEndLeavesTheFirstAlone) {
    Press({1024, 768});
    DragAndDropControl::BeginDrag(*first_, "sword_icon");
    DragAndDropControl::BeginDrag(*second_, "bottle_icon");
    EXPECT_EQ(DragAndDropControl::CurrentSender(), first_);
    EXPECT_EQ(icon_->SpriteName(), "sword_icon");

    // EndDrag compares its argument with the current sender, so the refused widget can't hide the
    // first one's icon, even when it asks for release.
    DragAndDropControl::EndDrag(*second_, true);
    EXPECT_EQ(DragAndDropControl::CurrentSender(), first_);
    EXPECT_EQ(icon_->Alpha(), 1.0f);
    MoveTo({1124, 768});
    // 100 pixels right of the centre are 50 units.
    EXPECT_EQ(IconAt(), engine::Vector2(50, 0));  // still following the first drag
}

TEST_F(DragAndDropControlTest, ReleaseEndsAnotherWidgetsDragAndItsLaterEndFindsNothing) {
    Press({1024, 768});
    DragAndDropControl::BeginDrag(*first_, "sword_icon");
    // Takes no sender, so it ends the drag whoever began it.
    DragAndDropControl::Relese();
    EXPECT_FALSE(DragAndDropControl::IsDragging());
    EXPECT_EQ(icon_->Alpha(), 0.0f);

    DragAndDropControl::BeginDrag(*second_, "bottle_icon");
    // A late end from the old sender must not touch the new drag, which is why the sender and icon
    // name are checked again.
    DragAndDropControl::EndDrag(*first_, true);  // no longer the current sender
    EXPECT_EQ(DragAndDropControl::CurrentSender(), second_);
    EXPECT_EQ(icon_->SpriteName(), "bottle_icon");
}

TEST_F(DragAndDropControlTest, ADestroyedSenderLeavesNoDragBehind) {
    Press({1024, 768});
    DragAndDropControl::BeginDrag(*first_, "sword_icon");
    engine::Destroy(&first_->GetGameObject());
    // The frame lets the destruction take effect; first_ dangles from here on and must not be
    // used.
    Step();
    EXPECT_FALSE(DragAndDropControl::IsDragging());
    // A leftover sender would make the control ignore this drag as a second one.
    DragAndDropControl::BeginDrag(*second_, "bottle_icon");
    EXPECT_EQ(DragAndDropControl::CurrentSender(), second_);
}

TEST_F(DragAndDropControlTest, TheSearchTakesThePlacesNearestFirstAndStopsAtAFilter) {
    engine::GameObject& owner = first_->GetGameObject();
    // Made far ones first, so the order of the world is not the answer.
    Place("Under", {1024, 768}, 0, &owner);
    Box("Frame", {1024, 768}, -10).AddComponent<DragAndDropFilter>();
    Place("Middle", {1024, 768}, -20, &owner);
    Box("Plain", {1024, 768}, -25);  // neither place nor filter: skipped
    Place("Top", {1024, 768}, -30, &owner);
    // Nearest to the camera of all the boxes, yet away from the centre: depth counts only among
    // boxes under the pointer.
    Place("Elsewhere", {200, 200}, -40, &owner);
    Press({1024, 768});

    // Going away from the camera, the search meets Top (-30), Plain (-25), Middle (-20) and then
    // the filter at -10, which hides Under at 0. The extra parentheses keep the commas in the
    // braces from splitting the macro's arguments.
    EXPECT_EQ(Names(Search()), (std::vector<std::string>{"Top", "Middle"}));
    // An assertion that stops the test, because the next check dereferences the result.
    ASSERT_NE(DragAndDropControl::GetBottomObject(DragAndDropControl::DropMask(), DragAndDropControl::kDropDistance),
              nullptr);
    EXPECT_EQ(DragAndDropControl::GetBottomObject(DragAndDropControl::DropMask(), DragAndDropControl::kDropDistance)
                  ->GetGameObject()
                  .Name(),
              "Top");
    // The typed form gives the DropTarget on the place's owner, not the place itself.
    EXPECT_EQ(DragAndDropControl::GetBottomObjectIs<DropTarget>(DragAndDropControl::DropMask(),
                                                                DragAndDropControl::kDropDistance),
              first_);

    MoveTo({200, 200});
    EXPECT_EQ(Names(Search()), (std::vector<std::string>{"Elsewhere"}));
    // No box covers this point, so the list is empty and the single search gives null.
    MoveTo({1800, 1400});
    EXPECT_TRUE(Search().empty());
    EXPECT_EQ(DragAndDropControl::GetBottomObject(DragAndDropControl::DropMask(), DragAndDropControl::kDropDistance),
              nullptr);
}

TEST_F(DragAndDropControlTest, PlacesOffTheUiLayerOrWithoutOwnerAreLeftOutOfTheTypedSearch) {
    DragAndDropPlace& ownerless = Place("Ownerless", {1024, 768}, -30, nullptr);
    // Owned by the second widget, so second_ would turn up in the typed list if the mask let layer
    // 0 through.
    Place("OtherLayer", {1024, 768}, -20, &second_->GetGameObject()).GetGameObject().SetLayer(0);
    Place("Owned", {1024, 768}, -10, &first_->GetGameObject());
    Press({1024, 768});
    EXPECT_EQ(Names(Search()), (std::vector<std::string>{"Ownerless", "Owned"}));
    // The list form passes over the ownerless place and goes on to the next, unlike the single
    // form checked below.
    EXPECT_EQ(DragAndDropControl::GetBottomObjectsIs<DropTarget>(DragAndDropControl::DropMask(),
                                                                 DragAndDropControl::kDropDistance),
              (std::vector<DropTarget*>{first_}));
    // The first place has no owner: the typed first-place search gives none.
    EXPECT_EQ(DragAndDropControl::GetBottomObjectIs<DropTarget>(DragAndDropControl::DropMask(),
                                                                DragAndDropControl::kDropDistance),
              nullptr);
    // A place without a target answers false rather than failing.
    EXPECT_FALSE(ownerless.IsAvailable());
}

TEST_F(DragAndDropControlTest, APlaceAsksItsTargetWhetherItTakesADrop) {
    DragAndDropPlace& place = Place("Slot", {1024, 768}, 0, &first_->GetGameObject());
    EXPECT_TRUE(place.IsAvailable());
    // The place holds no copy of the answer: a change in the target shows at the next call.
    first_->available = false;
    EXPECT_FALSE(place.IsAvailable());
    // The target object exists but carries no IDragAndDropTarget component, which also counts as
    // not available.
    DragAndDropPlace& plain = Place("Plain", {1024, 768}, 0, &engine::GameObject::Create("NoTarget"));
    EXPECT_FALSE(plain.IsAvailable());
}

TEST_F(DragAndDropControlTest, WithoutAControlADragIsRefusedAndLogged) {
    // Removed at once, without a Step, so the static calls below find no control.
    engine::DestroyNow(&control_->GetGameObject());
    DragAndDropControl::BeginDrag(*first_, "sword_icon");
    EXPECT_FALSE(DragAndDropControl::IsDragging());
    EXPECT_TRUE(LogCapture().Contains("no drag control"));
}

}  // namespace
}  // namespace tarnvale
