// Command buttons, light actuators and shutter movers through the clipboard:
// address and gateway, size, tooltips, font, picture files and the limit.
#include "tests/clipboard/ClipboardFixture.h"

#include "clipboard/ElementCopy.h"
#include "widgets/lighting/ComandoZBL30.h"

#include <QFile>
#include <QFont>

// Sends light actuators, shutter movers and command buttons through the clipboard and checks what
// the pasted widget holds. Each test sets members by name on a source widget, calls copyOrCut(),
// where true means cut, and gets the copy from pasteOne() or by index from the sheet. After a copy
// the source is still there to compare with; after a cut the expected values have to come from the
// test itself. Tests that need a failing paste call PasteControl() directly and read the messages
// collected in shown. The class adds nothing to the common fixture.
class LightingWidgetsTest : public ClipboardTest
{
};

TEST_F(LightingWidgetsTest, ThePastedWidgetTalksToTheSameDeviceThroughTheSameGateway)
{
    const QList<QPair<QString, QVariant>> common = {
        {"ServerIp", "192.168.1.20"}, {"PortIp", "20001"},      {"PwdOpen", "98765"},
        {"AddressMode", 1},           {"SystemAddress", 7},     {"Configuratore_A", 3},
        {"Configuratore_PL", 5},      {"Configuratore_M", 2},   {"LivelloZBL", 4},
        {"AddInterFaceZBL", 2},       {"InvisibleRunTime", true}, {"WhatsThisHelpID", 2},
        {"TagString", "Hall"},
    };
    // Shared by the actuator and the mover. The command button does not get this list and has its
    // own members in the table below.
    const QList<QPair<QString, QVariant>> groups = {
        {"Configuratore_G1", 1}, {"Configuratore_G2", 2}, {"Configuratore_G3", 3}, {"Gruppi", "|1|4|"},
        {"Azionabile", false},   {"MonoDirezionale", true}, {"AllarmGUASTO", true},
    };
    struct Case
    {
        const char* array;
        QList<QPair<QString, QVariant>> own;
    } cases[] = {
        {"AttLuciW", groups + QList<QPair<QString, QVariant>>{{"AttMode", 2}, {"AllarmON", true}}},
        {"MovimentaW", groups + QList<QPair<QString, QVariant>>{{"AllarmSU", true}, {"AllarmSTOP", true}}},
        {"ComandoW",
         {{"Configuratore_AUX", 4}, {"Configuratore_SPE", 6}, {"NumPulsante", 2}, {"CaptionUp", "Up"},
          {"CaptionDown", "Down"}, {"VediSlider", true}, {"BackColorUp", 0x112233}}},
    };
    for (const Case& c : cases) {
        // Indices are counted per array, so each kind can start at 1 on the same sheet.
        SheetControl* w = add(c.array, 1, 600, 600);
        ASSERT_TRUE(w) << c.array;
        for (const auto& [name, value] : common + c.own)
            ASSERT_TRUE(w->setMember(name, value)) << c.array << " " << name.toStdString();
        copyOrCut(w, false);
        SheetControl* pasted = pasteOne(c.array);
        ASSERT_TRUE(pasted) << c.array;
        // Compared with the source, not with the lists, so a member that stores a value in another
        // type still matches as long as both widgets hold the same.
        for (const auto& [name, value] : common + c.own)
            EXPECT_EQ(member(pasted, name), member(w, name)) << c.array << " " << name.toStdString();
        EXPECT_TRUE(pasted->Visible()) << c.array;
    }
}

