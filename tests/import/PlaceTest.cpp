// Widgets made from imported objects on a sheet: drops at the drop point on
// the grid, the kinds' settings (AttMode included), refused addresses,
// limits, the selection and the modified mark; the template window.
#include "app/AppState.h"
#include "app/Texts.h"
#include "import/PlaceObjects.h"
#include "import/PlantKinds.h"
#include "import/frmObjfromSetvane.h"
#include "page/Grid.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "tests/page/PageTestEnv.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QTreeWidget>

using namespace PlantImport;

namespace {

// Places imported objects on a sheet and reads the resulting widgets back by array name and index.
// SetUp makes a sheet with a fixed grid step and size, so that expected positions can be computed
// in twips. The drop tests pass object XML through drop(), which leaves the reason or report in
// the shared error string; member() and place() then look at the sheet. DropDraggedElements is
// given no sheet and works on the host's active one, while the template window is handed its
// sheet. Widgets stay between drops of one test, so a later drop meets what an earlier one left.
class PlaceTest : public PageTest
{
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // Ten pixels of 15 twips make a step of 150 twips, the figure that the row spacing check
        // in the first test uses.
        gl().glGridStep = 10;
        sheet = newSheet(1, "Ground floor");
        // In twips: 13500 wide and 9000 high, both whole multiples of the 150 twip grid step.
        sheet->setWorkAreaSize(15 * 900, 15 * 600);
        // Cleared after the sheet is set up, so that a mark found later comes from the import.
        gl().glModified = false;
    }

    // Drops a document at (x, y) twips; the reason or report in error.
    bool drop(const QByteArray& body, double x, double y)
    {
        // The body goes between the tags as it stands, so a test must pass well-formed XML with
        // its own escapes.
        const QString file =
            writeFile("drop.xml", "<DRAGGEDELEMENTS>" + body + "</DRAGGEDELEMENTS>");
        // True means that something was created, not that everything was: a partly refused
        // document also returns true, with its report in error. Tests that expect a full import
        // therefore check both.
        return DropDraggedElements(file, x, y, error);
    }
    QVariant member(const char* array, int index, const char* name) const
    {
        // Stays invalid when the widget or the member name is missing. It then reads as 0 or an
        // empty string, so the expectation below is what makes such a test fail.
        QVariant v;
        SheetControl* c = sheet->Item(array, index);
        // The null test comes first, so a missing widget is reported with its array and index
        // instead of being dereferenced.
        EXPECT_TRUE(c && c->getMember(name, v)) << array << index << " " << name;
        return v;
    }
    QPoint place(const char* array, int index) const
    {
        auto* w = qobject_cast<WidgetControl*>(sheet->Item(array, index));
        // A missing widget gives (-1, -1), which matches none of the grid points expected here, so
        // the comparison fails without a crash.
        return w ? QPoint(w->Left(), w->Top()) : QPoint(-1, -1);
    }
    static int snapX(double v) { return int(Grid::SnapX(v)); }
    static int snapY(double v) { return int(Grid::SnapY(v)); }

    frmWork* sheet = nullptr;
    QString error;
};

// The objects in these documents name no gateway and still take the host, port and password of
// this one, the only gateway beside them.
const QByteArray kGateway =
    "<GATEWAY id=\"g\" host=\"10.0.0.7\" port=\"20005\" password=\"4321\"/>";

} // namespace

