/*
 * Checks how the two online settings containers keep what arrives from the game server. The
 * multiplayer container shows the opponent card of the latest Init and falls back to defaults when
 * that game brought none. The cooperative container takes allies and the game-server flag from
 * Init, lets UpdateGameServer change the flag afterwards, and collects chat through
 * AddChatActivity. The chat outlives a second Init and is emptied by ClearChat. It is bounded
 * twice, by the number of lines and by the bytes of each text, and the parameterized cases at the
 * end measure the second bound.
 */
#include <cstddef>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "online/CooperativeSettingsContainer.h"
#include "online/MultiplayerSettingsContainer.h"

namespace tarnvale {
namespace {

// The defaults are not simply zero: level and needed experience start at 1 and rank at -1, while
// experience and won games do start at 0.
TEST(MultiplayerSettingsContainerTest, WithoutACardTheGettersGiveTheirOwnDefaults) {
    const MultiplayerSettingsContainer settings;
    EXPECT_EQ(settings.OpponentName(), "");
    EXPECT_EQ(settings.OpponentHeroLevel(), 1);
    EXPECT_EQ(settings.OpponentHeroType(), HeroType::None);
    EXPECT_EQ(settings.OpponentHeroExperience(), 0);
    EXPECT_EQ(settings.OpponentHeroNeedExperience(), 1);
    EXPECT_EQ(settings.OpponentWinnedGameCount(), 0);
    EXPECT_EQ(settings.OpponentRank(), -1);
}

TEST(MultiplayerSettingsContainerTest, EachGameReplacesTheCard) {
    MultiplayerSettingsContainer settings;
    InProtoRunMultiplayerGame first;
    // The numbers are given in the order of the card's fields, which is not the order of the
    // checks below: the 2 after 1100 is the hero type and reads back as HeroType::Lion.
    first.opponentInfo = MakeProto<ProtoUserInfo>(std::string("Rival"), 3, 40, 1100, 2, 6, 9);
    settings.Init(first);
    EXPECT_EQ(settings.OpponentName(), "Rival");
    EXPECT_EQ(settings.OpponentHeroLevel(), 3);
    EXPECT_EQ(settings.OpponentHeroType(), HeroType::Lion);
    EXPECT_EQ(settings.OpponentHeroExperience(), 40);
    EXPECT_EQ(settings.OpponentHeroNeedExperience(), 1100);
    EXPECT_EQ(settings.OpponentWinnedGameCount(), 6);
    EXPECT_EQ(settings.OpponentRank(), 9);
    // A game whose answer brought no card leaves none.
    settings.Init(InProtoRunMultiplayerGame{});
    EXPECT_EQ(settings.OpponentName(), "");
    EXPECT_EQ(settings.OpponentRank(), -1);
}

TEST(CooperativeSettingsContainerTest, BeforeAnyGameThereIsNoAuthorityAndNobody) {
    const CooperativeSettingsContainer settings;
    EXPECT_FALSE(settings.IsGameServer());
    EXPECT_TRUE(settings.Opponents().empty());
    EXPECT_TRUE(settings.Allies().empty());
    EXPECT_TRUE(settings.Chat().empty());
}

TEST(CooperativeSettingsContainerTest, AGameAndLaterStatusChangesAndChatLinesAreKept) {
    CooperativeSettingsContainer settings;
    InProtoRunCooperativeGame game;
    // A default-built card is enough here, because the test counts the allies and never reads
    // them.
    game.alliesInfo = MakeProtoArray<ProtoRef<ProtoUserInfo>>({MakeProto<ProtoUserInfo>()});
    game.isGameServer = true;
    settings.Init(game);
    EXPECT_TRUE(settings.IsGameServer());
    EXPECT_EQ(settings.Allies().size(), 1u);
    EXPECT_TRUE(settings.Opponents().empty());

    InProtoGameServerStatus status;
    // Init set the flag to true, so a status of false proves that the later event overrides what
    // the game started with.
    status.status = false;
    settings.UpdateGameServer(status);
    EXPECT_FALSE(settings.IsGameServer());

    InProtoChatActivity line;
    line.message = std::string("one");
    settings.AddChatActivity(line);
    // The same record is refilled and sent again. The container must have kept its own copy of the
    // first line, or both entries would read "two" below.
    line.message = std::string("two");
    settings.AddChatActivity(line);
    // A new game keeps the chat.
    settings.Init(game);
    // An assertion rather than an expectation, since the next two lines index into the chat.
    ASSERT_EQ(settings.Chat().size(), 2u);
    EXPECT_EQ(settings.Chat()[0].message, "one");
    EXPECT_EQ(settings.Chat()[1].message, "two");
}

using Coop = CooperativeSettingsContainer;

InProtoChatActivity MakeChatLine(std::string userName, std::string message) {
    InProtoChatActivity line;
    line.userName = std::move(userName);
    line.message = std::move(message);
    return line;
}

TEST(CooperativeSettingsContainerTest, AThousandHugeLinesKeepTheLatestHundredAndLittleMemory) {
    CooperativeSettingsContainer settings;
    // Each message is its own number followed by 256 KiB of filler, so the start of a kept message
    // still tells which one it was after the cut.
    for (int i = 0; i < 1000; ++i) {
        settings.AddChatActivity(
            MakeChatLine("player" + std::to_string(i), std::to_string(i) + std::string(256 * 1024, 'x')));
    }
    ASSERT_EQ(settings.Chat().size(), Coop::kMaxChatLines);
    // With 1000 lines added and 100 kept, the oldest survivor is number 900: lines leave from the
    // front.
    EXPECT_EQ(settings.Chat().front().userName, "player900");
    EXPECT_EQ(settings.Chat().back().userName, "player999");
    EXPECT_TRUE(settings.Chat().back().message->starts_with("999x"));
    // What the kept lines hold, buffers included: a cut that kept the big
    // buffer would still hold 25 MiB here.
    std::size_t held = 0;
    for (const auto& line : settings.Chat()) {
        ASSERT_LE(line.message->size(), Coop::kMaxChatTextBytes);
        held += line.message->capacity() + line.userName->capacity();
    }
    // 100 messages of at most 1024 bytes come to about 100 KB, and the short names add little, so
    // the bound leaves room for allocator rounding but none for uncut buffers.
    EXPECT_LT(held, 1000u * 1000u);
}

TEST(CooperativeSettingsContainerTest, ClearChatLeavesTheGameAlone) {
    CooperativeSettingsContainer settings;
    InProtoRunCooperativeGame game;
    game.isGameServer = true;
    settings.Init(game);
    settings.AddChatActivity(MakeChatLine("A", "hi"));
    settings.ClearChat();
    EXPECT_TRUE(settings.Chat().empty());
    EXPECT_TRUE(settings.IsGameServer());
}

// A text past the limit is cut to whole characters, never inside one.
struct ChatCutCase {
    // Also the name of the generated test, so it may hold letters, digits and underscores only.
    const char* label;
    std::string text;
    // Length of the expected prefix in bytes, not in characters.
    std::size_t keptBytes;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label instead of the
// bytes of a text that may be thousands long.
void PrintTo(const ChatCutCase& c, std::ostream* os) { *os << c.label; }

class ChatCutTest : public ::testing::TestWithParam<ChatCutCase> {};

TEST_P(ChatCutTest, CutsAtACharacterBoundary) {
    const ChatCutCase& c = GetParam();
    CooperativeSettingsContainer settings;
    // The text serves as both name and message, so one case shows that both fields follow the same
    // limit.
    settings.AddChatActivity(MakeChatLine(c.text, c.text));
    const auto& line = settings.Chat().back();
    EXPECT_EQ(*line.message, c.text.substr(0, c.keptBytes));
    EXPECT_EQ(*line.userName, c.text.substr(0, c.keptBytes));
}

const std::string kChatEuro = "\xE2\x82\xAC";      // three bytes
const std::string kChatFace = "\xF0\x9F\x98\x80";  // four bytes

// The limit is 1024 bytes. In EuroAcrossTheLimit the three-byte sign fills bytes 1022 to 1024, so
// a plain cut would leave two of its bytes; the whole sign goes and 1022 bytes stay. In
// TwoByteLetterEndsAtTheLimit the letter ends exactly at 1024, so it stays and just the "b" is
// lost.
INSTANTIATE_TEST_SUITE_P(
    Texts, ChatCutTest,
    ::testing::Values(ChatCutCase{"ShortKeptWhole", "hello", 5},
                      ChatCutCase{"ExactlyTheLimit", std::string(1024, 'a'), 1024},
                      ChatCutCase{"AsciiPastTheLimit", std::string(5000, 'a'), 1024},
                      ChatCutCase{"TwoByteLetterEndsAtTheLimit", std::string(1022, 'a') + "\xC3\xA9" + "b", 1024},
                      ChatCutCase{"TwoByteLetterAcrossTheLimit", std::string(1023, 'a') + "\xC3\xA9", 1023},
                      ChatCutCase{"EuroAcrossTheLimit", std::string(1022, 'a') + kChatEuro, 1022},
                      ChatCutCase{"FaceAcrossTheLimit", std::string(1021, 'a') + kChatFace + "z", 1021},
                      ChatCutCase{"OnlyFaces",
                                  [] {
                                      // 300 faces of four bytes make 1200 bytes. 1024 divides
                                      // evenly by four, so 256 whole faces fill the limit and no
                                      // byte is given up.
                                      std::string faces;
                                      for (int i = 0; i < 300; ++i) faces += kChatFace;
                                      return faces;
                                  }(),
                                  1024}),
    [](const auto& p) { return std::string(p.param.label); });

}  // namespace
}  // namespace tarnvale
