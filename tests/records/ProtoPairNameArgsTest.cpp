/*
 * Pins the exact bytes of an envelope of name, args and priority, and checks that reading them
 * back restores the values.
 */
#include "records/protocol/ProtoPairNameArgs.h"

#include <gtest/gtest.h>

#include "records/codec/ProtoLoader.h"

namespace tarnvale {
namespace {

using Bytes = ProtoByteArray;

TEST(ProtoPairNameArgsTest, EnvelopeBytesMatchTheProtocol) {
    auto bytes = ProtoLoader::Serialize(ProtoPairNameArgs("abc", Bytes{0x08, 0x01}, 1));
    ASSERT_TRUE(bytes);
    // Each tag is field number times 8 plus wire type: 0x0A is field 1 with a length, 0x12 field 2
    // with a length, 0x18 field 3 as a varint.
    EXPECT_EQ(*bytes, (Bytes{0x0A, 0x03, 'a', 'b', 'c', 0x12, 0x02, 0x08, 0x01, 0x18, 0x01}));

    auto noPriority = ProtoLoader::Serialize(ProtoPairNameArgs("abc", Bytes{0x08, 0x01}, 0));
    ASSERT_TRUE(noPriority);
    // A priority of 0 is the default, so field 3 is left out.
    EXPECT_EQ(*noPriority, (Bytes{0x0A, 0x03, 'a', 'b', 'c', 0x12, 0x02, 0x08, 0x01}));
}

TEST(ProtoPairNameArgsTest, EmptyArgsStayPresent) {
    auto bytes = ProtoLoader::Serialize(ProtoPairNameArgs("x", Bytes{}, 0));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (Bytes{0x0A, 0x01, 'x', 0x12, 0x00}));
    auto back = ProtoLoader::Deserialize<ProtoPairNameArgs>(*bytes);
    ASSERT_TRUE(back);
    // Args that are present but empty differ from absent args; the bytes 12 00 carry that
    // difference.
    ASSERT_TRUE(back->args.has_value());
    EXPECT_TRUE(back->args->empty());
    EXPECT_EQ(back->priority, 0);
    EXPECT_EQ(back->name, "x");
}

TEST(ProtoPairNameArgsTest, RoundTripsAndSkipsUnknownFields) {
    // name, an unknown varint field 7, args, priority.
    const Bytes input{0x0A, 0x02, 'h', 'i', 0x38, 0x05, 0x12, 0x01, 0xFF, 0x18, 0x02};
    auto back = ProtoLoader::Deserialize<ProtoPairNameArgs>(input);
    ASSERT_TRUE(back) << back.Error().message;
    EXPECT_EQ(back->name, "hi");
    EXPECT_EQ(back->args, (Bytes{0xFF}));
    EXPECT_EQ(back->priority, 2);
}

}  // namespace
}  // namespace tarnvale
