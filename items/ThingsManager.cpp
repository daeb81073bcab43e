/*
 * Holds the thing templates and manages the menu's things: the selected hero's inventory, the bag
 * and the timed locks on ids. OnCreate makes the templates as children; ThingTemplates registers
 * them by id and fills them from two tables on demand. GetThing makes filled copies, which
 * Inventory places according to a stored text such as "boots;1,ring;2". Changes to the inventory
 * or bag go back to the players manager, together with hero entries that could not be placed or
 * read. Each lock lives as long as its own timer, and a slot swap that falls short is undone.
 */
#include "items/ThingsManager.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/CsvFileReader.h"
#include "items/Inventory.h"
#include "items/InventorySlot.h"
#include "items/ThingBase.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MathJson.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "profile/LocalizationExtentions.h"
#include "profile/PlayersManager.h"
#include "profile/PreloadCSVConfigsManager.h"
#include "screens/shop/ShopPanelControl.h"
#include "screens/things/IThingSlot.h"
#include "units/CharacterClass.h"
#include "units/Hero.h"
#include "units/HeroManager.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

// Just the named fields are read, and absent keys keep their defaults: a class entry without a
// colour has a fully transparent one.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ThingClassData, thingClass, backlightColor, localizeKey)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ThingsManager::Settings, classData, templates)

TARNVALE_REGISTER_COMPONENT(ThingsManager);

namespace {

constexpr const char* kThingsManagerClass = "ThingsManager";

}  // namespace

ThingsManager::LockedThing::LockedThing(std::string id, Timer& timer, float time)
    : id_(std::move(id)), timer_(&timer), remainingTime_(time) {}

// ---- lifecycle ----

void ThingsManager::OnCreate() {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    // With no players manager to ask, the bag starts with 8 slots.
    bagSlotCount_ = players != nullptr ? players->ShopBugCount() : 8;
    // Makes an empty bag of that size; its stored text is read later, on the first call of Bag().
    RebuildBag();
    Listen(PlayersManager::OnCurrentPlayerRewriteOnClient, [this]() { UpdateThingsContainers(); });
    Listen(PlayersManager::OnCurrentPlayerChanged, [this]() { UpdateThingsContainers(); });
    for (const std::string& path : settings_.templates) {
        const std::shared_ptr<const engine::Template> templ = engine::Resources::LoadTemplate(path);
        // One bad path costs just its own template; the loop goes on with the rest.
        if (!templ) {
            Console::Error(kThingsManagerClass, "OnCreate()", "no thing template", engine::AsciiText::Printable(path));
            continue;
        }
        // Made as a child of the manager, because RegisterTemplates looks for templates among the
        // children.
        engine::GameObject& made =
            engine::Instantiate(*templ, {0, 0, 0}, {1, 0, 0, 0}, &GetGameObject().GetTransform());
        made.GetTransform().SetLocalPosition({0, 0, 0});
    }
    if (!*tablesLoaded_) LoadTables();
    // What a level's hero goes in with, for the log of a run.
    Listen(HeroManager::OnHeroSpawned, [](Hero& hero) {
        Console::Log(kThingsManagerClass, "hero", hero.GetGameObject().Name(), "carries",
                     "'" + FormatThings(hero.Things()) + "'", "damage", hero.Damage(), "extra damage per attack",
                     hero.Inventory().AdditionalDamage());
    });
}

void ThingsManager::OnStart() {
    // Ready before the first screen asks, so a bad template shows at once.
    Console::Log(kThingsManagerClass, ThingTemplates().size(), "thing templates ready");
}

void ThingsManager::OnDestroy() {
    // The menu's things go with the scene; their going stores nothing.
    Drop(inventorySave_);
    inventory_.reset();
}

// ---- the tables ----

void ThingsManager::LoadTables() {
    // Replaces the rows with the table's content. They are cleared before the check for bytes, so
    // a missing table leaves an empty list, not old rows.
    const auto read = [](const char* table, std::vector<CsvRow>& rows) {
        const std::vector<std::uint8_t> bytes = PreloadCSVConfigsManager::LoadCsvFile(table);
        rows.clear();
        if (bytes.empty()) {
            Console::Error(kThingsManagerClass, "LoadTables()", "table", table,
                           "is missing or empty; no thing is filled from it");
            return;
        }
        CsvFileReader reader(bytes);
        CsvRow row;
        if (!reader.ReadRow(row)) return;  // the header
        while (reader.ReadRow(row)) {
            // One row object is refilled by the reader, so a clone is kept. Rows without a first
            // cell are skipped, which lets FillFromTables read row[0] without a size check.
            if (!row.empty() && !row[0].empty()) rows.push_back(row.Clone());
        }
    };
    // Once a run, found or not: a missing table is told once.
    *tablesLoaded_ = true;
    read(kThingsTable, *loadedPreferences_);
    read(kReferencesTable, *thingsReferences_);
}

const std::vector<CsvRow>& ThingsManager::LoadedPreferences() {
    if (!*tablesLoaded_) LoadTables();
    return *loadedPreferences_;
}

