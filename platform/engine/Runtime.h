#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Event.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"

namespace tarnvale::engine {

class Component;
class GameObject;
class HttpClient;
class Preferences;
class RandomSource;
class Scene;

namespace detail {
struct RuntimeAccess;
class SystemList;
}  // namespace detail

struct RuntimeOptions {
    std::filesystem::path dataDir;
    std::filesystem::path resourcesRoot;  // default: the bundled data folder
    std::uint32_t seed = 0;
    LogSink* logSink = nullptr;  // default: stderr
    float frameStep = 1 / 60.f;  // real seconds per frame
    ApplicationOptions application;
};

// The fixed places of a frame, in frame order. The runtime's own passes run
// in their slot first; then the engine systems added to the slot, by their
// order in the slot (lower first), then in the order they were added.
enum class FrameSlot {
    Input,        // systems only, right after the clock and the engine's input: the frame's touches are routed here
    Physics,      // per fixed step: OnPhysicsStep, then the slot's systems (contacts, triggers)
    Starts,       // pending OnStarts
    Updates,      // all OnUpdates
    Routines,     // routines resumed
    Animation,    // controllers evaluated, clip events delivered (systems only)
    LateUpdates,  // all OnLateUpdates
    Tweens,       // systems only
    Navigation,   // systems only
    Sound,        // systems only
    EndOfFrame,   // end-of-frame routines
    Destruction,  // deferred destruction
    SceneSwitch,  // a finished scene load takes effect
};
inline constexpr std::size_t kFrameSlotCount = static_cast<std::size_t>(FrameSlot::SceneSwitch) + 1;

// Owns everything the game runs on: scenes, time, input, resources, the
// random source, preferences and the HTTP client. One at a time; a fresh
// one resets all class-level state.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    // The clock, input, then every FrameSlot in order, then what the frame
    // freed is released.
    void RunFrame();
    void RunFrames(int count);
    // Frames until `seconds` of real (virtual) time have passed; returns how many ran.
    int RunFor(float seconds);

    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    const RuntimeOptions& Options() const { return options_; }
    RandomSource& Random() { return *random_; }
    Preferences& Prefs() { return *preferences_; }
    HttpClient& Http() { return *http_; }

    // How a platform layer (input, physics contacts, animation, tweens,
    // navigation, sound) takes part in the frame: `run` is called in its slot
    // every frame (every fixed step for Physics) until the returned token is
    // released. Within the slot, a lower `orderInSlot` runs first, then the
    // earlier added. Added during its own slot, it first runs in the next frame.
    [[nodiscard]] Subscription AddSystem(FrameSlot slot, std::function<void()> run, int orderInSlot = 0);

    // How many started components the slot's own pass walks: those whose
    // type overrides its handler (Physics, Updates, LateUpdates; 0 for the
    // other slots). For tests and tools.
    int PassLength(FrameSlot slot) const;

private:
    // The engine's own classes reach the runtime's state through this one
    // door (RuntimeAccess.h); nothing else is a friend.
    friend struct detail::RuntimeAccess;

    struct Clock {
        double realTime = 0;
        double gameTime = 0;
        double sceneLoadTime = 0;
        double physicsAccumulator = 0;
        float delta = 0;
        float unscaledDelta = 0;
        float timeScale = 1;
        int frameCount = 0;
        int targetFrameRate = -1;
        bool inPhysics = false;
    };

    struct InputState {
        std::vector<Touch> touches;
        std::vector<Touch> queuedTouches;
        std::map<int, Vector2> lastTouchPosition;
        bool mouseHeld[3] = {false, false, false};
        bool mouseDown[3] = {false, false, false};
        bool mouseUp[3] = {false, false, false};
        std::vector<std::pair<int, bool>> queuedMouseButtons;
        Vector2 mousePosition{0, 0};
        Vector2 queuedMousePosition{0, 0};
        bool mousePositionQueued = false;
        std::string typedText;
        std::string queuedText;
    };

    struct ResourceState {
        std::filesystem::path root;
        std::filesystem::path canonicalRoot;
        std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates;
        std::vector<std::shared_ptr<AsyncOperation>> pendingUnloads;
        struct PendingLoad {
            std::shared_ptr<TemplateRequest> request;
            int framesLeft;
        };
        std::vector<PendingLoad> pendingLoads;
        std::map<std::string, int, std::less<>> loadFrames;
    };

