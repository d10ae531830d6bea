/*
 * Draws a command button in several states on one window and grabs the result as a single image.
 * Each row of the state table goes through the same steps: configure, size, skin, and then its own
 * prepare function. The window must be exposed before the grab and before the slider checks,
 * because a child widget is not visible until its window is.
 */
#include "tests/widgets/WidgetTestEnv.h"

#include "platform/GSlider.h"
#include "platform/SMButton.h"
#include "tests/skin/SkinDemo.h"
#include "widgets/lighting/ComandoZBL30.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QTest>
#include <QWidget>

// Command buttons in their states on one window, grabbed to a PNG. With
// CUSTOVAR_SCREENSHOT_DIR set (run under xvfb-run with QT_QPA_PLATFORM=xcb)
// the picture is kept there; otherwise it only has to be drawn.
class ComandoScreenshot : public WidgetTest
{
};

TEST_F(ComandoScreenshot, StatesOfTheCommandButton)
{
    // Installed before the buttons are made, since each of them calls LoadSkin.
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    QWidget window;
    window.setWindowTitle("ComandoZBL30");
    auto* grid = new QGridLayout(&window);
    struct State
    {
        const char* caption;
        int spe, m;
        int width, height;
        // A plain function pointer, so the lambdas in the table cannot capture anything; all they
        // get is the button.
        void (*prepare)(ComandoZBL30&);
    } states[] = {
        {"two halves", 0, 9, 90, 60, [](ComandoZBL30&) {}},
        {"lower half only", 0, 0, 90, 40, [](ComandoZBL30&) {}},
        {"lower half pressed", 0, 9, 90, 60,
         [](ComandoZBL30& w) { w.cmdDown()->setPressed(true); }},
        {"disabled", 0, 9, 90, 60,
         [](ComandoZBL30& w) {
             w.setEnableUp(false);
             w.setEnableDown(false);
         }},
        {"dimmer at 60%", 3, 5, 90, 60, [](ComandoZBL30&) {}},
        {"dimmer, fixed slider", 3, 8, 90, 60, [](ComandoZBL30& w) { w.setSliderHeight(300); }},
        {"dimmer, no slider", 3, 5, 90, 60, [](ComandoZBL30& w) { w.setVediSlider(false); }},
        {"captions and colours", 0, 12, 90, 60,
         [](ComandoZBL30& w) {
             w.setCaptionUp("Up");
             w.setCaptionDown("Down");
             w.setForeColor(0x000000);
             w.setBackColorUp(0x90EE90);
             w.setBackColorDown(0xE6D8AD);
             w.setFontBold(true);
         }},
        {"wrong configuration", 0, 0, 90, 40, [](ComandoZBL30& w) { w.setConfiguratore_A(10); }},
    };
    int i = 0;
    QList<ComandoZBL30*> buttons;
    for (const auto& s : states) {
        // The window owns the buttons and labels and deletes them at the end of the test.
        auto* w = new ComandoZBL30(&window);
        w->setConfiguratore_SPE(s.spe);
        w->setConfiguratore_M(s.m);
        w->setConfiguratore_A(2);
        w->setConfiguratore_PL(3);
        w->setFixedSize(s.width, s.height);
        w->LoadSkin(); // as the default skin dresses it
        // Runs after LoadSkin, because a skin can set captions, colours and slider height itself
        // and would undo what the row asks for.
        s.prepare(*w);
        auto* label = new QLabel(s.caption, &window);
        // Three states to a line, with two grid rows for each line: captions in the even row,
        // buttons below. State 4 has its caption in row 2, column 1 and its button in row 3,
        // column 1.
        grid->addWidget(label, (i / 3) * 2, i % 3);
        grid->addWidget(w, (i / 3) * 2 + 1, i % 3, Qt::AlignLeft | Qt::AlignTop);
        // Kept in table order: the checks below expect "two halves" at 0 and "dimmer at 60%" at 4,
        // so a row inserted before them shifts the indexes.
        buttons << w;
        ++i;
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    const QImage shot = window.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // The dimmer buttons show their slider, the others do not.
    EXPECT_TRUE(buttons[4]->slider()->isVisible());
    EXPECT_FALSE(buttons[0]->slider()->isVisible());

    const QString dir = qEnvironmentVariable("CUSTOVAR_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        // Saving an image does not create missing folders.
        QDir().mkpath(dir);
        EXPECT_TRUE(shot.save(dir + "/ComandoZBL30-states.png"));
    }
}