const std::vector<CsvRow>& ThingsManager::ThingsReferences() {
    if (!*tablesLoaded_) LoadTables();
    return *thingsReferences_;
}

// The first row with the thing's id fills it and ends that search, while in the second table each
// matching row adds a parameter. Rows are compared by the id the thing already has, so a thing
// without a row keeps its template's values.
void ThingsManager::FillFromTables(ThingBase& thing) {
    for (const CsvRow& row : LoadedPreferences()) {
        if (row[0] == thing.Id()) {
            thing.Init(row);
            break;
        }
    }
    for (const CsvRow& row : ThingsReferences()) {
        if (row[0] == thing.Id()) thing.AddConditionalParameter(row);
    }
}

// Hero texts put "," between entries and ";" before a count, so an id holding one would be cut on
// reading: "a;b" would come back as the id "a". An empty id would be skipped altogether.
bool ThingsManager::IsStorableId(std::string_view id) {
    return !id.empty() && id.find_first_of(",;-|") == std::string_view::npos;
}

// ---- templates ----

void ThingsManager::RegisterTemplates() {
    for (engine::Transform* child : GetGameObject().GetTransform().Children()) {
        for (ThingBase* thing : child->GetGameObject().GetComponentsInChildren<ThingBase>()) {
            // Our own copies live here too; they are no templates.
            if (std::any_of(thingInstances_.begin(), thingInstances_.end(),
                            [&](const engine::Ref<ThingBase>& instance) { return instance.Get() == thing; }))
                continue;
            const std::string& id = thing->Id();
            if (!IsStorableId(id)) {
                Console::Error(kThingsManagerClass, "ThingTemplates()", "template", child->GetGameObject().Name(),
                               "has the id", engine::AsciiText::Printable(id),
                               ", which the stored texts cannot hold; it is not registered");
                continue;
            }
            // The first template found under an id stays; a later one with the same id is logged
            // and left out.
            if (thingTemplates_.contains(id)) {
                Console::Error(kThingsManagerClass, "ThingTemplates()", "a second template with the id",
                               engine::AsciiText::Printable(id), "is not registered");
                continue;
            }
            thing->Stop();
            thingTemplates_.emplace(id, thing);
        }
    }
}

// Works in two steps: registering while the map is empty, then filling once. isInit_ guards the
// filling because a second pass would call AddConditionalParameter on the same templates again.
const std::map<std::string, engine::Ref<ThingBase>>& ThingsManager::ThingTemplates() {
    if (thingTemplates_.empty()) RegisterTemplates();
    if (!isInit_) {
        for (auto& [id, templ] : thingTemplates_) {
            if (ThingBase* thing = templ.Get()) FillFromTables(*thing);
        }
        isInit_ = true;
    }
    return thingTemplates_;
}

// Gives null for an unknown id without a message; TemplateFor is the variant that logs.
ThingBase* ThingsManager::GetTemplate(std::string_view id) {
    const auto& templates = ThingTemplates();
    const auto found = templates.find(std::string(id));
    return found == templates.end() ? nullptr : found->second.Get();
}

// The operation is the caller's name, so the log tells which question was asked with the unknown
// id.
ThingBase* ThingsManager::TemplateFor(std::string_view id, const char* operation) {
    ThingBase* templ = GetTemplate(id);
    if (templ == nullptr)
        Console::Error(kThingsManagerClass, operation, "no thing template with the id",
                       engine::AsciiText::Printable(id));
    return templ;
}

// This getter and those below share one pattern: an unknown id is logged through TemplateFor and
// answered with a neutral value, such as an empty text, 0, the Base class or false. Callers cannot
// tell that answer from a real value of the same kind.
std::string ThingsManager::GetThingIconName(std::string_view id) {
    ThingBase* templ = TemplateFor(id, "GetThingIconName()");
    return templ != nullptr ? templ->IconName() : std::string();
}

std::string ThingsManager::GetThingName(std::string_view id) {
    ThingBase* templ = TemplateFor(id, "GetThingName()");
    return templ != nullptr ? templ->Name() : std::string();
}

std::string ThingsManager::GetThingDescription(std::string_view id) {
    ThingBase* templ = TemplateFor(id, "GetThingDescription()");
    return templ != nullptr ? templ->Description() : std::string();
}

std::string ThingsManager::GetThingShortInfo(std::string_view id) {
    ThingBase* templ = TemplateFor(id, "GetThingShortInfo()");
    return templ != nullptr ? templ->ShortInfo() : std::string();
}

InventoryType ThingsManager::GetThingType(std::string_view id) {
    ThingBase* templ = TemplateFor(id, "GetThingType()");
    return templ != nullptr ? templ->Type() : InventoryType{};
}

ThingClassType ThingsManager::GetThingClassByThingId(std::string_view id) {
    ThingBase* templ = TemplateFor(id, "GetThingClassByThingId()");
    return templ != nullptr ? templ->ThingClass() : ThingClassType::Base;
}

int ThingsManager::GetMinHeroLeveForThingById(std::string_view id) {
    ThingBase* templ = TemplateFor(id, "GetMinHeroLeveForThingById()");
    return templ != nullptr ? templ->MinHeroLevel() : 0;
}

