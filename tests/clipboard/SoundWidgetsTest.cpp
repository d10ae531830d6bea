// Sound sources and amplifiers through the clipboard: every design
// property, fresh picture files, what stays behind and the limits of a sheet.
#include "tests/clipboard/ClipboardFixture.h"

#include "clipboard/ElementCopy.h"

#include <QDir>
#include <QFile>

namespace {

using Values = QList<QPair<QString, QVariant>>;

// Set on the original of each kind before the copy and compared after the paste. ToolTipText and
// Visible are left out because they do not travel as they are: the pasted tooltip comes from
// TagString, and the pasted widget is visible even when the original was hidden.
const Values kCommon = {
    {"ServerIp", "192.168.1.31"}, {"PwdOpen", "4322"},        {"SystemAddress", 8},
    {"AddressMode", 1},           {"Etichetta", "Kitchen"},   {"TagString", "by the door"},
    {"WhatsThisHelpID", 6},       {"InvisibleRunTime", true}, {"TipoIMM", 2},
    {"MaskColor", 255u},
};

struct Kind
{
    const char* array;
    // The original keeps index 1 on the sheet, so the pasted widget is expected at index 2, and
    // both texts of the host's lists carry that 2.
    const char* listEntry;
    const char* listText;
    Values own;
};

const Kind kKinds[] = {
    {"SorgenteW", "Sorgente (2)", "Source -2-", {{"Canale", 6}, {"TipoSorgente", 1}}},
    {"AmpliW",
     "Amplificatore (2)",
     "Amplifier -2-",
     {{"Configuratore_A", 3}, {"Configuratore_PF", 8}, {"Comandabile", 0}}},
};

} // namespace

using SoundWidgetsTest = ClipboardTest;

TEST_F(SoundWidgetsTest, EveryDesignPropertyTravelsAndTheTagBecomesTheTooltip)
{
    const QStringList imagesBefore = tempImages();
    for (const Kind& k : kKinds) {
        SheetControl* w = add(k.array, 1, 600, 600);
        ASSERT_TRUE(w) << k.array;
        // The result is asserted because a member that refused its value would keep its old one on
        // both widgets, and the comparison after the paste would then pass without testing
        // anything.
        for (const auto& [name, value] : kCommon + k.own)
            ASSERT_TRUE(w->setMember(name, value)) << k.array << " " << name.toStdString();
        // Differs from TagString on purpose: the pasted tooltip then shows which of the two texts
        // it was made from.
        w->setMember("ToolTipText", "own tip");
        w->setMember("Visible", false);
        copyOrCut(w, false);
        SheetControl* pasted = pasteOne(k.array);
        ASSERT_TRUE(pasted) << k.array;
        // Compared with the original, which a copy leaves on the sheet, so both sides have been
        // through the same conversion by the widget.
        for (const auto& [name, value] : kCommon + k.own)
            EXPECT_EQ(member(pasted, name), member(w, name))
                << k.array << " " << name.toStdString();
        EXPECT_EQ(member(pasted, "ToolTipText").toString(), "by the door") << k.array;
        EXPECT_EQ(member(pasted, "Width"), member(w, "Width")) << k.array;
        EXPECT_EQ(member(pasted, "Height"), member(w, "Height")) << k.array;
        EXPECT_TRUE(pasted->Visible()) << k.array;
        EXPECT_EQ(host.cmbItem.last(), k.listEntry);
        EXPECT_EQ(host.cmbItemText.last(), k.listText);
        for (const char* picture : {"PictureOn", "PictureOff", "PictureUnknow", "PictureGuasto"})
            EXPECT_EQ(member(pasted, picture).toString(), QString()) << k.array << " " << picture;
    }
    EXPECT_EQ(tempImages(), imagesBefore) << "no picture, no file";
}

TEST_F(SoundWidgetsTest, TheSourcesDisabledStaysBehind)
{
    SheetControl* s = add("SorgenteW", 1);
    // Asserted, so that the false read from the pasted widget is the work of the paste and not of
    // a value that was never set.
    ASSERT_TRUE(s->setMember("Disabled", true));
    copyOrCut(s, false);
    SheetControl* pasted = pasteOne("SorgenteW");
    ASSERT_TRUE(pasted);
    EXPECT_EQ(member(pasted, "Disabled").toBool(), false);
}

