#pragma once

#include <string>
#include <utility>
#include <variant>

namespace balvestra {

// Why an operation failed, in words the user can act on. The front ends
// decide how to show it (a message box, a line on stderr, a json field).
struct Error {
  std::string message;

  friend bool operator==(const Error&, const Error&) = default;
};

// The one shape of "a value, or why there is none" for everything that can
// fail. A value may still carry its own warnings; an error means nothing was
// done, or nothing usable came of it. Where a caller must tell failures apart
// (a simulator that is not running from one that answers nonsense), E is a
// typed error of its own: a struct with a `message` and what else it needs.
template <typename T, typename E = Error>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}      // NOLINT: implicit by design
  Result(E error) : state_(std::move(error)) {}      // NOLINT: implicit by design

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // Calling value() on an error, or error() on a value, throws
  // std::bad_variant_access: a programming fault, never a user's input.
  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }

  const E& error() const { return std::get<1>(state_); }
  const std::string& message() const { return error().message; }

 private:
  std::variant<T, E> state_;
};

// For operations that give nothing but success or an Error.
template <>
class [[nodiscard]] Result<void, Error> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error)), failed_(true) {}  // NOLINT: implicit by design

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const Error& error() const { return error_; }
  const std::string& message() const { return error_.message; }

 private:
  Error error_;
  bool failed_ = false;
};

inline Error Fail(std::string message) { return Error{std::move(message)}; }

}  // namespace balvestra
