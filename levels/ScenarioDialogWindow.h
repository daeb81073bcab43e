#pragma once

#include <string>
#include <vector>

#include "levels/DialogWindow.h"
#include "platform/engine/Math.h"

namespace tarnvale {

// The story window: steps through every page of a preset, each with its
// speaker's portrait, name and text colour, and runs the request's OK
// callback after the last.
class ScenarioDialogWindow final : public DialogWindow {
public:
    // The text colour of one speaker, by the name the title shows.
    struct HeroTextColor {
        std::string HeroName;
        engine::Color TextColor{1, 1, 1, 1};
    };
    struct Settings : DialogWindow::Settings {
        std::vector<HeroTextColor> colors;
    };
    void Configure(const Settings& settings) {
        DialogWindow::Configure(settings);
        colors_ = settings.colors;
    }

    // The speaker shown with no hero selected.
    static constexpr const char* kDefaultHeroName = "Lion";
    static constexpr const char* kHeroIcon = "Hero";
    static constexpr const char* kHeroTitle = "-";
    static constexpr float kHeroIconScale = 1.5f;

    void Init(DialogInfo info, Action hideCallback) override;

private:
    void ShowPage(const DialogSample& page);
    void NextPage();
    static std::string HeroName();

    std::vector<HeroTextColor> colors_;
    DialogInfo info_;
};

}  // namespace tarnvale