TEST_F(PlaceTest, ADropCreatesTheWidgetsAtTheSnappedPointAsTheNewSelection)
{
    // Indexes run per array, not per document: kind 8 becomes AttLuciW 1, kind 3 MovimentaW 1 and
    // kind 1 AttLuciW 2.
    ASSERT_TRUE(drop(kGateway +
                         "<OBJECT kind=\"8\" address=\"1.2\" label=\"Lamp\"/>"
                         "<OBJECT kind=\"3\" address=\"2.1\" label=\"Door\" x=\"3\" y=\"40\"/>"
                         "<OBJECT kind=\"1\" address=\"15.15\"/>",
                     1234, 987))
        << error.toStdString();
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();

    // The first without a place at the drop point, the next in its row;
    // the one with a place at the drop point plus its place; all on the grid.
    const QPoint lamp = place("AttLuciW", 1);
    EXPECT_EQ(lamp, QPoint(snapX(1234), snapY(987)));
    // Places in the document are pixels: 3 * 15 = 45 and 40 * 15 = 600 twips. They are added to
    // the raw drop point and the sum (1279, 1587) is snapped, which can differ from adding them to
    // a snapped point.
    EXPECT_EQ(place("MovimentaW", 1), QPoint(snapX(1234 + 45), snapY(987 + 600)));
    auto* lampW = qobject_cast<WidgetControl*>(sheet->Item("AttLuciW", 1));
    // The row goes on from the lamp's right edge plus 300 twips. The door between them in the
    // document has a place of its own and does not move the row along.
    EXPECT_EQ(place("AttLuciW", 2).x(), snapX(lamp.x() + lampW->Width() + 2 * 150));
    EXPECT_EQ(place("AttLuciW", 2).y(), lamp.y());

    // Kind 8 is a dimmer with a hundred levels, kind 1 a switch.
    EXPECT_EQ(member("AttLuciW", 1, "AttMode").toInt(), 2);
    EXPECT_EQ(member("AttLuciW", 2, "AttMode").toInt(), 0);
    // The address splits at its dot: 1.2 gives A 1 and PL 2, and 15.15 gives PL 15.
    EXPECT_EQ(member("AttLuciW", 1, "Configuratore_A").toInt(), 1);
    EXPECT_EQ(member("AttLuciW", 1, "Configuratore_PL").toInt(), 2);
    EXPECT_EQ(member("AttLuciW", 2, "Configuratore_PL").toInt(), 15);
    EXPECT_EQ(member("AttLuciW", 1, "ServerIp").toString(), "10.0.0.7");
    EXPECT_EQ(member("AttLuciW", 1, "PortIp").toString(), "20005");
    EXPECT_EQ(member("AttLuciW", 1, "PwdOpen").toString(), "4321");
    EXPECT_EQ(member("AttLuciW", 1, "TagString").toString(), "Lamp");
    EXPECT_EQ(member("AttLuciW", 1, "ToolTipText").toString(), "Lamp");
    // The label's member depends on the widget: TagString and ToolTipText for the lamp,
    // StopTooltip for the door, CaptionDown for the command in the second drop.
    EXPECT_EQ(member("MovimentaW", 1, "StopTooltip").toString(), "Door");
    EXPECT_TRUE(sheet->Item("AttLuciW", 1)->Visible());

    // Listed and registered as an insertion would, the last one in front.
    EXPECT_EQ(host.cmbItem.mid(1),
              (QStringList{"Attuatore (1)", "Movimentatore (1)", "Attuatore (2)"}));
    EXPECT_EQ(host.cmbItemText.last(), "Actuator -2-");
    // The key is the array name with the index. The widget created last stands ahead of the two
    // made before it, so new entries are not appended at the end.
    EXPECT_EQ(sheet->glCTRLS.keyAt(1), "AttLuciW2");
    // Three widgets and one entry that the sheet has without them; the refusal test likewise
    // counts 2 for a single widget.
    EXPECT_EQ(sheet->glCTRLS.Count(), 4);

    // The new widgets are the selection, the first the current element.
    EXPECT_TRUE(gl().glModified);
    EXPECT_EQ(gl().glCurrentCtrl, sheet->Item("AttLuciW", 1));
    EXPECT_EQ(sheet->glCTRLSelect.size(), 3);
    for (SheetControl* c : sheet->Controls())
        EXPECT_EQ(c->Tag(), "ALIGN");
    // One caption for the whole drop, that of the current element, and not one per widget created.
    EXPECT_EQ(host.captions, QStringList{"AttLuciW1"});

    // A second drop takes the selection over: only its widget is selected.
    ASSERT_TRUE(
        drop(kGateway + "<OBJECT kind=\"4\" address=\"1.1\" label=\"Kitchen\"/>", 3000, 3000));
    EXPECT_EQ(member("ComandoW", 1, "CaptionDown").toString(), "Kitchen");
    EXPECT_EQ(gl().glCurrentCtrl, sheet->Item("ComandoW", 1));
    // A lone widget is just the current element: the list of a multiple selection stays empty
    // instead of holding one entry. The earlier widgets must lose their ALIGN tag as well.
    EXPECT_TRUE(sheet->glCTRLSelect.isEmpty());
    EXPECT_EQ(sheet->Item("AttLuciW", 1)->Tag(), "");
}