TEST_F(LightingWidgetsTest, AFreelySizedWidgetComesBackWithItsOwnSize)
{
    struct Case
    {
        const char* array;
        bool cut;
    } cases[] = {{"AttLuciW", true}, {"AttLuciW", false}, {"MovimentaW", true}, {"MovimentaW", false}};
    for (const Case& c : cases) {
        // Earlier rounds leave widgets behind, a copy round two of them, so the index is asked for
        // instead of fixed.
        SheetControl* w = add(c.array, sheet->FirstFreeIndex(c.array), 300, 300);
        // Set before the width and height, as this mode is the one that lets the widget take a
        // size of its own.
        ASSERT_TRUE(w->setMember("TipoIMM", 4));
        w->setMember("Width", 1725);
        w->setMember("Height", 975);
        // Makes sure the source really took the size; otherwise the checks after the paste would
        // say nothing about the clipboard.
        ASSERT_EQ(member(w, "Width").toInt(), 1725);
        copyOrCut(w, c.cut);
        SheetControl* pasted = pasteOne(c.array);
        ASSERT_TRUE(pasted) << c.array;
        EXPECT_EQ(member(pasted, "TipoIMM").toInt(), 4) << c.array << c.cut;
        // Literal numbers are used because in the cut rounds the source is no longer on the sheet.
        EXPECT_EQ(member(pasted, "Width").toInt(), 1725) << c.array << c.cut;
        EXPECT_EQ(member(pasted, "Height").toInt(), 975) << c.array << c.cut;
    }
}

TEST_F(LightingWidgetsTest, NearTheEdgeTheFinalSizeBringsTheWidgetInside)
{
    sheet->setWorkAreaSize(6000, 4500);
    SheetControl* w = add("AttLuciW", 1, 0, 0);
    ASSERT_TRUE(w->setMember("TipoIMM", 3)); // 80 pixels
    const int side = member(w, "Width").toInt();
    // The insertion point leaves 100 to the right and bottom edges, so a widget of more than 600
    // has to be moved.
    ASSERT_GT(side, 600);
    copyOrCut(w, false);
    gl().glPointerX = 5900;
    gl().glPointerY = 4400;
    SheetControl* pasted = pasteOne("AttLuciW");
    ASSERT_TRUE(pasted);
    // The limit is checked with the size the widget has in the end. With a side of 1200, for
    // instance, the left could be 4800 at most, which is 64 steps of 75; placing it by a smaller
    // size would leave the right edge outside.
    EXPECT_LE(member(pasted, "Left").toInt() + member(pasted, "Width").toInt(), 6000);
    EXPECT_LE(member(pasted, "Top").toInt() + member(pasted, "Height").toInt(), 4500);
    EXPECT_EQ(member(pasted, "Left").toInt() % 75, 0);
}

TEST_F(LightingWidgetsTest, TooltipsComeFromTheTagStringAsEachKindSays)
{
    SheetControl* cmd = add("ComandoW", 1);
    SheetControl* act = add("AttLuciW", 1);
    SheetControl* mov = add("MovimentaW", 1);
    // The tips set here and below all differ from the tag text, so each check after the paste
    // shows which of the two the copy received.
    for (SheetControl* w : {cmd, act, mov}) {
        w->setMember("TagString", "Living room");
        w->setMember("ToolTipText", "own tip");
    }
    cmd->setMember("ToolTipTextUp", "up tip");
    cmd->setMember("ToolTipTextDown", "down tip");
    mov->setMember("StopTooltip", "stop tip");
    select({cmd, act, mov});
    copyOrCut(cmd, false);
    // Pastes the whole selection at once; each kind has its own numbering, so all three copies are
    // found at index 2.
    Clipboard::PasteClipboard();

    SheetControl* pc = sheet->Item("ComandoW", 2);
    SheetControl* pa = sheet->Item("AttLuciW", 2);
    SheetControl* pm = sheet->Item("MovimentaW", 2);
    ASSERT_TRUE(pc && pa && pm);
    for (const char* tip : {"ToolTipText", "ToolTipTextUp", "ToolTipTextDown"})
        EXPECT_EQ(member(pc, tip).toString(), "Living room") << tip;
    EXPECT_EQ(member(pa, "ToolTipText").toString(), "Living room");
    EXPECT_EQ(member(pm, "StopTooltip").toString(), "Living room");
    // The mover is the odd one out: the tag goes to its stop tip, while its general tooltip is
    // carried over unchanged.
    EXPECT_EQ(member(pm, "ToolTipText").toString(), "own tip");
}

