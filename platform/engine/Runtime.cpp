/*
 * Drives the engine from one current runtime: RunFrame advances the clock and input, then runs
 * physics, starts, updates, routines, destruction and scene loading in a fixed order. Components
 * go through create, enable, start, disable and destroy in small steps, guarded by flags so that a
 * handler is not sent twice. Handlers run with a dispatch depth held up; destroying only marks
 * things and moves them aside, and CollectGarbage frees them at the end of the frame or when
 * nothing is running. Routines live in a slot table, linked per owner, and get two resume passes a
 * frame.
 */
#include "platform/engine/Runtime.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineComponents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeapPages.h"
#include "platform/engine/Http.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/PhysicsWorld.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Random.h"
#include "platform/engine/RuntimeAccess.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Static.h"
#include "platform/engine/Time.h"

#ifndef TARNVALE_DATA_ROOT
// A build can define its own root; this fallback is relative, so it depends on the working
// directory.
#define TARNVALE_DATA_ROOT "data"
#endif

namespace tarnvale::engine {

namespace detail {

// One slot's engine systems, kept sorted by (order in the slot, addition
// order). Tokens name entries by id; while the slot runs, a removal only
// marks its entry and an addition waits, so the walk never sees the list move.
class SystemList final : public EventCoreBase {
public:
    // The id is chosen before it is known where the entry goes, so an addition still waiting in
    // pending_ can be taken back with the same id.
    std::uint64_t Add(int order, std::function<void()> run) {
        const std::uint64_t id = nextId_++;
        Entry entry{order, id, std::move(run), false};
        if (running_ > 0) {
            pending_.push_back(std::move(entry));
        } else {
            Insert(std::move(entry));
        }
        return id;
    }

    // The id may be in the live list or among the waiting additions. An entry already marked is
    // passed over, so asking twice does nothing.
    void Unsubscribe(std::uint64_t id) override {
        const auto it =
            std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id && !e.removed; });
        if (it != entries_.end()) {
            if (running_ > 0) {
                // A system may remove itself: erasing here would destroy the function while it is
                // being called and shift the indexes Run walks by.
                it->removed = true;
                dirty_ = true;
            } else {
                entries_.erase(it);
            }
            return;
        }
        std::erase_if(pending_, [id](const Entry& e) { return e.id == id; });
    }

    // Looking at the live list is enough: pending_ fills only while the slot runs, and Settle
    // empties it afterwards.
    bool IsEmpty() const { return entries_.empty(); }

    // running_ is a count, not a flag: should a system make the same slot run again, the inner run
    // leaves the list alone and the outermost one settles it.
    void Run() {
        ++running_;
        // By index: nothing is added to or erased from the list while it runs.
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (!entries_[i].removed) entries_[i].run();
        }
        --running_;
        if (running_ == 0) Settle();
    }

private:
    struct Entry {
        int order;
        std::uint64_t id;
        std::function<void()> run;
        bool removed;
    };

    // With orders 0, 5, 5 in the list, a new 5 goes in at index 3 and a new 0 at index 1.
    void Insert(Entry entry) {
        // After every entry of the same order: those were added earlier.
        const auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.order,
                                         [](int order, const Entry& e) { return order < e.order; });
        entries_.insert(at, std::move(entry));
    }

    void Settle() {
        if (dirty_) {
            std::erase_if(entries_, [](const Entry& e) { return e.removed; });
            dirty_ = false;
        }
        std::vector<Entry> waiting;
        waiting.swap(pending_);
        for (Entry& entry : waiting) Insert(std::move(entry));
    }

    std::vector<Entry> entries_;
    std::vector<Entry> pending_;  // added while the slot ran: joins after it
    std::uint64_t nextId_ = 1;
    int running_ = 0;
    bool dirty_ = false;
};

}  // namespace detail

namespace {

// Set as the last step of the constructor and put back to the previous runtime as the last step of
// the destructor.
Runtime* g_current = nullptr;

// Lets a handler call run with the bookkeeping that keeps deletions safe.
struct Dispatch {
    // A count, because handlers nest: a handler that destroys an object causes further handler
    // calls. CollectIfIdle frees nothing until it is back at zero, and the destructor lowers it on
    // early returns too.
    explicit Dispatch(int& depth) : depth_(depth) { ++depth_; }
    ~Dispatch() { --depth_; }
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;
    int& depth_;
};

// Appends the root and then its descendants, each parent before its children. Callers take this
// copy before they call handlers, since those may add or move children; the pointers hold because
// objects are freed only in CollectGarbage.
void CollectTree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.GetTransform().Children()) CollectTree(child->GetGameObject(), out);
}

}  // namespace

namespace detail {
// The clocks read zero when no runtime is current, so making a wait needs no check of its own.
double ClockGameTime() { return g_current ? RuntimeAccess::Clock().gameTime : 0.0; }
double ClockRealTime() { return g_current ? RuntimeAccess::Clock().realTime : 0.0; }
int ClockFrame() { return g_current ? RuntimeAccess::Clock().frameCount : 0; }

std::vector<Scene*> LoadedScenes() {
    if (!g_current) return {};
    return {&RuntimeAccess::ActiveScene(), &RuntimeAccess::PersistentScene()};
}

std::uint64_t StructureVersion() { return g_current ? RuntimeAccess::StructureVersion() : 0; }

namespace {
// Facts of the program's types, so they outlive runtimes, a runtime torn
// down at exit included: never destroyed. Main thread only.
std::vector<SearchMatch>& SearchMatchers() {
    static auto* matchers = new std::vector<SearchMatch>();
    return *matchers;
}
struct TypeSearches {
    std::size_t checked = 0;  // searches this component type was tested against
    std::vector<int> matching;
};
std::vector<TypeSearches>& SearchesByType() {
    static auto* byType = new std::vector<TypeSearches>();
    return *byType;
}
}  // namespace

// The id is the matcher's index in a list that only grows, so it holds for the life of the
// program. It is also the slot of the search in each runtime's searchVersions_.
int RegisterSearch(SearchMatch match) {
    SearchMatchers().push_back(match);
    return static_cast<int>(SearchMatchers().size()) - 1;
}

std::uint64_t SearchVersion(int searchId) { return g_current ? RuntimeAccess::SearchVersion(searchId) : 0; }
}  // namespace detail