    struct RoutineEntry {
        Routine::Handle handle;
        Component* owner;
        bool stopped;  // asked to stop while it was running: destroyed when it suspends
    };

    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
        int framesDone = 0;
    };

    enum class Pass { Physics, Update, LateUpdate };

    // Objects and components.
    GameObject& CreateObject(std::string name, Transform* parent);
    void ComponentAttached(Component& c);
    void HierarchyChanged(GameObject& object);
    void UpdateActivation(GameObject& root);
    void CreateComponent(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void SendDestroy(Component& c);
    void ReleaseHooks(Component& c);
    void SetComponentEnabled(Component& c, bool enabled);
    // Brings the component's runnable flag in line after a change to its
    // enabled flag, its teardown or its object's activity.
    void RefreshRunnable(Component& c);
    void RefreshRunnable(GameObject& object);
    void MarkForDestroy(GameObject& object);
    void MarkForDestroy(Component& component);
    // The tree's destroy handling without its destruction, for a pool.
    void Recycle(GameObject& root);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void Retire(Component& c);
    void KeepAcrossScenes(GameObject& root);
    void MoveToScene(GameObject& object, Scene& scene);
    void DestroyScene(Scene& scene);
    void ActivateScene(Scene& scene);
    void CollectGarbage();
    void CollectIfIdle();
    bool ForEachLiveComponent(const std::function<void(Component&)>& visit);
    // Anything the collision world could see changed.
    void StructureChanged() { ++structureVersion_; }
    // What the searches by type could see: one component's presence, or
    // the order of everything (a scene switch, a move across scenes).
    void SearchesSee(Component& c);
    void SearchesSee(GameObject& object);
    void SearchOrderChanged();
    std::uint64_t SearchVersion(int searchId);

    // Frame passes.
    void AdvanceClock();
    void AdvanceInput();
    void RunPhysicsSteps();
    void RunSystems(FrameSlot slot);
    void RunStarts();
    static void JoinPass(std::vector<Component*>& pass, const std::vector<Component*>& started, std::uint8_t bit);
    void RunPass(Pass pass);
    void ResumeRoutines(bool endOfFrame);
    void RunDeferredDestruction();
    void AdvanceSceneLoad();
    // Background template loads whose time has come, in the order asked.
    void FinishDueLoads();
    void SwitchScene(const std::string& name);

    // Routines, indexed by their owner: each component holds a list of its own.
    void StartRoutine(Component& owner, Routine routine);
    void StopRoutines(Component& owner);
    void LinkToOwner(Component& owner, Routine::Handle handle);
    void UnlinkFromOwner(Component& owner, Routine::Handle handle);
    void Resume(std::size_t index);
    bool WaitIsOver(const detail::RoutineWait& wait, bool endOfFrame) const;
    void CompactRoutines();

    struct DestroyRequest {
        GameObject* object;
        Component* component;
    };

    RuntimeOptions options_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<HttpClient> http_;

    Clock clock_;
    InputState input_;
    ResourceState resources_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::map<std::string, SceneBuilder, std::less<>> sceneBuilders_;
    std::deque<PendingLoad> pendingLoads_;

    // Started components, one list per pass, each holding only the types
    // that override its handler, sorted by (execution order, creation
    // order); destroyed ones leave at the next collection.
    std::vector<Component*> updating_;
    std::vector<Component*> lateUpdating_;
    std::vector<Component*> stepping_;
    std::vector<Component*> awaitingStart_;
    std::vector<Component*> startBatch_;
    // In start order; a routine's promise knows its slot here.
    std::vector<RoutineEntry> routines_;
    std::vector<DestroyRequest> destroyQueue_;
    std::vector<Routine::Handle> executing_;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Scene>> deadScenes_;
    std::vector<GameObject*> objectsWithDeadComponents_;
    std::vector<Ref<GameObject>> persistentWhileBuilding_;
    std::array<std::shared_ptr<detail::SystemList>, kFrameSlotCount> systems_;
    std::uint64_t nextSequence_ = 1;
    std::uint64_t structureVersion_ = 1;
    std::vector<std::uint64_t> searchVersions_;  // per search id; 0 = never asked in this runtime
    bool garbage_ = false;
    bool routinesHaveHoles_ = false;
    bool inFrame_ = false;
    bool tearingDown_ = false;
    int dispatchDepth_ = 0;

    Runtime* previous_ = nullptr;
    std::thread::id previousMainThread_;
};

}  // namespace tarnvale::engine
