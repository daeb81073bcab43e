/*
 * Builds an online mode's main and search screens with their widgets, for any pair of panel
 * classes whose Settings have the fields used here. SetUpScreens prepares the profile, the social
 * login and the screens without connecting; Connect then opens the connection and, on request,
 * logs in at the game server. Tests work through the pointers that SetUpScreens leaves in the
 * fixture, so it has to run first.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "foundation/flow/GameModeManager.h"
#include "net/RequestManager.h"
#include "online/ServerDoesntAvaliableControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/services/SocialNetworkSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextEntry.h"
#include "presentation/LightEffectOnTimerBackground.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"
#include "social/NeedLoginFBControl.h"
#include "tests/net/OnlineFixture.h"

namespace tarnvale::test {

// An online mode's main screen and search screen in the menu, against the
// loopback game server: a social login, the stored name "Stored", the login
// prompt and the server-unavailable notice beside them.
template <class MainPanel, class SearchPanel>
class OnlineMenuScreensFixture : public OnlineFixture {
protected:
    static constexpr const char* kLightPath = "Tests/SearchLight";

    // Not an override of SetUp, since it needs the mode's two text keys: a derived fixture has to
    // call it. It runs OnlineFixture::SetUp itself, so the caller must not run that as well.
    void SetUpScreens(const char* rankRateKey, const char* searchingKey) {
        OnlineFixture::SetUp();
        players = &engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        menu = &engine::GameObject::Create("Menu").AddComponent<MenuManager>();
        // The menu's mode before any online game, so that a match shows as a change.
        engine::GameObject::Create("Modes").AddComponent<GameModeManager>();
        GameModeManager::SetCurrentMode(GameModeEnum::Adventure);
        platform::SocialAccount account;
        account.userId = "42";
        account.token = "tok";
        platform::SocialNetworkSdk::SetAccount(account);
        platform::SocialNetworkSdk::SetLoggedIn(true);
        PlayersManager::SetUserName("Stored");

        // The prompt and the notice are made before the main screen because its settings point to
        // both.
        engine::GameObject& login = engine::GameObject::Create("NeedLogin");
        login.AddComponent<ui::Panel>().SetAlpha(0);
        prompt = &login.AddComponent<NeedLoginFBControl>();
        engine::GameObject& popupObject = engine::GameObject::Create("NoServer");
        popupObject.AddComponent<ui::Panel>().SetAlpha(0);
        popup = &popupObject.AddComponent<ServerDoesntAvaliableControl>();

        engine::GameObject& root = engine::GameObject::Create("Main");
        root.AddComponent<ui::Panel>().SetAlpha(0);
        // The settings type depends on the template parameter, so a panel class that lacks one of
        // these fields fails to compile here. The chained assignments keep each widget for the
        // tests as well as for the panel.
        typename MainPanel::Settings settings;
        settings.needLoginPanel = prompt;
        settings.serverDoesntAvaliablePanel = popup;
        settings.playerNameInput = input = &Child(root, "Name").AddComponent<ui::TextEntry>();
        settings.beginEditPlayerNameIcon = beginIcon = &Child(root, "Begin");
        settings.endEditPlayerNameIcon = endIcon = &Child(root, "End");
        settings.winsAmountLbl = wins = &Child(root, "Wins").AddComponent<ui::Label>();
        settings.rankLbl = rank = &Child(root, "Rank").AddComponent<ui::Label>();
        settings.additionalInfoLbl = info = &Child(root, "Info").AddComponent<ui::Label>();
        settings.additionalInfoKey = rankRateKey;
        settings.battleBtn = battle = &Child(root, "Battle").AddComponent<ui::Button>();
        main = &root.AddComponent<MainPanel>(settings);

        // The search panel receives only the path of its light, so the template is registered
        // before the panel is added.
        engine::Resources::RegisterTemplate(kLightPath, LightTemplate());
        engine::GameObject& searchRoot = engine::GameObject::Create("Search");
        searchRoot.AddComponent<ui::Panel>().SetAlpha(0);
        typename SearchPanel::Settings search;
        search.lightTemplates.path = kLightPath;
        search.searchingInfoKey = searchingKey;
        search.searchingInfoLbl = searchText =
            &engine::GameObject::Create("Text", &searchRoot.GetTransform()).AddComponent<ui::Label>();
        search.cancelBtn = cancel =
            &engine::GameObject::Create("Cancel", &searchRoot.GetTransform()).AddComponent<ui::Button>();
        // Despite its name, timer is the search panel itself.
        timer = &searchRoot.AddComponent<SearchPanel>(search);
        RunFor(0.2f);  // the screens have hidden themselves
    }

    static engine::GameObject& Child(engine::GameObject& root, const char* name) {
        return engine::GameObject::Create(name, &root.GetTransform());
    }

    // The template is built in code and needs no asset. Its build function captures nothing, so
    // the registered copy doesn't depend on this fixture's lifetime.
    static engine::Template LightTemplate() {
        engine::Template light;
        light.name = "Light";
        light.build = [](engine::GameObject& root) {
            root.AddComponent<ui::Sprite>();
            root.AddComponent<LightEffectOnTimerBackground>();
        };
        return light;
    }

    // Connected, and logged in at the game server when asked.
    void Connect(bool serverLogin) {
        StartOnline();
        // A failed ASSERT returns from Connect alone; the calling test goes on unless it checks
        // for a fatal failure.
        ASSERT_TRUE(StepUntilOpen());
        if (!serverLogin) return;
        // The request goes out before the server's answer, so there is an outstanding activation
        // for that answer to settle.
        requests_->ActivateUserRequest("earlier-token");
        ASSERT_TRUE(ServerSends("activateUserResult", "InProtoActivateUserResult", {{"result", 1}, {"token", "t"}}));
        // The answer is handled in a later frame. Waiting until no activation is outstanding keeps
        // the login check below from running too early.
        ASSERT_TRUE(StepUntil([] { return RequestManager::ActivationsOutstanding() == 0; }));
        ASSERT_TRUE(RequestManager::IsLoggedIn());
    }

    // These are null until SetUpScreens fills them. They only refer to components and objects
    // created through the engine, so the fixture never deletes them.
    PlayersManager* players = nullptr;
    MenuManager* menu = nullptr;
    NeedLoginFBControl* prompt = nullptr;
    ServerDoesntAvaliableControl* popup = nullptr;
    MainPanel* main = nullptr;
    ui::TextEntry* input = nullptr;
    engine::GameObject* beginIcon = nullptr;
    engine::GameObject* endIcon = nullptr;
    ui::Label* wins = nullptr;
    ui::Label* rank = nullptr;
    ui::Label* info = nullptr;
    ui::Button* battle = nullptr;
    SearchPanel* timer = nullptr;
    ui::Label* searchText = nullptr;
    ui::Button* cancel = nullptr;
};

}  // namespace tarnvale::test
