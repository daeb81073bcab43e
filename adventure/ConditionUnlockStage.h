#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "adventure/StageType.h"

namespace tarnvale {

class StageSettings;

// What opens a stage of the catalogue. The values are the four condition
// cells of the stage's row; a cell that does not read is a table error, so
// Init answers false and the stage is left out of the catalogue.
class ConditionUnlockStage {
public:
    using Values = std::array<std::optional<std::string>, 4>;

    virtual ~ConditionUnlockStage() = default;

    [[nodiscard]] virtual bool Init(const StageSettings& parent, const Values& values) = 0;
    // True when the stage is open, judged against the current scene's catalogue.
    bool IsDone() const;
    virtual ConditionType Type() const { return ConditionType::Stages; }

    // The stages already asked in this judgement: a condition that reaches
    // its own stage again through the stages before it is not done.
    virtual bool IsDone(std::vector<std::string>& visited) const = 0;

    const std::string& ParentStage() const { return parentStage_; }

protected:
    // The owning stage's id.
    std::string parentStage_;
};

// Open once each listed stage has its stars; an empty list is always open.
class StagesConditionUnlockStage final : public ConditionUnlockStage {
public:
    struct StageConditionContainer {
        int episode = 1;
        int stage = 1;
        StageType type = StageType::Normal;
        int amountStars = 1;
    };

    [[nodiscard]] bool Init(const StageSettings& parent, const Values& values) override;
    using ConditionUnlockStage::IsDone;
    bool IsDone(std::vector<std::string>& visited) const override;
    ConditionType Type() const override { return ConditionType::Stages; }

    const std::vector<StageConditionContainer>& Stages() const { return stages_; }

private:
    std::vector<StageConditionContainer> stages_;
};

// Open once the stage before it is open and has a star, and the listed
// episodes hold enough stars together.
class EpisodesConditionUnlockStage final : public ConditionUnlockStage {
public:
    [[nodiscard]] bool Init(const StageSettings& parent, const Values& values) override;
    using ConditionUnlockStage::IsDone;
    bool IsDone(std::vector<std::string>& visited) const override;
    ConditionType Type() const override { return ConditionType::Episodes; }

    // The stars of every stage of the listed episodes, bonus stages included.
    int CurrentStars() const;
    int AmountStars() const { return amountStars_; }
    int PreviousEpisode() const { return previousEpisode_; }
    int PreviousStage() const { return previousStage_; }
    const std::vector<int>& Episodes() const { return episodes_; }

private:
    int amountStars_ = 0;
    int previousEpisode_ = 0;
    int previousStage_ = 0;
    std::vector<int> episodes_;
};

}  // namespace tarnvale
