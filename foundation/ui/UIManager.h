#pragma once

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Math.h"
#include "platform/engine/Static.h"

namespace tarnvale {

// Layout answers for the whole game: phone or tablet, and the screen's
// scale against the interface's 768-pixel reference height.
class UIManager final : public SingletonComponent<UIManager> {
public:
    static constexpr float UI_HEIGHT = 768.0f;
    // Below this diagonal a screen is a phone.
    static constexpr float kPhoneDiagonalInches = 7.0f;

    // Kept from the first use on.
    static float ScreenCoef();
    static engine::Vector2 HalfScreen();
    static float DiagonalInches();
    // Asked anew on every call; a screen that reports no dots per inch is a tablet.
    static bool IsMobile();
    static bool ScreenOfMobile() { return IsMobile(); }

private:
    static inline engine::Static<float> screenCoef_{0.0f};
    static inline engine::Static<engine::Vector2> halfScreen_{engine::Vector2(0, 0)};
    static inline engine::Static<float> diagonalInches_{-1.0f};
};

}  // namespace tarnvale
