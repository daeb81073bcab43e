/*
 * Fills one entry of a leaderboard list from a server row and fetches the player's picture for it.
 * Init writes the texts, lets the derived item style its place through InitPlace, and then takes a
 * loaded picture or waits for one. Picture events carry the ids of all players, so fbId_ decides
 * which ones belong to this entry. An entry can be given a new row at any time, as Init first ends
 * the wait for the former one.
 */
#include "social/LeaderboardScrollItem.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "foundation/tools/Helper.h"
#include "foundation/tools/TextFormat.h"
#include "foundation/ui/ColorToggle.h"
#include "foundation/ui/SpriteToggle.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "profile/LocalizationExtentions.h"
#include "social/FacebookManager.h"
#include "social/LeaderboardManager.h"
#include "social/LeaderboardScrollCompositeItem.h"
#include "social/LeaderboardScrollTopItem.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(LeaderboardScrollItem::Settings, number, avatar, avatarMaterialTemplate, nameTitle, points,
                     countryFlag, countryTitle, bittleTitle, bittleTitleKey, victoryTitle, victoryTitleKey,
                     dynamicIconToggle, dynamicCountToggle, dynamicCount)
TARNVALE_UI_EXTENDED_SETTINGS(LeaderboardScrollTopItem::Settings, LeaderboardScrollItem::Settings, label)
TARNVALE_UI_EXTENDED_SETTINGS(LeaderboardScrollCompositeItem::Settings, LeaderboardScrollItem::Settings, shadow)
TARNVALE_REGISTER_COMPONENT(LeaderboardScrollTopItem);
// Only the two derived items are registered here, not their shared base.
TARNVALE_REGISTER_COMPONENT(LeaderboardScrollCompositeItem);

namespace {

void SetText(const engine::Ref<ui::Label>& label, const std::string& text) {
    if (ui::Label* target = label.Get()) target->SetText(text);
}

}  // namespace

void LeaderboardScrollTopItem::Configure(const Settings& settings) {
    LeaderboardScrollItem::Configure(settings);
    label_ = settings.label;
}

// Places count from 1 and colours from 0, so place 1 takes colour 0. A place past the configured
// colours makes the label transparent.
void LeaderboardScrollTopItem::InitPlace(int placeNumber) {
    if (ui::Widget* label = label_.Get()) label->SetColor(LeaderboardManager::GetTopColor(placeNumber - 1));
}

void LeaderboardScrollCompositeItem::Configure(const Settings& settings) {
    LeaderboardScrollItem::Configure(settings);
    shadow_ = settings.shadow;
}

// Only the alpha changes, so the shadow can be switched again when the entry moves to another row.
void LeaderboardScrollCompositeItem::ShowShadow(bool show) {
    if (ui::Widget* shadow = shadow_.Get()) shadow->SetAlpha(show ? 1.0f : 0.0f);
}

void LeaderboardScrollItem::Init(const ProtoRef<ProtoLeaderboardUserInfo>& dataContainer) {
    // A null row leaves the entry exactly as it was, old texts and picture included.
    if (!dataContainer) return;
    const ProtoLeaderboardUserInfo& row = *dataContainer;
    InitPlace(row.placeNumber);
    SetText(itemSettings_.number, std::to_string(row.placeNumber) + ".");
    SetText(itemSettings_.nameTitle, row.userName.value_or(""));
    SetText(itemSettings_.points, std::to_string(row.points));
    const std::string country = row.country.value_or("");
    if (ui::Sprite* flag = itemSettings_.countryFlag.Get()) flag->SetSpriteName(Helper::GetCountryISOCode(country));
    SetText(itemSettings_.countryTitle, country);
    SetText(itemSettings_.bittleTitle,
            TextFormat::Format(LocalizationExtentions::Localized(itemSettings_.bittleTitleKey),
                               {std::to_string(row.battles)}));
    SetText(itemSettings_.victoryTitle,
            TextFormat::Format(LocalizationExtentions::Localized(itemSettings_.victoryTitleKey),
                               {std::to_string(LeaderboardManager::VictoryRate(row.wins, row.battles))}));
    ShowDynamic(row.dynamic);

    // The id must be set before any picture is handled, because both picture handlers compare
    // against it. Dropping the old subscriptions keeps a reused entry from holding two pairs.
    fbId_ = row.fbId.value_or("");
    DropPictureSubscriptions();
    if (engine::TextureHandle picture = FacebookManager::GetLoadedPicture(fbId_)) {
        UserPictureLoadSuccessful(fbId_, picture);
        return;
    }
    pictureLoaded_ = Listen(
        FacebookManager::OnUserPictureLoadSuccessful,
        [this](const std::string& id, const engine::TextureHandle& loaded) { UserPictureLoadSuccessful(id, loaded); });
    pictureFailed_ =
        Listen(FacebookManager::OnUserPictureLoadFailed,
               [this](const std::string& id, const std::string& error) { UserPictureLoadFailed(id, error); });
    // A row without an id sends no request and its avatar stays blank.
    if (!fbId_.empty()) FacebookManager::LoadUserPicture(fbId_);
    // Takes off the former row's picture while the new one is awaited.
    SetAvatar(nullptr);
}

