#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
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

    struct Settings {
        ShopType type = ShopType::Recommend;
        engine::Ref<TweensPlayer> content;
    };
    void ConfigureTab(const Settings& settings) { tabSettings_ = settings; }

    ShopType Type() const { return tabSettings_.type; }
    TweensPlayer* Content() const { return tabSettings_.content.Get(); }

    virtual void Init(Selector selector) = 0;
    // Plays the content forward / in reverse.
    virtual void Show();
    virtual void Hide();

private:
    Settings tabSettings_;
};

}  // namespace tarnvale
