/*
 * Runs the game server script as a child process, sends it JSON commands on its stdin and collects
 * the JSON lines it prints. The constructor spawns it, starts a reader thread and waits for the
 * "listening" event that carries the port; a failure is left in startError_ instead of being
 * thrown. The reader appends to events_ under mutex_ and signals changed_, and the queries and
 * waits work on that same list. Run numbers each command and waits for the "done" event with that
 * number. Two free functions run a program to its end and make a test certificate.
 */
#include "tests/support/GameServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

// POSIX leaves this declaration to the program. Spawn passes it on, so children inherit the
// environment of the test.
extern char** environ;

#ifndef TARNVALE_NODE_EXECUTABLE
// The build may define this and the two macros below. The bare names used as fallbacks work
// because posix_spawnp searches PATH.
#define TARNVALE_NODE_EXECUTABLE "node"
#endif
#ifndef TARNVALE_GAME_SERVER_SCRIPT
#define TARNVALE_GAME_SERVER_SCRIPT TARNVALE_SOURCE_DIR "/tools/game-server/server.js"
#endif
#ifndef TARNVALE_OPENSSL_PATH
#define TARNVALE_OPENSSL_PATH "openssl"
#endif

namespace tarnvale::test {

namespace {

using Clock = std::chrono::steady_clock;

// Spawns argv with the given child ends of stdin/stdout/stderr (-1: inherit).
pid_t Spawn(const std::vector<std::string>& argv, int childIn, int childOut, int childErr = -1) {
    // The dup2 actions run in the child. A duplicate made this way does not carry the
    // close-on-exec flag, so the pipe ends survive there only as standard streams.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (childIn >= 0) {
        posix_spawn_file_actions_adddup2(&actions, childIn, STDIN_FILENO);
    }
    if (childOut >= 0) {
        posix_spawn_file_actions_adddup2(&actions, childOut, STDOUT_FILENO);
    }
    if (childErr >= 0) {
        posix_spawn_file_actions_adddup2(&actions, childErr, STDERR_FILENO);
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& arg : argv) {
        // posix_spawnp wants non-const pointers but does not change the strings. They point into
        // argv, which outlives the call.
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    // The argument list must end in a null pointer.
    args.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// Waits for the child up to `timeout`, then kills it. Answers its exit status.
int Reap(pid_t pid, std::chrono::milliseconds timeout) {
    // waitpid has no timeout of its own, so the child is polled every 10 ms until the deadline.
    const auto deadline = Clock::now() + timeout;
    int status = 0;
    while (Clock::now() < deadline) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            return status;
        }
        // An error other than an interruption means that there is no such child to wait for, and
        // polling on would not help.
        if (done < 0 && errno != EINTR) {
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    // SIGKILL cannot be ignored, so this blocking wait ends soon. It is needed to collect the
    // child, which would otherwise remain as a zombie.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return -1;
}

}  // namespace

GameServerProcess::GameServerProcess() : GameServerProcess(Options{}) {}

// Each failing branch closes the descriptors opened so far, since the destructor knows only
// stdinFd_, pid_ and reader_.
GameServerProcess::GameServerProcess(Options options) : options_(std::move(options)) {
    for (const auto& arg : options_.extraArgs) {
        // The flag only switches the URL schemes to https and wss. The certificate arguments
        // themselves go to the server with the others.
        if (arg == "--tls-cert") {
            tls_ = true;
        }
    }
    int in[2];
    int out[2];
    // Without O_CLOEXEC the child would also inherit the write end of its own stdin, and closing
    // ours would never show it an end of input.
    if (pipe2(in, O_CLOEXEC) != 0) {
        startError_ = "pipe failed";
        return;
    }
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        startError_ = "pipe failed";
        return;
    }
    std::vector<std::string> argv{TARNVALE_NODE_EXECUTABLE, TARNVALE_GAME_SERVER_SCRIPT};
    argv.insert(argv.end(), options_.extraArgs.begin(), options_.extraArgs.end());
    pid_ = Spawn(argv, in[0], out[1]);
    // The parent must give up the child's ends. With out[1] still open here, the reader would
    // never see the end of the output.
    close(in[0]);
    close(out[1]);
    if (pid_ < 0) {
        close(in[1]);
        close(out[0]);
        startError_ = std::string("cannot start ") + TARNVALE_NODE_EXECUTABLE;
        return;
    }
    stdinFd_ = in[1];
    // A server that dies must not kill the test with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    // The thread takes over the read end and closes it when ReadLoop finishes. It has to run
    // before the wait below, because nothing else fills events_.
    reader_ = std::thread([this, fd = out[0]] { ReadLoop(fd); });

