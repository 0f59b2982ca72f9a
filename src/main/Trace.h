// The automation trace: one JSON object a line, with `t` (seconds of game time), `kind`, and the
// details as named fields. Each line is flushed as it is written, so a crash keeps what led to it.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace automation {

class Trace {
public:
    using Value = std::variant<std::string_view, double, bool>;
    using Field = std::pair<std::string_view, Value>;

    // Opens (truncates) the file; ok() tells whether it could.
    explicit Trace(const std::string& path);
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;
    bool ok() const { return file_ != nullptr; }

    void record(double time, std::string_view kind, std::initializer_list<Field> fields = {});

private:
    std::FILE* file_ = nullptr;
};

}  // namespace automation
