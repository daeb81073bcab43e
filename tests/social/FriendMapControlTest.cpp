// The friends on the map against the SDK stand-in, a loopback picture host and
// the loopback game server, which reads what the panel asks for.
#include "social/FriendMapControl.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/services/SocialNetworkSdk.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextureWidget.h"
#include "profile/PlayersManager.h"
#include "social/FacebookManager.h"
#include "tests/net/OnlineFixture.h"
#include "tests/support/LoopbackHttpServer.h"

namespace tarnvale::test {
namespace {

using Sdk = platform::SocialNetworkSdk;
using OrderedJson = nlohmann::ordered_json;

// Used both as the account's user id and as the id in the profile reply, so the two name the same
// player.
constexpr const char* kFriendMapMe = "10203040";

// Goes through the engine's own encoder, so the loopback host serves a real PNG of exactly this
// size; the bytes become a string because the reply body is one.
std::string FriendMapPng(int width, int height) {
    const std::vector<std::uint8_t> bytes = engine::Texture(width, height).EncodeToPng();
    return std::string(bytes.begin(), bytes.end());
}

// Tests script the account first, then call StartLoggedIn(), then wait with StepUntil or
// PicturesDone. Results are read from three places: the static friend list, the picture host's
// request counts and the frames the game server received.
class FriendMapTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        ASSERT_TRUE(pictures_.IsListening());
        for (const char* id : {"f1", "f2", "f3"}) {
            // The sides differ, 5 by 7, so a widget with width and height swapped would fail the
            // size checks.
            pictures_.Handle(std::string("/") + id + ".png", {200, FriendMapPng(5, 7), "image/png"});
        }
        engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        StartOnline();
        ASSERT_TRUE(StepUntilOpen());
    }

    // One friend as the graph nests it, with the address under picture, data, url. Only f1, f2 and
    // f3 have a picture on the host, so other ids would point at a path without a handler.
    OrderedJson Friend(const std::string& id) const {
        return {{"id", id}, {"picture", {{"data", {{"url", pictures_.Url("/" + id + ".png")}}}}}};
    }
    // The graph's profile reply with these two lists (a missing list is left out).
    void ProfileReply(const std::vector<std::string>& invitable, const std::vector<std::string>& friends) {
        OrderedJson reply = {{"id", kFriendMapMe}, {"first_name", "Ann"}, {"last_name", "Lee"}};
        auto list = [this](const std::vector<std::string>& ids) {
            OrderedJson data = OrderedJson::array();
            for (const std::string& id : ids) data.push_back(Friend(id));
            return OrderedJson{{"data", data}};
        };
        // Only the invitable list is dropped when it has no ids. The friends list is always
        // written, so no ids there means a present list with an empty data array.
        if (!invitable.empty()) reply["invitable_friends"] = list(invitable);
        reply["friends"] = list(friends);
        account_.userId = kFriendMapMe;
        account_.token = "token";
        account_.graph["/v2.0/me"].resultDictionary = reply;
        // The login flag is read before the account is replaced and put back afterwards, so a test
        // can change the reply in the middle of a session without logging the player in or out.
        const bool loggedIn = Sdk::IsLoggedIn();
        Sdk::SetAccount(account_);
        Sdk::SetLoggedIn(loggedIn);
    }
    // The social manager logged in (its start-up check loads the profile) and the panel.
    FriendMapControl& StartLoggedIn() {
        // The account is handed over here too, because a test may fill account_ itself without
        // calling ProfileReply. Account and login must both be set before FacebookManager is
        // created, since its start-up check relies on them.
        Sdk::SetAccount(account_);
        Sdk::SetLoggedIn(true);
        engine::GameObject::Create("Facebook").AddComponent<FacebookManager>();
        auto& object = engine::GameObject::Create("Friends");
        object.AddComponent<ui::Panel>();
        FriendMapControl::Settings settings;
        settings.hideAtStart = false;
        settings.outputTemplate.path = "UI/Map/FriendPicture";
        return object.AddComponent<FriendMapControl>(settings);
    }
    // One inner list per request, so an expected value checks both how many requests went out and
    // which ids each carried. A request without userFbIds counts as an empty list. Tests call
    // Flush() before reading this.
    std::vector<std::vector<std::string>> ProgressRequests() const {
        std::vector<std::vector<std::string>> out;
        for (const Json& frame : Sent("getFriendsProgress")) {
            std::vector<std::string> ids;
            for (const Json& id : frame["record"].value("userFbIds", Json::array()))
                ids.push_back(id.get<std::string>());
            out.push_back(ids);
        }
        return out;
    }
    static std::vector<std::string> KnownIds() {
        std::vector<std::string> ids;
        for (const auto& entry : FriendMapControl::AllFriends()) ids.push_back(entry.first);
        return ids;
    }
    // Waits for at least this many pictures and for an empty request pool. The second condition
    // matters for the download counts: a surplus request still under way would otherwise be missed
    // by a check made too early.
    bool PicturesDone(std::size_t count) {
        return StepUntil([count] {
            return static_cast<std::size_t>(
                       std::count_if(FriendMapControl::AllFriends().begin(), FriendMapControl::AllFriends().end(),
                                     [](const auto& entry) { return entry.second.picture != nullptr; })) >= count &&
                   FacebookManager::PictureRequestPool().empty();
        });
    }