// Shows the change in place as an icon and a signed number: 3 gives "+3" with the toggles on, -2
// gives "-2" with them off. Zero hides both and returns early, leaving the old text in place but
// invisible.
void LeaderboardScrollItem::ShowDynamic(int dynamic) {
    ui::Sprite* icon = nullptr;
    if (SpriteToggle* toggle = itemSettings_.dynamicIconToggle.Get()) icon = toggle->Sprite();
    ui::Label* count = itemSettings_.dynamicCount.Get();
    const float alpha = dynamic == 0 ? 0.0f : 1.0f;
    if (icon != nullptr) icon->SetAlpha(alpha);
    if (count != nullptr) count->SetAlpha(alpha);
    if (dynamic == 0) return;
    const bool up = dynamic > 0;
    if (SpriteToggle* toggle = itemSettings_.dynamicIconToggle.Get()) toggle->SetIsToggle(up);
    if (ColorToggle* toggle = itemSettings_.dynamicCountToggle.Get()) toggle->SetIsToggle(up);
    // The sign is written separately, so the number must be positive. Widening before abs matters
    // for the lowest int: -2147483648 has no positive int, but fits in long long.
    if (count != nullptr) count->SetText((up ? "+" : "-") + std::to_string(std::abs(static_cast<long long>(dynamic))));
}

void LeaderboardScrollItem::UserPictureLoadSuccessful(const std::string& fbId, const engine::TextureHandle& picture) {
    // Pictures of other players come through the same event.
    if (fbId != fbId_) return;
    // Success and failure are subscribed as a pair, so either outcome ends both.
    DropPictureSubscriptions();
    SetAvatar(picture);
}

// The avatar was already blanked by Init, so a failure only has to end the wait.
void LeaderboardScrollItem::UserPictureLoadFailed(const std::string& fbId, const std::string& /*error*/) {
    if (fbId != fbId_) return;
    DropPictureSubscriptions();
}

void LeaderboardScrollItem::DropPictureSubscriptions() {
    Drop(pictureLoaded_);
    Drop(pictureFailed_);
}

// A null picture blanks the avatar. The material is set again each time, before the picture.
void LeaderboardScrollItem::SetAvatar(engine::TextureHandle picture) {
    ui::TextureWidget* avatar = itemSettings_.avatar.Get();
    if (avatar == nullptr) return;
    avatar->SetMaterial(itemSettings_.avatarMaterialTemplate);
    avatar->SetPicture(std::move(picture));
}

void LeaderboardScrollItem::Show() {
    if (ui::Widget* root = Root()) {
        root->SetAlpha(1.0f);
        root->SetColliderEnabled(true);
    }
}

// Alpha alone would leave an unseen entry that still takes clicks, so the collider is switched off
// too. The picture subscriptions stay, so a picture may arrive while the entry is hidden and is
// there when Show is called.
void LeaderboardScrollItem::Hide() {
    if (ui::Widget* root = Root()) {
        root->SetAlpha(0.0f);
        root->SetColliderEnabled(false);
    }
}

}  // namespace tarnvale