    auto listening = WaitFor("listening", options_.startTimeout);
    if (listening && listening->contains("port")) {
        port_ = listening->at("port").get<std::uint16_t>();
    } else {
        startError_ = "the game server did not report its port";
    }
}

// The order matters. Closing stdin gives the server its end of input, and Reap allows it 5 s
// before killing it. Only when the process is gone does its end of the output pipe close, which
// lets ReadLoop return and the join finish. Joining first could block for as long as the server
// runs.
GameServerProcess::~GameServerProcess() {
    if (stdinFd_ >= 0) {
        close(stdinFd_);
        stdinFd_ = -1;
    }
    if (pid_ > 0) {
        Reap(pid_, std::chrono::seconds(5));
    }
    if (reader_.joinable()) {
        reader_.join();
    }
}

void GameServerProcess::ReadLoop(int fd) {
    // Holds the unfinished line between reads, since a read may stop anywhere. One and a half
    // lines yield one event, and the half waits for its newline. A piece still unfinished when the
    // output ends is dropped.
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
        while ((newline = pending.find('\n')) != std::string::npos) {
            const std::string line = pending.substr(0, newline);
            pending.erase(0, newline + 1);
            // The false turns parse exceptions off, so a plain text line gives a discarded value.
            // It is kept as an "unparsed" event, which leaves it visible in Events.
            Json event = Json::parse(line, nullptr, false);
            if (event.is_discarded()) {
                event = Json{{"event", "unparsed"}, {"line", line}};
            }
            {
                std::lock_guard lock(mutex_);
                events_.push_back(std::move(event));
            }
            changed_.notify_all();
        }
    }
    close(fd);
    {
        // Set under the lock so that a waiter cannot check the flag, miss the change and then
        // sleep until its deadline.
        std::lock_guard lock(mutex_);
        ended_ = true;
    }
    changed_.notify_all();
}

std::string GameServerProcess::BaseUrl() const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

std::string GameServerProcess::WebSocketUrl(const std::string& sid) const {
    return std::string(tls_ ? "wss" : "ws") + "://127.0.0.1:" + std::to_string(port_) + "/socket.io/1/websocket/" + sid;
}

bool GameServerProcess::Send(const Json& command) { return SendLines(command.dump() + "\n"); }

