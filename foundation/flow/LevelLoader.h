#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/flow/Scenes.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Static.h"

namespace tarnvale {

// The temporary object that carries one leg of a scene switch: it lets the
// pooled objects go, releases memory, loads the scene and then destroys its
// own object, which survives the switch it carries.
class LevelLoader final : public engine::Component {
public:
    // The pools (hero, enemies, abilities, waves) destroy their objects.
    static inline engine::StaticEvent<void()> OnNeedPrepareToRelease;

    // An empty name means the active scene; a name outside the table gives Menu.
    static Scenes GetSceneByName(std::string_view sceneName);
    // Demostration, None and anything outside the table give "MenuScene".
    static std::string GetNameScene(Scenes scene);

    // The load of the real target while it runs (not the leg to the loading scene).
    static std::shared_ptr<engine::AsyncOperation> AsyncLoading() { return asyncLoading_.Get(); }

    void LoadLevel(Scenes targetScene);

    // What every switch lets go of besides the pools (cached assets, texts):
    // their owners sit above the flow and add their release once, when the
    // program starts. Run in the order added; false when the list is full.
    [[nodiscard]] static bool AddMemoryRelease(void (*release)());

private:
    engine::Routine Loading(Scenes target, std::uint64_t switchNumber);
    engine::Routine ReleaseMemory();

    static inline engine::Static<std::shared_ptr<engine::AsyncOperation>> asyncLoading_{};
    // Program-wide wiring, not game state: it outlives every runtime.
    static constexpr std::size_t kMaxMemoryReleases = 8;
    static inline std::array<void (*)(), kMaxMemoryReleases> memoryReleases_{};
    static inline std::size_t memoryReleaseCount_ = 0;
};

}  // namespace tarnvale
