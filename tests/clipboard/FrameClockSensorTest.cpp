// The frame button, the clock and the light sensor through the clipboard:
// every property that travels, what stays behind, fresh picture files, the
// kind chosen by the sensor's switches and the limit of each kind.
#include "tests/clipboard/ClipboardFixture.h"

#include "app/Limits.h"
#include "clipboard/ElementCopy.h"
#include "platform/SMButton.h"
#include "widgets/clock/OpenClock.h"
#include "widgets/framebutton/SendOpen.h"
#include "widgets/sensor/Luxmetro.h"

#include <QFile>
#include <QFont>

namespace {

using Values = QList<QPair<QString, QVariant>>;

// One font serves as the value set on the source and as the one expected on the copy, where whole
// QFont objects are compared. The tables below call this while they are initialised, before a test
// body runs.
QFont font()
{
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPointSizeF(13);
    f.setBold(true);
    f.setItalic(true);
    f.setUnderline(true);
    return f;
}

// Everything a frame button takes along, away from its defaults.
const Values kFrameButton = {
    {"Appearance", 3},
    {"MaskColor", 0x00FF00u},
    {"BackColorUp", 0x102030u},
    {"BackColorDown", 0x405060u},
    {"CaptionUp", "Up"},
    {"CaptionDown", "Down"},
    {"TagString", "Stairs"},
    {"PwdOpen", "12345"},
    {"IsDimmer100", true},
    {"ServerIp", "192.168.1.20"},
    {"SystemAddress", 7},
    {"AddressMode", 1},
    {"SeguiDimmer", true},
    {"VediSlider", true},
    {"CMD_Doppio", true},
    {"IsCiclicoDWN", false},
    {"IsCiclicoUP", true},
    {"DelayActionDWN", 3},
    {"DelayActionUP", 75},
    {"Param1", 5},
    {"Param2", 7},
    {"ISPULLDWN", 4},
    {"ISPULLUP", 6},
    {"SliderPos", 1},
    {"OPENCMDUp", "*1*1*22##"},
    {"OPENCMDdwn", "*#1*21*#1*160*0##"},
    {"Width", 2250},
    {"Height", 900},
    {"WhatsThisHelpID", 3},
    {"SliderHeight", 225},
    {"InvisibleRunTime", true},
    {"EnableRegDWN", true},
    {"EnableRegUP", true},
    {"Backover", 0x707070u},
    {"CaptionEffect", 2},
    {"ForeColor", 0x0000FFu},
    {"PicturePosition", 6},
    {"CaptionAlign", 1},
    {"Font", font()},
};

// Attivo and Enabled are left out because expectSame requires each listed value to match, and the
// copy does not take those two over. The clock test sets them on the source separately.
const Values kClock = {
    {"TagString", "Hall clock"},
    {"PortIp", 20005},
    {"PwdOpen", "555"},
    {"ServerIp", "192.168.1.21"},
    {"SystemAddress", 4},
    {"AddressMode", 1},
    {"BackStyle", 0},
    {"BorderStyle", 1},
    {"Font", font()},
    {"ForeColor", 0x00FF00u},
    {"BackColor", 0x112233u},
    {"FormatDate", 1},
    {"FormatTime", 1},
    {"WhichData", 1},
    {"InvisibleRunTime", true},
    {"Width", 1800},
    {"Height", 750},
    {"WhatsThisHelpID", 2},
};

// ShowLux off with ShowPresence on makes this a presence-only sensor. The picture files are not
// listed, since a paste gives them new names and a comparison of the names would fail.
const Values kSensor = {
    {"MaskColor", 0x00FF00u},
    {"Etichetta", "Hall"},
    {"TagString", "Sensor"},
    {"PwdOpen", "9"},
    {"ServerIp", "192.168.1.22"},
    {"SystemAddress", 3},
    {"AddressMode", 1},
    {"LivelloZBL", 4},
    {"AddInterFaceZBL", 2},
    {"Configuratore_A", 3},
    {"Configuratore_PL", 7},
    {"Configuratore_G1", 1},
    {"Configuratore_G2", 2},
    {"Configuratore_G3", 3},
    {"Gruppi", "|3|12|"},
    {"SensorMode", 0},
    {"ShowLux", false},
    {"ShowPresence", true},
    {"Font", font()},
    {"InvisibleRunTime", true},
    {"TipoIMM", 2},
    {"WhatsThisHelpID", 1},
};

} // namespace

