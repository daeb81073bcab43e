#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/nav/NavigationMessage.h"
#include "platform/nav/UnitProperties.h"

namespace tarnvale::nav {

// A unit as navigation sees it: its size and the cell attributes it may
// enter. Its own navigation messages are raised on it, and only on it.
class NavigationUnit final : public engine::Component, public UnitProperties {
public:
    struct Settings {
        float radius = 0.5f;
        AttributeMask attributes = kAllAttributes;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    float Radius() const override { return settings_.radius; }
    void SetRadius(float radius) { settings_.radius = radius; }
    AttributeMask Attributes() const override { return settings_.attributes; }
    void SetAttributes(AttributeMask attributes) { settings_.attributes = attributes; }

    // This unit's messages.
    engine::Event<void(const NavigationMessage&)>& OnNavigationMessage() { return onNavigationMessage_; }

private:
    Settings settings_;
    engine::Event<void(const NavigationMessage&)> onNavigationMessage_;
};

}  // namespace tarnvale::nav
