// The project settings, the run-time options and the project check as the
// main window offers them.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "app/Limits.h"
#include "app/Settings.h"
#include "app/Texts.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/IniFile.h"
#include "platform/MsgBoxEx.h"
#include "project/ProjectFiles.h"
#include "shell/ShellServices.h"
#include "shell/frmConfigMon.h"
#include "shell/frmOptRunTime.h"
#include "shell/frmOpzioni.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Queue the act just before the call that opens the window, since it looks for the modal window on
// the next turn of the event loop. A window of another class makes the cast null: the failure is
// recorded and act does not run, so a test that must know that it ran keeps a flag of its own.
template <class Dialog>
void whenShown(const std::function<void(Dialog&)>& act)
{
    QTimer::singleShot(0, [act] {
        auto* w = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(w) << "the window is shown modally";
        act(*w);
    });
}

} // namespace

// Calls confirm() on a window that is never shown, so only the size question has to be answered,
// and the fixture does that from answer. Each case sets up its own sheet and resets the settings
// it checks, so no case depends on the one before.
TEST_F(ShellTest, ProjectSettingsConfirmationResizesOnlyWhenAgreed)
{
    struct Case
    {
        const char* name;
        QSize from;       // the project's size before
        int w, h;         // given to the boxes; 0: left as they are
        int answer;       // to the size question
        bool asked;       // the size question comes
        bool confirmed;   // the window closes
        QSize stored;     // the project's size after it
    };
    // Traced for "too narrow": 639 becomes 640 and 768 stays, which still differs from 1500 x
    // 1500, so the question comes and Yes stores 640 x 768. In the last row the boxes show 640 x
    // 480 for a stored 500 x 400; as nobody touched them, nothing is asked and the stored size
    // must survive.
    const Case cases[] = {
        {"size unchanged", {1500, 1500}, 1500, 1500, MsgBox::IdYes, false, true, {1500, 1500}},
        {"changed, Yes", {1500, 1500}, 1024, 768, MsgBox::IdYes, true, true, {1024, 768}},
        {"changed, No", {1500, 1500}, 1024, 768, MsgBox::IdNo, true, false, {1500, 1500}},
        {"too narrow", {1500, 1500}, 639, 768, MsgBox::IdYes, true, true, {640, 768}},
        {"too low", {1500, 1500}, 1024, 479, MsgBox::IdYes, true, true, {1024, 480}},
        // A project file may hold a size below the smallest the boxes show.
        {"smaller stored, boxes alone", {500, 400}, 0, 0, MsgBox::IdYes, false, true, {500, 400}},
    };
    main = load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmWork* sheet = addSheet(*main);
        ASSERT_TRUE(sheet);
        AppState& st = gl();
        st.glWorkAreaW = c.from.width();
        st.glWorkAreaH = c.from.height();
        st.glWorkAreaMode = frmOpzioni::CustomSize;
        // On before every case, so that unticking it below shows whether the other settings were
        // applied along with the size.
        st.glCommEnabled = true;
        st.glModified = false;
        // The sheet measures in units 15 times finer than the settings: 1500 becomes 22500. The
        // check after confirm() uses the same factor.
        sheet->setWorkAreaSize(c.from.width() * 15, c.from.height() * 15);
        shown.clear();
        answer = c.answer;

        frmConfigMon w(sheet);
        // expandedTo takes the larger value for width and height separately: 500 x 400 is expected
        // as 640 x 480, and 1500 x 1500 stays as it is.
        EXPECT_EQ(QSize(w.txtW->value(), w.txtH->value()), c.from.expandedTo({640, 480}))
            << "shows the project's size, as far as a sheet takes it";
        w.chkComm->setChecked(false);
        if (c.w)
            w.txtW->setValue(c.w);
        if (c.h)
            w.txtH->setValue(c.h);
        EXPECT_EQ(w.confirm(), c.confirmed);

        // Has to stop the test on a mismatch, because shown[0] is read next and an empty list has
        // no first entry.
        ASSERT_EQ(shown.size(), c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_EQ(shown[0].prompt, GetResString(117) + "\n" + GetResString(118) + "\n" + GetResString(119));
            EXPECT_EQ(shown[0].style, 36);
            EXPECT_EQ(shown[0].title, GetResString(102));
        }
        EXPECT_EQ(QSize(st.glWorkAreaW, st.glWorkAreaH), c.stored);
        EXPECT_EQ(QSize(sheet->pctWork->Width(), sheet->pctWork->Height()), c.stored * 15)
            << "every sheet takes the project's size";
        // Confirmed, the unticked box has switched communication off; after No it is still on,
        // although the box was unticked.
        EXPECT_EQ(st.glCommEnabled, !c.confirmed) << "No abandons every change";
        EXPECT_EQ(st.glModified, c.confirmed);
    }
}

