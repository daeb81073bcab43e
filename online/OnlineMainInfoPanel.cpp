/*
 * Fills and wires an online mode's menu screen. Show is the gate: without a Facebook login it
 * passes control to the login prompt, which calls Show again later; with one it fills in name,
 * wins, picture and rank and then opens the panel. Name edits go on to nameEditor_, and the battle
 * button goes to FindGame, which each mode supplies. The picture may load late, so Init must have
 * subscribed to its event before Show asks for it.
 */
#include "online/OnlineMainInfoPanel.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/AudioManager.h"
#include "profile/LocalizationExtentions.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"
#include "social/FacebookManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(OnlineMainInfoPanel::Settings, PanelControl::Settings, needLoginPanel,
                              serverDoesntAvaliablePanel, backBtn, playerNameInput, beginEditPlayerNameIcon,
                              endEditPlayerNameIcon, winsAmountLbl, descriptionLbl, playerAvatar, rankLbl,
                              additionalInfoLbl, additionalInfoKey, battleBtn)

void OnlineMainInfoPanel::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    settings_ = settings;
    // The name editor gets its own references to the input and the two icons, so a change to these
    // settings has to come through Configure to reach it.
    nameEditor_.Configure(settings.playerNameInput, settings.beginEditPlayerNameIcon, settings.endEditPlayerNameIcon);
}

void OnlineMainInfoPanel::Init() {
    if (ui::EventListener* back = settings_.backBtn.Get())
        Listen(back->OnClick(), [this](engine::GameObject&) { Back(); });
    if (ui::Button* battle = settings_.battleBtn.Get()) {
        battle->OnClick().Clear();
        Listen(battle->OnClick(), [this] { FindGame(); });
    }
    if (ui::TextEntry* input = settings_.playerNameInput.Get()) {
        input->OnSubmit().Clear();
        Listen(input->OnSubmit(), [this](const std::string&) { EditNameEnd(); });
        input->OnChange().Clear();
        Listen(input->OnChange(), [this](const std::string&) { UpdateName(); });
        Listen(input->OnSelect(), [this](engine::GameObject& target, bool selected) { EditName(target, selected); });
    }
    // Delivers a picture that finishes loading after Show has returned. The handle is kept so that
    // Relese can end the subscription.
    avatar_ = Listen(FacebookManager::OnMyPictureLoadSuccessful,
                     [this](const engine::TextureHandle& texture) { UpdateAvatar(texture); });
}

// The event is static and can outlive the screen, and its handler captures this.
void OnlineMainInfoPanel::Relese() { Drop(avatar_); }

void OnlineMainInfoPanel::Show() {
    if (!FacebookManager::IsLoggedIn()) {
        // The prompt runs this again after a successful login, if the screen is still there.
        if (NeedLoginFBControl* login = settings_.needLoginPanel.Get()) {
            // The callback holds a Ref instead of this, because a raw pointer would dangle if the
            // screen were destroyed while the prompt is open.
            engine::Ref<OnlineMainInfoPanel> self(this);
            login->Show([self] {
                if (OnlineMainInfoPanel* panel = self.Get()) panel->Show();
            });
        } else {
            Console::Error(PanelName(), "Show()", "no login prompt; the screen stays hidden");
        }
        // The base Show has not run at this point, so the panel stays closed until the login
        // succeeds.
        return;
    }
    nameEditor_.Show();
    const PlayersManager* players = PlayersManager::ExistingInstance();
    // Without a PlayersManager the label shows 0 wins.
    SetLabel(settings_.winsAmountLbl, std::to_string(players != nullptr ? players->MultiplayerModeGamesWinned() : 0));
    // A loaded picture is set at once. Otherwise it is only requested here, and the subscription
    // made in Init sets it when it arrives.
    if (FacebookManager::IsMyPictureLoaded()) {
        UpdateAvatar(FacebookManager::MyLoadedPicture());
    } else {
        FacebookManager::LoadMyPicture();
    }
    SetLabel(settings_.rankLbl, std::to_string(PlayersManager::MultiplayerRank()));
    SetLabel(settings_.additionalInfoLbl, AdditionalInfo(LocalizationExtentions::Localized(settings_.additionalInfoKey),
                                                         PlayersManager::MultiplayerRankRatePercent()));
    Console::Log(PanelName(), "Show()", "the", ModeName(), "screen of", PlayersManager::UserName(), "with rank",
                 PlayersManager::MultiplayerRank());
    // The panel opens last, when its labels already hold the current values.
    PanelControl::Show();
}

std::string OnlineMainInfoPanel::AdditionalInfo(const std::string& format, float rankRatePercent) {
    // Written as a negated comparison so that NaN is caught too: NaN <= 0 is false and would let
    // it through to the integer cast below.
    if (!(rankRatePercent > 0)) return {};
    // The percent is cut, not rounded: a rate of 0.129 becomes 12.9 and then 12, and 0.005 becomes
    // 0, which still yields a caption because the rate itself is above zero.
    const float percent = std::trunc(rankRatePercent * 100);
    return TextFormat::Format(format, {std::to_string(static_cast<int>(percent))});
}

void OnlineMainInfoPanel::Back() {
    AudioManager::PlayGUIsound(GuiSounds::ClickWhoosh);
    if (MenuManager* menu = MenuManager::ExistingInstance()) menu->OnShowPrevious();
}

void OnlineMainInfoPanel::UpdateAvatar(const engine::TextureHandle& texture) {
    if (ui::TextureWidget* avatar = settings_.playerAvatar.Get()) avatar->SetPicture(texture);
}

void OnlineMainInfoPanel::EditName(engine::GameObject& /*target*/, bool selected) {
    // The editor hears of every change of selection, but the name is logged only when the field
    // loses it, as it can still change while being typed.
    nameEditor_.EditName(selected);
    if (!selected) Console::Log(PanelName(), "EditName()", "the name is", NewPlayerName());
}

void OnlineMainInfoPanel::EditNameEnd() {
    // The editor finishes first, so the log line reads the name as it stands after the edit.
    nameEditor_.EditNameEnd();
    Console::Log(PanelName(), "EditNameEnd()", "the name is", NewPlayerName());
}

void OnlineMainInfoPanel::SetLabel(const engine::Ref<ui::Label>& label, const std::string& text) {
    // A label that is not set is skipped, which lets Show fill all of them without checks of its
    // own.
    if (ui::Label* target = label.Get()) target->SetText(text);
}

}  // namespace tarnvale
