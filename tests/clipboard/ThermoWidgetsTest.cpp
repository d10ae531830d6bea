// Zone probes and thermoregulation central units through the clipboard:
// every design property, the probe's label font, fresh picture files, what
// stays behind and the limits of a sheet.
#include "tests/clipboard/ClipboardFixture.h"

#include "clipboard/ElementCopy.h"
#include "platform/PathUtil.h"
#include "widgets/thermo/CentraleT.h"

#include <QDir>
#include <QFile>
#include <QFont>

namespace {

using Values = QList<QPair<QString, QVariant>>;

// TagString differs from the tooltip the test sets, and none of the values is zero, empty or
// false, so a member the paste skipped is unlikely to match by chance.
const Values kCommon = {
    {"ServerIp", "192.168.1.30"}, {"PwdOpen", "4321"},        {"SystemAddress", 9},
    {"AddressMode", 1},           {"Etichetta", "Living"},    {"TagString", "south wall"},
    {"WhatsThisHelpID", 5},       {"InvisibleRunTime", true}, {"TipoIMM", 3},
    {"MaskColor", 65280u},
};

struct Kind
{
    const char* array;
    const char* listEntry;
    const char* listText;
    Values own;
};

// The central unit has no members of its own to test, so its list is empty and kCommon + own is
// just kCommon. Its text in the host's list is not the name the limit message uses further down.
const Kind kKinds[] = {
    {"SondaW",
     "Sonda (2)",
     "Sensor -2-",
     {{"Configuratore_ZA", 1},
      {"Configuratore_ZB", 4},
      {"Configuratore_MOD", 1},
      {"Configuratore_SLA", 3}}},
    {"CentraleTW", "CentraleT (2)", "Temp. Cont. Unit -2-", {}},
};

} // namespace

using ThermoWidgetsTest = ClipboardTest;

TEST_F(ThermoWidgetsTest, EveryDesignPropertyTravelsAndTheTagBecomesTheTooltip)
{
    // Taken before the first widget is added and compared after the last paste: with all four
    // pictures empty, neither copy nor paste may leave a temporary image behind.
    const QStringList imagesBefore = tempImages();
    for (const Kind& k : kKinds) {
        SheetControl* w = add(k.array, 1, 600, 600);
        ASSERT_TRUE(w) << k.array;
        for (const auto& [name, value] : kCommon + k.own)
            ASSERT_TRUE(w->setMember(name, value)) << k.array << " " << name.toStdString();
        w->setMember("ToolTipText", "own tip");
        // Hidden before the copy, so that the check for a visible pasted widget tests the paste
        // and not a default carried over.
        w->setMember("Visible", false);
        copyOrCut(w, false);
        SheetControl* pasted = pasteOne(k.array);
        ASSERT_TRUE(pasted) << k.array;
        for (const auto& [name, value] : kCommon + k.own)
            EXPECT_EQ(member(pasted, name), member(w, name))
                << k.array << " " << name.toStdString();
        EXPECT_EQ(member(pasted, "ToolTipText").toString(), "south wall") << k.array;
        EXPECT_TRUE(pasted->Visible()) << k.array;
        EXPECT_EQ(host.cmbItem.last(), k.listEntry);
        EXPECT_EQ(host.cmbItemText.last(), k.listText);
        for (const char* picture : {"PictureOn", "PictureOff", "PictureUnknow", "PictureGuasto"})
            EXPECT_EQ(member(pasted, picture).toString(), QString()) << k.array << " " << picture;
    }
    EXPECT_EQ(tempImages(), imagesBefore) << "no picture, no file";
}

TEST_F(ThermoWidgetsTest, TheProbesLabelFontIsPastedInEveryAttribute)
{
    SheetControl* p = add("SondaW", 1);
    QFont f(QStringLiteral("DejaVu Serif"));
    // A half point shows a size that was rounded to whole points on the way. 13.5 has an exact
    // binary form, so it can be compared as a double below.
    f.setPointSizeF(13.5);
    f.setBold(true);
    f.setItalic(true);
    f.setUnderline(true);
    f.setStrikeOut(true);
    ASSERT_TRUE(p->setMember("Font", f));
    copyOrCut(p, false);
    SheetControl* pasted = pasteOne("SondaW");
    ASSERT_TRUE(pasted);
    const QFont got = member(pasted, "Font").value<QFont>();
    // QFont::family gives the family that was asked for, not the one the system found for it, so
    // this holds even where the font is not installed.
    EXPECT_EQ(got.family(), f.family());
    EXPECT_DOUBLE_EQ(got.pointSizeF(), 13.5);
    EXPECT_TRUE(got.bold() && got.italic() && got.underline() && got.strikeOut());
}

