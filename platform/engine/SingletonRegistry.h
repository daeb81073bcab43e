#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Static.h"

namespace tarnvale::engine {

// The class-level record behind every single-instance component base: which
// instance of T is registered, how many registered, and whether the "ready"
// signal went out. Held in Statics, so a fresh runtime starts it empty. The
// bases above it decide what to log and what to send.
template <class T>
class SingletonRegistry {
public:
    // The registered instance while it lives and is not being destroyed; a
    // dead or dying one is forgotten here.
    static T* Registered() {
        Ref<T>& instance = instance_.Get();
        if (!instance.IsSet()) return nullptr;
        if (T* alive = instance.Get(); alive != nullptr && !alive->GetGameObject().IsMarkedForDestroy()) return alive;
        instance.Reset();
        return nullptr;
    }

    // The first active T in scene order, not being destroyed, that `accept`
    // takes. Not remembered: see Remember. Walks the engine's cached list
    // itself, no copy: should `accept` change what the search sees, the list
    // is taken afresh and the walk goes on from the same place.
    template <class Accept>
    static T* Search(Accept&& accept) {
        const std::vector<T*>* found = &ActiveComponentsOf<T>();
        const int searchId = detail::SearchId<T>();
        std::uint64_t version = detail::SearchVersion(searchId);
        for (std::size_t i = 0; i < found->size(); ++i) {
            T* candidate = (*found)[i];
            if (candidate->GetGameObject().IsMarkedForDestroy()) continue;
            if (accept(*candidate)) return candidate;
            if (detail::SearchVersion(searchId) != version) {
                found = &ActiveComponentsOf<T>();
                version = detail::SearchVersion(searchId);
            }
        }
        return nullptr;
    }

    static void Remember(T* instance) { instance_.Get() = instance; }

    // Counts the instance in. True when it is the first and now registered;
    // false when an earlier registration stays.
    static bool Register(T* instance) {
        int& count = count_.Get();
        ++count;
        if (count >= 2) return false;
        instance_.Get() = instance;
        return true;
    }

    // The release step of a destroy handler. `releasing` is the object being
    // destroyed: when it is the registered one it is forgotten even while
    // other objects of the type live (or when it was only found by a search),
    // so the next look-up searches again instead of handing out a dead one.
    static void Release(T* releasing) {
        int& count = count_.Get();
        Ref<T>& instance = instance_.Get();
        const bool releasesInstance = releasing != nullptr && instance.Get() == releasing;
        if (count >= 1) {
            --count;
            if (count == 0) {
                readySent_ = false;
                instance.Reset();
                return;
            }
        }
        if (releasesInstance) {
            instance.Reset();
            if (count == 0) readySent_ = false;
        }
    }

    // True once until every registration is released: the caller then
    // sends its ready signal.
    static bool TakeReadySignal() {
        if (readySent_.Get()) return false;
        readySent_ = true;
        return true;
    }

    static int Count() { return count_.Get(); }
    static bool ReadySignalTaken() { return readySent_.Get(); }

private:
    static inline Static<Ref<T>> instance_{};
    static inline Static<int> count_{0};
    static inline Static<bool> readySent_{false};
};

}  // namespace tarnvale::engine