float ThingsManager::GetThingRankByThingId(std::string_view id) {
    ThingBase* templ = TemplateFor(id, "GetThingRankByThingId()");
    return templ != nullptr ? templ->Rank() : 0.0f;
}

int ThingsManager::GetSupportHeroesClassForThingById(std::string_view id) {
    ThingBase* templ = TemplateFor(id, "GetSupportHeroesClassForThingById()");
    return templ != nullptr ? templ->ValidHeroesClass() : 0;
}

bool ThingsManager::IsThingAvailableForUse(std::string_view id) {
    ThingBase* templ = TemplateFor(id, "IsThingAvailableForUse()");
    return templ != nullptr && templ->AvailableForUse();
}

engine::Color ThingsManager::GetColorByThingId(std::string_view id) {
    return GetColorByThingClass(GetThingClassByThingId(id));
}

// The first entry for the class decides; a class without an entry gets a fully transparent colour.
engine::Color ThingsManager::GetColorByThingClass(ThingClassType thingClass) const {
    for (const ThingClassData& data : settings_.classData) {
        if (data.thingClass == thingClass) return data.backlightColor;
    }
    return {0, 0, 0, 0};
}

std::string ThingsManager::GetLocalizeKeyByThingClass(ThingClassType thingClass) const {
    for (const ThingClassData& data : settings_.classData) {
        if (data.thingClass == thingClass) return data.localizeKey;
    }
    return {};
}

// A required hero type overrules the class mask. Otherwise the hero's class is tested as a bit: a
// mask of 5 holds 4 and 1, so a class of value 4 passes and one of value 2 does not.
bool ThingsManager::IsValidHeroesForThing(const ThingBase& thing, HeroType heroType) {
    if (thing.RequiredHeroType() != HeroType::None) return thing.RequiredHeroType() == heroType;
    return (thing.ValidHeroes() & static_cast<int>(SelectHeroManager::GetClassByType(heroType))) != 0;
}

bool ThingsManager::IsValidHeroesForThing(std::string_view id, HeroType heroType) {
    ThingBase* templ = TemplateFor(id, "IsValidHeroesForThing()");
    return templ != nullptr && IsValidHeroesForThing(*templ, heroType);
}

std::string ThingsManager::GetThingRequiredClasses(std::string_view id) {
    ThingBase* templ = TemplateFor(id, "GetThingRequiredClasses()");
    if (templ == nullptr) return {};
    if (templ->RequiredHeroType() != HeroType::None)
        return LocalizationExtentions::Localized(templ->RequiredHeroType());
    std::string text;
    // This fixed order, not the order of the bits, decides how the classes are listed.
    for (CharacterClassEnum type : {CharacterClassEnum::Mage, CharacterClassEnum::Range, CharacterClassEnum::Rogue,
                                    CharacterClassEnum::Warrior}) {
        if ((templ->ValidHeroes() & static_cast<int>(type)) == 0) continue;
        text += LocalizationExtentions::Localized(type) + ",";
    }
    // Each name was added with a comma after it, so the last one goes; with no class matched there
    // is nothing to cut.
    if (!text.empty()) text.pop_back();
    return text;
}

// Expects a single type. A value that matches no case, such as several types combined, gives 0,
// the same index as weapons.
int ThingsManager::GetIndexByInventoryType(InventoryType type) {
    switch (type) {
        case InventoryType::Weapons: return 0;
        case InventoryType::Clothes: return 1;
        case InventoryType::Armors: return 2;
        case InventoryType::Jewels: return 3;
        case InventoryType::Shoes: return 4;
        case InventoryType::Scrolls: return 5;
        case InventoryType::Bottles: return 6;
        case InventoryType::Books: return 7;
    }
    return 0;
}

// ---- instances ----

ThingBase* ThingsManager::GetThing(std::string_view id, Hero* owner) {
    const std::string path = std::string(kThingsFolder) + std::string(id);
    // Tested before loading, since the id becomes part of a resource path; an empty one would
    // leave the bare folder.
    if (id.empty() || !engine::Resources::IsValidPath(path)) {
        Console::Error(kThingsManagerClass, "GetThing()", "thing id", engine::AsciiText::Printable(id),
                       "is not a valid identifier");
        return nullptr;
    }
    const std::shared_ptr<const engine::Template> templ = engine::Resources::LoadTemplate(path);
    if (!templ) {
        Console::Error(kThingsManagerClass, "GetThing()", "no thing template", path);
        return nullptr;
    }
    (void)ThingTemplates();
    // The templates are registered before this copy exists. It becomes a child of the manager too,
    // and until it stands in thingInstances_ RegisterTemplates could not tell it from a template.
    engine::GameObject& copy = engine::Instantiate(*templ, {0, 0, 0}, {1, 0, 0, 0}, &GetGameObject().GetTransform());
    copy.SetName(templ->name + "_instance");
    auto* thing = copy.GetComponent<ThingBase>();
    // The id inside the template must equal the requested one; otherwise the copy is destroyed
    // again and the caller gets null.
    if (thing == nullptr || thing->Id() != id) {
        Console::Error(kThingsManagerClass, "GetThing()", "template", path, "holds no thing with id", std::string(id));
        engine::Destroy(&copy);
        return nullptr;
    }
    // The copy carries what the template was filled with.
    FillFromTables(*thing);
    // Copies that went are forgotten here; no subscription outlives one.
    std::erase_if(thingInstances_, [](const engine::Ref<ThingBase>& held) { return !held || held->IsDestroyed(); });
    thing->SetLastOwner(owner);
    // Recorded at the end, when the copy has passed its checks and been filled.
    thingInstances_.emplace_back(thing);
    return thing;
}

