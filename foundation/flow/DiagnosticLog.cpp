/*
 * Hands each line to one place: the sink if set, otherwise the console.
 */
#include "foundation/flow/DiagnosticLog.h"

#include <string>

#include "foundation/tools/Console.h"

namespace tarnvale {

void DiagnosticLog::Write(std::string_view line) {
    if (sink_ != nullptr) {
        sink_(line);
        return;
    }
    Console::Warning(std::string(line));
}

}  // namespace tarnvale
