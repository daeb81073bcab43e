/*
 * Loads templates by key on demand and instantiates them under a given parent. Each copy is kept
 * by a reference that reads as empty once the object is gone, so copies destroyed elsewhere need
 * no unregistering.
 */
#include "abilities/AbilityCopies.h"

#include <algorithm>

#include "platform/engine/Transform.h"

namespace tarnvale {

std::shared_ptr<const engine::Template> AbilityCopies::Find(std::string_view key) {
    // The map compares a string_view directly, so a key string is built only on a miss.
    auto found = templates_.find(key);
    if (found == templates_.end()) {
        std::shared_ptr<const engine::Template> loaded;
        const std::string path = folder_ + std::string(key);
        if (engine::Resources::IsValidPath(path)) loaded = engine::Resources::Load(path);
        found = templates_.emplace(std::string(key), std::move(loaded)).first;
    }
    return found->second;
}

engine::GameObject& AbilityCopies::MakeCopy(const engine::Template& templ, engine::Transform& parent,
                                            std::string_view suffix) {
    engine::GameObject& copy =
        engine::Instantiate(templ, engine::Vector3(0, 0, 0), engine::Quaternion(1, 0, 0, 0), &parent);
    copy.SetName(templ.name + std::string(suffix));
    engine::Transform& placed = copy.GetTransform();
    // Set after parenting, so the copy has unit scale and no local offset whatever the template's
    // root held.
    placed.SetLocalPosition(engine::Vector3(0, 0, 0));
    placed.SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    placed.SetLocalScale(engine::Vector3(1, 1, 1));
    copies_.emplace_back(&copy);
    return copy;
}

void AbilityCopies::DestroyCopy(engine::GameObject& copy) {
    // Unlisted by address before the destroy, so a later DestroyAll does not destroy it again.
    std::erase_if(copies_, [&copy](const auto& kept) { return kept.Get() == &copy; });
    engine::Destroy(&copy);
}

void AbilityCopies::DestroyAll() {
    for (const auto& copy : copies_) {
        if (engine::GameObject* alive = copy.Get()) engine::Destroy(alive);
    }
    copies_.clear();
}

int AbilityCopies::AliveCount() const {
    return static_cast<int>(
        std::count_if(copies_.begin(), copies_.end(), [](const auto& copy) { return static_cast<bool>(copy); }));
}

}  // namespace tarnvale
