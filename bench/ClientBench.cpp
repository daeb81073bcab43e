// The socket.io client against the loopback game server: what an idle open
// connection costs, and 10,000 events each way.
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "net/Client.h"
#include "platform/engine/Log.h"
#include "records/protocol/BattleRecords.h"
#include "tests/support/GameServerProcess.h"
#include "tests/support/HexText.h"

namespace {

using namespace tarnvale;
using namespace std::chrono_literals;
using test::GameServerProcess;
using test::VarintHex;
using Json = GameServerProcess::Json;
using Clock = std::chrono::steady_clock;

// The process clock adds up the time of all threads, so a difference of two readings can exceed
// the wall time between them when several threads are busy.
double ProcessCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// The client's log lines go to a capture for the benchmark's life, so they
// neither flood the report nor outlive it.
struct CapturedLog {
    // The sink is a member, so it is ready before the constructor's body registers it and is still
    // alive when the destructor's body takes it out of the log.
    engine::CaptureLogSink sink;
    CapturedLog() { engine::Log::SetSink(&sink); }
    ~CapturedLog() { engine::Log::SetSink(nullptr); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
};

// A connected client, or an error text.
struct Connected {
    std::unique_ptr<Client> client;
    std::string error;
};

// Waits until the socket is open or ten seconds have passed, looking once a millisecond. Callers
// have to test `error` and not `client`: after a timeout the client is set as well, while a server
// that did not start leaves it null.
Connected Connect(GameServerProcess& server) {
    Connected made;
    if (!server.IsRunning()) {
        made.error = "the loopback game server did not start: " + server.StartError();
        return made;
    }
    made.client = std::make_unique<Client>(server.BaseUrl(), 3, GameServer{});
    made.client->Connect();
    const auto deadline = Clock::now() + 10s;
    while (made.client->ReadyState() != platform::WebSocketState::Open && Clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    if (made.client->ReadyState() != platform::WebSocketState::Open) {
        made.error = "the client did not connect";
    }
    return made;
}

// CPU of the whole process (client threads, socket thread, watchdog) while
// an open connection sits idle for 2 s. Target: under 2 % of one core.
void BM_ClientIdleOpenCpu(benchmark::State& state) {
    // Declared before the server and the client, so it is destroyed after them and still takes the
    // lines they log while closing.
    const CapturedLog logged;
    GameServerProcess server;
    auto connected = Connect(server);
    if (!connected.error.empty()) {
        state.SkipWithError(connected.error.c_str());
        return;
    }
    double percent = 0;
    for (auto _ : state) {
        const double cpuStart = ProcessCpuSeconds();
        const auto wallStart = Clock::now();
        std::this_thread::sleep_for(2s);
        // The wall time is measured too, since a sleep may last longer than asked. With 0.03 s of
        // CPU over 2.0 s the result is 1.5 %.
        const double cpu = ProcessCpuSeconds() - cpuStart;
        const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
        percent = 100.0 * cpu / wall;
        state.SetIterationTime(wall);
    }
    state.counters["cpu_percent_of_one_core"] = percent;
    if (percent >= 2.0) {
        state.SkipWithError("idle open client used 2 % of a core or more");
    }
}
BENCHMARK(BM_ClientIdleOpenCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// 10,000 events from the client and 10,000 from the server, each checked
// complete and in order at the other end.
void BM_ClientTenThousandEventsEachWay(benchmark::State& state) {
    constexpr int kEvents = 10000;
    const CapturedLog logged;
    GameServerProcess server;
    auto connected = Connect(server);
    if (!connected.error.empty()) {
        state.SkipWithError(connected.error.c_str());
        return;
    }
    Client& client = *connected.client;
    std::vector<int> received;
    received.reserve(kEvents);
    // A message without data or one that does not decode is stored as -1. It still counts towards
    // the total, so the wait ends, and the order check then fails because no expected id is
    // negative.
    const bool bound = client.AddOn("down", [&received](const IMessage& message) {
        const auto data = message.GetData();
        const auto record = data ? ProtoLoader::Deserialize<InProtoDestroyEnemy>(*data)
                                 : ProtoResult<InProtoDestroyEnemy>(ProtoError{});
        received.push_back(record ? record->personId : -1);
    });
    if (!bound) {
        state.SkipWithError("the handler of \"down\" was not bound");
        return;
    }
    // Server commands prepared up front, so writing them costs the client nothing.
    std::string commands;
    // Ids start at 1, so the event at index i has to carry i + 1. Each command is one JSON line
    // ended by a newline.
    for (int i = 1; i <= kEvents; ++i) {
        commands +=
            Json{{"cmd", "event"}, {"name", "down"}, {"argsHex", "08" + VarintHex(static_cast<std::uint32_t>(i))}}
                .dump();
        commands += '\n';
    }
    client.DequeuAllReceivedMessages();  // "open"

    bool complete = true;
    std::string why;
    for (auto _ : state) {
        // The clock covers both directions at once: the server's commands are handed over first,
        // then the client emits its own events while the others may be arriving.
        const auto start = Clock::now();
        server.SendLines(commands);
        for (int i = 1; i <= kEvents; ++i) {
            // The last argument alternates, 1 for odd ids and 0 for even ones, and is compared
            // with the priority in the server's frames below.
            client.Emit("up", OutProtoEnemyIsDead(i), i % 2);
        }
        const auto deadline = start + 60s;
        while (static_cast<int>(received.size()) < kEvents && Clock::now() < deadline) {
            // Sleeps only when nothing was waiting, so a steady flow of messages is taken without
            // pauses.
            if (client.DequeuReceivedMessages(kEvents) == 0) {
                std::this_thread::sleep_for(100us);
            }
        }
        const bool allUp = server.WaitForCount("frame", kEvents, 60s);
        // Set before the checks, so comparing 20,000 events does not count as transfer time.
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());

        if (static_cast<int>(received.size()) != kEvents) {
            complete = false;
            why = "server to client: " + std::to_string(received.size()) + " of " + std::to_string(kEvents);
        }
        // Runs only when the count was right, which keeps the index within `received`. `complete`
        // also ends the loop at the first mismatch, so `why` keeps the earliest reason.
        for (int i = 0; complete && i < kEvents; ++i) {
            if (received[static_cast<std::size_t>(i)] != i + 1) {
                complete = false;
                why = "server to client out of order at " + std::to_string(i);
            }
        }
        const auto frames = server.EventsOf("frame");
        if (complete && (!allUp || static_cast<int>(frames.size()) != kEvents)) {
            complete = false;
            why = "client to server: " + std::to_string(frames.size()) + " of " + std::to_string(kEvents);
        }
        for (int i = 0; complete && i < kEvents; ++i) {
            // A missing envelope or field falls back to an empty object, an empty text or -1. None
            // of these matches an expected value, so it is reported as a mismatch at that index.
            const auto& envelope = frames[static_cast<std::size_t>(i)].value("envelope", Json::object());
            if (envelope.value("argsHex", "") != "08" + VarintHex(static_cast<std::uint32_t>(i + 1)) ||
                envelope.value("priority", -1) != (i + 1) % 2) {
                complete = false;
                why = "client to server out of order at " + std::to_string(i);
            }
        }
    }
    state.counters["events_each_way"] = kEvents;
    if (!complete) {
        state.SkipWithError(why.c_str());
    }
    connected.client.reset();  // before `received`, which its handler fills
}
// `received` is not emptied between iterations, so the count and order checks hold for a single
// one only.
BENCHMARK(BM_ClientTenThousandEventsEachWay)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
