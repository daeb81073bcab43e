#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace tarnvale::engine {

class Collider;
class Component;
class Scene;
struct Template;

namespace detail {
template <class T>
int ComponentTypeId();
template <class T>
T* ComponentAs(Component* c);

// The per-frame handlers a component type overrides, as bits.
inline constexpr std::uint8_t kUpdatePass = 1;
inline constexpr std::uint8_t kLateUpdatePass = 2;
inline constexpr std::uint8_t kPhysicsStepPass = 4;
// Not a pass: the type hears trigger contacts (overrides any OnTrigger handler).
inline constexpr std::uint8_t kTriggerHandlers = 8;

// A component with authored fields: a nested Settings struct and
// Configure(const Settings&), which the engine calls before attaching it.
// clang-format off
template <class T>
concept HasSettings = requires(T& t, const typename T::Settings& s) { t.Configure(s); };
// clang-format on
// AddComponent<T>(settings) goes to the settings form, never to a constructor.
template <class T, class... A>
constexpr bool IsSettingsOf = [] {
    if constexpr (sizeof...(A) == 1 && requires { typename T::Settings; }) {
        return (std::is_same_v<std::remove_cvref_t<A>, typename T::Settings> && ...);
    } else {
        return false;
    }
}();
}  // namespace detail

