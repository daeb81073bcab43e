#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "units/GamePerson.h"

namespace tarnvale {

// An ordered list of persons held by weak reference, with the squared
// distance query the managers answer range questions with. A person that
// has been destroyed is skipped, never dereferenced.
class PersonRegistry {
public:
    // False when the person is already listed.
    bool Add(GamePerson& person) {
        if (Contains(person)) return false;
        persons_.emplace_back(&person);
        return true;
    }
    bool Remove(const GamePerson& person) {
        const auto it = std::find_if(persons_.begin(), persons_.end(),
                                     [&person](const engine::Ref<GamePerson>& held) { return held.Get() == &person; });
        if (it == persons_.end()) return false;
        persons_.erase(it);
        return true;
    }
    bool Contains(const GamePerson& person) const {
        return std::any_of(persons_.begin(), persons_.end(),
                           [&person](const engine::Ref<GamePerson>& held) { return held.Get() == &person; });
    }

    // The listed persons within range (inclusive) of the position, in list
    // order; with skipDead the dead ones are left out.
    std::vector<engine::Ref<GamePerson>> InRange(const engine::Vector3& position, float range, bool skipDead) const {
        std::vector<engine::Ref<GamePerson>> found;
        for (const engine::Ref<GamePerson>& held : persons_) {
            GamePerson* person = held.Get();
            if (person == nullptr) continue;
            if (skipDead && person->IsDeath()) continue;
            if (IsWithin(*person, position, range)) found.push_back(held);
        }
        return found;
    }

    static bool IsWithin(GamePerson& person, const engine::Vector3& position, float range) {
        const engine::Vector3 offset = person.GetTransform().Position() - position;
        return glm::dot(offset, offset) <= range * range;
    }

    const std::vector<engine::Ref<GamePerson>>& Persons() const { return persons_; }

private:
    std::vector<engine::Ref<GamePerson>> persons_;
};

}  // namespace tarnvale
