/*
 * Turns a stat key into a call of the virtual read of the same name, with the switch cases
 * generated from the stat table, so the answer comes from the layer's own override.
 */
#include "combat/IParametersContainer.h"

#include "foundation/tools/Console.h"

namespace tarnvale {

double IParametersContainer::Get(Stat stat) {
    // clang-format off
#define TARNVALE_GET_BY_READ(name, type, initial) case Stat::name: return StatNumber(name());
#define TARNVALE_GET_DEFAULT(name, type, initial) case Stat::name: return StatNumber(initial);
    switch (stat) {
        TARNVALE_STATS(TARNVALE_GET_BY_READ, TARNVALE_GET_BY_READ, TARNVALE_GET_BY_READ, TARNVALE_GET_BY_READ,
                       TARNVALE_GET_DEFAULT)
    }
#undef TARNVALE_GET_DEFAULT
#undef TARNVALE_GET_BY_READ
    // clang-format on
    Console::Error("IParametersContainer", "Get()", "stat", static_cast<int>(stat), "is not in the stat table");
    // Reached only by a key without a case, since each generated case returns.
    return 0;
}

}  // namespace tarnvale
