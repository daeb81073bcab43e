/*
 * Builds a scene out of the shop's slot widgets and joins them to the live item data. OnCreate
 * lays out copies of the templates from the settings; OnStart then binds the slot widgets to the
 * ThingsManager's slots, puts starting stacks into an empty bag or inventory, and refreshes the
 * widgets. After that, control comes back through callbacks: bound widgets ask for the highlight
 * and the sell bar, and the offer button opens the description panel. The widget lists filled by
 * Build are the state the later steps share, so Build has to run first.
 */
#include "screens/things/ThingSlotsTestScreen.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "foundation/flow/GameLayers.h"
#include "foundation/tools/Console.h"
#include "items/BagSlot.h"
#include "items/Inventory.h"
#include "items/InventorySlot.h"
#include "items/ThingsManager.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MathJson.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "profile/PlayersManager.h"
#include "screens/store/FastExchangeControl.h"
#include "screens/things/ShopBagSlot.h"
#include "screens/things/ShopInventorySlot.h"
#include "screens/things/ShopSellBar.h"
#include "screens/things/ThingDescriptionControl.h"

namespace tarnvale {

// The field names double as the JSON keys of the scene data, so renaming a field also changes the
// key it is read from. A key the scene leaves out keeps the default given in Settings.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ThingSlotsTestScreen::Settings, layoutRoot, inventorySlotTemplate,
                                                bagSlotTemplate, sellBarTemplate, descriptionTemplate, exchangeTemplate,
                                                inventoryMasks, bagSlotCount, inventoryOrigin, bagOrigin, step,
                                                sellBarPosition, descriptionPosition, exchangePosition, offerButton,
                                                offerThingId, bag, inventory)
TARNVALE_REGISTER_COMPONENT(ThingSlotsTestScreen);

namespace {

constexpr const char* kThingSlotsTestClass = "ThingSlotsTest";

struct ThingSlotsTestStack {
    std::string id;
    int count = 0;
};

// "id-count", or an id alone for one; nothing for an empty or unreadable entry.
std::optional<ThingSlotsTestStack> ThingSlotsTestParse(const std::string& entry) {
    // An empty entry stands for a slot left empty, so it returns nothing without logging an error.
    if (entry.empty()) return std::nullopt;
    // The last dash splits the entry, so an id may hold dashes itself: "a-b-3" gives the id "a-b"
    // and the count 3. "a-b" is refused rather than taken as a bare id, because "b" is no number.
    const std::size_t dash = entry.rfind('-');
    if (dash == std::string::npos) return ThingSlotsTestStack{entry, 1};
    int count = 0;
    const char* begin = entry.data() + dash + 1;
    const char* end = entry.data() + entry.size();
    const auto [at, error] = std::from_chars(begin, end, count);
    // The number must use up the whole tail and be at least 1: "a-3x" stops before the end, "a-0"
    // fails the range, and a value too large for int sets error. A dash in first place, as in
    // "-5", would leave an empty id.
    if (error != std::errc() || at != end || count <= 0 || dash == 0) {
        Console::Error(kThingSlotsTestClass, "FillFreshProfile()", "unreadable entry",
                       engine::AsciiText::Printable(entry));
        return std::nullopt;
    }
    return ThingSlotsTestStack{entry.substr(0, dash), count};
}

}  // namespace

void ThingSlotsTestScreen::RegisterScene() {
    GameLayers::Register();
    engine::SceneManager::RegisterFromData(kSceneName);
}

void ThingSlotsTestScreen::OnCreate() {
    Listen(PlayersManager::OnGoldCountChanged,
           [](int total, int change) { Console::Log(kThingSlotsTestClass, "gold", total, "change", change); });
    Listen(PlayersManager::OnRuneCountChanged,
           [](int total, int change) { Console::Log(kThingSlotsTestClass, "rune", total, "change", change); });
    // The offer button is optional; a scene without one still gets the slots.
    if (settings_.offerButton) Listen(settings_.offerButton->OnClick(), [this] { OpenOffer(); });
    Build();
}

// Makes one copy of a template under the layout root. It returns nullptr both for an empty path,
// which is silent because the scene may leave a part out, and for a template that does not load,
// which is logged. Callers have to check the result.
engine::GameObject* ThingSlotsTestScreen::Copy(const engine::TemplateRef& templ, engine::Vector2 at) {
    if (templ.path.empty()) return nullptr;
    const std::shared_ptr<const engine::Template> loaded = templ.Load();
    if (!loaded) {
        Console::Error(kThingSlotsTestClass, "Build()", "no template at", engine::AsciiText::Printable(templ.path));
        return nullptr;
    }
    engine::Transform* under = settings_.layoutRoot.Get();
    engine::GameObject& made = engine::Instantiate(*loaded, {at.x, at.y, 0}, engine::Quaternion(1, 0, 0, 0), under);
    // Sets the position again as a local one, so that the settings' coordinates count from the
    // layout root.
    made.GetTransform().SetLocalPosition({at.x, at.y, 0});
    return &made;
}

