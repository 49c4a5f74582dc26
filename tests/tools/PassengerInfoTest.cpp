#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ToolsFixture.h"
#include "dialogs/MemoryDialogs.h"
#include "tools/PassengerInfo.h"

namespace balvestra {
namespace {

class PassengerInfoTest : public ::testing::Test, protected tools_test::ToolsFixture {
 protected:
  // Types `answer` into the input box and returns the texts shown afterwards.
  const std::vector<ShownMessage>& Ask(const std::string& answer) {
    input.ScriptAnswer(answer);
    PassengerInfo(state, input, messages);
    return messages.Shown();
  }

  MemoryInputBox input;
  MemoryMessageBox messages;
};

TEST_F(PassengerInfoTest, ShowsThePlainValuesOfTheTypedPassenger) {
  for (int slot = 1; slot <= 20; ++slot) Store(slot, 140 + slot, 5, 20, SeatClass::Coach);
  Store(7, 152, 8, 23, SeatClass::Coach);
  state.PaxCount = 20.0;

  const auto& shown = Ask("7");

  EXPECT_EQ(input.LastPrompt(), "Type in Passenger's Number:");
  EXPECT_EQ(input.LastTitle(), "PAX INFO");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text,
            "Passenger Number: 7\r\nPassenger Weight: 152\r\nCarry-On Weight: 8\r\n"
            "Baggage Weight: 23");
  EXPECT_EQ(shown[0].title, "Passenger Info");
  EXPECT_EQ(shown[0].buttons, MessageButtons::Ok);
}

TEST_F(PassengerInfoTest, ANumberPastTheListIsToldAsNotOnIt) {
  // Slots 11..20 still hold an earlier, larger load: not this one's.
  for (int slot = 1; slot <= 20; ++slot) Store(slot, 140 + slot, 5, 20, SeatClass::Coach);
  const struct {
    double count;
    const char* typed;
    const char* said;
  } cases[] = {
      {10.0, "15", "Passenger # 15 is not on the list: the list holds passengers 1 to 10."},
      {10.0, "11", "Passenger # 11 is not on the list: the list holds passengers 1 to 10."},
      {1.0, "2", "Passenger # 2 is not on the list: the list holds passenger 1 only."},
      {0.0, "999", "Passenger # 999 is not on the list: the list is empty."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    state.PaxCount = c.count;
    messages = MemoryMessageBox();
    const auto& shown = Ask(c.typed);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, c.said);
    EXPECT_EQ(shown[0].title, "Passenger Info");
  }
  state.PaxCount = 10.0;
  messages = MemoryMessageBox();
  EXPECT_EQ(Ask("10").at(0).text.substr(0, 21), "Passenger Number: 10\r");
}

// A typed text and the slot it stands for.
using TypedCase = std::pair<std::string, int>;

class PassengerInfoNumberTest : public PassengerInfoTest,
                                public ::testing::WithParamInterface<TypedCase> {};

TEST_P(PassengerInfoNumberTest, RoundsTheTypedNumberHalvesToEven) {
  const auto [typed, slot] = GetParam();
  Store(slot, 160, 9, 30, SeatClass::Business);
  state.PaxCount = 1000.0;

  const auto& shown = Ask(typed);

  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text.substr(0, shown[0].text.find('\r')),
            "Passenger Number: " + std::to_string(slot));
}

INSTANTIATE_TEST_SUITE_P(Typed, PassengerInfoNumberTest,
                         ::testing::Values(TypedCase{"7.5", 8}, TypedCase{"8.5", 8},
                                           TypedCase{" 1 ", 1}, TypedCase{"1000", 1000},
                                           TypedCase{"0.6", 1}));

class PassengerInfoQuietTest : public PassengerInfoTest,
                               public ::testing::WithParamInterface<std::string> {};

TEST_P(PassengerInfoQuietTest, EndsWithoutAMessage) {
  Store(1, 160, 9, 30, SeatClass::Business);
  Store(1000, 160, 9, 30, SeatClass::Business);
  EXPECT_TRUE(Ask(GetParam()).empty());
  EXPECT_EQ(input.TimesShown(), 1);
}

// "" is what a cancelled input box returns.
INSTANTIATE_TEST_SUITE_P(Refused, PassengerInfoQuietTest,
                         ::testing::Values("", "0", "0.5", "1001", "-1", "2147483648", "abc", "7 8",
                                           "1e400"));

}  // namespace
}  // namespace balvestra
