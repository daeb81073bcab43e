/*
 * Maps event keys to handlers and acknowledgement ids to callbacks, in two separate maps. Handlers
 * stay bound until they are removed, while a callback is used up by its first acknowledgement.
 * Both kinds refuse a second binding under the same key. No lock guards the maps, so calls must
 * not overlap across threads, but a handler or callback may change the registry while it runs.
 */
#include "net/RegistrationManager.h"

#include "foundation/tools/Console.h"

namespace tarnvale {

std::string RegistrationManager::Key(const std::string& eventName, const std::string& endPoint) {
    return eventName + "::" + endPoint;
}

std::string RegistrationManager::KeyOf(const IMessage& message) {
    const std::string name = message.EventName();
    return message.EndPoint().empty() ? name : Key(name, message.EndPoint());
}

bool RegistrationManager::Bind(const std::string& key, MessageHandler handler) {
    // An empty std::function is refused here, because calling one later would throw
    // std::bad_function_call.
    if (!handler || eventNameRegistry_.count(key) != 0) {
        return false;
    }
    eventNameRegistry_.emplace(key, std::move(handler));
    return true;
}

bool RegistrationManager::AddOnEvent(const std::string& eventName, MessageHandler handler) {
    return Bind(eventName, std::move(handler));
}

bool RegistrationManager::AddOnEvent(const std::string& eventName, const std::string& endPoint,
                                     MessageHandler handler) {
    return Bind(Key(eventName, endPoint), std::move(handler));
}

void RegistrationManager::RemoveOnEvent(const std::string& eventName) { eventNameRegistry_.erase(eventName); }

void RegistrationManager::RemoveOnEvent(const std::string& eventName, const std::string& endPoint) {
    eventNameRegistry_.erase(Key(eventName, endPoint));
}

// Removes the binding this message would be dispatched to, since dispatch builds its key with the
// same KeyOf.
void RegistrationManager::RemoveOnEvent(const IMessage& message) { eventNameRegistry_.erase(KeyOf(message)); }

bool RegistrationManager::InvokeOnEvent(const IMessage& message) {
    // The lookup is exact: a message for a named endpoint doesn't fall back to a handler bound
    // under the event name alone.
    const auto found = eventNameRegistry_.find(KeyOf(message));
    if (found == eventNameRegistry_.end()) {
        return false;
    }
    // A copy, so a handler may unbind itself.
    const MessageHandler handler = found->second;
    handler(message);
    return true;
}

void RegistrationManager::AddCallBack(const IMessage& message) {
    // The cast gives null for other message kinds, which are passed over without a log line, as
    // are events that expect no acknowledgement.
    const auto* event = dynamic_cast<const EventMessage*>(&message);
    if (event == nullptr || !event->CallBack() || !event->Id()) {
        return;
    }
    AddCallBack(*event->Id(), event->CallBack());
}

bool RegistrationManager::AddCallBack(std::int32_t id, AckCallBack callback) {
    if (!callback) {
        return false;
    }
    // Checked before the emplace, which would also keep the old callback but say nothing of the
    // clash.
    if (callbackRegistry_.count(id) != 0) {
        Console::Error("RegistrationManager::AddCallBack() An acknowledgement callback is already bound to id", id);
        return false;
    }
    callbackRegistry_.emplace(id, std::move(callback));
    return true;
}

void RegistrationManager::InvokeCallback(std::optional<std::int32_t> id, const std::optional<MessageBytes>& data) {
    if (!id) {
        return;
    }
    const auto found = callbackRegistry_.find(*id);
    if (found == callbackRegistry_.end()) {
        Console::Warning("RegistrationManager::InvokeCallback() No acknowledgement is awaited for id", *id);
        return;
    }
    // Moved out and erased before the call, so the iterator isn't used after the callback has
    // changed the map, and the callback may bind the same id again.
    const AckCallBack callback = std::move(found->second);
    callbackRegistry_.erase(found);
    callback(data);
}

void RegistrationManager::Clear() {
    callbackRegistry_.clear();
    eventNameRegistry_.clear();
}

}  // namespace tarnvale
