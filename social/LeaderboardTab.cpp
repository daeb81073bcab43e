/*
 * Fills and animates a leaderboard tab. Init fetches the rows of the tab's board, sorts them,
 * clears the old list and gives the rows items, which CreateItem takes from the spares or copies
 * from a template; the wrapper is then laid out and the scroll view reset. Clear is the other half
 * of that cycle: it moves the live items into spareItems_ under their template path, where the
 * next Init finds them. Show and Hide go to the live items first and then play the tab's tween.
 */
#include "social/LeaderboardTab.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "foundation/ui/ManualBoundsScrollView.h"
#include "foundation/ui/WrapScrollItemContent.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Widget.h"
#include "presentation/TweensPlayer.h"
#include "social/LeaderboardManager.h"
#include "social/LeaderboardScrollCompositeItem.h"
#include "social/LeaderboardScrollTopItem.h"
#include "social/LeaderboardTypeJson.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(LeaderboardTab::Settings, leaderboardType, content)
TARNVALE_UI_EXTENDED_SETTINGS(LeaderboardListTab::Settings, LeaderboardTab::Settings, scrollList, contentWrapper,
                              topItemTemplate, upItemTemplate, centerItemTemplate, downItemTemplate)
TARNVALE_REGISTER_COMPONENT(LeaderboardLeagueTab);
TARNVALE_REGISTER_COMPONENT(LeaderboardFriendsTab);
TARNVALE_REGISTER_COMPONENT(LeaderboardLocalTab);

void LeaderboardTab::Show() {
    if (TweensPlayer* content = tabSettings_.content.Get()) content->PlayForward();
}

void LeaderboardTab::Hide() {
    if (TweensPlayer* content = tabSettings_.content.Get()) content->PlayReverse();
}

// The base keeps its own copy of the shared part, which Type() and the tween read; listSettings_
// holds the whole for the list code.
void LeaderboardListTab::Configure(const Settings& settings) {
    LeaderboardTab::Configure(settings);
    listSettings_ = settings;
}

// Strictly greater, as std::sort needs: with >= equal rows would each come before the other. Rows
// with equal points end up in no fixed order, and both pointers must be non-null.
bool LeaderboardListTab::SortHorizontal(const Row& a, const Row& b) { return a->points > b->points; }

void LeaderboardListTab::Init() {
    LeaderboardManager::Rows rows = LeaderboardManager::GetUsersBy(Type());
    // Null rows go before the empty check and the sort, so a board of nothing but nulls counts as
    // empty and the comparison can dereference freely.
    std::erase(rows, nullptr);
    if (rows.empty()) return;
    // Must come before the items are made: it turns the old ones into the spares that CreateItem
    // draws on.
    Clear();
    std::sort(rows.begin(), rows.end(), &LeaderboardListTab::SortHorizontal);
    const int count = static_cast<int>(rows.size());
    for (int i = 0; i < count; ++i) {
        const Row& row = rows[static_cast<std::size_t>(i)];
        // The stored row carries its place from now on.
        row->placeNumber = i + 1;
        if (i < 3) {
            if (LeaderboardScrollTopItem* item = CreateTopItem(std::to_string(i) + "-top-item")) {
                item->Init(row);
                item->Show();
            }
            continue;
        }
        LeaderboardScrollCompositeItem* item = nullptr;
        // Tested before the last-row case, so with 4 rows index 3 gets the up template and there
        // is no down item. With 6 rows, index 3 is up, 4 is center and 5 is down.
        if (i == 3) {
            item = CreateBottomItem("3-up-item", listSettings_.upItemTemplate);
        } else if (i == count - 1) {
            item = CreateBottomItem(std::to_string(i) + "-down-item", listSettings_.downItemTemplate);
        } else {
            item = CreateBottomItem(std::to_string(i) + "-center-item", listSettings_.centerItemTemplate);
        }
        // A row whose template fails is left out of the list but keeps its place number; the rows
        // after it still get their items.
        if (item == nullptr) continue;
        item->Init(row);
        item->Show();
        // Every second row is shaded by its index in the whole board: 3, 5, 7 and so on, so the
        // first entry below the top three has a shadow.
        item->ShowShadow(i % 2 == 1);
    }
    // Layout waits until all items are added, and the scroll reset comes last because its bounds
    // depend on where the items ended up.
    if (WrapScrollItemContent* wrapper = listSettings_.contentWrapper.Get()) wrapper->Reposition();
    ResetScroll();
}

void LeaderboardListTab::ResetScroll() {
    ManualBoundsScrollView* scroll = listSettings_.scrollList.Get();
    if (scroll == nullptr) return;
    scroll->NeedRecalculateBounds();
    const engine::Vector2 pivot = ui::Widget::PivotOffset(scroll->ContentPivot());
    // The vertical amount runs opposite to the pivot's y: a pivot offset of 1 gives 0, and an
    // offset of 0 gives 1.
    scroll->SetDragAmount(pivot.x, 1.0f - pivot.y, false);
    scroll->SetDragAmount(pivot.x, 1.0f - pivot.y, true);
}

