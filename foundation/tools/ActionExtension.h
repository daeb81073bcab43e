#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/engine/Event.h"

namespace tarnvale {

// Raising an event or calling a callback only when somebody listens. Every
// static event of the game is raised through here.
class ActionExtension {
public:
    // Calls every subscriber in subscription order; false when there is none.
    // clang-format off
    template <class... Args, class... A>
        requires(sizeof...(A) == sizeof...(Args))
    static bool SafeInvoke(engine::Event<void(Args...)>& h, A&&... args) {
        return h.Raise(std::forward<A>(args)...);
    }

    // The value-returning form: the arguments, then the value to give back
    // when nobody listens; otherwise the last subscriber's result.
    template <class R, class... Args, class... A>
        requires(!std::is_void_v<R> && sizeof...(A) == sizeof...(Args) + 1)
    static R SafeInvoke(engine::Event<R(Args...)>& h, A&&... argsThenDefault) {
        auto all = std::forward_as_tuple(std::forward<A>(argsThenDefault)...);
        return [&]<std::size_t... I>(std::index_sequence<I...>) -> R {
            std::optional<R> result = h.Raise(std::get<I>(all)...);
            if (result) return std::move(*result);
            return R(std::get<sizeof...(Args)>(all));
        }(std::make_index_sequence<sizeof...(Args)>{});
    }

    // A single callback: called when present.
    template <class... Args, class... A>
        requires(sizeof...(A) == sizeof...(Args))
    static bool SafeInvoke(const std::function<void(Args...)>& h, A&&... args) {
        if (!h) return false;
        h(std::forward<A>(args)...);
        return true;
    }

    template <class R, class... Args, class... A>
        requires(!std::is_void_v<R> && sizeof...(A) == sizeof...(Args) + 1)
    static R SafeInvoke(const std::function<R(Args...)>& h, A&&... argsThenDefault) {
        auto all = std::forward_as_tuple(std::forward<A>(argsThenDefault)...);
        return [&]<std::size_t... I>(std::index_sequence<I...>) -> R {
            if (!h) return R(std::get<sizeof...(Args)>(all));
            return h(std::get<I>(all)...);
        }(std::make_index_sequence<sizeof...(Args)>{});
    }
    // clang-format on
};

}  // namespace tarnvale
