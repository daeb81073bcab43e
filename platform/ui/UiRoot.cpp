/*
 * Converts between screen pixels and UI units through one factor, the fixed UI height divided by
 * the screen's pixel height. Size, ScreenRect and both point conversions take that factor from
 * PixelSizeAdjustment, which reads the screen again on each call, so a resized screen needs no
 * update here.
 */
#include "platform/ui/UiRoot.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale::ui {

TARNVALE_UI_SETTINGS(UiRoot::Settings, manualHeight)
TARNVALE_REGISTER_COMPONENT(UiRoot);

void UiRoot::Configure(const Settings& settings) {
    // UiToScreen divides by a factor made from this height, so zero must never get in; a refused
    // value leaves the old one standing.
    if (settings.manualHeight <= 0) {
        engine::Log::Error("UiRoot: manualHeight must be above 0, keeping " + std::to_string(manualHeight_));
        return;
    }
    manualHeight_ = settings.manualHeight;
}

float UiRoot::PixelSizeAdjustment() const {
    // At least 1, so a screen that reports no height cannot cause a division by zero.
    const int screenHeight = std::max(1, engine::Application::ScreenHeight());
    return static_cast<float>(manualHeight_) / static_cast<float>(screenHeight);
}

engine::Vector2 UiRoot::Size() const {
    // At 1920x1080 and height 768 the factor is about 0.711, giving a width of about 1365.3.
    return {static_cast<float>(engine::Application::ScreenWidth()) * PixelSizeAdjustment(),
            static_cast<float>(manualHeight_)};
}

Rect UiRoot::ScreenRect() const {
    const engine::Vector2 size = Size();
    return Rect{-size.x / 2, -size.y / 2, size.x / 2, size.y / 2};
}

engine::Vector2 UiRoot::ScreenToUi(const engine::Vector2& pixels) const {
    const engine::Vector2 half{static_cast<float>(engine::Application::ScreenWidth()) / 2,
                               static_cast<float>(engine::Application::ScreenHeight()) / 2};
    // The centre comes off while still in pixels, then the rest is scaled; UiToScreen undoes the
    // two steps in reverse order.
    return (pixels - half) * PixelSizeAdjustment();
}

engine::Vector2 UiRoot::UiToScreen(const engine::Vector2& units) const {
    const engine::Vector2 half{static_cast<float>(engine::Application::ScreenWidth()) / 2,
                               static_cast<float>(engine::Application::ScreenHeight()) / 2};
    return units / PixelSizeAdjustment() + half;
}

UiRoot* UiRoot::Find(const engine::GameObject& object) { return object.GetComponentInParent<UiRoot>(); }

}  // namespace tarnvale::ui
