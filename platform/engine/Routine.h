#pragma once

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace tarnvale::engine {

class Component;

// What a routine can wait for. Every wait lasts at least until the next
// frame, except EndOfFrame, which resumes at the end of the current one.
struct WaitSeconds {  // game time: follows the time scale
    float seconds = 0;
};
struct WaitRealSeconds {  // real (virtual-clock) time: ignores the time scale
    float seconds = 0;
};
struct NextFrame {};
struct EndOfFrame {};
// Polled once per frame, in the routine pass.
// GCC 12 destroys temporaries nested inside a co_await operand twice, so a
// predicate built in place may only capture what needs no destructor
// (this, pointers, references, numbers); name any other predicate first:
//   auto ready = [flag] { return *flag; };  co_await engine::WaitUntil(ready);
struct WaitUntil {
    WaitUntil() = default;
    // clang-format off
    template <class F>
        requires std::is_invocable_r_v<bool, F&>
    explicit WaitUntil(F&& f) : predicate(std::forward<F>(f)) {
        // clang-format on
        static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::decay_t<F>>,
                      "WaitUntil: name a predicate that owns resources before awaiting it (GCC 12 bug)");
    }
    std::function<bool()> predicate;
};

// Anything with IsDone() held by shared_ptr can be awaited (AsyncOperation,
// HTTP requests): the routine resumes in the first routine pass after it is done.
template <class T>
concept Completable = requires(const T& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
};

namespace detail {

double ClockGameTime();
double ClockRealTime();
int ClockFrame();

enum class WaitKind { None, Frames, EndOfFrame, GameTime, RealTime, Until };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double deadline = 0;
    int notBeforeFrame = 0;
    std::function<bool()> until;
};

}  // namespace detail

// A waiting routine: a coroutine returning engine::Routine, started with
// Component::StartRoutine. Routines take parameters by value and capture no
// references to locals; they die with their component.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        promise_type* promise;
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(Handle) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle h) const noexcept {
                if (h.promise().doneFlag) *h.promise().doneFlag = true;
            }
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        WaitAwaiter await_transform(const WaitSeconds& w) {
            return Timed(detail::WaitKind::GameTime, detail::ClockGameTime() + w.seconds);
        }
        WaitAwaiter await_transform(const WaitRealSeconds& w) {
            return Timed(detail::WaitKind::RealTime, detail::ClockRealTime() + w.seconds);
        }
        WaitAwaiter await_transform(NextFrame) { return Timed(detail::WaitKind::Frames, 0); }
        WaitAwaiter await_transform(EndOfFrame) {
            wait = {};
            wait.kind = detail::WaitKind::EndOfFrame;
            return {this, false};
        }
        // Awaited operands are taken by reference and copied: the operand
        // temporary lives in the coroutine frame until the routine resumes.
        WaitAwaiter await_transform(const WaitUntil& w) {
            if (!w.predicate || w.predicate()) return {this, true};
            Timed(detail::WaitKind::Until, 0);
            wait.until = w.predicate;
            return {this, false};
        }
        template <Completable T>
        WaitAwaiter await_transform(const std::shared_ptr<T>& operation) {
            if (!operation || operation->IsDone()) return {this, true};
            Timed(detail::WaitKind::Until, 0);
            wait.until = [op = operation] { return op->IsDone(); };
            return {this, false};
        }
        // Runs another routine on the same component and waits for its end.
        WaitAwaiter await_transform(Routine&& child);

        WaitAwaiter Timed(detail::WaitKind kind, double deadline) {
            wait = {};
            wait.kind = kind;
            wait.deadline = deadline;
            wait.notBeforeFrame = detail::ClockFrame() + 1;
            return {this, false};
        }

        detail::RoutineWait wait;
        Component* owner = nullptr;
        std::size_t slot = 0;  // where the runtime keeps it
        // The owner's other routines: the owner holds the first, so its
        // routines are found without looking at anyone else's.
        std::coroutine_handle<promise_type> previousOfOwner;
        std::coroutine_handle<promise_type> nextOfOwner;
        std::shared_ptr<bool> doneFlag;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine over (to the scheduler).
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

}  // namespace tarnvale::engine
