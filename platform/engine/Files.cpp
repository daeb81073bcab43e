#include "platform/engine/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <system_error>

#include "platform/engine/Log.h"

namespace tarnvale::engine {

namespace {

std::mutex& HookMutex() {
    static std::mutex mutex;
    return mutex;
}

Files::BeforeRenameHook& Hook() {
    static Files::BeforeRenameHook hook;
    return hook;
}

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

template <typename Container>
std::optional<Container> ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    Container data;
    char buffer[64 * 1024];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        data.insert(data.end(), buffer, buffer + in.gcount());
    }
    if (in.bad()) {
        Log::Error("Files: failed reading " + path.string());
        return std::nullopt;
    }
    return data;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

void SyncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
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
    if (!dir.empty() && !CreateDirectories(dir)) {
        return false;
    }

    // Unique per process and call, so two writers never share a temp file.
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temp = path;
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));

    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Files: cannot create " + temp.string() + ": " + ErrnoText(errno));
        return false;
    }
    const bool written = WriteAll(fd, bytes.data(), bytes.size());
    const int writeError = errno;
    const bool synced = written && ::fsync(fd) == 0;
    const int syncError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !synced || !closed) {
        Log::Error("Files: failed writing " + temp.string() + ": " +
                   ErrnoText(!written ? writeError : syncError));
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        return false;
    }

    BeforeRenameHook hook;
    {
        std::lock_guard lock(HookMutex());
        hook = Hook();
    }
    if (hook && !hook(temp, path)) {
        Log::Error("Files: write of " + path.string() + " interrupted before rename");
        return false;
    }

    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        Log::Error("Files: cannot replace " + path.string() + ": " + ErrnoText(errno));
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        return false;
    }
    SyncDirectory(dir);
    return true;
}

bool Files::Delete(const std::filesystem::path& path) {
    std::error_code ec;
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
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '.' || c == '-';
        if (!plain) {
            return false;
        }
    }
    return true;
}

void Files::SetBeforeRenameHookForTests(BeforeRenameHook hook) {
    std::lock_guard lock(HookMutex());
    Hook() = std::move(hook);
}

}  // namespace tarnvale::engine