// ---------------------------------------------------------------- lifetime

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
    PreferLargeHeapPages();
    if (g_current) Log::Error("Runtime: a second runtime was created while one is current");
    previous_ = g_current;
    previousMainThread_ = detail::ExchangeMainThread(std::this_thread::get_id());
    ResetStatics();
    Log::SetSink(options_.logSink);
    if (!detail::EngineComponentsRegistered())
        Log::Error("Runtime: an engine component type is missing from scene data");

    ApplicationOptions app = options_.application;
    if (!options_.dataDir.empty()) app.dataDir = options_.dataDir;
    Application::Configure(app);

    random_ = std::make_unique<RandomSource>(options_.seed);
    Random::SetCurrent(random_.get());
    preferences_ = std::make_unique<Preferences>(Application::DataFolder());
    StoredPreferences::SetCurrent(preferences_.get());
    http_ = std::make_unique<HttpClient>();
    Http::SetCurrent(http_.get());

    resources_.root =
        options_.resourcesRoot.empty() ? std::filesystem::path(TARNVALE_DATA_ROOT) : options_.resourcesRoot;
    std::error_code ec;
    // weakly_canonical accepts a path whose last parts do not exist, and the error_code overloads
    // report a file system error without throwing it.
    resources_.canonicalRoot = std::filesystem::weakly_canonical(std::filesystem::absolute(resources_.root, ec), ec);
    Settings::Load(resources_.root, Application::DataFolder());

    // Written this way round, the test also catches NaN. An infinite step must be refused as well:
    // the physics accumulator would stay infinite however many steps were taken from it, and
    // RunPhysicsSteps would not end.
    if (!(options_.frameStep > 0.0f) || !std::isfinite(options_.frameStep)) {
        Log::Error("Runtime: frame step must be positive; using 1/60 s");
        options_.frameStep = 1 / 60.f;
    }
    activeScene_ = std::make_unique<Scene>("Untitled", false);
    persistentScene_ = std::make_unique<Scene>("Persistent", true);
    g_current = this;
}

Runtime::~Runtime() {
    tearingDown_ = true;
    // The scenes go first, while this runtime and its services are still current, because destroy
    // handlers may use them. The services are taken down only after objects and routines are gone.
    DestroyScene(*activeScene_);
    DestroyScene(*persistentScene_);
    destroyQueue_.clear();
    CollectGarbage();
    for (auto& entry : routines_) {
        // Destroying a suspended coroutine runs the destructors of its locals but none of its
        // remaining body. Entries without a handle are holes left by finished routines.
        if (entry.handle) entry.handle.destroy();
    }
    routines_.clear();

    Http::SetCurrent(nullptr);
    http_.reset();
    StoredPreferences::SetCurrent(nullptr);
    Random::SetCurrent(nullptr);
    Settings::Reset();
    ResetStatics();
    Log::SetSink(nullptr);
    detail::ExchangeMainThread(previousMainThread_);
    g_current = previous_;
}

Runtime& Runtime::Current() {
    // A reference has no way to say "none", so the program stops here; code that can do without a
    // runtime asks HasCurrent first.
    if (!g_current) {
        Log::Error("Runtime: no runtime is current");
        std::abort();
    }
    return *g_current;
}

bool Runtime::HasCurrent() { return g_current != nullptr; }

// ---------------------------------------------------------------- frames

void Runtime::RunFrame() {
    // Holds off CollectIfIdle for the whole frame, so anything destroyed between passes stays
    // allocated until the CollectGarbage at the end.
    inFrame_ = true;
    // What the heap grew by lands on large pages too.
    PreferLargeHeapPages();
    AdvanceClock();
    http_->Pump();
    AdvanceInput();
    // The slots in FrameSlot order: the runtime's own pass, then the systems.
    RunSystems(FrameSlot::Input);
    RunPhysicsSteps();  // the Physics slot's systems run after each step
    // After physics and before updates: a component created during frame 7 starts in frame 8 at
    // the earliest, gets its first OnUpdate in that same frame, and joins the physics pass from
    // frame 9 on.
    RunStarts();
    RunSystems(FrameSlot::Starts);
    RunPass(Pass::Update);
    RunSystems(FrameSlot::Updates);
    ResumeRoutines(false);
    RunSystems(FrameSlot::Routines);
    RunSystems(FrameSlot::Animation);
    RunPass(Pass::LateUpdate);
    RunSystems(FrameSlot::LateUpdates);
    RunSystems(FrameSlot::Tweens);
    RunSystems(FrameSlot::Navigation);
    RunSystems(FrameSlot::Sound);
    ResumeRoutines(true);
    RunSystems(FrameSlot::EndOfFrame);
    // Comes after the end-of-frame routines, so an object marked for destruction during the
    // updates still gets its late update and its routines this frame.
    RunDeferredDestruction();
    RunSystems(FrameSlot::Destruction);
    AdvanceSceneLoad();
    FinishDueLoads();
    for (auto& op : resources_.pendingUnloads) op->Finish();
    resources_.pendingUnloads.clear();
    RunSystems(FrameSlot::SceneSwitch);
    inFrame_ = false;
    CollectGarbage();
}

Subscription Runtime::AddSystem(FrameSlot slot, std::function<void()> run, int orderInSlot) {
    const auto index = static_cast<std::size_t>(slot);
    if (index >= kFrameSlotCount || !run) {
        Log::Error("Runtime: an engine system needs a known slot and something to run; it is not added");
        return {};
    }
    std::shared_ptr<detail::SystemList>& systems = systems_[index];
    if (!systems) systems = std::make_shared<detail::SystemList>();
    const std::uint64_t id = systems->Add(orderInSlot, std::move(run));
    // Only a weak pointer is handed out, so a subscription that outlives the runtime does not keep
    // the list alive.
    return Subscription(std::weak_ptr<detail::EventCoreBase>(systems), id);
}