// Both windows are made without a sheet, so only the stored settings are checked here. The first
// shows that confirm() looks at whether Cancel is enabled, the second that a preset brings its own
// size.
TEST_F(ShellTest, ProjectSettingsPresetAndCancelDisabled)
{
    main = load();
    AppState& st = gl();
    st.glWorkAreaW = st.glWorkAreaH = 1500;
    st.glWorkAreaMode = frmOpzioni::CustomSize;
    answer = MsgBox::IdYes;

    frmConfigMon w(nullptr);
    w.cmdCancel->setEnabled(false); // then a new size is not applied
    // The box now differs from the stored 1500, yet confirm() must succeed without a question and
    // leave the stored width alone.
    w.txtW->setValue(1024);
    EXPECT_TRUE(w.confirm());
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(st.glWorkAreaW, 1500);

    // A fresh window has Cancel enabled again, so the new size is applied; the Yes set above
    // answers its question.
    frmConfigMon again(nullptr);
    again.cmbArea->setCurrentIndex(again.cmbArea->findData(2));
    EXPECT_FALSE(again.txtW->isEnabled()) << "a preset fixes the size";
    EXPECT_TRUE(again.confirm());
    EXPECT_EQ(QSize(st.glWorkAreaW, st.glWorkAreaH), QSize(800, 600));
    EXPECT_EQ(st.glWorkAreaMode, 2);
}

TEST_F(ShellTest, ProjectSettingsDesignPassword)
{
    struct Case
    {
        const char* name;
        const char* before; // the project's password, "" for none
        bool ticked;
        const char* typed;
        const char* repeated;
        bool confirmed;
        int messages;
        const char* right;  // a password that opens it afterwards, "" for none
    };
    // Ticked with empty fields means two things: with a password in place it is kept, without one
    // the window refuses and shows one message. "repeat differs" is refused the same way, and the
    // project stays without a password.
    const Case cases[] = {
        {"none stays none", "", false, "", "", true, 0, ""},
        {"new one", "", true, "s3cret", "s3cret", true, 0, "s3cret"},
        {"repeat differs", "", true, "s3cret", "s3cre", false, 1, ""},
        {"ticked but empty", "", true, "", "", false, 1, ""},
        {"empty fields keep it", "old", true, "", "", true, 0, "old"},
        {"changed", "old", true, "new", "new", true, 0, "new"},
        {"unticked removes it", "old", false, "", "", true, 0, ""},
    };
    main = load();
    answer = MsgBox::IdOk;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty text leaves the project without a password, which the unticked box then has to
        // show.
        ProjectFiles::setDesignPassword(QString::fromLatin1(c.before));
        gl().glModified = false;
        shown.clear();

        frmConfigMon w(nullptr);
        EXPECT_EQ(w.chkPassword->isChecked(), *c.before != 0);
        EXPECT_TRUE(w.txtPassword->text().isEmpty()) << "the password is never shown";
        EXPECT_EQ(w.txtPassword->echoMode(), QLineEdit::Password);
        w.chkPassword->setChecked(c.ticked);
        w.txtPassword->setText(QString::fromLatin1(c.typed));
        w.txtRepeat->setText(QString::fromLatin1(c.repeated));
        EXPECT_EQ(w.confirm(), c.confirmed);
        EXPECT_EQ(shown.size(), c.messages);

        // A password is expected if the case names one that opens the project, or if the window
        // refused and there was one before.
        const bool expectOne = *c.right != 0 || (!c.confirmed && *c.before != 0);
        EXPECT_EQ(ProjectFiles::hasDesignPassword(), expectOne);
        if (*c.right) {
            EXPECT_TRUE(ProjectFiles::checkDesignPassword(QString::fromLatin1(c.right)));
        }
        // The former password must stop working only where it was replaced, as from "old" to
        // "new"; where "old" is kept, this check is skipped. QByteArray compares the characters,
        // where two char pointers would compare addresses.
        if (*c.right && *c.before && QByteArray(c.before) != QByteArray(c.right)) {
            EXPECT_FALSE(ProjectFiles::checkDesignPassword(QString::fromLatin1(c.before)));
        }
        // Every string contains the empty one, so cases with nothing typed have to be left out by
        // the second condition.
        EXPECT_FALSE(gl().glDesignPassword.contains(QString::fromLatin1(c.typed)) && *c.typed)
            << "only a hash is kept";
        // Confirming alone is no change: "old" kept as "old" leaves the project unmodified, "old"
        // removed marks it.
        EXPECT_EQ(gl().glModified, c.confirmed && (QByteArray(c.before) != QByteArray(c.right)));
    }

    // Typed longer than a design password may be, it keeps its first
    // characters, in both boxes.
    ProjectFiles::setDesignPassword(QString());
    frmConfigMon w(nullptr);
    w.chkPassword->setChecked(true);
    w.txtPassword->setFocus();
    // One box gets key strokes and the other setText, both five characters too many. If only one
    // of them were cut, the repeat would differ and confirm() would fail.
    QTest::keyClicks(w.txtPassword, QString(TextBounds::DesignPassword + 5, 'p'));
    w.txtRepeat->setText(QString(TextBounds::DesignPassword + 5, 'p'));
    EXPECT_TRUE(w.confirm());
    EXPECT_TRUE(ProjectFiles::checkDesignPassword(QString(TextBounds::DesignPassword, 'p')));
}