TEST_F(PlaceTest, ThermoregulationFrameButtonAndClockWidgetsTakeTheirAddresses)
{
    ASSERT_TRUE(drop(kGateway + "<OBJECT kind=\"12\" label=\"Heating\"/>"
                                "<OBJECT kind=\"13\" address=\"12\" label=\"Study\"/>"
                                "<OBJECT kind=\"13\" address=\"2.3\" label=\"Window\"/>"
                                "<OBJECT kind=\"14\" address=\"*1*1*13##\" label=\"Hall\"/>"
                                "<OBJECT kind=\"15\" label=\"Time\"/>",
                     0, 0))
        << error.toStdString();
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();

    EXPECT_EQ(member("CentraleTW", 1, "Etichetta").toString(), "Heating");
    EXPECT_EQ(member("CentraleTW", 1, "ServerIp").toString(), "10.0.0.7");
    EXPECT_EQ(member("CentraleTW", 1, "PwdOpen").toString(), "4321");

    // A master probe of zone 12 and slave probe 3 of zone 2, digit by digit.
    const struct
    {
        // Address 12 splits into ZA 1 and ZB 2, with MOD and SLA 0. Address 2.3 has a one-digit
        // zone, so ZA is 0 and ZB 2; the part after the dot goes to SLA as 3, and MOD becomes 1.
        int index, za, zb, mod, sla;
        const char* label;
    } probes[] = {{1, 1, 2, 0, 0, "Study"}, {2, 0, 2, 1, 3, "Window"}};
    for (const auto& p : probes) {
        SCOPED_TRACE(p.index);
        EXPECT_EQ(member("SondaW", p.index, "Configuratore_ZA").toInt(), p.za);
        EXPECT_EQ(member("SondaW", p.index, "Configuratore_ZB").toInt(), p.zb);
        EXPECT_EQ(member("SondaW", p.index, "Configuratore_MOD").toInt(), p.mod);
        EXPECT_EQ(member("SondaW", p.index, "Configuratore_SLA").toInt(), p.sla);
        EXPECT_EQ(member("SondaW", p.index, "Etichetta").toString(), p.label);
        EXPECT_EQ(member("SondaW", p.index, "ServerIp").toString(), "10.0.0.7");
    }

    // The frame button sends the document's frame, its only one.
    EXPECT_EQ(member("SendOpenW", 1, "OPENCMDdwn").toString(), "*1*1*13##");
    EXPECT_EQ(member("SendOpenW", 1, "OPENCMDUp").toString(), "");
    EXPECT_FALSE(member("SendOpenW", 1, "CMD_Doppio").toBool());
    EXPECT_EQ(member("SendOpenW", 1, "CaptionDown").toString(), "Hall");
    EXPECT_EQ(member("SendOpenW", 1, "PwdOpen").toString(), "4321");

    // The clock is its gateway's, on the gateway's port.
    EXPECT_EQ(member("OpenClockW", 1, "WhichData").toInt(), 1);
    EXPECT_EQ(member("OpenClockW", 1, "PortIp").toInt(), 20005);
    EXPECT_EQ(member("OpenClockW", 1, "ServerIp").toString(), "10.0.0.7");
    EXPECT_EQ(member("OpenClockW", 1, "TagString").toString(), "Time");
    EXPECT_TRUE(member("OpenClockW", 1, "Enabled").toBool()) << "as the clock's tool makes it";

    EXPECT_EQ(host.cmbItem.mid(1), (QStringList{"CentraleT (1)", "Sonda (1)", "Sonda (2)",
                                                "SendOpen (1)", "OPENCLOCK (1)"}));
    EXPECT_EQ(sheet->glCTRLSelect.size(), 5);
}

