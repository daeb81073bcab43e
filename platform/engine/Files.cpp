/*
 * Reads whole files or first lines, checks names, deletes files, creates folders and replaces
 * files through a temporary neighbour. An atomic write runs in a fixed order: clear stale
 * temporaries, register the new name as in flight, create, write, sync, close, call the hook if
 * one is set, rename. The stale sweep relies on that register to tell a running write of this
 * process from one that stopped. The hook and the register are shared between threads, each behind
 * its own mutex, and the name counter is atomic.
 */
#include "platform/engine/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <mutex>
#include <set>
#include <system_error>

#include "platform/engine/AsciiText.h"
#include "platform/engine/Log.h"

namespace tarnvale::engine {

namespace {

// A function-local static is built on first use, thread-safely, so code running during static
// initialisation in another source file can use it too.
std::mutex& HookMutex() {
    static std::mutex mutex;
    return mutex;
}

Files::BeforeRenameHook& Hook() {
    static Files::BeforeRenameHook hook;
    return hook;
}

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

constexpr std::string_view kTempMark = ".tmp-";

// The temporary files of this process whose write is still under way, by
// name (the counter makes each name unique): they are never stale.
std::mutex& InFlightMutex() {
    static std::mutex mutex;
    return mutex;
}

std::set<std::string, std::less<>>& InFlight() {
    static std::set<std::string, std::less<>> names;
    return names;
}

// Keeps a temporary name registered for exactly its own lifetime, so every return path of the
// write unregisters it. Copying is disabled because the first copy to be destroyed would erase the
// name while the write still runs.
class InFlightWrite {
public:
    explicit InFlightWrite(const std::filesystem::path& temp) : name_(temp.filename().string()) {
        std::lock_guard lock(InFlightMutex());
        InFlight().insert(name_);
    }
    ~InFlightWrite() {
        std::lock_guard lock(InFlightMutex());
        InFlight().erase(name_);
    }
    InFlightWrite(const InFlightWrite&) = delete;
    InFlightWrite& operator=(const InFlightWrite&) = delete;

private:
    std::string name_;
};

std::optional<unsigned long> ParseDigits(std::string_view text) {
    // Unsigned: a sign is not a digit.
    return AsciiText::ParseWhole<unsigned long>(text);
}

// The writer's pid when `name` is a temporary file of `target`
// ("<target>.tmp-<pid>-<n>", digits only), else nothing.
std::optional<unsigned long> TemporaryOf(std::string_view name, std::string_view target) {
    // The prefix test comes first because substr throws when its start lies past the end of a
    // shorter name.
    if (!name.starts_with(target) || !name.substr(target.size()).starts_with(kTempMark)) return std::nullopt;
    // For target "save.json" and name "save.json.tmp-412-3", 9 + 5 characters are skipped, leaving
    // "412-3". The dash at index 3 splits it into pid 412 and number 3, and 412 is returned.
    const std::string_view rest = name.substr(target.size() + kTempMark.size());
    const auto dash = rest.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto pid = ParseDigits(rest.substr(0, dash));
    if (!pid || !ParseDigits(rest.substr(dash + 1))) return std::nullopt;
    return pid;
}

// Another process that may still be writing: one that exists.
bool OtherWriterAlive(unsigned long pid) {
    // kill treats 0 and negative numbers as process groups. A number above the pid_t maximum could
    // turn negative in the cast, so both cases are ruled out first and count as no writer.
    if (pid == 0 || pid > static_cast<unsigned long>(std::numeric_limits<pid_t>::max())) return false;
    // Signal 0 delivers nothing and only checks that the process can be signalled. EPERM means it
    // exists but belongs to someone else, so its file must stay.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

template <typename Container>
std::optional<Container> ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    Container data;
    char buffer[64 * 1024];
    // The last, partial block makes read fail yet still has a count, so the count keeps the loop
    // going. A file of 100000 bytes yields 65536, then 34464, then 0, which ends it.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        data.insert(data.end(), buffer, buffer + in.gcount());
    }
    if (in.bad()) {
        Log::Error("Files: failed reading " + path.string());
        return std::nullopt;
    }
    return data;
}

// Returns true only once every byte is handed over; zero bytes succeed at once, which gives an
// empty file. On failure errno still holds the reason for the caller.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // write may accept fewer bytes than asked: if it takes 4 of 10, the next turn continues at
        // offset 4 with 6 left.
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> Files::ReadAllText(const std::filesystem::path& path) {
    if (!Exists(path)) {
        return std::nullopt;
    }
    return ReadWhole<std::string>(path);
}

std::optional<std::vector<std::uint8_t>> Files::ReadAllBytes(const std::filesystem::path& path) {
    if (!Exists(path)) {
        return std::nullopt;
    }
    return ReadWhole<std::vector<std::uint8_t>>(path);
}

std::optional<std::string> Files::ReadFirstLine(const std::filesystem::path& path) {
    if (!Exists(path)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string line;
    std::getline(in, line);
    // getline on an empty file sets only the end and fail bits, so testing bad() alone lets the
    // empty line through as a result.
    if (in.bad()) {
        return std::nullopt;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

bool Files::WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    return WriteAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool Files::WriteAtomic(const std::filesystem::path& path, std::string_view bytes) {
    if (path.filename().empty()) {
        Log::Error("Files: no file name in " + path.string());
        return false;
    }
    const std::filesystem::path dir = path.parent_path();
    // A bare file name has an empty parent and is written to the current folder, so there is
    // nothing to create.
    if (!dir.empty() && !CreateDirectories(dir)) {
        return false;
    }

    RemoveStaleTemporaries(path);

    // Unique per process and call, so two writers never share a temp file;
    // the pid tells a later run whose it was.
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temp = path;
    temp += std::string(kTempMark) + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    // Registered before the file exists; otherwise a sweep on another thread could find it
    // unregistered under this pid and remove it in mid-write.
    const InFlightWrite inFlight(temp);

    // O_EXCL makes creation fail if the name is already taken, so an existing file is never
    // overwritten here.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Files: cannot create " + temp.string() + ": " + ErrnoText(errno));
        return false;
    }
    const bool written = WriteAll(fd, bytes.data(), bytes.size());
    // errno is saved at once because the fsync and close calls below can overwrite it.
    const int writeError = errno;
    const bool synced = written && ::fsync(fd) == 0;
    const int syncError = errno;
    // Closes even after a failed write or sync, so the descriptor does not leak.
    const bool closed = ::close(fd) == 0;
    if (!written || !synced || !closed) {
        Log::Error("Files: failed writing " + temp.string() + ": " + ErrnoText(!written ? writeError : syncError));
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        return false;
    }

    BeforeRenameHook hook;
    {
        // The hook is copied under the lock and called after it is released, so a hook that sets
        // another hook does not deadlock.
        std::lock_guard lock(HookMutex());
        hook = Hook();
    }
    if (hook && !hook(temp, path)) {
        Log::Error("Files: write of " + path.string() + " interrupted before rename");
        // The temporary file stays, but its name leaves the register on return, so the next sweep
        // for this target in this process can remove it.
        return false;
    }

    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        Log::Error("Files: cannot replace " + path.string() + ": " + ErrnoText(errno));
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        return false;
    }
    // The directory is not synced: the rename is atomic whenever it reaches
    // the disk and the file behind the new name was synced first, so a crash
    // leaves the old or the new file, whole; one sync per save keeps saves cheap.
    return true;
}

std::size_t Files::RemoveStaleTemporaries(const std::filesystem::path& path) {
    const std::string target = path.filename().string();
    if (target.empty()) {
        return 0;
    }
    const std::filesystem::path dir = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    const auto self = static_cast<unsigned long>(::getpid());
    // Paths are collected first and removed after the scan, since it is unspecified whether an
    // open directory iterator notices files deleted meanwhile.
    std::vector<std::filesystem::path> stale;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const auto pid = TemporaryOf(name, target);
        if (!pid || it->is_directory(ec)) {
            continue;
        }
        // Our own pid proves nothing by itself: the file may belong to a write on another thread,
        // or be left from a stopped write or an earlier process with the same pid. Only the
        // register tells them apart.
        if (*pid == self) {
            std::lock_guard lock(InFlightMutex());
            if (InFlight().contains(name)) {
                continue;
            }
        } else if (OtherWriterAlive(*pid)) {
            continue;
        }
        stale.push_back(it->path());
    }
    std::size_t removed = 0;
    for (const auto& file : stale) {
        std::error_code removeError;
        if (std::filesystem::remove(file, removeError)) {
            // remove returns false without an error when the file is already gone, for example
            // taken by another sweep; that is neither counted nor logged.
            ++removed;
        } else if (removeError) {
            Log::Warning("Files: cannot remove the stale temporary file " + file.string() + ": " +
                         removeError.message());
        }
    }
    if (removed > 0) {
        Log::Message("Files: removed " + std::to_string(removed) + " temporary file(s) that an interrupted write of " +
                     path.string() + " left behind");
    }
    return removed;
}

bool Files::Delete(const std::filesystem::path& path) {
    std::error_code ec;
    // Folders are refused explicitly because std::filesystem::remove would delete an empty one.
    if (std::filesystem::is_directory(path, ec)) {
        Log::Error("Files: not deleting the folder " + path.string());
        return false;
    }
    std::filesystem::remove(path, ec);
    if (ec) {
        Log::Error("Files: cannot delete " + path.string() + ": " + ec.message());
        return false;
    }
    return true;
}

bool Files::CreateDirectories(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The result of create_directories is ignored since it is also false when the folder already
    // exists; what counts is that a folder is there afterwards.
    if (ec || !std::filesystem::is_directory(path, ec)) {
        Log::Error("Files: cannot create folder " + path.string() + (ec ? ": " + ec.message() : ""));
        return false;
    }
    return true;
}

bool Files::IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.find("..") != std::string_view::npos) {
        return false;
    }
    for (const char c : name) {
        // Explicit ranges keep the answer independent of the locale. "save-01.dat" passes, "a/b"
        // fails on the slash, and "a..b" was already turned away above.
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '.' || c == '-';
        if (!plain) {
            return false;
        }
    }
    return true;
}

// An empty hook switches the step off, as the write tests it before calling.
void Files::SetBeforeRenameHookForTests(BeforeRenameHook hook) {
    std::lock_guard lock(HookMutex());
    Hook() = std::move(hook);
}

}  // namespace tarnvale::engine
