/*
 * Checks small helpers that need no engine: a countdown timer, time formatting, a typed value
 * table and the deep copy of records.
 */
#include <gtest/gtest.h>

#include "core/profile/Profiles.h"
#include "core/runtime/CContentProvider.h"
#include "core/runtime/RecordJson.h"
#include "core/runtime/Timer.h"
#include "core/runtime/TimerConvert.h"

namespace zarvo {
namespace {

TEST(Timer, ReportsEachFinishOnceAndKeepsTheOvershoot) {
  Timer timer;
  EXPECT_TRUE(timer.IsDone());
  EXPECT_FALSE(timer.JustFinished());
  EXPECT_EQ(timer.GetTimePercent(), 0);

  timer.SetDuration(1);
  timer.Update(0.4f);
  // The value is the share still left: 0.4 of 1 second is gone.
  EXPECT_FLOAT_EQ(timer.GetTimePercent(), 0.6f);
  EXPECT_FALSE(timer.JustFinished());
  for (int i = 0; i < 3; ++i) timer.Update(0.4f);
  // The third update passes the end at 1.2 seconds, and the fourth adds nothing to the overshoot.
  EXPECT_NEAR(timer.GetOverhead(), 0.2f, 1e-6);
  EXPECT_TRUE(timer.JustFinished());
  // Asking clears the report, so a finish is seen once.
  EXPECT_FALSE(timer.JustFinished());

  timer.Reset();
  timer.SetTimerDone();
  EXPECT_EQ(timer.GetOverhead(), -1);
  EXPECT_TRUE(timer.JustFinished());
}

TEST(TimerConvert, WritesAndReadsOnlyWhatFitsTheFormat) {
  EXPECT_EQ(TimerConvert::FloatToTime(3662.5f, "hh':'mm':'ss'.'fff"), "01:01:02.500");
  // Rounding to milliseconds comes before the split, so it carries into the minutes instead of
  // giving 00:60.000.
  EXPECT_EQ(TimerConvert::FloatToTime(59.9996f, "mm:ss.fff"), "01:00.000");
  EXPECT_EQ(TimerConvert::IntToTime(135, "m:ss"), "2:15");
  EXPECT_EQ(TimerConvert::StringToTime("00:01:02.500", "hh:mm:ss.fff"), 62.5f);
  // Each text breaks one rule, such as digit count, range, separator or sign.
  for (const char* text :
       {"", "0:01:02.500", "00:61:02.500", "00:01:02.5", "00:01:02,500", "00:01:02.5000", "00:-1:02.500"}) {
    EXPECT_THROW(TimerConvert::StringToTime(text, "hh:mm:ss.fff"), std::invalid_argument) << text;
  }
}

TEST(CContentProvider, EachTypeHasNamesOfItsOwn) {
  CContentProvider values;
  // SetValue tells whether it replaced a value of the same type under that name.
  EXPECT_FALSE(values.SetValue("name", 1));
  EXPECT_TRUE(values.SetValue("name", 2));
  EXPECT_FALSE(values.SetValue("name", "text"));
  EXPECT_EQ(values.GetValue("name", 0), 2);
  EXPECT_EQ(values.GetValue("name", ""), "text");
  // The default's type selects the table, and no bool was stored.
  EXPECT_FALSE(values.GetValue("name", false));
  EXPECT_EQ(values.GetValue("Name", 7), 7);
}

TEST(DeepClone, CopiesNestedRecords) {
  const Profiles copy = DeepClone::Clone(Profiles{.Coin = 7, .concertVenues = {{"CV001", true}}});
  EXPECT_EQ(copy.Coin, 7);
  EXPECT_TRUE(copy.concertVenues.at(0).isUnlocked);
}

}  // namespace
}  // namespace zarvo
