/*
 * Checks the exact text of the bus frames for light clicks, shutter commands and state requests,
 * plus the tag that goes with a request. Each table row is one call and its expected string. The
 * address rules repeat throughout: A and PL take one digit each while both are below 10, otherwise
 * two digits each.
 */
#include "widgets/lighting/LightingFrames.h"

#include <gtest/gtest.h>

using namespace LightingFrames;

TEST(LightingFrames, ActuatorClickFrames)
{
    // A click toggles: state 1 sends 0, the other states send 1. A 2 with PL 15 becomes 0215, as
    // one two-digit part widens both. Level 4 with interface 2 appends #4#02.
    struct Case
    {
        int A, PL, Status, level, iface;
        const char* frame;
    } cases[] = {
        {1, 1, 2, 3, 0, "*1*1*11##"},      {1, 1, 2, 4, 2, "*1*1*11#4#02##"},
        {1, 5, 1, 4, 5, "*1*0*15#4#05##"}, {1, 5, 3, 3, 0, "*1*1*15##"}, // unknown: switched on
        {1, 5, 4, 3, 0, "*1*1*15##"},                                    // fault: switched on
        {1, 5, 1, 3, 7, "*1*0*15##"}, // the main bus has no extension
        {1, 5, 2, 4, 0, "*1*1*15##"}, // nor a device without interface
        {0, 5, 2, 3, 0, "*1*1*05##"},      {0, 12, 2, 3, 0, "*1*1*0012##"},
        {10, 3, 1, 3, 0, "*1*0*1003##"},   {10, 15, 2, 5, 12, "*1*1*1015#5#12##"},
        {2, 15, 2, 3, 0, "*1*1*0215##"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(actuatorClick(c.A, c.PL, c.Status, c.level, c.iface), c.frame)
            << c.A << "/" << c.PL << " state " << c.Status;
}

TEST(LightingFrames, ShutterCommandFrames)
{
    struct Case
    {
        // Down sends 2, Up 1 and Stop 0; interface 123 keeps its three digits.
        ShutterCommand command;
        int A, PL, level, iface;
        const char* frame;
    } cases[] = {
        {ShutterCommand::Down, 1, 5, 3, 0, "*2*2*15##"},
        {ShutterCommand::Down, 1, 5, 4, 2, "*2*2*15#4#02##"},
        {ShutterCommand::Up, 1, 5, 4, 2, "*2*1*15#4#02##"},
        {ShutterCommand::Up, 1, 5, 4, 0, "*2*1*15##"},
        {ShutterCommand::Up, 1, 5, 3, 2, "*2*1*15##"},
        {ShutterCommand::Stop, 0, 12, 3, 0, "*2*0*0012##"},
        {ShutterCommand::Stop, 10, 3, 3, 0, "*2*0*1003##"},
        {ShutterCommand::Stop, 1, 5, 4, 123, "*2*0*15#4#123##"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shutterCommand(c.command, c.A, c.PL, c.level, c.iface), c.frame);
}

TEST(LightingFrames, StateRequestAndItsTag)
{
    EXPECT_EQ(stateRequest(1, "15", 3, 0), "*#1*15##");
    EXPECT_EQ(stateRequest(1, "1015", 4, 1), "*#1*1015#4#01##");
    EXPECT_EQ(stateRequest(2, "15", 3, 5), "*#2*15##");
    EXPECT_EQ(stateRequest(2, "0012", 4, 2), "*#2*0012#4#02##");
    // The tag holds both counters in call order.
    EXPECT_EQ(stateRequestTag(5, 7), "PP,5,7");
    EXPECT_EQ(stateRequestTag(1, 0), "PP,1,0");
}