// Removes the thing from the list and, on the same pass, references that have become empty.
void ThingsManager::ThingInstanceDestroed(ThingBase& thing) {
    std::erase_if(thingInstances_, [&](const engine::Ref<ThingBase>& held) { return !held || held.Get() == &thing; });
}

// Counts live copies; destroyed ones can still be in the list until the next GetThing sweeps them
// out.
int ThingsManager::InstanceCount() const {
    return static_cast<int>(
        std::count_if(thingInstances_.begin(), thingInstances_.end(),
                      [](const engine::Ref<ThingBase>& held) { return held && !held->IsDestroyed(); }));
}

// ---- the menu's inventory ----

tarnvale::Inventory& ThingsManager::Inventory() {
    // Built on the first call and then kept until ForgetInventory or SetInventory replaces it.
    if (inventory_) return *inventory_;
    SelectHeroManager* select = SelectHeroManager::ExistingInstance();
    CharacterClass* parameters = select != nullptr ? select->SelectedHeroParameters() : nullptr;
    inventory_ = std::make_shared<tarnvale::Inventory>(
        tarnvale::Inventory::HeroSlots(),
        parameters != nullptr ? LayerRef<IParametersContainer>(*parameters) : LayerRef<IParametersContainer>());
    const HeroType heroType = SelectHeroManager::SelectedHeroType();
    // The refused things are counted afresh below. Without this, KeepUnplacedThings would add to
    // the old number: 2 refused twice would be stored as 4.
    ForgetUnplacedThings(heroType);
    Hero* current = HeroManager::CurrentHero();
    // Counts come from stored text: no more copies than an inventory holds.
    int room = Hero::ThingsCapacity();
    for (const auto& [id, count] : GetHeroThings(heroType)) {
        // With room for 3 and a stored count of 5, 3 copies are made, no room is left and 2 start
        // out as refused. The clamp also keeps a huge stored count from driving the loop.
        const int made = std::clamp(count, 0, room);
        room -= made;
        int refused = count - made;
        for (int i = 0; i < made; ++i) {
            ThingBase* thing = GetThing(id, current);
            if (thing == nullptr) {
                // A failed id would fail for its other copies too, so those still to be made are
                // counted at once: with made at 3 and i at 0, 3 are added.
                refused += made - i;
                break;
            }
            if (!inventory_->TryAdd(*thing, current)) {
                // A copy that no slot took has no holder, so it is destroyed here; its count is
                // kept as refused.
                thing->Destroy();
                ++refused;
            }
        }
        if (refused > 0) {
            Console::Error(kThingsManagerClass, "Inventory()", refused, "of", engine::AsciiText::Printable(id),
                           "cannot be carried by the selected hero; they stay stored");
            KeepUnplacedThings(heroType, id, refused);
        }
    }
    // Listening starts after the filling; a change raised in between would store a half-filled
    // inventory over the player's text.
    ListenToInventory();
    return *inventory_;
}

void ThingsManager::ListenToInventory() {
    // The old subscription goes first, so one inventory at a time is saved.
    Drop(inventorySave_);
    if (inventory_) {
        inventorySave_ =
            Listen(inventory_->OnInventoryChanged, [this](tarnvale::Inventory& changed) { SaveThings(changed); });
    }
}

void ThingsManager::ForgetInventory() {
    if (!inventory_) return;
    // Must come before Clear: a change raised by the clearing would otherwise store the hero's
    // things as an empty list.
    Drop(inventorySave_);
    inventory_->Clear();
    inventory_.reset();
}

void ThingsManager::SetInventory(std::shared_ptr<tarnvale::Inventory> source) {
    // Handing in the inventory already held must not clear it. With a null source nothing is
    // listened to, and the next call of Inventory() builds a new one from the stored text.
    if (inventory_ && inventory_ != source) ForgetInventory();
    inventory_ = std::move(source);
    ListenToInventory();
}

void ThingsManager::SaveThings(tarnvale::Inventory& inventory) {
    SetHeroThings(SelectHeroManager::SelectedHeroType(), inventory.GetAllThings());
}

void ThingsManager::UpdateThingsContainers() {
    // The old player's inventory goes without being saved, since by now the stored text may belong
    // to another player.
    ForgetInventory();
    // Another player: its own bag size first, so its text reads whole.
    const PlayersManager* players = PlayersManager::ExistingInstance();
    // Without a players manager the present size is kept, not the 8 used at creation.
    bagSlotCount_ = players != nullptr ? players->ShopBugCount() : bagSlotCount_;
    RebuildBag();
    (void)Bag();
}

