#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"
#include "screens/StoreType.h"

namespace tarnvale {

namespace ui {
class Button;
class Widget;
}  // namespace ui

class StoreItem;
class TweensPlayer;

// The notice that the purchase service cannot do what was asked.
class StoreCantDoneOperationControl final : public engine::Component {
public:
    struct Settings {
        // Shows the notice when played forward.
        engine::Ref<TweensPlayer> viewTween;
        engine::Ref<ui::Button> listener;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    engine::Event<void()> OnClick;

    void Show();
    void Hide();
    void OnClickButton();
    ui::Widget* Root();
    bool IsShow();

private:
    Settings settings_;
    engine::Ref<ui::Widget> root_;
    engine::ListenHandle click_;
};

// One tab of the store: its packs, shown and hidden through its own widget's alpha.
class StoreTab : public engine::Component {
public:
    // "type" names the component in scene data.
    struct Settings {
        engine::Ref<ui::Button> showListener;
        StoreType storeType = StoreType::Gold;
        std::vector<engine::Ref<StoreItem>> items;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // The tab or one of its packs asks for the store of a currency.
    engine::Event<void(StoreType)> OnNeedOpenStore;

    virtual void Init();
    void Show();
    void Hide();
    void OpenStore(StoreType type);
    void TabClicked();

    ui::Widget* Root();
    StoreType Type() const { return settings_.storeType; }
    bool IsShow();
    const std::vector<engine::Ref<StoreItem>>& Items() const { return settings_.items; }

protected:
    const Settings& TabSettings() const { return settings_; }

private:
    Settings settings_;
    engine::Ref<ui::Widget> root_;
    engine::ListenHandle headerClick_;
    std::vector<engine::ListenHandle> itemAsks_;
};

// The rune tab: a lock screen while a real-money purchase runs, and the
// notice when the service cannot do it.
class StoreRuneTab final : public StoreTab {
public:
    struct Settings : StoreTab::Settings {
        engine::Ref<engine::GameObject> lockScreen;
        engine::Ref<StoreCantDoneOperationControl> cantDoneOperationControl;
    };
    void Configure(const Settings& settings) {
        StoreTab::Configure(settings);
        lockScreen_ = settings.lockScreen;
        cantDoneOperationControl_ = settings.cantDoneOperationControl;
    }

    static constexpr float kLockFadeSeconds = 0.1f;

    void Init() override;
    void ShowLockScreen();
    void HideLockScreen();
    void ShowCantDoneOperation();

private:
    engine::Ref<engine::GameObject> lockScreen_;
    engine::Ref<StoreCantDoneOperationControl> cantDoneOperationControl_;
    engine::ListenHandle purchaseBegin_;
    engine::ListenHandle purchaseEnd_;
    engine::ListenHandle cantDone_;
};

// The store types by name in scene data ("Gold", "Rune").
void to_json(nlohmann::json& j, const StoreType& type);
void from_json(const nlohmann::json& j, StoreType& type);

TARNVALE_UI_DECLARE_SETTINGS(StoreCantDoneOperationControl::Settings);
TARNVALE_UI_DECLARE_SETTINGS(StoreTab::Settings);
TARNVALE_UI_DECLARE_SETTINGS(StoreRuneTab::Settings);

}  // namespace tarnvale
