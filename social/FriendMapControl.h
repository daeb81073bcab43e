#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Static.h"
#include "platform/engine/TemplateRef.h"
#include "platform/engine/Texture.h"
#include "platform/ui/SettingsJson.h"
#include "records/codec/ProtoTypes.h"
#include "records/protocol/AccountRecords.h"
#include "social/FacebookManager.h"
#include "social/FriendData.h"

namespace tarnvale {

// The player's social friends on the adventure map: their pictures, and how
// far each has come as the game server tells. Every friend met in a run is
// kept for the whole run, across scene switches.
class FriendMapControl final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        // A texture widget copied for each friend's picture.
        engine::TemplateRef outputTemplate;
    };
    void Configure(const Settings& settings);

    // By social user id, in the order they were met.
    using Friends = std::vector<std::pair<std::string, FriendData>>;
    static const Friends& AllFriends() { return friends_.Get(); }
    static const FriendData* FindFriend(const std::string& fbUserId);

    void Init() override;
    void Relese() override;
    void InitLoadPicture(const FacebookManager::Dictionary& profile);
    void UpdateMap(const std::string& fbUserId, const engine::TextureHandle& picture);
    void UpdateFriendProgress(const ProtoArray<ProtoRef<FriendProgress>>& friendsProgress);
    ui::TextureWidget* CreateOutput(const engine::TextureHandle& picture);
    // Friends whose picture and progress are both in.
    int RepositionFriends();

private:
    static FriendData& Ensure(const std::string& fbUserId);
    static std::vector<std::string> FriendIds();
    static void SizeTo(ui::TextureWidget& widget, const engine::TextureHandle& picture);
    void AskProgress();

    engine::TemplateRef outputTemplate_;
    static inline engine::Static<Friends> friends_{};
};

TARNVALE_UI_DECLARE_SETTINGS(FriendMapControl::Settings);

}  // namespace tarnvale
