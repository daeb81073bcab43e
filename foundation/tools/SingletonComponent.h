#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SingletonRegistry.h"
#include "platform/engine/Static.h"

namespace tarnvale {

// Asked by the lookup whether a found component may serve as the singleton.
class ISingletonComponent {
public:
    virtual ~ISingletonComponent() = default;
    virtual bool IsSingletonObject() const = 0;
};

// Class-level registration of one manager type, kept in the engine's
// singleton registry (reset with every fresh runtime, like all class-level
// state); this layer adds the manager's log lines, the ready message and
// auto-creation.
template <class T>
class SingletonLookup {
    using Registry = engine::SingletonRegistry<T>;

public:
    static T* GetSingleton(bool throwErrorIfNotFound, bool autoCreate) {
        if (T* alive = Registry::Registered()) return alive;
        if (T* found = Search()) {
            SendSingletonReady(found);
            Registry::Remember(found);
            return found;
        }
        if (autoCreate && autoCreateTemplate_.Get()) {
            const std::shared_ptr<const engine::Template> templ = autoCreateTemplate_.Get();
            engine::GameObject& created = engine::Instantiate(*templ);
            created.SetName(templ->name);
            if (T* made = Search()) {
                Registry::Remember(made);
                return made;
            }
            Console::Error("Auto created object does not have component", TextFormat::SimpleTypeName<T>());
            return nullptr;
        }
        if (throwErrorIfNotFound) {
            Console::Error("No singleton component", TextFormat::SimpleTypeName<T>(), "found in the scene.");
        }
        return nullptr;
    }

    static void Register(T* newInstance) {
        if (!Registry::Register(newInstance)) {
            // The earlier registration stays.
            Console::Error("More than one instance of SingletonComponent ", TextFormat::SimpleTypeName<T>());
        }
        SendSingletonReady(newInstance);
    }

    // The release step of a destroy handler (see SingletonRegistry::Release).
    static void Destroy(T* releasing = nullptr) { Registry::Release(releasing); }

    static void SendSingletonReady(T* newInstance) {
        if (Registry::TakeReadySignal()) newInstance->GetGameObject().SendMessage("SingletonReady");
    }

    static void SetAutoCreateTemplate(std::shared_ptr<const engine::Template> autoCreateTemplate) {
        autoCreateTemplate_ = std::move(autoCreateTemplate);
    }

    static int GlobalInstanceCount() { return Registry::Count(); }
    static bool SingletonReadySent() { return Registry::ReadySignalTaken(); }

private:
    // The engine keeps the search by type until the scenes change, so asking
    // for a missing manager again costs next to nothing.
    static T* Search() {
        return Registry::Search(
            [](const T& candidate) { return static_cast<const ISingletonComponent&>(candidate).IsSingletonObject(); });
    }

    static inline engine::Static<std::shared_ptr<const engine::Template>> autoCreateTemplate_{};
};

// Base of the single-instance managers; T is the deriving class. It
// registers and releases the manager through the engine's hooks around the
// creation and destroy handlers, so a manager's own OnCreate and OnDestroy
// are its own business and never call a base.
template <class T>
class SingletonComponent : public engine::Component, public ISingletonComponent {
public:
    // The registered manager, found in the scene when needed; nothing (and
    // an error line) when there is none. Read it once per operation:
    //   if (auto* players = PlayersManager::Instance()) players->...
    static T* Instance() { return SingletonLookup<T>::GetSingleton(true, true); }
    // The manager when there is one: never logs and never creates.
    static T* ExistingInstance() { return SingletonLookup<T>::GetSingleton(false, false); }
    static bool IsInstanceExist() { return ExistingInstance() != nullptr; }
    static void ActivateSingletonInstance() { (void)SingletonLookup<T>::GetSingleton(true, true); }
    static void SetSingletonAutoCreate(std::shared_ptr<const engine::Template> autoCreateTemplate) {
        SingletonLookup<T>::SetAutoCreateTemplate(std::move(autoCreateTemplate));
    }

    bool IsSingletonObject() const override { return true; }

protected:
    void BeforeOnCreate() final {
        if (IsSingletonObject()) SingletonLookup<T>::Register(static_cast<T*>(this));
    }
    void AfterOnDestroy() final {
        if (IsSingletonObject()) SingletonLookup<T>::Destroy(static_cast<T*>(this));
    }
};

}  // namespace tarnvale
