#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "units/GamePerson.h"
#include "units/ai/MemoryKey.h"
#include "units/ai/Route.h"

namespace tarnvale {

using PersonList = std::vector<engine::Ref<GamePerson>>;

// One blackboard value. A list is shared, so a copy from key to key is the
// same list (as the selectors' "same object" test wants).
using MemoryValue = std::variant<std::monostate, bool, std::int32_t, float, std::string, engine::Vector3,
                                 engine::Ref<GamePerson>, std::shared_ptr<const PersonList>, engine::Ref<Route>,
                                 engine::Ref<engine::Transform>, engine::Ref<engine::GameObject>>;

// The blackboard of a mind: values by key, through which the unit's code and
// its tree talk. Cells sit at their key's interned id; the text forms are for
// game code and intern (or look up) the text on each call.
class FSMmemory {
public:
    // None for a missing key.
    const MemoryValue& GetItem(const MemoryKey& key) const { return Cell(key.Id()); }
    const MemoryValue& GetItem(std::string_view key) const;
    [[nodiscard]] bool HasItem(const MemoryKey& key) const { return IsSet(key.Id()); }
    [[nodiscard]] bool HasItem(std::string_view key) const;
    void SetItem(const MemoryKey& key, MemoryValue value) { Put(key.Id(), std::move(value)); }
    void SetItem(std::string_view key, MemoryValue value) { Put(MemoryKey::Intern(key), std::move(value)); }
    // Writes a copy of the persons as a list, as SetItem would. A list that
    // only this cell holds is refilled where it stands: nobody else can see
    // it, so nobody can tell it from a new one, and each tick's write needs
    // no allocation.
    void SetList(const MemoryKey& key, const PersonList& persons);
    void Clear() { cells_.clear(); }

    // The type's default for a missing key, none, or a value of another type.
    template <class T>
    T GetItem(const MemoryKey& key) const {
        return ValueAs<T>(GetItem(key));
    }
    template <class T>
    T GetItem(std::string_view key) const {
        return ValueAs<T>(GetItem(key));
    }

    // None, or a unit or object that has been destroyed since it was written.
    [[nodiscard]] static bool IsNone(const MemoryValue& value);
    // The same object, or both none.
    [[nodiscard]] static bool IsSame(const MemoryValue& a, const MemoryValue& b);

    // The value as one of the kinds GetItem<T> reads, or that kind's default.
    template <class T>
    static T ValueAs(const MemoryValue& value);

private:
    struct Slot {
        MemoryValue value;
        bool set = false;  // written, even with none
    };

    const MemoryValue& Cell(std::uint32_t id) const;
    [[nodiscard]] bool IsSet(std::uint32_t id) const { return id < cells_.size() && cells_[id].set; }
    void Put(std::uint32_t id, MemoryValue value);

    std::vector<Slot> cells_;
};

template <>
bool FSMmemory::ValueAs<bool>(const MemoryValue& value);
template <>
std::int32_t FSMmemory::ValueAs<std::int32_t>(const MemoryValue& value);
template <>
Route* FSMmemory::ValueAs<Route*>(const MemoryValue& value);
template <>
GamePerson* FSMmemory::ValueAs<GamePerson*>(const MemoryValue& value);
template <>
std::shared_ptr<const PersonList> FSMmemory::ValueAs<std::shared_ptr<const PersonList>>(const MemoryValue& value);

}  // namespace tarnvale
