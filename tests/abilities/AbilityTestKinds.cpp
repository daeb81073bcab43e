// The test ability kinds, registered once so that test templates can name them.
#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "tests/abilities/AbilityTestSupport.h"

namespace tarnvale::test {

TARNVALE_REGISTER_COMPONENT(TestPassiveAbility);
TARNVALE_REGISTER_COMPONENT(TestStrikeAbility);
TARNVALE_REGISTER_COMPONENT(TestAimedAbility);
TARNVALE_REGISTER_COMPONENT(TestAimedAnyStateAbility);
TARNVALE_REGISTER_COMPONENT(TestAuraAbility);

}  // namespace tarnvale::test
