#include "units/ai/FSMmemory.h"

#include "units/GamePerson.h"
#include "units/ai/Route.h"

namespace tarnvale {

namespace {
const MemoryValue kNone{};

template <class T>
const T* As(const MemoryValue& value) {
    return std::get_if<T>(&value);
}
}  // namespace

const MemoryValue& FSMmemory::GetItem(std::string_view key) const {
    const auto found = cells_.find(key);
    return found == cells_.end() ? kNone : found->second;
}

void FSMmemory::SetItem(std::string_view key, MemoryValue value) {
    const auto found = cells_.find(key);
    if (found != cells_.end()) {
        found->second = std::move(value);
    } else {
        cells_.emplace(std::string(key), std::move(value));
    }
}

bool FSMmemory::IsNone(const MemoryValue& value) {
    return std::visit(
        [](const auto& v) -> bool {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return true;
            } else if constexpr (std::is_same_v<V, std::shared_ptr<const PersonList>>) {
                return v == nullptr;
            } else if constexpr (requires { v.Get(); }) {
                return v.Get() == nullptr;
            } else {
                return false;
            }
        },
        value);
}

bool FSMmemory::IsSame(const MemoryValue& a, const MemoryValue& b) {
    const bool aNone = IsNone(a);
    const bool bNone = IsNone(b);
    if (aNone || bNone) return aNone && bNone;
    return a == b;
}

template <>
bool FSMmemory::GetItem<bool>(std::string_view key) const {
    const bool* v = As<bool>(GetItem(key));
    return v && *v;
}

template <>
std::int32_t FSMmemory::GetItem<std::int32_t>(std::string_view key) const {
    const std::int32_t* v = As<std::int32_t>(GetItem(key));
    return v ? *v : 0;
}

template <>
Route* FSMmemory::GetItem<Route*>(std::string_view key) const {
    const auto* v = As<engine::Ref<Route>>(GetItem(key));
    return v ? v->Get() : nullptr;
}

template <>
GamePerson* FSMmemory::GetItem<GamePerson*>(std::string_view key) const {
    const auto* v = As<engine::Ref<GamePerson>>(GetItem(key));
    return v ? v->Get() : nullptr;
}

template <>
std::shared_ptr<const PersonList> FSMmemory::GetItem<std::shared_ptr<const PersonList>>(std::string_view key) const {
    const auto* v = As<std::shared_ptr<const PersonList>>(GetItem(key));
    return v ? *v : nullptr;
}

}  // namespace tarnvale