// ---- the stored hero things ----

namespace {

// One entry's count: a missing, unreadable or non-positive one counts 1, and
// digits past the int range count as many as an int holds.
int StoredThingCount(std::string_view digits) {
    int parsed = 0;
    const char* last = digits.data() + digits.size();
    // On overflow from_chars still moves past the digits and leaves parsed alone, so such a text
    // passes the end check below and is told apart by its error code.
    const auto [end, error] = std::from_chars(digits.data(), last, parsed);
    // The minus sign is tested before the overflow, because a hugely negative number reports the
    // same error and would otherwise count as INT_MAX. So "", "-3" and "5x" give 1.
    if (end != last || digits.empty() || digits.front() == '-') return 1;
    if (error == std::errc::result_out_of_range) return INT_MAX;
    return error == std::errc{} && parsed > 0 ? parsed : 1;
}

// Whether a count reads as one: digits only, above zero (past the int range
// too, which saturates).
bool ThingsManagerCountReads(std::string_view digits) {
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // Rejects zeros in any length: "0" and "00" do not read as a count, "007" does.
    return std::any_of(digits.begin(), digits.end(), [](char c) { return c != '0'; });
}

// Calls `visit(entry, id, count text or nothing)` for every entry with an id
// of a stored text; the count text ends at the entry's next ";".
template <class Visit>
void ThingsManagerForEachEntry(std::string_view text, Visit&& visit) {
    std::size_t start = 0;
    // The bound includes the text's size, so a text ending in a comma yields one last empty entry,
    // which is skipped for having no id. The text "boots;2,ring" leads to two visits: "boots" with
    // the count text "2" and "ring" with none.
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string_view entry =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        const std::size_t semicolon = entry.find(';');
        const std::string_view id = entry.substr(0, semicolon);
        if (!id.empty()) {
            // Stays unset when the entry has no ";" at all. That differs from an empty count:
            // "ring" has none, "ring;" has an empty one, and ReadHeroThingsText treats the two
            // differently.
            std::optional<std::string_view> countText;
            if (semicolon != std::string_view::npos) {
                const std::string_view rest = entry.substr(semicolon + 1);
                // Whatever follows a second ";" is left out of the count, so "a;2;x" still has the
                // count text "2".
                countText = rest.substr(0, rest.find(';'));
            }
            visit(entry, id, countText);
        }
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
}

// Repeated ids add up: "a;1,b;1,a;2" gives a 3, b 1 and a total of 4. Sums are formed in long long
// and stop at INT_MAX, so saturated counts cannot overflow.
void ThingsManagerAddCount(ThingsManager::StoredThings& stored, std::string_view id, int count) {
    int& held = stored.counts[std::string(id)];
    held = static_cast<int>(std::min<long long>(static_cast<long long>(held) + count, INT_MAX));
    stored.total = static_cast<int>(std::min<long long>(static_cast<long long>(stored.total) + count, INT_MAX));
}

}  // namespace

// The lenient reading: an entry with an unreadable count still counts as one thing.
ThingsManager::StoredThings ThingsManager::CountThings(std::string_view text) {
    StoredThings stored;
    ThingsManagerForEachEntry(
        text, [&stored](std::string_view, std::string_view id, std::optional<std::string_view> countText) {
            ThingsManagerAddCount(stored, id, countText ? StoredThingCount(*countText) : 1);
        });
    return stored;
}

ThingsManager::HeroThingsText ThingsManager::ReadHeroThingsText(std::string_view text) {
    StoredThings stored;
    HeroThingsText read;
    ThingsManagerForEachEntry(
        text, [&stored, &read](std::string_view entry, std::string_view id, std::optional<std::string_view> countText) {
            // The strict reading keeps such an entry whole instead of guessing a count, so it can
            // be written back unchanged. From "a;2,b;x,c" come the counts a 2 and c 1, with "b;x"
            // set aside.
            if (countText && !ThingsManagerCountReads(*countText)) {
                read.unreadable.emplace_back(entry);
                return;
            }
            ThingsManagerAddCount(stored, id, countText ? StoredThingCount(*countText) : 1);
        });
    read.counts = std::move(stored.counts);
    return read;
}

std::map<std::string, int> ThingsManager::ParseThings(std::string_view text) {
    StoredThings stored = CountThings(text);
    const int capacity = Hero::ThingsCapacity();
    if (stored.total <= capacity) return std::move(stored.counts);
    // More than any inventory holds: kept in identifier order while they fit.
    int room = capacity;
    for (auto& [id, count] : stored.counts) {
        // With a capacity of 6 and stored counts of a 4, b 5 and c 1, a keeps 4, b gets the
        // remaining 2 and c drops to 0, which the erase below removes.
        count = std::min(count, room);
        room -= count;
    }
    std::erase_if(stored.counts, [](const auto& entry) { return entry.second == 0; });
    Console::Error("ThingsManager", "ParseThings()", "stored things hold", stored.total, "things, an inventory",
                   capacity, ": the rest is left out");
    return std::move(stored.counts);
}

