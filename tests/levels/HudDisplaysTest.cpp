// The HUD's passive displays: the hero's effect strip, the damage overlay,
// the portrait with its upgrade mark and size, and the altars' bars.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureModeManager.h"
#include "combat/IDisplayedEffect.h"
#include "foundation/flow/GameManager.h"
#include "levels/AltarHero.h"
#include "levels/AltarManager.h"
#include "levels/DamagePanelControl.h"
#include "levels/DisplayedAltarsHUDs.h"
#include "levels/DisplayedAltarsHUDsControllPanel.h"
#include "levels/DisplayedEffectsPanelControl.h"
#include "levels/HeroIconHUDcontrol.h"
#include "levels/HudDisplayedEffectsPanelItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Resources.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "profile/AtlasesManager.h"
#include "profile/PlayersManager.h"
#include "tests/support/StageRows.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestPerson.h"
#include "tests/units/HeroTestSupport.h"
#include "units/HeroManager.h"

namespace tarnvale::test {
namespace {

// An effect the test lights or not.
struct HudFakeEffect final : IDisplayedEffect {
    HudFakeEffect(std::string iconName, bool lit) : icon(std::move(iconName)), active(lit) {}
    std::string EffectIconName() const override { return icon; }
    [[nodiscard]] bool EffectIsActive() const override { return active; }
    std::string EffectName() const override { return "DisplayedEffect_" + icon + "_name"; }
    std::string icon;
    // Read through EffectIsActive when the panel is updated; an effect with false here gets no
    // row.
    bool active;
};

constexpr const char* kEffectRowPath = "Tests/HudEffectRow";
constexpr const char* kAltarBarPath = "Tests/HudAltarBar";
constexpr const char* kHudAltarClassPath = "Tests/HudAltarClass";

// ---- effects strip ----------------------------------------------------------------

class EffectsStripTest : public SceneFixture {
protected:
    // Builds the strip with the template registered first, because the panel refers to its row by
    // path alone. The grid is a child object of its own, so the panel can switch it off and on
    // without switching itself off.
    void SetUp() override {
        SceneFixture::SetUp();
        engine::Template row;
        row.name = "HudEffectRow";
        row.build = [](engine::GameObject& root) {
            HudDisplayedEffectsPanelItem::Settings settings;
            // The row's sprite sits on the root itself, so the icon can be read straight from the
            // row.
            settings.iconSprt = &root.AddComponent<ui::Sprite>();
            root.AddComponent<HudDisplayedEffectsPanelItem>(settings);
        };
        engine::Resources::RegisterTemplate(kEffectRowPath, row);
        engine::GameObject& strip = engine::GameObject::Create("Effects");
        engine::GameObject& gridObject = engine::GameObject::Create("Grid", &strip.GetTransform());
        grid = &gridObject.AddComponent<ui::Grid>();
        scroll = &strip.AddComponent<ui::ScrollView>();
        DisplayedEffectsPanelControl::Settings settings;
        settings.grid = grid;
        settings.itemTemplate.path = kEffectRowPath;
        settings.scrollController = scroll;
        panel = &strip.AddComponent<DisplayedEffectsPanelControl>(settings);
        Step();
    }

    // The pointers lead into the effects vector, so adding or erasing an effect can leave them
    // dangling. Finish changing effects first and take a fresh list for each UpdatePanel.
    std::vector<IDisplayedEffect*> Pointers() {
        std::vector<IDisplayedEffect*> pointers;
        for (HudFakeEffect& effect : effects) pointers.push_back(&effect);
        return pointers;
    }
    // Icon names of the rows in the panel's order, which lets one comparison check count, order
    // and binding together.
    std::vector<std::string> RowIcons() const {
        std::vector<std::string> icons;
        for (const auto& item : panel->Items()) {
            // The cast is unchecked: it holds because the registered template puts a
            // HudDisplayedEffectsPanelItem on the row.
            icons.push_back(static_cast<const HudDisplayedEffectsPanelItem*>(item.Get())->IconSprite()->SpriteName());
        }
        return icons;
    }

