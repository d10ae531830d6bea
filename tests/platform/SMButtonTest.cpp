#include "platform/SMButton.h"
#include "platform/MemberTable.h"
#include "platform/OleColor.h"
#include "tests/common/UserMouse.h"

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A picture on a magenta ground with a blue square in the middle.
QPixmap maskedPicture(int side = 20)
{
    QPixmap pm(side, side);
    pm.fill(QColor(255, 0, 255));
    QPainter p(&pm);
    p.fillRect(side / 4, side / 4, side / 2, side / 2, Qt::blue);
    return pm;
}

QPixmap plain(QColor c, int side = 20)
{
    QPixmap pm(side, side);
    pm.fill(c);
    return pm;
}

class SMButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.resize(200, 100);
        host.setAutoFillBackground(true);
        QPalette pal = host.palette();
        pal.setColor(QPalette::Window, Qt::red);
        host.setPalette(pal);
        button->setGeometry(10, 10, 60, 40);
        host.show();
    }
    QColor pixel(QPoint p) { return host.grab().toImage().pixelColor(p); }
    QPoint inButton(int x, int y) const { return button->geometry().topLeft() + QPoint(x, y); }

    QWidget host;
    SMButton* button = new SMButton(&host);
};

TEST_F(SMButtonTest, PressReleaseClickAndLatchedToggle)
{
    QStringList order;
    QObject::connect(button, &SMButton::mouseDown, [&](int b, int s, double x, double y) {
        order << QString("down %1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y);
    });
    QObject::connect(button, &SMButton::mouseUp,
                     [&](int b, int, double, double) { order << QString("up %1").arg(b); });
    QObject::connect(button, &QAbstractButton::clicked, [&] { order << "click"; });
    QObject::connect(button, &SMButton::doubleClicked, [&] { order << "dbl"; });

    QTest::mousePress(button, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 7));
    EXPECT_TRUE(button->isDown());
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 7));
    EXPECT_EQ(order, QStringList({"down 1 1 5 7", "up 1", "click"}));
    EXPECT_FALSE(button->isPressed()); // a plain button comes up again

    order.clear();
    QTest::mouseClick(button, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(order, QStringList({"down 2 0 3 3", "up 2"})); // only the left button clicks

    button->setLatched(true);
    QSignalSpy pressed(button, &SMButton::pressedChanged);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(button->isPressed());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(pressed.count(), 2);

    // The second press of a double click raises the double click, not a click.
    order.clear();
    button->setLatched(false);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseDClick(button, Qt::LeftButton);
    EXPECT_EQ(order.count("click"), 1);
    EXPECT_EQ(order.count("dbl"), 1);

    // Disabled: nothing clicks.
    order.clear();
    button->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(order.contains("click"));
}

TEST_F(SMButtonTest, ToggleModeInvertsAfterTheHandlersSoTheyReadTheStateBeforeTheClick)
{
    button->setProperty("ToggleMode", true);
    QList<bool> seen;
    bool releaseInHandler = false;
    QObject::connect(button, &QAbstractButton::clicked, [&] {
        seen << button->property("ToggleValue").toBool();
        if (releaseInHandler)
            button->setProperty("ToggleValue", false);
    });
    QObject::connect(button, &SMButton::doubleClicked, [&] {
        seen << button->isPressed();
        if (button->isPressed())
            button->setPressed(false);
    });

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(button->isPressed());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(button->isPressed());
    // A programmatic click behaves as the mouse's.
    static_cast<QAbstractButton*>(button)->click();
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(seen, (QList<bool>{false, true, false}));

    // A handler that releases the button while it is down leaves it down
    // once the click is over; one that releases it while it is up leaves it
    // down too (the click inverts the state the handler left).
    seen.clear();
    releaseInHandler = true;
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(button->isPressed());
    button->setPressed(false);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(button->isPressed());

    // A double click: the click inverts, the double click handler sees the
    // result and the double click inverts once more.
    releaseInHandler = false;
    button->setPressed(false);
    seen.clear();
    QTest::mouseDClick(button, Qt::LeftButton);
    EXPECT_EQ(seen, QList<bool>{false}); // only the double click: its press came alone
    EXPECT_TRUE(button->isPressed());    // released by the handler, inverted after it

    // Out of toggle mode nothing inverts.
    button->setLatched(false);
    button->setPressed(false);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseDClick(button, Qt::LeftButton);
    EXPECT_FALSE(button->isPressed());
}

