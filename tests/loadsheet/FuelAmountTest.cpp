#include "loadsheet/FuelAmount.h"

#include <gtest/gtest.h>

#include <optional>

namespace balvestra {
namespace {

TEST(FuelAmountTest, PoundsOrKilogramsAsTyped) {
  const struct {
    const char* text;
    std::optional<double> pounds;
  } cases[] = {
      {"12000", 12000},
      {" 12000 lbs ", 12000},
      {"12000lb", 12000},
      {"0", 0},
      {"2.5", 2.5},
      {"5443kg", 5443 / 0.45359237},
      {"5443 kg", 5443 / 0.45359237},
      {"2000000", 2000000},
      {"2000001", std::nullopt},
      {"907185kg", std::nullopt},
      {"-1", std::nullopt},
      {"", std::nullopt},
      {"kg", std::nullopt},
      {"12,000", std::nullopt},
      {"5443KG", std::nullopt},
      {"12000 gal", std::nullopt},
      {"1e400", std::nullopt},
      {"nan", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<double> pounds = ParseFuelAmount(c.text);
    ASSERT_EQ(pounds.has_value(), c.pounds.has_value()) << '"' << c.text << '"';
    if (pounds) {
      EXPECT_DOUBLE_EQ(*pounds, *c.pounds) << c.text;
    }
  }
}

}  // namespace
}  // namespace balvestra
