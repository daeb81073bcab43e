#pragma once

#include <string>

#include "platform/engine/AsciiText.h"
#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/SingletonRegistry.h"

namespace tarnvale::sound {

// Base of a platform component that exists once per scene: it registers
// before its creation handler and lets go after its destroy handler, over
// the engine's singleton registry (the game's manager base uses the same),
// so the deriving class's own handlers never call a base. T is the deriving
// class.
template <class T>
class SceneSingleton : public engine::Component {
public:
    // The registered one, else the first active one in the scene; nothing
    // (and an error line) when there is none.
    static T* Instance() {
        if (T* found = Find()) return found;
        engine::Log::Error(std::string("No ") + std::string(engine::AsciiText::SimpleTypeName<T>()) + " in the scene");
        return nullptr;
    }
    // The same, quietly.
    static T* ExistingInstance() { return Find(); }

protected:
    void BeforeOnCreate() final {
        if (!Registry::Register(static_cast<T*>(this))) {
            engine::Log::Error(std::string("More than one ") + std::string(engine::AsciiText::SimpleTypeName<T>()) +
                               "; the first one stays");
        }
    }
    void AfterOnDestroy() final { Registry::Release(static_cast<T*>(this)); }

private:
    using Registry = engine::SingletonRegistry<T>;
    static T* Find() {
        if (T* alive = Registry::Registered()) return alive;
        T* found = Registry::Search([](const T&) { return true; });
        if (found != nullptr) Registry::Remember(found);
        return found;
    }
};

}  // namespace tarnvale::sound
