// The socket.io client against the loopback game server: what an idle open
// connection costs, and 10,000 events each way.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "net/Client.h"
#include "platform/engine/Log.h"
#include "records/protocol/BattleRecords.h"

extern char** environ;

namespace {

using namespace tarnvale;
using namespace std::chrono_literals;
using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

std::string ServerScript() {
    if (const char* script = std::getenv("TARNVALE_GAME_SERVER_SCRIPT")) {
        return script;
    }
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "tools" / "game-server" / "server.js")
        .string();
}

// tools/game-server as a child: commands on stdin, one JSON event per line
// on stdout. It exits when its stdin closes.
class LoopbackServer {
public:
    LoopbackServer() {
        int in[2];
        int out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        const std::string script = ServerScript();
        std::vector<char*> argv{const_cast<char*>("node"), const_cast<char*>(script.c_str()), nullptr};
        if (posix_spawnp(&pid_, "node", &actions, nullptr, argv.data(), environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        stdin_ = in[1];
        std::signal(SIGPIPE, SIG_IGN);
        reader_ = std::thread([this, fd = out[0]] { Read(fd); });
        if (auto listening = WaitFor("listening", 1, 15s)) {
            port_ = listening->at("port").get<int>();
        }
    }

    ~LoopbackServer() {
        if (stdin_ >= 0) {
            close(stdin_);
        }
        if (pid_ > 0) {
            const auto deadline = Clock::now() + 5s;
            int status = 0;
            while (waitpid(pid_, &status, WNOHANG) == 0) {
                if (Clock::now() > deadline) {
                    kill(pid_, SIGKILL);
                    waitpid(pid_, &status, 0);
                    break;
                }
                std::this_thread::sleep_for(10ms);
            }
        }
        if (reader_.joinable()) {
            reader_.join();
        }
    }

    int Port() const { return port_; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

    void Send(const Json& command) { SendRaw(command.dump() + "\n"); }
    void SendRaw(const std::string& text) {
        std::size_t written = 0;
        while (written < text.size()) {
            const ssize_t n = write(stdin_, text.data() + written, text.size() - written);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return;
            }
            written += static_cast<std::size_t>(n);
        }
    }

    // The `count`-th event of that kind (counting from 1), within `timeout`.
    std::optional<Json> WaitFor(const std::string& event, std::size_t count, std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex_);
        const bool ok = changed_.wait_for(lock, timeout, [&] { return ended_ || Matching(event) >= count; });
        if (!ok || Matching(event) < count) {
            return std::nullopt;
        }
        std::size_t seen = 0;
        for (const auto& e : events_) {
            if (e.value("event", "") == event && ++seen == count) {
                return e;
            }
        }
        return std::nullopt;
    }

    std::vector<Json> EventsOf(const std::string& event) {
        std::lock_guard lock(mutex_);
        std::vector<Json> matching;
        for (const auto& e : events_) {
            if (e.value("event", "") == event) {
                matching.push_back(e);
            }
        }
        return matching;
    }

private:
    std::size_t Matching(const std::string& event) const {
        std::size_t n = 0;
        for (const auto& e : events_) {
            n += e.value("event", "") == event ? 1 : 0;
        }
        return n;
    }

    void Read(int fd) {
        std::string pending;
        char buffer[65536];
        while (true) {
            const ssize_t got = read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                break;
            }
            pending.append(buffer, static_cast<std::size_t>(got));
            std::size_t newline;
            std::vector<Json> parsed;
            while ((newline = pending.find('\n')) != std::string::npos) {
                Json e = Json::parse(pending.substr(0, newline), nullptr, false);
                pending.erase(0, newline + 1);
                if (!e.is_discarded() && e.value("event", "") != "done") {
                    parsed.push_back(std::move(e));
                }
            }
            {
                std::lock_guard lock(mutex_);
                for (auto& e : parsed) {
                    events_.push_back(std::move(e));
                }
            }
            changed_.notify_all();
        }
        close(fd);
        {
            std::lock_guard lock(mutex_);
            ended_ = true;
        }
        changed_.notify_all();
    }

