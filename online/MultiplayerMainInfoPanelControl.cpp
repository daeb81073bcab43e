/*
 * Runs the menu screen of the multiplayer mode: player name, wins, rank, picture and the battle
 * button. Configure stores the widgets, Init connects them, and Show fills them before the panel
 * appears. Show is held back until the player is logged in to Facebook, while starting a battle
 * depends on the game server being reachable and logged in. Widgets are resolved at each use and
 * skipped when absent.
 */
#include "online/MultiplayerMainInfoPanelControl.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "net/NetworkConnection.h"
#include "net/RequestManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/AudioManager.h"
#include "profile/LocalizationExtentions.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"
#include "social/FacebookManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(MultiplayerMainInfoPanelControl::Settings, PanelControl::Settings, needLoginPanel,
                              serverDoesntAvaliablePanel, backBtn, playerNameInput, beginEditPlayerNameIcon,
                              endEditPlayerNameIcon, winsAmountLbl, descriptionLbl, playerAvatar, rankLbl,
                              additionalInfoLbl, additionalInfoKey, battleBtn)
TARNVALE_REGISTER_COMPONENT(MultiplayerMainInfoPanelControl);

void MultiplayerMainInfoPanelControl::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    needLoginPanel_ = settings.needLoginPanel;
    serverDoesntAvaliablePanel_ = settings.serverDoesntAvaliablePanel;
    backBtn_ = settings.backBtn;
    playerNameInput_ = settings.playerNameInput;
    winsAmountLbl_ = settings.winsAmountLbl;
    descriptionLbl_ = settings.descriptionLbl;
    playerAvatar_ = settings.playerAvatar;
    rankLbl_ = settings.rankLbl;
    additionalInfoLbl_ = settings.additionalInfoLbl;
    additionalInfoKey_ = settings.additionalInfoKey;
    battleBtn_ = settings.battleBtn;
    // The name entry is shared: this panel listens to its events, while the editor does the
    // editing and also receives the two icons.
    nameEditor_.Configure(settings.playerNameInput, settings.beginEditPlayerNameIcon, settings.endEditPlayerNameIcon);
}

void MultiplayerMainInfoPanelControl::Init() {
    if (ui::EventListener* back = backBtn_.Get()) Listen(back->OnClick(), [this](engine::GameObject&) { Back(); });
    if (ui::Button* battle = battleBtn_.Get()) {
        // Handlers already on the button are removed, so a click starts one search only.
        battle->OnClick().Clear();
        Listen(battle->OnClick(), [this] { FindGame(); });
    }
    if (ui::TextEntry* input = playerNameInput_.Get()) {
        input->OnSubmit().Clear();
        // Submitting ends the edit, and each change goes to UpdateName; both events are cleared
        // first so that a repeated Init does not stack handlers.
        Listen(input->OnSubmit(), [this](const std::string&) { EditNameEnd(); });
        input->OnChange().Clear();
        Listen(input->OnChange(), [this](const std::string&) { UpdateName(); });
        Listen(input->OnSelect(), [this](engine::GameObject& target, bool selected) { EditName(target, selected); });
    }
    // The picture may arrive long after Show asked for it, so the listener is set up here and
    // lasts until Relese.
    avatar_ = Listen(FacebookManager::OnMyPictureLoadSuccessful,
                     [this](const engine::TextureHandle& texture) { UpdateAvatar(texture); });
}

void MultiplayerMainInfoPanelControl::Relese() { Drop(avatar_); }