    ui::Grid* grid = nullptr;
    ui::ScrollView* scroll = nullptr;
    DisplayedEffectsPanelControl* panel = nullptr;
    std::vector<HudFakeEffect> effects;
};

struct StripCase {
    std::string name;
    std::vector<bool> lit;
    std::vector<std::string> rows;
    // Expected state of the scroll view, which depends on the number of rows and not of effects:
    // in UnlitGetNoRow six effects give four rows and no scrolling.
    bool scrolls;
};

class EffectsStripRowsTest : public EffectsStripTest, public ::testing::WithParamInterface<StripCase> {};

TEST_P(EffectsStripRowsTest, LitEffectsGetARowInOrderAndMoreThanFourScroll) {
    const std::vector<std::string> names{"haste", "rage", "shield", "poison", "regen", "luck"};
    // There are six names, so a case may list at most six flags; a longer one would read past the
    // end.
    for (std::size_t i = 0; i < GetParam().lit.size(); ++i) effects.emplace_back(names[i], GetParam().lit[i]);
    // Starts in the opposite state, so the expected one can only come from UpdatePanel.
    scroll->SetEnabled(!GetParam().scrolls);
    panel->UpdatePanel(Pointers());
    EXPECT_EQ(RowIcons(), GetParam().rows);
    EXPECT_EQ(scroll->Enabled(), GetParam().scrolls);
    // Rows must hang under the grid, not under the strip, or the grid would not lay them out.
    for (const auto& item : panel->Items()) EXPECT_EQ(item.Get()->CachedTransform().Parent(), &grid->GetTransform());
    // The grid is rebuilt once, when it comes back in the late pass.
    EXPECT_FALSE(grid->GetGameObject().ActiveSelf());
    // The answer is true right after an update and false once a frame has passed. This holds for
    // the empty case too, where the grid also goes down and comes back.
    EXPECT_TRUE(panel->RefreshPanel());
    Step();
    EXPECT_TRUE(grid->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->RefreshPanel());
}

INSTANTIATE_TEST_SUITE_P(
    Strips, EffectsStripRowsTest,
    ::testing::Values(
        StripCase{"FiveScroll", {true, true, true, true, true}, {"haste", "rage", "shield", "poison", "regen"}, true},
        StripCase{"FourDoNot", {true, true, true, true}, {"haste", "rage", "shield", "poison"}, false},
        StripCase{"UnlitGetNoRow",
                  {true, false, true, true, false, true},
                  {"haste", "shield", "poison", "luck"},
                  false},
        StripCase{"None", {}, {}, false}),
    [](const auto& testCase) { return testCase.param.name; });

// Three rows shrink to one. The rebuild returns the three to the pool and takes one out again,
// which leaves 3 - 1 = 2 asleep.
TEST_F(EffectsStripTest, ARebuildGivesTheOldRowsBackToThePoolAndReusesThem) {
    for (const char* name : {"haste", "rage", "shield"}) effects.emplace_back(name, true);
    panel->UpdatePanel(Pointers());
    Step();
    const auto templ = engine::Resources::LoadTemplate(kEffectRowPath);
    // The baseline: with three rows in use none may be asleep, or the later count of 2 would prove
    // nothing.
    ASSERT_EQ(engine::ObjectPool::SleepingCount(*templ), 0);
    effects.erase(effects.begin() + 1, effects.end());
    // The surviving effect changes its icon, so a reused row that kept its old content would still
    // say haste.
    effects[0].icon = "luck";
    panel->UpdatePanel(Pointers());
    EXPECT_EQ(RowIcons(), std::vector<std::string>{"luck"});
    EXPECT_EQ(engine::ObjectPool::SleepingCount(*templ), 2) << "one of the three came back as the new row";
    EXPECT_EQ(panel->Items().size(), 1u);
}

TEST_F(EffectsStripTest, ATemplateWithoutARowIsLoggedOnceAndGivesNoRows) {
    engine::Template bare;
    bare.name = "Bare";
    // The root has a sprite but no row component, so the object can be built and still be useless
    // to the panel.
    bare.build = [](engine::GameObject& root) { root.AddComponent<ui::Sprite>(); };
    engine::Resources::RegisterTemplate("Tests/BareRow", bare);
    DisplayedEffectsPanelControl::Settings settings;
    settings.grid = grid;
    settings.itemTemplate.path = "Tests/BareRow";
    // Replaces the settings given in SetUp; the scroll view is left unset here.
    panel->Configure(settings);
    effects.emplace_back("haste", true);
    panel->UpdatePanel(Pointers());
    // The second update meets the same bad template and must not log again.
    panel->UpdatePanel(Pointers());
    EXPECT_TRUE(panel->Items().empty());
    EXPECT_TRUE(LogCapture().Contains("Tests/BareRow"));
    int lines = 0;
    // The comparison adds 1 for a line that names the path, so lines counts the log entries.
    for (const auto& line : LogCapture().Lines()) lines += line.text.find("Tests/BareRow") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// ---- damage overlay and portrait ---------------------------------------------------

class HeroDisplaysTest : public HeroFixture {
protected:
    // Makes the overlay over a sprite authored opaque red. Make it before OnHeroSpawned is raised,
    // since that event is what ties it to the hero.
    DamagePanelControl& MakeOverlay() {
        engine::GameObject& object = engine::GameObject::Create("Damage");
        DamagePanelControl::Settings settings;
        ui::Sprite::Settings red;
        red.color = {1, 0, 0, 1};
        settings.damageSprite =
            &engine::GameObject::Create("Red", &object.GetTransform()).AddComponent<ui::Sprite>(red);
        return object.AddComponent<DamagePanelControl>(settings);
    }

    // Makes a portrait with its three bars and an upgrade mark. The hero icon stays unset, as
    // these tests look at bars and mark alone.
    HeroIconHUDcontrol& MakePortrait() {
        engine::GameObject& object = engine::GameObject::Create("Portrait");
        HeroIconHUDcontrol::Settings settings;
        settings.healthPrg =
            &engine::GameObject::Create("Health", &object.GetTransform()).AddComponent<ui::ProgressBar>();
        settings.manaPrg = &engine::GameObject::Create("Mana", &object.GetTransform()).AddComponent<ui::ProgressBar>();
        settings.expPrg =
            &engine::GameObject::Create("Experience", &object.GetTransform()).AddComponent<ui::ProgressBar>();
        engine::GameObject& mark = engine::GameObject::Create("Upgrade", &object.GetTransform());
        // The mark starts clear and without a tween, so a tween found on it later was added by the
        // control.
        mark.AddComponent<ui::Sprite>().SetAlpha(0);
        settings.upgradeBar = &mark;
        return object.AddComponent<HeroIconHUDcontrol>(settings);
    }
};

struct OverlayCase {
    std::string name;
    int health;  // of 200
    // Fits 1 - share / 0.2 below a fifth: 20 of 200 is a share of 0.1 and gives 0.5, and 10 of 200
    // gives 0.75. At 40 of 200 the result reaches 0 and stays there for higher health.
    float alpha;
};

class DamageOverlayTest : public HeroDisplaysTest, public ::testing::WithParamInterface<OverlayCase> {};

TEST_P(DamageOverlayTest, TheOverlayThickensBelowAFifthOfTheHealth) {
    DamagePanelControl& overlay = MakeOverlay();
    // The sprite was authored with alpha 1 and no frame has run, so adding the control is what
    // cleared it.
    EXPECT_FLOAT_EQ(overlay.DamageSprite()->Alpha(), 0.0f) << "clear from the start";
    MakeHero();
    HeroManager::OnHeroSpawned.Raise(*hero);
    // Health is set on the hero, not on the overlay, so this also checks that the overlay listens
    // to him.
    hero->SetHealth(GetParam().health);
    EXPECT_NEAR(overlay.DamageSprite()->Alpha(), GetParam().alpha, 1e-5f);
    EXPECT_FLOAT_EQ(overlay.DamageSprite()->Color().r, 1.0f) << "the colour stays";
}

INSTANTIATE_TEST_SUITE_P(Health, DamageOverlayTest,
                         ::testing::Values(OverlayCase{"TenPercent", 20, 0.5f}, OverlayCase{"FivePercent", 10, 0.75f},
                                           OverlayCase{"TwentyPercent", 40, 0.0f},
                                           OverlayCase{"TwentyFivePercent", 50, 0.0f}, OverlayCase{"Full", 200, 0.0f}),
                         [](const auto& testCase) { return testCase.param.name; });

// Follows the overlay through a death and back: it fades from where it stands, ends at exactly
// zero and then answers to health again.
TEST_F(HeroDisplaysTest, OnDeathTheOverlayFadesOutOverAFewSecondsAndAHealedHeroClearsIt) {
    DamagePanelControl& overlay = MakeOverlay();
    MakeHero();
    HeroManager::OnHeroSpawned.Raise(*hero);
    HeroManager::OnHeroSpawned.Raise(*hero);  // bound once however often the hero is announced
    hero->SetHealth(10);
    ASSERT_NEAR(overlay.DamageSprite()->Alpha(), 0.75f, 1e-5f);
    // Reports zero health to the overlay alone; the hero himself stays at 10. The fade starts from
    // the present 0.75 and not from the 1 that an empty bar would give.
    overlay.UpdateDamageTexture(*hero, 0, 200);
    EXPECT_TRUE(overlay.ReturnToInvisible());
    RunFor(1);
    // Half of what is left per second, taken a frame at a time: 0.75 e^-0.5.
    EXPECT_NEAR(overlay.DamageSprite()->Alpha(), 0.455f, 0.01f);
    // After 16 seconds decay alone would leave 0.75 e^-8, about 0.00025. The exact zero below
    // needs the fade to finish by snapping to clear.
    RunFor(15);
    EXPECT_FLOAT_EQ(overlay.DamageSprite()->Alpha(), 0.0f);
    EXPECT_FALSE(overlay.ReturnToInvisible());

    // A finished fade must not block later changes: 20 of 200 brings back 0.5, without a frame in
    // between.
    hero->SetHealth(20);
    EXPECT_NEAR(overlay.DamageSprite()->Alpha(), 0.5f, 1e-5f);
    // Healing clears the overlay at once, unlike the slow fade after death.
    hero->SetHealth(200);
    EXPECT_FLOAT_EQ(overlay.DamageSprite()->Alpha(), 0.0f);
}

TEST_F(HeroDisplaysTest, ThePortraitsBarsShowTheHerosShares) {
    HeroIconHUDcontrol& portrait = MakePortrait();
    MakeHero();
    HeroManager::OnHeroSpawned.Raise(*hero);
    EXPECT_FLOAT_EQ(portrait.Fields().healthPrg.Get()->Value(), 1.0f);
    // The maximum is 200, so 50 is a quarter.
    hero->SetHealth(50);
    EXPECT_FLOAT_EQ(portrait.Fields().healthPrg.Get()->Value(), 0.25f);
    hero->SetMana(10);
    // The maximum mana is read from the hero, so the expected share holds whatever his stats give.
    EXPECT_FLOAT_EQ(portrait.Fields().manaPrg.Get()->Value(), 10.0f / static_cast<float>(hero->MaxMana()));
    // The portrait is told directly that 30 of 120 is earned; the hero's own experience plays no
    // part.
    portrait.UpdateExperience(*hero, 30, 120);
    EXPECT_FLOAT_EQ(portrait.Fields().expPrg.Get()->Value(), 0.25f);
    // A total of 0 cannot be divided by, so it has its own result, a full bar, whatever was
    // earned.
    portrait.UpdateExperience(*hero, 30, 0);
    EXPECT_FLOAT_EQ(portrait.Fields().expPrg.Get()->Value(), 1.0f) << "nothing left to earn stands full";
}

// The mark swings between clear and full while points are free, about half a second each way.
// Switching it off lets the tween run out once instead of cutting it.
TEST_F(HeroDisplaysTest, FreePointsPulseTheUpgradeMarkAndSpendingThemFadesIt) {
    HeroIconHUDcontrol& portrait = MakePortrait();
    MakeHero();
    // The pulse depends on free points, so without this the checks below would fail for the wrong
    // reason.
    ASSERT_GT(hero->UpgradeFreePoints(), 0) << "a fresh hero of level 1 has its point to spend";
    HeroManager::OnHeroSpawned.Raise(*hero);
    auto* pulse = portrait.Fields().upgradeBar.Get()->GetComponent<ui::AlphaTween>();
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->GetStyle(), ui::Tween::Style::PingPong);
    EXPECT_FLOAT_EQ(pulse->To(), 1.0f);
    // Half a second is one leg of the swing, which puts the alpha near its top; the next half
    // brings it near zero again.
    RunFor(0.5f);
    const float top = portrait.Fields().upgradeBar.Get()->GetComponent<ui::Sprite>()->Alpha();
    EXPECT_GT(top, 0.9f);
    RunFor(0.5f);
    EXPECT_LT(portrait.Fields().upgradeBar.Get()->GetComponent<ui::Sprite>()->Alpha(), 0.1f) << "and back";

    // The same tween is turned from PingPong to Once, so the pointer taken above stays good.
    portrait.SwithIcon(false);
    EXPECT_EQ(pulse->GetStyle(), ui::Tween::Style::Once);
    // A little longer than one leg, so the last run down has ended wherever the swing was.
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(portrait.Fields().upgradeBar.Get()->GetComponent<ui::Sprite>()->Alpha(), 0.0f);
    EXPECT_FALSE(pulse->IsPlaying());
}

// Free points would light the mark on another stage. Here both ways in, the spawn and a level
// change, must leave it alone.
TEST_F(HeroDisplaysTest, OnABonusStageTheUpgradeMarkNeverShows) {
    engine::GameObject::Create("Adventure").AddComponent<AdventureModeManager>();
    // The stage is chosen before the hero is announced, because the portrait decides about the
    // mark at that moment.
    AdventureModeManager::SetSelectedStage(test::MakeStage({.id = "bonus_1", .type = "Bonus"}));
    HeroIconHUDcontrol& portrait = MakePortrait();
    MakeHero();
    ASSERT_GT(hero->UpgradeFreePoints(), 0);
    HeroManager::OnHeroSpawned.Raise(*hero);
    portrait.UpdateLevel(*hero, 3);
    RunFor(0.5f);
    // No tween at all, not merely a stopped one: the control must not even start the pulse.
    EXPECT_EQ(portrait.Fields().upgradeBar.Get()->GetComponent<ui::AlphaTween>(), nullptr);
    EXPECT_FLOAT_EQ(portrait.Fields().upgradeBar.Get()->GetComponent<ui::Sprite>()->Alpha(), 0.0f);
}

// ---- portrait size -------------------------------------------------------------

struct PortraitCase {
    std::string name;
    float dpi;
    int width;  // of a 100-pixel sprite
};

// A device of the chosen screen over a resources folder whose only atlas is
// the menu's colour ability icons, holding the selected bear's portrait.
class PortraitSizeTest : public SceneFixture, public ::testing::WithParamInterface<PortraitCase> {
protected:
    // Writes the atlas list and points the options at it. The sprite is 100 x 100, so the expected
    // sizes read as percentages.
    void Configure(engine::RuntimeOptions& options) override {
        std::filesystem::create_directories(resources_ / "ui");
        std::ofstream(resources_ / "ui" / "atlases.json")
            << R"({"atlases": [{"name": "Atlases/Abilities/All/Abilities_2048_RGB",
                 "sprites": [{"name": "Bear", "width": 100, "height": 100}]}], "textures": [], "symbols": {}})";
        options.resourcesRoot = resources_.Path();
        options.application.dpi = GetParam().dpi;
    }
    TempDirectory resources_{"portrait"};
};

