#pragma once

#include "levels/GamePersonInfoPanelControl.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "presentation/CameraManager.h"
#include "tests/support/OverheadCamera.h"

namespace tarnvale::test {

// The registry as the level's data sets it up: every kind from its template in data/.
inline GamePersonInfoPanelControl::Settings InfoBarTemplates() {
    GamePersonInfoPanelControl::Settings settings;
    settings.titleInfoTemplate.path = "UI/Level/InfoBars/TitleInfoBar";
    settings.enemyInfoTemplate.path = "UI/Level/InfoBars/EnemyInfoBar";
    settings.enemyBossInfoTemplate.path = "UI/Level/InfoBars/EnemyBossInfoBar";
    settings.heroInfoTemplate.path = "UI/Level/InfoBars/HeroInfoBar";
    settings.shopInfoTemplate.path = "UI/Level/InfoBars/ShopInfoBar";
    settings.altarHeroInfoTemplate.path = "UI/Level/InfoBars/AltarHeroInfoBar";
    settings.trapInfoTemplate.path = "UI/Level/InfoBars/TrapInfoBar";
    return settings;
}

// The overhead main camera under the level's camera manager, which the bars
// project through; made before the bars so that they find it.
inline CameraManager& MakeInfoBarsCamera() {
    engine::Camera& camera = MakeOverheadCamera();
    CameraManager::Settings settings;
    settings.mainCamera = &camera;
    return camera.GetGameObject().AddComponent<CameraManager>(settings);
}

}  // namespace tarnvale::test
