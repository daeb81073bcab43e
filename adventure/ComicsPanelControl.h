#pragma once

#include <vector>

#include "foundation/ui/PanelControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace tarnvale {

class TweensPlayer;

// A page of pictures animated in one after another in reading order; the
// page closes by itself a while after the last, or on a click on its
// background. A click on a waiting picture starts it at once.
class ComicsPanelControl final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<engine::GameObject> background;
        std::vector<engine::Ref<TweensPlayer>> images;
        float showImageDuration = 0;
        float showAllImagesDuration = 0;
        float animateDuration = 0;
    };
    void Configure(const Settings& settings);

    void Init() override;
    void Show() override;
    void PlayAnimatin(int index);
    void PlayAnimationDone(TweensPlayer& image);
    void ForcePlayAnimation(engine::GameObject& target);
    void ForceHide(engine::GameObject& target);
    int CurrentIndexImage() const { return currentIndexImage_; }

private:
    TweensPlayer* Image(int index) const;
    static void RemoveClickArea(engine::GameObject& picture);
    engine::Routine HideAfter(float seconds);

    Settings settings_;
    int currentIndexImage_ = 0;
    std::vector<engine::ListenHandle> finished_;
    engine::ListenHandle backgroundClick_;
};

TARNVALE_UI_DECLARE_SETTINGS(ComicsPanelControl::Settings);

}  // namespace tarnvale
