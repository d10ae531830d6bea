/*
 * Holds the set-up, tear-down and mouse gestures shared by the drawing tests. The recording host
 * goes in after the base set-up, and sheet() makes its new sheet the active one.
 */
#include "tests/page/drawing/DrawingTestEnv.h"

#include "app/AppState.h"
#include "page/AlarmRecords.h"
#include "page/ColourCapture.h"
#include "page/RunActions.h"
#include "page/SheetControl.h"
#include "page/SheetLinks.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"

#include <QTest>

void DrawingHost::ShowPropSelection(SheetControl* element)
{
    propShown << (element ? element->Name() + QString::number(element->Index())
                          : QStringLiteral("-"));
}

void DrawingTest::SetUp()
{
    PageTest::SetUp();
    setPageHost(&dhost);
}

void DrawingTest::TearDown()
{
    // The pixel reader can hold references to a test's locals, which are gone by now.
    setConsoleRegistry(nullptr);
    setEventLog(nullptr);
    setSheetTree(nullptr);
    setPixelReader(nullptr);
    setProgramStarter(nullptr);
    // A simulated double click leaves the button down for the next test.
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
    PageTest::TearDown();
}

frmWork* DrawingTest::sheet(int slot, const QString& caption)
{
    frmWork* s = newSheet(slot, caption);
    dhost.active = s;
    // At 15 twips a pixel this is 1000 by 800 pixels, larger than the 800 by 600 window.
    s->setWorkAreaSize(1000 * 15, 800 * 15);
    s->resize(800, 600);
    s->show();
    return s;
}

void DrawingTest::drag(frmWork* s, const QList<QPoint>& points, Qt::MouseButton button)
{
    // Needs at least one point; a single one gives a press and release without a move.
    QTest::mousePress(s->pctWork, button, {}, points.first());
    for (qsizetype i = 1; i < points.size(); ++i)
        QTest::mouseMove(s->pctWork, points[i]);
    QTest::mouseRelease(s->pctWork, button, {}, points.last());
}

SheetControl* DrawingTest::drawWith(frmWork* s, int code, QPoint from, QPoint to)
{
    gl().glToolCode = code;
    // The halfway stop makes two moves: 100, 80 to 200, 150 passes 150, 115.
    drag(s, {from, (from + to) / 2, to});
    return qobject_cast<SheetControl*>(gl().glCurrentCtrl.data());
}
