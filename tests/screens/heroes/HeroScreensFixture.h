/*
 * Gives tests a talent node whose answers come straight from plain settings, and helpers that hang
 * named objects and sprites under a parent. The level and info interfaces read the same settings,
 * so a change made through Configure, SetLevel or LevelUp shows in the next read. The free
 * functions are inline so that several test sources can include them.
 */
#pragma once

#include <string>

#include "abilities/IInfo.h"
#include "abilities/ILevel.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace tarnvale::test {

// A talent node of the test's own: its level, maximum and whether it may be
// raised are the test's to set.
class TestTalentNode final : public engine::Component, public ILevel, public IInfo {
public:
    struct Settings {
        int level = 0;
        int maxLevel = 3;
        bool available = true;
        std::string name = "Node";
        std::string icon = "talent_icon";
    };
    // Replaces the settings as a whole: a field the caller leaves out goes back to its default.
    void Configure(const Settings& settings) { settings_ = settings; }

    int Level() const override { return settings_.level; }
    int MaxLevel() const override { return settings_.maxLevel; }
    [[nodiscard]] bool IsAvailableToLevelUp() const override { return settings_.available; }
    std::string LevelData() const override { return std::to_string(settings_.level); }
    void LevelUp() override {
        // At the maximum, or while unavailable, the call does nothing: 3 of 3 stays 3.
        if (settings_.available && settings_.level < settings_.maxLevel) ++settings_.level;
    }
    void LevelDowngrade() override {
        // Stops at 0 and, unlike raising, does not ask whether the node is available.
        if (settings_.level > 0) --settings_.level;
    }
    std::string Name() const override { return settings_.name; }
    std::string Description() const override { return settings_.name + " description"; }
    std::string ShortInfo() const override { return settings_.name + " info"; }
    std::string IconName() const override { return settings_.icon; }

    // Takes the level as given, without holding it between 0 and the maximum.
    void SetLevel(int level) { settings_.level = level; }
    void SetAvailable(bool available) { settings_.available = available; }

private:
    Settings settings_;
};

inline engine::GameObject& HeroTestChild(engine::GameObject& parent, const std::string& name) {
    return engine::GameObject::Create(name, &parent.GetTransform());
}

inline ui::Sprite& HeroTestSprite(engine::GameObject& parent, const std::string& name) {
    return HeroTestChild(parent, name).AddComponent<ui::Sprite>();
}

inline const char* ColourAtlas() { return "Atlases/Abilities/All/Abilities_2048_RGB"; }
inline const char* GreyAtlas() { return "Atlases/Abilities/All/Abilities_2048_BW"; }

}  // namespace tarnvale::test
