#include "tests/widgets/WidgetTestEnv.h"

#include "app/AppState.h"
#include "skin/SkinSetters.h"
#include "tests/skin/SkinDemo.h"
#include "tests/widgets/lighting/LightingTestSupport.h"
#include "widgets/devices/DeviceFrame.h"

#include <QDir>
#include <QSignalSpy>
#include <memory>

namespace {

const DeviceFrame::FrameKind kLoadLike{"ServerIP", "//synoptic/electric_load", "ELECTRIC_LOAD",
                                       "Carico", 3, false, false, false};
const DeviceFrame::FrameKind kUnitLike{"ServerIP", "//synoptic/antitheft_main_unit",
                                       "ANTITHEFT_MAIN_UNIT", "Centrale", 3, false, true, true};
// A kind with a damage state 3 and a master and a slave picture set, whose
// callback takes three-level entries.
const DeviceFrame::FrameKind kProbeLike{
    "ServerIP",        "//synoptic/thermo_probe", "THERMO_PROBE", "Sonda", 2, true, true, false,
    /*damageState=*/3, /*masterSlaveNames=*/true, /*skinArgs=*/6};

// A kind with nothing but the frame, storing the frame's keys in one order.
class FrameSample : public DeviceFrame
{
    Q_OBJECT
public:
    explicit FrameSample(const FrameKind& k = kLoadLike) : DeviceFrame(k, OnlineEvent, nullptr) {}

    void InitProperties() override { resetFrameFields(); }
    void ReadProperties(const PropertyBag& bag) override
    {
        ReadingStore reading(*this);
        for (FrameKey k : keys)
            readFrameKey(bag, k);
    }
    void WriteProperties(PropertyBag& bag) const override
    {
        for (FrameKey k : keys)
            writeFrameKey(bag, k);
    }
    void setState(int s)
    {
        storeStatus(s);
        Layout();
    }
    using DeviceWidget::setStatePictureOffset;
    using DeviceWidget::statePicture;
    bool slave = false;
    bool showsSlaveSet() const override { return slave; }

    static constexpr FrameKey keys[] = {KeyServerIp,  KeyPwdOpen,   KeyEtichetta,
                                        KeyTagString, KeyTipoIMM,   KeyMaskColor,
                                        KeyInvisibleRunTime, KeyAddressMode, KeySystemAddress};
};

QImage skinImage(const QString& file)
{
    return LoadSkinPicture(gl().glSkinFolder, file).toImage();
}

} // namespace

class DeviceFrameTest : public LightingTest
{
};

TEST_F(DeviceFrameTest, SizeCodesGiveSquaresOrTheSheetsSize)
{
    struct Case
    {
        int tipo;
        QSize expected; // after the sheet resized the widget to 100 x 70 pixels
    } cases[] = {{1, {40, 40}}, {2, {60, 60}}, {3, {80, 80}}, {4, {100, 70}}};
    for (const Case& c : cases) {
        // Shown, as on a sheet: a hidden widget hears of a resize only when shown.
        FrameSample w;
        w.show();
        w.setTipoIMM(c.tipo);
        w.resize(100, 70);
        EXPECT_EQ(w.size(), c.expected) << c.tipo;
        EXPECT_EQ(w.pictureTwips(), QSizeF(c.expected.width() * 15, c.expected.height() * 15));
    }
    // A code without a square keeps the size the widget had: the last square,
    // or for a widget that never had one its own size (never nothing).
    FrameSample w;
    w.show();
    w.setTipoIMM(2);
    w.setTipoIMM(5);
    w.resize(100, 70);
    EXPECT_EQ(w.size(), QSize(60, 60));
    FrameSample fresh;
    fresh.resize(50, 30);
    fresh.setTipoIMM(0);
    EXPECT_EQ(fresh.size(), QSize(50, 30));
}

TEST_F(DeviceFrameTest, SkinPictureByStateAndSizeLetter)
{
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    FrameSample w;
    w.LoadSkin();
    EXPECT_EQ(w.MaskColor(), 16711935u);
    EXPECT_EQ(w.skinPictureName(DeviceFrame::SkinDamage), "load_damage");
    w.setTipoIMM(2);
    struct Case
    {
        int state;
        const char* file; // what is shown after the state is painted
    } cases[] = {{1, "load_onM.gif"},
                 {3, "load_unknownM.gif"},
                 {2, "load_unknownM.gif"}, // a state the skin row does not name keeps the last
                 {0, "load_offM.gif"}};
    for (const Case& c : cases) {
        w.setState(c.state);
        EXPECT_EQ(w.statePicture().toImage(), skinImage(c.file)) << c.state;
    }
    w.setTipoIMM(1);
    EXPECT_EQ(w.statePicture().toImage(), skinImage("load_offS.gif"));
}

