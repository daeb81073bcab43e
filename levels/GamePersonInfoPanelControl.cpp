/*
 * Gives the level's persons and shops their info bars and floating titles. Titles and the bars of
 * heroes, enemies and bosses are taken from a pool, or built from a template when it is empty,
 * then set up for their owner and kept in an active list with a subscription to their own release
 * event. That event moves the bar back to its pool for the next owner. Altar and shop bars are
 * built anew for each owner. The lists hold engine references, which can go empty when a bar is
 * destroyed, so readers filter them first.
 */
#include "levels/GamePersonInfoPanelControl.h"

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "levels/AltarHero.h"
#include "levels/AltarHeroInfoBar.h"
#include "levels/Building.h"
#include "levels/EnemyBossInfoBar.h"
#include "levels/EnemyInfoBar.h"
#include "levels/HeroInfoBar.h"
#include "levels/ShopInfoBar.h"
#include "levels/TitleInfoBar.h"
#include "levels/Trap.h"
#include "levels/TrapInfoBar.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "units/EnemyBoss.h"
#include "units/Hero.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GamePersonInfoPanelControl::Settings, titleInfoTemplate,
                                                enemyInfoTemplate, enemyBossInfoTemplate, heroInfoTemplate,
                                                shopInfoTemplate, altarHeroInfoTemplate, trapInfoTemplate, container)
TARNVALE_REGISTER_COMPONENT(GamePersonInfoPanelControl);

namespace {
constexpr const char* kInfoPanelClass = "GamePersonInfoPanelControl";
}  // namespace

// Copies the targets that still exist, in list order. The result holds plain pointers, so use it
// at once and do not store it across frames.
template <class T>
std::vector<T*> GamePersonInfoPanelControl::Living(const std::vector<engine::Ref<T>>& refs) {
    std::vector<T*> living;
    living.reserve(refs.size());
    for (const engine::Ref<T>& ref : refs) {
        if (T* target = ref.Get()) living.push_back(target);
    }
    return living;
}

// The same for active entries, where the reference sits beside its subscription handle.
template <class T>
std::vector<T*> GamePersonInfoPanelControl::Living(const std::vector<InUse<T>>& entries) {
    std::vector<T*> living;
    living.reserve(entries.size());
    for (const InUse<T>& entry : entries) {
        if (T* target = entry.bar.Get()) living.push_back(target);
    }
    return living;
}

std::vector<TitleInfoBar*> GamePersonInfoPanelControl::PoolTitleInfo() const { return Living(poolTitleInfo_); }
std::vector<TitleInfoBar*> GamePersonInfoPanelControl::ActiveTitleInfo() const { return Living(activeTitleInfo_); }
std::vector<HeroInfoBar*> GamePersonInfoPanelControl::PoolHeroInfo() const { return Living(poolHeroInfo_); }
std::vector<HeroInfoBar*> GamePersonInfoPanelControl::ActiveHeroInfo() const { return Living(activeHeroInfo_); }
std::vector<EnemyInfoBar*> GamePersonInfoPanelControl::PoolEnemyInfo() const { return Living(poolEnemyInfo_); }
std::vector<EnemyInfoBar*> GamePersonInfoPanelControl::ActiveEnemyInfo() const { return Living(activeEnemyInfo_); }
std::vector<EnemyBossInfoBar*> GamePersonInfoPanelControl::PoolEnemyBossInfo() const {
    return Living(poolEnemyBossInfo_);
}
std::vector<EnemyBossInfoBar*> GamePersonInfoPanelControl::ActiveEnemyBossInfo() const {
    return Living(activeEnemyBossInfo_);
}
std::vector<TrapInfoBar*> GamePersonInfoPanelControl::PoolTrapInfo() const { return Living(poolTrapInfo_); }
std::vector<TrapInfoBar*> GamePersonInfoPanelControl::ActiveTrapInfo() const { return Living(activeTrapInfo_); }
std::vector<ShopInfoBar*> GamePersonInfoPanelControl::ShopInfoBars() const { return Living(shopInfoBars_); }

// Bars go under the panel itself when no container is set or the container is gone.
engine::Transform& GamePersonInfoPanelControl::Container() {
    engine::Transform* container = settings_.container.Get();
    return container != nullptr ? *container : GetTransform();
}

// Fails in two ways, both ending in nullptr: the template does not load, or its copy carries no T.
// In the second case a copy already exists in the scene and has to be removed.
template <class T>
T* GamePersonInfoPanelControl::CreateInfoBar(const engine::TemplateRef& templ, const char* kind) {
    const std::shared_ptr<const engine::Template> loaded = templ.Load();
    T* bar = nullptr;
    engine::GameObject* copy = nullptr;
    if (loaded) {
        copy = &engine::Instantiate(*loaded, engine::Vector3(0, 0, 0), engine::Quaternion(1, 0, 0, 0), &Container());
        bar = copy->GetComponent<T>();
    }
    if (bar == nullptr) {
        // Each kind is reported once; otherwise a missing template would log an error for every
        // person that asks for a bar.
        if (std::find(reportedKinds_.begin(), reportedKinds_.end(), kind) == reportedKinds_.end()) {
            reportedKinds_.emplace_back(kind);
            Console::Error(kInfoPanelClass, "CreateInfoBar()", GetGameObject().Name(), "has no", kind, "template at '",
                           templ.path, "'; those get none");
        }
        if (copy != nullptr) engine::DestroyNow(copy);
        return nullptr;
    }
    // Overrides the placement and scale that the copy got from its template and parent, so a new
    // bar starts from the same state whatever the container's position.
    copy->GetTransform().SetPosition(engine::Vector3(0, 0, 0));
    copy->GetTransform().SetRotation(engine::Quaternion(1, 0, 0, 0));
    copy->GetTransform().SetLocalScale(engine::Vector3(1, 1, 1));
    return bar;
}