// A pipe may accept only part of the data, so the loop continues from what was written. With
// SIGPIPE ignored, a server that has gone shows up as a failed write and the answer is false.
bool GameServerProcess::SendLines(const std::string& lines) {
    if (stdinFd_ < 0) {
        return false;
    }
    std::size_t written = 0;
    while (written < lines.size()) {
        const ssize_t n = write(stdinFd_, lines.data() + written, lines.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// No value means that the command could not be sent, or that no "done" with its number came before
// the timeout or the end of the output. A "done" for another command is passed over.
std::optional<GameServerProcess::Json> GameServerProcess::Run(Json command, std::chrono::milliseconds timeout) {
    int seq;
    {
        std::lock_guard lock(mutex_);
        seq = ++sequence_;
    }
    command["seq"] = seq;
    if (!Send(command)) {
        return std::nullopt;
    }
    return WaitFor("done", timeout, [seq](const Json& e) { return e.value("seq", -1) == seq; });
}

bool GameServerProcess::AllowSid(const std::string& sid) {
    return Run(Json{{"cmd", "allowSid"}, {"sid", sid}}).has_value();
}

std::vector<GameServerProcess::Json> GameServerProcess::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<GameServerProcess::Json> GameServerProcess::EventsOf(const std::string& event) const {
    std::vector<Json> matching;
    std::lock_guard lock(mutex_);
    for (const auto& e : events_) {
        if (e.value("event", "") == event) {
            matching.push_back(e);
        }
    }
    return matching;
}

std::vector<GameServerProcess::Json> GameServerProcess::SentEvents() const {
    std::vector<Json> out;
    // EventsOf returns copies, so moving frames out of them leaves events_ untouched.
    for (Json& frame : EventsOf("frame")) {
        if (frame.contains("envelope") && frame["envelope"].contains("name")) out.push_back(std::move(frame));
    }
    return out;
}

std::vector<GameServerProcess::Json> GameServerProcess::SentEventsNamed(const std::string& name) const {
    std::vector<Json> out;
    const Predicate named = EventNamed(name);
    for (Json& frame : EventsOf("frame")) {
        if (named(frame)) out.push_back(std::move(frame));
    }
    return out;
}

// The index counts all frames, not just named ones. For the frames unnamed, A, B, a start of 1
// gives A and B, and a start of 2 gives B.
std::vector<std::string> GameServerProcess::SentNames(std::size_t from) const {
    std::vector<std::string> names;
    const std::vector<Json> frames = EventsOf("frame");
    for (std::size_t i = from; i < frames.size(); ++i) {
        const Json& frame = frames[i];
        if (frame.contains("envelope") && frame["envelope"].contains("name"))
            names.push_back(frame["envelope"]["name"].get<std::string>());
    }
    return names;
}

// The predicate owns its copy of the name, so it can outlive the caller's string.
GameServerProcess::Predicate GameServerProcess::EventNamed(std::string name) {
    return [name = std::move(name)](const Json& frame) {
        return frame.contains("envelope") && frame["envelope"].value("name", "") == name;
    };
}

bool GameServerProcess::SendEvent(const std::string& name, const std::string& type, const Json& record) {
    return Run(Json{{"cmd", "send"}, {"name", name}, {"type", type}, {"record", record}}).has_value();
}

bool GameServerProcess::Answer(const std::string& when, const std::string& name, const std::string& type,
                               const Json& record, const Json& echo) {
    return Run(Json{{"cmd", "answer"},
                    {"when", when},
                    {"name", name},
                    {"type", type},
                    {"record", record},
                    {"echo", echo}})
        .has_value();
}

// The scan begins at `from` and not at the newest event, so an answer that arrived before the call
// is still found. The match is returned as a copy, because the list can grow and move once the
// lock is released. The predicate runs with mutex_ held and must stay off the methods that lock
// it.
std::optional<GameServerProcess::Json> GameServerProcess::WaitFor(const std::string& event,
                                                                  std::chrono::milliseconds timeout,
                                                                  const Predicate& predicate, std::size_t from) {
    // Fixed once, so a stream of unrelated events cannot prolong the wait.
    const auto deadline = Clock::now() + timeout;
    std::unique_lock lock(mutex_);
    std::size_t scanned = from;
    while (true) {
        for (; scanned < events_.size(); ++scanned) {
            const Json& e = events_[scanned];
            if (e.value("event", "") == event && (!predicate || predicate(e))) {
                return e;
            }
        }
        // Once the output has ended nothing more can arrive, so the wait is skipped. While
        // waiting, the lock is released and the reader can append.
        if (ended_ || changed_.wait_until(lock, deadline) == std::cv_status::timeout) {
            // One last look at what arrived with the wake-up.
            for (; scanned < events_.size(); ++scanned) {
                const Json& e = events_[scanned];
                if (e.value("event", "") == event && (!predicate || predicate(e))) {
                    return e;
                }
            }
            return std::nullopt;
        }
    }
}

// Counts from the first event ever received, not from the time of the call. A count of 0 is met at
// once.
bool GameServerProcess::WaitForCount(const std::string& event, std::size_t count, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    std::unique_lock lock(mutex_);
    // Events are only ever appended: each wake-up counts just the new ones,
    // so thousands of lines arriving one by one don't rescan the whole list.
    std::size_t scanned = 0;
    std::size_t seen = 0;
    auto enough = [&] {
        for (; scanned < events_.size(); ++scanned) {
            if (events_[scanned].value("event", "") == event) {
                ++seen;
            }
        }
        return seen >= count;
    };
    while (!enough()) {
        if (ended_ || changed_.wait_until(lock, deadline) == std::cv_status::timeout) {
            // Looks again, because events may have come in together with the timeout or the end.
            return enough();
        }
    }
    return true;
}

bool RunProgram(const std::vector<std::string>& argv, std::chrono::milliseconds timeout) {
    // The program's output is discarded while its stdin is inherited. If the open fails, the -1
    // makes Spawn leave the output streams as they are.
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const pid_t pid = Spawn(argv, -1, devNull, devNull);
    if (devNull >= 0) {
        close(devNull);
    }
    if (pid < 0) {
        return false;
    }
    const int status = Reap(pid, timeout);
    // Reap answers -1 for a timeout or an error, which must be ruled out before the status macros
    // are used. A program ended by a signal counts as failed too.
    return status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The file names are fixed, so a second call for the same directory replaces the first pair. The
// key is written without a passphrase (-nodes), and -batch keeps openssl from asking questions on
// the inherited stdin.
SelfSignedCertificate MakeSelfSignedCertificate(const std::string& directory, const std::string& subjectAltName) {
    SelfSignedCertificate made;
    const std::string cert = directory + "/server.crt";
    const std::string key = directory + "/server.key";
    const bool ok = RunProgram(
        {TARNVALE_OPENSSL_PATH, "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days",
         "2", "-subj", "/CN=Tarnvale Test", "-addext", "subjectAltName=" + subjectAltName, "-batch"},
        std::chrono::seconds(60));
    // The fields are filled only after success, so a failure hands back the untouched default
    // object.
    if (!ok) {
        return made;
    }
    std::ifstream in(cert);
    std::stringstream text;
    text << in.rdbuf();
    made.certificatePath = cert;
    made.keyPath = key;
    made.certificatePem = text.str();
    return made;
}

}  // namespace tarnvale::test
