/*
 * Reads unlock conditions from dash-separated texts and judges them against the stars the
 * adventure manager reports. Init fills a condition for one parent stage, and IsDone then asks the
 * manager anew at each call, so no star count is kept here. The stages kind looks at stars alone
 * and ends there; the episodes kind also asks the previous stage's condition, which can lead
 * through a chain of stages. The visited list travels along that chain to stop it from running in
 * a circle.
 */
#include "adventure/ConditionUnlockStage.h"

#include <algorithm>

#include "adventure/AdventureModeManager.h"
#include "adventure/StageSettings.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/AsciiText.h"

namespace tarnvale {

namespace {
// The parts are views into the text, so the caller must keep it alive. "1-12-3" gives 1, 12 and 3;
// a dash at the end adds an empty part, and an empty text gives one empty part.
std::vector<std::string_view> ConditionUnlockParts(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dash = text.find('-', start);
        parts.push_back(text.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start));
        if (dash == std::string_view::npos) break;
        start = dash + 1;
    }
    return parts;
}

// A list shorter than the episodes list gives no number for the missing place, just like a part
// that cannot be read.
std::optional<int> ConditionUnlockNumber(const std::vector<std::string_view>& parts, std::size_t k) {
    if (k >= parts.size()) return std::nullopt;
    return TextFormat::ParseInt32(parts[k]);
}
}  // namespace

bool ConditionUnlockStage::IsDone() const {
    std::vector<std::string> visited;
    return IsDone(visited);
}

bool StagesConditionUnlockStage::Init(const StageSettings& parent, const Values& values) {
    parentStage_ = parent.Id();
    stages_.clear();
    if (!values[0] || values[0]->empty()) return true;  // always open
    // The texts stay alive while their parts are read.
    const std::string stagesText = values[1].value_or("");
    const std::string typesText = values[2].value_or("");
    const std::string starsText = values[3].value_or("");
    const std::vector<std::string_view> episodes = ConditionUnlockParts(*values[0]);
    const std::vector<std::string_view> stages = ConditionUnlockParts(stagesText);
    const std::vector<std::string_view> types = ConditionUnlockParts(typesText);
    const std::vector<std::string_view> stars = ConditionUnlockParts(starsText);
    // Records gather here first, so a bad number further on leaves no partial list in stages_.
    std::vector<StageConditionContainer> read;
    // The lists go by position: episodes "1-2", stages "5-3" and stars "2-3" ask for 2 stars on
    // stage 5 of episode 1 and 3 stars on stage 3 of episode 2.
    for (std::size_t k = 0; k < episodes.size(); ++k) {
        const std::optional<int> episode = ConditionUnlockNumber(episodes, k);
        const std::optional<int> stage = ConditionUnlockNumber(stages, k);
        const std::optional<int> amount = ConditionUnlockNumber(stars, k);
        if (!episode || !stage || !amount) return false;
        StageConditionContainer record{*episode, *stage, StageType::Normal, *amount};
        const std::optional<StageType> type = k < types.size() ? ParseStageType(types[k]) : std::optional<StageType>{};
        // A missing or unknown type is not fatal: the record keeps Normal and the text is logged.
        if (type) {
            record.type = *type;
        } else {
            Console::DebugError("StagesConditionUnlockStage", "Init( episod, serialization )",
                                "Unsupport stage condition type -", values[2].value_or(""));
        }
        read.push_back(record);
    }
    stages_ = std::move(read);
    return true;
}

bool StagesConditionUnlockStage::IsDone(std::vector<std::string>& /*visited*/) const {
    if (stages_.empty()) return true;
    const AdventureModeManager* adventure = AdventureModeManager::ExistingInstance();
    if (adventure == nullptr) return false;
    for (const StageConditionContainer& record : stages_) {
        // All records must hold, so the first one short of stars settles the answer.
        if (adventure->GetStageInfo(record.episode, record.stage, record.type).StarsCount() < record.amountStars) {
            return false;
        }
    }
    return true;
}

bool EpisodesConditionUnlockStage::Init(const StageSettings& parent, const Values& values) {
    parentStage_ = parent.Id();
    episodes_.clear();
    if (!values[0] || values[0]->empty()) return true;
    // The order differs from the stages kind: the stars come first, then the previous episode, its
    // stage, and the list of episodes to count.
    const std::optional<int> amount = TextFormat::ParseInt32(*values[0]);
    const std::optional<int> episode = TextFormat::ParseInt32(values[1].value_or(""));
    const std::optional<int> stage = TextFormat::ParseInt32(values[2].value_or(""));
    std::vector<int> episodes;
    const std::string episodesText = values[3].value_or("");
    for (std::string_view part : ConditionUnlockParts(episodesText)) {
        const std::optional<int> number = TextFormat::ParseInt32(part);
        if (!number) return false;
        episodes.push_back(*number);
    }
    if (!amount || !episode || !stage) return false;
    amountStars_ = *amount;
    previousEpisode_ = *episode;
    previousStage_ = *stage;
    episodes_ = std::move(episodes);
    return true;
}

int EpisodesConditionUnlockStage::CurrentStars() const {
    const AdventureModeManager* adventure = AdventureModeManager::ExistingInstance();
    if (adventure == nullptr) return 0;
    int stars = 0;
    // An episode listed twice is counted twice.
    for (int episode : episodes_) {
        for (const StageInfo& info : adventure->GetStagesInfoByEpisod(episode)) stars += info.StarsCount();
    }
    return stars;
}

bool EpisodesConditionUnlockStage::IsDone(std::vector<std::string>& visited) const {
    const AdventureModeManager* adventure = AdventureModeManager::ExistingInstance();
    if (adventure == nullptr) return false;
    // A loop of conditions back to this stage never opens it.
    if (std::find(visited.begin(), visited.end(), parentStage_) != visited.end()) return false;
    // Noted before moving on to the previous stage: if A asks B and B asks A, the second visit to
    // A finds its id and gives false.
    visited.push_back(parentStage_);
    const StageSettings* previous = adventure->FindStage(previousEpisode_, previousStage_, StageType::Normal);
    if (previous == nullptr) return false;
    const ConditionUnlockStage* condition = previous->ConditionUnlock();
    // A previous stage without a condition counts as open.
    if (condition != nullptr && !condition->IsDone(visited)) return false;
    // The total alone is not enough: with 15 asked and 20 held, the stage stays locked until the
    // previous stage has a star of its own.
    return CurrentStars() >= amountStars_ && adventure->GetStageInfo(*previous).StarsCount() >= 1;
}

}  // namespace tarnvale
