/*
 * Glides a minimap point towards its latest reported place and reads and writes the kind in its
 * settings. World positions are turned into minimap coordinates by the map manager. A report
 * stores start, target and step, and the frame update advances the coefficient until it reaches 1.
 */
#include "online/MultiplayerMapPoint.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "levels/MapManager.h"
#include "online/MultiplayerModeManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Time.h"

namespace tarnvale {

void to_json(nlohmann::json& j, const MultiplayerMapPoint::Settings& settings) {
    j = nlohmann::json::object();
    engine::SceneData::WriteNamed(j["personType"], settings.type, kPersonTypeNames);
}

void from_json(const nlohmann::json& j, MultiplayerMapPoint::Settings& settings) {
    // Reading starts from fresh defaults, so a missing key gives None instead of keeping the
    // earlier kind.
    MultiplayerMapPoint::Settings read;
    // An unknown kind is logged; such a template matches no person.
    if (j.contains("personType")) {
        engine::SceneData::ReadNamed(j.at("personType"), read.type, kPersonTypeNames, "personType", read.type);
    }
    settings = read;
}

TARNVALE_REGISTER_COMPONENT(MultiplayerMapPoint);

engine::Vector3 MultiplayerMapPoint::OnMap(const engine::Vector3& worldPosition) {
    MapManager* map = MapManager::ExistingInstance();
    const engine::Vector2 at = map != nullptr ? map->GetPosition(worldPosition) : engine::Vector2(0, 0);
    return {at.x, at.y, 0};
}

void MultiplayerMapPoint::Init(const engine::Vector3& position, bool isHide) {
    if (isHide) Hide();
    SetLocalPosition(OnMap(position));
}

void MultiplayerMapPoint::UpdatePosition(const engine::Vector3& target) {
    targetPosition_ = OnMap(target);
    startPosition_ = LocalPosition();
    // The glide spans one send interval at this frame's rate; the mode keeps its interval positive.
    const MultiplayerModeManager* mode = MultiplayerModeManager::ExistingInstance();
    const float interval =
        mode != nullptr ? mode->SendPositionInterval() : MultiplayerModeManager::Settings{}.sendPositionInterval;
    // With a frame of 0.02 s and an interval of 0.5 s the step is 0.04, so the glide takes about
    // 25 frames.
    delta_ = engine::Time::DeltaTime() / interval;
    coef_ = 0;
}

void MultiplayerMapPoint::Show() { GetGameObject().SetActive(true); }

void MultiplayerMapPoint::Hide() { GetGameObject().SetActive(false); }

void MultiplayerMapPoint::OnUpdate() {
    if (coef_ >= 1) {
        coef_ = 1;
        return;
    }
    // The cap stops an overshoot: with a step of 0.3 the coefficient runs 0.3, 0.6, 0.9, then 1
    // instead of 1.2.
    coef_ = std::min(coef_ + delta_, 1.0f);
    SetLocalPosition(startPosition_ + (targetPosition_ - startPosition_) * coef_);
}

}  // namespace tarnvale