void Runtime::RunPhysicsSteps() {
    clock_.physicsAccumulator += clock_.delta;
    while (clock_.physicsAccumulator + 1e-7 >= Time::kPhysicsStep) {
        clock_.physicsAccumulator -= Time::kPhysicsStep;
        clock_.inPhysics = true;
        RunPass(Pass::Physics);
        RunSystems(FrameSlot::Physics);
        clock_.inPhysics = false;
    }
}

void Runtime::RunSystems(FrameSlot slot) {
    // The slot's list exists only once AddSystem has been called for it, so a null pointer simply
    // means no systems.
    detail::SystemList* systems = systems_[static_cast<std::size_t>(slot)].get();
    if (!systems || systems->IsEmpty()) return;
    Dispatch d(dispatchDepth_);
    systems->Run();
}

void Runtime::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

int Runtime::RunFor(float seconds) {
    if (!(seconds > 0.0f)) return 0;
    // Rounds up, so at least the asked time passes. As floats, 0.3 s over a 0.1 s step divides to
    // slightly more than 3; the small subtraction keeps that at 3 frames instead of 4, while 0.35
    // s still gives 4.
    const int frames = static_cast<int>(std::ceil(static_cast<double>(seconds) / options_.frameStep - 1e-6));
    RunFrames(frames);
    return frames;
}

// Time moves by the fixed frame step and not by a wall clock, so the same number of frames gives
// the same times. Only delta and gameTime follow the time scale.
void Runtime::AdvanceClock() {
    ++clock_.frameCount;
    clock_.unscaledDelta = options_.frameStep;
    clock_.delta = options_.frameStep * clock_.timeScale;
    clock_.realTime += options_.frameStep;
    clock_.gameTime += clock_.delta;
}

void Runtime::AdvanceInput() {
    InputState& in = input_;
    in.touches.clear();
    // Each touch is measured against the last position of the same finger, which is updated as the
    // queue is walked. A finger that begins at (10, 10) and is next reported at (13, 10) gets a
    // delta of (3, 0), even when both reports arrive in one frame. Ending forgets the position, so
    // a reused finger id starts again from zero.
    for (Touch touch : in.queuedTouches) {
        auto last = in.lastTouchPosition.find(touch.fingerId);
        touch.deltaPosition = (touch.phase == TouchPhase::Began || last == in.lastTouchPosition.end())
                                  ? Vector2(0, 0)
                                  : touch.position - last->second;
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            if (last != in.lastTouchPosition.end()) in.lastTouchPosition.erase(last);
        } else {
            in.lastTouchPosition[touch.fingerId] = touch.position;
        }
        in.touches.push_back(touch);
    }
    in.queuedTouches.clear();
    for (int b = 0; b < 3; ++b) in.mouseDown[b] = in.mouseUp[b] = false;
    // mouseDown and mouseUp record changes only, so a repeated press of a held button raises
    // nothing. A press and release within one frame sets both and leaves the button not held.
    for (auto [button, down] : in.queuedMouseButtons) {
        if (down && !in.mouseHeld[button]) in.mouseDown[button] = true;
        if (!down && in.mouseHeld[button]) in.mouseUp[button] = true;
        in.mouseHeld[button] = down;
    }
    in.queuedMouseButtons.clear();
    if (in.mousePositionQueued) in.mousePosition = in.queuedMousePosition;
    in.mousePositionQueued = false;
    in.typedText = std::move(in.queuedText);
    // A moved-from string holds an unspecified value, so it has to be emptied before more text is
    // queued.
    in.queuedText.clear();
}

void Runtime::RunStarts() {
    if (awaitingStart_.empty()) return;
    std::vector<Component*> candidates;
    // Taken out of the member first, because this loop and the OnStart calls below both append to
    // awaitingStart_.
    candidates.swap(awaitingStart_);
    startBatch_.clear();
    for (Component* c : candidates) {
        if (c->removing_) {
            c->startQueued_ = false;
        } else if (c->createdFrame_ < clock_.frameCount && c->runnable_ && c->enableSent_) {
            startBatch_.push_back(c);
        } else {
            awaitingStart_.push_back(c);
        }
    }
    // Components mostly come in the order they were made, which is the
    // start order already: a look down the batch is cheaper than sorting it.
    const auto runsBefore = [](const Component* a, const Component* b) { return a->RunsBefore(*b); };
    if (!std::is_sorted(startBatch_.begin(), startBatch_.end(), runsBefore)) {
        std::sort(startBatch_.begin(), startBatch_.end(), runsBefore);
    }
    std::vector<Component*> started;
    started.reserve(startBatch_.size());
    // OnStart may queue more starts; they wait for the next frame.
    std::vector<Component*> batch;
    batch.swap(startBatch_);
    for (Component* c : batch) {
        // Tested again at its turn, because the OnStart of an earlier component in the batch may
        // have destroyed this one or switched it off.
        if (c->removing_) {
            c->startQueued_ = false;
            continue;
        }
        if (!c->runnable_ || !c->enableSent_) {
            awaitingStart_.push_back(c);
            continue;
        }
        // Both flags change before the call, so a component that switches itself off and on inside
        // OnStart is not queued again.
        c->startQueued_ = false;
        c->started_ = true;
        {
            Dispatch d(dispatchDepth_);
            c->OnStart();
        }
        // A pooled component starting again keeps the slot it had.
        if (!c->inRunning_) {
            c->inRunning_ = true;
            started.push_back(c);
        }
    }
    batch.clear();
    startBatch_.swap(batch);  // keep the capacity
    if (started.empty()) return;
    JoinPass(updating_, started, detail::kUpdatePass);
    JoinPass(lateUpdating_, started, detail::kLateUpdatePass);
    JoinPass(stepping_, started, detail::kPhysicsStepPass);
}

