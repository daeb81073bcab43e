/*
 * Declares the component that ties one quest to a row of widgets and to two callbacks. Configure
 * hands over the widget references, and Init then binds the quest together with the functions that
 * report a collected award or a skip. The daily tasks panel drives it: it calls Init first, then
 * ShowTask, and later reads IsInit and Root to decide which slot the row takes.
 */
#pragma once

#include <functional>
#include <string>

#include "adventure/DailyQuest.h"
#include "adventure/DailyTaskProgress.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace tarnvale {

class TweensPlayer;

// One row of the daily tasks screen: a quest's icon, text, progress and
// award, with a skip button while it is not done and a collect button once
// it is.
class DailyTaskItem final : public engine::Component {
public:
    using AwardGettedCallback = std::function<void(DailyQuest&)>;
    using SkipTaskCallback = std::function<void(DailyQuest&, const std::string&, DailyTaskItem&)>;

    static constexpr float kFadeSeconds = 0.25f;

    struct Settings {
        engine::Ref<ui::Widget> root;
        engine::Ref<ui::Sprite> icon;
        engine::Ref<ui::Button> skipTask;
        engine::Ref<ui::Label> description;
        engine::Ref<DailyTaskProgress> indicator;
        engine::Ref<ui::ProgressBar> progress;
        engine::Ref<ui::Button> getAward;
        engine::Ref<engine::GameObject> awardGetRoot;
        engine::Ref<engine::GameObject> awardInfoRoot;
        engine::Ref<ui::Label> awardGetCount;
        engine::Ref<ui::Label> awardInfoCount;
        std::string flyGoldEffectId;
        std::string flyRuneEffectId;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // An award amount as the row writes it: "### ###", trimmed.
    static std::string AwardCountText(int award);

    // Runs more than once on the same row: the panel calls it at each Show and again when a
    // replacement quest arrives after a skip.
    void Init(DailyQuest& quest, AwardGettedCallback awardGetted, SkipTaskCallback skipTask);
    void GetAward();
    void SkipTask();
    // The panel passes true when it opens the whole screen and false for a single row refilled
    // after a skip.
    void ShowTask(bool immediately);
    void HideTask(bool immediately);
    void ShowSelector();
    void BlinkingSelector();
    void HideSelector(bool immediately);
    void PlayFlyEffect();

    // A null root still uses up a slot when the panel lays the rows out; the row is just not
    // moved.
    ui::Widget* Root() const { return settings_.root.Get(); }
    // Read from the quest reference itself, so there is no separate flag to keep in step with it.
    bool IsInit() const { return myQuest_.Get() != nullptr; }
    DailyQuest* MyQuest() const { return myQuest_.Get(); }

private:
    enum class FlyKind { Gold, Rune };
    void PlayFly(FlyKind kind);
    void PlayEffectDone(TweensPlayer* effect, FlyKind kind);
    void Fade(float alpha, bool immediately);

    Settings settings_;
    engine::Ref<DailyQuest> myQuest_;
    AwardGettedCallback awardGettedCallback_;
    // The string is the id of the replacing quest; the panel takes an empty one to mean that no
    // quest takes this place.
    SkipTaskCallback skipTaskCallback_;
    engine::ListenHandle awardClick_;
    engine::ListenHandle skipClick_;
};

}  // namespace tarnvale
