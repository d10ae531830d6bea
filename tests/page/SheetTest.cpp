#include "app/AppState.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "tests/page/PageTestEnv.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

TEST_F(PageTest, ANewSheetHoldsOnlyItsBackgroundAndTheWorkAreaEntry)
{
    host.cmbItem = QStringList{"stale"};
    frmWork* s = newSheet(1, "Sheet1");

    ASSERT_EQ(s->glCTRLS.Count(), 1);
    EXPECT_EQ(s->glCTRLS.Item(1)->Nome, "imgBack");
    EXPECT_EQ(s->glCTRLS.Item(1)->Indice, 0);
    EXPECT_EQ(s->glCTRLS.keyAt(1), "imgBack0");
    EXPECT_TRUE(s->Controls().isEmpty());
    EXPECT_EQ(s->lcLayerLines.Count(), 0);

    EXPECT_EQ(host.cmbItem, QStringList{"Area di lavoro"});
    EXPECT_EQ(host.cmbItemText, QStringList{"Work area"});
    EXPECT_EQ(host.cmbItemIndex, 0);
    EXPECT_EQ(host.cmbItemTextIndex, 0);
    EXPECT_TRUE(host.comboSyncOnTextSelect);
    EXPECT_FALSE(gl().glComboSync);

    EXPECT_TRUE(QFileInfo(s->glDummyFile).fileName().startsWith("~qv"));
    EXPECT_TRUE(QFileInfo::exists(s->glDummyFile));
    // The default sheet size of the settings, at the origin.
    EXPECT_EQ(s->pctWork->Width(), 1500 * 15);
    EXPECT_EQ(s->pctWork->Height(), 1500 * 15);
    EXPECT_EQ(s->pctWork->Left(), 0);
    EXPECT_EQ(s->Tag(), "1");
    EXPECT_EQ(SheetAt(1), s);

    // Templates: texts of the language pack, sizes of the kinds.
    auto member = [&](const char* array, const char* name) {
        for (const auto& m : s->Template(array)->members)
            if (m.first == name)
                return m.second.toString();
        return QString();
    };
    EXPECT_EQ(s->Template("ComandoW")->store.read("CaptionDown"), "CmdDown");
    EXPECT_EQ(s->Template("ComandoW")->store.read("CaptionUp"), "CmdUp");
    EXPECT_EQ(member("LabelW", "Caption"), "Label1");
    EXPECT_EQ(s->Template("MovimentaW")->size, QSize(840, 600));
    EXPECT_EQ(s->Template("AmpliW")->size, QSize(1200, 795));
    EXPECT_EQ(s->Template("AttLuciW")->store.read("MaskColor"), QString::number(0xFF00FF));
    EXPECT_EQ(s->Template("x"), nullptr);
}

TEST_F(PageTest, NoTemporaryFileIsReportedAndTheSheetStillMade)
{
    // A file where the temporary folder should be: no temporary name can be made.
    QDir(path("tmp")).removeRecursively();
    writeFile("tmp", "not a folder");
    frmWork* s = newSheet(1, "Sheet1");
    EXPECT_TRUE(s->glDummyFile.isEmpty());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt, "Cannot create the temporary system files.");
    EXPECT_EQ(shown[0].style, 16);
    EXPECT_EQ(shown[0].title, "Attention");
    EXPECT_EQ(s->glCTRLS.Count(), 1);
}

TEST_F(PageTest, GridIsPaintedOnlyOnTheSheetThatDrewItLast)
{
    frmWork* a = newSheet(1, "Sheet1");
    frmWork* b = newSheet(2, "Sheet2");
    a->resize(300, 200);
    EXPECT_TRUE(b->pctWork->gridImage());

    // As the navigator shows a sheet: persistent painting on, then the grid.
    a->pctWork->setAutoRedraw(true);
    a->MakeGrid(true);
    EXPECT_TRUE(a->pctWork->gridImage());
    EXPECT_FALSE(b->pctWork->gridImage());
    EXPECT_FALSE(b->pctWork->AutoRedraw());

    // Dots every second grid step from the top left pixel, in black.
    const QImage img = a->pctWork->grab(QRect(0, 0, 40, 40)).toImage();
    EXPECT_EQ(QColor(img.pixel(0, 0)), QColor(Qt::black));
    EXPECT_EQ(QColor(img.pixel(10, 20)), QColor(Qt::black));
    EXPECT_NE(QColor(img.pixel(5, 5)), QColor(Qt::black));
    EXPECT_NE(QColor(img.pixel(10, 5)), QColor(Qt::black));

    auto blank = [&](frmWork* s) {
        const QImage i = s->pctWork->grab(QRect(0, 0, 40, 40)).toImage();
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 40; ++y)
                if (i.pixel(x, y) != i.pixel(0, 0))
                    return false;
        return QColor(i.pixel(0, 0)) != QColor(Qt::black);
    };
    a->MakeGrid(false);
    EXPECT_TRUE(blank(a));
    gl().glShowGrid = false;
    a->MakeGrid(true);
    EXPECT_TRUE(blank(a));
}

