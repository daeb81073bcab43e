#pragma once

#include <optional>

#include "levels/DialogPreset.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"

namespace tarnvale {

class TutorialDialogWindow;
class TweensPlayer;

// The menu's lesson between the first and the second tutorial stage: an
// arrow and the tutorial dialogs lead to the shop, its chests tab and the
// opening of a silver chest. Played once per profile.
class TutorialMainMenuPanelControl final : public engine::Component {
public:
    // Above the lesson's background while the arrow points at the shop button.
    static constexpr int kRaisedStoreButtonDepth = 14;
    static constexpr int kStoreButtonDepth = 2;

    struct Settings {
        engine::Ref<engine::Transform> arrowTransform;
        engine::Ref<engine::Transform> shopBtnPos;
        engine::Ref<engine::Transform> openChestBtnPos;
        engine::Ref<ui::Panel> storeBtn;
        engine::Ref<TutorialDialogWindow> tutorialDialogWindow;
        engine::Ref<engine::GameObject> background;
        engine::Ref<TweensPlayer> showTween;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // Whether the lesson has been played to its end on this profile.
    [[nodiscard]] static bool Done();
    // Only true is stored: the lesson is never put back by itself.
    static void SetDone(bool done);

    void RunTutorial();
    void Show();
    void ShowShopButton();
    void ShowChestTabStore();
    void HideArrow();
    void ShowAfterOpenChest();
    void DoneTutorial();
    void Hide();
    void ShowBackground();
    void HideBackground();

    const DialogSample* Current() const { return current_ ? &*current_ : nullptr; }

protected:
    void OnStart() override;

private:
    void PlaceArrowAt(const engine::Ref<engine::Transform>& at);

    Settings settings_;
    std::optional<DialogSample> current_;
    engine::ListenHandle onShopShow_;
    engine::ListenHandle onSilverChestOpen_;
    engine::ListenHandle onSilverChestOpenEnd_;
};

}  // namespace tarnvale
