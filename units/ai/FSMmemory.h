#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "units/GamePerson.h"
#include "units/ai/Route.h"

namespace tarnvale {

using PersonList = std::vector<engine::Ref<GamePerson>>;

// One blackboard value. A list is shared, so a copy from key to key is the
// same list (as the selectors' "same object" test wants).
using MemoryValue = std::variant<std::monostate, bool, std::int32_t, float, std::string, engine::Vector3,
                                 engine::Ref<GamePerson>, std::shared_ptr<const PersonList>, engine::Ref<Route>,
                                 engine::Ref<engine::Transform>, engine::Ref<engine::GameObject>>;

// The blackboard of a mind: values by text key, through which the unit's
// code and its tree talk.
class FSMmemory {
public:
    // None for a missing key.
    const MemoryValue& GetItem(std::string_view key) const;
    [[nodiscard]] bool HasItem(std::string_view key) const { return cells_.find(key) != cells_.end(); }
    void SetItem(std::string_view key, MemoryValue value);
    void Clear() { cells_.clear(); }

    // The type's default for a missing key, none, or a value of another type.
    template <class T>
    T GetItem(std::string_view key) const;

    // None, or a unit or object that has been destroyed since it was written.
    [[nodiscard]] static bool IsNone(const MemoryValue& value);
    // The same object, or both none.
    [[nodiscard]] static bool IsSame(const MemoryValue& a, const MemoryValue& b);

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, MemoryValue, KeyHash, std::equal_to<>> cells_;
};

template <>
bool FSMmemory::GetItem<bool>(std::string_view key) const;
template <>
std::int32_t FSMmemory::GetItem<std::int32_t>(std::string_view key) const;
template <>
Route* FSMmemory::GetItem<Route*>(std::string_view key) const;
template <>
GamePerson* FSMmemory::GetItem<GamePerson*>(std::string_view key) const;
template <>
std::shared_ptr<const PersonList> FSMmemory::GetItem<std::shared_ptr<const PersonList>>(std::string_view key) const;

}  // namespace tarnvale