void MultiplayerMainInfoPanelControl::Show() {
    if (!FacebookManager::IsLoggedIn()) {
        // The prompt runs this again after a successful login, if the screen is still there.
        if (NeedLoginFBControl* login = needLoginPanel_.Get()) {
            // The callback holds a Ref instead of the raw pointer, since the panel can be
            // destroyed while the prompt is open. Show then starts from the top and checks the
            // login again.
            engine::Ref<MultiplayerMainInfoPanelControl> self(this);
            login->Show([self] {
                if (MultiplayerMainInfoPanelControl* panel = self.Get()) panel->Show();
            });
        } else {
            Console::Error("MultiplayerMainInfoPanelControl", "Show()", "no login prompt; the screen stays hidden");
        }
        return;
    }
    nameEditor_.Show();
    const PlayersManager* players = PlayersManager::ExistingInstance();
    // Shows 0 wins when there is no players manager yet.
    SetLabel(winsAmountLbl_, std::to_string(players != nullptr ? players->MultiplayerModeGamesWinned() : 0));
    if (FacebookManager::IsMyPictureLoaded()) {
        UpdateAvatar(FacebookManager::MyLoadedPicture());
    } else {
        // Nothing is drawn now; the listener from Init sets the avatar once the picture has
        // loaded.
        FacebookManager::LoadMyPicture();
    }
    SetLabel(rankLbl_, std::to_string(PlayersManager::MultiplayerRank()));
    SetLabel(additionalInfoLbl_, AdditionalInfo(LocalizationExtentions::Localized(additionalInfoKey_),
                                                PlayersManager::MultiplayerRankRatePercent()));
    Console::Log("MultiplayerMainInfoPanelControl", "Show()", "the multiplayer screen of", PlayersManager::UserName(),
                 "with rank", PlayersManager::MultiplayerRank());
    // Comes last so that the labels are filled by the time the panel is shown.
    PanelControl::Show();
}

std::string MultiplayerMainInfoPanelControl::AdditionalInfo(const std::string& format, float rankRatePercent) {
    // Written as a negated comparison so that NaN is caught along with 0 and negative rates; the
    // label is then empty.
    if (!(rankRatePercent > 0)) return {};
    // Cuts the fraction off instead of rounding: a rate of 0.256 becomes 25.6 and is shown as 25.
    const float percent = std::trunc(rankRatePercent * 100);
    return TextFormat::Format(format, {std::to_string(static_cast<int>(percent))});
}

void MultiplayerMainInfoPanelControl::FindGame() {
    // Checked before the login, because an unreachable server should bring up the popup, whereas a
    // missing login returns without a message.
    if (!NetworkConnection::IsServerAvaliable()) {
        if (ServerDoesntAvaliableControl* popup = serverDoesntAvaliablePanel_.Get()) popup->Show();
        return;
    }
    if (!RequestManager::IsLoggedIn()) return;  // the battle waits for the server's login
    if (MenuManager* menu = MenuManager::ExistingInstance()) menu->OnShowFindMultiplayerTimer();
}

void MultiplayerMainInfoPanelControl::Back() {
    // The click sounds even when there is no menu to go back in.
    AudioManager::PlayGUIsound(GuiSounds::ClickWhoosh);
    if (MenuManager* menu = MenuManager::ExistingInstance()) menu->OnShowPrevious();
}

void MultiplayerMainInfoPanelControl::UpdateAvatar(const engine::TextureHandle& texture) {
    if (ui::TextureWidget* avatar = playerAvatar_.Get()) avatar->SetPicture(texture);
}

void MultiplayerMainInfoPanelControl::EditName(engine::GameObject& /*target*/, bool selected) {
    nameEditor_.EditName(selected);
    // Logged only when the entry loses the selection, as the name is still being edited before
    // that.
    if (!selected) Console::Log("MultiplayerMainInfoPanelControl", "EditName()", "the name is", NewPlayerName());
}

void MultiplayerMainInfoPanelControl::EditNameEnd() {
    nameEditor_.EditNameEnd();
    Console::Log("MultiplayerMainInfoPanelControl", "EditNameEnd()", "the name is", NewPlayerName());
}

// A label that is not set is skipped, so a layout may leave some of them out.
void MultiplayerMainInfoPanelControl::SetLabel(const engine::Ref<ui::Label>& label, const std::string& text) {
    if (ui::Label* target = label.Get()) target->SetText(text);
}

}  // namespace tarnvale
