#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace tarnvale {

// A plain result caption with a way back to the menu; no fade of its own.
class ResultMultiplaerGamePanel final : public CachedComponent {
public:
    static constexpr const char* kWinText = "You Win Game!";
    static constexpr const char* kLoseText = "You Lose Game!";

    struct Settings {
        engine::Ref<ui::Label> infoLbl;
        engine::Ref<ui::Button> menuBtn;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void Show();
    void Hide();
    // Back to the menu; the multiplayer screens' menu buttons all lead here.
    static void OpenMenu();

protected:
    void OnStart() override;

private:
    Settings settings_;
};

void to_json(nlohmann::json& j, const ResultMultiplaerGamePanel::Settings& settings);
void from_json(const nlohmann::json& j, ResultMultiplaerGamePanel::Settings& settings);

}  // namespace tarnvale
