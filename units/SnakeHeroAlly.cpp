/*
 * Registers the snake partner, whose settings are the common person's, unextended.
 */
#include "units/SnakeHeroAlly.h"

#include "units/GamePersonSettingsJson.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(SnakeHeroAlly);

}  // namespace tarnvale
