/*
 * Lays entries out in a line under a content root and switches their objects on or off as the clip
 * region moves. Add parents and appends an entry but does not place it; Reposition, or a sort that
 * ends in it, does so from the current order. The first successful Panel call hooks Wrap to the
 * panel's clip movement, and Wrap calls Panel itself, so one Wrap by hand starts the switching.
 */
#include "foundation/ui/WrapScrollItemContent.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/UiCamera.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(WrapScrollItemContent::Settings, scrollContentRoot, scrollView)
TARNVALE_REGISTER_COMPONENT(WrapScrollItemContent);

namespace {
// Gives null for an empty reference as well as for a component that is not an entry.
IWrapContent* AsEntry(const engine::Ref<engine::Component>& ref) { return dynamic_cast<IWrapContent*>(ref.Get()); }
}  // namespace

void WrapScrollItemContent::Configure(const Settings& settings) {
    scrollContentRoot_ = settings.scrollContentRoot;
    scrollView_ = settings.scrollView;
}

void WrapScrollItemContent::Add(IWrapContent& newItem) {
    auto* component = dynamic_cast<engine::Component*>(&newItem);
    if (!component) {
        Console::Error("WrapScrollItemContent", "Add()", "an entry that is not a component is refused");
        return;
    }
    newItem.SetParent(scrollContentRoot_.Get());
    // Duplicates are not filtered: an entry added twice is listed twice, and Reposition leaves
    // room for both.
    items_.emplace_back(component);
}

// Builds a new list on each call, so an Add or Clear during a pass over it does not disturb the
// loop. References that yield no entry are left out.
std::vector<IWrapContent*> WrapScrollItemContent::Items() const {
    std::vector<IWrapContent*> out;
    for (const auto& ref : items_) {
        if (IWrapContent* entry = AsEntry(ref)) out.push_back(entry);
    }
    return out;
}

bool WrapScrollItemContent::IsHorizontal() const {
    const ManualBoundsScrollView* view = scrollView_.Get();
    return view && view->GetMovement() == ui::ScrollView::Movement::Horizontal;
}

ui::Panel* WrapScrollItemContent::Panel() {
    if (!panel_) {
        ManualBoundsScrollView* view = scrollView_.Get();
        panel_ = view ? view->ClipPanel() : nullptr;
        if (ui::Panel* panel = panel_.Get()) {
            // Whatever listened to this callback before is removed.
            panel->OnClipMove().Clear();
            panel->OnClipMove().Add(*this, [this] { Wrap(); });
        }
    }
    return panel_.Get();
}

void WrapScrollItemContent::Reposition() {
    const bool horizontal = IsHorizontal();
    engine::Vector3 at{0, 0, 0};
    // Inactive entries are counted too, so switching one off leaves no gap to close. Vertical
    // entries of heights 100, 50 and 80 land at y 0, -100 and -150.
    for (IWrapContent* entry : Items()) {
        entry->SetLocalPosition(at);
        if (horizontal) {
            at.x += entry->Size().x;
        } else {
            at.y -= entry->Size().y;
        }
    }
}

void WrapScrollItemContent::SortBasedOnScrollMovement() {
    const bool horizontal = IsHorizontal();
    std::stable_sort(items_.begin(), items_.end(), [horizontal](const auto& a, const auto& b) {
        const IWrapContent* ea = AsEntry(a);
        const IWrapContent* eb = AsEntry(b);
        // References without an entry go last and tie among themselves, which keeps the strict
        // ordering that stable_sort requires.
        if (!ea || !eb) return ea != nullptr;
        // Vertical lists run downwards, so the greater y comes first.
        return horizontal ? ea->LocalPosition().x < eb->LocalPosition().x
                          : ea->LocalPosition().y > eb->LocalPosition().y;
    });
    Reposition();
}

void WrapScrollItemContent::SortAlphabetically() {
    std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) {
        IWrapContent* ea = AsEntry(a);
        IWrapContent* eb = AsEntry(b);
        if (!ea || !eb) return ea != nullptr;
        return ea->SceneObject().Name() < eb->SceneObject().Name();
    });
    Reposition();
}

void WrapScrollItemContent::Wrap() {
    ui::Panel* panel = Panel();
    const engine::Transform* root = scrollContentRoot_.Get();
    if (!panel || !root) return;
    const bool horizontal = IsHorizontal();
    auto corners = panel->WorldCorners();
    // Entry positions are local to the root, so the panel's corners are brought into the same
    // space.
    for (auto& c : corners) c = root->InverseTransformPoint(c);
    const float baseLow = horizontal ? corners[0].x : corners[0].y;
    const float baseHigh = horizontal ? corners[2].x : corners[2].y;
    const float centre = (baseLow + baseHigh) / 2;
    const float clipOffset = horizontal ? panel->ClipOffset().x : panel->ClipOffset().y;
    const float rootAt = horizontal ? root->LocalPosition().x : root->LocalPosition().y;
    for (IWrapContent* entry : Items()) {
        float low = baseLow;
        float high = baseHigh;
        const engine::Vector2 size = entry->Size();
        const engine::Vector2 pivot = ui::Widget::PivotOffset(entry->Pivot());
        if (horizontal) {
            // The limits widen by how far an entry reaches from its pivot. For limits 0 and 300
            // and a width of 100, pivot 0 gives -100 to 300, pivot 0.5 gives -50 to 350, and
            // otherwise 0 to 400.
            if (pivot.x == 0) {
                low -= size.x;
            } else if (pivot.x == 0.5f) {
                low -= size.x / 2;
                high += size.x / 2;
            } else {
                high += size.x;
            }
        } else {
            // At pivot 1 the entry hangs down from its position, so the upper limit is the one
            // that moves.
            if (pivot.y == 1) {
                high += size.y;
            } else if (pivot.y == 0.5f) {
                low -= size.y / 2;
                high += size.y / 2;
            } else {
                low -= size.y;
            }
        }
        const engine::Vector3 p = entry->LocalPosition();
        const float d = (horizontal ? p.x : p.y) - centre + clipOffset - rootAt;
        // Both tests are strict: an entry exactly on a limit is switched off.
        const bool visible = low < d && d < high;
        engine::GameObject& object = entry->SceneObject();
        if (ui::UiCamera::IsHeldDown(object)) continue;  // the finger keeps what it holds
        // From here on only entries that change state are handled, which spares the scroll view
        // needless updates.
        if (object.ActiveSelf() == visible) continue;
        object.SetActive(visible);
        if (!visible) {
            if (ManualBoundsScrollView* view = scrollView_.Get()) view->UpdateScrolParams();
        }
    }
}

}  // namespace tarnvale
