#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Static.h"
#include "platform/engine/TemplateRef.h"
#include "units/CharacterClassEnum.h"
#include "units/HeroType.h"

namespace tarnvale {

// The hero catalogue of a scene and the hero chosen for play. For now only
// what a level needs to make the chosen hero: its model, its class
// template and its abilities key; the menu's choosing comes with the menu.
class SelectHeroManager final : public SingletonComponent<SelectHeroManager> {
public:
    // One catalogue entry.
    struct HeroInfoContainer {
        HeroType heroType = HeroType::None;
        std::string path = "HeroModels/";
        std::string modelName;
        // The hero's class template.
        engine::TemplateRef heroParameters;
        std::string abilitiesKey;

        // The model, loaded on first use and kept until released; nullptr
        // without a model name or for an unknown model.
        std::shared_ptr<const engine::Template> ModelTemplate() { return LoadHero(); }
        std::shared_ptr<const engine::Template> LoadHero();
        std::shared_ptr<const engine::Template> HeroParameters() const { return heroParameters.Load(); }
        const std::string& AbilitiesKey() const { return abilitiesKey; }
        void Release() { model_.reset(); }

    private:
        std::shared_ptr<const engine::Template> model_;
    };

    struct Settings {
        std::vector<HeroInfoContainer> heroes;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // The profile's last selected hero; None without a profile.
    static HeroType SelectedHeroType();
    // The catalogue entry of the selected hero; nullptr without a manager or entry.
    static HeroInfoContainer* SelectedHero();
    // The chosen hero's class as the menu set it; 0 when none was set.
    static CharacterClassEnum SelectedCharacterClassType() { return selectedClass_.Get(); }
    static void SetSelectedCharacterClassType(CharacterClassEnum type) { selectedClass_ = type; }

private:
    Settings settings_;
    static inline engine::Static<CharacterClassEnum> selectedClass_{CharacterClassEnum{}};
};

}  // namespace tarnvale
