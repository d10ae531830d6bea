#include "tests/widgets/WidgetTestEnv.h"

#include "app/AppState.h"
#include "buslink/frmServer.h"
#include "tests/skin/SkinDemo.h"
#include "widgets/common/DeviceWidget.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// The smallest kind: the common members, the store key spelling of the ten
// kinds that write "ServerIP", and a record of what reaches its handlers.
class SampleKind : public DeviceWidget
{
    Q_OBJECT
public:
    SampleKind()
        : DeviceWidget(QStringLiteral("ServerIP"), OnlineEvent | ReceivedEvent | GatewayStateEvent,
                       nullptr)
    {
    }

    void InitProperties() override {}
    void ReadProperties(const PropertyBag& bag) override
    {
        ReadingStore reading(*this);
        readCommonKeys(bag);
    }
    void WriteProperties(PropertyBag& bag) const override { writeCommonKeys(bag); }

    using DeviceWidget::PaintStatusPicture;
    using DeviceWidget::sendFrame;
    using DeviceWidget::setStatePictureMask;
    using DeviceWidget::statePicture;

    QStringList received;
    QStringList gatewayNotices;
    std::function<void()> onText; // run at each text that reaches the kind

protected:
    void onReceived(const QString& Tipo, const QVector<BusFrame>& frames,
                    const QString& TAG) override
    {
        for (const BusFrame& f : frames)
            received << Tipo + " " + f.who() + "/" + f.what() + "/" + f.where() + " " + TAG;
        if (onText)
            onText();
    }
    void onGatewayState(int sys, const QString& host, const QString& pwd, int state) override
    {
        gatewayNotices << QString("%1 %2 %3 %4").arg(sys).arg(host, pwd).arg(state);
    }
};

} // namespace

class DeviceWidgetBase : public WidgetTest
{
};

TEST_F(DeviceWidgetBase, CommonStoreKeepsTheKindsKeySpellingAndDefaults)
{
    SampleKind w;
    PropertyBag empty;
    w.WriteProperties(empty);
    EXPECT_TRUE(empty.isEmpty());

    PropertyBag in;
    in.set("serverip", "a.b.c.d"); // another letter case, unchecked
    in.set("PwdOpen", "12345");
    in.set("AddressMode", "1");
    in.set("SystemAddress", "5");
    in.set("InvisibleRunTime", "-1");
    in.set("TagString", "note");
    QSignalSpy changed(&w, &DeviceWidget::PropertyChanged);
    w.ReadProperties(in);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(w.ServerIp(), "a.b.c.d");
    PropertyBag out;
    w.WriteProperties(out);
    EXPECT_EQ(out.keys(), QStringList({"ServerIP", "PwdOpen", "AddressMode", "SystemAddress",
                                       "InvisibleRunTime", "TagString"}));
    EXPECT_EQ(out.read("ServerIP"), "a.b.c.d");
    EXPECT_EQ(out.read("InvisibleRunTime"), "-1");

    // The setter checks and is notified as "ServerIp" whatever the store key.
    ASSERT_TRUE(w.setMember("SERVERIP", "192.168.1.1000"));
    EXPECT_EQ(w.ServerIp(), "127.0.0.1");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().first().toString(), "ServerIp");
}

TEST_F(DeviceWidgetBase, GatewayNoticesConcernTheOwnGateway)
{
    SampleKind w;
    w.setServerIp("192.168.1.35");
    w.setPwdOpen("12345");
    struct Case
    {
        int addressMode, systemAddress;
        int noticeSys;
        const char* host;
        const char* pwd;
        bool own;
    } cases[] = {
        {0, 1, 0, "192.168.1.35", "12345", true},
        {0, 1, 0, "192.168.1.35", "54321", false},
        {0, 1, 0, "192.168.1.36", "12345", false},
        {1, 5, 5, "10.0.0.1", "12345", true}, // by system address, whatever the host
        {1, 5, 5, "10.0.0.1", "1234", false},
        {0, 5, 5, "192.168.1.35", "12345", false},
        {1, 5, 6, "192.168.1.35", "12345", false},
        {1, 5, -1, "192.168.1.35", "12345", true},
    };
    for (const auto& c : cases) {
        w.setAddressMode(c.addressMode);
        w.setSystemAddress(c.systemAddress);
        EXPECT_EQ(w.isOwnGateway(c.noticeSys, c.host, c.pwd), c.own)
            << c.addressMode << " " << c.noticeSys << " " << c.host << " " << c.pwd;
    }
}