// The tests share one path: copied() sets a table of values on a source widget and copies it,
// pasteOne() brings the copy back, and expectSame() compares the two through the same table. A
// property that travels unchanged belongs in the table; one that is renamed, reset or left behind
// is checked in the test itself.
class FrameClockSensorTest : public ClipboardTest
{
protected:
    // Returns the source, which stays on the sheet because this is a copy and not a cut, so that
    // the pasted widget can be compared with it. The checks are EXPECT with an explicit null
    // return, as ASSERT cannot be used in a function that returns a value; callers have to test
    // the result.
    SheetControl* copied(const char* array, const Values& values)
    {
        SheetControl* w = add(array, 1, 600, 600);
        EXPECT_TRUE(w) << array;
        if (!w)
            return nullptr;
        for (const auto& [name, value] : values)
            EXPECT_TRUE(w->setMember(name, value)) << array << " " << name.toStdString();
        // Differs from every TagString in the tables, so a tooltip carried over from the source
        // can be told from one taken from the tag.
        w->setMember("ToolTipText", "own tip");
        copyOrCut(w, false);
        return w;
    }
    // Compares widget with widget, not widget with table, so a value counts as the source holds it
    // after setting. The tooltip is the exception: the copy's must equal the source's TagString,
    // not the source's own tooltip.
    void expectSame(const char* array, const SheetControl* from, const SheetControl* to,
                    const Values& values)
    {
        for (const auto& [name, value] : values)
            EXPECT_EQ(member(to, name), member(from, name)) << array << " " << name.toStdString();
        EXPECT_TRUE(to->Visible()) << array;
        EXPECT_EQ(member(to, "ToolTipText").toString(), member(from, "TagString").toString())
            << array;
    }
    // A file that cannot be opened gives an empty array, which does not equal the bytes of a
    // picture that was written.
    static QByteArray bytesOf(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(FrameClockSensorTest, AFrameButtonPastesWithItsFramesSwitchesLookAndPictures)
{
    const QString down = pictureFile("down.png", Qt::green);
    // The picture is added for the source alone; the comparison below uses the bare table, because
    // the copy's file name has to differ.
    SheetControl* w = copied("SendOpenW", kFrameButton + Values{{"PictureDown", down}});
    ASSERT_TRUE(w);
    SheetControl* pasted = pasteOne("SendOpenW");
    ASSERT_TRUE(pasted);
    expectSame("SendOpenW", w, pasted, kFrameButton);
    // Both frames, each half's cyclic switch on its own.
    auto* b = qobject_cast<SendOpen*>(pasted->widget());
    ASSERT_TRUE(b);
    EXPECT_EQ(b->OPENCMDUp(), "*1*1*22##");
    EXPECT_EQ(b->OPENCMDdwn(), "*#1*21*#1*160*0##");
    // The two halves hold opposite values, so a paste that swapped them or used one for both would
    // fail here.
    EXPECT_TRUE(b->IsCiclicoUP());
    EXPECT_FALSE(b->IsCiclicoDWN());
    // The switches came before the frames: the analyses are those of the
    // pasted settings.
    EXPECT_EQ(b->analysisDown().Level, "60");
    // The lower frame carries 160, and the level expected above is 160 - 100 = 60, so it has to be
    // recognised as a frame of this kind.
    EXPECT_TRUE(b->analysisDown().IsDim100Frame);
    EXPECT_EQ(b->analysisUp().Where, "22");
    EXPECT_EQ(b->Font(), font());
    EXPECT_EQ(b->ToolTipTextUp(), "Stairs");
    EXPECT_EQ(b->ToolTipTextDown(), "Stairs");
    // A fresh copy of the lower half's picture; the upper one stays empty.
    const QString newDown = b->PictureDown();
    EXPECT_TRUE(newDown.contains("~IMG")) << newDown.toStdString();
    EXPECT_EQ(bytesOf(newDown), bytesOf(down));
    EXPECT_TRUE(b->PictureUp().isEmpty());
    EXPECT_EQ(host.cmbItem.last(), "SendOpen (2)");
    EXPECT_EQ(host.cmbItemText.last(), "Open command -2-");

    // Pasted twice, each paste gets its own picture file.
    SheetControl* third = pasteOne("SendOpenW");
    ASSERT_TRUE(third);
    // The second paste comes from the same copy, without copying again, and must not reuse the
    // file made for the first.
    EXPECT_NE(member(third, "PictureDown").toString(), newDown);
}

TEST_F(FrameClockSensorTest, AClockPastesWithItsDisplayAndGatewayButNotItsPolling)
{
    // Both switches are turned on at the source, so the false values expected on the copy cannot
    // have come from it.
    SheetControl* w = copied("OpenClockW", kClock + Values{{"Attivo", true}, {"Enabled", true}});
    ASSERT_TRUE(w);
    SheetControl* pasted = pasteOne("OpenClockW");
    ASSERT_TRUE(pasted);
    expectSame("OpenClockW", w, pasted, kClock);
    // Its polling switch and its enabled flag are the new clock's own.
    EXPECT_FALSE(member(pasted, "Attivo").toBool());
    EXPECT_FALSE(member(pasted, "Enabled").toBool());
    EXPECT_EQ(host.cmbItem.last(), "OPENCLOCK (2)");
}

TEST_F(FrameClockSensorTest, ASensorPastesAsTheSameKindWithItsAddressAndPictures)
{
    const QString on = pictureFile("on.png", Qt::yellow);
    const QString off = pictureFile("off.png", Qt::gray);
    SheetControl* w = copied("LuxmetroW", kSensor + Values{{"PictureOn", on}, {"PictureOff", off}});
    ASSERT_TRUE(w);
    // Deleted after the copy and before the paste: the copy must end with an empty PictureOff,
    // while PictureOn, still on disk, gets a file with the same bytes.
    QFile::remove(off);
    SheetControl* pasted = pasteOne("LuxmetroW");
    ASSERT_TRUE(pasted);
    expectSame("LuxmetroW", w, pasted, kSensor);
    auto* s = qobject_cast<Luxmetro*>(pasted->widget());
    ASSERT_TRUE(s);
    // Presence only, with the presence kind's skin, as the source.
    EXPECT_FALSE(s->ShowLux());
    EXPECT_TRUE(s->ShowPresence());
    EXPECT_EQ(s->Font(), font());
    EXPECT_EQ(bytesOf(member(pasted, "PictureOn").toString()), bytesOf(on));
    EXPECT_TRUE(member(pasted, "PictureOff").toString().isEmpty());
    EXPECT_EQ(host.cmbItem.last(), "LUX (2)");
    EXPECT_EQ(host.cmbItemText.last(), "Light and occupancy detector -2-");

    // A light-only sensor pastes light only.
    Clipboard::UnloadFrmClip();
    SheetControl* lux = add("LuxmetroW", 5);
    // The opposite of the table's switches, which shows that the pasted kind follows the source
    // and is not fixed.
    lux->setMember("ShowLux", true);
    lux->setMember("ShowPresence", false);
    copyOrCut(lux, false);
    SheetControl* again = pasteOne("LuxmetroW");
    ASSERT_TRUE(again);
    EXPECT_TRUE(member(again, "ShowLux").toBool());
    EXPECT_FALSE(member(again, "ShowPresence").toBool());
}

TEST_F(FrameClockSensorTest, EachKindStopsAtItsOwnMaximum)
{
    gl().limits.setDefaults(true);
    // The frame button's own maximum counts, not the command button's.
    gl().limits.set(LimitKind::FrameButtons, 5);
    // Were frame buttons counted against this higher limit, the sixth one would still be accepted.
    // Both values are set after the defaults, which supply the 10 clocks and 30 sensors expected
    // below.
    gl().limits.set(LimitKind::Commands, 50);
    const struct
    {
        const char* array;
        int maximum;
        const char* name;
    } cases[] = {
        {"SendOpenW", 5, "Open command"},
        {"OpenClockW", 10, "Clock"},
        {"LuxmetroW", 30, "Light and occupancy detector"},
    };
    for (const auto& c : cases) {
        // Messages of the previous kind are dropped, since exactly one is expected per round. The
        // widgets themselves stay on the sheet, so the limit has to be counted by kind: clocks
        // still reach 10 beside 5 frame buttons.
        shown.clear();
        Clipboard::UnloadFrmClip();
        copyOrCut(add(c.array, 1), false);
        // The source already counts as the first, so the loop starts at 2: a maximum of 5 allows
        // four pastes, and the fifth, after the loop, must fail. PasteControl is called directly
        // because its result tells whether the paste was accepted.
        for (int i = 2; i <= c.maximum; ++i)
            ASSERT_TRUE(Clipboard::PasteControl(Clipboard::Clip().Control(0)))
                << c.array << " " << i;
        EXPECT_TRUE(shown.isEmpty()) << c.array;
        const int count = sheet->Controls().size();
        EXPECT_FALSE(Clipboard::PasteControl(Clipboard::Clip().Control(0))) << c.array;
        // Has to be an ASSERT, because the next check reads the first message and the list could
        // be empty.
        ASSERT_EQ(shown.size(), 1) << c.array;
        EXPECT_EQ(shown[0].prompt,
                  QStringLiteral("In this sheet (Sheet1) the maximum number (%1) allowed for the "
                                 "object (%2) has been reached.")
                      .arg(c.maximum)
                      .arg(c.name));
        EXPECT_EQ(sheet->Controls().size(), count) << c.array;
    }
}
