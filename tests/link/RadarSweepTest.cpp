// SPDX-License-Identifier: GPL-3.0-or-later
// The status picture's sweep order and its idle and scanning states.
#include "link/RadarSweep.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(RadarSweep, StartsIdleWithNothingLit)
{
    const RadarSweep sweep;
    EXPECT_EQ(sweep.CurrentState(), RadarSweep::State::Idle);
    EXPECT_EQ(sweep.StatusText(), QStringLiteral("IR SYSTEM IDLE..."));
    EXPECT_EQ(sweep.LitLine(), 0);
    EXPECT_FALSE(sweep.TimerOn());
}

TEST(RadarSweep, SweepsDownAndBackUpLightingEachEndTwice)
{
    RadarSweep sweep;
    sweep.ScanForIrSystem();
    std::vector<int> lit{sweep.LitLine()};
    EXPECT_TRUE(sweep.TimerOn());
    EXPECT_EQ(sweep.StatusText(), QStringLiteral("SCANNING COMMPORT FOR IR TRANSMISSION..."));
    for (int tick = 0; tick < 15; ++tick) {
        sweep.Tick();
        lit.push_back(sweep.LitLine());
    }
    EXPECT_EQ(lit, (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 1, 2, 3, 4, 5, 6, 7, 7, 6}));
}

TEST(RadarSweep, ScanningAgainAdvancesOneExtraStep)
{
    RadarSweep sweep;
    sweep.ScanForIrSystem();
    // A second scan request is not ignored and does not restart the sweep: it takes a step like a
    // tick, from 7 to 6.
    sweep.ScanForIrSystem();
    EXPECT_EQ(sweep.LitLine(), 6);
}

TEST(RadarSweep, IdleShowsAtOnceAndTheLineGoesOutAtTheNextTick)
{
    RadarSweep sweep;
    sweep.ScanForIrSystem();
    sweep.Tick();
    sweep.SetToIdle();
    EXPECT_EQ(sweep.StatusText(), QStringLiteral("IR SYSTEM IDLE..."));
    EXPECT_EQ(sweep.LitLine(), 6);
    EXPECT_TRUE(sweep.TimerOn());
    sweep.Tick();
    EXPECT_EQ(sweep.LitLine(), 0);
    EXPECT_FALSE(sweep.TimerOn());
    EXPECT_EQ(sweep.Step(), 0);
    // The direction is kept: a new scan starts from the top again here.
    sweep.ScanForIrSystem();
    EXPECT_EQ(sweep.LitLine(), 7);
}

} // namespace

namespace {

TEST(RadarSweep, WaitingForADeviceNamesItAndPutsTheSweepOutAtTheNextTick)
{
    RadarSweep sweep;
    sweep.ScanForIrSystem();
    sweep.WaitForDevice(QStringLiteral("/dev/serial/by-id/usb-port0"));
    EXPECT_EQ(sweep.CurrentState(), RadarSweep::State::Idle);
    EXPECT_EQ(sweep.StatusText(), QStringLiteral("THERMOMETER DISCONNECTED - WAITING FOR /dev/serial/by-id/usb-port0"));
    sweep.Tick();
    EXPECT_EQ(sweep.LitLine(), 0);
    EXPECT_FALSE(sweep.TimerOn());
    // The tick that clears the line must leave the waiting text alone and not put the plain idle
    // text in its place. Only the new scan below replaces it.
    EXPECT_EQ(sweep.StatusText(), QStringLiteral("THERMOMETER DISCONNECTED - WAITING FOR /dev/serial/by-id/usb-port0"));
    sweep.ScanForIrSystem();
    EXPECT_EQ(sweep.StatusText(), RadarSweep::ScanningText);
}

} // namespace
