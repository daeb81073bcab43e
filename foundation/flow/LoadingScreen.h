#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "foundation/flow/LoadingScreenType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ProgressBar.h"

namespace tarnvale {

// A loading screen of one kind, shown while a scene switch runs. The screen
// of the scene that starts the switch and the loading scene's own screen are
// two objects that show the same tip and picture: the picks are class-level.
class LoadingScreen : public engine::Component {
public:
    virtual LoadingScreenType Type() const = 0;
    // Before it is shown in the scene that starts the switch.
    virtual void PreInit() = 0;
    // When a loader is started.
    virtual void PostInit() = 0;
    // After the engine reports a loaded scene.
    virtual void SceneWasLoaded() = 0;
    virtual void Show();
    virtual void Hide();

    void SetProgress(float value);
    float Progress() const { return progress_; }

protected:
    void SetProgressBar(engine::Ref<ui::ProgressBar> progress) { progressBar_ = std::move(progress); }

    // Another entry than `last`, evenly at random: the same one never shows
    // twice in a row. `last` stays when there is nothing else to choose.
    template <class T>
    static T PickNext(const std::vector<T>& entries, const T& last) {
        std::vector<T> others = entries;
        if (const auto found = std::find(others.begin(), others.end(), last); found != others.end()) {
            others.erase(found);
        }
        // Nothing else to choose (one entry, the last one shown): it shows again.
        if (others.empty()) return last;
        return others[static_cast<std::size_t>(RandomIndex(static_cast<int>(others.size())))];
    }

private:
    static int RandomIndex(int count);

    engine::Ref<ui::ProgressBar> progressBar_;
    float progress_ = 0.0f;
};

}  // namespace tarnvale
