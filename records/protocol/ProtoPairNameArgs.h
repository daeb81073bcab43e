#pragma once

#include <cstdint>
#include <tuple>
#include <utility>

#include "records/codec/ProtoTypes.h"

namespace tarnvale {

// The envelope of every server event: the event name, the event record's own
// encoding and the priority the request layer queued it with.
struct ProtoPairNameArgs final {
    static constexpr int kTypeKey = 21;

    ProtoText name;
    ProtoBytes args;
    std::int32_t priority = 0;

    ProtoPairNameArgs() = default;
    ProtoPairNameArgs(ProtoText nameArg, ProtoBytes argsArg, std::int32_t priorityArg)
        : name(std::move(nameArg)), args(std::move(argsArg)), priority(priorityArg) {}

    static constexpr auto Fields() {
        using S = ProtoPairNameArgs;
        return std::tuple{&S::name, &S::args, &S::priority};
    }
};

}  // namespace tarnvale
