#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Static.h"

namespace tarnvale::engine {

// Builds a scene's objects. Objects created inside stay dormant until it
// returns, then every creation handler runs, in creation order.
using SceneBuilder = std::function<void(Scene&)>;

// Scenes of the current runtime.
class SceneManager {
public:
    static void Register(std::string name, SceneBuilder builder);
    static bool IsRegistered(std::string_view name);
    // A scene whose objects come from data/scenes/<name>.json, read at each
    // switch to it; a missing or malformed file is logged and leaves it empty.
    static void RegisterFromData(std::string name);

    // Single mode: the named scene replaces the active one; persistent
    // objects stay. Progress runs 0..1 over the next frames; the switch takes
    // effect at the end of a frame. An unknown name logs an error, changes
    // nothing and returns nullptr.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static const std::string& ActiveSceneName();
    static Scene& ActiveScene();
    // Holds the objects marked by KeepAcrossScenes.
    static Scene& PersistentScene();
    // Whether a load has been asked for and has not taken effect yet.
    static bool IsLoading();

    // Raised when a loaded scene has been built (its creation handlers have
    // run, its start handlers have not), with the scene's name.
    static inline StaticEvent<void(const std::string&)> SceneLoaded;

    // Frames a load takes, the last one being the switch itself.
    static constexpr int kLoadFrames = 4;
};

// Active components of a type (on objects active in the hierarchy), in
// scene order: the active scene, then the persistent one; objects in
// creation order, components in component order. The search is kept until
// something it could see changes: a component of a matching type added,
// destroyed, or on an object activated or deactivated, or the scenes' order
// (an object moved across scenes, a scene switch). So spawning enemies does
// not cost the managers' look-ups, and asking again, a miss included, costs
// a comparison.
template <class T>
std::vector<T*> FindActiveComponents();
template <class T>
T* FindActiveComponent();
// The same list without a copy. It stays valid until such a change: copy it
// before a loop that adds, destroys or (de)activates.
template <class T>
const std::vector<T*>& ActiveComponentsOf();

namespace detail {
// Scenes in search order.
std::vector<Scene*> LoadedScenes();
// Bumped by every change a search by type could see; 0 without a runtime.
std::uint64_t StructureVersion();

// A number per searched type, program-wide, with the test a component
// passes to be found by it. Which searches a component type belongs to is a
// fact of the program, learnt once per pair.
using SearchMatch = bool (*)(Component&);
int RegisterSearch(SearchMatch match);
template <class T>
bool MatchesSearch(Component& c) {
    return ComponentAs<T>(&c) != nullptr;
}
template <class T>
int SearchId() {
    static const int id = RegisterSearch(&MatchesSearch<T>);
    return id;
}
// Bumped by the changes the search could see; 0 without a runtime.
std::uint64_t SearchVersion(int searchId);

template <class T>
struct TypeSearch {
    std::uint64_t version = 0;
    std::vector<T*> found;
};
// One per searched type; class-level, so a fresh runtime starts it empty.
template <class T>
inline Static<TypeSearch<T>> typeSearch{};
}  // namespace detail

template <class T>
const std::vector<T*>& ActiveComponentsOf() {
    detail::TypeSearch<T>& search = detail::typeSearch<T>.Get();
    const std::uint64_t version = detail::SearchVersion(detail::SearchId<T>());
    if (search.version == version && version != 0) return search.found;
    search.found.clear();
    for (Scene* scene : detail::LoadedScenes()) {
        for (GameObject* object : scene->Objects()) {
            if (!object->ActiveInHierarchy() || object->IsDestroyed()) continue;
            for (const auto& c : object->Components()) {
                if (T* found = detail::ComponentAs<T>(c.get()); found && !c->IsDestroyed()) {
                    search.found.push_back(found);
                }
            }
        }
    }
    search.version = version;
    return search.found;
}

template <class T>
std::vector<T*> FindActiveComponents() {
    return ActiveComponentsOf<T>();
}

template <class T>
T* FindActiveComponent() {
    const std::vector<T*>& found = ActiveComponentsOf<T>();
    return found.empty() ? nullptr : found.front();
}

}  // namespace tarnvale::engine
