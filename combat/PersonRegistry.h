#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// An ordered list of persons held by weak reference, with the squared
// distance query the managers answer range questions with. A person that
// has been destroyed is skipped, never dereferenced. Person is the kind of
// person listed (the game person, seen from the units above the core).
template <class Person>
class PersonRegistry {
public:
    // False when the person is already listed.
    [[nodiscard]] bool Add(Person& person) {
        if (Contains(person)) return false;
        persons_.emplace_back(&person);
        return true;
    }
    [[nodiscard]] bool Remove(const Person& person) {
        const auto it = std::find_if(persons_.begin(), persons_.end(),
                                     [&person](const engine::Ref<Person>& held) { return held.Get() == &person; });
        if (it == persons_.end()) return false;
        persons_.erase(it);
        return true;
    }
    [[nodiscard]] bool Contains(const Person& person) const {
        return std::any_of(persons_.begin(), persons_.end(),
                           [&person](const engine::Ref<Person>& held) { return held.Get() == &person; });
    }

    // The listed persons within range (inclusive) of the position, in list
    // order; with skipDead the dead ones are left out.
    std::vector<engine::Ref<Person>> InRange(const engine::Vector3& position, float range, bool skipDead) const {
        std::vector<engine::Ref<Person>> found;
        for (const engine::Ref<Person>& held : persons_) {
            Person* person = held.Get();
            if (person == nullptr) continue;
            if (skipDead && person->IsDeath()) continue;
            if (IsWithin(*person, position, range)) found.push_back(held);
        }
        return found;
    }

    [[nodiscard]] static bool IsWithin(Person& person, const engine::Vector3& position, float range) {
        const engine::Vector3 offset = person.GetTransform().Position() - position;
        return glm::dot(offset, offset) <= range * range;
    }

    const std::vector<engine::Ref<Person>>& Persons() const { return persons_; }

private:
    std::vector<engine::Ref<Person>> persons_;
};

}  // namespace tarnvale