TEST_F(PlaceTest, WidgetsStayOnTheWorkAreaAndRowsBreakAtItsEdge)
{
    const int right = sheet->pctWork->Width();
    // The drop point lies 300 twips from the edge, no more than the gap kept between neighbours in
    // a row, so the second widget cannot stand beside the first.
    ASSERT_TRUE(drop(kGateway + "<OBJECT kind=\"7\"/><OBJECT kind=\"10\"/>", right - 300, 1500));
    auto* unit = qobject_cast<WidgetControl*>(sheet->Item("CentraleAILNK", 1));
    auto* panel = qobject_cast<WidgetControl*>(sheet->Item("pctWsW", 1));
    ASSERT_TRUE(unit && panel);
    EXPECT_LE(unit->Left() + unit->Width(), right);
    EXPECT_LE(panel->Left() + panel->Width(), right);
    EXPECT_GE(panel->Top(), unit->Top() + unit->Height()) << "the second starts a new row";
    // The panel takes its insertion settings.
    EXPECT_TRUE(member("pctWsW", 1, "Attivo").toBool());

    // 100000 pixels are 1500000 twips, far past both edges. Such a place is pulled back onto the
    // work area, not refused.
    ASSERT_TRUE(
        drop(kGateway + "<OBJECT kind=\"1\" address=\"1.1\" x=\"100000\" y=\"100000\"/>", 0, 0));
    auto* far = qobject_cast<WidgetControl*>(sheet->Item("AttLuciW", 1));
    EXPECT_LE(far->Left() + far->Width(), right);
    EXPECT_LE(far->Top() + far->Height(), sheet->pctWork->Height());
}

TEST_F(PlaceTest, WhatTheWidgetsRefuseIsTakenAwayAndReported)
{
    // A load takes 1 to 8, a contact 0 to 201: the setters refuse the rest.
    ASSERT_TRUE(drop(kGateway + "<OBJECT kind=\"5\" address=\"9\" label=\"Oven\"/>"
                                "<OBJECT kind=\"9\" address=\"999\"/>"
                                "<OBJECT kind=\"5\" address=\"8\"/>"
                                "<OBJECT kind=\"42\"/>",
                     0, 0));
    // The third object gets index 1: the refused oven before it was taken away and leaves no gap
    // in the numbering.
    EXPECT_EQ(sheet->Item("ElettroDLNK", 1)->Name(), "ElettroDLNK");
    EXPECT_EQ(member("ElettroDLNK", 1, "ADDCarico").toInt(), 8);
    EXPECT_EQ(sheet->Item("ElettroDLNK", 2), nullptr);
    EXPECT_EQ(sheet->Item("PPTSTATW", 1), nullptr);
    EXPECT_EQ(host.cmbItem.mid(1), QStringList{"Carico Controllato (1)"});
    // A refused widget must also leave the sheet's register, not just the item list; one entry
    // more would mean a leftover.
    EXPECT_EQ(sheet->glCTRLS.Count(), 2);
    const QStringList lines = error.split('\r');
    // The report is one string with its lines parted by carriage returns: the heading, one problem
    // from reading the document, then two from placing.
    ASSERT_EQ(lines.size(), 4) << error.toStdString();
    EXPECT_EQ(lines[0], GetResString(2919));
    EXPECT_EQ(lines[1], GetResString(2906).arg("4", "42")) << "the document's own problems first";
    // The number is the object's position in the document, followed by its label in quotes if it
    // has one; the second object has none and shows its number alone.
    EXPECT_EQ(lines[2], GetResString(2911).arg("1 \"Oven\""));
    EXPECT_EQ(lines[3], GetResString(2911).arg("2"));
}