// A scene object: a name, activity, layer, tag, a transform and components.
// Owned by its scene; keep it across frames only through Ref<GameObject>.
class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new object in the parent's scene, or the active scene.
    static GameObject& Create(std::string name = "New Game Object", Transform* parent = nullptr);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Activation runs OnCreate (first time) and OnEnable down the tree;
    // deactivation runs OnDisable and stops the tree's routines.
    void SetActive(bool active);
    int Layer() const { return layer_; }
    void SetLayer(int layer);  // 0..31; anything else is logged and ignored
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    Transform& GetTransform() const { return *transform_; }
    GameObject* Parent() const;
    Scene& GetScene() const { return *scene_; }
    // Marked by Destroy and waiting for the end of the frame.
    bool IsMarkedForDestroy() const { return markedForDestroy_; }

    // Adds a component built from the arguments. A component with authored
    // fields takes them as its Settings instead (below): no constructor takes
    // settings.
    // clang-format off
    template <class T, class... A>
        requires(!detail::IsSettingsOf<T, A...>)
    T& AddComponent(A&&... args) {
        // clang-format on
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
        return Add(std::make_unique<T>(std::forward<A>(args)...));
    }
    // The one way to configure a component: its settings are given before it
    // is attached, so its OnCreate sees them (scene data goes the same way).
    // clang-format off
    template <class T>
        requires detail::HasSettings<T>
    T& AddComponent(const typename T::Settings& settings) {
        // clang-format on
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
        auto component = std::make_unique<T>();
        component->Configure(settings);
        return Add(std::move(component));
    }
    // The first live component of the type (or of a type derived from it),
    // in component order.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (T* found = detail::ComponentAs<T>(c.get()); found && !IsGone(*c)) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        if (T* found = GetComponent<T>()) return *found;
        return AddComponent<T>();
    }
    // All of the type on this object, in component order.
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (T* found = detail::ComponentAs<T>(c.get()); found && !IsGone(*c)) out.push_back(found);
        }
        return out;
    }
    // The first on this object or a descendant (depth first), skipping
    // inactive objects unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (Transform* child : transform_->Children()) {
            if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // The first on this object or an ancestor.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->Parent()) {
            if (T* found = o->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls every receiver registered under `name` on this object's
    // components, in component order; a missing receiver is not an error.
    // True when at least one ran.
    bool SendMessage(std::string_view name);

private:
    friend class Runtime;
    friend class Transform;
    friend class Scene;
    friend class Component;
    friend class ComponentRegistry;  // attaches what scene data configured
    friend GameObject& Instantiate(const Template&, const Vector3&, const Quaternion&, Transform*);

    GameObject(std::string name, Scene& scene);
    template <class T>
    T& Add(std::unique_ptr<T> component) {
        T& added = *component;
        // Only types that override an engine hook pay for the hook calls. The
        // hooks are protected: here (a friend of Component) the names resolve
        // only while they are still Component's own, so an override anywhere
        // above T reads as "uses hooks".
        constexpr bool keepsBeforeCreate = [] {
            if constexpr (requires { &T::BeforeOnCreate; }) {
                return std::is_same_v<decltype(&T::BeforeOnCreate), void (Component::*)()>;
            } else {
                return false;
            }
        }();
        constexpr bool keepsAfterDestroy = [] {
            if constexpr (requires { &T::AfterOnDestroy; }) {
                return std::is_same_v<decltype(&T::AfterOnDestroy), void (Component::*)()>;
            } else {
                return false;
            }
        }();
        constexpr bool usesHooks = !keepsBeforeCreate || !keepsAfterDestroy;
        // The per-frame passes visit only the types that override their
        // handler, told the same way: anything but Component's own counts.
        constexpr bool keepsUpdate = [] {
            if constexpr (requires { &T::OnUpdate; }) {
                return std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>;
            } else {
                return false;
            }
        }();
        constexpr bool keepsLateUpdate = [] {
            if constexpr (requires { &T::OnLateUpdate; }) {
                return std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)()>;
            } else {
                return false;
            }
        }();
        constexpr bool keepsPhysicsStep = [] {
            if constexpr (requires { &T::OnPhysicsStep; }) {
                return std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>;
            } else {
                return false;
            }
        }();
        // A crowd's contacts are delivered only to the components that hear them.
        constexpr bool keepsTriggers = [] {
            using Handler = void (Component::*)(Collider&);
            if constexpr (requires {
                              &T::OnTriggerEnter;
                              &T::OnTriggerStay;
                              &T::OnTriggerExit;
                          }) {
                return std::is_same_v<decltype(&T::OnTriggerEnter), Handler> &&
                       std::is_same_v<decltype(&T::OnTriggerStay), Handler> &&
                       std::is_same_v<decltype(&T::OnTriggerExit), Handler>;
            } else {
                return false;
            }
        }();
        constexpr std::uint8_t passes =
            (keepsUpdate ? 0 : detail::kUpdatePass) | (keepsLateUpdate ? 0 : detail::kLateUpdatePass) |
            (keepsPhysicsStep ? 0 : detail::kPhysicsStepPass) | (keepsTriggers ? 0 : detail::kTriggerHandlers);
        Attach(std::move(component), detail::ComponentTypeId<T>(), usesHooks, passes);
        return added;
    }
    void Attach(std::unique_ptr<Component> component, int typeId, bool usesHooks, std::uint8_t passes);
    static bool IsGone(const Component& c);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_) {
            if (T* found = detail::ComponentAs<T>(c.get()); found && !IsGone(*c)) out.push_back(found);
        }
        for (Transform* child : transform_->Children()) {
            child->GetGameObject().CollectInChildren<T>(out, includeInactive);
        }
    }

    // What a look-up reads comes first, beside the table pointer; the texts last.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool markedForDestroy_ = false;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool removing_ = false;
    Scene* scene_;
    std::size_t sceneSlot_ = 0;
    std::string name_;
    std::string tag_ = "";
};

// Destruction at the end of the frame: OnDisable, OnDestroy (children too),
// then every Ref empties. Null-safe; a second call changes nothing.
void Destroy(GameObject* object);
void Destroy(Component* component);
// At once, for the few places that must.
void DestroyNow(GameObject* object);
void DestroyNow(Component* component);
// Moves the object's root (with its tree) to the persistent scene.
void KeepAcrossScenes(GameObject& object);

}  // namespace tarnvale::engine

#include "platform/engine/Component.h"
