#include "page/LabelEdit.h"
#include "app/AppState.h"
#include "app/Limits.h"
#include "page/DrawnElements.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "tests/common/UserMouse.h"
#include "tests/page/drawing/DrawingTestEnv.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QImage>
#include <QTest>

namespace {

QString captionOf(SheetControl* e)
{
    QVariant v;
    return e->getMember("Caption", v) ? v.toString() : QString();
}

// The box around the dark pixels of a widget's picture.
QRect inkOf(QWidget* w)
{
    const QImage img = w->grab().toImage();
    QRect ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 96)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

TEST_F(DrawingTest, AVerticalLabelIsWrittenOneCharacterPerLine)
{
    frmWork* s = sheet();
    SheetControl* label = drawWith(s, 3, {100, 100}, {300, 250});
    auto* w = qobject_cast<DrawnLabel*>(label->widget());
    ASSERT_NE(w, nullptr);
    w->setBackStyle(1);
    w->setBackColor(0xFFFFFF);
    w->setForeColor(0);
    label->setMember("Caption", "ABC");
    const QRect across = inkOf(w);

    label->setMember("DataFIELD", "1");
    SetLabelOrientation(label);
    EXPECT_EQ(captionOf(label), "A\r\nB\r\nC");
    EXPECT_EQ(w->shownText(), "A\nB\nC");
    const QRect down = inkOf(w);
    ASSERT_FALSE(across.isEmpty());
    ASSERT_FALSE(down.isEmpty());
    EXPECT_GT(down.height(), 2 * across.height());
    EXPECT_LT(down.width(), across.width() / 2);

    // Back to horizontal: the text on one line again.
    label->setMember("DataFIELD", "0");
    SetLabelOrientation(label);
    EXPECT_EQ(captionOf(label), "ABC");
}

TEST_F(DrawingTest, ADoubleClickEditsALabelWhereItStandsAndEveryKeyReachesIt)
{
    frmWork* s = sheet();
    SheetControl* label = drawWith(s, 3, {100, 100}, {300, 140});
    ASSERT_NE(label, nullptr);
    const int band = dhost.propertyBand;

    QTest::mouseDClick(label->widget(), Qt::LeftButton);
    LabelEditBox* box = s->txtLBL;
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->label(), label);
    EXPECT_EQ(box->geometry(), label->widget()->geometry());
    EXPECT_EQ(box->toPlainText(), "Label1");
    EXPECT_EQ(box->textCursor().selectedText(), "Label1");
    EXPECT_EQ(box->font(), label->widget()->font());
    EXPECT_EQ(dhost.propertyBand, band + 1);

    QTest::keyClicks(box, "Hall");
    EXPECT_EQ(captionOf(label), "Hall");
    EXPECT_EQ(dhost.items.value("CAPTION").toString(), "Hall");

    // A line break typed into a horizontal label does not reach it.
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "B");
    EXPECT_EQ(captionOf(label), "HallB");
    EXPECT_EQ(dhost.items.value("CAPTION").toString(), "HallB");

    // A vertical label shows one character per line after every key.
    label->setMember("DataFIELD", "1");
    box->selectAll();
    QTest::keyClicks(box, "XY");
    EXPECT_EQ(captionOf(label), "X\r\nY");
    EXPECT_EQ(dhost.items.value("CAPTION").toString(), "XY");

    // Esc on the work area hides the box and keeps the text; so does Esc
    // typed into the box.
    QTest::keyClick(s->pctWork, Qt::Key_Escape);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->label(), nullptr);
    EXPECT_EQ(captionOf(label), "X\r\nY");
    box->open(label);
    ASSERT_TRUE(box->isVisible());
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(captionOf(label), "X\r\nY");
}