TEST_F(PageTest, ScrollingMovesTheWorkAreaAndResetsThePasteAnchor)
{
    frmWork* s = newSheet(1, "Sheet1");
    s->resize(400, 300);
    s->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s));
    EXPECT_FALSE(s->HScroll->isHidden());
    EXPECT_FALSE(s->VScroll->isHidden());
    EXPECT_FALSE(s->cmdHole->isHidden());

    gl().glPointerX = 750;
    gl().glPointerY = 300;
    s->HScroll->setValue(1500);
    EXPECT_EQ(s->pctWork->Left(), -1500);
    EXPECT_EQ(s->pctWork->x(), -100);
    EXPECT_EQ(gl().glPointerX, 0);
    EXPECT_EQ(gl().glPointerY, 0);
    EXPECT_EQ(host.voltePaste, 0);

    // A sheet far beyond 16-bit twips scrolls to its very end.
    s->setWorkAreaSize(10000 * 15, 8000 * 15);
    s->VScroll->setValue(s->VScroll->maximum());
    EXPECT_EQ(s->VScroll->maximum(), 8000 * 15 - (300 - s->HScroll->height()) * 15);
    EXPECT_EQ(s->pctWork->y() + s->pctWork->height(), 300 - s->HScroll->height());

    // Fitting again: the bars go and the work area returns to the origin.
    s->setWorkAreaSize(200 * 15, 100 * 15);
    EXPECT_TRUE(s->HScroll->isHidden());
    EXPECT_TRUE(s->VScroll->isHidden());
    EXPECT_TRUE(s->cmdHole->isHidden());
    EXPECT_EQ(s->pctWork->pos(), QPoint(0, 0));
}

TEST_F(PageTest, PressesThatChangeNothing)
{
    frmWork* s = newSheet(1, "Sheet1");
    gl().glPointerX = 15;
    // Right button, left with another button, run mode, design lock.
    s->pctWork_MouseDown(2, 0, 900, 900);
    s->pctWork_MouseDown(3, 0, 900, 900);
    gl().glRunMode = true;
    s->pctWork_MouseDown(1, 0, 900, 900);
    gl().glRunMode = false;
    gl().glDesignLock = true;
    s->pctWork_MouseDown(1, 0, 900, 900);
    gl().glDesignLock = false;
    EXPECT_EQ(gl().glPointerX, 15);
    EXPECT_FALSE(gl().glRubberBand);

    // A colour capture takes the press: only the anchor follows it.
    int captures = 0;
    QObject::connect(s, &frmWork::ColourCaptureRequested, [&] { ++captures; });
    gl().glColourCapture = true;
    gl().glToolCode = 31;
    s->pctWork_MouseDown(1, 0, 900, 1000);
    EXPECT_EQ(captures, 1);
    EXPECT_EQ(gl().glPointerX, 900);
    EXPECT_EQ(gl().glPointerY, 975);
    EXPECT_TRUE(s->Controls().isEmpty());
    EXPECT_FALSE(gl().glRubberBand);
    gl().glColourCapture = false;

    // Codes that insert nothing beep, every time, and keep the tool.
    for (int code : {5, 34, 37, 12, 60}) {
        gl().glToolCode = code;
        s->pctWork_MouseDown(1, 0, 300, 300);
        EXPECT_EQ(gl().glToolCode, code);
    }
    EXPECT_EQ(host.beeps, 5);
    EXPECT_FALSE(gl().glRubberBand);
    EXPECT_TRUE(s->Controls().isEmpty());
}

