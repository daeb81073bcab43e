#pragma once

namespace tarnvale {

// The analytics side of the game. For now it only keeps the spending totals
// in the stored preferences; events and profiles come with analytics.
class AnalyticsManager final {
public:
    // Gold and runes spent over the device's life ("Spent_gold", "Spent_rune").
    static int SpentGold();
    static void SetSpentGold(int value);
    static int SpentRune();
    static void SetSpentRune(int value);
};

}  // namespace tarnvale
