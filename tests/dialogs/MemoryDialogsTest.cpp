#include <gtest/gtest.h>

#include "dialogs/MemoryDialogs.h"

namespace balvestra {
namespace {

TEST(MemoryMessageBoxTest, AnswersScriptedThenDefaultButton) {
  MemoryMessageBox box;
  box.ScriptAnswer(MessageAnswer::No);
  EXPECT_EQ(box.Show("q", "t", MessageButtons::YesNo, MessageIcon::Question), MessageAnswer::No);
  EXPECT_EQ(box.Show("q", "t", MessageButtons::YesNo, MessageIcon::Question), MessageAnswer::Yes);
  EXPECT_EQ(box.Show("m", "t"), MessageAnswer::Ok);
  ASSERT_EQ(box.Shown().size(), 3u);
  EXPECT_EQ(box.Shown()[2].text, "m");
  EXPECT_EQ(box.Shown()[0].icon, MessageIcon::Question);
}

TEST(MemoryInputBoxTest, AnswersScriptedThenCancels) {
  MemoryInputBox box;
  box.ScriptAnswer("7");
  EXPECT_EQ(box.Show("Type in Passenger's Number:", "PAX INFO"), "7");
  EXPECT_EQ(box.Show("again", "t"), "");
  EXPECT_EQ(box.TimesShown(), 2);
  EXPECT_EQ(box.LastPrompt(), "again");
}

}  // namespace
}  // namespace balvestra
