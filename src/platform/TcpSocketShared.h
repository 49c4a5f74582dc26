#pragma once

#include <chrono>

#include "platform/TcpSocket.h"

namespace balvestra::platform::detail {

// What is left of `timeout` since `start`, never below zero.
inline std::chrono::milliseconds Remaining(std::chrono::steady_clock::time_point start,
                                           std::chrono::milliseconds timeout) {
  const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  return spent >= timeout ? std::chrono::milliseconds{0} : timeout - spent;
}

}  // namespace balvestra::platform::detail
