#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "core/Result.h"
#include "core/SeatClass.h"

namespace balvestra {
namespace {

TEST(SeatClassTest, OneOrderWithNamesCodesAndIndices) {
  const char* names[] = {"First", "Business", "Coach"};
  const char* words[] = {"first", "business", "coach"};
  for (std::size_t i = 0; i < kSeatClasses.size(); ++i) {
    const SeatClass seatClass = kSeatClasses[i];
    EXPECT_EQ(IndexOf(seatClass), i);
    EXPECT_EQ(CodeOf(seatClass), i + 1);
    EXPECT_EQ(SeatClassOfCode(CodeOf(seatClass)), seatClass);
    EXPECT_EQ(SeatClassName(seatClass), names[i]);
    EXPECT_EQ(SeatClassWord(seatClass), words[i]);
  }
  EXPECT_FALSE(SeatClassOfCode(0));
  EXPECT_FALSE(SeatClassOfCode(4));
  // A passenger without a class prints and stores the code of a slot never written.
  EXPECT_EQ(CodeOf(std::optional<SeatClass>()), 0);
  EXPECT_EQ(CodeOf(std::optional<SeatClass>(SeatClass::Coach)), 3);
}

TEST(PerClassTest, IndexesEachClassOnItsOwnField) {
  PerClass<int> seats;
  seats[SeatClass::First] = 4;
  seats[SeatClass::Business] = 20;
  seats[SeatClass::Coach] = 130;
  EXPECT_EQ(seats, (PerClass<int>{4, 20, 130}));
  EXPECT_EQ(seats.Sum(), 154);
  EXPECT_EQ(seats.Map([](int n) { return n * 0.5; }), (PerClass<double>{2, 10, 65}));
}

TEST(ResultTest, HoldsAValueOrTheMessageOfItsError) {
  Result<std::string> good = std::string("plan");
  ASSERT_TRUE(good.ok());
  EXPECT_EQ(*good, "plan");
  EXPECT_EQ(good->size(), 4u);
  EXPECT_THROW((void)good.error(), std::bad_variant_access);

  Result<std::string> bad = Fail("\"a.cfg\" could not be read: no such file");
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.message(), "\"a.cfg\" could not be read: no such file");
  EXPECT_THROW((void)bad.value(), std::bad_variant_access);

  Result<void> done;
  EXPECT_TRUE(done.ok());
  Result<void> refused = Fail("refused");
  EXPECT_FALSE(refused.ok());
  EXPECT_EQ(refused.message(), "refused");
}

// A caller that must tell failures apart reads the kind of a typed error.
TEST(ResultTest, ATypedErrorKeepsItsKindBesideTheMessage) {
  enum class Why { NotRunning, NotThatProgram };
  struct LinkError {
    Why why;
    std::string message;
  };
  const Result<int, LinkError> refused = LinkError{Why::NotRunning, "nothing answers at :8080"};
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().why, Why::NotRunning);
  EXPECT_EQ(refused.message(), "nothing answers at :8080");
  const Result<int, LinkError> answered = 7;
  EXPECT_EQ(*answered, 7);
}

}  // namespace
}  // namespace balvestra