TEST_F(DeviceWidgetBase, OnlyTextsOfTheOwnHostReachTheKind)
{
    SampleKind w;
    w.setServerIp("192.168.1.35");
    receiveMonitor("192.168.1.36", "*1*1*11##");
    receiveMonitor("192.168.1.35", "*1*1*11##*1*0*12");
    receiveMonitor("192.168.1.35", "no frame");
    emit link()->RXOpenCmd("ACT", "192.168.1.35", "20000", "", "*#1*11*1*150##", "PP,1,1");
    EXPECT_EQ(w.received, QStringList({"MON 1/1/11 ", "ACT #1/11/1 PP,1,1"}));

    emit link()->UpdWSStato(0, "192.168.1.35", "pwd", 0);
    EXPECT_EQ(w.gatewayNotices, QStringList({"0 192.168.1.35 pwd 0"}));
    EXPECT_FALSE(w.isOnline());
    raiseOnline(true);
    EXPECT_TRUE(w.isOnline());
    raiseOnline(false);
    EXPECT_FALSE(w.isOnline());
}

TEST_F(DeviceWidgetBase, TextsFollowEveryChangeOfTheGatewayAddress)
{
    SampleKind w;
    w.setServerIp("192.168.1.35");
    w.setServerIp("192.168.1.40");
    receiveMonitor("192.168.1.35", "*1*1*11##");
    receiveMonitor("192.168.1.40", "*1*1*12##");
    // Read from a project, and resolved by discovery.
    PropertyBag bag;
    bag.write("ServerIP", "10.0.0.7");
    w.ReadProperties(bag);
    receiveMonitor("192.168.1.40", "*1*1*13##");
    receiveMonitor("10.0.0.7", "*1*1*14##");
    w.SetIP4UPNP("10.0.0.8");
    receiveMonitor("10.0.0.7", "*1*1*15##");
    receiveMonitor("10.0.0.8", "*1*1*16##");
    EXPECT_EQ(w.received, QStringList({"MON 1/1/12 ", "MON 1/1/14 ", "MON 1/1/16 "}));
}

TEST_F(DeviceWidgetBase, HoldersThatGoOrMoveDuringATextAreSafe)
{
    // Three widgets of one gateway, in the order they were made: the first
    // destroys the second and sends the third to another gateway while the
    // text is being handed out.
    auto first = std::make_unique<SampleKind>();
    auto second = std::make_unique<SampleKind>();
    auto third = std::make_unique<SampleKind>();
    for (SampleKind* k : {first.get(), second.get(), third.get()})
        k->setServerIp("192.168.1.35");
    QStringList order;
    first->onText = [&] {
        order << "first";
        second.reset();
        third->setServerIp("192.168.1.99");
    };
    third->onText = [&] { order << "third"; };
    receiveMonitor("192.168.1.35", "*1*1*11##");
    EXPECT_EQ(order, QStringList({"first"}));
    EXPECT_TRUE(third->received.isEmpty());
    receiveMonitor("192.168.1.99", "*1*1*12##");
    EXPECT_EQ(third->received, QStringList({"MON 1/1/12 "}));
    // A widget made afterwards on the first gateway hears it after the first.
    first->onText = [&] { order << "first"; };
    SampleKind late;
    late.setServerIp("192.168.1.35");
    late.onText = [&] { order << "late"; };
    order.clear();
    receiveMonitor("192.168.1.35", "*1*1*13##");
    EXPECT_EQ(order, QStringList({"first", "late"}));
}

