/*
 * Builds copies of flying interface objects from templates listed by id. The static calls find the
 * current control through the shared instance and pass the request to it; without a control they
 * return null or an empty list. The control looks the id up among its containers, and the
 * container makes the copy.
 */
#include "presentation/FlyEffectsControl.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MathJson.h"
#include "platform/engine/Resources.h"

namespace tarnvale {

// The data key is "template", a word C++ keeps for itself.
void to_json(nlohmann::json& j, const FlyEffectsControl::FlyEffectContainer& container) {
    // The parent is written as null whatever it holds; the other three fields carry their values.
    j = nlohmann::json{{"flyEffectId", container.flyEffectId},
                       {"template", container.flyTemplate},
                       {"parent", nullptr},
                       {"localPosition", container.localPosition}};
}

void from_json(const nlohmann::json& j, FlyEffectsControl::FlyEffectContainer& container) {
    // A fresh container supplies the value for each missing key, so the defaults live only in the
    // class.
    const FlyEffectsControl::FlyEffectContainer defaults;
    container.flyEffectId = j.value("flyEffectId", defaults.flyEffectId);
    container.flyTemplate = j.value("template", defaults.flyTemplate);
    container.parent = j.value("parent", engine::Ref<engine::Transform>());
    container.localPosition = j.value("localPosition", defaults.localPosition);
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FlyEffectsControl::Settings, effects)
TARNVALE_REGISTER_COMPONENT(FlyEffectsControl);

TweensPlayer* FlyEffectsControl::FlyEffectContainer::CloneFlyEffect(engine::Transform& fallbackParent) const {
    const auto templ = flyTemplate.Load();
    if (!templ) {
        Console::Error("FlyEffectsControl", "CloneFlyEffect()", "no template", flyTemplate.path, "for", flyEffectId);
        return nullptr;
    }
    // The control's own transform serves as parent when the container names none or its parent is
    // gone.
    engine::Transform* under = parent.Get() != nullptr ? parent.Get() : &fallbackParent;
    engine::GameObject& copy =
        engine::Instantiate(*templ, under->TransformPoint(localPosition), engine::Quaternion(1, 0, 0, 0), under);
    copy.GetTransform().SetLocalPosition(localPosition);
    TweensPlayer* player = copy.GetComponent<TweensPlayer>();
    if (player == nullptr) {
        Console::Error("FlyEffectsControl", "CloneFlyEffect()", "template", flyTemplate.path, "has no tween player");
        // The copy already exists at this point, so it is destroyed here; otherwise a failed
        // request would leave a stray object in the scene.
        engine::Destroy(&copy);
    }
    return player;
}

void FlyEffectsControl::OnCreate() { instance_ = engine::Ref<FlyEffectsControl>(this); }

void FlyEffectsControl::OnDestroy() {
    // A newer control may have taken over the instance. Only the control that is still registered
    // clears it, so an older one going away does not remove its successor.
    if (instance_->Get() == this) instance_->Reset();
}

TweensPlayer* FlyEffectsControl::GetFlyEffectById(const std::string& id) {
    FlyEffectsControl* control = Instance();
    return control != nullptr ? control->GetCloneFlyEffectById(id) : nullptr;
}

std::vector<TweensPlayer*> FlyEffectsControl::GetFlyEffectsByIds(const std::vector<std::string>& ids) {
    return GetFlyEffectsByIds(ids, static_cast<int>(ids.size()));
}

std::vector<TweensPlayer*> FlyEffectsControl::GetFlyEffectsByIds(const std::vector<std::string>& ids, int needCount) {
    FlyEffectsControl* control = Instance();
    if (control == nullptr) return {};
    return control->GetClonesFlyEffectByIds(ids, needCount);
}

TweensPlayer* FlyEffectsControl::GetCloneFlyEffectById(const std::string& id) {
    for (const FlyEffectContainer& container : effects_) {
        // The first container with the id decides, even when its copy fails; later ones with the
        // same id are not tried.
        if (container.FlyEffectId() == id) return container.CloneFlyEffect(GetTransform());
    }
    return nullptr;
}

std::vector<TweensPlayer*> FlyEffectsControl::GetClonesFlyEffectByIds(const std::vector<std::string>& ids,
                                                                      int needCount) {
    std::vector<TweensPlayer*> clones;
    // With ids a and b, one container each, and a count of 3, the first pass copies a and b and
    // the second copies a again. Containers sharing an id are all used here, unlike in the single
    // lookup. A count of zero or less gives an empty list.
    while (needCount > 0) {
        for (const std::string& id : ids) {
            for (const FlyEffectContainer& container : effects_) {
                if (needCount <= 0) break;
                if (container.FlyEffectId() != id) continue;
                // Counted before the copy is tried, so a failing template uses up a place and the
                // list can come out shorter than the count.
                --needCount;
                if (TweensPlayer* clone = container.CloneFlyEffect(GetTransform())) clones.push_back(clone);
            }
        }
        // If no id is known the count never falls, and without this exit the loop would not end.
        if (clones.empty()) break;
    }
    return clones;
}

}  // namespace tarnvale
