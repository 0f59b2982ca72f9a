// Temporary folders, warning capture and ways to make a write fail, for the storage tests.
#pragma once

#include <engine/Log.h>
#include <harness/Recorders.h>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace storage_test {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed with its contents.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "storage-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code error;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& relative) const {
        return (fs::path(path_) / relative).string();
    }

    void write(const std::string& relative, const std::string& content) const {
        const fs::path target = fs::path(path_) / relative;
        fs::create_directories(target.parent_path());
        std::ofstream(target, std::ios::binary) << content;
    }
    std::string read(const std::string& relative) const {
        std::ifstream in(fs::path(path_) / relative, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }
    // Every entry directly inside `relative`, by name.
    std::vector<std::string> list(const std::string& relative = ".") const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(fs::path(path_) / relative)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string path_;
};

// While alive, the calling thread lacks the capability that lets root write into any folder,
// so permission bits bind even when the tests run as root.
class WithoutWriteOverride {
public:
    WithoutWriteOverride() {
        ::syscall(SYS_capget, &header_, saved_);
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
        ::syscall(SYS_capset, &header_, lowered);
    }
    ~WithoutWriteOverride() { ::syscall(SYS_capset, &header_, saved_); }
    WithoutWriteOverride(const WithoutWriteOverride&) = delete;
    WithoutWriteOverride& operator=(const WithoutWriteOverride&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
};

// A way to make writes into a folder fail; the condition lasts while the returned guard lives.
struct WriteFailure {
    const char* name;  // an identifier, for the test name
    std::function<std::shared_ptr<void>(const std::string& folder)> begin;
};

inline std::vector<WriteFailure> writeFailures() {
    return {
        {"ReadOnlyFolder",
         [](const std::string& folder) -> std::shared_ptr<void> {
             ::chmod(folder.c_str(), 0555);
             auto lowered = std::make_shared<WithoutWriteOverride>();
             return std::shared_ptr<void>(
                 nullptr, [folder, lowered](void*) { ::chmod(folder.c_str(), 0755); });
         }},
        {"FullDisk",  // the file size limit fails a write as a full disk does
         [](const std::string&) -> std::shared_ptr<void> {
             rlimit saved{};
             ::getrlimit(RLIMIT_FSIZE, &saved);
             const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
             rlimit limited = saved;
             limited.rlim_cur = 8;
             ::setrlimit(RLIMIT_FSIZE, &limited);
             return std::shared_ptr<void>(nullptr, [saved, previousHandler](void*) {
                 ::setrlimit(RLIMIT_FSIZE, &saved);
                 std::signal(SIGXFSZ, previousHandler);
             });
         }},
    };
}

inline void PrintTo(const WriteFailure& failure, std::ostream* out) {
    *out << failure.name;
}

inline std::string failureName(const ::testing::TestParamInfo<WriteFailure>& info) {
    return info.param.name;
}

// Whether a small file can be written into `folder` now; a failure case must make this false.
inline bool canWriteIn(const std::string& folder) {
    const std::string probe = folder + "/probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return false;
    const std::string bytes(64, 'x');
    const bool written =
        ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ::close(fd);
    ::unlink(probe.c_str());
    return written;
}

}  // namespace storage_test