// No hero is spawned: the portrait takes its picture from the last selected hero when the spawn
// event comes. The selection and the atlases therefore have to be in place before the raise.
TEST_P(PortraitSizeTest, ThePortraitShowsTheHeroFromTheColourAtlasAtItsDevicesSize) {
    engine::GameObject::Create("Players").AddComponent<PlayersManager>().SetLastSelectHero(HeroType::Bear);
    engine::GameObject::Create("Atlases").AddComponent<AtlasesManager>();
    engine::GameObject& object = engine::GameObject::Create("Portrait");
    HeroIconHUDcontrol::Settings settings;
    ui::Sprite& icon = engine::GameObject::Create("Icon", &object.GetTransform()).AddComponent<ui::Sprite>();
    // The bars and the mark stay unset, since this path needs just the icon.
    settings.heroIcon = &icon;
    object.AddComponent<HeroIconHUDcontrol>(settings);
    GameManager::OnSpawnHero.Raise();
    EXPECT_EQ(icon.Atlas(), "Atlases/Abilities/All/Abilities_2048_RGB");
    EXPECT_EQ(icon.SpriteName(), "Bear");
    EXPECT_EQ(icon.Width(), GetParam().width);
    // Compared with width as well, because the sprite is square.
    EXPECT_EQ(icon.Height(), GetParam().width);
}

