/*
 * Holds the catalogue of playable heroes and the one selected, and builds the selected hero's
 * stats object. Selections by type, stage or profile go through SelectHero to SetSelectedHero,
 * which stores the choice, has the manager rebuild the stats and then raises OnSelectHero. The
 * selection and the ally entries are class-level state, while the catalogue and the stats belong
 * to the manager in the scene. Configure must fill the catalogue before OnCreate, which selects
 * from it and derives the ally entries.
 */
#include "units/SelectHeroManager.h"

#include <nlohmann/json.hpp>

#include "adventure/StageSettings.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "profile/PlayersManager.h"
#include "units/CharacterClass.h"

namespace tarnvale {

namespace {

constexpr const char* kClass = "SelectHeroManager";
// What an unknown hero name reads as, so the entry can be left out.
constexpr auto kUnknownHero = static_cast<HeroType>(-2);

// Passing this check is what lets an entry into the catalogue and lets it be selected.
bool IsCatalogued(HeroType type) { return type != HeroType::None && !HeroTypeName(type).empty(); }

HeroType ReadHeroType(const nlohmann::json& j) {
    if (j.is_number_integer()) {
        const auto number = j.get<std::int64_t>();
        const auto type = static_cast<HeroType>(number);
        // The range is checked on the wide number, so a huge value cannot wrap into a valid type.
        // If the list held 8 types, -1 to 7 would pass and 8 would read as unknown.
        return number >= -1 && number < static_cast<std::int64_t>(kAllHeroTypes.size()) ? type : kUnknownHero;
    }
    if (j.is_string()) return TryParseHeroType(j.get<std::string>()).value_or(kUnknownHero);
    return kUnknownHero;
}

}  // namespace

void from_json(const nlohmann::json& j, SelectHeroManager::HeroInfoContainer& entry) {
    // Read into a fresh entry: missing keys get the defaults, and a value of the wrong type throws
    // before the target is touched.
    SelectHeroManager::HeroInfoContainer read;
    read.heroName = j.value("heroName", read.heroName);
    read.description = j.value("description", read.description);
    if (auto it = j.find("heroType"); it != j.end()) read.heroType = ReadHeroType(*it);
    if (auto it = j.find("heroParameters"); it != j.end()) read.heroParameters = it->get<engine::TemplateRef>();
    read.modelTemplateName = j.value("modelTemplateName", read.modelTemplateName);
    read.abilitiesKey = j.value("abilitiesKey", read.abilitiesKey);
    read.path = j.value("path", read.path);
    entry = std::move(read);
}

void to_json(nlohmann::json& j, const SelectHeroManager::HeroInfoContainer& entry) {
    // The type is written as its name, a form ReadHeroType takes back; cached templates and class
    // facts are not saved.
    j = nlohmann::json{{"heroName", entry.heroName},
                       {"description", entry.description},
                       {"heroType", ToString(entry.heroType)},
                       {"heroParameters", entry.heroParameters},
                       {"modelTemplateName", entry.modelTemplateName},
                       {"abilitiesKey", entry.abilitiesKey},
                       {"path", entry.path}};
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SelectHeroManager::Settings, heroes)
TARNVALE_REGISTER_COMPONENT(SelectHeroManager);

// ---- one entry ------------------------------------------------------------------

std::shared_ptr<const engine::Template> SelectHeroManager::HeroInfoContainer::LoadHero() {
    // An entry without a model name gives null quietly, while the failures below are logged. A
    // failure is not remembered, so the next call tries again.
    if (modelTemplate_ || modelTemplateName.empty()) return modelTemplate_;
    // Joined as they stand: the path has to bring its own closing separator.
    const std::string resource = path + modelTemplateName;
    if (!engine::Resources::IsValidPath(resource)) {
        Console::Error(kClass, "LoadHero()", "not a valid model path", resource);
        return nullptr;
    }
    modelTemplate_ = engine::Resources::Load(resource);
    if (!modelTemplate_) Console::Error(kClass, "LoadHero()", "no hero model", resource);
    return modelTemplate_;
}

SelectHeroManager::HeroInfoContainer SelectHeroManager::HeroInfoContainer::GetAllyHeroContainer() const {
    // Copied field by field, not as a whole: a model already cached from this entry's path would
    // otherwise be returned by the ally's LoadHero in place of the one under kAllyPath.
    HeroInfoContainer ally;
    ally.heroName = heroName;
    ally.description = description;
    ally.heroType = heroType;
    ally.heroParameters = heroParameters;
    ally.modelTemplateName = modelTemplateName;
    ally.abilitiesKey = abilitiesKey;
    ally.path = kAllyPath;
    return ally;
}

const std::optional<SelectHeroManager::HeroInfoContainer::ClassFacts>& SelectHeroManager::HeroInfoContainer::Facts()
    const {
    // Two layers of optional: the outer one says the lookup was done, the inner one whether it
    // found a class.
    if (facts_) return *facts_;
    // Marked as done before the work starts, so a missing template or class is not probed again on
    // every call.
    facts_.emplace();
    const std::shared_ptr<const engine::Template> templ = HeroParameters();
    if (!templ) return *facts_;
    // A template is only a recipe: build it once, switched off, to read its class.
    engine::GameObject& holder = engine::GameObject::Create("HeroParametersProbe");
    holder.SetActive(false);
    engine::GameObject& made = engine::Instantiate(*templ, {}, {1, 0, 0, 0}, &holder.GetTransform());
    if (auto* stats = made.GetComponentInChildren<tarnvale::CharacterClass>(true)) {
        // Copied out by value, since the stats component goes away with the holder below.
        facts_->emplace(ClassFacts{stats->ClassType(), stats->DamageType()});
    } else {
        Console::Error(kClass, "HeroParameters", "template", heroParameters.path, "holds no character class");
    }
    engine::DestroyNow(&holder);
    return *facts_;
}

CharacterClassEnum SelectHeroManager::HeroInfoContainer::CharacterClass() const {
    const std::optional<ClassFacts>& facts = Facts();
    // The fixed table stands in when the template gave no class, so a class is returned in either
    // case.
    return facts ? facts->classType : GetClassByType(heroType);
}

DamageTypeEnum SelectHeroManager::HeroInfoContainer::DamageType() const {
    const std::optional<ClassFacts>& facts = Facts();
    // There is no table for damage types, so a failed lookup ends in None.
    return facts ? facts->damageType : DamageTypeEnum::None;
}

// ---- class-level ------------------------------------------------------------------

SelectHeroManager::HeroInfoContainer* SelectHeroManager::SelectedHero() { return selectedHero_.Get().get(); }

void SelectHeroManager::SetSelectedHero(std::shared_ptr<HeroInfoContainer> entry) {
    if (!entry || !IsCatalogued(entry->heroType)) {
        Console::Error(kClass, "SelectedHero", "an entry naming no hero cannot be selected");
        return;
    }
    // The former entry is released before the new one takes its place. Selecting the same entry
    // again releases it too.
    if (HeroInfoContainer* previous = selectedHero_.Get().get()) previous->Release();
    selectedHero_ = entry;
    // The choice is stored first, then the stats are rebuilt and the event comes last, so its
    // listeners find the new hero in place. A missing players manager costs the storing, not the
    // selection.
    if (PlayersManager* players = PlayersManager::ExistingInstance()) {
        players->SetLastSelectHero(entry->heroType);
    } else {
        Console::Error(kClass, "SelectedHero", "no players manager; the choice is not stored");
    }
    if (SelectHeroManager* manager = ExistingInstance()) manager->SelectedHeroChanged(*entry);
    ActionExtension::SafeInvoke(OnSelectHero, *entry);
}

HeroType SelectHeroManager::SelectedHeroType() {
    // Read from the profile, not from the selected entry, so the two can differ until
    // UpdateSelectedHero brings them together.
    const PlayersManager* players = PlayersManager::ExistingInstance();
    return players == nullptr ? HeroType::None : players->LastSelectHero();
}

CharacterClassEnum SelectHeroManager::SelectedCharacterClassType() {
    const HeroInfoContainer* selected = SelectedHero();
    // With nothing selected the result is the enum's zero value, not the table's fallback.
    return selected == nullptr ? CharacterClassEnum{} : selected->CharacterClass();
}

CharacterClassEnum SelectHeroManager::GetClassByType(HeroType heroType) {
    switch (heroType) {
        case HeroType::Fox: return CharacterClassEnum::Rogue;
        case HeroType::Hawk: return CharacterClassEnum::Range;
        case HeroType::Lion: return CharacterClassEnum::Warrior;
        case HeroType::Salamander: return CharacterClassEnum::Mage;
        case HeroType::Bear: return CharacterClassEnum::Warrior;
        case HeroType::Snake: return CharacterClassEnum::Rogue;
        case HeroType::Crow: return CharacterClassEnum::Range;
        case HeroType::Spider: return CharacterClassEnum::Mage;
        case HeroType::None: break;
    }
    // None, and a value outside the list, end here as Warrior.
    return CharacterClassEnum::Warrior;
}

SelectHeroManager::HeroInfoContainer* SelectHeroManager::AllyHeroe(HeroType heroType) {
    auto& allies = allyHeroe_.Get();
    const auto it = allies.find(heroType);
    // Null for a type that OnCreate has not yet entered; otherwise a pointer into the shared
    // table, which the caller does not own.
    return it == allies.end() ? nullptr : &it->second;
}

// ---- the scene's catalogue -----------------------------------------------------------

void SelectHeroManager::Configure(const Settings& settings) {
    // An entry selected earlier outlives this, because the selection shares its ownership.
    heroes_.clear();
    for (const HeroInfoContainer& entry : settings.heroes) {
        if (!IsCatalogued(entry.heroType)) {
            engine::ReportDataError("a hero entry (\"" + entry.heroName + "\") names no known hero; left out");
            continue;
        }
        heroes_.push_back(std::make_shared<HeroInfoContainer>(entry));
    }
}

std::shared_ptr<SelectHeroManager::HeroInfoContainer> SelectHeroManager::FindEntry(HeroType heroType) const {
    for (const std::shared_ptr<HeroInfoContainer>& entry : heroes_) {
        // If two entries name one type, the first is found here, while the ally table built in
        // OnCreate keeps the last.
        if (entry->heroType == heroType) return entry;
    }
    return nullptr;
}

SelectHeroManager::HeroInfoContainer* SelectHeroManager::GetHeroInfoByType(HeroType heroType) const {
    return FindEntry(heroType).get();
}

void SelectHeroManager::SelectHero(HeroType heroType) {
    std::shared_ptr<HeroInfoContainer> entry = FindEntry(heroType);
    // A type missing from the catalogue leaves the former selection standing.
    if (!entry) {
        Console::Error(kClass, "SelectHero()", "no catalogue entry for", ToString(heroType));
        return;
    }
    SetSelectedHero(std::move(entry));
}

// A profile without a stored hero yields None, which Configure never admits, so this then logs an
// error and changes nothing.
void SelectHeroManager::UpdateSelectedHero() { SelectHero(SelectedHeroType()); }

void SelectHeroManager::UpdateSelectedHero(const StageSettings& stage) { SetHeroByStage(stage.Stage()); }

void SelectHeroManager::SetHeroByStage(int stage) {
    // Stages 1 to 4 force their hero, which is also stored as the last choice; other stages take
    // whatever the profile holds.
    switch (stage) {
        case 1: SelectHero(HeroType::Lion); break;
        case 2: SelectHero(HeroType::Fox); break;
        case 3: SelectHero(HeroType::Hawk); break;
        case 4: SelectHero(HeroType::Salamander); break;
        default: UpdateSelectedHero(); break;
    }
}

CharacterClass* SelectHeroManager::SelectedHeroParameters() {
    // Covers a selection made while no manager existed, and stats destroyed since. If building
    // fails the field stays empty, and the next call tries again.
    if (!selectedHeroParameters_) {
        if (HeroInfoContainer* selected = SelectedHero()) SelectedHeroChanged(*selected);
    }
    return selectedHeroParameters_.Get();
}

void SelectHeroManager::SelectedHeroChanged(HeroInfoContainer& entry) {
    // The old stats go first, so each failure below leaves no stats instead of those of another
    // hero.
    if (tarnvale::CharacterClass* previous = selectedHeroParameters_.Get()) engine::Destroy(&previous->GetGameObject());
    selectedHeroParameters_.Reset();
    const std::shared_ptr<const engine::Template> templ = entry.HeroParameters();
    if (!templ) {
        Console::Error(kClass, "SelectedHeroChanged()", "no stats template for", ToString(entry.heroType),
                       entry.heroParameters.path);
        return;
    }
    engine::GameObject& made = engine::Instantiate(*templ);
    auto* stats = made.GetComponentInChildren<tarnvale::CharacterClass>(true);
    if (stats == nullptr) {
        Console::Error(kClass, "SelectedHeroChanged()", "template", entry.heroParameters.path,
                       "holds no character class");
        engine::Destroy(&made);
        return;
    }
    // The stats may sit on a child of the built object. Moving them under the manager first
    // detaches them, so destroying the rest below does not take them along.
    stats->GetGameObject().GetTransform().SetParent(&GetGameObject().GetTransform());
    stats->GetGameObject().GetTransform().SetLocalPosition({0, 0, 0});
    if (&stats->GetGameObject() != &made) engine::Destroy(&made);
    const PlayersManager* players = PlayersManager::ExistingInstance();
    // Without a players manager the hero counts as level 1.
    stats->SetLevel(players != nullptr ? players->GetHeroLevel(entry.heroType, false) : 1);
    selectedHeroParameters_ = stats;
}

void SelectHeroManager::OnCreate() {
    UpdateSelectedHero();
    for (const std::shared_ptr<HeroInfoContainer>& entry : heroes_) {
        // The table is class-level and may hold entries from an earlier manager, so existing ones
        // are overwritten.
        allyHeroe_.Get().insert_or_assign(entry->heroType, entry->GetAllyHeroContainer());
    }
    // A profile switch, or a profile overwritten from the server, brings its own hero.
    Listen(PlayersManager::OnCurrentPlayerChanged, [this] { UpdateSelectedHero(); });
    Listen(PlayersManager::OnCurrentPlayerRewriteOnClient, [this] { UpdateSelectedHero(); });
}

// The listeners are dropped with the manager; the selected entry and the ally table stay for the
// next one.
void SelectHeroManager::OnDestroy() { OnSelectHero.Clear(); }

}  // namespace tarnvale
