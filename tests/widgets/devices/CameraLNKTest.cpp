#include "tests/widgets/WidgetTestEnv.h"

#include "tests/skin/SkinDemo.h"
#include "tests/widgets/lighting/LightingTestSupport.h"
#include "widgets/devices/CameraLNK.h"
#include "widgets/devices/CentraleAILNK.h"
#include "widgets/devices/PPTSTAT.h"

#include <QSignalSpy>

class Camera : public LightingTest
{
};

TEST_F(Camera, GatewayNoticesSwitchItsStateAndTheLinkEndsIt)
{
    CameraLNK w;
    w.setServerIp("10.0.0.9");
    w.setPwdOpen("pw");
    w.setSystemAddress(4);
    LightingTest::dress(w, {"PictureOn", "PictureOff", "PictureUnknow", "TagString"});
    EXPECT_EQ(w.Status(), CameraLNK::NoNotice);
    EXPECT_EQ(w.shownBackColour(), DeviceFrame::Silver);

    // Each notice: system address, host, password, online; then the state,
    // back colour and picture.
    struct Case
    {
        int addressMode;
        int sys;
        const char* host;
        const char* pwd;
        int online;
        int status;
    } cases[] = {
        {0, 0, "10.0.0.9", "pw", 1, CameraLNK::GatewayOnline},
        {0, 0, "10.0.0.9", "pw", 0, CameraLNK::GatewayOffline},
        {0, 0, "10.0.0.8", "pw", 1, CameraLNK::GatewayOffline}, // another gateway
        {0, 0, "10.0.0.9", "PW", 1, CameraLNK::GatewayOffline}, // letter case counts
        {0, 4, "10.0.0.9", "pw", 1,
         CameraLNK::GatewayOffline}, // by system address: not in that mode
        {1, 4, "", "pw", 1, CameraLNK::GatewayOnline},
        {1, 5, "", "pw", 0, CameraLNK::GatewayOnline},
        {1, -1, "10.0.0.9", "pw", 0, CameraLNK::GatewayOffline}, // by host whatever the mode
    };
    const quint32 colourOf[] = {DeviceFrame::Silver, DeviceFrame::Green, DeviceFrame::Red};
    for (const Case& c : cases) {
        w.setAddressMode(c.addressMode);
        emit link()->UpdWSStato(c.sys, c.host, c.pwd, c.online);
        EXPECT_EQ(w.Status(), c.status) << c.sys << " " << c.host << " " << c.online;
        EXPECT_EQ(w.shownBackColour(), colourOf[c.status]);
        EXPECT_EQ(shownColour(w, QPoint(5, 5)), StatePictures::colourOf(c.status == 1 ? 1 : 3));
    }
    // The bus link coming up changes nothing; going down ends the state.
    raiseOnline(true);
    EXPECT_EQ(w.Status(), CameraLNK::GatewayOffline);
    raiseOnline(false);
    EXPECT_EQ(w.Status(), CameraLNK::NoNotice);
    EXPECT_EQ(w.shownBackColour(), DeviceFrame::Silver);
    EXPECT_EQ(shownColour(w, QPoint(5, 5)), StatePictures::colourOf(2));
}

TEST_F(Camera, AddressLevelAndStore)
{
    CameraLNK w;
    QSignalSpy changed(&w, &DeviceWidget::PropertyChanged);
    for (int v : {100, -1})
        w.setADDTelecamera(v);
    EXPECT_EQ(w.ADDTelecamera(), 0);
    EXPECT_TRUE(changed.isEmpty());
    w.setADDTelecamera(99);
    w.setLevelTelecamera(-4);
    EXPECT_EQ(w.ADDTelecamera(), 99);
    EXPECT_EQ(w.LevelTelecamera(), -4);
    EXPECT_EQ(changed.size(), 2);

    CameraLNK stored;
    expectRoundTrip(stored, {{"ServerIP", "10.0.0.1"},
                             {"PwdOpen", "p"},
                             {"Etichetta", "Door"},
                             {"ADDTelecamera", "12"},
                             {"LevelTelecamera", "4"},
                             {"TagString", "t"},
                             {"TipoIMM", "2"},
                             {"MaskColor", "255"},
                             {"InvisibleRunTime", "-1"},
                             {"AddressMode", "1"},
                             {"SystemAddress", "3"}});
    CameraLNK fresh;
    PropertyBag none;
    fresh.WriteProperties(none);
    EXPECT_TRUE(none.isEmpty());
    expectMembers(fresh, {{"Etichetta", "Telecamera"}, {"LevelTelecamera", 3}}, false);
}

TEST_F(Camera, SkinPicturesAfterReading)
{
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    CameraLNK w;
    PropertyBag bag;
    bag.set("TipoIMM", "2");
    w.ReadProperties(bag);
    EXPECT_EQ(w.MaskColor(), 16711935u);
    EXPECT_EQ(w.size(), QSize(60, 60));
    EXPECT_EQ(w.skinPictureName(DeviceFrame::SkinUnknown), "camera_unknown");
}

TEST_F(Camera, ANewWidgetOfEachKindStartsAtTheSmallSquare)
{
    CameraLNK camera;
    CentraleAILNK unit;
    PPTSTAT contact;
    for (QWidget* w : {static_cast<QWidget*>(&camera), static_cast<QWidget*>(&unit),
                       static_cast<QWidget*>(&contact)})
        EXPECT_EQ(w->size(), QSize(40, 40)) << w->metaObject()->className();
}
