/*
 * Puts one number on a label: gold, rune or chests. At start the label gets the profile's total,
 * and with autoUpdate on, profile events keep it current. Every route to the label ends in
 * UpdateCounterWithValue, which also remembers the number; UpdateCounter sits before it and turns
 * a negative amount into the total of the configured type. Show and Hide touch no number and only
 * drive the tween player on the same object.
 */
#include "levels/HUDCounter.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/TextFormat.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "presentation/TweensPlayer.h"
#include "profile/PlayersManager.h"

namespace tarnvale {

void to_json(nlohmann::json& j, const HUDCounter::Settings& settings) {
    j = nlohmann::json::object();
    engine::SceneData::WriteNamed(j["counterType"], settings.counterType, kCounterTypeNames);
    j["autoUpdate"] = settings.autoUpdate;
    j["counter"] = settings.counter;
}

void from_json(const nlohmann::json& j, HUDCounter::Settings& settings) {
    // Reading into a fresh Settings gives absent keys their defaults instead of the old values,
    // and a read that throws leaves the target as it was.
    HUDCounter::Settings read;
    // An unknown kind is logged and counts gold.
    if (j.contains("counterType")) {
        engine::SceneData::ReadNamed(j.at("counterType"), read.counterType, kCounterTypeNames, "counterType",
                                     HUDCounter::CounterType::Gold);
    }
    read.autoUpdate = j.value("autoUpdate", read.autoUpdate);
    if (j.contains("counter")) j.at("counter").get_to(read.counter);
    settings = read;
}

TARNVALE_REGISTER_COMPONENT(HUDCounter);

std::string ToString(HUDCounter::CounterType type) {
    for (const auto& [each, name] : kCounterTypeNames) {
        if (each == type) return name;
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

std::string HUDCounter::CounterText(CounterType type, int value) {
    const std::string number = TextFormat::AmountText(value);
    switch (type) {
        case CounterType::Gold: return "(gold) " + number;
        case CounterType::Rune: return "(rune) " + number;
        case CounterType::Chest: return number;
    }
    // Reached only by a value outside the named types, which a cast from an integer can produce;
    // it gets the bare number.
    return number;
}

void HUDCounter::OnStart() {
    // Runs before the autoUpdate test, so a counter that follows no events still starts from the
    // profile's total.
    UpdateCounter(-1);
    if (!settings_.autoUpdate) return;
    switch (settings_.counterType) {
        case CounterType::Gold:
            Listen(PlayersManager::OnGoldCountChanged, [this](int current, int) { UpdateCounterWithValue(current); });
            break;
        case CounterType::Rune:
            Listen(PlayersManager::OnRuneCountChanged, [this](int current, int) { UpdateCounterWithValue(current); });
            break;
        case CounterType::Chest:
            // The event names one kind of chest: count them all again.
            Listen(PlayersManager::OnChestsChanged, [this](const std::string&, int) { UpdateCounter(-1); });
            break;
    }
}

// Zero is a real amount: UpdateCounter(0) shows 0, while UpdateCounter(-1) asks the profile. With
// no PlayersManager to ask, the label and the remembered number stay as they were.
void HUDCounter::UpdateCounter(int amount) {
    int value = amount;
    if (amount < 0) {
        const PlayersManager* players = PlayersManager::Instance();
        if (players == nullptr) return;
        switch (settings_.counterType) {
            case CounterType::Gold: value = players->Gold(); break;
            case CounterType::Rune: value = players->Rune(); break;
            case CounterType::Chest: value = players->HowManyChestsIHave(); break;
        }
    }
    UpdateCounterWithValue(value);
}

void HUDCounter::UpdateCounterWithValue(int value) {
    ui::Label* label = settings_.counter.Get();
    if (label == nullptr) return;
    // Set only once a label is known to exist, so ShownValue() matches the last number handed to a
    // label.
    shown_ = value;
    label->SetText(CounterText(settings_.counterType, value));
}

void HUDCounter::Show(bool immediately) {
    TweensPlayer* player = GetGameObject().GetComponent<TweensPlayer>();
    if (player == nullptr) return;
    if (immediately) {
        // Being ready to play in reverse means standing at the end, which is the shown state; Hide
        // uses the opposite reset for the same reason.
        player->ResetForReversePlaying();
    } else {
        player->PlayForward();
    }
}

void HUDCounter::Hide(bool immediately) {
    TweensPlayer* player = GetGameObject().GetComponent<TweensPlayer>();
    if (player == nullptr) return;
    if (immediately) {
        player->ResetForForwardPlaying();
    } else {
        player->PlayReverse();
    }
}

}  // namespace tarnvale
