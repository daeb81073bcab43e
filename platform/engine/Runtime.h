#pragma once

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

struct RuntimeOptions {
    std::filesystem::path dataDir;
    std::filesystem::path resourcesRoot;  // default: the bundled data folder
    std::uint32_t seed = 0;
    LogSink* logSink = nullptr;  // default: stderr
    float frameStep = 1 / 60.f;  // real seconds per frame
    ApplicationOptions application;
};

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

    // Physics steps, starts, updates, routines, (animation), late updates,
    // end-of-frame routines, deferred destruction, a finished scene load.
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

    // Hook for the animation pass (between routines and late updates).
    void SetAnimationPass(std::function<void()> pass) { animationPass_ = std::move(pass); }
    // Hook for contacts and triggers, after each step's OnPhysicsStep pass.
    void SetPhysicsPass(std::function<void()> pass) { physicsPass_ = std::move(pass); }

private:
    friend class Component;
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class Time;
    friend class Input;
    friend class Resources;
    friend class Object;
    friend struct Routine::promise_type;
    friend GameObject& Instantiate(const Template&, const Vector3&, const Quaternion&, Transform*);
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend void DestroyImmediate(GameObject*);
    friend void DestroyImmediate(Component*);
    friend void DontDestroyOnLoad(GameObject&);
    friend std::vector<Scene*> detail::LoadedScenes();
    friend double detail::ClockGameTime();
    friend double detail::ClockRealTime();
    friend int detail::ClockFrame();

    struct Clock {
        double realTime = 0;
        double gameTime = 0;
        double levelLoadTime = 0;
        double physicsAccumulator = 0;
        float delta = 0;
        float unscaledDelta = 0;
        float timeScale = 1;
        int frameCount = 0;
        int targetFrameRate = -1;
        bool inPhysics = false;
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
    void SetComponentEnabled(Component& c, bool enabled);
    void MarkForDestroy(GameObject& object);
    void MarkForDestroy(Component& component);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void Retire(Component& c);
    void MoveToScene(GameObject& object, Scene& scene);
    void DestroyScene(Scene& scene);
    void ActivateScene(Scene& scene);
    void CollectGarbage();
    void CollectIfIdle();
    bool ForEachLiveComponent(const std::function<void(Component&)>& visit);

    // Frame passes.
    void AdvanceClock();
    void AdvanceInput();
    void RunStarts();
    void RunPass(Pass pass);
    void ResumeRoutines(bool endOfFrame);
    void RunDeferredDestruction();
    void AdvanceSceneLoad();
    void SwitchScene(const std::string& name);

    // Routines.
    void StartRoutine(Component& owner, Routine routine);
    void StopRoutines(Component& owner);
    void Resume(std::size_t index);
    bool WaitIsOver(const detail::RoutineWait& wait, bool endOfFrame) const;

    struct DestroyRequest {
        GameObject* object;
        Component* component;
    };

    RuntimeOptions options_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<HttpClient> http_;

    Clock clock_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::map<std::string, SceneBuilder, std::less<>> sceneBuilders_;
    std::deque<PendingLoad> pendingLoads_;
    std::vector<std::shared_ptr<AsyncOperation>> pendingUnloads_;

    // Started components that take part in the per-frame passes, sorted by
    // (execution order, creation order); destroyed ones leave null slots.
    std::vector<Component*> running_;
    std::vector<Component*> awaitingStart_;
    std::vector<Component*> startBatch_;
    std::vector<RoutineEntry> routines_;
    std::vector<DestroyRequest> destroyQueue_;
    std::vector<Routine::Handle> executing_;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Scene>> deadScenes_;
    std::vector<GameObject*> objectsWithDeadComponents_;
    std::vector<Ref<GameObject>> persistentWhileBuilding_;
    std::uint64_t nextSequence_ = 1;
    bool garbage_ = false;
    bool routinesHaveHoles_ = false;
    bool inFrame_ = false;
    bool tearingDown_ = false;
    int dispatchDepth_ = 0;

    // Input.
    std::vector<Touch> touches_;
    std::vector<Touch> queuedTouches_;
    std::map<int, Vector2> lastTouchPosition_;
    bool mouseHeld_[3] = {false, false, false};
    bool mouseDown_[3] = {false, false, false};
    bool mouseUp_[3] = {false, false, false};
    std::vector<std::pair<int, bool>> queuedMouseButtons_;
    Vector2 mousePosition_{0, 0};
    Vector2 queuedMousePosition_{0, 0};
    bool mousePositionQueued_ = false;

    // Resources.
    std::filesystem::path resourcesRoot_;
    std::filesystem::path canonicalRoot_;
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates_;

    std::function<void()> animationPass_;
    std::function<void()> physicsPass_;
    Runtime* previous_ = nullptr;
    std::thread::id previousMainThread_;
};

}  // namespace tarnvale::engine
