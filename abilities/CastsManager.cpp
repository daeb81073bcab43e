/*
 * Builds a level's cast templates at creation and makes copies of them for enemies. OnCreate()
 * lays out each configured file under the manager, and TakeTemplates() stops the casts it finds
 * and indexes them by id together with the file they came from. GetCast() uses that file to make a
 * new object, picks the cast with the wanted id and records it in castInstances_. The record is
 * dropped when the cast raises OnDestroyInstance.
 */
#include "abilities/CastsManager.h"

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "abilities/CastBase.h"
#include "foundation/tools/Console.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

// A missing casts key leaves the list empty, and only casts authored under the manager then serve
// as templates.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CastsManager::Settings, casts)
TARNVALE_REGISTER_COMPONENT(CastsManager);

namespace {
constexpr const char* kClass = "CastsManager";

// Resets the local placement, so a copy sits at the manager's origin whatever placement it had.
void PlaceUnder(engine::GameObject& copy) {
    engine::Transform& placed = copy.GetTransform();
    placed.SetLocalPosition(engine::Vector3(0, 0, 0));
    placed.SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    placed.SetLocalScale(engine::Vector3(1, 1, 1));
}
}  // namespace

void CastsManager::OnCreate() {
    for (const engine::TemplateRef& ref : settings_.casts) {
        const std::shared_ptr<const engine::Template> source = ref.Load();
        if (!source) {
            Console::Error(kClass, "OnCreate()", "no cast template", engine::AsciiText::Printable(ref.path));
            // A file that fails to load costs only its own casts; the others are still laid out.
            continue;
        }
        engine::GameObject& copy =
            engine::Instantiate(*source, engine::Vector3(0, 0, 0), engine::Quaternion(1, 0, 0, 0), &GetTransform());
        PlaceUnder(copy);
        // This must come before the sweep over the whole manager, which passes no source. Casts
        // indexed here keep their file and are skipped by that sweep; indexed by the sweep first,
        // they could not be copied.
        TakeTemplates(copy, source);
    }
    // Casts authored straight under the manager count as templates too.
    TakeTemplates(GetGameObject(), nullptr);
}

// One file may hold several casts; each gets its own entry, and all of them share the same source.
void CastsManager::TakeTemplates(engine::GameObject& root, const std::shared_ptr<const engine::Template>& source) {
    for (CastBase* cast : root.GetComponentsInChildren<CastBase>(false)) {
        const bool taken = std::any_of(castTemplates_.begin(), castTemplates_.end(),
                                       [cast](const auto& entry) { return entry.second.cast.Get() == cast; });
        if (taken) continue;
        // Stopped before the checks, so a cast that is left out below is stopped too.
        cast->Stop();
        if (cast->Id().empty()) {
            Console::Error(kClass, "OnCreate()", "the cast on", cast->GetGameObject().Name(),
                           "has no id; it is left out");
            continue;
        }
        // Configured files are taken in order and before casts authored in place, so on a clash of
        // ids the earlier file wins, and a file wins over a cast in place.
        if (castTemplates_.count(cast->Id()) > 0) {
            Console::Error(kClass, "OnCreate()", "a second cast template with id", cast->Id(),
                           "is left out; the first stays");
            continue;
        }
        castTemplates_.emplace(cast->Id(), Entry{engine::Ref<CastBase>(cast), source});
    }
}

CastBase* CastsManager::CastTemplate(std::string_view castId) const {
    // The map's transparent comparison allows a lookup by string_view without building a string.
    const auto found = castTemplates_.find(castId);
    return found != castTemplates_.end() ? found->second.cast.Get() : nullptr;
}

std::vector<std::string> CastsManager::CastIds() const {
    std::vector<std::string> ids;
    // The ids come out in the map's sorted order, not in the order of the settings; an id whose
    // template object is gone is skipped.
    for (const auto& [id, entry] : castTemplates_) {
        if (entry.cast) ids.push_back(id);
    }
    return ids;
}

CastBase* CastsManager::GetCast(std::string_view castId) {
    const auto found = castTemplates_.find(castId);
    CastBase* templ = found != castTemplates_.end() ? found->second.cast.Get() : nullptr;
    // An unknown id and a template that has since been destroyed end the same way.
    if (templ == nullptr) {
        Console::Error(kClass, "GetCast()", "no cast template with id", engine::AsciiText::Printable(castId));
        return nullptr;
    }
    if (!found->second.source) {
        Console::Error(kClass, "GetCast()", "the cast template", castId, "was not made from a template file",
                       "and cannot be copied");
        return nullptr;
    }
    engine::GameObject& copy = engine::Instantiate(*found->second.source, engine::Vector3(0, 0, 0),
                                                   engine::Quaternion(1, 0, 0, 0), &GetTransform());
    // A template object named "Frost" gives a copy named "Frost_instance".
    copy.SetName(templ->GetGameObject().Name() + kInstanceSuffix);
    PlaceUnder(copy);
    CastBase* cast = nullptr;
    // The file may hold several casts, so the copy is searched for the requested one instead of
    // taking the first.
    for (CastBase* candidate : copy.GetComponentsInChildren<CastBase>(true)) {
        if (candidate->Id() == castId) {
            cast = candidate;
            break;
        }
    }
    if (cast == nullptr) {
        Console::Error(kClass, "GetCast()", "the copy of", castId, "holds no cast of that id");
        engine::Destroy(&copy);
        return nullptr;
    }
    engine::Ref<CastsManager> self(this);
    // A copy per enemy: its handle goes with it, so a long fight leaves no list behind.
    auto destroyed = std::make_shared<engine::ListenHandle>();
    *destroyed = Listen(cast->OnDestroyInstance, [self, destroyed](CastBase& gone) {
        // The handler may outlive the manager, so it checks its reference before touching any
        // member. The shared handle lets it drop its own registration, whose value is known only
        // after Listen() returns.
        CastsManager* manager = self.Get();
        if (manager == nullptr) return;
        manager->Drop(*destroyed);
        manager->CastInstanceDestroed(gone);
    });
    castInstances_.emplace_back(cast);
    return cast;
}

// A repeated id gives a separate copy each time: for "a", "x", "a" with no template "x", the
// result is two distinct copies of "a".
std::vector<CastBase*> CastsManager::GetCasts(const std::vector<std::string>& castIds) {
    std::vector<CastBase*> casts;
    for (const std::string& id : castIds) {
        if (CastBase* cast = GetCast(id)) casts.push_back(cast);
    }
    return casts;
}

void CastsManager::CastInstanceDestroed(const CastBase& cast) {
    // Matches the object itself, so other live copies with the same id stay recorded.
    std::erase_if(castInstances_, [&cast](const engine::Ref<CastBase>& held) { return held.Get() == &cast; });
}

std::vector<CastBase*> CastsManager::CastInstances() const {
    std::vector<CastBase*> live;
    for (const engine::Ref<CastBase>& held : castInstances_) {
        if (CastBase* cast = held.Get()) live.push_back(cast);
    }
    return live;
}

}  // namespace tarnvale