// 1920 x 1080 at 440 dots per inch is a phone (pixel size 0.55, 55 x 1.6),
// at 100 a tablet (0.5, 50 x 1.5).
INSTANTIATE_TEST_SUITE_P(Devices, PortraitSizeTest,
                         ::testing::Values(PortraitCase{"Phone", 440, 88}, PortraitCase{"Tablet", 100, 75}),
                         [](const auto& device) { return device.param.name; });

// ---- altar bars --------------------------------------------------------------------

class AltarBarsTest : public SceneFixture {
protected:
    // Registers both templates before anything can ask for them, then makes the registry and after
    // it the panel. No altar exists yet, so a test decides when the first bar is built.
    void SetUp() override {
        SceneFixture::SetUp();
        Warrior::Settings stats;
        // With a maximum of 100 the health a test sets is also the percentage its bar shows.
        stats.baseMaxHealth = 100;
        engine::Resources::RegisterTemplate(kHudAltarClassPath, WarriorTemplate(stats));
        engine::Template bar;
        bar.name = "HudAltarBar";
        bar.build = [](engine::GameObject& root) {
            DisplayedAltarsHUDs::Settings settings;
            ui::ProgressBar::Settings authored;
            // Neither empty nor full, so an untouched bar can be told from one that has been given
            // a health.
            authored.value = 0.5f;
            settings.healthSlider = &root.AddComponent<ui::ProgressBar>(authored);
            root.AddComponent<DisplayedAltarsHUDs>(settings);
        };
        engine::Resources::RegisterTemplate(kAltarBarPath, bar);
        altars = &engine::GameObject::Create("Altars").AddComponent<AltarManager>();
        engine::GameObject& hud = engine::GameObject::Create("AltarsHUD");
        grid = &engine::GameObject::Create("Grid", &hud.GetTransform()).AddComponent<ui::Grid>();
        DisplayedAltarsHUDsControllPanel::Settings settings;
        settings.grid = grid;
        settings.itemTemplate.path = kAltarBarPath;
        panel = &hud.AddComponent<DisplayedAltarsHUDsControllPanel>(settings);
    }