// Keeps a pass sorted without sorting it whole. The new part is already in order, so if the last
// old component runs before the first new one, appending is enough; otherwise the two sorted parts
// are merged, as 1, 4, 9 and 3, 5 become 1, 3, 4, 5, 9.
void Runtime::JoinPass(std::vector<Component*>& pass, const std::vector<Component*>& started, std::uint8_t bit) {
    const std::size_t oldSize = pass.size();
    for (Component* c : started) {
        if ((c->passes_ & bit) != 0) pass.push_back(c);
    }
    if (oldSize > 0 && oldSize < pass.size() && !pass[oldSize - 1]->RunsBefore(*pass[oldSize])) {
        std::inplace_merge(pass.begin(), pass.begin() + static_cast<std::ptrdiff_t>(oldSize), pass.end(),
                           [](const Component* a, const Component* b) { return a->RunsBefore(*b); });
    }
}

// Counts what has joined the pass, switched-off components included; slots without a component
// pass give 0.
int Runtime::PassLength(FrameSlot slot) const {
    switch (slot) {
        case FrameSlot::Physics: return static_cast<int>(stepping_.size());
        case FrameSlot::Updates: return static_cast<int>(updating_.size());
        case FrameSlot::LateUpdates: return static_cast<int>(lateUpdating_.size());
        default: return 0;
    }
}

void Runtime::RunPass(Pass pass) {
    Dispatch d(dispatchDepth_);
    // By index: the lists only grow in RunStarts and shrink only when
    // nothing is dispatching, so indexes stay valid here.
    auto walk = [](const std::vector<Component*>& list, auto call) {
        // Components lie all over the heap: the flag and the table of the one
        // a few places ahead are asked for now, so the walk does not stall
        // on each in turn.
        constexpr std::size_t kAhead = 6;
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (i + kAhead < count) {
                const Component* next = list[i + kAhead];
                __builtin_prefetch(next);
                __builtin_prefetch(&next->runnable_);
            }
            Component* c = list[i];
            TV_ASSERT(c->runnable_ == c->CanRun(), "a component's runnable flag missed a change");
            // The flag is read at the component's turn, so one switched off by an earlier handler
            // is skipped within the same pass.
            if (c->runnable_) call(*c);
        }
    };
    switch (pass) {
        case Pass::Physics: walk(stepping_, [](Component& c) { c.OnPhysicsStep(); }); break;
        case Pass::Update: walk(updating_, [](Component& c) { c.OnUpdate(); }); break;
        case Pass::LateUpdate: walk(lateUpdating_, [](Component& c) { c.OnLateUpdate(); }); break;
    }
}

void Runtime::RunDeferredDestruction() {
    // Destroy handlers may destroy more: those go in the same pass.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        // Copied, because a destroy handler may add to the queue and move its storage. The
        // removing_ tests below skip a target that already went, for instance together with its
        // parent; its memory is still there, since freeing waits for the end of the frame.
        const DestroyRequest request = destroyQueue_[i];
        if (request.object) {
            if (!request.object->removing_) DestroyNow(*request.object);
        } else if (!request.component->removing_) {
            DestroyNow(*request.component);
        }
    }
    destroyQueue_.clear();
}

// ---------------------------------------------------------------- objects

GameObject& Runtime::CreateObject(std::string name, Transform* parent) {
    if (parent && parent->GetGameObject().removing_) {
        Log::Warning("GameObject '" + name + "': its parent is being destroyed; created at the root instead");
        parent = nullptr;
    }
    Scene& scene = parent ? parent->GetGameObject().GetScene() : *activeScene_;
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), scene));
    GameObject& ref = *object;
    // Each object knows its index in the scene's list, so MoveToScene and DestroyNow can take it
    // out without a search. CollectGarbage renumbers the slots when it closes gaps.
    ref.sceneSlot_ = scene.objects_.size();
    scene.objects_.push_back(std::move(object));
    if (parent) {
        ref.transform_->parent_ = parent;
        parent->children_.push_back(ref.transform_.get());
    }
    // In a scene still being built this comes out false even for an object that is itself active;
    // ActivateScene wakes it once the tree is complete.
    ref.activeInHierarchy_ =
        ref.activeSelf_ && !scene.building_ && (!parent || parent->GetGameObject().activeInHierarchy_);
    return ref;
}

std::uint64_t Runtime::SearchVersion(int searchId) {
    const auto slot = static_cast<std::size_t>(searchId);
    if (searchVersions_.size() <= slot) searchVersions_.resize(slot + 1, 0);
    // Asked for the first time in this runtime: from now on changes count.
    if (searchVersions_[slot] == 0) searchVersions_[slot] = 1;
    return searchVersions_[slot];
}

void Runtime::SearchesSee(Component& c) {
    const std::vector<detail::SearchMatch>& matchers = detail::SearchMatchers();
    if (c.typeId_ == 0) {
        SearchOrderChanged();  // a type we know nothing of: every search may see it
        return;
    }
    auto& byType = detail::SearchesByType();
    const auto type = static_cast<std::size_t>(c.typeId_);
    if (byType.size() <= type) byType.resize(type + 1);
    detail::TypeSearches& known = byType[type];
    // Matching is worked out once per component type, so a matcher must answer by type alone. With
    // 5 matchers and checked at 3, only numbers 3 and 4 are tried; later components of the type go
    // straight to the list.
    for (; known.checked < matchers.size(); ++known.checked) {
        if (matchers[known.checked](c)) known.matching.push_back(static_cast<int>(known.checked));
    }
    for (const int id : known.matching) {
        const auto slot = static_cast<std::size_t>(id);
        if (slot < searchVersions_.size() && searchVersions_[slot] != 0) ++searchVersions_[slot];
    }
}

void Runtime::SearchesSee(GameObject& object) {
    for (auto& c : object.components_) SearchesSee(*c);
}

// Counts up every search in use, for changes that cannot be narrowed down to a component type.
void Runtime::SearchOrderChanged() {
    for (std::uint64_t& version : searchVersions_) {
        if (version != 0) ++version;
    }
}

void Runtime::ComponentAttached(Component& c) {
    c.sequence_ = nextSequence_++;
    c.order_ = c.ExecutionOrder();
    RefreshRunnable(c);
    StructureChanged();
    SearchesSee(c);
    // A component on an inactive object gets no handlers yet; UpdateActivation sends them when the
    // object wakes.
    if (!c.gameObject_->activeInHierarchy_) return;
    CreateComponent(c);
    // Everything is tested again because OnCreate may have disabled or destroyed the component, or
    // put its object to sleep.
    if (c.enabled_ && !c.removing_ && c.gameObject_->activeInHierarchy_) EnableComponent(c);
    CollectIfIdle();
}

