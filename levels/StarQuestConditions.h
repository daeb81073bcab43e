/*
 * Declares the concrete star conditions that a quest's star references can point to. Each class
 * narrows the base to one yes-or-no test and is final, so a new kind needs its own class here and
 * its own registration in the source file. Two kinds carry a parameter; they declare their own
 * Settings and Configure, which hide the base's, while the others are configured through the
 * inherited pair.
 */
#pragma once

#include "combat/CharacterClassEnum.h"
#include "levels/StarQuestConditionBase.h"

namespace tarnvale {

// The star condition kinds. Each only answers IsDone from the level's
// statistics; they are small enough to live together.

class WinGameStarCondition final : public StarQuestConditionBase {
public:
    [[nodiscard]] bool IsDone() const override;
};

class WinGameInFiveMinutesStarCondition final : public StarQuestConditionBase {
public:
    [[nodiscard]] bool IsDone() const override;
};

class WinCharacterStarCondition final : public StarQuestConditionBase {
public:
    // Hides the base's Settings, so the shared text and next condition have to be repeated here to
    // be read from the data.
    struct Settings {
        std::string description;
        engine::Ref<StarQuestConditionBase> nextCondition;
        // The classes that earn the star, as flags.
        CharacterClassEnum characterType = CharacterClassEnum::Warrior;
    };
    // Not virtual: a call through a StarQuestConditionBase reference runs the base's version and
    // leaves characterType_ unchanged.
    void Configure(const Settings& settings);
    [[nodiscard]] bool IsDone() const override;

private:
    CharacterClassEnum characterType_ = CharacterClassEnum::Warrior;
};

class DoNotDieStarCondition final : public StarQuestConditionBase {
public:
    [[nodiscard]] bool IsDone() const override;
};

class DoNotHitBaseStarCondition final : public StarQuestConditionBase {
public:
    [[nodiscard]] bool IsDone() const override;
};

class DoNotHitBaseMoreThenHalf final : public StarQuestConditionBase {
public:
    [[nodiscard]] bool IsDone() const override;
};

class DoNotUseAbilitiesStarCondition final : public StarQuestConditionBase {
public:
    [[nodiscard]] bool IsDone() const override;
};

class UseAbilityStarCondition final : public StarQuestConditionBase {
public:
    struct Settings {
        std::string description;
        engine::Ref<StarQuestConditionBase> nextCondition;
        // The fewest ability uses that earn the star; 0 is met without using one.
        int useAbilityTimes = 0;
    };
    void Configure(const Settings& settings);
    [[nodiscard]] bool IsDone() const override;
    // The stage panels put it into the text's {0}.
    int UseAbilityTimes() const { return useAbilityTimes_; }

private:
    // Both IsDone and UseAbilityTimes() read this one copy, so the number shown and the number
    // tested stay the same.
    int useAbilityTimes_ = 0;
};

class DoNotUseBottlesStarCondition final : public StarQuestConditionBase {
public:
    [[nodiscard]] bool IsDone() const override;
};

class DoNotUseBottlesAndScrollsStarCondition final : public StarQuestConditionBase {
public:
    [[nodiscard]] bool IsDone() const override;
};

class DoNotUseTowerStarCondition final : public StarQuestConditionBase {
public:
    [[nodiscard]] bool IsDone() const override;
};

class DoNotUseWireTrap final : public StarQuestConditionBase {
public:
    [[nodiscard]] bool IsDone() const override;
};

class ActivateAllTrapsStarCondition final : public StarQuestConditionBase {
public:
    [[nodiscard]] bool IsDone() const override;
};

class KillAllNeutralsStarCondition final : public StarQuestConditionBase {
public:
    [[nodiscard]] bool IsDone() const override;
};

class LightAllFireplacesStarCondition final : public StarQuestConditionBase {
public:
    [[nodiscard]] bool IsDone() const override;
};

}  // namespace tarnvale
