#pragma once

#include <string>
#include <vector>

namespace balvestra::testsupport {

struct FixtureAircraft {
  std::string name;
  std::string first;
  std::string business;
  std::string coach;
};

// A Configs.ini with NumOfAircraft and one section per aircraft, in order.
inline std::string ConfigText(const std::vector<FixtureAircraft>& aircraft) {
  std::string text = "[Misc]\nNumOfAircraft=" + std::to_string(aircraft.size()) + "\n";
  for (std::size_t i = 0; i < aircraft.size(); ++i) {
    text += "\n[" + std::to_string(i + 1) + "]\nName=" + aircraft[i].name +
            "\nFirst=" + aircraft[i].first + "\nBusiness=" + aircraft[i].business +
            "\nCoach=" + aircraft[i].coach + "\n";
  }
  return text;
}

}  // namespace balvestra::testsupport