void Runtime::CreateComponent(Component& c) {
    if (c.created_ || c.removing_ || c.gameObject_->removing_) return;
    // Set before any handler runs, so a handler that leads back here does not create the component
    // twice.
    c.created_ = true;
    c.createdFrame_ = clock_.frameCount;  // starts no earlier than the next frame
    Dispatch d(dispatchDepth_);
    if (c.usesHooks_) {
        // Set before the hook, so a component destroyed from inside it still gets the matching
        // AfterOnDestroy.
        c.hooked_ = true;
        c.BeforeOnCreate();
        if (c.removing_) return;  // destroyed from the hook
    }
    c.OnCreate();
}

// A component whose object never woke was never created, so it gets no OnDestroy. The engine hooks
// are released after the handler, which can therefore still use what they set up.
void Runtime::SendDestroy(Component& c) {
    if (!c.created_ || c.destroySent_ || c.removing_) return;
    c.destroySent_ = true;  // OnDestroy runs once
    Dispatch d(dispatchDepth_);
    c.OnDestroy();
    if (c.hooked_) ReleaseHooks(c);
}

void Runtime::ReleaseHooks(Component& c) {
    if (!c.hooked_) return;
    c.hooked_ = false;
    Dispatch d(dispatchDepth_);
    c.AfterOnDestroy();
}

// OnEnable goes out at once, while OnStart waits for RunStarts. startQueued_ keeps the component
// in the queue at most once, and one that has already started gets only OnEnable when it is
// enabled again.
void Runtime::EnableComponent(Component& c) {
    if (c.enableSent_ || c.removing_ || c.destroySent_ || c.gameObject_->removing_) return;
    c.enableSent_ = true;
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        awaitingStart_.push_back(&c);
    }
    Dispatch d(dispatchDepth_);
    c.OnEnable();
}

void Runtime::DisableComponent(Component& c) {
    // Going by enableSent_ pairs each OnDisable with an earlier OnEnable. enabled_ is left alone,
    // so a component put to sleep with its object is enabled again when the object wakes.
    if (!c.enableSent_) return;
    c.enableSent_ = false;
    Dispatch d(dispatchDepth_);
    c.OnDisable();
}

void Runtime::SetComponentEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled || c.removing_) return;
    c.enabled_ = enabled;
    RefreshRunnable(c);
    // On an inactive object only the setting is stored; UpdateActivation acts on it later.
    if (!c.gameObject_->activeInHierarchy_) return;
    if (enabled) {
        CreateComponent(c);
        EnableComponent(c);
    } else {
        DisableComponent(c);
    }
    CollectIfIdle();
}

// runnable_ caches this answer so that RunPass can test a single flag. Code that changes enabled_,
// removing_ or activeInHierarchy_ must call this afterwards, or the assertion in the pass fails.
void Runtime::RefreshRunnable(Component& c) {
    const bool runnable = c.enabled_ && !c.removing_ && c.gameObject_->activeInHierarchy_;
    if (runnable == c.runnable_) return;
    c.runnable_ = runnable;
    // A collider switched on or off changes what the collision world holds.
    if (c.typeId_ == detail::ComponentTypeId<Collider>()) detail::ColliderChanged(static_cast<Collider&>(c));
}

void Runtime::RefreshRunnable(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) RefreshRunnable(*object.components_[i]);
}

// A child follows its new parent into that parent's scene, while an object that became a root
// stays where it is. The move comes first because UpdateActivation looks at whether the object's
// scene is still being built.
void Runtime::HierarchyChanged(GameObject& object) {
    Transform* parent = object.transform_->parent_;
    Scene& target = parent ? *parent->GetGameObject().scene_ : *object.scene_;
    if (&target != object.scene_) MoveToScene(object, target);
    UpdateActivation(object);
}

// Works in two stages: first the flags of the whole tree are settled, parents before children
// because a child's state depends on its parent's, and only then are handlers called, so each sees
// the final state. An object whose state stays the same gets no calls, such as a child that was
// already switched off when its parent is.
void Runtime::UpdateActivation(GameObject& root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    std::vector<GameObject*> woke;
    std::vector<GameObject*> slept;
    for (GameObject* o : tree) {
        if (o->removing_) continue;
        Transform* p = o->transform_->parent_;
        const bool active = o->activeSelf_ && !o->scene_->building_ && (!p || p->GetGameObject().activeInHierarchy_);
        if (active == o->activeInHierarchy_) continue;
        o->activeInHierarchy_ = active;
        RefreshRunnable(*o);
        (active ? woke : slept).push_back(o);
    }
    if (!woke.empty() || !slept.empty()) StructureChanged();
    for (GameObject* o : woke) SearchesSee(*o);
    for (GameObject* o : slept) SearchesSee(*o);
    for (GameObject* o : slept) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.removing_) continue;
            // Sleep ends routines for good; they do not go on when the object wakes. Disabling
            // just the component through SetComponentEnabled leaves its routines running.
            StopRoutines(c);
            DisableComponent(c);
        }
    }
    for (GameObject* o : woke) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            // Tested per component, because a handler called earlier in this loop may have put the
            // object back to sleep.
            if (c.removing_ || !o->activeInHierarchy_) continue;
            CreateComponent(c);
            if (c.enabled_ && !c.removing_ && o->activeInHierarchy_) EnableComponent(c);
        }
    }
    CollectIfIdle();
}

void Runtime::Recycle(GameObject& root) {
    if (root.removing_) return;
    // Deactivating disables the tree and stops its routines.
    root.SetActive(false);
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    for (GameObject* o : tree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.removing_) continue;
            // Ends this life of the component with OnDestroy and the release of its hooks, then
            // clears the flags so that waking the object runs create, enable and start again.
            // inRunning_ is left set, which is why RunStarts does not enter it in the passes
            // twice.
            SendDestroy(c);
            c.subscriptions_.clear();
            c.receivers_.reset();
            // Handed out again, it is created and started afresh.
            c.created_ = false;
            c.destroySent_ = false;
            c.started_ = false;
        }
    }
    StructureChanged();
    CollectIfIdle();
}