TEST_F(PlaceTest, DropsThatCreateNothingSayWhyAndChangeNothing)
{
    const QString bad = writeFile("bad.xml", "<DRAGGEDELEMENTS><OBJECT");
    const QString plantFile = writeFile("plant.lvz", "<PLANT/>");
    // An empty document and one whose objects all drop out have different reasons, 2918 and 2919.
    const struct
    {
        const char* name;
        QString path;
        // The number of the expected text. In the loop, c.error is this number and plain error is
        // the fixture's string.
        int error;
    } cases[] = {
        {"bad XML", bad, 2901},
        {"another document", plantFile, 2902},
        {"empty", writeFile("empty.xml", "<DRAGGEDELEMENTS/>"), 2918},
        {"only bad objects",
         writeFile("objects.xml", "<DRAGGEDELEMENTS><OBJECT kind=\"0\"/></DRAGGEDELEMENTS>"), 2919},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(DropDraggedElements(c.path, 100, 100, error));
        // Compares the text up to its first placeholder, as the filled-in part differs from case
        // to case.
        EXPECT_TRUE(error.startsWith(GetResString(c.error).section('%', 0, 0)))
            << error.toStdString();
    }
    // Checked once after the loop, since one widget or mark left by any of the cases would still
    // show here.
    EXPECT_TRUE(sheet->Controls().isEmpty());
    EXPECT_FALSE(gl().glModified);

    // The object itself is good, so the missing active sheet is the one reason left for refusing
    // the drop.
    host.active = nullptr;
    EXPECT_FALSE(drop(kGateway + "<OBJECT kind=\"7\"/>", 0, 0));
    EXPECT_EQ(error, GetResString(2917));
}

TEST_F(PlaceTest, AttributesThatNameFilesAreNeverUsed)
{
    const QString target = path("written/evil.png");
    // PictureOn is spelled exactly like the widget's member, so an import that copied attributes
    // by name would set it. The same path as a label is plain text.
    ASSERT_TRUE(drop(kGateway + "<OBJECT kind=\"1\" address=\"1.1\" label=\"" + target.toUtf8() +
                         "\" PictureOn=\"" + target.toUtf8() + "\" file=\"" + target.toUtf8() +
                         "\"/>",
                     0, 0));
    EXPECT_EQ(member("AttLuciW", 1, "PictureOn").toString(), "");
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(QDir(path("written")).exists());
}

TEST_F(PlaceTest, AFullKindTakesNoMoreAndTheOthersGoOn)
{
    // The limit counts widgets of the array, not plant kinds: kinds 1 and 8 both become AttLuciW
    // and share these two places.
    gl().limits.set(LimitKind::Actuators, 2);
    ASSERT_TRUE(drop(kGateway +
                         "<OBJECT kind=\"1\" address=\"1.1\"/><OBJECT kind=\"2\" address=\"1.2\"/>"
                         "<OBJECT kind=\"8\" address=\"1.3\"/><OBJECT kind=\"3\" address=\"2.1\"/>"
                         "<OBJECT kind=\"1\" address=\"1.4\"/>",
                     0, 0));
    EXPECT_NE(sheet->Item("AttLuciW", 2), nullptr);
    EXPECT_EQ(sheet->Item("AttLuciW", 3), nullptr);
    EXPECT_NE(sheet->Item("MovimentaW", 1), nullptr);
    // A report with a single entry: the same limit text is not repeated for further objects turned
    // away, and the shutter between them is still placed.
    EXPECT_EQ(error, reportText({InsertLimitText(31, "Ground floor")})) << "text 300, once";

    // A full sheet creates nothing more of the kind.
    EXPECT_FALSE(drop(kGateway + "<OBJECT kind=\"1\" address=\"1.5\"/>", 0, 0));
    // The same report as before, but the drop now returns false because nothing was created.
    EXPECT_EQ(error, reportText({InsertLimitText(31, "Ground floor")}));
}

TEST_F(PlaceTest, AKindTheFactoryCannotMakeIsUnknown)
{
    // Without a creator the kind disappears from the lookup, so the object already fails when the
    // document is read and is reported by its position 1 and code 11, with no widget begun.
    setElementCreator("LuxmetroW", nullptr);
    EXPECT_EQ(plantKind(11), nullptr);
    EXPECT_FALSE(drop(kGateway + "<OBJECT kind=\"11\" address=\"1.1\"/>", 0, 0));
    EXPECT_EQ(error, reportText({GetResString(2906).arg("1", "11")}));
    // Every row of the table names a kind of the sheets.
    for (const PlantKind& k : plantKinds())
        EXPECT_NE(sheetKind(k), nullptr) << k.code;
}