    pid_t pid_ = -1;
    int stdin_ = -1;
    int port_ = 0;
    std::thread reader_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Json> events_;
    bool ended_ = false;
};

double ProcessCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// A connected client, or an error text.
struct Connected {
    std::unique_ptr<Client> client;
    std::string error;
};

Connected Connect(LoopbackServer& server) {
    Connected made;
    if (server.Port() == 0) {
        made.error = "the loopback game server did not start";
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

std::string VarintHex(std::uint32_t value) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    do {
        std::uint8_t byte = value & 0x7F;
        value >>= 7;
        if (value != 0) {
            byte |= 0x80;
        }
        hex.push_back(digits[byte >> 4]);
        hex.push_back(digits[byte & 15]);
    } while (value != 0);
    return hex;
}

// CPU of the whole process (client threads, socket thread, watchdog) while
// an open connection sits idle for 2 s. Target: under 2 % of one core.
void BM_ClientIdleOpenCpu(benchmark::State& state) {
    engine::CaptureLogSink log;
    engine::Log::SetSink(&log);
    LoopbackServer server;
    auto connected = Connect(server);
    if (!connected.error.empty()) {
        state.SkipWithError(connected.error.c_str());
        engine::Log::SetSink(nullptr);
        return;
    }
    double percent = 0;
    for (auto _ : state) {
        const double cpuStart = ProcessCpuSeconds();
        const auto wallStart = Clock::now();
        std::this_thread::sleep_for(2s);
        const double cpu = ProcessCpuSeconds() - cpuStart;
        const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
        percent = 100.0 * cpu / wall;
        state.SetIterationTime(wall);
    }
    state.counters["cpu_percent_of_one_core"] = percent;
    if (percent >= 2.0) {
        state.SkipWithError("idle open client used 2 % of a core or more");
    }
    connected.client.reset();
    engine::Log::SetSink(nullptr);
}
BENCHMARK(BM_ClientIdleOpenCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// 10,000 events from the client and 10,000 from the server, each checked
// complete and in order at the other end.
void BM_ClientTenThousandEventsEachWay(benchmark::State& state) {
    constexpr int kEvents = 10000;
    engine::CaptureLogSink log;
    engine::Log::SetSink(&log);
    LoopbackServer server;
    auto connected = Connect(server);
    if (!connected.error.empty()) {
        state.SkipWithError(connected.error.c_str());
        engine::Log::SetSink(nullptr);
        return;
    }
    Client& client = *connected.client;
    std::vector<int> received;
    received.reserve(kEvents);
    client.AddOn("down", [&received](const IMessage& message) {
        const auto data = message.GetData();
        const auto record = data ? ProtoLoader::Deserialize<InProtoDestroyEnemy>(*data)
                                 : ProtoResult<InProtoDestroyEnemy>(ProtoError{});
        received.push_back(record ? record->personId : -1);
    });
    // Server commands prepared up front, so writing them costs the client nothing.
    std::string commands;
    for (int i = 1; i <= kEvents; ++i) {
        commands += Json{{"cmd", "event"}, {"name", "down"}, {"argsHex", "08" + VarintHex(static_cast<std::uint32_t>(i))}}
                        .dump();
        commands += '\n';
    }
    client.DequeuAllReceivedMessages();  // "open"

    bool complete = true;
    std::string why;
    for (auto _ : state) {
        const auto start = Clock::now();
        server.SendRaw(commands);
        for (int i = 1; i <= kEvents; ++i) {
            client.Emit("up", OutProtoEnemyIsDead(i), i % 2);
        }
        const auto deadline = start + 60s;
        while (static_cast<int>(received.size()) < kEvents && Clock::now() < deadline) {
            if (client.DequeuReceivedMessages(kEvents) == 0) {
                std::this_thread::sleep_for(100us);
            }
        }
        const bool allUp = server.WaitFor("frame", kEvents, 60s).has_value();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());

        if (static_cast<int>(received.size()) != kEvents) {
            complete = false;
            why = "server to client: " + std::to_string(received.size()) + " of " + std::to_string(kEvents);
        }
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
    connected.client.reset();
    engine::Log::SetSink(nullptr);
}
BENCHMARK(BM_ClientTenThousandEventsEachWay)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