TEST_F(DeviceWidgetBase, FramesGoOnlyToHostsThatCanBeDialled)
{
    gl().glCommLog = true;
    link()->server()->setLoggingBox(true);
    SampleKind w;
    w.setPwdOpen("98765");
    w.SetIP4UPNP("gateway.example");
    EXPECT_EQ(w.sendFrame("*1*1*11##", 1), -1);
    EXPECT_TRUE(sentFrames().isEmpty());
    const QStringList log = link()->server()->logListLines();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log.first().contains("gateway.example"));
    EXPECT_FALSE(log.first().contains("98765"));

    w.SetIP4UPNP("192.168.1.35");
    EXPECT_EQ(w.sendFrame("*1*1*11##", 3, "PP,1,1"), 0);
    FakeDriver* d = driverFor("192.168.1.35", "98765");
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->sent.size(), 1);
    EXPECT_EQ(d->sent.first().queue, 3);
    EXPECT_EQ(d->sent.first().tag, "PP,1,1");
    // While the bus service is stopped the bus link refuses.
    link()->server()->setServiceActive(false);
    EXPECT_EQ(w.sendFrame("*1*1*11##", 1), -100);
}

TEST_F(DeviceWidgetBase, StatePicturesBySizeLetter)
{
    struct Case
    {
        int tipo;
        const char* letter;
        int side;
    } cases[] = {{1, "S", 40}, {2, "M", 60}, {3, "L", 80}, {4, "L", 0}, {0, "", 0}, {5, "", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(DeviceWidget::sizeLetter(c.tipo), QString(c.letter)) << c.tipo;
        EXPECT_EQ(DeviceWidget::pictureSidePixels(c.tipo), c.side) << c.tipo;
        EXPECT_EQ(DeviceWidget::skinPictureFile("attuatore_acceso", c.tipo),
                  QString("attuatore_acceso%1.gif").arg(c.letter));
    }
    EXPECT_EQ(DeviceWidget::skinPictureFile("", 2), QString());
}

TEST_F(DeviceWidgetBase, StatePictureFromTheSkinWithItsMaskColour)
{
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    SampleKind w;
    w.resize(60, 60);
    EXPECT_FALSE(w.PaintStatusPicture("", "no_such_picture", 2));
    EXPECT_TRUE(w.statePicture().isNull());
    ASSERT_TRUE(w.PaintStatusPicture("", "attuatore_acceso", 2));
    const QPixmap shown = w.statePicture();
    EXPECT_EQ(shown.size(), QSize(60, 60));
    // A user file that cannot be loaded keeps the picture shown.
    EXPECT_FALSE(w.PaintStatusPicture(path("missing.png"), "attuatore_acceso", 2));
    EXPECT_EQ(w.statePicture().cacheKey(), shown.cacheKey());
    // The magenta of the skin picture is see-through.
    w.setStatePictureMask(0xFF00FF);
    const QImage img = shown.toImage();
    int keyed = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) == 0 || (img.pixel(x, y) & 0xFFFFFF) == 0xFF00FF) {
                ++keyed;
                EXPECT_FALSE(w.mask().contains(QPoint(x, y)));
            }
    EXPECT_GT(keyed, 0);
    EXPECT_FALSE(w.mask().isEmpty());
}

TEST_F(DeviceWidgetBase, SurfaceMouseEventsReachTheSheetInTwips)
{
    SampleKind w;
    w.resize(40, 40);
    w.show();
    QSignalSpy down(&w, &DeviceWidget::MouseDown);
    QSignalSpy up(&w, &DeviceWidget::MouseUp);
    QSignalSpy clicks(&w, &DeviceWidget::Click);
    QSignalSpy dbl(&w, &DeviceWidget::DblClick);
    QTest::mouseClick(&w, Qt::RightButton, Qt::ControlModifier, QPoint(2, 3));
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down.first(), QVariantList({2, 2, 30.0f, 45.0f}));
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseDClick(&w, Qt::LeftButton);
    EXPECT_EQ(dbl.count(), 1);
}

#include "DeviceWidgetTest.moc"
