/*
 * Ties a required level to a component that is both levelled and shown, and tells whether that
 * level is reached. The component is held by Ref, and Item and Name look up its interfaces on each
 * call, so a vanished item leaves the condition unmet. The static methods read a list as
 * alternatives, and from_json builds a condition from template data.
 */
#include "abilities/LevelCondition.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/ComponentRegistry.h"
#include "profile/LocalizationExtentions.h"

namespace tarnvale {

namespace {

// ILevel and IInfo share no base with each other, so each needs its own run-time cast. A null
// candidate fails both.
bool IsLevelledItem(engine::Component* candidate) {
    return dynamic_cast<ILevel*>(candidate) != nullptr && dynamic_cast<IInfo*>(candidate) != nullptr;
}

}  // namespace

LevelCondition::LevelCondition(engine::Component& parentInfo, int needLevel) : needLevel_(needLevel) {
    if (!IsLevelledItem(&parentInfo)) {
        // A refused item leaves parentInfo_ empty, so IsDone() stays false and the condition never
        // unlocks anything by itself.
        Console::Error("LevelCondition", "LevelCondition()", "the item is neither levelled nor shown; ignored");
        return;
    }
    parentInfo_ = &parentInfo;
}

const ILevel* LevelCondition::Item() const { return dynamic_cast<const ILevel*>(parentInfo_.Get()); }

bool LevelCondition::IsDone() const {
    const ILevel* item = Item();
    // Reaching the level is enough: with needLevel_ 2, level 1 fails and level 2 passes.
    return item != nullptr && item->Level() >= needLevel_;
}

std::string LevelCondition::Name() const {
    const auto* info = dynamic_cast<const IInfo*>(parentInfo_.Get());
    return info == nullptr ? std::string{} : info->Name();
}

bool LevelCondition::IsAvailable(const std::vector<LevelCondition>& conditions) {
    if (conditions.empty()) return true;
    for (const LevelCondition& condition : conditions) {
        if (condition.IsDone()) return true;
    }
    return false;
}

std::string LevelCondition::AvailableDescription(const std::vector<LevelCondition>& conditions) {
    if (conditions.empty()) return {};
    const std::string format = LocalizationExtentions::Localized(AVAILABLE_ONE_DESCRIPTION_LOCALIZE_KEY);
    // The lambda borrows the format string, which is sound because it is used only inside this
    // function. The name fills the first place and the level the second.
    const auto line = [&format](const LevelCondition& condition) {
        return TextFormat::Format(format, {condition.Name(), std::to_string(condition.NeedLevel())});
    };
    std::string text = line(conditions.front());
    for (std::size_t i = 1; i < conditions.size(); ++i) {
        // The joining word ends the earlier line, so two conditions give the first line, a space,
        // the word, a line break and the second line.
        text += " " + LocalizationExtentions::Localized(AVAILABLE_OR_DESCRIPTION_LOCALIZE_KEY) + "\n" +
                line(conditions[i]);
    }
    return text;
}

void from_json(const nlohmann::json& j, LevelCondition& condition) {
    // Starting from a fresh condition keeps an earlier item or level from surviving in a reused
    // object.
    condition = LevelCondition{};
    condition.needLevel_ = j.value("needLevel", 1);
    // A missing "item" key makes at() throw, whereas a missing "needLevel" above falls back to 1.
    // An unresolved object and one without a fitting component both end in the error below.
    engine::GameObject* object = engine::detail::ResolveReference(j.at("item"));
    engine::Component* item = object == nullptr ? nullptr : engine::detail::FindReferencedComponent(*object, IsLevelledItem);
    if (item == nullptr) throw nlohmann::json::other_error::create(501, "the condition's item is no levelled item", &j);
    condition.parentInfo_ = item;
}

void to_json(nlohmann::json& j, const LevelCondition& condition) {
    j = nlohmann::json{{"item", nullptr}, {"needLevel", condition.NeedLevel()}};
}

}  // namespace tarnvale
