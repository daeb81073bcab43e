/*
 * Checks the multiplayer mode in both directions. Events raised on local altars are looked up in
 * the loopback server's record of messages, and messages delivered by that server are looked up in
 * the mode's mirror of the opponent and in the game result. The fixture creates the managers and
 * opens the connection first. A test then makes its altars or abilities, creates the mode and
 * starts the game last, because what is reported depends on whether the game has started.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/GameManager.h"
#include "foundation/flow/TimerManager.h"
#include "levels/AltarHero.h"
#include "net/RequestManager.h"
#include "online/MultiplayerAbilityRabies.h"
#include "online/MultiplayerModeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "tests/net/OnlineFixture.h"
#include "tests/support/TestPerson.h"
#include "units/HeroManager.h"

namespace tarnvale::test {
namespace {

constexpr const char* kOnlineAltarClassPath = "Altars/Classes/OnlineModeAltar";

// The mode against the loopback game server, which plays matchmaker and
// opponent: what the server records of this player's game, in its order, and
// what its relays do here.
class MultiplayerModeOnlineTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        Warrior::Settings altarClass;
        altarClass.baseMaxHealth = 100;
        // The altar settings carry only a path, so the template has to be registered before
        // MakeAltar is used.
        engine::Resources::RegisterTemplate(kOnlineAltarClassPath, WarriorTemplate(altarClass));
        engine::GameObject& managers = engine::GameObject::Create("Managers");
        managers.AddComponent<TimerManager>();
        managers.AddComponent<HeroManager>();
        game = &managers.AddComponent<GameManager>();
        StartOnline();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without an
        // open connection.
        ASSERT_TRUE(StepUntilOpen());
    }

    AltarHero& MakeAltar(const char* name) {
        AltarHero::Settings settings;
        settings.altarParametersTemplate.path = kOnlineAltarClassPath;
        return engine::GameObject::Create(name).AddComponent<AltarHero>(settings);
    }

    // Abilities are handed over in the settings, so their objects must exist before this call. One
    // frame runs before the mode is returned.
    MultiplayerModeManager& MakeMode(std::vector<engine::Ref<MultiplayerAbilityBase>> abilities = {}) {
        MultiplayerModeManager::Settings settings;
        settings.abilities = std::move(abilities);
        mode = &engine::GameObject::Create("Mode").AddComponent<MultiplayerModeManager>(settings);
        Step();
        return *mode;
    }

    // The names the server saw after the greeting, in order.
    std::vector<std::string> GameNames() const {
        // Names outside these six are dropped, so other traffic can't upset an exact comparison of
        // the order. A further game message stays invisible to the tests until it is added to the
        // condition.
        std::vector<std::string> names;
        for (const std::string& name : SentNames()) {
            if (name == "logStartGameSession" || name == "personCreated" || name == "healthValueChanged" ||
                name == "baseHasBeenDestroyed" || name == "gameSessionComplete" || name == "tryActivateTrouble")
                names.push_back(name);
        }
        return names;
    }

    GameManager* game = nullptr;
    MultiplayerModeManager* mode = nullptr;
};

TEST_F(MultiplayerModeOnlineTest, TheServerSeesTheStartBeforeTheAltarsAndTheWholeLogWithEachFallenAltar) {
    AltarHero& north = MakeAltar("North");
    AltarHero& south = MakeAltar("South");
    MakeMode();
    north.OnAltarHealthChanged.Raise(north, 90, 100);  // before the start: not reported
    game->StartGame();
    north.OnAltarHealthChanged.Raise(north, 80, 100);
    north.OnAltarDestroyed.Raise(north);
    south.OnAltarDestroyed.Raise(south);
    Flush();

    // Two altars give two personCreated. Of the two health events only the later one, with 80,
    // appears, and the two falls close the list in the order they were raised.
    EXPECT_EQ(GameNames(),
              (std::vector<std::string>{"logStartGameSession", "personCreated", "personCreated", "healthValueChanged",
                                        "baseHasBeenDestroyed", "baseHasBeenDestroyed"}));
    const std::vector<Json> created = Sent("personCreated");
    // The count is asserted because the lines below index the first two records.
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[0]["record"].value("personId", 0), north.PersonId());
    EXPECT_EQ(created[1]["record"].value("personId", 0), south.PersonId());
    EXPECT_EQ(created[0]["record"].value("personType", 0), static_cast<int>(PersonType::Altar));
    EXPECT_EQ(Sent("healthValueChanged")[0]["record"].value("currentValue", 0), 80);
    // Both falls must carry the dump with its single start entry: the second fall shows that
    // sending the log once doesn't empty it. The loop would pass on no records at all, but the
    // name list above has already proved that there are two.
    for (const Json& fallen : Sent("baseHasBeenDestroyed")) {
        ASSERT_TRUE(fallen["record"].contains("logDump"));
        ASSERT_EQ(fallen["record"]["logDump"].size(), 1u);
        EXPECT_EQ(fallen["record"]["logDump"][0]["eventName"], "StartGameSession");
    }
    EXPECT_TRUE(Sent("positionsChanged").empty()) << "altars are announced, not moved";
}

TEST_F(MultiplayerModeOnlineTest, TheOpponentsRelaysReachTheMirrorAndTheResultEndsThePositions) {
    MultiplayerAbilityRabies::Settings rabies;
    rabies.id = "mp_rabies";
    auto& ability = engine::GameObject::Create("Rabies").AddComponent<MultiplayerAbilityRabies>(rabies);
    MakeMode({engine::Ref<MultiplayerAbilityBase>(&ability)});
    int heroHealth = 0;
    // The event is static and the handler writes to a local by reference, so the subscription must
    // not outlive this test body.
    auto counting =
        MultiplayerModeManager::OnOpponentHeroHealthChanged.Subscribe([&](const PersonInfo&) { ++heroHealth; });
    game->StartGame();

    // Person 5 has to be created before its health can be updated. The counter ends at 1 after
    // both deliveries, so creating the person and then changing its health raises the event once
    // in total.
    ASSERT_TRUE(Deliver("needCreatePerson", "InProtoNeedCreatePersonOnMap",
                        {{"personId", 5}, {"personType", 1}, {"spawnPosition", {{"x", 2.0}, {"z", 3.0}}}}));
    ASSERT_TRUE(Deliver("updateHealthValue", "InProtoUpdateHealthValue",
                        {{"personId", 5}, {"currentValue", 30}, {"maxValue", 120}}));
    ASSERT_EQ(mode->OpponentInfo().PersonsInfo().size(), 1u);
    EXPECT_EQ(mode->OpponentInfo().PersonsInfo()[0].health, 30);
    EXPECT_FLOAT_EQ(mode->OpponentInfo().PersonsInfo()[0].position.z, 3.0f);
    EXPECT_EQ(heroHealth, 1);

    // No current hero here: the opponent's use is lost on this side.
    ASSERT_TRUE(Deliver("activateTrouble", "InProtoActivateTrouble", {{"troubleId", "mp_rabies"}}));
    EXPECT_FALSE(ability.OpponentEffectTimer()->IsStarted());

    ASSERT_TRUE(Deliver("youAreWin", "InProtoYouAreWin",
                        {{"currentMultiplayerRank", 3}, {"rankRatePercent", 0.5}, {"percentToNextRank", 0.25}}));
    // The optional is asserted before it is dereferenced below. The win must show in two places,
    // the mode's stored result and GameManager's outcome.
    ASSERT_TRUE(mode->EndGameResult().has_value());
    EXPECT_EQ(mode->EndGameResult()->currentMultiplayerRank, 3);
    EXPECT_EQ(GameManager::ResultGame(), GameResultEnum::Win);
    // Two more seconds of frames and a flush give a position message sent after the result time to
    // reach the server's record.
    RunFor(2.0f);
    Flush();
    EXPECT_TRUE(Sent("positionsChanged").empty());
    EXPECT_TRUE(Sent("tryActivateTrouble").empty()) << "a trouble that arrives is not sent back";
}

}  // namespace
}  // namespace tarnvale::test
