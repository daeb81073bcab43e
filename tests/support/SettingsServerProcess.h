#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvale::test {

// The loopback settings server (tools/settings-server) as a child process:
// Node serving a folder of tables on a free 127.0.0.1 port. It holds the
// child's stdin, so the server exits when this object goes away (the child
// is killed by its pid if it has not gone within a bounded wait).
class SettingsServerProcess {
public:
    // Modes the server answers table requests in.
    static constexpr const char* kOk = "ok";
    static constexpr const char* kNotFound = "404";
    static constexpr const char* kGarbage = "garbage";
    static constexpr const char* kSlow = "slow";
    static constexpr const char* kDrop = "drop";
    static constexpr const char* kHtml = "html";               // 200 with a sign-in page
    static constexpr const char* kCut = "cut";                 // half the announced body, then a clean close
    static constexpr const char* kUnsized = "unsized";         // no length: the close ends the body
    static constexpr const char* kUnsizedCut = "unsized-cut";  // no length, half the body
    static constexpr const char* kBig = "big";                 // the table grown to SetBigBytes
    static constexpr const char* kBigUnsized = "big-unsized";  // the same without a length
    static constexpr const char* kRagged = "ragged";           // one field too many on the last row

    explicit SettingsServerProcess(std::filesystem::path root, std::string mode = kOk, int slowMs = 1500);
    ~SettingsServerProcess();
    SettingsServerProcess(const SettingsServerProcess&) = delete;
    SettingsServerProcess& operator=(const SettingsServerProcess&) = delete;

    // True once the server printed its port.
    bool IsRunning() const { return port_ != 0; }
    std::uint16_t Port() const { return port_; }
    // "http://127.0.0.1:<port>", the settings-server address.
    std::string Address() const;
    // Why it did not start, when it did not.
    const std::string& Failure() const { return failure_; }

    // Changes the answer mode through a control request; true when accepted.
    bool SetMode(std::string_view mode, int slowMs = -1);
    // The size the big modes grow a table to (8 MiB unless set).
    bool SetBigBytes(std::size_t bytes);
    // The raw request targets of every table request so far, in order.
    std::vector<std::string> TableRequests();

    // A blocking GET on the server with a bounded wait: status (0 on
    // failure) and body.
    struct Reply {
        int status = 0;
        std::string body;
    };
    Reply Get(std::string_view target, std::chrono::milliseconds timeout = std::chrono::milliseconds(3000));

    // Where the node program and the script are, as the build found them.
    static std::string NodeExecutable();
    static std::string ScriptPath();

private:
    void Stop();

    pid_t pid_ = -1;
    int stdinFd_ = -1;
    int stdoutFd_ = -1;
    std::uint16_t port_ = 0;
    std::string failure_;
};

}  // namespace tarnvale::test
