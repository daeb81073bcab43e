#include <gtest/gtest.h>

#include "online/CooperativeSettingsContainer.h"
#include "online/MultiplayerSettingsContainer.h"

namespace tarnvale {
namespace {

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
    game.alliesInfo = MakeProtoArray<ProtoRef<ProtoUserInfo>>({MakeProto<ProtoUserInfo>()});
    game.isGameServer = true;
    settings.Init(game);
    EXPECT_TRUE(settings.IsGameServer());
    EXPECT_EQ(settings.Allies().size(), 1u);
    EXPECT_TRUE(settings.Opponents().empty());

    InProtoGameServerStatus status;
    status.status = false;
    settings.UpdateGameServer(status);
    EXPECT_FALSE(settings.IsGameServer());

    InProtoChatActivity line;
    line.message = std::string("one");
    settings.AddChatActivity(line);
    line.message = std::string("two");
    settings.AddChatActivity(line);
    // A new game keeps the chat.
    settings.Init(game);
    ASSERT_EQ(settings.Chat().size(), 2u);
    EXPECT_EQ(settings.Chat()[0].message, "one");
    EXPECT_EQ(settings.Chat()[1].message, "two");
}

}  // namespace
}  // namespace tarnvale
