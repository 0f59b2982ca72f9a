// POSIX file work: whole-file reads, atomic replacement, the keep-aside rename.
#include "storage/FileIo.h"

#include <engine/FileSystem.h>
#include <engine/Log.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr int kMaxTempAttempts = 100;

int writeAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (written == 0) return ENOSPC;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return 0;
}

// Temporary files are named "<path>.tmp-<pid>-<n>": the process that writes, and its count.
constexpr std::string_view kTemporaryMark = ".tmp-";

// Creates a fresh temporary file beside `path`; returns its descriptor or -1 with errno set.
int createTemporary(const std::string& path, std::string& temporary) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < kMaxTempAttempts; ++attempt) {
        temporary = path + std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" +
                    std::to_string(++counter);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The process that wrote a temporary file named so; 0 when the name is not one of ours.
pid_t writerOfTemporary(std::string_view name) {
    const auto mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0) return 0;
    const std::string_view tail = name.substr(mark + kTemporaryMark.size());
    const auto dash = tail.find('-');
    if (dash == std::string_view::npos || dash + 1 == tail.size()) return 0;
    const auto digits = [](std::string_view text) {
        return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        });
    };
    if (!digits(tail.substr(dash + 1))) return 0;
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(tail.data(), tail.data() + dash, pid);
    return error == std::errc() && end == tail.data() + dash && pid > 0 ? pid : 0;
}

bool isRunning(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// A write beyond the process's file-size limit raises SIGXFSZ, which by default ends the
// process. Ignored, the write fails with EFBIG and is reported like a full disk. A handler that
// someone installed is left alone.
void failWritesBeyondTheSizeLimit() {
    struct sigaction current {};
    if (::sigaction(SIGXFSZ, nullptr, &current) != 0) return;
    const bool byDefault = (current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_DFL;
    if (byDefault) ::signal(SIGXFSZ, SIG_IGN);
}

// Makes the rename itself durable; a failure here loses nothing already written, so it is ignored.
void syncFolderOf(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) folder = std::filesystem::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

template <typename Bytes>
int readFile(const std::string& path, Bytes& out, std::size_t maxBytes) {
    // Non-blocking so that a FIFO in place of a file cannot hang the caller.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno;
    struct stat info {};
    int error = 0;
    if (::fstat(fd, &info) != 0) {
        error = errno;
    } else if (!S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        error = EFBIG;
    } else {
        out.resize(static_cast<std::size_t>(info.st_size));
        std::size_t filled = 0;
        while (filled < out.size()) {
            const ssize_t got = ::read(fd, out.data() + filled, out.size() - filled);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                error = errno;
                break;
            }
            if (got == 0) break;  // the file shrank while we read it
            filled += static_cast<std::size_t>(got);
        }
        out.resize(filled);
    }
    ::close(fd);
    return error;
}

template int readFile(const std::string&, std::string&, std::size_t);
template int readFile(const std::string&, std::vector<std::uint8_t>&, std::size_t);

std::string keepAsOnlyCopy(const std::string& path, const std::string& suffix) {
    std::string copy = path + suffix + "1";
    if (::rename(path.c_str(), copy.c_str()) != 0) return {};
    // Numbered copies an earlier version kept beside it.
    const std::filesystem::path file(path);
    const std::string prefix = file.filename().string() + suffix;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && entry.path() != copy) {
            std::filesystem::remove(entry.path(), error);
        }
    }
    return copy;
}

std::string errorText(int error) {
    return std::strerror(error);
}

namespace {
WriteObserver& writeObserver() {
    static WriteObserver observer;
    return observer;
}
}  // namespace

WriteObserver setWriteObserver(WriteObserver observer) {
    return std::exchange(writeObserver(), std::move(observer));
}

bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    if (path.empty()) {
        logWarning("cannot write a file without a path");
        return false;
    }
    failWritesBeyondTheSizeLimit();
    std::string temporary;
    const int fd = createTemporary(path, temporary);
    if (fd < 0) {
        logWarning("could not write " + path + ": " + errorText(errno));
        return false;
    }
    int error = writeAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        logWarning("could not write " + path + ": " + errorText(error));
        return false;
    }
    syncFolderOf(path);
    if (const auto& observer = writeObserver()) observer(path);
    return true;
}

int removeLeftoverTemporaries(const std::string& folder) {
    int removed = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const pid_t writer = writerOfTemporary(name);
        if (writer == 0 || writer == ::getpid() || isRunning(writer)) continue;
        if (!entry.is_regular_file(error) || entry.is_symlink(error)) continue;
        if (::unlink(entry.path().c_str()) == 0) ++removed;
    }
    if (removed > 0) {
        logInfo("removed " + std::to_string(removed) + " unfinished temporary file(s) from " +
                folder);
    }
    return removed;
}

}  // namespace engine
