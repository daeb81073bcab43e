#pragma once

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Static.h"

namespace tarnvale {

// Tells the very first run of the application from the others. On a later
// run its object, with whatever first-run content the scene put on it, goes.
class FirstStartManager final : public SingletonComponent<FirstStartManager> {
public:
    static constexpr const char* kRunBeforeKey = "isRunBefore";

    static bool IsFirstRun() { return isFirstRun_.Get(); }

protected:
    void OnCreate() override;

private:
    static inline engine::Static<bool> isFirstRun_{true};
};

}  // namespace tarnvale
