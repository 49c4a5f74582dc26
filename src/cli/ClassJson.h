#pragma once

#include <nlohmann/json.hpp>

#include "core/SeatClass.h"

namespace balvestra::cli {

// One value per class as a json object: {"first": .., "business": ..,
// "coach": ..}, in the one order of the classes, each value through `toJson`.
template <typename T, typename F>
nlohmann::ordered_json ClassJson(const PerClass<T>& values, F&& toJson) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const SeatClass seatClass : kSeatClasses) {
    object[std::string(SeatClassWord(seatClass))] = toJson(values[seatClass]);
  }
  return object;
}

template <typename T>
nlohmann::ordered_json ClassJson(const PerClass<T>& values) {
  return ClassJson(values, [](const T& value) { return nlohmann::ordered_json(value); });
}

}  // namespace balvestra::cli