// The order matters: the exchange dialog is made before the description panel that is handed it,
// and the panel before the slots that are handed the panel. A part that could not be made is
// passed on as a null pointer.
void ThingSlotsTestScreen::Build() {
    if (engine::GameObject* bar = Copy(settings_.sellBarTemplate, settings_.sellBarPosition))
        sellBar_ = bar->GetComponent<ShopSellBar>();
    if (engine::GameObject* dialog = Copy(settings_.exchangeTemplate, settings_.exchangePosition))
        exchange_ = dialog->GetComponent<FastExchangeControl>();
    if (engine::GameObject* panel = Copy(settings_.descriptionTemplate, settings_.descriptionPosition)) {
        description_ = panel->GetComponent<ThingDescriptionControl>();
        if (description_) description_->SetExchangeDialog(exchange_.Get());
    }
    for (std::size_t i = 0; i < settings_.inventoryMasks.size(); ++i) {
        // Widgets run to the right from the origin, one step apart. With the default origin (-450,
        // 200) and step 100, the widget with i = 2 lands at (-250, 200).
        const engine::Vector2 at =
            settings_.inventoryOrigin + engine::Vector2(settings_.step * static_cast<float>(i), 0);
        engine::GameObject* made = Copy(settings_.inventorySlotTemplate, at);
        ShopInventorySlot* slot = made != nullptr ? made->GetComponent<ShopInventorySlot>() : nullptr;
        // A copy without the expected component is left out of the list, so the lists hold just
        // widgets that were found.
        if (slot == nullptr) continue;
        made->SetName("Inventory" + std::to_string(i));
        // BindWidgets later matches widgets to inventory slots by this mask, so it has to be set
        // here.
        slot->SetTypeMask(settings_.inventoryMasks[i]);
        slot->InitDecriptionPanel(description_.Get());
        inventorySlots_.emplace_back(slot);
    }
    for (int i = 0; i < settings_.bagSlotCount; ++i) {
        const engine::Vector2 at = settings_.bagOrigin + engine::Vector2(settings_.step * static_cast<float>(i), 0);
        engine::GameObject* made = Copy(settings_.bagSlotTemplate, at);
        ShopBagSlot* slot = made != nullptr ? made->GetComponent<ShopBagSlot>() : nullptr;
        if (slot == nullptr) continue;
        made->SetName("Bag" + std::to_string(i));
        slot->InitDecriptionPanel(description_.Get());
        bagSlots_.emplace_back(slot);
    }
}

void ThingSlotsTestScreen::OnStart() {
    // BindWidgets and FillFreshProfile dereference the manager without a check of their own; this
    // test is what lets them do so.
    if (ThingsManager::ExistingInstance() == nullptr) {
        Console::Error(kThingSlotsTestClass, "OnStart()", "the scene has no things manager; no slot is bound");
        return;
    }
    // Binding comes before filling because the starting stacks are added through the widgets,
    // which get their slot index in BindWidgets. The refresh comes last so that the widgets are
    // updated after the fill.
    BindWidgets();
    FillFreshProfile();
    for (const engine::Ref<ShopInventorySlot>& slot : inventorySlots_) {
        if (slot) slot->UpdateSlot(true);
    }
    for (const engine::Ref<ShopBagSlot>& slot : bagSlots_) {
        if (slot) slot->UpdateSlot(true);
    }
    LogBalances("ready");
}

void ThingSlotsTestScreen::BindWidgets() {
    ThingsManager& things = *ThingsManager::ExistingInstance();
    const std::vector<InventorySlot>& inventory = things.Inventory().Slots();
    // Marks the inventory slots already given to a widget. Without it, the two default widgets
    // with mask 96 would both be bound to the same slot.
    std::vector<bool> taken(inventory.size(), false);
    // The callbacks hold a Ref instead of a bare this and look it up on each call, so a call that
    // finds no screen does nothing.
    const engine::Ref<ThingSlotsTestScreen> self(this);
    const auto sellSelector = [self](bool shown) {
        if (ThingSlotsTestScreen* screen = self.Get()) screen->ShowSellBar(shown);
    };
    // Each widget takes the first slot left whose mask shares a kind with its own.
    for (const engine::Ref<ShopInventorySlot>& widget : inventorySlots_) {
        if (!widget) continue;
        int index = -1;
        for (std::size_t i = 0; i < inventory.size() && index < 0; ++i) {
            // Masks are bit sets, and one shared bit is enough. A widget with mask 96 (64 + 32)
            // takes a slot with mask 32, since 96 & 32 is 32, but not one with mask 16, since 96 &
            // 16 is 0.
            if (!taken[i] && (inventory[i].TypeMask() & widget->TypeMask()) != 0) index = static_cast<int>(i);
        }
        if (index < 0) {
            Console::Error(kThingSlotsTestClass, "BindWidgets()", "no inventory slot left for",
                           widget->GetGameObject().Name());
            continue;
        }
        taken[static_cast<std::size_t>(index)] = true;
        widget->Init(index, sellSelector);
        widget->SetIsAvailable(true);
    }
    const auto selector = [self](const std::optional<std::string>& thingId) {
        // The pointer refers to the string inside the callback's argument, so HighlightFor may use
        // it during the call but must not keep it. No id is passed on as nullptr, which clears the
        // highlight.
        if (ThingSlotsTestScreen* screen = self.Get()) screen->HighlightFor(thingId ? &*thingId : nullptr);
    };
    for (std::size_t i = 0; i < bagSlots_.size(); ++i) {
        ShopBagSlot* widget = bagSlots_[i].Get();
        if (widget == nullptr) continue;
        // Bag widgets are matched by position in the list, not by mask. If the bag has fewer slots
        // than the scene has widgets, the extra ones are logged and stay unbound.
        if (static_cast<int>(i) >= things.Bag().SlotCount()) {
            Console::Error(kThingSlotsTestClass, "BindWidgets()", "the bag has no slot for",
                           widget->GetGameObject().Name());
            continue;
        }
        widget->Init(static_cast<int>(i), selector, sellSelector);
        widget->SetIsAvailable(true);
        widget->SetTurnCollider(true);
    }
    if (ThingDescriptionControl* panel = description_.Get()) panel->InitSlotSource(this);
}

