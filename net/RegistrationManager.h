#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "net/EventMessage.h"
#include "net/IMessage.h"

namespace tarnvale {

using MessageHandler = std::function<void(const IMessage& message)>;

// Event handlers by key and acknowledgement callbacks by id. Main thread
// only: binding by the request layer, lookups by the client's dispatch.
class RegistrationManager {
public:
    // The key of a named endpoint is "{name}::{endpoint}", built even for an
    // empty endpoint, so such a binding never sees the default endpoint.
    static std::string Key(const std::string& eventName, const std::string& endPoint);
    // A received message's key: its name alone on the default endpoint.
    static std::string KeyOf(const IMessage& message);

    // False for an absent handler or a key already bound; never replaces.
    bool AddOnEvent(const std::string& eventName, MessageHandler handler);
    bool AddOnEvent(const std::string& eventName, const std::string& endPoint, MessageHandler handler);
    void RemoveOnEvent(const std::string& eventName);
    void RemoveOnEvent(const std::string& eventName, const std::string& endPoint);
    void RemoveOnEvent(const IMessage& message);
    // True when a handler was bound under the message's key and has run.
    bool InvokeOnEvent(const IMessage& message);

    // Binds an event message's callback under its id; other kinds, and
    // events without callback or id, are ignored.
    void AddCallBack(const IMessage& message);
    // An id already bound is refused (logged, false) and keeps its callback.
    bool AddCallBack(std::int32_t id, AckCallBack callback);
    // Unbinds the callback, then calls it: each emit is acknowledged once, so
    // the registry holds only the acknowledgements still to come. A second
    // acknowledgement of the same id, or one nobody asked for, is logged.
    void InvokeCallback(std::optional<std::int32_t> id, const std::optional<MessageBytes>& data);

    void Clear();
    void Dispose() { Clear(); }

    std::size_t HandlerCount() const { return eventNameRegistry_.size(); }
    std::size_t CallbackCount() const { return callbackRegistry_.size(); }

private:
    bool Bind(const std::string& key, MessageHandler handler);

    std::map<std::int32_t, AckCallBack> callbackRegistry_;
    std::map<std::string, MessageHandler> eventNameRegistry_;
};

}  // namespace tarnvale
