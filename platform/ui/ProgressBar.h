#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale::ui {

class Widget;

// A bar showing a value in 0..1 with its foreground widget: a filled sprite
// shows that share of itself, any other widget is resized to that share of
// its full length (its size when the bar was created). With a number of
// steps the value snaps to them.
class ProgressBar : public engine::Component {
public:
    enum class FillDirection : std::int32_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    struct Settings {
        float value = 1;
        int numberOfSteps = 0;
        FillDirection fillDirection = FillDirection::LeftToRight;
        engine::Ref<Widget> foreground;
        // What the foreground fills; only kept, for those who order the two.
        engine::Ref<Widget> background;
    };
    void Configure(const Settings& settings);

    float Value() const { return value_; }
    // Clamped to 0..1 (and snapped); raises OnChange when the value moves.
    void SetValue(float value);
    int NumberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int steps);
    FillDirection GetFillDirection() const { return fillDirection_; }
    Widget* Foreground() const { return foreground_.Get(); }
    void SetForeground(Widget* foreground);
    Widget* Background() const { return background_.Get(); }
    void SetBackground(Widget* background);

    engine::Event<void(float)>& OnChange() { return onChange_; }

protected:
    void OnCreate() override;
    // The length the foreground has at value 1.
    int FullLength() const { return fullLength_; }

private:
    float Snapped(float value) const;
    void ShowValue();

    engine::Event<void(float)> onChange_;
    engine::Ref<Widget> foreground_;
    engine::Ref<Widget> background_;
    float value_ = 1;
    int numberOfSteps_ = 0;
    int fullLength_ = 0;
    FillDirection fillDirection_ = FillDirection::LeftToRight;
};

TARNVALE_UI_DECLARE_SETTINGS(ProgressBar::Settings);

}  // namespace tarnvale::ui