TEST_F(DeviceFrameTest, SkinCallbackTakesPictureNamesAndTheOwnSeeThroughColour)
{
    FrameSample w;
    struct Case
    {
        SkinProp prop;
        QString on;
        quint32 mask;
    } cases[] = {
        {skinProp("on", 1, "a", "status_img"), "a", 12632256}, // tags compared upper-cased
        {skinProp("ON", 2, "b", "STATUS_IMG"), "a", 12632256}, // another type is ignored
        {skinProp("SPARE", 1, "c", "STATUS_IMG"), "a", 12632256},
        {skinProp("TRANSPARENT_COLOR", 4, "255.5 px", "electric_load"), "a", 256},
        {skinProp("TRANSPARENT_COLOR", 4, "254.5", "ELECTRIC_LOAD"), "a", 254}, // halves to even
        {skinProp("TRANSPARENT_COLOR", 4, "65280", "CAMERA"), "a", 254},      // not its own tag
        {skinProp("TRANSPARENT_COLOR", 1, "65280", "ELECTRIC_LOAD"), "a", 254},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(w.SetProp(c.prop));
        EXPECT_EQ(w.skinPictureName(DeviceFrame::SkinOn), c.on);
        EXPECT_EQ(w.MaskColor(), c.mask);
    }

    // The burglar-alarm unit names its pictures ENABLE and DISABLE.
    FrameSample unit(kUnitLike);
    unit.SetProp(skinProp("ON", 1, "x", "STATUS_IMG"));
    unit.SetProp(skinProp("ENABLE", 1, "en", "STATUS_IMG"));
    unit.SetProp(skinProp("DISABLE", 1, "dis", "STATUS_IMG"));
    EXPECT_EQ(unit.skinPictureName(DeviceFrame::SkinOn), "en");
    EXPECT_EQ(unit.skinPictureName(DeviceFrame::SkinOff), "dis");
    EXPECT_EQ(unit.shownBackColour(), DeviceFrame::Silver);
}

TEST_F(DeviceFrameTest, OwnPicturesFollowTheStateAndAnEmptyPathGivesTheSkinsBack)
{
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    FrameSample w;
    w.LoadSkin();
    w.setTipoIMM(1);
    QSignalSpy changed(&w, &DeviceWidget::PropertyChanged);
    w.setPictureOn(pictures.on);
    w.setPictureOff(pictures.off);
    w.setPictureUnknow(pictures.unknown);
    EXPECT_EQ(changed.size(), 3);
    EXPECT_EQ(changed[0][0].toString(), "PictureOn");
    // Writing the picture of another state still shows the current state's.
    EXPECT_EQ(w.statePicture().toImage().pixelColor(1, 1), StatePictures::colourOf(2));
    for (int state : {1, 3, 7}) {
        w.setState(state);
        EXPECT_EQ(w.statePicture().toImage().pixelColor(1, 1),
                  StatePictures::colourOf(state == 1 ? 1 : 3))
            << state;
    }
    w.setState(0);
    w.setPictureOff(QString());
    EXPECT_EQ(w.statePicture().toImage(), skinImage("load_offS.gif"));
    // A file that cannot be read keeps what is shown.
    w.setPictureOff(path("missing.png"));
    EXPECT_EQ(w.statePicture().toImage(), skinImage("load_offS.gif"));
}

TEST_F(DeviceFrameTest, StoreKeepsTheFrameKeysAndTheirDefaults)
{
    FrameSample w;
    expectRoundTrip(w, {{"ServerIP", "10.0.0.999"},
                        {"PwdOpen", "12345"},
                        {"Etichetta", "Pump"},
                        {"TagString", "t"},
                        {"TipoIMM", "3"},
                        {"MaskColor", "255"},
                        {"InvisibleRunTime", "-1"},
                        {"AddressMode", "1"},
                        {"SystemAddress", "4"}});
    // Read as stored: an address the setter would refuse stays.
    EXPECT_EQ(w.ServerIp(), "10.0.0.999");
    EXPECT_EQ(w.size(), QSize(80, 80));

    FrameSample blank;
    blank.ReadProperties(PropertyBag());
    expectMembers(blank,
                  {{"ServerIp", "127.0.0.1"}, {"Etichetta", "Carico"}, {"TipoIMM", 1},
                   {"SystemAddress", 1}, {"Status", 0}, {"IsMasterAllarm", 0}},
                  false);
    EXPECT_EQ(blank.MaskColor(), 12632256u);
    PropertyBag out;
    blank.WriteProperties(out);
    EXPECT_TRUE(out.isEmpty());
}

