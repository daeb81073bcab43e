#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"
#include "screens/StoreType.h"

namespace tarnvale {

class TweensPlayer;

// One of the shop's five tabs. The shop screen inits every tab once, with
// the callback that marks the slots able to take the thing a tab item picks,
// and shows or hides them as the player switches.
class ShopTab : public engine::Component {
public:
    // A thing id when an item is picked or dragged, nothing when it is let go.
    using Selector = std::function<void(const std::optional<std::string>&)>;

    // The tab type goes by "shopType" in scene data, where "type" names the component.
    struct Settings {
        ShopType shopType = ShopType::Recommend;
        engine::Ref<TweensPlayer> content;
    };
    void ConfigureTab(const Settings& settings) { tabSettings_ = settings; }

    ShopType Type() const { return tabSettings_.shopType; }
    TweensPlayer* Content() const { return tabSettings_.content.Get(); }

    virtual void Init(Selector selector) = 0;
    // Plays the content forward / in reverse.
    virtual void Show();
    virtual void Hide();

private:
    Settings tabSettings_;
};

TARNVALE_UI_DECLARE_SETTINGS(ShopTab::Settings);

// The tab types by name in scene data ("Recommend" ... "Chests").
void to_json(nlohmann::json& j, const ShopType& type);
void from_json(const nlohmann::json& j, ShopType& type);

}  // namespace tarnvale
