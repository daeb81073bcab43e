/*
 * Spawns a Node child with its stdin and stdout tied to two pipes, and reads the port it prints
 * before the constructor returns. From then on port_ is the sign of a usable server: Get connects
 * only while it is not 0, and the control calls and the request list go through Get, which opens a
 * new loopback socket per call. Start-up failures are kept as text in failure_ instead of being
 * thrown. Stop clears up from a half-started state as well as a running one, which the
 * constructor's later failure paths and the destructor rely on.
 */
#include "tests/support/SettingsServerProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>

#include <nlohmann/json.hpp>

extern char** environ;

namespace tarnvale::test {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kStartTimeout = std::chrono::seconds(10);
constexpr auto kExitTimeout = std::chrono::seconds(5);

// Resets the descriptor to -1 so that a repeated call does nothing; Stop can run twice on one
// object, and closing the same number again could hit a descriptor opened since.
void CloseFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// Clamped at 0 because poll takes a negative timeout as no limit. Fractions are cut, so 1.9 ms
// left gives 1 and 0.4 ms gives 0, which ends the start loop.
int RemainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

std::string SettingsServerProcess::NodeExecutable() {
#ifdef TARNVALE_NODE_EXECUTABLE
    return TARNVALE_NODE_EXECUTABLE;
#else
    return "";
#endif
}

std::string SettingsServerProcess::ScriptPath() {
#ifdef TARNVALE_SETTINGS_SERVER_SCRIPT
    return TARNVALE_SETTINGS_SERVER_SCRIPT;
#else
    return std::string(TARNVALE_SOURCE_DIR) + "/tools/settings-server/server.js";
#endif
}

SettingsServerProcess::SettingsServerProcess(std::filesystem::path root, std::string mode, int slowMs) {
    const std::string node = NodeExecutable();
    // CMake's find_program leaves a value ending in NOTFOUND when it finds nothing, so such a path
    // is refused before it reaches posix_spawn.
    if (node.empty() || node.find("NOTFOUND") != std::string::npos) {
        failure_ = "node was not found when the build was configured";
        return;
    }
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    // O_CLOEXEC keeps the parent's ends out of the child. If the child held the write end of its
    // own stdin, closing stdinFd_ would never give it an end of file. The dup2 copies on 0 and 1
    // do not carry the flag, so they survive the exec.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
        failure_ = "pipe failed";
        CloseFd(in[0]);
        CloseFd(in[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);

    const std::string script = ScriptPath();
    const std::string rootText = root.string();
    const std::string slowText = std::to_string(slowMs);
    std::vector<std::string> args = {node, script,      "--root", rootText,        "--mode",
                                     mode, "--slow-ms", slowText, "--max-seconds", "300"};
    // The pointers lead into the strings of args, which must not be changed or resized until
    // posix_spawn has returned.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    const int rc = ::posix_spawn(&pid_, node.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent lets go of the child's ends. With out[1] still open here, a child that died early
    // would cause no end of file, and the loop below would wait out the whole start timeout.
    CloseFd(in[0]);
    CloseFd(out[1]);
    stdinFd_ = in[1];
    stdoutFd_ = out[0];
    if (rc != 0) {
        // The pid is unspecified after a failed posix_spawn, and Stop would wait for and kill
        // whatever positive number stood here.
        pid_ = -1;
        failure_ = "posix_spawn failed";
        Stop();
        return;
    }

    // The first stdout line is the port.
    std::string line;
    const auto deadline = Clock::now() + kStartTimeout;
    // The line may arrive in pieces, so reads are joined until a newline shows up. A timeout, an
    // error or an end of file leaves the line without one, which is reported below.
    while (line.find('\n') == std::string::npos && RemainingMs(deadline) > 0) {
        pollfd p{stdoutFd_, POLLIN, 0};
        if (::poll(&p, 1, RemainingMs(deadline)) <= 0) break;
        char buffer[64];
        const ssize_t n = ::read(stdoutFd_, buffer, sizeof buffer);
        if (n <= 0) break;
        line.append(buffer, static_cast<std::size_t>(n));
    }
    unsigned value = 0;
    const auto end = line.find('\n');
    // Parsing stops at the first non-digit, so "40123\r\n" still reads as 40123. 0 is refused
    // because port_ uses it for "not running", and 70000 because sixteen bits would turn it into
    // 4464.
    if (end == std::string::npos || std::from_chars(line.data(), line.data() + end, value).ec != std::errc() ||
        value == 0 || value > 65535) {
        failure_ = "the settings server printed no port: '" + line + "'";
        Stop();
        return;
    }
    port_ = static_cast<std::uint16_t>(value);
}

SettingsServerProcess::~SettingsServerProcess() { Stop(); }

void SettingsServerProcess::Stop() {
    CloseFd(stdinFd_);  // the server leaves when its stdin closes
    if (pid_ > 0) {
        const auto deadline = Clock::now() + kExitTimeout;
        bool gone = false;
        while (!gone && Clock::now() < deadline) {
            int status = 0;
            const pid_t r = ::waitpid(pid_, &status, WNOHANG);
            // A result of 0 means the child still runs. An error other than EINTR, such as ECHILD,
            // means there is nothing left to wait for.
            if (r == pid_ || (r < 0 && errno != EINTR)) {
                gone = true;
            } else {
                ::usleep(20 * 1000);
            }
        }
        if (!gone) {
            ::kill(pid_, SIGKILL);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    // Once the child is reaped its number can be given to another process, so a later Stop must
    // not find it here.
    pid_ = -1;
    CloseFd(stdoutFd_);
    port_ = 0;
}

std::string SettingsServerProcess::Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

SettingsServerProcess::Reply SettingsServerProcess::Get(std::string_view target, std::chrono::milliseconds timeout) {
    Reply reply;
    if (port_ == 0) return reply;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return reply;
    timeval tv{};
    // 2500 ms becomes 2 s and 500000 µs. These limits hold for one socket call at a time, hence
    // the separate deadline around the receive loop.
    tv.tv_sec = static_cast<time_t>(timeout.count() / 1000);
    tv.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port_);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string response;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        const std::string request =
            "GET " + std::string(target) + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that would
        // end the test process. A partial send counts as a failure.
        if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
            const auto deadline = Clock::now() + timeout;
            char buffer[4096];
            while (Clock::now() < deadline) {
                const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                response.append(buffer, static_cast<std::size_t>(n));
            }
        }
    }
    ::close(fd);
    // "HTTP/1.1 200 OK\r\n...\r\n\r\nbody"
    const auto space = response.find(' ');
    const auto headerEnd = response.find("\r\n\r\n");
    // A refused connection or an answer cut inside its headers ends here with status 0. A body cut
    // short is still returned with its status.
    if (space == std::string::npos || headerEnd == std::string::npos) return reply;
    int status = 0;
    if (std::from_chars(response.data() + space + 1, response.data() + response.size(), status).ec != std::errc()) {
        return reply;
    }
    reply.status = status;
    reply.body = response.substr(headerEnd + 4);
    return reply;
}

bool SettingsServerProcess::SetMode(std::string_view mode, int slowMs) {
    std::string target = "/control?mode=" + std::string(mode);
    // A negative slowMs is left out of the request; otherwise the target reads like
    // "/control?mode=slow&slowMs=200".
    if (slowMs >= 0) target += "&slowMs=" + std::to_string(slowMs);
    return Get(target).status == 200;
}

bool SettingsServerProcess::SetBigBytes(std::size_t bytes) {
    return Get("/control?bigBytes=" + std::to_string(bytes)).status == 200;
}

std::vector<std::string> SettingsServerProcess::TableRequests() {
    std::vector<std::string> out;
    const Reply reply = Get("/control/requests");
    if (reply.status != 200) return out;
    // With exceptions off, malformed text gives a discarded value, which is not an array and so
    // yields an empty list.
    const auto json = nlohmann::json::parse(reply.body, nullptr, false);
    if (!json.is_array()) return out;
    for (const auto& item : json) {
        if (item.is_string()) out.push_back(item.get<std::string>());
    }
    return out;
}

}  // namespace tarnvale::test