std::string ThingsManager::FormatThings(const std::vector<ThingBase*>& things) { return FormatThings(things, {}); }

std::string ThingsManager::FormatThings(const std::vector<ThingBase*>& things,
                                        const std::vector<std::pair<std::string, int>>& after) {
    // Kept in the order the things were first met.
    std::vector<std::pair<std::string, int>> counts;
    // Things are grouped by id at the place of their first appearance. Sword, ring, sword with a
    // further 2 rings in `after` gives "sword;2,ring;3".
    for (const ThingBase* thing : things) {
        auto found =
            std::find_if(counts.begin(), counts.end(), [&](const auto& entry) { return entry.first == thing->Id(); });
        if (found == counts.end()) {
            counts.emplace_back(thing->Id(), 1);
        } else {
            ++found->second;
        }
    }
    for (const auto& kept : after) {
        const std::string& id = kept.first;
        const int count = kept.second;
        auto found = std::find_if(counts.begin(), counts.end(), [&id](const auto& entry) { return entry.first == id; });
        if (found == counts.end()) {
            counts.emplace_back(id, count);
        } else {
            // Kept counts can already be saturated, so the sum is formed in long long and capped.
            found->second =
                static_cast<int>(std::min<long long>(static_cast<long long>(found->second) + count, INT_MAX));
        }
    }
    std::string text;
    for (const auto& [id, count] : counts) {
        if (!text.empty()) text += ',';
        text += id + ';' + std::to_string(count);
    }
    return text;
}

std::map<std::string, int> ThingsManager::GetHeroThings(HeroType heroType) {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    // Cleared even if there is no players manager, so entries read earlier are not written into a
    // later save.
    unreadable_->erase(heroType);
    if (players == nullptr) return {};
    // Uncut: the loaders make no more than an inventory holds and keep the rest stored.
    HeroThingsText read = ReadHeroThingsText(players->GetHeroThings(heroType));
    for (const std::string& entry : read.unreadable) {
        Console::Error(kThingsManagerClass, "GetHeroThings()", "stored thing entry",
                       "'" + engine::AsciiText::Printable(entry) + "'", "of", ToString(heroType),
                       "has no readable count; it stays stored as it is");
    }
    // Remembered per hero type for SetHeroThings, which puts them back into the text.
    if (!read.unreadable.empty()) (*unreadable_)[heroType] = std::move(read.unreadable);
    return std::move(read.counts);
}

void ThingsManager::SetHeroThings(HeroType heroType, const std::vector<ThingBase*>& things) {
    PlayersManager* players = PlayersManager::ExistingInstance();
    if (players == nullptr) return;
    const auto kept = unplaced_->find(heroType);
    // The text replaces the whole stored one, so it must hold more than the carried things: the
    // unplaced ones are merged in by id here. Leaving them out would delete them at the next
    // change of the inventory.
    std::string text = kept == unplaced_->end() ? FormatThings(things) : FormatThings(things, kept->second);
    // Written back as they stood, after everything the text can count.
    if (const auto raw = unreadable_->find(heroType); raw != unreadable_->end()) {
        for (const std::string& entry : raw->second) {
            // The comma goes in between entries, so a text made of unreadable entries alone does
            // not start with one.
            if (!text.empty()) text += ',';
            text += entry;
        }
    }
    players->SetHeroThings(heroType, text);
}

// Adds to what is already kept for the id; a count of 0 or less, or an empty id, is ignored.
void ThingsManager::KeepUnplacedThings(HeroType heroType, std::string_view id, int count) {
    if (count <= 0 || id.empty()) return;
    std::vector<std::pair<std::string, int>>& kept = (*unplaced_)[heroType];
    const auto found = std::find_if(kept.begin(), kept.end(), [&](const auto& entry) { return entry.first == id; });
    if (found == kept.end()) {
        kept.emplace_back(std::string(id), count);
    } else {
        found->second = static_cast<int>(std::min<long long>(static_cast<long long>(found->second) + count, INT_MAX));
    }
}

void ThingsManager::ForgetUnplacedThings(HeroType heroType) { unplaced_->erase(heroType); }

// ---- the bag ----

void ThingsManager::RebuildBag() {
    // The save subscription of the old bag is dropped before that bag is replaced, and the new bag
    // gets its own.
    Drop(bagSave_);
    bag_ = std::make_unique<BagContainer>(bagSlotCount_);
    bagSave_ = Listen(bag_->OnBagChanged, [this]() { SaveBag(); });
}

