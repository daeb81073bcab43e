#pragma once

#include "platform/engine/Component.h"

namespace tarnvale::sound {

// Where the game hears from: switched with SetEnabled. The sound library
// reports the first one on and active.
class AudioListener final : public engine::Component {};

}  // namespace tarnvale::sound