TEST_F(ShellTest, ProjectSettingsFullScreenSwitchesTheMainWindowAndBack)
{
    main = load();
    main->showNormal();
    main->setGeometry(40, 30, 900, 700);
    QApplication::processEvents();
    // Read back after the events have run, since the window system may grant other bounds than
    // those asked for.
    const QRect normal = main->geometry();
    EXPECT_EQ(gl().glNormalWidth, normal.width() * 15) << "the normal bounds are recorded";

    frmConfigMon on(nullptr, main.get());
    EXPECT_FALSE(on.chkFullScreen->isChecked());
    on.chkFullScreen->setChecked(true);
    gl().glModified = false;
    ASSERT_TRUE(on.confirm());
    // The change of window state may arrive as events, so they are processed before the flags are
    // read.
    QApplication::processEvents();
    EXPECT_TRUE(gl().glProjectFullScreen);
    EXPECT_TRUE(gl().glFullScreenOn);
    EXPECT_FALSE(gl().glFullScreenSwitching);
    EXPECT_TRUE(main->windowState() & Qt::WindowFullScreen);
    EXPECT_TRUE(gl().glModified);
    EXPECT_EQ(gl().glNormalWidth, normal.width() * 15) << "full screen is no normal size";

    // Made only after the switch, so its box has to start ticked from the new state.
    frmConfigMon off(nullptr, main.get());
    EXPECT_TRUE(off.chkFullScreen->isChecked());
    off.chkFullScreen->setChecked(false);
    ASSERT_TRUE(off.confirm());
    QApplication::processEvents();
    EXPECT_FALSE(gl().glFullScreenOn);
    EXPECT_FALSE(main->windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(main->geometry(), normal);
}

TEST_F(ShellTest, ProjectSettingsToolOpensTheWindow)
{
    main = load();
    // Set from inside the window: if the tool opened nothing, only this flag would tell.
    bool opened = false;
    whenShown<frmConfigMon>([&opened](frmConfigMon& w) {
        opened = true;
        w.cmdCancel->click();
    });
    main->runTool("btConfigPRJ");
    EXPECT_TRUE(opened);
}

// The same new path is entered twice, first cancelled and then confirmed, so the button alone
// decides whether it is stored. OK has to reach both the settings in memory and the program's INI
// file.
TEST_F(ShellTest, RunTimeOptionsStoreTheAlarmSound)
{
    main = load();
    gl().glAlarmWav = "/old/alarm.wav";
    whenShown<frmOptRunTime>([](frmOptRunTime& w) {
        EXPECT_EQ(w.txtWav->text(), "/old/alarm.wav");
        w.txtWav->setText("/sounds/siren.wav");
        w.cmdCancel->click();
    });
    main->dialogs().showRunTimeOptions(main.get());
    EXPECT_EQ(gl().glAlarmWav, "/old/alarm.wav") << "Cancel keeps it";

    whenShown<frmOptRunTime>([](frmOptRunTime& w) {
        w.txtWav->setText("/sounds/siren.wav");
        w.cmdOK->click();
    });
    main->dialogs().showRunTimeOptions(main.get());
    EXPECT_EQ(gl().glAlarmWav, "/sounds/siren.wav");
    EXPECT_EQ(Settings::programIni().readString("Generale", "WavAllarm"), "/sounds/siren.wav");
}

namespace {
// A check with a fixed result. The main window takes ownership of it, so the calls are counted in
// a variable of the test.
struct FixedCheck : ShellValidation
{
    int result;
    int* unloads;
    FixedCheck(int r, int* u) : result(r), unloads(u) {}
    int ValidateClone(bool HideMSGBOX) override
    {
        EXPECT_TRUE(HideMSGBOX) << "the check itself asks nothing";
        return result;
    }
    void unloadDetails() override { ++*unloads; }
};
} // namespace

TEST_F(ShellTest, ValidateShowsACleanResultOnlyFromAnInstalledCheck)
{
    main = load();
    main->runTool("validate");
    ASSERT_EQ(shown.size(), 1) << "the installed check finds nothing in an empty project";
    EXPECT_EQ(shown[0].prompt, GetResString(396));

    // Of the three results only -1 stands for nothing found: it shows the message and closes the
    // details once. For 0 and 1 the main window says nothing and leaves the details window open.
    for (int result : {-1, 0, 1}) {
        SCOPED_TRACE(result);
        int unloads = 0;
        shown.clear();
        main->setValidation(std::make_unique<FixedCheck>(result, &unloads));
        main->runTool("validate");
        if (result == -1) {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown[0].prompt, GetResString(396));
            EXPECT_EQ(shown[0].style, MsgBox::Information);
            EXPECT_EQ(unloads, 1) << "an older details window closes";
        } else {
            EXPECT_TRUE(shown.isEmpty()) << "findings go to the details window";
            EXPECT_EQ(unloads, 0);
        }
    }
}