BagContainer& ThingsManager::Bag() {
    if (!bag_) RebuildBag();
    // A rebuilt bag is not yet filled, so the first access reads the stored text. If that text
    // holds 12 items and the bag 8 slots, 4 slots are added and 12 becomes the player's slot count
    // as well.
    if (!bag_->IsInit()) {
        PlayersManager* players = PlayersManager::ExistingInstance();
        const std::string text = players != nullptr ? players->BagThings() : std::string();
        const int items = BagContainer::ItemCount(text);
        // A text of another size is read whole, and the bag takes its size:
        // nothing of it is dropped or kept for the next player.
        if (!text.empty() && items != bag_->SlotCount()) {
            Console::Error(kThingsManagerClass, "Bag()", "the stored bag holds", items, "slots, the bag",
                           bag_->SlotCount(), "; the bag takes the stored size");
            while (bag_->SlotCount() < items) (void)bag_->AddSlot();
            while (bag_->SlotCount() > items) bag_->RemoveSlot();
            bagSlotCount_ = items;
            if (players != nullptr) players->SetShopBugCount(items);
        }
        // Comes after the resizing, so the bag has as many slots as the text has items.
        bag_->Init(text);
    }
    return *bag_;
}

void ThingsManager::SaveBag() {
    // The shop may add or cut a row now; the text then has its new size.
    (void)ActionExtension::SafeInvoke(OnBagChanged);
    if (PlayersManager* players = PlayersManager::ExistingInstance()) players->SetBagThings(Bag().Serialize());
}

void ThingsManager::AddBugSlots(int count) {
    if (count <= 0) return;
    // The member, the player's stored count and the bag itself have to stay in step, so all three
    // are changed here.
    bagSlotCount_ += count;
    if (PlayersManager* players = PlayersManager::ExistingInstance()) players->SetShopBugCount(bagSlotCount_);
    for (int i = 0; i < count; ++i) (void)Bag().AddSlot();
}

void ThingsManager::RemoveBugSlots(int count) {
    if (count <= 0) return;
    // The count stops at 0: taking 10 from 8 slots leaves 0, not -2.
    bagSlotCount_ = std::max(0, bagSlotCount_ - count);
    if (PlayersManager* players = PlayersManager::ExistingInstance()) players->SetShopBugCount(bagSlotCount_);
    for (int i = 0; i < count; ++i) Bag().RemoveSlot();
}

// ---- locks ----

void ThingsManager::LockThing(std::string_view id, float seconds) {
    // An id has one lock at most. Locking it again restarts the running timer with the new time
    // and keeps the subscriptions.
    for (const std::unique_ptr<Lock>& lock : lockedThings_) {
        if (lock->thing.Id() != id) continue;
        if (Timer* timer = lock->thing.GetTimer()) timer->StartTimer(seconds);
        return;
    }
    // A lock without a time would hold the id for the rest of the level.
    if (seconds <= 0) {
        Console::Error(kThingsManagerClass, "LockThing()", "a lock of", seconds, "seconds for",
                       engine::AsciiText::Printable(id), "takes none");
        return;
    }
    TimerManager* timers = TimerManager::Instance();
    if (timers == nullptr) return;
    Timer& timer = timers->GetTimer(GetGameObject(), false);
    timer.StartTimer(seconds);
    auto lock = std::make_unique<Lock>(Lock{LockedThing(std::string(id), timer, seconds), {}, {}});
    // The lock lives on the heap, so this pointer, which the listener below captures, stays valid
    // when the vector grows or the unique_ptr is moved.
    LockedThing* locked = &lock->thing;
    // The end of the time removes the lock; the listener knows just the timer, hence the overload
    // that searches by timer.
    lock->timeOut = Listen(timer.OnTimeOutTick, [this](Timer& done) { UnlockThing(done); });
    lock->remaining =
        Listen(timer.OnTimeOutTickRemainingTime, [locked](float left) { locked->UpdateRemainingTime(left); });
    lockedThings_.push_back(std::move(lock));
}

// Null means the id is not locked. The pointer is valid until the id is unlocked, so it should not
// be held across frames.
const ThingsManager::LockedThing* ThingsManager::GetLockedThing(std::string_view id) const {
    for (const std::unique_ptr<Lock>& lock : lockedThings_) {
        if (lock->thing.Id() == id) return &lock->thing;
    }
    return nullptr;
}

void ThingsManager::UnlockThing(std::string_view id) {
    const auto found = std::find_if(lockedThings_.begin(), lockedThings_.end(),
                                    [&](const std::unique_ptr<Lock>& lock) { return lock->thing.Id() == id; });
    if (found == lockedThings_.end()) return;
    // Taken out of the list but still owned here, so the id no longer counts as locked while its
    // handles and timer can still be used below.
    std::unique_ptr<Lock> lock = std::move(*found);
    lockedThings_.erase(found);
    // Both subscriptions end before the timer is stopped, so stopping it cannot call back into
    // this lock.
    Drop(lock->timeOut);
    Drop(lock->remaining);
    if (Timer* timer = lock->thing.GetTimer()) {
        timer->StopTimer();
        // The timer was obtained for this lock, so it goes with it; otherwise each lock would
        // leave one behind on the manager's object.
        engine::Destroy(timer);
    }
}

void ThingsManager::UnlockThing(Timer& timer) {
    for (const std::unique_ptr<Lock>& lock : lockedThings_) {
        if (lock->thing.GetTimer() == &timer) {
            // A copy of its own, so the view passed on does not depend on the lock that is about
            // to be removed.
            const std::string id = lock->thing.Id();
            UnlockThing(id);
            return;
        }
    }
}

