#pragma once

#include "platform/engine/Component.h"

namespace tarnvale::engine {

// Where the game hears from. Only its enabled flag matters headless; the
// one heard through is the first active and enabled listener.
class SoundListener final : public Component {
public:
    // nullptr when no listener is active and enabled.
    static SoundListener* Current();
};

}  // namespace tarnvale::engine