    LoopbackHttpServer pictures_;
    Sdk::Account account_;
};

TEST_F(FriendMapTest, AFriendInBothListsGetsOneEntryOneDownloadAndOneIdInTheRequest) {
    // Three list entries for two people: f1 is both invitable and a friend. The expected result is
    // two known ids, one download each and a single request with both ids.
    ProfileReply({"f1"}, {"f1", "f2"});
    StartLoggedIn();
    ASSERT_TRUE(PicturesDone(2));
    Flush();
    EXPECT_EQ(KnownIds(), (std::vector<std::string>{"f1", "f2"}));
    EXPECT_EQ(pictures_.RequestCount("/f1.png"), 1);
    EXPECT_EQ(pictures_.RequestCount("/f2.png"), 1);
    EXPECT_EQ(ProgressRequests(), (std::vector<std::vector<std::string>>{{"f1", "f2"}}));
    // Each picture made its widget under the panel, at the picture's size.
    for (const auto& [id, data] : FriendMapControl::AllFriends()) {
        ASSERT_TRUE(data.output) << id;
        EXPECT_EQ(data.output->Width(), 5);
        EXPECT_EQ(data.output->Height(), 7);
        // Compares the texture objects, not their contents: the widget shows the very picture the
        // friend entry holds.
        EXPECT_EQ(data.output->Picture(), data.picture);
    }
}

TEST_F(FriendMapTest, AnEmptyFriendsListAddsNobodyAndSendsNothing) {
    ProfileReply({}, {});
    StartLoggedIn();
    ASSERT_TRUE(StepUntil([] { return FacebookManager::IsProfileLoaded(); }));
    // There is no event to wait for when nothing should happen, so a few more frames run after the
    // profile is in, giving a wrong entry or request the chance to appear.
    Step(3);
    Flush();
    EXPECT_TRUE(FriendMapControl::AllFriends().empty());
    EXPECT_TRUE(ProgressRequests().empty());
}

TEST_F(FriendMapTest, ASecondProfileReplyAddsOnlyNewFriendsAndAsksForEveryKnownId) {
    ProfileReply({}, {"f1", "f2"});
    StartLoggedIn();
    ASSERT_TRUE(PicturesDone(2));
    // f2 is in both replies, f3 is new and f1 is gone from the second. The known list only grows,
    // so f1 stays and the second request asks for all three. The new reply must be in place before
    // LoadProfile() is called.
    ProfileReply({}, {"f2", "f3"});
    FacebookManager::LoadProfile();
    ASSERT_TRUE(PicturesDone(3));
    Flush();
    EXPECT_EQ(KnownIds(), (std::vector<std::string>{"f1", "f2", "f3"}));
    EXPECT_EQ(pictures_.RequestCount("/f2.png"), 1) << "a known friend is not downloaded again";
    EXPECT_EQ(pictures_.RequestCount("/f3.png"), 1);
    EXPECT_EQ(ProgressRequests(), (std::vector<std::vector<std::string>>{{"f1", "f2"}, {"f1", "f2", "f3"}}));
}

TEST_F(FriendMapTest, ProgressBeforeThePictureIsKeptAndThePictureThenMakesTheWidget) {
    // No picture address in the profile: the panel only learns the picture from the event below.
    account_.userId = kFriendMapMe;
    account_.token = "token";
    // The extra pair of braces after "data" makes an array holding one object; with one pair
    // fewer, data would itself be the object.
    account_.graph["/v2.0/me"].resultDictionary = {{"id", kFriendMapMe}, {"friends", {{"data", {{{"id", "f1"}}}}}}};
    FriendMapControl& panel = StartLoggedIn();
    ASSERT_TRUE(StepUntil([] { return FriendMapControl::FindFriend("f1") != nullptr; }));
    ASSERT_TRUE(Deliver("updateFriendsProgress", "InProtoFriendsProgress",
                        {{"friendsList", Json::array({{{"userId", "f1"}, {"currentLevel", "E1_S3_N"}},
                                                      {{"userId", "stranger"}, {"currentLevel", "E2_S1_N"}}})}}));
    const FriendData* known = FriendMapControl::FindFriend("f1");
    ASSERT_NE(known, nullptr);
    EXPECT_EQ(known->currentLevel, "E1_S3_N");
    EXPECT_FALSE(known->output);
    EXPECT_EQ(FriendMapControl::FindFriend("stranger"), nullptr) << "progress of an unknown id is ignored";
    // The level is known but there is no widget yet, so there is nothing to place and the count is
    // 0. It becomes 1 once the picture has made the widget.
    EXPECT_EQ(panel.RepositionFriends(), 0);

    // Raising the event by hand takes the place of a download, which lets the test put the picture
    // strictly after the progress. The 9 by 4 size cannot be confused with the host's 5 by 7
    // pictures.
    FacebookManager::OnFriendPictureLoadSuccessful.Raise(std::string("f1"),
                                                         std::make_shared<const engine::Texture>(9, 4));
    known = FriendMapControl::FindFriend("f1");
    ASSERT_TRUE(known->output);
    EXPECT_EQ(known->output->Width(), 9);
    EXPECT_TRUE(known->output->GetTransform().IsChildOf(panel.GetTransform()));
    EXPECT_TRUE(known->IsInit());
    EXPECT_EQ(panel.RepositionFriends(), 1);
}

}  // namespace
}  // namespace tarnvale::test
