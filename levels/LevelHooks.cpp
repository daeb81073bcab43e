/*
 * Static initialisation of this translation unit runs the installation, through the constant that
 * holds its result; that result is true when both memory releases were accepted, and the clock's
 * pause query does not affect it.
 */
#include "levels/LevelHooks.h"

#include "combat/GameClock.h"
#include "foundation/flow/LevelLoader.h"
#include "foundation/flow/TimerManager.h"
#include "profile/LocalizationManager.h"
#include "units/ai/AIAsset.h"

namespace tarnvale {

namespace {

const bool kLevelHooksInstalled = LevelHooks::Install();

}  // namespace

bool LevelHooks::Install() {
    GameClock::SetPausedQuery(&TimerManager::IsPaused);
    const bool assets = LevelLoader::AddMemoryRelease(&AIAsset::Release);
    const bool texts = LevelLoader::AddMemoryRelease(&LocalizationManager::DisposeStatic);
    return assets && texts;
}

}  // namespace tarnvale
