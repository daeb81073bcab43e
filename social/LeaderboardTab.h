#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"
#include "platform/ui/SettingsJson.h"
#include "records/codec/ProtoTypes.h"
#include "records/protocol/SharedRecords.h"
#include "social/LeaderboardType.h"

namespace tarnvale {

class TweensPlayer;
class ManualBoundsScrollView;
class WrapScrollItemContent;
class LeaderboardScrollItem;
class LeaderboardScrollTopItem;
class LeaderboardScrollCompositeItem;

// One tab of the leaderboard screen: the board it shows and its show and
// hide animation.
class LeaderboardTab : public engine::Component {
public:
    struct Settings {
        // The board shown ("type" names the component in scene data).
        LeaderboardType leaderboardType = LeaderboardType::League;
        engine::Ref<TweensPlayer> content;
    };
    void Configure(const Settings& settings) { tabSettings_ = settings; }

    LeaderboardType Type() const { return tabSettings_.leaderboardType; }
    virtual void Init() = 0;
    virtual void Show();
    virtual void Hide();

private:
    Settings tabSettings_;
};

// A tab that lists its board: the first three places as top items, the rest
// as list entries, copied from the templates and laid out end to end.
class LeaderboardListTab : public LeaderboardTab {
public:
    using Row = ProtoRef<ProtoLeaderboardUserInfo>;

    struct Settings : LeaderboardTab::Settings {
        engine::Ref<ManualBoundsScrollView> scrollList;
        engine::Ref<WrapScrollItemContent> contentWrapper;
        engine::TemplateRef topItemTemplate;
        engine::TemplateRef upItemTemplate;
        engine::TemplateRef centerItemTemplate;
        engine::TemplateRef downItemTemplate;
    };
    void Configure(const Settings& settings);

    // Fills the tab from its board; a board without rows leaves what it shows.
    // Items of an earlier filling are filled again rather than made anew.
    void Init() final;
    void Show() final;
    void Hide() final;
    void Clear();
    LeaderboardScrollTopItem* CreateTopItem(const std::string& itemName);
    LeaderboardScrollCompositeItem* CreateBottomItem(const std::string& itemName,
                                                     const engine::TemplateRef& itemTemplate);
    // Highest points first.
    static bool SortHorizontal(const Row& a, const Row& b);

    std::vector<LeaderboardScrollTopItem*> TopItems() const;
    std::vector<LeaderboardScrollCompositeItem*> CompositeItems() const;

private:
    // A kept item of that template, or nullptr.
    template <class Item>
    Item* TakeSpareItem(const std::string& templatePath);
    template <class Item>
    Item* CreateItem(const std::string& itemName, const engine::TemplateRef& itemTemplate);
    void ResetScroll();

    struct ListedItem {
        engine::Ref<LeaderboardScrollCompositeItem> item;
        std::string templatePath;
    };

    Settings listSettings_;
    std::vector<engine::Ref<LeaderboardScrollTopItem>> topItems_;
    std::vector<ListedItem> compositeItems_;
    // Items of the last filling by template path, reused by the next: copying
    // an item from its template is most of what a showing costs.
    std::map<std::string, std::vector<engine::Ref<LeaderboardScrollItem>>> spareItems_;
};

class LeaderboardLeagueTab final : public LeaderboardListTab {};
class LeaderboardFriendsTab final : public LeaderboardListTab {};
class LeaderboardLocalTab final : public LeaderboardListTab {};

TARNVALE_UI_DECLARE_SETTINGS(LeaderboardTab::Settings);
TARNVALE_UI_DECLARE_SETTINGS(LeaderboardListTab::Settings);

}  // namespace tarnvale
