/*
 * Holds the non-template part of scene objects and the free functions that destroy or keep them.
 * Most functions check or update the object's own state and then pass the work to
 * detail::RuntimeAccess, so that state must be right before the call.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RuntimeAccess.h"

namespace tarnvale::engine {

// Members are built in declaration order, so the transform receives this object before scene_ and
// name_ are set and must not read them while being constructed.
GameObject::GameObject(std::string name, Scene& scene)
    : transform_(new Transform(*this)), scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return detail::RuntimeAccess::CreateObject(std::move(name), parent);
}

GameObject* GameObject::Parent() const {
    Transform* p = transform_->Parent();
    return p ? &p->GetGameObject() : nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || removing_) return;
    // Set before the update so that it works from the new value; activeInHierarchy_ is not touched
    // here.
    activeSelf_ = active;
    detail::RuntimeAccess::UpdateActivation(*this);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("GameObject '" + name_ + "': layer " + std::to_string(layer) + " is out of range 0..31");
        return;
    }
    layer_ = layer;
}

// The back pointer, type id and flags are filled in before the runtime hears of the component. The
// reference stays valid after the move because only the owning pointer moves.
void GameObject::Attach(std::unique_ptr<Component> component, int typeId, bool usesHooks, std::uint8_t passes) {
    Component& c = *component;
    c.gameObject_ = this;
    c.typeId_ = typeId;
    c.usesHooks_ = usesHooks;
    c.passes_ = passes;
    components_.push_back(std::move(component));
    detail::RuntimeAccess::ComponentAttached(c);
}

// Lives here because Component is only forward declared where the header's look-up templates use
// it.
bool GameObject::IsGone(const Component& c) { return c.removing_; }

bool GameObject::SendMessage(std::string_view name) {
    bool received = false;
    // Indexes and a size read anew each turn allow a receiver to add components: the vector may
    // reallocate, and the added ones are visited too.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.removing_) continue;
        for (std::size_t r = 0; c.receivers_ && r < c.receivers_->size(); ++r) {
            if ((*c.receivers_)[r].name != name) continue;
            received = true;
            std::function<void()> call = (*c.receivers_)[r].call;  // the receiver may replace itself
            call();
            // Once a receiver has got its own component removed, that component's remaining
            // receivers are skipped; later components still get the message.
            if (c.removing_) break;
        }
    }
    return received;
}

void Destroy(GameObject* object) {
    if (object && !object->IsDestroyed()) detail::RuntimeAccess::MarkForDestroy(*object);
}

void Destroy(Component* component) {
    if (component && !component->IsDestroyed()) detail::RuntimeAccess::MarkForDestroy(*component);
}

void DestroyNow(GameObject* object) {
    if (object && !object->IsDestroyed()) detail::RuntimeAccess::DestroyNow(*object);
}

void DestroyNow(Component* component) {
    if (component && !component->IsDestroyed()) detail::RuntimeAccess::DestroyNow(*component);
}

void KeepAcrossScenes(GameObject& object) {
    if (object.IsDestroyed()) return;
    // The whole tree moves together: passing a child "Hat" of root "Player" logs a warning and
    // keeps "Player" with everything below it.
    GameObject& root = object.GetTransform().Root().GetGameObject();
    if (&root != &object)
        Log::Warning("KeepAcrossScenes only works for root objects; keeping the root of '" + object.Name() + "'");
    detail::RuntimeAccess::KeepAcrossScenes(root);
}

}  // namespace tarnvale::engine
