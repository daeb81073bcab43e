#include "foundation/flow/FirstStartManager.h"

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(FirstStartManager);

void FirstStartManager::OnCreate() {
    isFirstRun_ = engine::StoredPreferences::GetInt(kRunBeforeKey, 0) == 0;
    if (!isFirstRun_.Get()) engine::Destroy(&GetGameObject());
    engine::StoredPreferences::SetInt(kRunBeforeKey, 1);
    // Kept at once: a run that ends abruptly must still count as the first.
    if (!engine::StoredPreferences::Save()) {
        Console::Warning("FirstStartManager", "OnCreate()", "the preferences could not be saved now");
    }
}

}  // namespace tarnvale