TEST_F(SMButtonTest, AUsersDoubleClickIsOneClickThenTheDoubleClickEachInvertingALatchedButton)
{
    // What the double-click handler does with a button it reads as pressed.
    enum Handler
    {
        Nothing,
        Release,
        ReleaseForGood
    };
    const struct
    {
        bool latched, pressedBefore;
        Handler handler;
        bool pressedAfter;
    } rows[] = {
        // A latched button: two inversions, unless the handler releases it for good.
        {true, false, Nothing, false},
        {true, true, Nothing, true},
        {true, false, Release, true},
        {true, false, ReleaseForGood, false},
        // Released by the click, the double click finds nothing to release.
        {true, true, Release, true},
        {true, true, ReleaseForGood, true},
        // Nothing inverts a plain button.
        {false, true, Release, false},
        {false, true, ReleaseForGood, false},
    };
    QStringList order;
    Handler handler = Nothing;
    QObject::connect(button, &SMButton::mouseDown, [&] { order << "down"; });
    QObject::connect(button, &SMButton::mouseUp, [&] { order << "up"; });
    QObject::connect(button, &QAbstractButton::clicked,
                     [&] { order << QString("click %1").arg(button->isPressed()); });
    QObject::connect(button, &SMButton::doubleClicked, [&] {
        order << QString("dbl %1").arg(button->isPressed());
        if (!button->isPressed())
            return;
        if (handler == Release)
            button->setPressed(false);
        else if (handler == ReleaseForGood)
            button->releaseForGood();
    });
    for (const auto& r : rows) {
        button->setLatched(r.latched);
        button->setPressed(r.pressedBefore);
        handler = r.handler;
        order.clear();
        userDoubleClick(button);
        const bool afterClick = r.latched ? !r.pressedBefore : r.pressedBefore;
        EXPECT_EQ(order, (QStringList{"down", "up", QString("click %1").arg(r.pressedBefore),
                                      QString("dbl %1").arg(afterClick), "up"}))
            << r.latched << r.pressedBefore << r.handler;
        EXPECT_EQ(button->isPressed(), r.pressedAfter) << r.latched << r.pressedBefore << r.handler;
        EXPECT_FALSE(button->isDown());
    }
    // Out of a double click it only releases: the next click inverts as ever.
    button->setLatched(true);
    button->setPressed(true);
    button->releaseForGood();
    EXPECT_FALSE(button->isPressed());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(button->isPressed());
}

TEST_F(SMButtonTest, MaskColourShowsWhatLiesBehind)
{
    button->setAppearance(SMButton::Texture);
    button->setPicture(maskedPicture(60));
    button->setMaskColor(OleColor::rgb(255, 0, 255));
    button->setPictureMaskColor(OleColor::rgb(255, 0, 255));
    button->setCaption(QString());
    EXPECT_EQ(pixel(inButton(3, 3)), QColor(Qt::red));    // the host shows through
    EXPECT_EQ(pixel(inButton(30, 20)), QColor(Qt::blue)); // the picture itself
    button->setUseMaskColor(false);
    EXPECT_EQ(pixel(inButton(3, 3)), QColor(255, 0, 255));

    // On a drawn face the masked parts show the back colour.
    button->setUseMaskColor(true);
    button->setAppearance(SMButton::Flat);
    button->setBackColor(OleColor::rgb(0, 200, 0));
    button->setPicture(maskedPicture(20));
    button->setPicturePosition(SMButton::MiddleCenter);
    EXPECT_EQ(pixel(inButton(30 - 8, 20 - 8)),
              QColor(0, 200, 0)); // inside the picture's magenta ring
    EXPECT_EQ(pixel(inButton(30, 20)), QColor(Qt::blue));
    // Picture position: top left puts the picture in the corner.
    button->setPicturePosition(SMButton::TopLeft);
    EXPECT_EQ(pixel(inButton(3 + 10, 3 + 10)), QColor(Qt::blue));
    EXPECT_EQ(pixel(inButton(45, 30)), QColor(0, 200, 0));
}