// ---- slot widgets ----

bool ThingsManager::CanSwapSlotContent(const IThingSlot& from, const IThingSlot& to) {
    // Each side must be able to hold the other's whole count: a source with capacity 1 cannot swap
    // with a slot holding 5. An empty source or equal ids are refused, while an empty target is
    // allowed and makes the swap a plain move.
    const std::string fromId = from.ThingId();
    if (fromId.empty()) return false;
    if (fromId == to.ThingId()) return false;
    if (from.Capacity() < to.Count()) return false;
    return to.Capacity() >= from.Count();
}

bool ThingsManager::SwapSlotContent(IThingSlot& from, IThingSlot& to) {
    if (!CanSwapSlotContent(from, to)) return false;
    // Ids and counts are copied before the first step, because the slots change underneath while
    // the swap runs.
    const std::string fromId = from.ThingId();
    const int fromCount = from.Count();
    const std::string toId = to.ThingId();
    const int toCount = to.Count();
    // Each step done leaves its undo; a step that moves less undoes them all.
    std::vector<std::function<void()>> undo;
    // Undoes in reverse order, so each undo finds the slots as its step left them. It returns
    // false so that callers can return its result directly.
    const auto rollBack = [&undo]() {
        for (auto step = undo.rbegin(); step != undo.rend(); ++step) (*step)();
        return false;
    };
    // TryRemove and TryAdd give the number they did not move. If 5 are asked for and 2 are not
    // taken, 3 were, and the undo puts back 3.
    const int notTaken = from.TryRemove(fromId, fromCount);
    if (fromCount - notTaken > 0)
        undo.emplace_back([&from, fromId, taken = fromCount - notTaken]() { (void)from.TryAdd(fromId, taken); });
    if (notTaken != 0) return rollBack();
    // An empty target has nothing to give back, so the exchange shrinks to a removal and an
    // addition.
    if (!toId.empty() && toCount > 0) {
        const int notGiven = from.TryAdd(toId, toCount);
        if (toCount - notGiven > 0)
            undo.emplace_back([&from, toId, given = toCount - notGiven]() { (void)from.TryRemove(toId, given); });
        if (notGiven != 0) return rollBack();
        const int notLeft = to.TryRemove(toId, toCount);
        if (toCount - notLeft > 0)
            undo.emplace_back([&to, toId, left = toCount - notLeft]() { (void)to.TryAdd(toId, left); });
        if (notLeft != 0) return rollBack();
    }
    const int notPut = to.TryAdd(fromId, fromCount);
    if (notPut != 0) {
        // The last step has no undo entry, so the part that did fit is taken out here before the
        // earlier steps are rolled back.
        if (fromCount - notPut > 0) (void)to.TryRemove(fromId, fromCount - notPut);
        return rollBack();
    }
    return true;
}

// ---- free slots ----

bool ThingsManager::IsEquipmentFull(const tarnvale::Inventory& inventory) {
    // Slots that support scrolls do not count as equipment, so an empty one does not keep the
    // equipment from being full.
    for (const InventorySlot& slot : inventory.Slots()) {
        if (!slot.SupportType(InventoryType::Scrolls) && slot.IsEmpty()) return false;
    }
    return true;
}

InventoryType ThingsManager::RandomEmptyEquipment(const tarnvale::Inventory& inventory) {
    std::vector<std::int32_t> empty;
    for (const InventorySlot& slot : inventory.Slots()) {
        if (!slot.SupportType(InventoryType::Scrolls) && slot.IsEmpty()) empty.push_back(slot.TypeMask());
    }
    // Scrolls stands for "no equipment slot is free", which is unambiguous because slots
    // supporting scrolls were left out above.
    if (empty.empty()) return InventoryType::Scrolls;
    // The upper bound is meant as exclusive: three empty slots give an index from 0 to 2.
    const int pick = engine::Random::Range(0, static_cast<int>(empty.size()));
    return static_cast<InventoryType>(empty[static_cast<std::size_t>(pick)]);
}

bool ThingsManager::IsInventoryFull() {
    // An active shop panel answers for what it shows; without one the menu's inventory is asked,
    // which may be built by this call.
    if (ShopPanelControl* shop = engine::FindActiveComponent<ShopPanelControl>()) return shop->IsInventoryFull();
    return IsEquipmentFull(Inventory());
}

InventoryType ThingsManager::GetEmptySlotInventoryType() {
    if (ShopPanelControl* shop = engine::FindActiveComponent<ShopPanelControl>())
        return shop->GetRandomEmptyInventorySlot();
    return RandomEmptyEquipment(Inventory());
}

// With no equipment slot free the id is not looked at and the answer is true. Otherwise the
// thing's type must equal the given one exactly.
bool ThingsManager::IsHeroNeedAnyThing(std::string_view id, InventoryType type) {
    if (IsInventoryFull()) return true;
    return GetThingType(id) == type;
}

}  // namespace tarnvale
