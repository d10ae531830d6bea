// Changes of skin chosen in the options window of the real main window (Edit
// > Options), as a user makes them: what the sheets show and what a save
// stores afterwards against what the project shows once it is opened again,
// and once the program has started again.
#include "tests/shell/ReopenSession.h"
#include "tests/shell/DemoGateway.h"

#include "tests/common/DemoStates.h"

#include "page/frmWork.h"
#include "platform/GSlider.h"
#include "shell/ShellRunHost.h"
#include "tools/gatewaysim/GatewaySimulator.h"
#include "widgets/framebutton/SendOpen.h"

namespace {

class SkinChange : public ReopenSession
{
protected:
    void TearDown() override
    {
        ShellRunHost::setLeaveAnswerHook({});
        ReopenSession::TearDown();
    }
    // The skin chosen, with the project saved before and after: no stored
    // value changes.
    void expectStoredAlikeThrough(const QString& skin)
    {
        const Stored before = saved();
        chooseSkin(skin);
        EXPECT_EQ(changedValues(before, saved()).join('\n').toStdString(), "")
            << skin.toStdString();
    }
};

} // namespace

// A line chosen with a click when the skin changes takes the new skin's
// colour, and keeps it once another click deselects it and in the files
// saved while it is chosen and after.
TEST_F(SkinChange, ALineChosenWhileTheSkinChangesKeepsTheNewSkinsColour)
{
    constexpr quint32 kSkinLine = 8547163; // the default skin's lines
    constexpr quint32 kOtherLine = 3368550;
    QHash<QString, QByteArray> files = installedSkinFiles();
    files["skin.xml"].replace("<BorderColor TYPE=\"4\">8547163</BorderColor>",
                              "<BorderColor TYPE=\"4\">3368550</BorderColor>");
    addSkin("Slate", files, "DEFAULT");
    startWithNewProject();
    auto* line =
        qobject_cast<LineControl*>(place("BandProgettazione", "btLinea", {100, 100}, {240, 0}));
    ASSERT_TRUE(line);
    ASSERT_EQ(line->BorderColor(), kSkinLine);
    QTest::mouseClick(sheet()->pctWork, Qt::LeftButton, {}, {220, 100});
    ASSERT_EQ(gl().glCurrentCtrl.data(), line);

    chooseSkin("Slate");
    EXPECT_EQ(line->BorderColor(), kOtherLine);
    const QString file = saveThrough("BandPrj", "btSalva", "projects/Line.cvp");
    const QString key = sheet()->Caption() + "/LineW1";
    EXPECT_EQ(valueOf(storedIn(file).value(key), "BorderColor").toStdString(), "3368550");

    // A click on the empty sheet chooses the sheet instead.
    QTest::mouseClick(sheet()->pctWork, Qt::LeftButton, {}, {400, 300});
    ASSERT_NE(gl().glCurrentCtrl.data(), line);
    EXPECT_EQ(line->BorderColor(), kOtherLine);
    EXPECT_EQ(valueOf(saved().value(key), "BorderColor").toStdString(), "3368550");
}

// After a change to a skin that gives nothing, the sheets show the pictures
// and looks that the project shows once it is opened again and once the
// program has started again (no picture where the skin gives none), and no
// stored value changes.
TEST_F(SkinChange, AfterASkinThatGivesNothingTheSheetsShowWhatAReopenAndANewStartShow)
{
    addSkin("Minimal", {{"skin.xml", minimalSkinDescriptor()}}, "DEFAULT");
    openInMainWindow(writeDemo(20000));
    if (HasFatalFailure())
        return;
    expectStoredAlikeThrough("Minimal");
    const SheetLooks changed = shownOnSheets(false);
    auto* light = qobject_cast<DeviceWidget*>(widgetAt(1, "AttLuciW", 1));
    ASSERT_TRUE(light);
    EXPECT_TRUE(light->statePicture().isNull()) << "the skin gives the light no picture";

    reopen();
    expectShownAlike(changed, shownOnSheets(false), "opened again");
    restart();
    click("PopFile", "mnufilecfg1");
    ASSERT_EQ(gl().glSkinDefault, "Minimal");
    expectShownAlike(changed, shownOnSheets(false), "after a new start");
}

