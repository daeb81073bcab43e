/*
 * Answers layout questions from the engine's pixel counts and dots per inch. Scale, half size and
 * diagonal are kept in static values that start at a mark for "not yet known", while IsMobile
 * computes its answer afresh.
 */
#include "foundation/ui/UIManager.h"

#include <cmath>
#include <cstdint>

#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(UIManager);

float UIManager::ScreenCoef() {
    if (screenCoef_.Get() == 0.0f) {
        const int height = engine::Application::ScreenHeight();
        // A height of 1536 gives 0.5. With no height nothing is stored: the caller gets 0 and the
        // next call tries again.
        if (height > 0) screenCoef_ = UI_HEIGHT / static_cast<float>(height);
    }
    return screenCoef_.Get();
}

engine::Vector2 UIManager::HalfScreen() {
    if (halfScreen_.Get() == engine::Vector2(0, 0)) {
        halfScreen_ = engine::Vector2(static_cast<float>(engine::Application::ScreenWidth()) * 0.5f,
                                      static_cast<float>(engine::Application::ScreenHeight()) * 0.5f);
    }
    return halfScreen_.Get();
}

float UIManager::DiagonalInches() {
    if (diagonalInches_.Get() < 0.0f) {
        const float dpi = engine::Application::Dpi();
        const std::int64_t w = engine::Application::ScreenWidth();
        const std::int64_t h = engine::Application::ScreenHeight();
        // The squares are summed in 64 bits to avoid int overflow. 1200 by 1600 pixels at 200 dpi
        // give 2000 / 200 = 10 inches; without a dpi the result stays -1.
        if (dpi > 0.0f) diagonalInches_ = static_cast<float>(std::sqrt(static_cast<double>(w * w + h * h))) / dpi;
    }
    return diagonalInches_.Get();
}

bool UIManager::IsMobile() {
    const float dpi = engine::Application::Dpi();
    // No dots per inch: an endless diagonal, so not a phone.
    if (!(dpi > 0.0f)) return false;
    const float width = static_cast<float>(engine::Application::ScreenWidth()) / dpi;
    const float height = static_cast<float>(engine::Application::ScreenHeight()) / dpi;
    // 600 by 800 pixels at 200 dpi are 3 by 4 inches, a diagonal of 5: a phone. Exactly 7 is not.
    return std::sqrt(width * width + height * height) < kPhoneDiagonalInches;
}

}  // namespace tarnvale
