// The amplifier and the sound source placed by the insert tool: their
// labels and sizes, and the amplifier's buttons and bar taking the sheet's
// mouse in design mode, so the widget is chosen and moved by them too.
#include "tests/page/PageTestEnv.h"

#include "app/AppState.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/SMButton.h"
#include "widgets/sound/Ampli.h"
#include "widgets/sound/Sorgente.h"

#include <QProgressBar>
#include <QTest>
#include <QTimer>

TEST_F(PageTest, TheInsertToolPlacesTheSoundKinds)
{
    frmWork* s = newSheet(1, "S");
    s->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s));
    const struct
    {
        int code;
        const char* array;
        const char* label;
        QSize size;
    } cases[] = {{46, "SorgenteW", "Sound source", {40, 40}},
                 {47, "AmpliW", "Sound amplifier", {80, 53}}};
    int x = 600;
    for (const auto& c : cases) {
        gl().glToolCode = c.code;
        s->pctWork_MouseDown(1, 0, float(x), 600);
        s->lcInsertPending = false;
        x += 1800;
        auto* e = qobject_cast<SheetControl*>(gl().glCurrentCtrl.data());
        ASSERT_NE(e, nullptr) << c.array;
        EXPECT_EQ(e->Name(), c.array);
        QVariant label;
        ASSERT_TRUE(e->getMember("Etichetta", label));
        EXPECT_EQ(label.toString(), c.label);
        EXPECT_EQ(e->widget()->size(), c.size) << c.array;
        EXPECT_TRUE(e->widget()->isVisible());
    }
}

TEST_F(PageTest, TheAmplifiersPartsChooseAndMoveItInDesignMode)
{
    frmWork* s = newSheet(1, "S");
    s->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s));
    SheetControl* other = s->Load("SorgenteW", 1);
    SheetControl* e = s->Load("AmpliW", 1);
    ASSERT_TRUE(e && other);
    for (SheetControl* c : {other, e})
        c->setVisible(true);
    e->setMember("Left", 1500);
    e->setMember("Top", 1500);
    auto* amp = qobject_cast<Ampli*>(e->widget());
    ASSERT_TRUE(amp);
    gl().glCurrentCtrl = other;

    // A press on the volume-up button chooses the amplifier.
    QTest::mousePress(amp->plusButton(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(amp->plusButton(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(gl().glCurrentCtrl.data(), e);
    EXPECT_TRUE(amp->minusButton()->isVisible());
    EXPECT_FALSE(amp->scanTimer()->isActive()) << "nothing is sent in design mode";

    // Dragged by its bar, it moves with the grid.
    gl().glCurrentCtrl = other;
    QWidget* bar = amp->volumeBar();
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(10, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 5), bar->mapToGlobal(QPointF(40, 5)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &move);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(40, 5));
    EXPECT_EQ(gl().glCurrentCtrl.data(), e);
    QVariant left;
    ASSERT_TRUE(e->getMember("Left", left));
    EXPECT_GT(left.toInt(), 1500) << "moved to the right";
}
