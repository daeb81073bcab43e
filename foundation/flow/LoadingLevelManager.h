#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/flow/LoadingScreen.h"
#include "foundation/flow/LoadingScreenType.h"
#include "foundation/flow/Scenes.h"
#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"

namespace tarnvale {

// Every scene's end of a scene switch. A switch goes through the loading
// scene in two legs: this scene's manager shows its loading screen and sends
// a loader to "LoadScene"; there the loading scene's manager sends a second
// loader to the real target, whose manager ends the switch.
class LoadingLevelManager final : public SingletonComponent<LoadingLevelManager> {
public:
    struct Settings {
        // The first screen of each kind is the one used.
        std::vector<engine::Ref<LoadingScreen>> loadingScreens;
    };
    void Configure(const Settings& settings) { loadingScreens_ = settings.loadingScreens; }

    // Raised with the target when a switch is accepted.
    static inline engine::StaticEvent<void(Scenes)> OnStartLoadLevel;

    // False, with no effect at all, while a switch runs.
    [[nodiscard]] bool LoadLevel(Scenes scene, LoadingScreenType useLoadingScreen);

    // The active scene as a Scenes value (Menu for a scene outside the table).
    static Scenes CurrentScene();
    static Scenes PreviousScene() { return previousScene_.Get(); }
    static Scenes TargetScene() { return targetScene_.Get(); }
    static bool LoadingProcess() { return loadingProcess_.Get(); }
    static LoadingScreenType CurrentScreenType() { return currentScreenType_.Get(); }

    // The switch in progress, counted from 1; a loader ends only its own.
    static std::uint64_t SwitchNumber() { return switchNumber_.Get(); }
    // Ends the running switch when it is still the one numbered `number`.
    static void EndSwitch(std::uint64_t number);

    // The first screen of the current kind; nullptr when the scene has none.
    LoadingScreen* CurrentScreen() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void RunLoadingLevel(Scenes scene);
    void HideAll();

    std::vector<engine::Ref<LoadingScreen>> loadingScreens_;

    static inline engine::Static<bool> loadingProcess_{false};
    static inline engine::Static<Scenes> previousScene_{Scenes::Menu};
    static inline engine::Static<Scenes> targetScene_{Scenes::None};
    static inline engine::Static<LoadingScreenType> currentScreenType_{LoadingScreenType::Default};
    static inline engine::Static<std::uint64_t> switchNumber_{0};
};

}  // namespace tarnvale