void LeaderboardListTab::Clear() {
    // Out of sight at once and kept for the next filling.
    auto spare = [this](LeaderboardScrollItem& item, const std::string& templatePath) {
        item.GetGameObject().SetActive(false);
        spareItems_[templatePath].emplace_back(&item);
    };
    // Last first, so that the next filling takes them in their old order.
    for (auto it = compositeItems_.rbegin(); it != compositeItems_.rend(); ++it) {
        // The path stored with the entry is needed here, since list entries come from three
        // templates; top items share one, so its path is read from the settings.
        if (it->item) spare(*it->item, it->templatePath);
    }
    for (auto it = topItems_.rbegin(); it != topItems_.rend(); ++it) {
        if (*it) spare(**it, listSettings_.topItemTemplate.path);
    }
    topItems_.clear();
    compositeItems_.clear();
    // The wrapper has to let go of the items too, because CreateItem adds a reused item to it
    // again.
    if (WrapScrollItemContent* wrapper = listSettings_.contentWrapper.Get()) wrapper->Clear();
}

// Takes from the back of the template's list until an entry fits. A destroyed item gives a null
// pointer, which fails the cast just as an item of another kind does, and both are dropped from
// the spares on the way.
template <class Item>
Item* LeaderboardListTab::TakeSpareItem(const std::string& templatePath) {
    auto found = spareItems_.find(templatePath);
    if (found == spareItems_.end()) return nullptr;
    std::vector<engine::Ref<LeaderboardScrollItem>>& spare = found->second;
    while (!spare.empty()) {
        LeaderboardScrollItem* kept = spare.back().Get();
        spare.pop_back();
        if (auto* item = dynamic_cast<Item*>(kept)) return item;
    }
    return nullptr;
}

template <class Item>
Item* LeaderboardListTab::CreateItem(const std::string& itemName, const engine::TemplateRef& itemTemplate) {
    Item* item = TakeSpareItem<Item>(itemTemplate.path);
    if (item == nullptr) {
        const std::shared_ptr<const engine::Template> templ = itemTemplate.Load();
        if (!templ) {
            Console::Error("LeaderboardListTab", "CreateItem()", "no item template at",
                           engine::AsciiText::Printable(itemTemplate.path));
            return nullptr;
        }
        engine::GameObject& copy = engine::Instantiate(*templ);
        item = copy.GetComponent<Item>();
        if (item == nullptr) {
            Console::Error("LeaderboardListTab", "CreateItem()", "the template",
                           engine::AsciiText::Printable(itemTemplate.path), "holds no item of its kind");
            // Without this the unusable copy would stay in the scene with nothing here keeping
            // track of it.
            engine::DestroyNow(&copy);
            return nullptr;
        }
    }
    engine::GameObject& made = item->GetGameObject();
    // Read before the item joins the wrapper and written back afterwards, so that it keeps its own
    // scale and rotation whatever joining does to them.
    const engine::Quaternion rotation = made.GetTransform().LocalRotation();
    const engine::Vector3 scale = made.GetTransform().LocalScale();
    // A reused item was switched off by Clear, so it has to be woken here.
    made.SetActive(true);
    made.SetName(itemName);
    if (WrapScrollItemContent* wrapper = listSettings_.contentWrapper.Get()) wrapper->Add(*item);
    made.GetTransform().SetLocalScale(scale);
    made.GetTransform().SetLocalRotation(rotation);
    return item;
}

LeaderboardScrollTopItem* LeaderboardListTab::CreateTopItem(const std::string& itemName) {
    auto* item = CreateItem<LeaderboardScrollTopItem>(itemName, listSettings_.topItemTemplate);
    // Only items recorded here are reached by Show, Hide and the next Clear.
    if (item != nullptr) topItems_.emplace_back(item);
    return item;
}

LeaderboardScrollCompositeItem* LeaderboardListTab::CreateBottomItem(const std::string& itemName,
                                                                     const engine::TemplateRef& itemTemplate) {
    auto* item = CreateItem<LeaderboardScrollCompositeItem>(itemName, itemTemplate);
    if (item != nullptr) compositeItems_.push_back({item, itemTemplate.path});
    return item;
}

void LeaderboardListTab::Show() {
    for (const auto& item : topItems_) {
        if (item) item->Show();
    }
    for (const ListedItem& listed : compositeItems_) {
        if (listed.item) listed.item->Show();
    }
    LeaderboardTab::Show();
}

void LeaderboardListTab::Hide() {
    for (const auto& item : topItems_) {
        if (item) item->Hide();
    }
    for (const ListedItem& listed : compositeItems_) {
        if (listed.item) listed.item->Hide();
    }
    LeaderboardTab::Hide();
}

// A snapshot of plain pointers to the items still alive; it does not follow later fillings, so
// fetch it anew after Init or Clear.
std::vector<LeaderboardScrollTopItem*> LeaderboardListTab::TopItems() const {
    std::vector<LeaderboardScrollTopItem*> out;
    for (const auto& item : topItems_) {
        if (item) out.push_back(item.Get());
    }
    return out;
}

std::vector<LeaderboardScrollCompositeItem*> LeaderboardListTab::CompositeItems() const {
    std::vector<LeaderboardScrollCompositeItem*> out;
    for (const ListedItem& listed : compositeItems_) {
        if (listed.item) out.push_back(listed.item.Get());
    }
    return out;
}

}  // namespace tarnvale
