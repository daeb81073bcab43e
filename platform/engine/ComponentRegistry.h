#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale::engine {

namespace detail {
// The JSON type as a dependent name: the templates below are only checked
// where they are used, in a file that reads settings and so includes the
// whole of nlohmann/json, while this header needs only its declarations.
template <class>
struct JsonOf {
    using type = nlohmann::json;
};

// The object a reference field names in the file being read, or nullptr
// (logged unless the field is null). Only valid while scene data is read.
GameObject* ResolveReference(const nlohmann::json& value);
// The first component on an object of the file being read that `accepts`:
// its components are read before any is attached, so this looks at those.
Component* FindReferencedComponent(GameObject& object, bool (*accepts)(Component*));
void ReportMissingComponent(const nlohmann::json& value, std::type_index wanted);
// Drops the entry's "type", logs and drops keys the settings don't have and
// numbers that cannot fit an integer field. `defaults` is the settings'
// default written out, which names every field.
nlohmann::json UsableFields(const nlohmann::json& fields, const nlohmann::json& defaults);
// Reads `fields` into settings; a field of the wrong kind is logged and
// keeps its default. `read` returns false when nlohmann refuses the fields.
void ReadFields(const nlohmann::json& fields, const std::function<bool(const nlohmann::json&, bool last)>& read);
void ReportNoSettings(const nlohmann::json& fields);
}  // namespace detail

// A problem with a component's authored values, found while its settings
// are checked: logged as an error naming the file, object and component
// being read, or as a plain error outside scene data.
void ReportDataError(std::string_view what);

// A reference field holds the path of an object of the same file; it is
// resolved after the whole tree exists. Ref<GameObject> and Ref<Transform>
// take the object itself, Ref<SomeComponent> its first component of that type.
template <class Json, class T>
void to_json(Json& j, const Ref<T>& /*ref*/) {
    j = nullptr;  // paths are not kept once resolved
}

template <class Json, class T>
void from_json(const Json& j, Ref<T>& ref) {
    ref.Reset();
    GameObject* object = detail::ResolveReference(j);
    if (!object) return;
    if constexpr (std::is_same_v<std::remove_const_t<T>, GameObject>) {
        ref = object;
    } else if constexpr (std::is_same_v<std::remove_const_t<T>, Transform>) {
        ref = &object->GetTransform();
    } else {
        using Wanted = std::remove_const_t<T>;
        Component* found = detail::FindReferencedComponent(
            *object, [](Component* c) { return detail::ComponentAs<Wanted>(c) != nullptr; });
        if (!found) detail::ReportMissingComponent(j, typeid(Wanted));
        ref = found ? detail::ComponentAs<Wanted>(found) : nullptr;
    }
}

// Component types that scene and template data can hold, by name. Scene
// data takes the same path as AddComponent<T>(settings): a component is
// made, given its fields, then attached, so its OnCreate sees them.
class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type = typeid(void);
        // A new component, not attached to anything yet.
        std::function<std::unique_ptr<Component>()> make;
        // Gives a component from `make` its authored fields.
        std::function<void(Component&, const nlohmann::json& fields)> configure;
        // Attaches a component from `make` to the object.
        std::function<Component&(GameObject&, std::unique_ptr<Component>)> attach;
    };

    // False (logged) when the name is taken.
    [[nodiscard]] static bool Register(Entry entry);
    static const Entry* Find(std::string_view name);
    static const Entry* Find(std::type_index type);
    // Every registered name, in alphabetical order.
    static std::vector<std::string> Names();

    // A component type with an optional nested `Settings` struct (read with
    // nlohmann's type macros) and `void Configure(const Settings&)`, which
    // only the engine calls, before the component is attached. A file that
    // registers one with Settings includes nlohmann/json.hpp.
    template <class T>
    [[nodiscard]] static bool Add(std::string name);
};

template <class T>
bool ComponentRegistry::Add(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
    static_assert(std::is_default_constructible_v<T>, "scene data builds components with no arguments");
    Entry entry;
    entry.name = std::move(name);
    entry.type = typeid(T);
    entry.make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    entry.attach = [](GameObject& object, std::unique_ptr<Component> made) -> Component& {
        return object.Add(std::unique_ptr<T>(static_cast<T*>(made.release())));
    };
    if constexpr (requires { typename T::Settings; }) {
        using S = typename T::Settings;
        using Json = typename detail::JsonOf<T>::type;
        static_assert(detail::HasSettings<T>, "a component with Settings needs a public Configure(const Settings&)");
        entry.configure = [](Component& component, const nlohmann::json& fields) {
            // The defaults name the fields a kind has; made once per kind.
            static const Json defaults = Json(S{});
            const Json usable = detail::UsableFields(fields, defaults);
            S settings{};
            detail::ReadFields(usable, [&settings](const Json& j, bool last) {
                try {
                    S read = j.template get<S>();
                    if (last) settings = std::move(read);
                    return true;
                } catch (const typename Json::exception&) {
                    return false;
                }
            });
            static_cast<T&>(component).Configure(settings);
        };
    } else {
        entry.configure = [](Component&, const nlohmann::json& fields) { detail::ReportNoSettings(fields); };
    }
    return Register(std::move(entry));
}

}  // namespace tarnvale::engine

// One line in a component's .cpp, at namespace scope after its settings
// macros, makes the type available to scene data under its own name. It
// runs before main; the game is linked so that no such line is dropped.
// Not for headers: every file including one would register it again.
#define TARNVALE_REGISTER_COMPONENT(Type)                           \
    [[maybe_unused]] static const bool tarnvale_registered_##Type = \
        ::tarnvale::engine::ComponentRegistry::Add<Type>(#Type)
