/*
 * Keeps the program's table of component types and answers look-ups by name or by C++ type.
 * Register checks an entry, stores it and indexes it twice; both Find overloads return pointers
 * into that storage, or nullptr for an unknown key.
 */
#include "platform/engine/ComponentRegistry.h"

#include <map>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

namespace tarnvale::engine {
namespace {

// Filled by static registrations before main and only read afterwards, so
// it is not per-runtime state.
struct Table {
    // Each entry has its own allocation, so the pointers in both maps stay valid when this vector
    // grows.
    std::vector<std::unique_ptr<ComponentRegistry::Entry>> entries;
    // The transparent comparison lets Find search with a string_view without building a string.
    std::map<std::string, const ComponentRegistry::Entry*, std::less<>> byName;
    std::unordered_map<std::type_index, const ComponentRegistry::Entry*> byType;
};

Table& Registry() {
    // Built on the first call, so a registration running during static initialisation finds a
    // ready table whichever source file comes first.
    static Table table;
    return table;
}

}  // namespace

bool ComponentRegistry::Register(Entry entry) {
    Table& table = Registry();
    if (entry.name.empty() || !entry.make || !entry.configure || !entry.attach) {
        Log::Error("ComponentRegistry: a component type needs a name and its builders");
        return false;
    }
    // Checked before the entry is moved into the table, so a refused name leaves all three
    // containers unchanged.
    if (table.byName.find(entry.name) != table.byName.end()) {
        Log::Error("ComponentRegistry: the name '" + entry.name + "' is registered already; the first one stays");
        return false;
    }
    table.entries.push_back(std::make_unique<Entry>(std::move(entry)));
    const Entry* added = table.entries.back().get();
    table.byName.emplace(added->name, added);
    // emplace keeps an existing key: a type registered under two names is found by either name,
    // but look-up by type gives the first entry.
    table.byType.emplace(added->type, added);
    return true;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
    const Table& table = Registry();
    auto it = table.byName.find(name);
    return it == table.byName.end() ? nullptr : it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::type_index type) {
    const Table& table = Registry();
    auto it = table.byType.find(type);
    return it == table.byType.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Registry().byName) names.push_back(name);
    return names;  // the map keeps them in order
}

std::shared_ptr<const Template> TemplateRef::Load() const {
    if (path.empty()) return nullptr;
    return Resources::LoadTemplate(path);
}

void to_json(nlohmann::json& j, const TemplateRef& ref) { j = ref.path; }

}  // namespace tarnvale::engine