TEST_F(SoundWidgetsTest, PicturesAreFreshCopiesEachPasteAndAFileGoneSinceTheCopyIsNone)
{
    for (const Kind& k : kKinds) {
        const QString on = pictureFile(QStringLiteral("%1-on.png").arg(k.array), Qt::green);
        const QString off = pictureFile(QStringLiteral("%1-off.png").arg(k.array), Qt::gray);
        const QString unknown = pictureFile(QStringLiteral("%1-unk.png").arg(k.array), Qt::blue);
        const QString fault = pictureFile(QStringLiteral("%1-fault.png").arg(k.array), Qt::red);
        SheetControl* w = add(k.array, 1);
        w->setMember("PictureOn", on);
        w->setMember("PictureOff", off);
        w->setMember("PictureUnknow", unknown);
        w->setMember("PictureGuasto", fault);
        copyOrCut(w, false);
        // Goes after the copy and before the first paste, so both pastes meet a path without a
        // file and must leave that picture empty while the other three still arrive.
        QFile::remove(unknown);
        SheetControl* first = pasteOne(k.array);
        SheetControl* second = pasteOne(k.array);
        ASSERT_TRUE(first && second) << k.array;
        for (SheetControl* pasted : {first, second}) {
            EXPECT_EQ(bytesOf(member(pasted, "PictureOn").toString()), bytesOf(on)) << k.array;
            EXPECT_EQ(bytesOf(member(pasted, "PictureOff").toString()), bytesOf(off)) << k.array;
            EXPECT_EQ(bytesOf(member(pasted, "PictureGuasto").toString()), bytesOf(fault))
                << k.array;
            EXPECT_EQ(member(pasted, "PictureUnknow").toString(), QString()) << k.array;
        }
        // Same bytes but different paths: each paste owns its file, so two pasted widgets do not
        // share one.
        EXPECT_NE(member(first, "PictureOn"), member(second, "PictureOn"));
        EXPECT_TRUE(member(first, "PictureOn").toString().contains("~IMG"));
    }
}

TEST_F(SoundWidgetsTest, ACutTakesEverythingAndAFullSheetRefusesTheKind)
{
    SheetControl* a = add("AmpliW", 1);
    a->setMember("Configuratore_PF", 4);
    // With true the original leaves the sheet, so the value checked below can only come from the
    // clipboard.
    copyOrCut(a, true);
    EXPECT_FALSE(sheet->Item("AmpliW", 1)) << "cut";
    SheetControl* back = pasteOne("AmpliW");
    ASSERT_TRUE(back);
    EXPECT_EQ(member(back, "Configuratore_PF").toInt(), 4);

    gl().limits.setDefaults(true);
    const struct
    {
        const char* array;
        int maximum;
        const char* name;
    } cases[] = {{"SorgenteW", 4, "Sound source"}, {"AmpliW", 30, "Amplifier"}};
    for (const auto& c : cases) {
        shown.clear();
        // The amplifier pasted back above is still on the sheet. Left there, it would count
        // towards the limit and the last paste of the loop would be refused.
        for (SheetControl* e : sheet->Controls())
            if (e->Name() == QLatin1String(c.array))
                sheet->Unload(e);
        copyOrCut(add(c.array, 1), false);
        // i is the number of widgets of the kind on the sheet after the paste. The one added
        // counts as the first, so a maximum of 4 takes three pastes (i = 2, 3, 4) and the paste
        // after the loop is the fifth widget, which is refused with one message.
        for (int i = 2; i <= c.maximum; ++i)
            ASSERT_TRUE(Clipboard::PasteControl(Clipboard::Clip().Control(0)))
                << c.array << " " << i;
        EXPECT_TRUE(shown.isEmpty()) << c.array;
        EXPECT_FALSE(Clipboard::PasteControl(Clipboard::Clip().Control(0))) << c.array;
        ASSERT_EQ(shown.size(), 1) << c.array;
        EXPECT_EQ(shown[0].prompt, QStringLiteral("In this sheet (Sheet1) the maximum number (%1) "
                                                  "allowed for the object (%2) has been reached.")
                                       .arg(c.maximum)
                                       .arg(c.name));
    }
}