// A label's text holds no more than a drawn label's text may: a paste into
// its editor takes what fits and a key typed past it changes nothing; turned
// upright, where each character takes a line of its own, the label keeps the
// characters that fit.
TEST_F(DrawingTest, ALabelsTextHoldsNoMoreThanADrawnLabelsTextMay)
{
    constexpr int kMost = TextBounds::DrawnText;
    frmWork* s = sheet();
    SheetControl* label = drawWith(s, 3, {100, 100}, {300, 140});
    ASSERT_NE(label, nullptr);
    QTest::mouseDClick(label->widget(), Qt::LeftButton);
    LabelEditBox* box = s->txtLBL;
    ASSERT_TRUE(box && box->isVisible());
    QApplication::clipboard()->setText(QString(kMost + 100, 'x'));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->toPlainText(), QString(kMost, 'x'));
    EXPECT_EQ(captionOf(label), QString(kMost, 'x'));
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(box, "y");
    EXPECT_EQ(box->toPlainText().size(), kMost);
    EXPECT_EQ(captionOf(label), "y" + QString(kMost - 1, 'x'));

    label->setMember("DataFIELD", "1");
    SetLabelOrientation(label);
    const QString upright = captionOf(label);
    EXPECT_LE(upright.size(), kMost);
    EXPECT_GT(upright.size(), kMost - 3);
    EXPECT_TRUE(upright.startsWith("y\r\nx\r\nx"));
    EXPECT_TRUE(upright.endsWith("\r\nx"));
}

TEST_F(DrawingTest, TheLabelEditorGoesWithThePressOrTheFocusAndOpensOnlyWhenItMay)
{
    frmWork* s = sheet();
    SheetControl* label = drawWith(s, 3, {100, 100}, {300, 140});
    LabelEditBox* box = s->labelEditor();

    // A press elsewhere on the work area hides it; the label keeps the text.
    box->open(label);
    QTest::keyClicks(box, "Kept");
    gl().glToolCode = 0;
    QTest::mouseClick(s->pctWork, Qt::LeftButton, {}, QPoint(600, 500));
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(captionOf(label), "Kept");

    // Losing the focus hides it, another window taking over does not.
    box->open(label);
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(box, &away);
    EXPECT_TRUE(box->isVisible());
    QFocusEvent lost(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(box, &lost);
    EXPECT_FALSE(box->isVisible());

    // With two elements selected, under the design lock or while
    // monitoring, nothing opens and the property band stays as it is.
    SheetControl* other = drawWith(s, 2, {400, 400}, {500, 500});
    const int band = dhost.propertyBand;
    s->SelectCtrlMulti(label, true);
    s->SelectCtrlMulti(other, true);
    QTest::mouseDClick(label->widget(), Qt::LeftButton);
    EXPECT_FALSE(box->isVisible());
    s->SelectCtrlMulti(nullptr, false);
    gl().glDesignLock = true;
    QTest::mouseDClick(label->widget(), Qt::LeftButton);
    EXPECT_FALSE(box->isVisible());
    gl().glDesignLock = false;
    gl().glRunMode = true;
    QTest::mouseDClick(label->widget(), Qt::LeftButton);
    EXPECT_FALSE(box->isVisible());
    gl().glRunMode = false;
    EXPECT_EQ(dhost.propertyBand, band);

    // A label unloaded while its editor is open takes no more text.
    box->open(label);
    s->Unload(label);
    QTest::keyClicks(box, "x");
    EXPECT_EQ(box->label(), nullptr);
}

// A user's double click is a press, a release, the double click and a second
// release: the editor the double click opens stays open past that release,
// with the keys going to it.
TEST_F(DrawingTest, AUsersDoubleClickLeavesTheLabelEditorOpen)
{
    frmWork* s = sheet();
    SheetControl* label = drawWith(s, 3, {100, 100}, {300, 140});
    SheetControl* other = drawWith(s, 3, {100, 300}, {300, 340});
    ASSERT_NE(label, nullptr);
    ASSERT_NE(other, nullptr);
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s->window()));
    userDoubleClick(label->widget());
    QCoreApplication::processEvents();
    LabelEditBox* box = s->txtLBL;
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), "Hall");
    EXPECT_EQ(captionOf(label), "Hall");
    // A click on another element ends the edit.
    userClickAt(other->widget());
    QCoreApplication::processEvents();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(captionOf(label), "Hall");
}
