#pragma once

// X-Plane 11's UDP interface as far as Balvestra uses it, on 127.0.0.1 at a
// port the system picks, answering as X-Plane's documentation describes:
// RREF subscriptions get "RREF," and (index, value) pairs every 20 ms, DREF
// sets a value. m_total is the empty weight and the stations.

#include <atomic>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/UdpSocket.h"

namespace balvestra::testsupport {

class FakeXPlane11 {
 public:
  FakeXPlane11() : socket_(platform::UdpSocket::OnLoopback()) {
    for (int index = 0; index < 9; ++index) values_[Station(index)] = 0;
    values_["sim/time/paused"] = 0;
    values_["sim/flightmodel/weight/m_fixed"] = 0;
    if (socket_) thread_ = std::thread([this] { Serve(); });
  }
  ~FakeXPlane11() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }

  static std::string Station(int index) {
    return "sim/flightmodel/weight/m_stations[" + std::to_string(index) + "]";
  }

  int Port() const { return socket_ ? socket_->Port() : 0; }

  void Set(const std::string& name, float value) {
    const std::lock_guard<std::mutex> lock(mutex_);
    values_[name] = value;
  }
  float Value(const std::string& name) {
    const std::lock_guard<std::mutex> lock(mutex_);
    return values_[name];
  }
  std::vector<std::string> Drefs() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return drefs_;
  }
  // The rate each of our indices was last asked for.
  std::map<std::int32_t, std::int32_t> Rates() {
    const std::lock_guard<std::mutex> lock(mutex_);
    std::map<std::int32_t, std::int32_t> rates;
    for (const auto& [index, subscription] : subscriptions_) rates[index] = subscription.rate;
    return rates;
  }

  float emptyKg = 700;

 private:
  struct Subscription {
    std::int32_t rate = 0;
    std::string name;
  };

  static std::string Name(const std::string& bytes, std::size_t at, std::size_t size) {
    const std::string field = bytes.substr(at, size);
    return field.substr(0, field.find('\0'));
  }

  void Take(const std::string& bytes, int from) {
    const std::lock_guard<std::mutex> lock(mutex_);
    replyPort_ = from;
    if (bytes.size() == 509 && bytes.compare(0, 5, std::string("DREF\0", 5)) == 0) {
      float value = 0;
      std::memcpy(&value, bytes.data() + 5, 4);
      const std::string name = Name(bytes, 9, 500);
      values_[name] = value;
      drefs_.push_back(name);
    } else if (bytes.size() == 413 && bytes.compare(0, 5, std::string("RREF\0", 5)) == 0) {
      std::int32_t rate = 0;
      std::int32_t index = 0;
      std::memcpy(&rate, bytes.data() + 5, 4);
      std::memcpy(&index, bytes.data() + 9, 4);
      subscriptions_[index] = {rate, Name(bytes, 13, 400)};
    }
  }

  void Answer() {
    std::string bytes = "RREF,";
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      float total = emptyKg;
      for (int index = 0; index < 9; ++index) total += values_[Station(index)];
      values_["sim/flightmodel/weight/m_total"] = total;
      for (const auto& [index, subscription] : subscriptions_) {
        if (subscription.rate <= 0) continue;
        const float value = values_[subscription.name];
        char raw[8];
        std::memcpy(raw, &index, 4);
        std::memcpy(raw + 4, &value, 4);
        bytes.append(raw, 8);
      }
      if (bytes.size() == 5 || replyPort_ == 0) return;
    }
    socket_->SendTo("127.0.0.1", replyPort_, bytes);
  }

  void Serve() {
    using std::chrono::milliseconds;
    auto next = std::chrono::steady_clock::now();
    while (!stop_) {
      int from = 0;
      if (const auto bytes = socket_->Receive(milliseconds{5}, 2048, &from)) Take(*bytes, from);
      if (std::chrono::steady_clock::now() >= next) {
        Answer();
        next += milliseconds{20};
      }
    }
  }

  std::unique_ptr<platform::UdpSocket> socket_;
  std::mutex mutex_;
  std::map<std::string, float> values_;
  std::map<std::int32_t, Subscription> subscriptions_;
  std::vector<std::string> drefs_;
  int replyPort_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace balvestra::testsupport
