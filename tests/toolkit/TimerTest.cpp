/*
 * Runs real timers in the event loop and checks how often each mode fires, and that waiting does
 * not spin.
 */
#include "toolkit/Timer.h"

#include <gtest/gtest.h>

namespace {

using ui::Timer;

TEST(Timer, FiresAsItsModeSays) {
    Timer off(nullptr, 1, Timer::kOff);
    Timer once(nullptr, 1, Timer::kOneShot);
    Timer repeating(nullptr, 2, Timer::kRepeating);
    int offTicks = 0, onceTicks = 0, repeatingTicks = 0;
    off.Action.Connect([&] { ++offTicks; });
    once.Action.Connect([&] { ++onceTicks; });
    repeating.Action.Connect([&] { ++repeatingTicks; });

    // Five ticks of 2 ms give the 1 ms timers time to fire wrongly again.
    ui::ProcessEventsUntil([&] { return repeatingTicks >= 5; });

    EXPECT_EQ(offTicks, 0);
    EXPECT_EQ(onceTicks, 1);
    EXPECT_EQ(once.RunMode(), Timer::kOff);
    EXPECT_EQ(repeating.RunMode(), Timer::kRepeating);
}

TEST(Timer, WaitingSleepsBetweenEvents) {
    Timer timer(nullptr, 100, Timer::kOneShot);
    int passes = 0;
    // The condition counts its own calls, one for each pass.
    ui::ProcessEventsUntil([&] { return ++passes, timer.RunMode() == Timer::kOff; });
    EXPECT_LT(passes, 100) << "a pass for each event, not a spinning loop";
}

}  // namespace