// The level the gateway reported in a run stays on the frame button's slider
// through a change of skin in design.
TEST_F(SkinChange, TheFrameButtonsSliderKeepsItsLevelThroughAChangeOfSkin)
{
    addSkin("Minimal", {{"skin.xml", minimalSkinDescriptor()}}, "DEFAULT");
    const std::unique_ptr<GatewaySimulator> sim = demoGateway();
    ASSERT_TRUE(sim);
    sim->state().lights["11"] = 5; // the kitchen light the button dims, at 50 %
    openDemoAndRun(sim->port());
    if (HasFatalFailure())
        return;
    auto* button = qobject_cast<SendOpen*>(widgetAt(1, "SendOpenW", 1));
    ASSERT_TRUE(button);
    GSlider* slider = button->slider();
    ASSERT_TRUE(waitUntil([&] { return slider->value() == 50; }, 20000)) << slider->value();
    ShellRunHost::setLeaveAnswerHook([](bool) { return 1; }); // back to design
    click("BandInterazione", "btStop");
    ASSERT_TRUE(waitUntil([] { return !gl().glRunMode; }, 5000));
    ASSERT_EQ(slider->value(), 50);

    QList<int> moves;
    QObject::connect(slider, &QSlider::valueChanged, [&moves](int v) { moves << v; });
    chooseSkin("Minimal");
    EXPECT_EQ(slider->value(), 50);
    EXPECT_TRUE(moves.isEmpty()) << moves.size() << " moves, the first to " << moves.value(0);
}

// A change to a copy of the skin in place changes no stored value of the demo
// (a shutter on the sheet not in view keeps its size) and nothing the sheet
// in view shows.
TEST_F(SkinChange, AnIdenticalCopyOfTheSkinChangesNothingStoredOrShown)
{
    addSkin("Copy", installedSkinFiles(), "DEFAULT");
    openInMainWindow(writeDemo(20000));
    if (HasFatalFailure())
        return;
    expectStoredAlikeThrough("Copy");

    // Looking at the sheets lays out the widgets of the sheet not in view
    // (which a window system leaves waiting): the look is compared after.
    const SheetLooks first = shownOnSheets(true);
    ASSERT_FALSE(first.isEmpty());
    expectStoredAlikeThrough("DEFAULT");
    expectShownAlike(first, shownOnSheets(true), "the skin back");
}

// A run under the default skin, back to design and a change to a skin that
// gives nothing: each widget shows what it shows once the project is opened
// again (the link states a run gave the load, the burglar-alarm unit and the
// gateway panel in their back colours are gone), but for the frame button,
// whose design mode shows what its last frames left until the project is
// opened again.
TEST_F(SkinChange, AfterARunAndASkinThatGivesNothingTheWidgetsShowWhatAReopenShows)
{
    addSkin("Minimal", {{"skin.xml", minimalSkinDescriptor()}}, "DEFAULT");
    const std::unique_ptr<GatewaySimulator> sim = demoGateway();
    ASSERT_TRUE(sim);
    openDemoAndRun(sim->port());
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitUntil([] { return DemoStates::withoutState().isEmpty(); }, 20000))
        << DemoStates::withoutState().join(QLatin1String(", ")).toStdString();
    ShellRunHost::setLeaveAnswerHook([](bool) { return 1; }); // back to design
    click("BandInterazione", "btStop");
    ASSERT_TRUE(waitUntil([] { return !gl().glRunMode; }, 5000));
    chooseSkin("Minimal");
    // Each widget alone: a sheet shows the frame button too.
    auto widgetsShown = [] {
        SheetLooks looks = shownOnSheets(false);
        looks.removeIf([](const auto& look) {
            return !look.key().contains('/') || look.key().endsWith("/SendOpenW1");
        });
        return looks;
    };
    const SheetLooks changed = widgetsShown();
    ASSERT_TRUE(changed.contains("Ground floor/ElettroDLNK1"));
    shown.clear();
    reopen();
    expectShownAlike(changed, widgetsShown(), "opened again");
}