void Runtime::MarkForDestroy(GameObject& object) {
    if (object.markedForDestroy_ || object.removing_) return;
    object.markedForDestroy_ = true;
    // Only queued: RunDeferredDestruction does the work near the end of the frame, and a request
    // made between frames waits for the next one.
    destroyQueue_.push_back({&object, nullptr});
}

void Runtime::MarkForDestroy(Component& component) {
    if (component.markedForDestroy_ || component.removing_) return;
    component.markedForDestroy_ = true;
    destroyQueue_.push_back({nullptr, &component});
}

void Runtime::Retire(Component& c) {
    // Gone without its destroy handler (a scene torn down under it): the
    // engine hooks still let go of what they took.
    if (c.hooked_) ReleaseHooks(c);
    if (c.routines_) StopRoutines(c);
    c.subscriptions_.clear();
    c.receivers_.reset();
    // Must come before RefreshRunnable, which reads it; for a collider that is also how the
    // collision world hears of the change.
    c.removing_ = true;
    RefreshRunnable(c);
    c.MarkDestroyed();
    StructureChanged();
    SearchesSee(c);
    garbage_ = true;
}

void Runtime::DestroyNow(GameObject& root) {
    if (root.removing_) return;
    root.removing_ = true;
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    // All components in the tree are disabled before any gets OnDestroy, and both happen while the
    // tree is still linked, so a handler can still reach its parent and children.
    for (GameObject* o : tree) {
        o->removing_ = true;
        for (std::size_t i = 0; i < o->components_.size(); ++i) DisableComponent(*o->components_[i]);
    }
    for (GameObject* o : tree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) SendDestroy(*o->components_[i]);
    }
    // Handlers may have added children; they go too, without handlers.
    tree.clear();
    CollectTree(root, tree);
    if (Transform* parent = root.transform_->parent_) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), root.transform_.get()), siblings.end());
        root.transform_->parent_ = nullptr;
        root.transform_->Moved();
    }
    for (GameObject* o : tree) {
        o->removing_ = true;
        o->activeInHierarchy_ = false;
        RefreshRunnable(*o);
        for (auto& c : o->components_) {
            if (!c->removing_) Retire(*c);
        }
        o->transform_->MarkDestroyed();
        o->MarkDestroyed();
        Scene& scene = *o->scene_;
        // Ownership moves to deadObjects_ and leaves an empty slot behind, so the slots of the
        // other objects stay right until CollectGarbage closes the gaps.
        deadObjects_.push_back(std::move(scene.objects_[o->sceneSlot_]));
        scene.hasHoles_ = true;
    }
    StructureChanged();
    garbage_ = true;
    CollectIfIdle();
}

void Runtime::DestroyNow(Component& c) {
    if (c.removing_) return;
    DisableComponent(c);
    SendDestroy(c);
    // OnDestroy may have destroyed this component again, or its whole object, in which case it is
    // retired already.
    if (c.removing_) return;
    Retire(c);
    // The component stays in its object's list until CollectGarbage, so a loop walking that list
    // by index is not disturbed.
    objectsWithDeadComponents_.push_back(c.gameObject_);
    CollectIfIdle();
}

void Runtime::KeepAcrossScenes(GameObject& root) {
    // Asked before the move, because afterwards the root reports the persistent scene.
    const bool fromSceneBeingBuilt = root.GetScene().IsBuilding();
    MoveToScene(root, *persistentScene_);
    if (fromSceneBeingBuilt) {
        // Stays dormant with the rest of its scene, and wakes with it.
        persistentWhileBuilding_.push_back(Ref<GameObject>(root));
    }
}

void Runtime::MoveToScene(GameObject& root, Scene& scene) {
    StructureChanged();
    SearchOrderChanged();  // search order follows the scenes
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    for (GameObject* o : tree) {
        Scene& from = *o->scene_;
        if (&from == &scene) continue;
        // Only the owning pointer changes lists; the object stays at the same address, so pointers
        // and references to it hold.
        std::unique_ptr<GameObject> owned = std::move(from.objects_[o->sceneSlot_]);
        from.hasHoles_ = true;
        o->scene_ = &scene;
        o->sceneSlot_ = scene.objects_.size();
        scene.objects_.push_back(std::move(owned));
    }
}

void Runtime::DestroyScene(Scene& scene) {
    // Destroy handlers can create objects in the dying scene; a few rounds
    // catch those, the rest go without handlers.
    {
        Dispatch hold(dispatchDepth_);  // nothing is freed while we walk the roots
        for (int round = 0; round < 8; ++round) {
            std::vector<GameObject*> roots = scene.RootObjects();
            if (roots.empty()) break;
            for (GameObject* o : roots) DestroyNow(*o);
        }
    }
    CollectIfIdle();
}

void Runtime::CollectIfIdle() {
    // Freeing has to wait while a frame, a handler or a routine is running, since any of them may
    // hold pointers to what was destroyed. An object destroyed between frames with nothing running
    // is freed at once.
    if (!inFrame_ && dispatchDepth_ == 0 && executing_.empty()) CollectGarbage();
}

void Runtime::CollectGarbage() {
    if (!garbage_ && !routinesHaveHoles_) return;
    garbage_ = false;
    // The test looks through the queued pointers, so it must run before their targets are freed.
    std::erase_if(destroyQueue_,
                  [](const DestroyRequest& r) { return r.object ? r.object->removing_ : r.component->removing_; });
    // Drop pointers first; only then free what they point to.
    for (std::vector<Component*>* pass : {&updating_, &lateUpdating_, &stepping_})
        std::erase_if(*pass, [](const Component* c) { return c->removing_; });
    std::erase_if(awaitingStart_, [](const Component* c) { return c->removing_; });
    for (GameObject* o : objectsWithDeadComponents_) {
        // An object that is itself going takes its components along when deadObjects_ is cleared.
        if (o->removing_) continue;
        std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->removing_; });
    }
    objectsWithDeadComponents_.clear();
    // Resume keeps the index of the running routine, so entries may not move until none is
    // executing. The flag stays set and a later collection does it.
    if (routinesHaveHoles_ && executing_.empty()) {
        CompactRoutines();
        routinesHaveHoles_ = false;
    }
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        if (!scene || !scene->hasHoles_) continue;
        std::erase_if(scene->objects_, [](const std::unique_ptr<GameObject>& o) { return !o; });
        for (std::size_t i = 0; i < scene->objects_.size(); ++i) scene->objects_[i]->sceneSlot_ = i;
        scene->hasHoles_ = false;
    }
    deadObjects_.clear();
    deadScenes_.clear();
}

