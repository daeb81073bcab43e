#pragma once

#include <string>
#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

class AltarHeroInfoBar;
class Building;
class EnemyBossInfoBar;
class EnemyInfoBar;
class GamePerson;
class HeroInfoBar;
class ShopInfoBar;
class TitleInfoBar;
class TrapInfoBar;

// The level's registry of the bars over units, the floating titles and the
// buttons over shops. Bars are pooled per kind: one that comes back is
// handed to the next unit of its kind; only new enemy bars take the next
// drawing depth, so a reused one keeps its own.
class GamePersonInfoPanelControl final : public SingletonComponent<GamePersonInfoPanelControl> {
public:
    struct Settings {
        engine::TemplateRef titleInfoTemplate;
        engine::TemplateRef enemyInfoTemplate;
        engine::TemplateRef enemyBossInfoTemplate;
        engine::TemplateRef heroInfoTemplate;
        engine::TemplateRef shopInfoTemplate;
        engine::TemplateRef altarHeroInfoTemplate;
        engine::TemplateRef trapInfoTemplate;
        // Where the copies live; the registry's own object when unset.
        engine::Ref<engine::Transform> container;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // Every text shown, with the unit it floats over and its colour; the
    // registry never clears it: its listeners leave on their own.
    static inline engine::StaticEvent<void(GamePerson*, const std::string&, const engine::Color&)> OnShowInfo;

    // A title over the unit (when the level has the registry), then OnShowInfo.
    static void ShowInfo(GamePerson* person, const std::string& text, const engine::Color& colour);

    // A unit's bar by its kind: hero, enemy, boss, altar and trap get one.
    void AssignInfoBar(GamePerson& owner);
    // The button over a shop building, made once per building.
    void InitShopInfo(Building& building);

    void ReleseTitleInfoBar(TitleInfoBar& bar);
    void ReleseHeroInfoBar(HeroInfoBar& bar);
    void ReleseEnemyInfoBar(EnemyInfoBar& bar);
    void ReleseEnemyBossInfoBar(EnemyBossInfoBar& bar);

    // A fresh copy of a template in the container, at the origin; nullptr
    // (logged) when the template is missing or holds no T.
    template <class T>
    T* CreateInfoBar(const engine::TemplateRef& templ, const char* kind);

    int EnemyInfoDepthOrder() const { return enemyInfoDepthOrder_; }
    std::vector<TitleInfoBar*> PoolTitleInfo() const;
    std::vector<TitleInfoBar*> ActiveTitleInfo() const;
    std::vector<HeroInfoBar*> PoolHeroInfo() const;
    std::vector<HeroInfoBar*> ActiveHeroInfo() const;
    std::vector<EnemyInfoBar*> PoolEnemyInfo() const;
    std::vector<EnemyInfoBar*> ActiveEnemyInfo() const;
    std::vector<EnemyBossInfoBar*> PoolEnemyBossInfo() const;
    std::vector<EnemyBossInfoBar*> ActiveEnemyBossInfo() const;
    std::vector<TrapInfoBar*> PoolTrapInfo() const;
    std::vector<TrapInfoBar*> ActiveTrapInfo() const;
    std::vector<ShopInfoBar*> ShopInfoBars() const;

    // The units whose bars are in use (hero, enemy, boss, trap), in that
    // order; altar bars are in no list.
    std::vector<GamePerson*> BarOwners() const;
    // The buildings with a shop bar, in the order they asked.
    std::vector<Building*> ShopInfoBuildings() const;

private:
    // A bar in use and the registry's ear on its release.
    template <class T>
    struct InUse {
        engine::Ref<T> bar;
        engine::ListenHandle release;
    };
    template <class T>
    static std::vector<T*> Living(const std::vector<engine::Ref<T>>& refs);
    template <class T>
    static std::vector<T*> Living(const std::vector<InUse<T>>& entries);
    // The first bar of the pool (taken out of it), or a new one.
    template <class T>
    T* TakeBar(std::vector<engine::Ref<T>>& pool, const engine::TemplateRef& templ, const char* kind, bool& made);
    template <class T>
    void Release(T& bar, std::vector<InUse<T>>& active, std::vector<engine::Ref<T>>& pool);
    template <class T>
    void KeepInUse(T& bar, std::vector<InUse<T>>& active);
    void ShowTitle(GamePerson& owner, const std::string& text, const engine::Color& colour);
    engine::Transform& Container();

    Settings settings_;
    std::vector<engine::Ref<TitleInfoBar>> poolTitleInfo_;
    std::vector<InUse<TitleInfoBar>> activeTitleInfo_;
    std::vector<engine::Ref<HeroInfoBar>> poolHeroInfo_;
    std::vector<InUse<HeroInfoBar>> activeHeroInfo_;
    std::vector<engine::Ref<EnemyInfoBar>> poolEnemyInfo_;
    std::vector<InUse<EnemyInfoBar>> activeEnemyInfo_;
    std::vector<engine::Ref<EnemyBossInfoBar>> poolEnemyBossInfo_;
    std::vector<InUse<EnemyBossInfoBar>> activeEnemyBossInfo_;
    std::vector<engine::Ref<TrapInfoBar>> poolTrapInfo_;
    std::vector<engine::Ref<TrapInfoBar>> activeTrapInfo_;
    std::vector<engine::Ref<ShopInfoBar>> shopInfoBars_;
    int enemyInfoDepthOrder_ = 0;
    // Kinds already reported as having no template, so a steady spawn logs once.
    std::vector<std::string> reportedKinds_;
};

}  // namespace tarnvale
