/*
 * Checks the one-line text that each kind of balance change gives for itself. The text is the
 * kind's name, the current value, the amount and then the kind's own fields, joined by commas; the
 * plain base kind leaves the name out. Small kinds declared here call SerializeAs with different
 * field types, and a table of cases compares their text and that of the profile's kinds with exact
 * strings.
 */
#include "profile/ReasonChange.h"

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "combat/HeroType.h"
#include "profile/CheatsReasonChange.h"
#include "profile/DailyQuestDoneReasonChange.h"
#include "profile/OrderDeliveryReasonChange.h"

namespace tarnvale::test {
namespace {

// Kinds as the other subsystems declare them: nested in their owner, with
// fields of each kind the text form knows.
struct Enemy {
    // Adds no field of its own, so SerializeAs gets only the name. The name is written out by
    // hand, with the owner and the class joined by a plus sign, so renaming the class does not
    // change the text.
    class KillEnemyReasonChange final : public ReasonChange {
    public:
        using ReasonChange::ReasonChange;
        std::string Serialize() const override { return SerializeAs("Enemy+KillEnemyReasonChange"); }
    };
};

struct FastExchangeControl {
    // Carries a float behind the two base numbers. In the table 1.0f / 3 comes out as 0.3333333,
    // seven digits after the point.
    class FastExchangeRuneReasonChange final : public ReasonChange {
    public:
        FastExchangeRuneReasonChange(int currentValue, int changeAmount, float rate)
            : ReasonChange(currentValue, changeAmount), rate_(rate) {}
        std::string Serialize() const override {
            return SerializeAs("FastExchangeControl+FastExchangeRuneReasonChange", rate_);
        }

    private:
        float rate_;
    };
};

// Passes an int, an enum and a text in one call, to show that their order is kept and that the
// enum is written by its name: "3,Fox,a".
class MixedFieldsReasonChange final : public ReasonChange {
public:
    using ReasonChange::ReasonChange;
    std::string Serialize() const override {
        return SerializeAs("MixedFieldsReasonChange", 3, HeroType::Fox, std::string("a"));
    }
};

// One row of the table. It holds a factory and not a finished object, because GoogleTest copies
// parameters and a unique_ptr cannot be copied.
struct TextCase {
    const char* name;
    std::function<std::unique_ptr<ReasonChange>()> make;
    const char* text;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in messages;
// without it the struct would be shown as raw bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class ReasonChangeTextTest : public ::testing::TestWithParam<TextCase> {};

// The call goes through a base pointer, so a kind that failed to override Serialize would give the
// base text and fail.
TEST_P(ReasonChangeTextTest, SerializesAsTheLogAndTheServerReadIt) {
    EXPECT_EQ(GetParam().make()->Serialize(), GetParam().text);
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// or underscores. In the last row "a,b;c;,d" loses its commas and semicolons and becomes "abcd",
// so the field count stays at four.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ReasonChangeTextTest,
    ::testing::Values(
        TextCase{"Base", [] { return std::make_unique<ReasonChange>(250, -40); }, "250,-40"},
        TextCase{"NestedWithoutFields", [] { return std::make_unique<Enemy::KillEnemyReasonChange>(120, 15); },
                 "Enemy+KillEnemyReasonChange,120,15"},
        TextCase{
            "OrderDelivery",
            [] { return std::make_unique<OrderDeliveryReasonChange>(200, 5, "com.morrowick.tarnvale.rune_pack_xxs"); },
            "OrderDeliveryReasonChange,200,5,com.morrowick.tarnvale.rune_pack_xxs"},
        TextCase{"Cheats", [] { return std::make_unique<CheatsReasonChange>(0, 10000, "use Add10000Gold cheat"); },
                 "CheatsReasonChange,0,10000,use Add10000Gold cheat"},
        TextCase{"DailyQuestDone", [] { return std::make_unique<DailyQuestDoneReasonChange>(7, 30, "quest_3"); },
                 "DailyQuestDoneReasonChange,7,30,quest_3"},
        TextCase{"FloatField",
                 [] { return std::make_unique<FastExchangeControl::FastExchangeRuneReasonChange>(10, -3, 1.0f / 3); },
                 "FastExchangeControl+FastExchangeRuneReasonChange,10,-3,0.3333333"},
        TextCase{"IntEnumAndTextFields", [] { return std::make_unique<MixedFieldsReasonChange>(1, 2); },
                 "MixedFieldsReasonChange,1,2,3,Fox,a"},
        // Own fields cannot split the log into more entries or shift its numbers.
        TextCase{"SeparatorsInOwnFieldsAreRemoved",
                 [] { return std::make_unique<DailyQuestDoneReasonChange>(5, 1, "a,b;c;,d"); },
                 "DailyQuestDoneReasonChange,5,1,abcd"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace tarnvale::test
