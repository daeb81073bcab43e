#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"
#include "platform/engine/TemplateRef.h"
#include "platform/engine/Transform.h"
#include "presentation/TweensPlayer.h"

namespace tarnvale {

// The scene's registry of the little interface objects that fly from a
// reward to its counter (coins, runes, chests, boost icons). It hands out
// fresh copies; the caller aims and plays them and destroys them after.
class FlyEffectsControl final : public engine::Component {
public:
    // One kind of flying object. Copies are built from a template file whose
    // root carries the tween player; they go under `parent` (the control's own
    // object when unset) at `localPosition`, with the template's scale.
    class FlyEffectContainer {
    public:
        std::string flyEffectId;
        engine::TemplateRef flyTemplate;
        engine::Ref<engine::Transform> parent;
        engine::Vector3 localPosition{0, 0, 0};

        const std::string& FlyEffectId() const { return flyEffectId; }
        // Nothing (logged) when the template is missing or has no tween player.
        TweensPlayer* CloneFlyEffect(engine::Transform& fallbackParent) const;
    };

    struct Settings {
        std::vector<FlyEffectContainer> effects;
    };
    void Configure(const Settings& settings) { effects_ = settings.effects; }

    static TweensPlayer* GetFlyEffectById(const std::string& id);
    static std::vector<TweensPlayer*> GetFlyEffectsByIds(const std::vector<std::string>& ids);
    static std::vector<TweensPlayer*> GetFlyEffectsByIds(const std::vector<std::string>& ids, int needCount);

    TweensPlayer* GetCloneFlyEffectById(const std::string& id);
    // The ids are used in turn, over and over, until `needCount` copies exist;
    // empty when none of them is known.
    std::vector<TweensPlayer*> GetClonesFlyEffectByIds(const std::vector<std::string>& ids, int needCount);

    // The most recently created control, while it lives.
    static FlyEffectsControl* Instance() { return instance_->Get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::vector<FlyEffectContainer> effects_;
    static inline engine::Static<engine::Ref<FlyEffectsControl>> instance_{};
};

void to_json(nlohmann::json& j, const FlyEffectsControl::FlyEffectContainer& container);
void from_json(const nlohmann::json& j, FlyEffectsControl::FlyEffectContainer& container);

}  // namespace tarnvale
