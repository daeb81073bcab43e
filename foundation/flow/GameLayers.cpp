/*
 * Copies each number and name from kLayers into the engine's layer table.
 */
#include "foundation/flow/GameLayers.h"

#include <string>

#include "platform/engine/LayerMask.h"

namespace tarnvale {

void GameLayers::Register() {
    for (const auto& [layer, name] : kLayers) engine::LayerMask::SetLayerName(layer, std::string(name));
}

}  // namespace tarnvale
