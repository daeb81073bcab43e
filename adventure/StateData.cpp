/*
 * Moves an object and resizes a frame to one layout, either by tweens or at once. Init has to run
 * before either way of applying, because the target height is a fraction of the height it records.
 */
#include "adventure/StateData.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/HeightTween.h"
#include "platform/ui/PositionTween.h"

namespace tarnvale {

// Written out rather than by the type macro, whose functions are inline: the
// tasks screen's settings reader in another file calls these.
void to_json(nlohmann::json& nlohmann_json_j, const StateData& nlohmann_json_t) {
    // The library's macros refer to the parameters by these exact names, so they cannot be
    // renamed. startHeight is left out as it is measured at run time.
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, moveRoot, moveTo, sizeRoot, sizeyToPercent))
}

void from_json(const nlohmann::json& nlohmann_json_j, StateData& nlohmann_json_t) {
    // Supplies the value for a missing key: without sizeyToPercent the fraction is 1 and the frame
    // keeps its start height.
    const StateData nlohmann_json_default_obj;
    NLOHMANN_JSON_EXPAND(
        NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, moveRoot, moveTo, sizeRoot, sizeyToPercent))
}

void StateData::Init() {
    if (const ui::Widget* size = sizeRoot.Get()) startHeight = size->Height();
}

int StateData::TargetHeight() const {
    // Based on the recorded height, so repeated calls do not compound. A start of 400 at 0.75
    // gives 300; 333 at 0.5 gives 166.5, rounded to 167.
    return static_cast<int>(std::lround(static_cast<double>(startHeight) * static_cast<double>(sizeyToPercent)));
}

void StateData::Apply() {
    if (engine::GameObject* root = moveRoot.Get(); root != nullptr && moveTo.Get() != nullptr) {
        ui::PositionTween::Start(*root, kSeconds, moveTo->LocalPosition(), kSeconds);
    }
    if (ui::Widget* size = sizeRoot.Get())
        ui::HeightTween::Start(size->GetGameObject(), kSeconds, TargetHeight(), kSeconds);
}

void StateData::ApplyImmediate() {
    if (engine::GameObject* root = moveRoot.Get(); root != nullptr && moveTo.Get() != nullptr) {
        // A tween still running would overwrite the position set below.
        if (auto* tween = root->GetComponent<ui::PositionTween>()) tween->Stop();
        root->GetTransform().SetLocalPosition(moveTo->LocalPosition());
    }
    if (ui::Widget* size = sizeRoot.Get()) {
        if (auto* tween = size->GetGameObject().GetComponent<ui::HeightTween>()) tween->Stop();
        size->SetHeight(TargetHeight());
    }
}

}  // namespace tarnvale
