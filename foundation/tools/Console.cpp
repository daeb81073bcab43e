#include "foundation/tools/Console.h"

#include "platform/engine/AsciiText.h"
#include "platform/engine/Static.h"

namespace tarnvale {

namespace {

// The Console installed by Set(), if any; reset with the other class-level
// state, which uninstalls it first (see the destructor).
engine::Static<std::unique_ptr<Console>> installedConsole;

engine::StderrLogSink& FallbackSink() {
    static engine::StderrLogSink sink;
    return sink;
}

}  // namespace

std::string Console::ColorToHex(Rgba32 colour) {
    const unsigned char rgb[] = {colour.r, colour.g, colour.b};
    return "#" + engine::AsciiText::Hex(rgb, true);
}

void Console::Set() {
    if (installedConsole.Get()) return;
    // Lines go on to the sink that was current, which UnSet() puts back.
    installedConsole.Get().reset(new Console(engine::Log::Sink()));
    engine::Log::SetSink(installedConsole.Get().get());
}

void Console::UnSet() {
    if (!installedConsole.Get()) return;
    installedConsole.Get().reset();  // the destructor restores the earlier sink
}

bool Console::IsSet() { return installedConsole.Get() != nullptr; }

void Console::Write(engine::LogLevel level, std::string_view line) {
    engine::LogSink& target = defaultLogHandler_ != nullptr ? *defaultLogHandler_ : FallbackSink();
    target.Write(level, line);
}

Console::~Console() {
    // Never leave the engine log pointing at a dead sink.
    engine::Log::SetSink(defaultLogHandler_);
}

}  // namespace tarnvale
