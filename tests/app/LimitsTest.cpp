/*
 * Checks the program's limits: the two built-in sets, and the encrypted custom.dat that can
 * override single values. SetLimits is called again after each change of the file, and the result
 * is read from the shared AppState.
 */
#include "app/AppState.h"
#include "app/Startup.h"
#include "platform/QVCRYPT.h"
#include "tests/common/TestEnv.h"

class LimitsTest : public TestHome
{
};

TEST_F(LimitsTest, ReducedAndCompleteValues)
{
    // Contacts has the same value in both sets, so that row cannot tell them apart.
    struct Case { LimitKind k; int reduced, complete; } cases[] = {
        {LimitKind::Sheets, 4, 30}, {LimitKind::Servers, 16, 32}, {LimitKind::CameraConsoles, 16, 32},
        {LimitKind::Lines, 40, 100}, {LimitKind::Actuators, 30, 100}, {LimitKind::Contacts, 30, 30},
        {LimitKind::ThermoUnits, 16, 100}, {LimitKind::Sources, 4, 100}, {LimitKind::Clocks, 10, 100},
        {LimitKind::GatewayPanels, 16, 32}, {LimitKind::LightSensors, 30, 100}};
    Limits l;
    for (const auto& c : cases) {
        l.setDefaults(true);
        EXPECT_EQ(l.get(c.k), c.reduced);
        l.setDefaults(false);
        EXPECT_EQ(l.get(c.k), c.complete);
    }
}

TEST_F(LimitsTest, CustomFileOverridesAndABadFileIsIgnored)
{
    startProgramCore();
    const QString custom = gl().glDataFolder + "/custom.dat";
    SetLimits();
    EXPECT_EQ(gl().glMaxServer, 32);

    writeFile("commondata/Custovar/Custovar10_0100/custom.dat",
              QVCRYPT().encrypt("[CUSTOMIZE]\r\nMAXSERVER=8\r\nmaxsorgente4layer=6\r\nMAXLINE4LAYER=0\r\n"
                                "MAXDISPLAYCAMERA=abc\r\nMAXSHEET=12\r\n"));
    // Key names match in any letter case, and a value that is refused leaves its default without
    // harming the other keys.
    SetLimits();
    EXPECT_EQ(gl().glMaxServer, 8);
    EXPECT_EQ(gl().glMaxSources, 6);
    EXPECT_EQ(gl().glMaxSheets, 12);
    EXPECT_EQ(gl().limits.get(LimitKind::Lines), 100);   // 0 is no usable limit
    EXPECT_EQ(gl().glMaxCameraConsoles, 32);             // not a number

    // Plain text, an empty file and one encrypted with another key. Getting 32 and not the earlier
    // 8 shows that SetLimits starts again from the defaults on each call.
    for (const QByteArray& bad : {QByteArray("[CUSTOMIZE]\nMAXSERVER=2\n"), QByteArray(),
                                  QVCRYPT("wrong").encrypt("[CUSTOMIZE]\nMAXSERVER=2\n")}) {
        writeFile("commondata/Custovar/Custovar10_0100/custom.dat", bad);
        SetLimits();
        EXPECT_EQ(gl().glMaxServer, 32);
    }
}