    // Adds an altar and runs a frame, so that callers can read the registry and the bars straight
    // away. A reference to the altar stays with the caller to change its health.
    AltarHero& MakeAltar(const char* name) {
        AltarHero::Settings settings;
        settings.altarParametersTemplate.path = kHudAltarClassPath;
        AltarHero& altar = engine::GameObject::Create(name).AddComponent<AltarHero>(settings);
        Step();
        return altar;
    }
    // The index is not checked here, so assert the number of items first.
    float BarValue(std::size_t i) const { return panel->Items()[i].Get()->HealthSlider()->Value(); }

    AltarManager* altars = nullptr;
    ui::Grid* grid = nullptr;
    DisplayedAltarsHUDsControllPanel* panel = nullptr;
};

// The second altar makes the panel build its bars anew, so bars are looked up by index each time
// and not kept across MakeAltar.
TEST_F(AltarBarsTest, ASecondAltarRebuildsTheBarsInTheRegistrysOrderAndEachFollowsItsOwn) {
    AltarHero& north = MakeAltar("North");
    ASSERT_EQ(panel->Items().size(), 1u);
    AltarHero& south = MakeAltar("South");
    ASSERT_EQ(panel->Items().size(), 2u);
    // Both lists must hold two entries before the loop indexes them side by side.
    ASSERT_EQ(altars->AltarsOnLevel().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(panel->Items()[i].Get()->Altar(), altars->AltarsOnLevel()[i].Get());
        EXPECT_EQ(panel->Items()[i].Get()->CachedTransform().Parent(), &grid->GetTransform());
    }
    EXPECT_FLOAT_EQ(BarValue(0), 0.5f) << "the authored value until the altar's health changes";
    // South is second in the registry: 25 of 100 moves bar 1 to 0.25, while bar 0 must keep its
    // authored half.
    south.SetHealth(25);
    EXPECT_FLOAT_EQ(BarValue(1), 0.25f);
    EXPECT_FLOAT_EQ(BarValue(0), 0.5f);
    north.SetHealth(80);
    EXPECT_FLOAT_EQ(BarValue(0), 0.8f);
    // A frame lets the grid come back and the destroyed bar go before the children are counted.
    Step();
    EXPECT_TRUE(grid->GetGameObject().ActiveSelf());
    int bars = 0;
    // Counts the active children. One bar left from the first build and two from the second would
    // make 3.
    for (engine::Transform* child : grid->GetTransform().Children()) bars += child->GetGameObject().ActiveSelf();
    EXPECT_EQ(bars, 2) << "the first build's bar was destroyed, not kept";
}

TEST_F(AltarBarsTest, WithoutAGridAltarAdditionsAreIgnored) {
    DisplayedAltarsHUDsControllPanel::Settings settings;
    settings.itemTemplate.path = kAltarBarPath;
    // Takes the grid away before the first altar appears, so the addition finds a panel with a
    // template but nowhere to put a bar.
    panel->Configure(settings);
    MakeAltar("North");
    EXPECT_TRUE(panel->Items().empty());
}

}  // namespace
}  // namespace tarnvale::test
