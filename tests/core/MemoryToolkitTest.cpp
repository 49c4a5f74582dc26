#include "core/MemoryToolkit.h"

#include <gtest/gtest.h>

namespace balvestra {
namespace {

TEST(MemoryListBoxTest, KeepsOrderAndOneSelectionAndFiresOnChange) {
  MemoryListBox list;
  int fired = 0;
  list.SetSelectionChangedHandler([&] { ++fired; });
  EXPECT_EQ(list.SelectedIndex(), -1);
  EXPECT_EQ(list.SelectedText(), "");
  list.Append("b");
  list.Append("a");
  list.SetSelectedIndex(1);
  EXPECT_EQ(list.SelectedText(), "a");
  EXPECT_EQ(fired, 1);
  list.SetSelectedIndex(5);  // beyond the list: nothing changes
  EXPECT_EQ(list.SelectedIndex(), 1);
  EXPECT_EQ(fired, 1);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.SelectedIndex(), -1);
  list.SetSelectedIndex(0);  // empty list: nothing to select
  EXPECT_EQ(list.SelectedIndex(), -1);
}

TEST(MemoryMessageBoxTest, AnswersScriptedThenDefaultButton) {
  MemoryMessageBox box;
  box.ScriptAnswer(MessageAnswer::No);
  EXPECT_EQ(box.Show("q", "t", MessageButtons::YesNo, MessageIcon::Question), MessageAnswer::No);
  EXPECT_EQ(box.Show("q", "t", MessageButtons::YesNo, MessageIcon::Question), MessageAnswer::Yes);
  EXPECT_EQ(box.Show("m", "t"), MessageAnswer::Ok);
  ASSERT_EQ(box.Shown().size(), 3u);
  EXPECT_EQ(box.Shown()[2].text, "m");
}

TEST(MemoryForm1Test, StartsWithTheWindowsInitialCaptions) {
  MemoryForm1 form;
  EXPECT_EQ(form.controls.lblLoad.Caption(), "LOADTYPE");
  EXPECT_EQ(form.controls.lblTotalPL.Caption(), "0 lbs");
  EXPECT_EQ(form.controls.cboAircraft.Text(), "SELECT AIRCRAFT TYPE");
  EXPECT_FALSE(form.controls.txtPasNum.Enabled());
  EXPECT_EQ(form.controls.timLoad.IntervalMs(), 100);
  EXPECT_FALSE(form.controls.timLoad.Enabled());
}

}  // namespace
}  // namespace balvestra
