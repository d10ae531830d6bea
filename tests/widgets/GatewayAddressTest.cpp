#include "widgets/common/GatewayAddress.h"

#include "tests/widgets/QtPrinters.h"

#include <gtest/gtest.h>

using namespace GatewayAddress;

TEST(GatewayAddress, SetterKeepsFourShortNumericPartsElseDefaultHost)
{
    struct Case
    {
        const char* in;
        const char* stored;
    } cases[] = {
        {"192.168.1.35", "192.168.1.35"},
        {"999.1.1.1", "999.1.1.1"},
        {"300.1.1.1", "300.1.1.1"},
        {"010.001.1.1", "010.001.1.1"},
        {"192.168.1", "127.0.0.1"},
        {"192.168.1.1000", "127.0.0.1"},
        {"1920.168.1.1", "127.0.0.1"},
        {"192.168..1", "127.0.0.1"},
        {"a.b.c.d", "127.0.0.1"},
        {"192.168.1.10.5", "127.0.0.1"},
        {"", "127.0.0.1"},
        {"1.2.3.4 ", "127.0.0.1"},
        {"-1.2.3.4", "127.0.0.1"},
        {"1e2.1.1.1", "127.0.0.1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkedServerIp(c.in), QString(c.stored)) << c.in;
}

TEST(GatewayAddress, OnlyUnambiguousIPv4AddressesAreDialled)
{
    struct Case
    {
        const char* host;
        bool dialled;
    } cases[] = {
        {"192.168.1.35", true},
        {"127.0.0.1", true},
        {"0.0.0.0", true},
        {"255.255.255.255", true},
        {"999.1.1.1", false},
        {"256.1.1.1", false},
        // Leading zeros would be read as octal by the network layer.
        {"010.1.1.1", false},
        {"192.168.001.10", false},
        {"1.2", false},
        {"x", false},
        {"", false},
        {"gateway.local", false},
        {"::1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isConnectableIPv4(c.host), c.dialled) << c.host;
}

TEST(GatewayAddress, PortIsTheLeadingNumberAndEmptyIsIgnored)
{
    // Empty stays empty, while text with no leading number, such as "abc", becomes "0", so the two
    // can be told apart.
    EXPECT_EQ(normalisedPort(""), QString());
    EXPECT_EQ(normalisedPort("20001x"), "20001");
    EXPECT_EQ(normalisedPort("abc"), "0");
    EXPECT_EQ(normalisedPort(" 20002"), "20002");
    EXPECT_EQ(normalisedPort("20000"), "20000");
}
