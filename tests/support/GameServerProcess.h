#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace tarnvale::test {

// The loopback game server (tools/game-server, Node) as a child process.
// Commands go to its stdin as JSON lines; everything it reports (HTTP
// requests, handshakes, opens, every frame it received with its envelope
// decoded by protobufjs, closes) is collected from its stdout. The server
// binds 127.0.0.1 on a free port and exits when its stdin closes, so it
// dies with the test; the destructor also waits for it (bounded) and kills
// it if it lingers.
class GameServerProcess {
public:
    using Json = nlohmann::json;
    using Predicate = std::function<bool(const Json&)>;

    struct Options {
        std::vector<std::string> extraArgs;  // e.g. "--tls-cert", path, "--tls-key", path
        std::chrono::milliseconds startTimeout{15000};
    };

    GameServerProcess();
    explicit GameServerProcess(Options options);
    ~GameServerProcess();
    GameServerProcess(const GameServerProcess&) = delete;
    GameServerProcess& operator=(const GameServerProcess&) = delete;

    // True once the server reported its port.
    bool IsRunning() const { return port_ != 0; }
    // Why it didn't start, for test messages.
    const std::string& StartError() const { return startError_; }
    std::uint16_t Port() const { return port_; }
    // "http://127.0.0.1:<port>" (or https with a certificate).
    std::string BaseUrl() const;
    // "ws://127.0.0.1:<port>/socket.io/1/websocket/<sid>" (or wss).
    std::string WebSocketUrl(const std::string& sid) const;

    // Writes one command line; false when the server is gone.
    bool Send(const Json& command);
    // Writes text that is already command lines, each ending in '\n' (many
    // commands made up front go out in one write); false when the server is gone.
    bool SendLines(const std::string& lines);
    // Sends the command with a sequence number and waits for its "done" line.
    std::optional<Json> Run(Json command, std::chrono::milliseconds timeout = std::chrono::seconds(10));

    // Every event line so far, in order.
    std::vector<Json> Events() const;
    std::vector<Json> EventsOf(const std::string& event) const;
    // The first event (from index `from`) of that kind matching `predicate`.
    std::optional<Json> WaitFor(const std::string& event, std::chrono::milliseconds timeout,
                                const Predicate& predicate = {}, std::size_t from = 0);
    // Waits until at least `count` events of that kind have arrived.
    bool WaitForCount(const std::string& event, std::size_t count, std::chrono::milliseconds timeout);

    // ---- the client's events as this server saw them ----
    // Every frame that carried an event, in order.
    std::vector<Json> SentEvents() const;
    // Those carrying that event.
    std::vector<Json> SentEventsNamed(const std::string& name) const;
    // The events' names, from the `from`-th frame on.
    std::vector<std::string> SentNames(std::size_t from = 0) const;
    // For WaitFor: a frame carrying that event.
    static Predicate EventNamed(std::string name);

    // ---- scripting the server's side ----
    // Sends the client an event with its record; true once written out.
    bool SendEvent(const std::string& name, const std::string& type, const Json& record);
    // From now on every `when` the client sends is answered with `name` and
    // `record`, plus the request's fields named in `echo` ({field: requestField}).
    bool Answer(const std::string& when, const std::string& name, const std::string& type, const Json& record,
                const Json& echo = Json::object());

    // Lets the WebSocket upgrade at /socket.io/1/websocket/<sid> through
    // without a handshake request first.
    bool AllowSid(const std::string& sid);

private:
    void ReadLoop(int fd);

    Options options_;
    pid_t pid_ = -1;
    int stdinFd_ = -1;
    std::uint16_t port_ = 0;
    bool tls_ = false;
    int sequence_ = 0;
    std::string startError_;
    std::thread reader_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Json> events_;
    bool ended_ = false;
};

// Runs a program (no shell) with a bounded wait; true when it exited with 0.
bool RunProgram(const std::vector<std::string>& argv, std::chrono::milliseconds timeout);

// A self-signed certificate and key made by the openssl command line in
// `directory`, valid for the given subjectAltName ("IP:127.0.0.1",
// "DNS:example.test"). Paths are empty when openssl failed.
struct SelfSignedCertificate {
    std::string certificatePath;
    std::string keyPath;
    std::string certificatePem;
};
SelfSignedCertificate MakeSelfSignedCertificate(const std::string& directory, const std::string& subjectAltName);

}  // namespace tarnvale::test
