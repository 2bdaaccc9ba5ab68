#pragma once
// The result of an operation that can fail: a value, or an error whose message
// names the file, section, key or record concerned. Libraries return these and
// never show a message box; windows decide what to tell the operator.

#include <QString>

#include <optional>
#include <utility>

namespace platform {

enum class ErrorKind {
    NotFound,     // a file, table, row or key that is not there
    Malformed,    // bytes that do not follow the format
    InUse,        // another program holds the file ("file in use")
    Io,           // the system refused a read, write, rename or delete
    Invalid,      // a value the operation cannot take (a wrong weight, a bad name)
    Unsupported,  // a file of another kind (an Access file that is not SQLite)
    Cancelled,    // the operator said no
    Changed,      // the file at the path is no longer the one opened (replaced or deleted meanwhile)
};

struct Error {
    ErrorKind kind = ErrorKind::Io;
    QString message;
};

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Error error) : error_(std::move(error)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    // Preconditions: ok() for value(), !ok() for error().
    T& value() & { return *value_; }
    const T& value() const& { return *value_; }
    T&& value() && { return std::move(*value_); }
    const Error& error() const { return error_; }

    T valueOr(T fallback) const { return ok() ? *value_ : std::move(fallback); }

private:
    std::optional<T> value_;
    Error error_;
};

// For operations that give nothing back but can fail.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error error) : failed_(true), error_(std::move(error)) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return error_; }

private:
    bool failed_ = false;
    Error error_;
};

inline Error makeError(ErrorKind kind, QString message)
{
    return Error{kind, std::move(message)};
}

}  // namespace platform