TEST_F(DeviceFrameTest, BackColourShowsWhereNoPictureCoversAndStaysOpaqueOnTheOldHost)
{
    FrameSample w;
    w.setTipoIMM(1);
    w.setShownBackColour(DeviceFrame::Red);
    EXPECT_EQ(shownColour(w, QPoint(20, 20)), QColor(255, 0, 0));
    w.setShownBackColour(DeviceFrame::Green);
    EXPECT_EQ(shownColour(w, QPoint(20, 20)), QColor(0, 255, 0));

    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    w.LoadSkin();
    w.setState(0);
    EXPECT_FALSE(w.mask().isEmpty()); // the magenta of the picture is see-through
    gl().glNT4Host = true;
    w.setState(1);
    EXPECT_TRUE(w.mask().isEmpty());
}

TEST_F(DeviceFrameTest, ADamageStateDrawsItsOwnPictureOrTheSkinsDamagePicture)
{
    FrameSample w(kProbeLike);
    w.setTipoIMM(1);
    const QString names[] = {"ON_MASTER", "OFF_MASTER", "DAMAGE_MASTER", "UNKNOWN_MASTER",
                             "ON_SLAVE",  "OFF_SLAVE",  "DAMAGE_SLAVE",  "UNKNOWN_SLAVE"};
    for (const QString& n : names)
        w.SetProp(skinProp(n.toLower(), 1, n, "status_img"));
    w.SetProp(skinProp("ON", 1, "plain", "STATUS_IMG")); // not a name of this kind
    const DeviceFrame::SkinState states[] = {
        DeviceFrame::SkinOn,          DeviceFrame::SkinOff,         DeviceFrame::SkinDamage,
        DeviceFrame::SkinUnknown,     DeviceFrame::SkinOnSlave,     DeviceFrame::SkinOffSlave,
        DeviceFrame::SkinDamageSlave, DeviceFrame::SkinUnknownSlave};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(w.skinPictureName(states[i]), names[i]);

    // Skin pictures named after the sets, in the current skin folder.
    QDir().mkpath(gl().glSkinFolder);
    for (int i = 0; i < 8; ++i) {
        QImage img(40, 40, QImage::Format_RGB32);
        img.fill(QColor(10 + 30 * i, 50, 90));
        ASSERT_TRUE(img.save(gl().glSkinFolder + "/" + names[i] + "S.gif", "GIF") ||
                    img.save(gl().glSkinFolder + "/" + names[i] + "S.gif", "PNG"));
    }
    struct Case
    {
        int state;
        bool slave;
        int name; // position in names
    } cases[] = {{3, false, 2}, {2, false, 3}, {0, false, 1},
                 {1, true, 4},  {3, true, 6},  {2, true, 7}};
    for (const Case& c : cases) {
        w.slave = c.slave;
        ASSERT_TRUE(w.setMember(QStringLiteral("status"), c.state)) << "Status is written by name";
        EXPECT_EQ(w.Status(), c.state);
        w.Layout();
        EXPECT_EQ(w.statePicture().toImage().pixelColor(5, 5), QColor(10 + 30 * c.name, 50, 90))
            << c.state << (c.slave ? " slave" : " master");
    }

    // The user's damage picture wins over the skin's, in state 3 only.
    w.slave = false;
    w.setPictureGuasto(pictures.fault);
    EXPECT_EQ(w.PictureGuasto(), pictures.fault);
    w.setStatus(3);
    w.Layout();
    EXPECT_EQ(w.statePicture().toImage().pixelColor(1, 1), StatePictures::colourOf(4));
    w.setStatus(2);
    w.Layout();
    EXPECT_EQ(w.statePicture().toImage().pixelColor(5, 5), QColor(10 + 30 * 3, 50, 90));

    // A kind without a damage state keeps drawing state 3 as it always did.
    FrameSample load;
    load.setPictureGuasto(pictures.fault);
    load.setPictureUnknow(pictures.unknown);
    load.setState(3);
    EXPECT_EQ(load.statePicture().toImage().pixelColor(1, 1), StatePictures::colourOf(3));
    EXPECT_EQ(load.skinArgCount(), 5);
    EXPECT_EQ(w.skinArgCount(), 6);
}

TEST_F(DeviceFrameTest, APictureOffsetMovesThePictureAndItsSeeThroughPixels)
{
    FrameSample w(kProbeLike);
    w.setTipoIMM(4);
    w.resize(60, 40);
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(QColor(255, 0, 255)); // the see-through colour
    for (int y = 0; y < 40; ++y)
        img.setPixelColor(0, y, QColor(0, 0, 255));
    const QString file = path("edge.png");
    ASSERT_TRUE(img.save(file));
    w.setMaskColor(16711935);
    w.setPictureOff(file);
    EXPECT_TRUE(w.mask().contains(QPoint(0, 10)));
    EXPECT_FALSE(w.mask().contains(QPoint(20, 10)));
    w.setStatePictureOffset(QPoint(20, 0));
    EXPECT_FALSE(w.mask().contains(QPoint(0, 10)));
    EXPECT_TRUE(w.mask().contains(QPoint(20, 10)));
}

#include "DeviceFrameTest.moc"