TEST_F(PageTest, PointerPressesOnLinesAndOnEmptyPlaces)
{
    frmWork* s = newSheet(1, "Sheet1");
    auto* line = qobject_cast<LineControl*>(s->Load("LineW", 1));
    ASSERT_NE(line, nullptr);
    line->setX1(1500);
    line->setY1(0);
    line->setX2(1500);
    line->setY2(1500);
    line->setBorderColor(0x123456);
    line->setVisible(true);

    // Ctrl on an unselected line with nothing current selects nothing.
    s->pctWork_MouseDown(1, 2, 1510, 700);
    EXPECT_TRUE(line->Tag().isEmpty());
    EXPECT_TRUE(s->glCTRLSelect.isEmpty());

    // A press on the line (snapped x equal to the line's) makes it current.
    s->pctWork_MouseDown(1, 0, 1510, 700);
    EXPECT_EQ(gl().glCurrentCtrl, line);
    EXPECT_EQ(line->Tag(), QString::number(0x123456));
    EXPECT_EQ(host.captions, QStringList{"LineW1"});
    EXPECT_FALSE(gl().glRubberBand);
    // Beside the line: deselects and starts a rubber band at the snapped point.
    s->pctWork_MouseDown(1, 0, 1600, 700);
    EXPECT_EQ(gl().glCurrentCtrl, nullptr);
    EXPECT_TRUE(line->Tag().isEmpty());
    EXPECT_TRUE(gl().glRubberBand);
    EXPECT_TRUE(s->pctWork->selectFrameVisible());
    EXPECT_EQ(s->pctWork->selectFrame(), QRect(1575, 675, 0, 0));
    EXPECT_EQ(host.cmbItemIndex, 0);

    // A press with Shift on an empty place keeps the selection, no band.
    s->pctWork_MouseDown(1, 0, 1510, 700);
    gl().glRubberBand = false;
    s->pctWork_MouseDown(1, 1, 3000, 3000);
    EXPECT_EQ(gl().glCurrentCtrl, line);
    EXPECT_FALSE(gl().glRubberBand);

    // A press on the selected line takes it for moving once it is grouped.
    s->SelectCtrlMulti(line, true);
    s->pctWork_MouseDown(1, 0, 1510, 100);
    EXPECT_EQ(gl().glMovingLine, line);
    EXPECT_TRUE(gl().glMoveInProgress);
    // Ctrl on the selected line takes it out of the selection.
    s->pctWork_MouseDown(1, 2, 1510, 100);
    EXPECT_TRUE(line->Tag().isEmpty());
    EXPECT_TRUE(s->glCTRLSelect.isEmpty());
    EXPECT_EQ(gl().glCurrentCtrl, nullptr);

    // A line hidden by its layer beeps and is not selected.
    line->setVisible(false);
    const int beeps = host.beeps;
    s->pctWork_MouseDown(1, 0, 1510, 700);
    EXPECT_EQ(host.beeps, beeps + 1);
    EXPECT_EQ(gl().glCurrentCtrl, nullptr);
}

TEST_F(PageTest, EscClickAndDropOnTheWorkArea)
{
    frmWork* s = newSheet(1, "Sheet1");
    s->show();
    gl().glToolCode = 31;
    QTest::keyClick(s->pctWork, Qt::Key_Escape);
    EXPECT_EQ(host.toolClicks, QStringList{"BandProgettazione/btPuntatore"});
    EXPECT_TRUE(host.isToolPressed("BandProgettazione", "btPuntatore"));
    EXPECT_EQ(gl().glToolCode, 0);
    gl().glRunMode = true;
    QTest::keyClick(s->pctWork, Qt::Key_Escape);
    QTest::mouseClick(s->pctWork, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(host.toolClicks.size(), 1);
    EXPECT_EQ(host.propertyBand, 0);
    gl().glRunMode = false;
    QTest::mouseClick(s->pctWork, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(host.propertyBand, 1);

    const QString file = writeFile("drag.xml", "<DRAGGEDELEMENTS/>");
    EXPECT_EQ(DroppedPath("plant," + file), file);
    EXPECT_EQ(DroppedPath(file), "");
    EXPECT_EQ(DroppedPath("a,b," + file), "");
    EXPECT_EQ(DroppedPath("plant," + path("missing.xml")), "");
    EXPECT_EQ(DroppedPath("plant,"), "");

    auto drop = [&](const QString& text) {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(QPoint(20, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(s->pctWork, &enter);
        QDropEvent ev(QPointF(20, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(s->pctWork, &ev);
    };
    drop("plant," + file);
    EXPECT_EQ(host.drops, QStringList{file + "@300,150"});
    gl().glColourCapture = true;
    drop("plant," + file);
    gl().glColourCapture = false;
    gl().glRunMode = true;
    drop("plant," + file);
    gl().glRunMode = false;
    drop(file);
    EXPECT_EQ(host.drops.size(), 1);
}

TEST_F(PageTest, ASheetsTitleShowsItsNameWithoutControlCharacters)
{
    const QString name = QStringLiteral("Ground\nfloor\a");
    frmWork* s = newSheet(1, name);
    EXPECT_EQ(s->windowTitle(), "Ground floor");
    // The name itself is kept as the project gave it.
    EXPECT_EQ(s->Caption(), name);
    s->setCaption("Cellar");
    EXPECT_EQ(s->windowTitle(), "Cellar");
    EXPECT_EQ(s->Caption(), "Cellar");
}
