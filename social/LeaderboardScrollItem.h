/*
 * Keeps the part of a leaderboard row that does not depend on its kind. Configure copies in
 * references to the scene widgets, Init takes one user's record, and a derived item supplies
 * InitPlace for the place number. The picture arrives separately, through a success or a failure
 * callback that carries a user id, while two listen handles track the wait.
 */
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "foundation/ui/WrapContentItem.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Texture.h"
#include "platform/ui/SettingsJson.h"
#include "records/codec/ProtoTypes.h"
#include "records/protocol/SharedRecords.h"

namespace tarnvale {

namespace ui {
class Label;
class Sprite;
class TextureWidget;
class Widget;
}  // namespace ui
class SpriteToggle;
class ColorToggle;

// What the two kinds of leaderboard entry share: one row's place, name,
// points, country, battles, victory rate, place change and picture.
class LeaderboardScrollItem : public WrapContentItem {
public:
    struct Settings {
        engine::Ref<ui::Label> number;
        engine::Ref<ui::TextureWidget> avatar;
        engine::Material avatarMaterialTemplate;
        engine::Ref<ui::Label> nameTitle;
        engine::Ref<ui::Label> points;
        engine::Ref<ui::Sprite> countryFlag;
        engine::Ref<ui::Label> countryTitle;
        engine::Ref<ui::Label> bittleTitle;
        std::string bittleTitleKey;
        engine::Ref<ui::Label> victoryTitle;
        std::string victoryTitleKey;
        engine::Ref<SpriteToggle> dynamicIconToggle;
        engine::Ref<ColorToggle> dynamicCountToggle;
        engine::Ref<ui::Label> dynamicCount;
    };
    // Not virtual: the top item declares its own Configure for its larger Settings, so a call
    // through this base type sets only the shared part.
    void Configure(const Settings& settings) { itemSettings_ = settings; }

    // Runs again on the same item when the list reuses it, so each call has to replace whatever
    // the former row set.
    void Init(const ProtoRef<ProtoLeaderboardUserInfo>& dataContainer);
    void Show();
    void Hide();
    void UserPictureLoadSuccessful(const std::string& fbId, const engine::TextureHandle& picture);
    void UserPictureLoadFailed(const std::string& fbId, const std::string& error);

    const std::string& FbId() const { return fbId_; }
    // Looks at the success handle alone, so both handles have to be taken and dropped together for
    // the answer to hold.
    bool IsWaitingForPicture() const { return IsListening(pictureLoaded_); }

protected:
    // The top item colours its place by it; the list item has none.
    virtual void InitPlace(int placeNumber) = 0;

private:
    void ShowDynamic(int dynamic);
    void DropPictureSubscriptions();
    void SetAvatar(engine::TextureHandle picture);

    Settings itemSettings_;
    std::string fbId_;
    engine::ListenHandle pictureLoaded_;
    engine::ListenHandle pictureFailed_;
};

TARNVALE_UI_DECLARE_SETTINGS(LeaderboardScrollItem::Settings);

}  // namespace tarnvale