TEST_F(PlaceTest, TheTemplateWindowPutsTheTickedArticlesAtTheirPlaces)
{
    frmObjfromSetvane window(nullptr);
    QString loadError;
    ASSERT_TRUE(window.Load(sourceDir() + "/data/import/Template.tpl", loadError))
        << loadError.toStdString();
    ASSERT_EQ(window.lstObjects->topLevelItemCount(), 6);
    // The window is never shown here, so isVisible() would be false either way; isHidden() tells
    // whether the box itself was hidden.
    EXPECT_TRUE(window.txtProblems->isHidden());
    EXPECT_EQ(window.lstObjects->topLevelItem(1)->text(3), "LIGHT-DIM");
    // The shutter is left out.
    window.lstObjects->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
    // Takes the rows as they are ticked at the call. Load ticks them itself, so unticking one of
    // six leaves five.
    const PlaceResult placed = window.ImportChecked(*sheet);
    EXPECT_EQ(placed.created.size(), 5);
    EXPECT_TRUE(placed.problems.isEmpty()) << placed.problems.join('|').toStdString();
    EXPECT_EQ(sheet->Item("MovimentaW", 1), nullptr);

    // The one dimmer article gives AttMode 1, the switch article 0.
    EXPECT_EQ(member("AttLuciW", 1, "TagString").toString(), "Study light");
    EXPECT_EQ(member("AttLuciW", 1, "AttMode").toInt(), 0);
    EXPECT_EQ(member("AttLuciW", 2, "TagString").toString(), "Lounge dimmer");
    EXPECT_EQ(member("AttLuciW", 2, "AttMode").toInt(), 1);
    // Template places are counted from the sheet's corner with no drop point added: 200 * 15 =
    // 3000 and 60 * 15 = 900 twips, then snapped.
    EXPECT_EQ(place("AttLuciW", 2), QPoint(snapX(200 * 15), snapY(60 * 15)));
    EXPECT_EQ(place("ElettroDLNK", 1), QPoint(snapX(200 * 15), snapY(200 * 15)));
    EXPECT_EQ(member("PPTSTATW", 1, "NumContact").toInt(), 4);
    EXPECT_TRUE(gl().glModified);
    EXPECT_EQ(sheet->glCTRLSelect.size(), 5);

    // The catalogue gives AttMode 1 for that article only.
    for (const Article& a : articles()) {
        const PlantKind* k = plantKind(a.kind);
        // An assertion, not an expectation, because the next lines dereference k.
        ASSERT_NE(k, nullptr) << a.code;
        // Both sides are C strings; wrapping them compares their characters, where a bare == would
        // compare addresses.
        if (QLatin1String(k->array) == QLatin1String("AttLuciW")) {
            EXPECT_EQ(k->attMode, QLatin1String(a.code) == QLatin1String("LIGHT-DIM") ? 1 : 0)
                << a.code;
        }
    }
}

TEST_F(PlaceTest, TheTemplateWindowShowsWhatItLeftOutAndRefusesAnEmptyTemplate)
{
    frmObjfromSetvane window(nullptr);
    QString loadError;
    ASSERT_TRUE(
        window.Load(writeFile("t.tpl", "<TEMPLATE><OBJECT article=\"LIGHT-SW\" address=\"1.1\"/>"
                                       "<OBJECT article=\"ROBOT\"/></TEMPLATE>"),
                    loadError));
    // One usable object is enough for Load to succeed; the unknown article gets no row and goes to
    // the problem box.
    EXPECT_EQ(window.lstObjects->topLevelItemCount(), 1);
    EXPECT_FALSE(window.txtProblems->isHidden());
    EXPECT_TRUE(window.txtProblems->toPlainText().contains("ROBOT"));

    // The same window loads again. With no object left Load fails, and the reason comes back in
    // the string instead of the problem box.
    EXPECT_FALSE(window.Load(writeFile("u.tpl", "<TEMPLATE><OBJECT article=\"ROBOT\"/></TEMPLATE>"),
                             loadError));
    EXPECT_TRUE(loadError.startsWith(GetResString(2919))) << loadError.toStdString();
    EXPECT_FALSE(window.Load(writeFile("v.tpl", "<PLANT/>"), loadError));
    EXPECT_EQ(loadError, GetResString(2902).arg("TEMPLATE"));
}
