#pragma once

#include <functional>
#include <string>

#include "foundation/ui/PanelControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "profile/DifficultyEnum.h"

namespace tarnvale {

// Asks the player to confirm the terms of a proposed online game: the
// opponent, the difficulty, the rune limit and the last wave, with a yes and
// a no. Whoever offers the game gives the two answers.
class ReadyToGamePanelControl final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<engine::GameObject> body;
        engine::Ref<ui::Label> opponentLbl;
        engine::Ref<ui::Label> difficultyLbl;
        engine::Ref<ui::Label> runeLimitLbl;
        engine::Ref<ui::Label> endWaveNumberLbl;
        engine::Ref<ui::Button> positiveBtn;
        engine::Ref<ui::Button> negativeBtn;
    };
    void Configure(const Settings& settings);

    // Either answer may be empty: its button then does nothing.
    void InitFields(const std::string& opponentName, DifficultyEnum difficulty, int runeLimit, int endWaveNumber,
                    std::function<void()> positive, std::function<void()> negative);
    void Init() override;
    void Reset();

private:
    static void SetLabel(const engine::Ref<ui::Label>& label, const std::string& text);

    engine::Ref<engine::GameObject> body_;
    engine::Ref<ui::Label> opponentLbl_;
    engine::Ref<ui::Label> difficultyLbl_;
    engine::Ref<ui::Label> runeLimitLbl_;
    engine::Ref<ui::Label> endWaveNumberLbl_;
    engine::Ref<ui::Button> positiveBtn_;
    engine::Ref<ui::Button> negativeBtn_;
    std::function<void()> positioveCallBack_;
    std::function<void()> negativeCallBack_;
};

TARNVALE_UI_DECLARE_SETTINGS(ReadyToGamePanelControl::Settings);

}  // namespace tarnvale
