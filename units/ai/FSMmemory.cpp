/*
 * Interns key texts into small ids and keeps each blackboard's values in a vector indexed by them.
 * The id table is shared by all memories, while the cells belong to one memory. Reads grow neither
 * the table nor the vector; a write grows the vector as far as its id. The typed readers at the
 * end turn a wrong type into a default.
 */
#include "units/ai/FSMmemory.h"

#include <unordered_map>

#include "units/GamePerson.h"
#include "units/ai/Route.h"

namespace tarnvale {

namespace {
// Handed out by reference for missing cells, so it has to outlive the call that returns it.
const MemoryValue kNone{};

template <class T>
const T* As(const MemoryValue& value) {
    return std::get_if<T>(&value);
}

// Lets find take a view without building a string. Stored texts and looked-up views both hash as
// views, so equal texts always meet.
struct KeyTextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
using KeyIds = std::unordered_map<std::string, std::uint32_t, KeyTextHash, std::equal_to<>>;

// Every key text met so far. Trees cached in one runtime may be cloned in
// the next, and a key made at start-up must keep its id: so the table is
// never reset, and never destroyed (a runtime torn down at exit may still
// read it).
KeyIds& InternedKeys() {
    static auto* ids = new KeyIds();
    return *ids;
}
}  // namespace

MemoryKey::MemoryKey(std::string_view text) : id_(Intern(text)), text_(text) {}

std::optional<std::uint32_t> MemoryKey::Find(std::string_view text) {
    const KeyIds& ids = InternedKeys();
    const auto found = ids.find(text);
    if (found == ids.end()) return std::nullopt;
    return found->second;
}

std::uint32_t MemoryKey::Intern(std::string_view text) {
    KeyIds& ids = InternedKeys();
    const auto found = ids.find(text);
    if (found != ids.end()) return found->second;
    // The size before the insert is the next free id: with three texts known, the new one gets 3.
    // This holds only because entries are never erased.
    const auto id = static_cast<std::uint32_t>(ids.size());
    ids.emplace(std::string(text), id);
    return id;
}

const MemoryValue& FSMmemory::Cell(std::uint32_t id) const {
    // A cell never written holds none, as does one past the end.
    return id < cells_.size() ? cells_[id].value : kNone;
}

const MemoryValue& FSMmemory::GetItem(std::string_view key) const {
    const std::optional<std::uint32_t> id = MemoryKey::Find(key);
    return id ? Cell(*id) : kNone;
}

bool FSMmemory::HasItem(std::string_view key) const {
    const std::optional<std::uint32_t> id = MemoryKey::Find(key);
    return id && IsSet(*id);
}

void FSMmemory::Put(std::uint32_t id, MemoryValue value) {
    // Ids count the keys of the whole program, so a first write at id 9 makes ten cells, nine of
    // them unset. Growing may move the cells, so do not keep a reference from GetItem across a
    // write.
    if (id >= cells_.size()) cells_.resize(static_cast<std::size_t>(id) + 1);
    Slot& slot = cells_[id];
    slot.value = std::move(value);
    slot.set = true;
}

void FSMmemory::SetList(const MemoryKey& key, const PersonList& persons) {
    const std::uint32_t id = key.Id();
    if (id < cells_.size()) {
        Slot& slot = cells_[id];
        auto* held = std::get_if<std::shared_ptr<const PersonList>>(&slot.value);
        // A count of 1 means this cell alone owns the list. A shared pointer held elsewhere raises
        // the count and keeps its list unchanged; a raw pointer does not, and would see the
        // refill.
        if (held != nullptr && *held && held->use_count() == 1) {
            // Made below as a mutable list, so writing through it is sound.
            auto& own = const_cast<PersonList&>(**held);
            if (own != persons) own = persons;
            slot.set = true;
            return;
        }
    }
    Put(id, std::shared_ptr<const PersonList>(std::make_shared<PersonList>(persons)));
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
                // Catches the reference kinds by their Get member, so a further kind with Get
                // needs no case of its own.
                return v.Get() == nullptr;
            } else {
                // Plain values are never none, not even false or 0.
                return false;
            }
        },
        value);
}

bool FSMmemory::IsSame(const MemoryValue& a, const MemoryValue& b) {
    const bool aNone = IsNone(a);
    const bool bNone = IsNone(b);
    // Settled before the comparison, because an empty value and a lost person are different kinds,
    // which == would call unequal.
    if (aNone || bNone) return aNone && bNone;
    // Different kinds never match, so an integer 1 is not a float 1. Lists compare by pointer: two
    // lists of the same persons are not the same.
    return a == b;
}

template <>
bool FSMmemory::ValueAs<bool>(const MemoryValue& value) {
    // Nothing is converted: an integer 1 reads as false.
    const bool* v = As<bool>(value);
    return v && *v;
}

template <>
std::int32_t FSMmemory::ValueAs<std::int32_t>(const MemoryValue& value) {
    const std::int32_t* v = As<std::int32_t>(value);
    return v ? *v : 0;
}

template <>
Route* FSMmemory::ValueAs<Route*>(const MemoryValue& value) {
    const auto* v = As<engine::Ref<Route>>(value);
    return v ? v->Get() : nullptr;
}

template <>
GamePerson* FSMmemory::ValueAs<GamePerson*>(const MemoryValue& value) {
    const auto* v = As<engine::Ref<GamePerson>>(value);
    return v ? v->Get() : nullptr;
}

template <>
std::shared_ptr<const PersonList> FSMmemory::ValueAs<std::shared_ptr<const PersonList>>(const MemoryValue& value) {
    const auto* v = As<std::shared_ptr<const PersonList>>(value);
    // The caller gets a share in the list, so it survives later writes to the cell.
    return v ? *v : nullptr;
}

}  // namespace tarnvale
