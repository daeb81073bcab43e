#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "net/EventMessage.h"
#include "records/codec/ProtoTypes.h"

namespace tarnvale {

class IClient;

// A queued record of any outgoing type. It keeps the caller's record itself,
// so the bytes are made when the request leaves, from the record as it is then.
class IEmitRecord {
public:
    virtual ~IEmitRecord() = default;
    virtual void EmitTo(IClient& client, const std::string& emiteName, int priority,
                        const AckCallBack& callBack) const = 0;
};

template <class T>
class EmitRecord final : public IEmitRecord {
public:
    explicit EmitRecord(ProtoRef<T> record) : record_(std::move(record)) {}
    void EmitTo(IClient& client, const std::string& emiteName, int priority,
                const AckCallBack& callBack) const override;
    const T& Record() const { return *record_; }

private:
    ProtoRef<T> record_;
};

// One pending request: the event name, its record and the envelope's priority,
// and, for a request whose receipt matters, what to do once the server
// acknowledged it.
class EmitItem final {
public:
    template <class T>
    EmitItem(std::string emiteName, ProtoRef<T> protoObject, int priority = 0, AckCallBack onAcknowledged = {})
        : emiteName_(std::move(emiteName)),
          protoObject_(std::make_shared<EmitRecord<T>>(std::move(protoObject))),
          priority_(priority),
          onAcknowledged_(std::move(onAcknowledged)) {}

    const std::string& EmiteName() const { return emiteName_; }
    const IEmitRecord& ProtoObject() const { return *protoObject_; }
    int Priority() const { return priority_; }
    const AckCallBack& OnAcknowledged() const { return onAcknowledged_; }

    // The record when it is of type T, else nothing.
    template <class T>
    const T* RecordAs() const {
        const auto* typed = dynamic_cast<const EmitRecord<T>*>(protoObject_.get());
        return typed != nullptr ? &typed->Record() : nullptr;
    }

private:
    std::string emiteName_;
    std::shared_ptr<const IEmitRecord> protoObject_;
    int priority_ = 0;
    AckCallBack onAcknowledged_;
};

}  // namespace tarnvale

#include "net/IClient.h"

namespace tarnvale {

template <class T>
void EmitRecord<T>::EmitTo(IClient& client, const std::string& emiteName, int priority,
                           const AckCallBack& callBack) const {
    client.Emit(emiteName, *record_, callBack, priority);
}

}  // namespace tarnvale