// The flag made tells the caller that the bar is new and still needs its one-time setup or checks.
// It is also true when building failed and nullptr is returned.
template <class T>
T* GamePersonInfoPanelControl::TakeBar(std::vector<engine::Ref<T>>& pool, const engine::TemplateRef& templ,
                                       const char* kind, bool& made) {
    // Bars destroyed with their scene part leave gaps the pool skips.
    std::erase_if(pool, [](const engine::Ref<T>& ref) { return !ref; });
    // After the sweep each entry left is alive, so front() can be used without a null test.
    made = pool.empty();
    if (made) return CreateInfoBar<T>(templ, kind);
    T* bar = pool.front().Get();
    // Release appends at the back, so the bar that has waited longest is reused first.
    pool.erase(pool.begin());
    return bar;
}

// Ties a bar to the release method of its type, chosen at compile time. The last branch takes any
// type not named above it as a boss bar, so a new bar type needs its own branch or it will not
// compile.
template <class T>
void GamePersonInfoPanelControl::KeepInUse(T& bar, std::vector<InUse<T>>& active) {
    InUse<T> entry;
    entry.bar = &bar;
    // The handle is stored with the entry so that Release can end the subscription. Without that,
    // each reuse of a pooled bar would add one more handler to it.
    entry.release = Listen(bar.OnRelese, [this](T& released) {
        if constexpr (std::is_same_v<T, TitleInfoBar>) {
            ReleseTitleInfoBar(released);
        } else if constexpr (std::is_same_v<T, HeroInfoBar>) {
            ReleseHeroInfoBar(released);
        } else if constexpr (std::is_same_v<T, EnemyInfoBar>) {
            ReleseEnemyInfoBar(released);
        } else {
            ReleseEnemyBossInfoBar(released);
        }
    });
    active.push_back(std::move(entry));
}

template <class T>
void GamePersonInfoPanelControl::Release(T& bar, std::vector<InUse<T>>& active, std::vector<engine::Ref<T>>& pool) {
    const auto found =
        std::find_if(active.begin(), active.end(), [&bar](const InUse<T>& entry) { return entry.bar.Get() == &bar; });
    // A bar that is not in use is ignored, so a second release of the same bar cannot put it into
    // the pool twice and hand it to two owners.
    if (found == active.end()) return;
    // Has to come before the erase, which destroys the entry holding the handle.
    Drop(found->release);
    active.erase(found);
    pool.emplace_back(&bar);
}

void GamePersonInfoPanelControl::ReleseTitleInfoBar(TitleInfoBar& bar) {
    Release(bar, activeTitleInfo_, poolTitleInfo_);
}

void GamePersonInfoPanelControl::ReleseHeroInfoBar(HeroInfoBar& bar) { Release(bar, activeHeroInfo_, poolHeroInfo_); }

void GamePersonInfoPanelControl::ReleseEnemyInfoBar(EnemyInfoBar& bar) {
    Release(bar, activeEnemyInfo_, poolEnemyInfo_);
}

void GamePersonInfoPanelControl::ReleseEnemyBossInfoBar(EnemyBossInfoBar& bar) {
    Release(bar, activeEnemyBossInfo_, poolEnemyBossInfo_);
}