TEST_F(ThermoWidgetsTest, PicturesAreFreshCopiesEachPasteAndAFileGoneSinceTheCopyIsNone)
{
    for (const Kind& k : kKinds) {
        const QString on = pictureFile(QStringLiteral("%1-on.png").arg(k.array), Qt::green);
        const QString off = pictureFile(QStringLiteral("%1-off.png").arg(k.array), Qt::gray);
        const QString fault = pictureFile(QStringLiteral("%1-fault.png").arg(k.array), Qt::red);
        SheetControl* w = add(k.array, 1);
        w->setMember("PictureOn", on);
        w->setMember("PictureOff", off);
        w->setMember("PictureGuasto", fault);
        copyOrCut(w, false);
        // Only the path is left of this picture when the pastes run. Both must come out with an
        // empty PictureOff, while the other two pictures are still copied byte for byte.
        QFile::remove(off);
        SheetControl* first = pasteOne(k.array);
        SheetControl* second = pasteOne(k.array);
        ASSERT_TRUE(first && second) << k.array;
        for (SheetControl* pasted : {first, second}) {
            EXPECT_EQ(bytesOf(member(pasted, "PictureOn").toString()), bytesOf(on)) << k.array;
            EXPECT_EQ(bytesOf(member(pasted, "PictureGuasto").toString()), bytesOf(fault))
                << k.array;
            EXPECT_EQ(member(pasted, "PictureOff").toString(), QString()) << k.array;
        }
        // The two pastes come from one copy, yet each must have written a file of its own; the
        // ~IMG in the name tells it from the test's own picture file.
        EXPECT_NE(member(first, "PictureGuasto"), member(second, "PictureGuasto"));
        EXPECT_TRUE(member(first, "PictureGuasto").toString().contains("~IMG"));
    }
}

TEST_F(ThermoWidgetsTest, APastedUnitHasNoZonesAndAFullSheetRefusesTheKind)
{
    SheetControl* u = add("CentraleTW", 1);
    // The sheet holds a control that wraps the real widget, and the zones belong to that widget,
    // so it takes two casts to reach them.
    auto* unit = qobject_cast<CentraleT*>(qobject_cast<WidgetControl*>(u)->widget());
    ASSERT_TRUE(unit);
    // Starts from no zones, so that zone 5 is the one the original has when it is copied.
    unit->DeleteALLZones();
    int zone = 5;
    QString name = QStringLiteral("Hall");
    unit->SetZona(zone, name);
    copyOrCut(u, false);
    SheetControl* pasted = pasteOne("CentraleTW");
    ASSERT_TRUE(pasted);
    // The original had a zone at the time of the copy, so an empty zone list here shows that zones
    // stay behind.
    EXPECT_FALSE(
        qobject_cast<CentraleT*>(qobject_cast<WidgetControl*>(pasted)->widget())->zones().exists());

    gl().limits.setDefaults(true);
    const struct
    {
        const char* array;
        int maximum;
        const char* name;
    } cases[] = {{"SondaW", 30, "Sensor"}, {"CentraleTW", 16, "Temp. Control unit "}};
    for (const auto& c : cases) {
        shown.clear();
        // The central unit and its pasted twin from the first half are still on the sheet; counted
        // in, they would bring the refusal two pastes early.
        for (SheetControl* e : sheet->Controls())
            if (e->Name() == QLatin1String(c.array))
                sheet->Unload(e);
        copyOrCut(add(c.array, 1), false);
        // Starts at 2 because the widget just added is the first: 29 pastes fill the sheet with 30
        // probes, 15 fill it with 16 central units. None of them may show a message.
        for (int i = 2; i <= c.maximum; ++i)
            ASSERT_TRUE(Clipboard::PasteControl(Clipboard::Clip().Control(0)))
                << c.array << " " << i;
        EXPECT_TRUE(shown.isEmpty()) << c.array;
        EXPECT_FALSE(Clipboard::PasteControl(Clipboard::Clip().Control(0))) << c.array;
        ASSERT_EQ(shown.size(), 1) << c.array;
        // The name goes into the text as it stands, so the trailing blank of the central unit's
        // name is expected before the closing bracket.
        EXPECT_EQ(shown[0].prompt, QStringLiteral("In this sheet (Sheet1) the maximum number (%1) "
                                                  "allowed for the object (%2) has been reached.")
                                       .arg(c.maximum)
                                       .arg(c.name));
    }
}
