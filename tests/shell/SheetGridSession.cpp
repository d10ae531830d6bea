// The grid of the sheet shown, as a user meets it: the demo (two sheets)
// with "Show the grid" on, through a run and back to design, a suspended run
// and a change of skin. What is checked is what the work area draws.
#include "tests/shell/ShellFixture.h"
#include "tests/shell/DemoGateway.h"

#include "app/AppState.h"
#include "page/Grid.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/MsgBoxEx.h"
#include "platform/Twips.h"
#include "shell/ShellRunHost.h"
#include "tools/gatewaysim/GatewaySimulator.h"

#include <QImage>

namespace {

class SheetGridSession : public ShellTest
{
protected:
    void TearDown() override
    {
        ShellRunHost::setLeaveAnswerHook({});
        ShellTest::TearDown();
    }
    frmWork* shownSheet() const { return qobject_cast<frmWork*>(main->ActiveForm()); }
    // How many of the grid's dots that no element covers the work area draws
    // black, out of how many there are.
    static std::pair<int, int> dotsDrawn(frmWork* sheet)
    {
        WorkArea* area = sheet->pctWork;
        const QImage shot = area->grab().toImage();
        const int U = gl().glGridStep;
        const Grid::DotAxis xs = Grid::Dots(area->Width(), Grid::TwipsPerPixelX, U);
        const Grid::DotAxis ys = Grid::Dots(area->Height(), Grid::TwipsPerPixelY, U);
        int black = 0, free = 0;
        for (int i = 0; i < xs.count; ++i)
            for (int j = 0; j < ys.count; ++j) {
                const QPoint p(Twips::toPixels(xs.at(i)), Twips::toPixels(ys.at(j)));
                if (!shot.rect().contains(p) || area->childAt(p))
                    continue;
                ++free;
                if (shot.pixelColor(p) == Qt::black)
                    ++black;
            }
        return {black, free};
    }
    void expectGrid(bool shown, const char* when)
    {
        SCOPED_TRACE(when);
        frmWork* sheet = shownSheet();
        ASSERT_TRUE(sheet);
        const auto [black, free] = dotsDrawn(sheet);
        ASSERT_GT(free, 100);
        if (shown) {
            EXPECT_EQ(black, free) << "the sheet shown lacks its dots";
        } else {
            EXPECT_EQ(black, 0) << "the sheet shows dots";
        }
    }
    std::unique_ptr<GatewaySimulator> sim;
};

} // namespace

TEST_F(SheetGridSession, TheSheetShownKeepsItsGridOutsideMonitoringOnly)
{
    sim = demoGateway();
    ASSERT_TRUE(sim);
    openInMainWindow(writeDemo(sim->port()));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(gl().glShowGrid);
    ASSERT_EQ(shownSheet(), SheetAt(1));
    expectGrid(true, "opened");

    // A change of skin draws the grid of the sheet shown again, not that of
    // the sheet it came to last.
    main->ChangeSkin(gl().glSkinDefault);
    expectGrid(true, "after a change of skin");

    answer = MsgBox::IdYes; // "Are you sure you want to start the monitoring?"
    main->runTool("BandInterazione", "btRun");
    ASSERT_TRUE(gl().glRunMode);
    expectGrid(false, "monitoring");
    main->ChangeSkin(gl().glSkinDefault);
    expectGrid(false, "a change of skin while monitoring");

    // Suspended, the run layout stays and so does the blank sheet.
    ShellRunHost::setLeaveAnswerHook([](bool) { return 2; });
    main->runTool("btStop");
    ASSERT_FALSE(gl().glRunMode);
    expectGrid(false, "suspended");

    main->runTool("btRun");
    ASSERT_TRUE(gl().glRunMode);
    ShellRunHost::setLeaveAnswerHook([](bool) { return 1; });
    main->runTool("btStop");
    ASSERT_FALSE(gl().glRunMode);
    ASSERT_TRUE(gl().glDesignMode);
    expectGrid(true, "back to design");
}
