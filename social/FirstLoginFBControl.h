#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Random.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"
#include "platform/ui/Button.h"
#include "platform/ui/SettingsJson.h"
#include "platform/ui/TextureWidget.h"
#include "profile/UITextures.h"

namespace tarnvale {

class ServerDoesntAvaliableControl;

// The poster of the very first run: log in to the social network (an account
// the server already knows keeps its progress) or skip straight into the
// tutorial. On later runs it does nothing at all.
class FirstLoginFBControl final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<ServerDoesntAvaliableControl> serverDoesntAvaliablePanel;
        engine::Ref<ui::Button> skipBtn;
        engine::Ref<ui::Button> loginToFbBtn;
        engine::Ref<ui::TextureWidget> background;
        std::vector<UITextures> posters;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static constexpr const char* LAST_SETTED_POSTER_KEY = "lastSettedPoster";

    static UITextures LastPoster();
    static void SetLastPoster(UITextures poster);

    void SetRandomPoster();
    void Show();
    void Hide();
    void LoginToFacebook();
    void Skip();
    void LoginSuccessful(const std::string& fbId);
    void LoginFailed();
    void PlayerRewriteOnClient();
    void PlayerRewriteOnServer();
    void PlayerCreateOnServer();

    // After a login, until the server's profile answer.
    bool IsWaitingForProfile() const { return IsListening(createOnServer_); }
    bool IsWaitingForLogin() const { return IsListening(loginSuccess_); }

protected:
    void OnStart() override;

private:
    void DropLoginSubscriptions();
    void DropProfileSubscriptions();
    void StartTutorial();
    void SetSkipEnabled(bool enabled);
    // The poster's own draws, seeded with the run's seed: showing it leaves
    // the game's one sequence (waves, rewards) as it would be without it.
    static engine::RandomSource& PosterRandom();

    Settings settings_;
    engine::ListenHandle loginSuccess_;
    engine::ListenHandle loginFail_;
    engine::ListenHandle rewriteOnClient_;
    engine::ListenHandle rewriteOnServer_;
    engine::ListenHandle createOnServer_;
    static inline engine::Static<std::optional<engine::RandomSource>> posterRandom_{};
};

TARNVALE_UI_DECLARE_SETTINGS(FirstLoginFBControl::Settings);

}  // namespace tarnvale
