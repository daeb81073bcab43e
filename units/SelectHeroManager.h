#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/CharacterClassEnum.h"
#include "combat/DamageTypeEnum.h"
#include "combat/HeroType.h"
#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Static.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

class CharacterClass;
class StageSettings;

// The catalogue of the eight heroes and the hero chosen for play. The choice
// is class-level: it stays for the whole run, across scenes, and is written
// to the profile; the catalogue itself is the scene's.
class SelectHeroManager final : public SingletonComponent<SelectHeroManager> {
public:
    // One catalogue entry.
    struct HeroInfoContainer {
        std::string heroName;
        std::string description;
        HeroType heroType = HeroType::None;
        // The hero's class template.
        engine::TemplateRef heroParameters;
        std::string modelTemplateName;
        std::string abilitiesKey;
        std::string path = "HeroModels/";

        const std::string& HeroName() const { return heroName; }
        const std::string& Description() const { return description; }
        HeroType Type() const { return heroType; }
        std::shared_ptr<const engine::Template> HeroParameters() const { return heroParameters.Load(); }
        const std::string& AbilitiesKey() const { return abilitiesKey; }
        const std::string& ModelTemplateName() const { return modelTemplateName; }
        // The class of the stats template; the hero type's class without one.
        CharacterClassEnum CharacterClass() const;
        // The stats template's damage type; None without a template.
        DamageTypeEnum DamageType() const;

        // The model, loaded on first use and kept until released; nullptr
        // without a model name (nothing is loaded then) or for an unknown model.
        std::shared_ptr<const engine::Template> ModelTemplate() { return LoadHero(); }
        std::shared_ptr<const engine::Template> LoadHero();
        [[nodiscard]] bool IsModelLoaded() const { return modelTemplate_ != nullptr; }
        void Release() { modelTemplate_.reset(); }
        // The same hero as the partner's: its model comes from the allies' folder.
        HeroInfoContainer GetAllyHeroContainer() const;

    private:
        struct ClassFacts {
            CharacterClassEnum classType;
            DamageTypeEnum damageType;
        };
        const std::optional<ClassFacts>& Facts() const;

        std::shared_ptr<const engine::Template> modelTemplate_;
        mutable std::optional<std::optional<ClassFacts>> facts_;
    };

    struct Settings {
        std::vector<HeroInfoContainer> heroes;
    };
    // Entries naming no hero are logged and left out.
    void Configure(const Settings& settings);

    static inline engine::StaticEvent<void(HeroInfoContainer&)> OnSelectHero;

    static constexpr const char* kAllyPath = "HeroAllyModels/";

    // The selected entry; nullptr before any selection.
    static HeroInfoContainer* SelectedHero();
    // Releases the previous entry's model, stores the type in the profile,
    // rebuilds the live stats of a manager in the scene, then announces it.
    static void SetSelectedHero(std::shared_ptr<HeroInfoContainer> entry);
    // The profile's last selected hero (Lion when none is stored); None without a profile.
    static HeroType SelectedHeroType();
    // The selected entry's class; 0 when no hero is selected.
    static CharacterClassEnum SelectedCharacterClassType();
    static CharacterClassEnum GetClassByType(HeroType heroType);
    // The partner's entry of that hero; nullptr when none was made.
    static HeroInfoContainer* AllyHeroe(HeroType heroType);

    // A copy of the catalogue.
    std::vector<std::shared_ptr<HeroInfoContainer>> Heroes() const { return heroes_; }
    // The first entry of that hero; nullptr without one.
    HeroInfoContainer* GetHeroInfoByType(HeroType heroType) const;
    // A hero without an entry is logged and changes nothing.
    void SelectHero(HeroType heroType);
    void UpdateSelectedHero();
    void UpdateSelectedHero(const StageSettings& stage);
    // The first four stages each give their hero; any other the stored one.
    void SetHeroByStage(int stage);
    // The live copy of the selected hero's stats, at its stored level.
    tarnvale::CharacterClass* SelectedHeroParameters();
    void SelectedHeroChanged(HeroInfoContainer& entry);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::shared_ptr<HeroInfoContainer> FindEntry(HeroType heroType) const;

    std::vector<std::shared_ptr<HeroInfoContainer>> heroes_;
    engine::Ref<tarnvale::CharacterClass> selectedHeroParameters_;

    static inline engine::Static<std::shared_ptr<HeroInfoContainer>> selectedHero_{};
    static inline engine::Static<std::map<HeroType, HeroInfoContainer>> allyHeroe_{};
};

}  // namespace tarnvale