bool Runtime::ForEachLiveComponent(const std::function<void(Component&)>& visit) {
    bool any = false;
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        for (GameObject* o : scene->Objects()) {
            // Objects asleep and components never created are passed over, but a disabled
            // component that was created is visited. The result tells whether there was any.
            if (!o->activeInHierarchy_ || o->removing_) continue;
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                Component& c = *o->components_[i];
                if (!c.created_ || c.removing_) continue;
                any = true;
                Dispatch d(dispatchDepth_);
                visit(c);
            }
        }
    }
    return any;
}

// The game writes preferences ("currentLanguage", "Spent_gold") without saving
// them itself: as on the device, going to the background or quitting saves
// them, after the handlers so their own last writes are kept.
void Runtime::SendApplicationPause(bool paused) {
    ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
    CollectIfIdle();
    // Save logs its own failure; nothing here can do better than the next save.
    if (paused) (void)preferences_->Save();
}

void Runtime::SendApplicationQuit() {
    ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
    CollectIfIdle();
    (void)preferences_->Save();
}

// ---------------------------------------------------------------- scenes

void Runtime::ActivateScene(Scene& scene) {
    // Must come first: UpdateActivation treats everything in a scene under construction as
    // inactive.
    scene.building_ = false;
    std::vector<GameObject*> roots = scene.RootObjects();
    for (const auto& kept : persistentWhileBuilding_) {
        // A kept object may have been destroyed since, or given a parent; in the second case it
        // wakes through that parent.
        if (GameObject* o = kept.Get(); o && o->transform_->parent_ == nullptr) roots.push_back(o);
    }
    persistentWhileBuilding_.clear();
    // Creation order across both scenes.
    std::sort(roots.begin(), roots.end(),
              [](const GameObject* a, const GameObject* b) { return a->InstanceId() < b->InstanceId(); });
    {
        // Waking one root may destroy another that is still in the list. Holding the depth keeps
        // its memory in place, so the removing_ test below can read it.
        Dispatch hold(dispatchDepth_);
        for (GameObject* o : roots) {
            if (!o->removing_) UpdateActivation(*o);
        }
    }
    CollectIfIdle();
}