// Bag and inventory are tested separately, so an empty inventory is filled even when the bag
// already holds things. One stack anywhere in either is enough to leave that one alone, which
// keeps a saved profile from being topped up at each start.
void ThingSlotsTestScreen::FillFreshProfile() {
    ThingsManager& things = *ThingsManager::ExistingInstance();
    bool bagEmpty = true;
    for (const BagSlot& slot : things.Bag().Slots()) bagEmpty = bagEmpty && slot.IsEmpty();
    if (bagEmpty) {
        // Entries pair with widgets by index; the shorter list ends the loop, so surplus entries
        // are ignored. TryAdd's result is dropped on purpose: a refused stack does not stop the
        // ones after it.
        for (std::size_t i = 0; i < settings_.bag.size() && i < bagSlots_.size(); ++i) {
            const std::optional<ThingSlotsTestStack> stack = ThingSlotsTestParse(settings_.bag[i]);
            if (stack && bagSlots_[i]) (void)bagSlots_[i]->TryAdd(stack->id, stack->count);
        }
    }
    if (things.Inventory().GetAllThings().empty()) {
        for (std::size_t i = 0; i < settings_.inventory.size() && i < inventorySlots_.size(); ++i) {
            const std::optional<ThingSlotsTestStack> stack = ThingSlotsTestParse(settings_.inventory[i]);
            if (stack && inventorySlots_[i]) (void)inventorySlots_[i]->TryAdd(stack->id, stack->count);
        }
    }
}

// Builds a new list on each call and leaves out widgets that no longer exist, so positions in it
// can differ from those in inventorySlots_. The pointers are borrowed, not owned.
std::vector<IThingSlot*> ThingSlotsTestScreen::InventorySlots() const {
    std::vector<IThingSlot*> slots;
    for (const engine::Ref<ShopInventorySlot>& slot : inventorySlots_) {
        if (slot) slots.push_back(slot.Get());
    }
    return slots;
}

std::vector<IThingSlot*> ThingSlotsTestScreen::BagSlots() const {
    std::vector<IThingSlot*> slots;
    for (const engine::Ref<ShopBagSlot>& slot : bagSlots_) {
        if (slot) slots.push_back(slot.Get());
    }
    return slots;
}

void ThingSlotsTestScreen::HighlightFor(const std::string* thingId) {
    ThingsManager* things = ThingsManager::ExistingInstance();
    // Without an id or a manager the type is a default value. A null id never gets that value
    // tested, because the check on thingId below comes first.
    const InventoryType type =
        thingId != nullptr && things != nullptr ? things->GetThingType(*thingId) : InventoryType{};
    for (const engine::Ref<ShopBagSlot>& slot : bagSlots_) {
        if (slot) slot->SetIsSelected(thingId != nullptr);
    }
    for (const engine::Ref<ShopInventorySlot>& slot : inventorySlots_) {
        // A bag widget lights up for any thing, an inventory widget only if it supports the
        // thing's type.
        if (slot) slot->SetIsSelected(thingId != nullptr && slot->SupportType(type));
    }
}

void ThingSlotsTestScreen::ShowSellBar(bool shown) {
    ShopSellBar* bar = sellBar_.Get();
    if (bar == nullptr) return;
    if (shown) {
        bar->Show();
    } else {
        bar->ForceHide();
    }
}

void ThingSlotsTestScreen::OpenOffer() {
    ThingDescriptionControl* panel = description_.Get();
    if (panel == nullptr || settings_.offerThingId.empty()) return;
    // A false result leaves the panel as it is: it is neither shown nor logged as an offer.
    if (!panel->UpdateForBuy(settings_.offerThingId)) return;
    panel->Show();
    Console::Log(kThingSlotsTestClass, "offers", settings_.offerThingId);
}

void ThingSlotsTestScreen::LogBalances(const char* what) const {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    if (players == nullptr) return;
    Console::Log(kThingSlotsTestClass, what, "gold", players->Gold(), "rune", players->Rune());
}

}  // namespace tarnvale