// The person's type picks the case and the cast confirms the class. The cast comes before TakeBar,
// so a person whose class does not match its type takes nothing out of the pool.
void GamePersonInfoPanelControl::AssignInfoBar(GamePerson& owner) {
    bool made = false;
    switch (owner.PersonType()) {
        case PersonType::Boss: {
            auto* boss = dynamic_cast<EnemyBoss*>(&owner);
            if (boss == nullptr) return;
            EnemyBossInfoBar* bar = TakeBar(poolEnemyBossInfo_, settings_.enemyBossInfoTemplate, "boss bar", made);
            if (bar == nullptr) return;
            bar->Init(*boss);
            KeepInUse(*bar, activeEnemyBossInfo_);
            // Shown after KeepInUse, so a release raised while the bar is being shown is already
            // heard.
            bar->Show();
            return;
        }
        case PersonType::Enemy: {
            auto* enemy = dynamic_cast<Enemy*>(&owner);
            if (enemy == nullptr) return;
            EnemyInfoBar* bar = TakeBar(poolEnemyInfo_, settings_.enemyInfoTemplate, "enemy bar", made);
            if (bar == nullptr) return;
            // Only a new bar gets a depth; a pooled one keeps the depth from when it was made.
            // SetDepth returns the start for the next bar: if it is given 10 and returns 12, the
            // next new bar starts at 12.
            if (made) enemyInfoDepthOrder_ = bar->SetDepth(enemyInfoDepthOrder_);
            bar->Init(*enemy);
            KeepInUse(*bar, activeEnemyInfo_);
            return;
        }
        case PersonType::Altar: {
            auto* altar = dynamic_cast<AltarHero*>(&owner);
            if (altar == nullptr) return;
            // The altar's bar is not entered in a list here, so none of the panel's getters report
            // it.
            if (AltarHeroInfoBar* bar = CreateInfoBar<AltarHeroInfoBar>(settings_.altarHeroInfoTemplate, "altar bar")) {
                bar->Init(*altar);
            }
            return;
        }
        case PersonType::Hero: {
            auto* hero = dynamic_cast<Hero*>(&owner);
            if (hero == nullptr) return;
            HeroInfoBar* bar = TakeBar(poolHeroInfo_, settings_.heroInfoTemplate, "hero bar", made);
            if (bar == nullptr) return;
            bar->Init(*hero);
            KeepInUse(*bar, activeHeroInfo_);
            return;
        }
        case PersonType::Trap: {
            auto* trap = dynamic_cast<Trap*>(&owner);
            if (trap == nullptr) return;
            TrapInfoBar* bar = TakeBar(poolTrapInfo_, settings_.trapInfoTemplate, "trap bar", made);
            if (bar == nullptr) return;
            bar->Init(*trap);
            activeTrapInfo_.emplace_back(bar);
            return;
        }
        default:
            // Allies and neutrals go without.
            return;
    }
}

void GamePersonInfoPanelControl::ShowInfo(GamePerson* person, const std::string& text, const engine::Color& colour) {
    // Without a person or a panel no title appears, but the event below is still raised with the
    // same text and colour.
    if (person != nullptr) {
        if (GamePersonInfoPanelControl* panel = ExistingInstance()) panel->ShowTitle(*person, text, colour);
    }
    (void)ActionExtension::SafeInvoke(OnShowInfo, person, text, colour);
}

void GamePersonInfoPanelControl::ShowTitle(GamePerson& owner, const std::string& text, const engine::Color& colour) {
    bool made = false;
    TitleInfoBar* title = TakeBar(poolTitleInfo_, settings_.titleInfoTemplate, "title", made);
    if (title == nullptr) return;
    // Pooled titles skip this test because they passed it when they were made; one that fails is
    // destroyed and never reaches the pool.
    if (made && !title->CanRise()) {
        // The word "rise" shares the list with the kinds CreateInfoBar reports, so it must differ
        // from all of them or one message would silence the other.
        if (std::find(reportedKinds_.begin(), reportedKinds_.end(), "rise") == reportedKinds_.end()) {
            reportedKinds_.emplace_back("rise");
            Console::Error(kInfoPanelClass, "ShowInfo()", "the title template at '", settings_.titleInfoTemplate.path,
                           "' has no tween of the position's y alone; no title is shown");
        }
        engine::DestroyNow(&title->GetGameObject());
        return;
    }
    title->Init(owner, text, colour);
    // Kept before Show for the same reason as a boss bar: a title that ends at once still finds
    // its way back to the pool.
    KeepInUse(*title, activeTitleInfo_);
    title->Show();
}

// Does not look for a bar the building already has, so a second call for the same building adds a
// second bar.
void GamePersonInfoPanelControl::InitShopInfo(Building& building) {
    ShopInfoBar* bar = CreateInfoBar<ShopInfoBar>(settings_.shopInfoTemplate, "shop bar");
    if (bar == nullptr) return;
    bar->Init(building);
    shopInfoBars_.emplace_back(bar);
}

// Lists owners by group: heroes, enemies, bosses, then traps. Titles, altars and shops are not
// included, and a bar that has no owner at the moment is skipped.
std::vector<GamePerson*> GamePersonInfoPanelControl::BarOwners() const {
    std::vector<GamePerson*> owners;
    const auto add = [&owners](GamePerson* owner) {
        if (owner != nullptr) owners.push_back(owner);
    };
    for (HeroInfoBar* bar : ActiveHeroInfo()) add(bar->Owner());
    for (EnemyInfoBar* bar : ActiveEnemyInfo()) add(bar->Owner());
    for (EnemyBossInfoBar* bar : ActiveEnemyBossInfo()) add(bar->Owner());
    for (TrapInfoBar* bar : ActiveTrapInfo()) add(bar->Owner());
    return owners;
}

std::vector<Building*> GamePersonInfoPanelControl::ShopInfoBuildings() const {
    std::vector<Building*> buildings;
    for (ShopInfoBar* bar : ShopInfoBars()) {
        // A bar without a building is left out, so the result can be shorter than ShopInfoBars().
        if (Building* owner = bar->Owner()) buildings.push_back(owner);
    }
    return buildings;
}

}  // namespace tarnvale