void Runtime::FinishDueLoads() {
    std::vector<std::shared_ptr<TemplateRequest>> due;
    auto& pending = resources_.pendingLoads;
    for (auto it = pending.begin(); it != pending.end();) {
        // A request with 1 frame left is due at the end of the current frame, one with 3 two
        // frames later.
        if (--it->framesLeft <= 0) {
            due.push_back(std::move(it->request));
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    // Finished after the walk over the pending list, so nothing done while loading can upset its
    // iterator.
    for (auto& request : due) request->Finish(Resources::LoadTemplate(request->Path()));
}

void Runtime::AdvanceSceneLoad() {
    if (pendingLoads_.empty()) return;
    // Only the front load advances, so queued loads run one after another. If kLoadFrames were 4,
    // it would report 0.25, 0.5 and 0.75 and switch scenes on the fourth frame.
    PendingLoad& load = pendingLoads_.front();
    ++load.framesDone;
    if (load.framesDone < SceneManager::kLoadFrames) {
        load.operation->SetProgress(static_cast<float>(load.framesDone) / SceneManager::kLoadFrames);
        return;
    }
    // Taken off the queue before the switch, because destroy handlers and the scene builder run
    // inside it and may ask for another load.
    PendingLoad done = std::move(load);
    pendingLoads_.pop_front();
    SwitchScene(done.name);
    done.operation->Finish();
    {
        Dispatch d(dispatchDepth_);
        SceneManager::SceneLoaded.Raise(done.name);
    }
}

void Runtime::SwitchScene(const std::string& name) {
    DestroyScene(*activeScene_);
    // Objects still alive here were made by destroy handlers in the last round.
    deadScenes_.push_back(std::move(activeScene_));
    for (auto& slot : deadScenes_.back()->objects_) {
        if (slot) {
            GameObject& o = *slot;
            for (auto& c : o.components_) {
                // Retired directly, so these leftovers get no OnDestroy, though their engine hooks
                // are released.
                if (!c->removing_) Retire(*c);
            }
            o.removing_ = true;
            o.MarkDestroyed();
            deadObjects_.push_back(std::move(slot));
        }
    }
    activeScene_ = std::make_unique<Scene>(name, false);
    StructureChanged();
    SearchOrderChanged();
    clock_.sceneLoadTime = clock_.gameTime;
    auto it = sceneBuilders_.find(name);
    // Everything the builder makes stays dormant until ActivateScene, so no creation handler sees
    // half a scene. A name without a builder gives an empty scene.
    activeScene_->building_ = true;
    if (it != sceneBuilders_.end() && it->second) {
        SceneBuilder builder = it->second;  // the builder may register scenes
        Dispatch d(dispatchDepth_);
        builder(*activeScene_);
    }
    ActivateScene(*activeScene_);
}

// ---------------------------------------------------------------- routines

void Runtime::StartRoutine(Component& owner, Routine routine) {
    if (!routine.Valid()) return;
    if (owner.removing_ || !owner.gameObject_->activeInHierarchy_) {
        Log::Warning("Routine couldn't be started because the game object '" + owner.Name() + "' is inactive");
        return;
    }
    // Until now the parameter owned the coroutine, and an early return destroyed it without
    // running it. From here on the table owns it and has to destroy it.
    Routine::Handle handle = routine.Release();
    handle.promise().owner = &owner;
    handle.promise().slot = routines_.size();
    routines_.push_back({handle, &owner, false});
    LinkToOwner(owner, handle);
    // The first stretch runs at once, up to the first real wait, so a routine that never waits is
    // over when this returns. Owner and slot are set beforehand because the body may await a child
    // or stop its own routines.
    Resume(routines_.size() - 1);
}

void Runtime::LinkToOwner(Component& owner, Routine::Handle handle) {
    auto& promise = handle.promise();
    promise.previousOfOwner = {};
    promise.nextOfOwner = owner.routines_;
    if (owner.routines_) owner.routines_.promise().previousOfOwner = handle;
    owner.routines_ = handle;
}

void Runtime::UnlinkFromOwner(Component& owner, Routine::Handle handle) {
    auto& promise = handle.promise();
    // Having no previous routine does not prove a handle is the head: StopRoutines takes the list
    // off the owner and clears the links. Comparing with the head avoids cutting off a newer list.
    if (promise.previousOfOwner) {
        promise.previousOfOwner.promise().nextOfOwner = promise.nextOfOwner;
    } else if (owner.routines_ == handle) {
        owner.routines_ = promise.nextOfOwner;
    }
    if (promise.nextOfOwner) promise.nextOfOwner.promise().previousOfOwner = promise.previousOfOwner;
    promise.previousOfOwner = {};
    promise.nextOfOwner = {};
}

void Runtime::Resume(std::size_t index) {
    Routine::Handle handle = routines_[index].handle;
    executing_.push_back(handle);
    {
        Dispatch d(dispatchDepth_);
        handle.resume();
    }
    executing_.pop_back();
    RoutineEntry& entry = routines_[index];  // the vector may have grown meanwhile
    // A finished coroutine is suspended at its final point, so its frame still exists and is
    // destroyed here. One that was stopped while running was already taken off its owner's list by
    // StopRoutines.
    if (entry.stopped || handle.done()) {
        if (!entry.stopped && entry.owner) UnlinkFromOwner(*entry.owner, handle);
        handle.destroy();
        entry.handle = {};
        entry.owner = nullptr;
        routinesHaveHoles_ = true;
    }
}

void Runtime::StopRoutines(Component& owner) {
    // Only the owner's own routines: it holds their list. Routines started
    // while these are torn down go on a fresh list.
    Routine::Handle next = std::exchange(owner.routines_, {});
    while (next) {
        Routine::Handle handle = next;
        // Read before the links are cleared and the coroutine is destroyed, since the link lives
        // inside its promise.
        next = handle.promise().nextOfOwner;
        handle.promise().previousOfOwner = {};
        handle.promise().nextOfOwner = {};
        RoutineEntry& entry = routines_[handle.promise().slot];
        if (entry.handle != handle || entry.stopped) continue;
        entry.owner = nullptr;
        // A routine can stop itself, for example by deactivating its own object. Destroying a
        // coroutine that is not suspended is undefined behaviour, so Resume does it once control
        // comes back.
        if (std::find(executing_.begin(), executing_.end(), handle) != executing_.end()) {
            entry.stopped = true;  // destroyed when it suspends
            continue;
        }
        // The entry is emptied before the destroy call, so destructors that lead back to the
        // routine table find it already gone.
        entry.handle = {};
        routinesHaveHoles_ = true;
        handle.destroy();  // may run destructors of the routine's locals
    }
}

void Runtime::CompactRoutines() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (!routines_[i].handle) continue;
        routines_[kept] = routines_[i];
        // StopRoutines finds an entry through the slot in the promise, so the slot must follow
        // each move. The order of the routines does not change.
        routines_[kept].handle.promise().slot = kept;
        ++kept;
    }
    routines_.resize(kept);
}

// The two passes do not overlap: the end-of-frame pass takes only EndOfFrame waits, the other one
// all the rest. A wait asked for in frame 7 is not over before frame 8, even with 0 seconds, and
// the small tolerance keeps rounding in the clock sums from costing an extra frame.
bool Runtime::WaitIsOver(const detail::RoutineWait& wait, bool endOfFrame) const {
    if (endOfFrame) return wait.kind == detail::WaitKind::EndOfFrame;
    if (wait.kind == detail::WaitKind::EndOfFrame) return false;
    if (clock_.frameCount < wait.notBeforeFrame) return false;
    switch (wait.kind) {
        case detail::WaitKind::GameTime: return clock_.gameTime + 1e-6 >= wait.deadline;
        case detail::WaitKind::RealTime: return clock_.realTime + 1e-6 >= wait.deadline;
        case detail::WaitKind::Until: return !wait.until || wait.until();
        default: return true;
    }
}

// A routine resumed in the ordinary pass that then awaits EndOfFrame goes on in the later pass of
// the same frame. One that awaits it during that later pass waits a frame, since each entry is
// visited once.
void Runtime::ResumeRoutines(bool endOfFrame) {
    // Routines started during this pass wait for the next one.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = routines_[i];
        if (!entry.handle || entry.stopped) continue;
        if (!WaitIsOver(entry.handle.promise().wait, endOfFrame)) continue;
        // The predicate may have stopped it.
        if (!routines_[i].handle || routines_[i].stopped) continue;
        Resume(i);
    }
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Routine&& child) {
    if (!child.Valid() || owner == nullptr) return {this, true};
    auto done = std::make_shared<bool>(false);
    Routine::Handle h = child.Release();
    // Attached before the child starts, because it may run to its end inside StartRoutine; the
    // parent then goes on without waiting.
    h.promise().doneFlag = done;
    Routine started(h);
    detail::RuntimeAccess::StartRoutine(*owner, std::move(started));
    if (*done) return {this, true};
    Timed(detail::WaitKind::Until, 0);
    // The flag is shared, so it outlives the child's frame, which is destroyed as soon as the
    // child ends. The parent stands before the child in the table, so it normally goes on in the
    // frame after the child's end.
    wait.until = [done] { return *done; };
    return {this, false};
}

}  // namespace tarnvale::engine
