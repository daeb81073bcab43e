#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace tarnvale {

// Why an online game did not start, with the one way out: back to the menu.
// The two texts are shown as the scene gives them.
class CancelGameControl final : public engine::Component {
public:
    struct Settings {
        std::string networkIsntAvaliableKey;
        std::string opponentCancelGameKey;
        engine::Ref<ui::Label> message;
        engine::Ref<ui::Button> openMenuBtn;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void ShowCancelGame();
    void ShowNetworkIsntAvaliable();
    void Show();
    void Hide();
    void OpenMenu();

    // What the message shows now; empty without a label.
    std::string MessageText() const;

protected:
    void OnStart() override;

private:
    void SetMessage(const std::string& text);
    void SetAlpha(float alpha);

    Settings settings_;
};

void to_json(nlohmann::json& j, const CancelGameControl::Settings& settings);
void from_json(const nlohmann::json& j, CancelGameControl::Settings& settings);

}  // namespace tarnvale
