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
#include "platform/engine/Static.h"

namespace tarnvale {

// Asked by the lookup whether a found component may serve as the singleton.
class ISingletonComponent {
public:
    virtual ~ISingletonComponent() = default;
    virtual bool IsSingletonObject() const = 0;
};

// Class-level registration of one manager type. Reset with every fresh
// runtime, like all class-level state.
template <class T>
class SingletonLookup {
public:
    static T* GetSingleton(bool throwErrorIfNotFound, bool autoCreate) {
        engine::Ref<T>& instance = instance_.Get();
        if (instance.IsSet()) {
            if (T* alive = instance.Get(); alive != nullptr && !alive->GetGameObject().IsMarkedForDestroy()) {
                return alive;
            }
            // Never hand out a destroyed manager: forget it and search again.
            instance.Reset();
        }
        if (T* found = Search()) {
            SendSingletonReady(found);
            instance = found;
            return found;
        }
        if (autoCreate && autoCreateTemplate_.Get()) {
            const std::shared_ptr<const engine::Template> templ = autoCreateTemplate_.Get();
            engine::GameObject& created = engine::Instantiate(*templ);
            created.SetName(templ->name);
            if (T* made = Search()) {
                instance_.Get() = made;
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
        int& count = globalInstanceCount_.Get();
        ++count;
        if (count < 2) {
            instance_.Get() = newInstance;
        } else {
            // The earlier registration stays.
            Console::Error("More than one instance of SingletonComponent ", TextFormat::SimpleTypeName<T>());
        }
        SendSingletonReady(newInstance);
    }

    // The release step of a destroy handler. `releasing` is the object being
    // destroyed: when it is the registered one it is forgotten even while
    // other objects of the type live (or when it was only found by the
    // search), so the next lookup searches again instead of handing out a
    // destroyed object.
    static void Destroy(T* releasing = nullptr) {
        int& count = globalInstanceCount_.Get();
        engine::Ref<T>& instance = instance_.Get();
        const bool releasesInstance = releasing != nullptr && instance.Get() == releasing;
        if (count >= 1) {
            --count;
            if (count == 0) {
                singletonReadySent_ = false;
                instance.Reset();
                return;
            }
        }
        if (releasesInstance) {
            instance.Reset();
            if (count == 0) singletonReadySent_ = false;
        }
    }

    static void SendSingletonReady(T* newInstance) {
        if (singletonReadySent_.Get()) return;
        singletonReadySent_ = true;
        newInstance->GetGameObject().SendMessage("SingletonReady");
    }

    static void SetAutoCreateTemplate(std::shared_ptr<const engine::Template> autoCreateTemplate) {
        autoCreateTemplate_ = std::move(autoCreateTemplate);
    }

    static int GlobalInstanceCount() { return globalInstanceCount_.Get(); }
    static bool SingletonReadySent() { return singletonReadySent_.Get(); }

private:
    // The engine keeps the search by type until the scenes change, so asking
    // for a missing manager again costs next to nothing.
    static T* Search() {
        const std::vector<T*>& found = engine::ActiveComponentsOf<T>();
        if (found.empty()) return nullptr;
        // A copy: IsSingletonObject is the manager's own code.
        const std::vector<T*> candidates = found;
        for (T* candidate : candidates) {
            if (candidate->GetGameObject().IsMarkedForDestroy()) continue;
            if (static_cast<const ISingletonComponent*>(candidate)->IsSingletonObject()) return candidate;
        }
        return nullptr;
    }

    static inline engine::Static<engine::Ref<T>> instance_{};
    static inline engine::Static<int> globalInstanceCount_{0};
    static inline engine::Static<bool> singletonReadySent_{false};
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
