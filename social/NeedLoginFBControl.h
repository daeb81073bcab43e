#pragma once

#include <functional>
#include <utility>

#include "foundation/ui/PanelControl.h"

namespace tarnvale {

// Asks for a social-network login before an online mode. For now it keeps
// the callback to run after the login; the login itself comes with the
// social network.
class NeedLoginFBControl final : public PanelControl {
public:
    void Show() override {}
    void Show(std::function<void()> callback) {
        callback_ = std::move(callback);
        PanelControl::Show();
    }
    bool HasCallback() const { return static_cast<bool>(callback_); }

private:
    std::function<void()> callback_;
};

}  // namespace tarnvale
