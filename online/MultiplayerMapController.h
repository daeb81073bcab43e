#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "combat/PersonType.h"
#include "foundation/tools/CachedComponent.h"
#include "levels/MapManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class MultiplayerMapPoint;
class PersonInfo;

// The other player's persons on the minimap: a point for each person the
// server reports, placed from a template of its kind, gliding to each
// reported position and shown while the minimap shows the other side.
class MultiplayerMapController final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<engine::GameObject> mapContainerBody;
        // One per kind of person; the kind is the template's own.
        std::vector<engine::TemplateRef> templatesPoint;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void SwitchMap(MapManager::MapState state);
    void ShowPoints();
    void HidePoints();
    void CreatePerson(const PersonInfo& person);
    void DestroyPerson(const PersonInfo& person);
    // A fresh copy of the last template of the kind, or nullptr.
    MultiplayerMapPoint* GetPoint(PersonType type);
    void UpdatePositions(const std::vector<PersonInfo>& persons);

    // nullptr when the person has no point.
    MultiplayerMapPoint* PointOf(std::int64_t id) const;
    std::size_t ActivePointsCount() const { return activePoints_.size(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // The kind of every template, learnt once from a probe copy.
    void LearnTemplateTypes();

    Settings settings_;
    std::unordered_map<std::int64_t, engine::Ref<MultiplayerMapPoint>> activePoints_;
    std::vector<std::optional<PersonType>> templateTypes_;
    bool typesLearnt_ = false;
};

TARNVALE_UI_DECLARE_SETTINGS(MultiplayerMapController::Settings);

}  // namespace tarnvale