TEST_F(LightingWidgetsTest, ACommandButtonKeepsItsFont)
{
    SheetControl* cmd = add("ComandoW", 1);
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPointSizeF(13);
    f.setBold(true);
    f.setItalic(true);
    f.setUnderline(true);
    f.setStrikeOut(true);
    ASSERT_TRUE(cmd->setMember("Font", f));
    // A cut, so the pasted font is compared with the local one, attribute by attribute, and a
    // failure names the attribute that was lost.
    copyOrCut(cmd, true);
    SheetControl* pasted = pasteOne("ComandoW");
    ASSERT_TRUE(pasted);
    const QFont got = member(pasted, "Font").value<QFont>();
    EXPECT_EQ(got.family(), f.family());
    EXPECT_EQ(got.pointSizeF(), 13);
    EXPECT_TRUE(got.bold());
    EXPECT_TRUE(got.italic());
    EXPECT_TRUE(got.underline());
    EXPECT_TRUE(got.strikeOut());
}

TEST_F(LightingWidgetsTest, EveryPasteGetsItsOwnCopiesOfThePictureFiles)
{
    const QString on = pictureFile("on.png", Qt::yellow);
    const QString off = pictureFile("off.png", Qt::gray);
    SheetControl* act = add("AttLuciW", 1);
    act->setMember("PictureOn", on);
    act->setMember("PictureOff", off);
    // Set to an empty name, which must stay empty on the copy instead of producing a file.
    act->setMember("PictureGuasto", QString());
    copyOrCut(act, false);
    SheetControl* first = pasteOne("AttLuciW");
    SheetControl* second = pasteOne("AttLuciW");
    ASSERT_TRUE(first && second);
    const QString a = member(first, "PictureOn").toString();
    const QString b = member(second, "PictureOn").toString();
    EXPECT_TRUE(a.contains("~IMG")) << a.toStdString();
    // Both pastes come from one copy, yet neither may share a file with the other or with the
    // source.
    EXPECT_NE(a, b);
    EXPECT_NE(a, on);
    QFile src(on), ca(a), cb(b);
    ASSERT_TRUE(src.open(QIODevice::ReadOnly) && ca.open(QIODevice::ReadOnly) && cb.open(QIODevice::ReadOnly));
    const QByteArray bytes = src.readAll();
    EXPECT_EQ(ca.readAll(), bytes);
    EXPECT_EQ(cb.readAll(), bytes);
    EXPECT_EQ(member(first, "PictureGuasto").toString(), QString());

    // A file deleted after the copy gives an empty name: the skin's picture.
    QFile::remove(off);
    SheetControl* third = pasteOne("AttLuciW");
    ASSERT_TRUE(third);
    EXPECT_EQ(member(third, "PictureOff").toString(), QString());
    // One missing file does not affect the other: PictureOn still exists and is copied again for
    // this third paste.
    EXPECT_FALSE(member(third, "PictureOn").toString().isEmpty());
}

TEST_F(LightingWidgetsTest, AFullKindIsReportedOnceAndEndsThePaste)
{
    gl().limits.setDefaults(true); // 30 light actuators per sheet
    SheetControl* act = add("AttLuciW", 1);
    copyOrCut(act, false);
    // The source is the first of the 30, so 29 pastes succeed and the next one has to be refused.
    for (int i = 2; i <= 30; ++i)
        ASSERT_TRUE(Clipboard::PasteControl(Clipboard::Clip().Control(0))) << i;
    EXPECT_TRUE(shown.isEmpty());
    const int count = sheet->Controls().size();
    EXPECT_FALSE(Clipboard::PasteControl(Clipboard::Clip().Control(0)));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt,
              "In this sheet (Sheet1) the maximum number (30) allowed for the object (Actuator) has been reached.");
    // The refused paste must leave no half-made widget on the sheet, and the tool code has to read
    // 0 afterwards.
    EXPECT_EQ(sheet->Controls().size(), count);
    EXPECT_EQ(gl().glToolCode, 0);
}