TEST_F(SMButtonTest, StatePicturesAndColours)
{
    button->setAppearance(SMButton::Flat);
    button->setCaption(QString());
    button->setPicture(plain(Qt::blue));
    button->setDownPicture(plain(Qt::yellow));
    button->setDisabledPicture(plain(Qt::darkGray));
    const QPoint mid = inButton(30, 20);
    EXPECT_EQ(pixel(mid), QColor(Qt::blue));
    button->setPressed(true);
    EXPECT_EQ(pixel(mid), QColor(Qt::yellow));
    button->setPressed(false);
    QTest::mousePress(button, Qt::LeftButton); // held down
    EXPECT_EQ(pixel(mid), QColor(Qt::yellow));
    QTest::mouseRelease(button, Qt::LeftButton);
    button->setEnabled(false);
    EXPECT_EQ(pixel(mid), QColor(Qt::darkGray));
    // Without a disabled picture the normal one is drawn greyed.
    button->setDisabledPicture(QPixmap());
    const QColor grey = pixel(mid);
    EXPECT_EQ(grey.red(), grey.blue());
    EXPECT_EQ(grey.green(), grey.blue());
    EXPECT_GT(grey.red(), 127);

    // System colours follow the palette; the back-over colour shows under the mouse.
    button->setEnabled(true);
    button->setPicture(QPixmap());
    button->setBackColor(OleColor::ButtonFace);
    EXPECT_EQ(pixel(mid), host.palette().color(QPalette::Button));
    button->setBackover(OleColor::rgb(10, 20, 30));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(pixel(mid), QColor(10, 20, 30));
}

TEST_F(SMButtonTest, CaptionFollowsItsAlignment)
{
    button->setAppearance(SMButton::Flat);
    button->setBackColor(OleColor::rgb(255, 255, 255));
    button->setForeColor(OleColor::rgb(0, 0, 0));
    button->setCaption("Wg");
    auto inkRows = [&] {
        const QImage img = button->grab().toImage();
        int first = -1, last = -1;
        for (int y = 2; y < img.height() - 2; ++y)
            for (int x = 2; x < img.width() - 2; ++x)
                if (qGray(img.pixel(x, y)) < 100) {
                    if (first < 0)
                        first = y;
                    last = y;
                }
        return std::pair<int, int>(first, last);
    };
    button->setCaptionAlign(SMButton::TopLeft);
    const auto top = inkRows();
    button->setCaptionAlign(SMButton::BottomRight);
    const auto bottom = inkRows();
    ASSERT_GE(top.first, 0);
    EXPECT_LT(top.second, 20);
    EXPECT_GT(bottom.first, 20);
}

TEST_F(SMButtonTest, MembersByNameTakeTheOldValueForms)
{
    struct Case
    {
        const char* name;
        QVariant value;
        QVariant expected;
    } cases[] = {
        {"forecolor", QString("-2147483631"), QVariant::fromValue(quint32(0x80000011))},
        {"BACKCOLOR", 16711935.0, QVariant::fromValue(quint32(0xFF00FF))},
        {"CaptionAlign", 7.0, 7},
        {"Caption", QString("CmdUp"), QString("CmdUp")},
        {"UseMaskColor", QString("0"), false},
        {"FontBold", QString("True"), true},
        {"FontSize", 12.0, 12.0},
        {"Width", 310.0, 310},
        {"Height", QString("601"), 601},
        {"Left", 15.0, 15},
        {"MousePointer", 15.0, 15},
        {"Tag", QString("x"), QString("x")},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(MemberTable::setMember(button, c.name, c.value)) << c.name;
        QVariant out;
        ASSERT_TRUE(MemberTable::getMember(button, c.name, out)) << c.name;
        EXPECT_EQ(out, c.expected) << c.name;
    }
    EXPECT_EQ(button->geometry(), QRect(1, 10, 21, 40)); // 310 twips show as 21 pixels
    EXPECT_EQ(button->cursor().shape(), Qt::SizeAllCursor);
    EXPECT_TRUE(MemberTable::setMember(button, "Picture", QVariant::fromValue(plain(Qt::blue))));
    EXPECT_FALSE(button->picture().isNull());
    EXPECT_FALSE(MemberTable::setMember(button, "NoSuchMember", 1));
    EXPECT_TRUE(button->dynamicPropertyNames().isEmpty());
}

} // namespace
