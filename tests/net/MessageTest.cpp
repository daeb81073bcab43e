/*
 * Checks the wire format of the socket messages in both directions, and what is logged when a
 * frame makes no message. A frame is a kind digit, an id, an endpoint and data, parted by colons;
 * the data of events and acknowledgements carries a serialized ProtoPairNameArgs with name, args
 * and priority. MessageDecoder sorts a frame into Queue, Heartbeat or Drop, and QueueReceived then
 * places a decoded message by its priority. The ack id counters are static, and the tests that
 * expect ids from 1 need them at their start when the test begins.
 */
#include <algorithm>
#include <set>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "net/AckMessage.h"
#include "net/ConnectMessage.h"
#include "net/DisconnectMessage.h"
#include "net/ErrorMessage.h"
#include "net/EventMessage.h"
#include "net/HeartbeatMessage.h"
#include "net/JsonMessage.h"
#include "net/MessageDecoder.h"
#include "net/TextMessage.h"
#include "platform/engine/Log.h"
#include "platform/engine/Static.h"
#include "records/codec/ProtoLoader.h"
#include "records/protocol/ProtoPairNameArgs.h"
#include "tests/support/LogCaptureTest.h"
#include "tests/support/ManualWatchdogClock.h"

namespace tarnvale {
namespace {

using Bytes = MessageBytes;

Bytes B(const std::string& text) { return Bytes(text.begin(), text.end()); }
// Takes the first list by value, so the append changes a copy and the caller's bytes stay as they
// were.
Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// Uses the real serializer, so a test that compares against this checks the framing around the
// envelope. The envelope's own bytes are spelled out only in the first event test.
Bytes Envelope(const std::string& name, const Bytes& args, int priority) {
    auto bytes = ProtoLoader::Serialize(ProtoPairNameArgs(name, args, priority));
    EXPECT_TRUE(bytes);
    return *bytes;
}

class MessageTest : public test::LogCaptureTest {};

// A type of the tests' own to read JSON into; its price of 0 is the default that a failed read has
// to give back.
struct ShopOffer {
    int price = 0;
};
// Generates the conversion functions that nlohmann::json finds by argument-dependent lookup, so it
// has to stand in the same namespace as the struct.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ShopOffer, price)

TEST_F(MessageTest, AnEventEncodesAsFiveColonsAndTheEnvelope) {
    const EventMessage withPriority("abc", Bytes{0x08, 0x01}, "", nullptr, 1);
    // The first four bytes are the text "5:::". The envelope follows in protobuf form: 0x0A 0x03
    // announces the three bytes of "abc", 0x12 0x02 the two bytes of args, and 0x18 0x01 is the
    // priority 1.
    EXPECT_EQ(withPriority.GetEncoded(),
              (Bytes{0x35, 0x3A, 0x3A, 0x3A, 0x0A, 0x03, 0x61, 0x62, 0x63, 0x12, 0x02, 0x08, 0x01, 0x18, 0x01}));
    EXPECT_FALSE(withPriority.Id().has_value());
    EXPECT_TRUE(withPriority.EventName().empty());  // the name travels in the envelope only

    const EventMessage noPriority("abc", Bytes{0x08, 0x01}, "", nullptr, 0);
    // A priority of 0 is not written at all: the bytes are those above without the closing 0x18
    // 0x01.
    EXPECT_EQ(noPriority.GetEncoded(),
              (Bytes{0x35, 0x3A, 0x3A, 0x3A, 0x0A, 0x03, 0x61, 0x62, 0x63, 0x12, 0x02, 0x08, 0x01}));
    EXPECT_EQ(noPriority.GetData(), (Bytes{0x08, 0x01}));

    const EventMessage onEndpoint("abc", Bytes{}, "/chat", nullptr, 0);
    EXPECT_EQ(onEndpoint.GetEncoded(), Cat(B("5::/chat:"), Envelope("abc", Bytes{}, 0)));
}

TEST_F(MessageTest, AnEventWithACallbackTakesAckIdsFromOne) {
    // The callback does nothing; that one is given is enough for the constructor to take an id.
    const AckCallBack callback = [](const std::optional<Bytes>&) {};
    const EventMessage first("abc", Bytes{0x08, 0x01}, "", callback, 1);
    const EventMessage second("abc", Bytes{0x08, 0x01}, "", callback, 1);
    EXPECT_EQ(first.Id(), 1);
    EXPECT_EQ(second.Id(), 2);
    // With a callback the id is followed by a plus. Without one, as in the test above, the id
    // field stays empty.
    EXPECT_EQ(first.GetEncoded(), Cat(B("5:1+::"), Envelope("abc", Bytes{0x08, 0x01}, 1)));
    // The acknowledgements count on their own.
    EXPECT_EQ(AckMessage::GetAckID(), 1);
    // The events took 1 and 2, so the next id is 3. GetAckID hands out an id and moves the counter
    // on, so asking for it is not a mere look.
    EXPECT_EQ(EventMessage::GetAckID(), 3);
}

TEST_F(MessageTest, AckIdsStayDistinctUnderConcurrentUse) {
    constexpr int kThreads = 8;
    constexpr int kEach = 2000;
    // One list for each thread, all made before the first thread starts. Each thread appends only
    // to its own, so the lists need no lock and only the counter is contended.
    std::vector<std::vector<std::int32_t>> taken(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&taken, t] {
            for (int i = 0; i < kEach; ++i) {
                taken[t].push_back(EventMessage::GetAckID());
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    std::set<std::int32_t> all;
    for (const auto& ids : taken) {
        all.insert(ids.begin(), ids.end());
    }
    // Eight threads taking 2000 ids each make 16000. A set of that size means no id came twice,
    // and with 1 as the lowest and 16000 as the highest none was skipped.
    EXPECT_EQ(all.size(), static_cast<std::size_t>(kThreads * kEach));
    EXPECT_EQ(*all.begin(), 1);
    EXPECT_EQ(*all.rbegin(), kThreads * kEach);
}

TEST_F(MessageTest, HeartbeatAndHousekeepingFramesEncode) {
    EXPECT_EQ(HeartbeatMessage::EncodedToString(), "2::");
    EXPECT_EQ(HeartbeatMessage::EncodedToBytes(), (Bytes{0x32, 0x3A, 0x3A}));
    EXPECT_EQ(DisconnectMessage().GetEncoded(), B("0::"));
    EXPECT_EQ(DisconnectMessage("/chat").GetEncoded(), B("0::/chat"));
    ConnectMessage connect("/chat");
    EXPECT_EQ(connect.GetEncoded(), B("1::/chat"));
    // The query is set after the first encoding and still appears in the next, so the encoded form
    // is not fixed at construction.
    connect.SetQuery("x=1");
    EXPECT_EQ(connect.GetEncoded(), B("1::/chat?x=1"));
    EXPECT_EQ(TextMessage("hi").GetEncoded(), B("3:::hi"));
    EXPECT_EQ(JsonMessage(nlohmann::json{{"a", 1}}, 7, "/e").GetEncoded(), B("4:7:/e:{\"a\":1}"));
    // An error message has no encoded form: the optional is empty, which differs from an encoding
    // of zero bytes.
    EXPECT_FALSE(ErrorMessage().GetEncoded().has_value());
    EXPECT_EQ(ErrorMessage().EventName(), "error");
    EXPECT_EQ(TextMessage().EventName(), "message");
    EXPECT_EQ(ConnectMessage().EventName(), "connect");
    EXPECT_EQ(DisconnectMessage().EventName(), "disconnect");
    EXPECT_EQ(EventMessage("open").EventName(), "open");
    // An event built from a name alone has no args. That is told apart from args of zero bytes,
    // which GetData would return as an empty list.
    EXPECT_FALSE(EventMessage("open").GetData().has_value());
}

TEST_F(MessageTest, SplitKeepsTheRestAndDropsAnEmptyTail) {
    auto texts = [](const std::string& s, char sep, int limit) {
        const Bytes bytes = B(s);
        std::vector<std::string> out;
        for (auto part : Message::Split(bytes, static_cast<std::uint8_t>(sep), limit)) {
            out.push_back(Message::ToText(part));
        }
        return out;
    };
    // The part after the third colon is empty and gets dropped, so three parts come back although
    // the limit is 4. Empty parts in the middle are kept, or the later fields would move to the
    // wrong place.
    EXPECT_EQ(texts("5:::", ':', 4), (std::vector<std::string>{"5", "", ""}));
    // The fourth and last part takes everything that is left, so a colon inside the data is not
    // split.
    EXPECT_EQ(texts("5:::ab:c", ':', 4), (std::vector<std::string>{"5", "", "", "ab:c"}));
    EXPECT_EQ(texts("0::", ':', 3), (std::vector<std::string>{"0", ""}));
    // A limit of 0 means no limit.
    EXPECT_EQ(texts("a+b+c", '+', 0), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(texts("", ':', 4), (std::vector<std::string>{}));
}

TEST_F(MessageTest, IdsReadAsSigned32BitDecimals) {
    EXPECT_EQ(Message::ParseId(B("12")), 12);
    EXPECT_EQ(Message::ParseId(B("-3")), -3);
    // The whole field has to be a number; the digits before a stray character are not taken on
    // their own.
    EXPECT_FALSE(Message::ParseId(B("12+")).has_value());
    EXPECT_FALSE(Message::ParseId(B("")).has_value());
    // One more than the largest signed 32-bit value, 2147483647. It is refused instead of wrapping
    // to a negative id.
    EXPECT_FALSE(Message::ParseId(B("2147483648")).has_value());
}

// What a frame decodes to.
struct DecodeCase {
    std::string label;
    Bytes frame;
    // The fields after this one are compared only when the action is Queue; the test returns early
    // for the others.
    MessageDecoder::Action action;
    MessageTypes type;
    std::string eventName;
    std::string endPoint;
    std::optional<std::int32_t> id;
    int priority;
    std::optional<Bytes> data;  // GetData()
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.label; }

class DecodeTest : public MessageTest, public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(DecodeTest, DecodesTheFrame) {
    const auto& c = GetParam();
    const auto result = MessageDecoder::Decode(c.frame);
    ASSERT_EQ(result.action, c.action);
    if (c.action != MessageDecoder::Action::Queue) {
        EXPECT_EQ(result.message, nullptr);
        return;
    }
    ASSERT_NE(result.message, nullptr);
    const IMessage& m = *result.message;
    EXPECT_EQ(m.Type(), c.type);
    EXPECT_EQ(m.EventName(), c.eventName);
    EXPECT_EQ(m.EndPoint(), c.endPoint);
    EXPECT_EQ(m.Id(), c.id);
    EXPECT_EQ(m.Priority(), c.priority);
    EXPECT_EQ(m.GetData(), c.data);
    // A message keeps the whole frame it came from, byte for byte, beside the fields read out of
    // it.
    EXPECT_EQ(m.RawData(), c.frame);
}

// Envelope bytes that hold ':' (0x3A) and '+' (0x2B) in name and args.
const Bytes kTrickyArgs{0x3A, 0x2B, 0x3A, 0x2B, 0x08, 0x01};
// Objects at namespace scope in one file are built from top to bottom, so kTrickyArgs has to stay
// above this line.
const Bytes kTrickyEnvelope = Envelope("a:b+c", kTrickyArgs, 2);

// In the last column {} means no data and Bytes{} means data of no bytes: "5:::" has no envelope,
// while EventWithId has one with empty args. AckKeepsPlusesInItsData is split at the first plus
// only, giving id 7 and leaving the plus signs in the args alone. Without a plus, as in "6:::7",
// not even the id is read. An event id followed by a plus is not reported as an id either.
INSTANTIATE_TEST_SUITE_P(
    Frames, DecodeTest,
    ::testing::Values(
        DecodeCase{"EventWithoutData",
                   B("5:::"),
                   MessageDecoder::Action::Queue,
                   MessageTypes::Event,
                   "",
                   "",
                   {},
                   0,
                   {}},
        DecodeCase{"EventWithEnvelope",
                   Cat(B("5:::"), Envelope("abc", {0x08, 0x01}, 1)),
                   MessageDecoder::Action::Queue,
                   MessageTypes::Event,
                   "abc",
                   "",
                   {},
                   1,
                   Bytes{0x08, 0x01}},
        DecodeCase{"EventKeepsColonsAndPluses",
                   Cat(B("5::/e:"), kTrickyEnvelope),
                   MessageDecoder::Action::Queue,
                   MessageTypes::Event,
                   "a:b+c",
                   "/e",
                   {},
                   2,
                   kTrickyArgs},
        DecodeCase{"EventWithAckRequestHasNoId",
                   Cat(B("5:12+::"), Envelope("abc", {}, 1)),
                   MessageDecoder::Action::Queue,
                   MessageTypes::Event,
                   "abc",
                   "",
                   {},
                   1,
                   Bytes{}},
        DecodeCase{"EventWithId", Cat(B("5:12::"), Envelope("abc", {}, 0)), MessageDecoder::Action::Queue,
                   MessageTypes::Event, "abc", "", 12, 0, Bytes{}},
        DecodeCase{"ConnectWithQuery",
                   B("1::/chat?x=1"),
                   MessageDecoder::Action::Queue,
                   MessageTypes::Connect,
                   "connect",
                   "/chat",
                   {},
                   0,
                   {}},
        DecodeCase{"ConnectDefault",
                   B("1::"),
                   MessageDecoder::Action::Queue,
                   MessageTypes::Connect,
                   "connect",
                   "",
                   {},
                   0,
                   {}},
        DecodeCase{"DisconnectDefault",
                   B("0::"),
                   MessageDecoder::Action::Queue,
                   MessageTypes::Disconnect,
                   "disconnect",
                   "",
                   {},
                   0,
                   {}},
        DecodeCase{"DisconnectChat",
                   B("0::/chat"),
                   MessageDecoder::Action::Queue,
                   MessageTypes::Disconnect,
                   "disconnect",
                   "/chat",
                   {},
                   0,
                   {}},
        DecodeCase{"Text",
                   B("3:5:/e:hello"),
                   MessageDecoder::Action::Queue,
                   MessageTypes::Text,
                   "message",
                   "/e",
                   5,
                   0,
                   {}},
        DecodeCase{"ErrorFrame",
                   B("7:::abc+def"),
                   MessageDecoder::Action::Queue,
                   MessageTypes::Error,
                   "error",
                   "",
                   {},
                   0,
                   {}},
        DecodeCase{"AckKeepsPlusesInItsData", Cat(B("6:::7+"), kTrickyEnvelope), MessageDecoder::Action::Queue,
                   MessageTypes::Ack, "", "", 7, 2, kTrickyArgs},
        DecodeCase{"AckWithoutPlus", B("6:::7"), MessageDecoder::Action::Queue, MessageTypes::Ack, "", "", {}, 0, {}},
        DecodeCase{"Heartbeat",
                   B("2::"),
                   MessageDecoder::Action::Heartbeat,
                   MessageTypes::Heartbeat,
                   "",
                   "",
                   {},
                   0,
                   {}},
        DecodeCase{"Noop", B("8::"), MessageDecoder::Action::Drop, MessageTypes::Noop, "", "", {}, 0, {}},
        DecodeCase{"UnknownKind", B("9::x"), MessageDecoder::Action::Drop, MessageTypes::Unknown, "", "", {}, 0, {}},
        DecodeCase{"LetterKind", B("x:::"), MessageDecoder::Action::Drop, MessageTypes::Unknown, "", "", {}, 0, {}},
        DecodeCase{"Empty", Bytes{}, MessageDecoder::Action::Drop, MessageTypes::Unknown, "", "", {}, 0, {}}),
    [](const ::testing::TestParamInfo<DecodeCase>& param) { return param.param.label; });

TEST_F(MessageTest, TextConnectErrorAndJsonFieldsDecode) {
    auto text = TextMessage::Deserialize(B("3:::hello"));
    EXPECT_EQ(text->Text(), "hello");
    // With nothing after the third colon, Text() gives the whole frame and not an empty string.
    // JsonMessage differs: "4::" gives an empty text at the end of this test.
    EXPECT_EQ(TextMessage::Deserialize(B("3:::"))->Text(), "3:::");

    auto connect = ConnectMessage::Deserialize(B("1::/chat?x=1"));
    EXPECT_EQ(connect->Query(), "x=1");
    EXPECT_EQ(ConnectMessage::Deserialize(B("1::"))->Query(), "");

    auto error = ErrorMessage::Deserialize(B("7:::abc+def"));
    // The data is split at the plus into reason and advice. When there is no plus, neither gets a
    // value, even though the frame has text.
    EXPECT_EQ(error->Reason(), "abc");
    EXPECT_EQ(error->Advice(), "def");
    EXPECT_EQ(error->Data(), B("abc+def"));
    auto noAdvice = ErrorMessage::Deserialize(B("7:::abc"));
    EXPECT_FALSE(noAdvice->Reason().has_value());
    EXPECT_FALSE(noAdvice->Advice().has_value());

    auto json = JsonMessage::Deserialize(B("4:1::{\"a\":2}"));
    EXPECT_EQ(json->Id(), 1);
    EXPECT_EQ(json->DeserializeObject<nlohmann::json>().at("a"), 2);
    EXPECT_EQ(JsonMessage::Deserialize(B("4::"))->Text(), "");
}

TEST_F(MessageTest, JsonOfTheWrongShapeGivesTheDefaultAndALogLine) {
    auto json = JsonMessage::Deserialize(B("4:::{\"a\":2}"));
    // An object cannot be read as an int. The caller gets 0 and no exception, so only the log
    // tells this from a real 0.
    EXPECT_EQ(json->DeserializeObject<int>(), 0);
    EXPECT_TRUE(log_.Contains("JsonMessage::DeserializeObject() Type"));
    // The fragment looked for below is also part of the line just written, so without clearing the
    // second check would pass by itself.
    log_.Clear();
    // This text is no JSON at all, where the first was valid JSON of another shape. Both end in
    // the default value and a log line.
    auto notJson = JsonMessage::Deserialize(B("4:::{nope"));
    EXPECT_EQ(notJson->DeserializeObject<std::string>(), "");
    EXPECT_TRUE(log_.Contains("JsonMessage::DeserializeObject()"));
}

TEST_F(MessageTest, AWrongShapeNamesTheTypeReadablyNotMangled) {
    auto json = JsonMessage::Deserialize(B("4:::{\"a\":2}"));
    EXPECT_EQ(json->DeserializeObject<ShopOffer>().price, 0);
    EXPECT_TRUE(log_.Contains("JsonMessage::DeserializeObject() Type ShopOffer Exception:"));
    // With GCC and Clang typeid gives the mangled name, which must not reach the log.
    EXPECT_FALSE(log_.Contains(typeid(ShopOffer).name()));
}

TEST_F(MessageTest, ABrokenEnvelopeKeepsItsDataWithoutANameAndIsLogged) {
    const Bytes broken{0x0A, 0x7F, 'x'};  // a name that claims 127 bytes
    auto event = EventMessage::Deserialize(Cat(B("5:::"), broken));
    EXPECT_TRUE(event->EventName().empty());
    EXPECT_EQ(event->Priority(), 0);
    // The event is still built: Data() holds the bytes as received, while GetData(), which would
    // give the args from the envelope, has no value.
    EXPECT_EQ(event->Data(), broken);
    EXPECT_FALSE(event->GetData().has_value());
    EXPECT_TRUE(log_.Contains("EventMessage::Deserialize( rawData ) Exception:"));

    log_.Clear();
    auto ack = AckMessage::Deserialize(Cat(B("6:::3+"), broken));
    EXPECT_EQ(ack->Id(), 3);
    EXPECT_EQ(ack->Priority(), 0);
    EXPECT_EQ(ack->Data(), broken);
    // A broken acknowledgement is logged with the same words as a broken event. The log was
    // cleared before, so this line comes from the acknowledgement.
    EXPECT_TRUE(log_.Contains("EventMessage::Deserialize( rawData ) Exception:"));
}

TEST_F(MessageTest, AnUnknownKindIsReportedWithItsBytes) {
    const auto result = MessageDecoder::Decode(Bytes{'9', ':', 0x01, 0xFF});
    EXPECT_EQ(result.action, MessageDecoder::Action::Drop);
    // Printable bytes are logged as they are and the others as \x with two hex digits, so 0xFF
    // becomes \xFF.
    EXPECT_TRUE(log_.Contains("Client::WebSocketMessageReceived() Unknown message received 9:\\x01\\xFF"));
    log_.Clear();
    // Kind 8 is dropped too, but it is a known kind and so leaves no log line.
    EXPECT_EQ(MessageDecoder::Decode(B("8::")).action, MessageDecoder::Action::Drop);
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(MessageTest, AReceivedPriorityOutsideTheQueueIsDroppedWithALogLine) {
    PriorityQueue<std::shared_ptr<IMessage>> queue;
    // The queue accepts 2, as the end of this test shows, so 3 is the first value above its range.
    // Decoding keeps the number as received; the range is checked only when the message is queued.
    for (int priority : {3, -1, 1000}) {
        SCOPED_TRACE(priority);
        auto decoded = MessageDecoder::Decode(Cat(B("5:::"), Envelope("late", {}, priority)));
        ASSERT_EQ(decoded.action, MessageDecoder::Action::Queue);
        EXPECT_EQ(decoded.message->Priority(), priority);
        // Starts as true, so the check for false can pass only if QueueReceived really returned
        // false.
        bool queued = true;
        EXPECT_NO_THROW(queued = MessageDecoder::QueueReceived(queue, decoded.message));
        EXPECT_FALSE(queued);
        EXPECT_EQ(queue.Count(), 0);
        EXPECT_TRUE(log_.Contains("Priority out of range, message dropped"));
        // Each priority has to write its own line, so the line of the last one is removed.
        log_.Clear();
    }
    auto good = MessageDecoder::Decode(Cat(B("5:::"), Envelope("fine", {}, 2)));
    EXPECT_TRUE(MessageDecoder::QueueReceived(queue, good.message));
    EXPECT_EQ(queue.Count(), 1);
    EXPECT_EQ(queue.Dequeue()->EventName(), "fine");
}

// Contains only says whether a fragment was logged. This counts the lines that hold it, so a line
// written twice is noticed.
int LinesWith(const engine::CaptureLogSink& log, const std::string& fragment) {
    const auto lines = log.Lines();
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const auto& line) { return line.text.find(fragment) != std::string::npos; }));
}

TEST_F(MessageTest, BadFramesGiveTheirFirstLineAndThenACountEachSecond) {
    using namespace std::chrono_literals;
    // Time moves only through Advance, so the one-second limit can be tested to the millisecond
    // and without waiting.
    auto clock = std::make_shared<test::ManualWatchdogClock>();
    MessageDecoder::Complaints complaints(clock);
    const Bytes unknown{'9', ':', ':'};
    const Bytes broken = Cat(B("5:::"), Bytes{0x0A, 0x7F, 'x'});
    const auto tooHigh = Cat(B("5:::"), Envelope("late", {}, 3));

    // Every way a frame makes no message goes through the same count.
    EXPECT_EQ(MessageDecoder::Decode(unknown, &complaints).action, MessageDecoder::Action::Drop);
    EXPECT_EQ(MessageDecoder::Decode(Bytes{}, &complaints).action, MessageDecoder::Action::Drop);
    (void)MessageDecoder::Decode(broken, &complaints);
    const auto late = MessageDecoder::Decode(tooHigh, &complaints);
    // With three levels the valid priorities are 0 to 2, so 3 is refused. Decoding this frame was
    // no complaint in itself; this check adds the one that is counted.
    EXPECT_FALSE(MessageDecoder::HasQueueablePriority(*late.message, 3, &complaints));
    for (int i = 0; i < 996; ++i) (void)MessageDecoder::Decode(unknown, &complaints);
    EXPECT_EQ(log_.Lines().size(), 1u);
    EXPECT_TRUE(log_.Contains("Unknown message received 9::"));
    // The first bad frame was written out and not counted. After it came one empty frame, one
    // broken envelope, one refused priority and 996 unknown kinds: 999.
    EXPECT_EQ(complaints.Counted(), 999u);

    clock->Advance(999ms);
    complaints.Flush();
    EXPECT_EQ(log_.Lines().size(), 1u);
    // At 999 ms Flush wrote nothing; this last millisecond completes the second, and exactly one
    // second is enough. Writing the count sets it back to 0.
    clock->Advance(1ms);
    complaints.Flush();
    EXPECT_EQ(LinesWith(log_, "Client::WebSocketMessageReceived() 999 more received frames made no message"), 1);
    EXPECT_EQ(complaints.Counted(), 0u);

    // Still within a second of the count: counted, and written with the next
    // bad frame after the second is over.
    (void)MessageDecoder::Decode(unknown, &complaints);
    clock->Advance(1s);
    (void)MessageDecoder::Decode(unknown, &complaints);
    // The first of these two frames fell into the second begun by the count line and was only
    // counted. The other came when that second was over, so it joined the count and caused the
    // line: 2.
    EXPECT_EQ(LinesWith(log_, "2 more received frames made no message"), 1);
    EXPECT_EQ(log_.Lines().size(), 3u);

    // After a quiet second the next bad frame is written whole again.
    clock->Advance(1s);
    // Nothing was counted since the last line, so there is no count to write. This also ends the
    // counting, and the next bad frame is treated as a first one.
    complaints.Flush();
    EXPECT_EQ(log_.Lines().size(), 3u);
    (void)MessageDecoder::Decode(broken, &complaints);
    EXPECT_EQ(log_.Lines().size(), 4u);
    // An equally broken frame came in the first second but only went into the count, so this is
    // the first time its own message appears.
    EXPECT_EQ(LinesWith(log_, "EventMessage::Deserialize( rawData ) Exception:"), 1);
}

}  // namespace
}  // namespace tarnvale
