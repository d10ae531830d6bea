// The close request of the main window: refused while monitoring runs, the
// question whether to end, and the unsaved-changes question whose failed or
// left save keeps the program open with the project.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "consoles/camera/frmCamera.h"
#include "platform/MsgBoxEx.h"
#include "shell/CloseGate.h"

#include <QFile>
#include <QPointer>

namespace {

// Answers the message boxes in turn and records their text ids by prompt.
struct Answers
{
    QList<int> replies;
    QStringList prompts;
    // The hook keeps a pointer to this object, so it must still exist whenever a message box can
    // open; each round below installs its own Answers before asking anything.
    void install()
    {
        MsgBox::setHook([this](const MsgBox::Request& r) {
            prompts << r.prompt;
            // Once the replies run out, a further question gets Cancel but is still recorded, so
            // an unexpected box shows up in the count of prompts.
            return replies.isEmpty() ? int(MsgBox::IdCancel) : replies.takeFirst();
        });
    }
};

} // namespace

TEST_F(ShellTest, CloseGateDecisionTable)
{
    enum Save
    {
        NoSave,
        SaveWorks,
        SaveFails
    };
    // Replies are used in the order the questions come. With languageChanged the question whether
    // to end is left out, so in {false, true, true, {IdYes}} the single Yes already answers the
    // save question.
    const struct
    {
        bool runMode, languageChanged, modified;
        QList<int> replies;
        Save save;
        // saved tells that the save was called, not that it succeeded: the SaveFails row expects
        // saved true and closes false.
        bool closes, saved;
        int questions;
    } cases[] = {
        {true, false, true, {MsgBox::IdOk}, NoSave, false, false, 1},
        {false, false, false, {MsgBox::IdYes}, NoSave, true, false, 1},
        {false, false, false, {MsgBox::IdNo}, NoSave, false, false, 1},
        {false, false, true, {MsgBox::IdNo}, NoSave, false, false, 1},
        {false, false, true, {MsgBox::IdYes, MsgBox::IdNo}, NoSave, true, false, 2},
        {false, false, true, {MsgBox::IdYes, MsgBox::IdYes}, SaveWorks, true, true, 2},
        {false, false, true, {MsgBox::IdYes, MsgBox::IdYes}, SaveFails, false, true, 2},
        {false, false, true, {MsgBox::IdYes, MsgBox::IdCancel}, NoSave, false, false, 2},
        {false, true, false, {}, NoSave, true, false, 0},
        {false, true, true, {MsgBox::IdYes}, SaveWorks, true, true, 1},
        {false, true, true, {MsgBox::IdCancel}, NoSave, false, false, 1},
    };
    int row = 0;
    for (const auto& c : cases) {
        AppState& st = gl();
        st.glRunMode = c.runMode;
        st.glLanguageChanged = c.languageChanged;
        st.glModified = c.modified;
        Answers a{c.replies, {}};
        a.install();
        bool saved = false;
        // The callback plays the save and reports its outcome only through glModified: cleared for
        // SaveWorks, left set for SaveFails, which must keep the program open.
        const bool closes = CloseGate::QueryUnload([&] {
            saved = true;
            gl().glModified = c.save != SaveWorks;
        });
        EXPECT_EQ(closes, c.closes) << "row " << row;
        EXPECT_EQ(saved, c.saved) << "row " << row;
        EXPECT_EQ(a.prompts.size(), c.questions) << "row " << row;
        if (c.modified && !c.closes && c.saved) {
            EXPECT_TRUE(gl().glModified) << "row " << row << ": the changes are still there";
        }
        ++row;
    }
    gl().glRunMode = true;
    Answers a{{MsgBox::IdOk}, {}};
    a.install();
    CloseGate::QueryUnload({});
    ASSERT_EQ(a.prompts.size(), 1);
    EXPECT_EQ(a.prompts[0], "Cannot end the application when it is connected with the system.\r"
                            "Disconnect and try again.");
    // These flags are shared state that outlives the loop's locals, so they are put back by hand.
    gl().glRunMode = false;
    gl().glLanguageChanged = false;
}

TEST_F(ShellTest, TheWindowStaysWhenTheCloseIsRefusedAndSavesItsLayoutWhenItCloses)
{
    main = load();
    main->show();
    // A new project never saved: the save-as dialog of the stand-in is left.
    gl().glModified = true;
    // The first Yes agrees to end, the second to save; as the save writes nothing, the close is
    // refused after two questions.
    Answers a{{MsgBox::IdYes, MsgBox::IdYes}, {}};
    a.install();
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(gl().glExiting);
    EXPECT_EQ(a.prompts.size(), 2);

    gl().glRunMode = true;
    Answers b{{MsgBox::IdOk}, {}};
    b.install();
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(main->isVisible());
    gl().glRunMode = false;

    gl().glModified = false;
    Answers c{{MsgBox::IdYes}, {}};
    c.install();
    // Removed first, so that finding the file afterwards proves this close wrote it.
    QFile::remove(MDIForm1::userLayoutPath());
    frmCamera* camera = cameraConsoleIn(1);
    // A QPointer turns null when its widget is destroyed, so the check below tells deleted
    // consoles from merely hidden ones.
    QPointer<QWidget> console = camera, snapshot = camera->snapshotWindow();
    EXPECT_TRUE(main->close());
    EXPECT_TRUE(gl().glExiting);
    EXPECT_TRUE(QFile::exists(MDIForm1::userLayoutPath()));
    EXPECT_TRUE(console.isNull() && snapshot.isNull())
        << "the camera consoles close with the program";
}
