#pragma once

#include <gtest/gtest.h>

#include "records/Records.h"

namespace tarnvale::test {

// Our bytes of a record; a failure to write fails the test.
template <class T>
ProtoByteArray Encode(const T& record) {
    auto bytes = ProtoLoader::Serialize(record);
    EXPECT_TRUE(bytes) << (bytes ? "" : bytes.Error().message);
    return bytes ? *bytes : ProtoByteArray{};
}

// A record read back from bytes; a failure to read fails the test.
template <class T>
T Decode(const ProtoByteArray& bytes) {
    auto record = ProtoLoader::Deserialize<T>(bytes);
    EXPECT_TRUE(record) << (record ? "" : record.Error().message);
    return record ? std::move(*record) : T{};
}

}  // namespace tarnvale::test
