/*
 * Keeps one static table of 32 layer names and translates between a name, its index and a bit
 * mask. Lookups and renames share that table, so a rename affects the next mask built, while masks
 * already returned keep their bits.
 */
#include "platform/engine/LayerMask.h"

#include "platform/engine/Log.h"

namespace tarnvale::engine {

LayerMask::Table LayerMask::Builtin() {
    Table t;
    t[0] = "Default";
    t[1] = "TransparentFX";
    t[2] = "Ignore Raycast";
    t[4] = "Water";
    t[5] = "UI";
    return t;
}

int LayerMask::LayerFromName(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them,
    // index 3 in the built-in table.
    if (name.empty()) return -1;
    const Table& t = names_.Get();
    for (int i = 0; i < kLayerCount; ++i) {
        if (t[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::NameOfLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return names_.Get()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view n : names) {
        const int layer = LayerFromName(n);
        // "Water" and "UI" give 1 << 4 | 1 << 5 = 48. The shift is unsigned because layer 31 lands
        // on the top bit.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("LayerMask: layer " + std::to_string(layer) + " is out of range 0..31");
        return;
    }
    names_.Get()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace tarnvale::engine
