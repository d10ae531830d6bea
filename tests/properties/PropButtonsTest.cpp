// The "..." button of a grid row: the group dialog on the row's groups and
// the selection, the picture chooser, and keys without a button.
#include "tests/properties/SheetsFixture.h"

#include "app/frmSelIMG.h"
#include "properties/PropButtons.h"
#include "properties/ShowSelection.h"
#include "properties/frmGruppi.h"
#include "properties/frmProp.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

// Drives the "..." button with PropItemButtonClick on a grid of the fixture's own, and with
// pressButton on a real frmProp joined to its editors by ConnectSheetEditors. The dialogs are
// modal, so a test queues its clicks on a zero timer before the press, and the dialog's own event
// loop runs them. The refresh callback counts its calls and notes whether the grid was inside an
// update bracket at that moment. The last test leaves the button out and commits values straight
// into the rows.
class PropButtonsTest : public SheetsTest
{
protected:
    // Presses the button of a row with that key and value; act runs in the
    // dialog that opens (none when act is empty).
    template <class Dialog>
    void press(const char* key, const QVariant& value, QObject* shown,
               const std::function<void(Dialog&)>& act)
    {
        // The value given here is what the group dialog starts from, not the member stored on the
        // element: the first test passes "3,12" while the element has no groups yet.
        PropertyItem* row = grid.AddItem(QString(), QStringLiteral("row"), ItemKindPicture, value);
        row->setKey(QString::fromLatin1(key));
        if (act) {
            // Queued before the click because the click returns only when the modal dialog has
            // closed. The lambda holds its own copy of act.
            QTimer::singleShot(0, [act] {
                auto* w = qobject_cast<Dialog*>(QApplication::activeModalWidget());
                // A failed assertion leaves only this lambda, so act never runs on a null or
                // differently typed dialog.
                ASSERT_TRUE(w);
                act(*w);
            });
        }
        // The bracket state has to be taken inside the callback; once the click has returned the
        // bracket is closed again and could no longer be seen.
        PropItemButtonClick(row, shown, grid, [this] {
            ++refreshes;
            insideBracket = grid.inListUpdate();
        });
    }

    PropertyList grid;
    // Adds up over all presses of a test, so two presses that both refresh give 2.
    int refreshes = 0;
    bool insideBracket = false;
};

// The second element starts with group 9, which must be gone afterwards: the confirmed list
// replaces each selected element's groups and is not merged with them.
TEST_F(PropButtonsTest, ConfirmedGroupsGoToEverySelectedElement)
{
    SheetControl* a = add(QStringLiteral("AttLuciW"), 1);
    SheetControl* m = add(QStringLiteral("MovimentaW"), 1);
    m->setMember(QStringLiteral("Gruppi"), QStringLiteral("|9|"));
    select({a, m});
    gl().glCurrentCtrl = a;

    // The row holds the groups as a comma list and the element as a list between bars: "3,12"
    // fills the first two fields, 7 goes into the third, and the element ends with "|3|12|7|".
    press<frmGruppi>("GRUPPI", "3,12", a, [](frmGruppi& d) {
        EXPECT_EQ(d.txtGruppo[0]->text(), QStringLiteral("3"));
        EXPECT_EQ(d.txtGruppo[1]->text(), QStringLiteral("12"));
        EXPECT_EQ(d.parentWidget(), gl().glMainWindow.data());
        d.txtGruppo[2]->setText(QStringLiteral("7"));
        d.cmdOK->click();
    });
    EXPECT_EQ(get(a, "Gruppi").toString(), QStringLiteral("|3|12|7|"));
    EXPECT_EQ(get(m, "Gruppi").toString(), QStringLiteral("|3|12|7|"));
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(insideBracket) << "the grid is filled again inside one update bracket";
    EXPECT_FALSE(grid.inListUpdate());

    // Cancel changes no element; the grid is shown again all the same.
    press<frmGruppi>("GRUPPI", "3,12,7", a, [](frmGruppi& d) {
        d.txtGruppo[0]->setText(QStringLiteral("1"));
        d.cmaCancel->click();
    });
    EXPECT_EQ(get(a, "Gruppi").toString(), QStringLiteral("|3|12|7|"));
    EXPECT_EQ(refreshes, 2);

    // All fields at 0: no group.
    press<frmGruppi>("GRUPPI", "3,12,7", a, [](frmGruppi& d) {
        // A 0 counts as an empty field, so the stored member becomes an empty string and not "|0|"
        // or a lone bar.
        for (QLineEdit* f : d.txtGruppo)
            f->setText(QStringLiteral("0"));
        d.cmdOK->click();
    });
    EXPECT_TRUE(get(a, "Gruppi").toString().isEmpty());
    EXPECT_TRUE(get(m, "Gruppi").toString().isEmpty());
}

TEST_F(PropButtonsTest, AnElementShownWithoutSelectionKeepsTheConfirmedGroups)
{
    SheetControl* a = add(QStringLiteral("AttLuciW"), 1);
    // With nothing selected there is no list to write to, so the result must fall back to the
    // element passed as shown.
    sheet->glCTRLSelect.clear();
    press<frmGruppi>("GRUPPI", "", a, [](frmGruppi& d) {
        d.txtGruppo[0]->setText(QStringLiteral("5"));
        d.cmdOK->click();
    });
    EXPECT_EQ(get(a, "Gruppi").toString(), QStringLiteral("|5|"));
}

TEST_F(PropButtonsTest, PictureKeysOpenTheChooserAndOtherKeysNothing)
{
    SheetControl* a = add(QStringLiteral("AttLuciW"), 1);
    select({a});
    // Unlike the group dialog, the chooser refreshes only after a decision: Cancel leaves the
    // count at 0, while choosing no picture is a change and raises it to 1.
    press<frmSelIMG>("PICTUREOFF", "(default)", a, [](frmSelIMG& w) { w.cmdCancel->click(); });
    EXPECT_EQ(refreshes, 0) << "Cancel shows nothing again";
    press<frmSelIMG>("PICTUREOFF", "(default)", a, [](frmSelIMG& w) { w.cmdNone->click(); });
    EXPECT_EQ(refreshes, 1);

    // The lower-case "gruppi" shows that keys are matched by case here. COMANDOOPEN also does
    // nothing as long as no frame handler is set.
    for (const char* key : {"BACKCOLOR", "gruppi", "COMANDOOPEN"})
        press<frmSelIMG>(key, 0, a, {});
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(QApplication::activeModalWidget());

    QObject* frameShown = nullptr;
    setFrameCommandButton([&](QObject* shown) { frameShown = shown; });
    press<frmSelIMG>("COMANDOOPEN", 0, a, {});
    // The handler refers to a local variable and is kept outside the fixture, so it has to be
    // cleared before the test returns.
    setFrameCommandButton({});
    EXPECT_EQ(frameShown, a);
}

TEST_F(PropButtonsTest, ThePropertyWindowShowsTheSheetsAndItsGroupButtonEditsTheSelection)
{
    frmProp window;
    ConnectSheetEditors(window);
    SheetControl* a = add(QStringLiteral("AttLuciW"), 1);
    // Stored as "|4|" and shown in the row as "4"; the dialog then has 4 in its first field, so
    // the 8 typed into the second gives "|4|8|".
    a->setMember(QStringLiteral("Gruppi"), QStringLiteral("|4|"));
    select({a});
    gl().glCurrentCtrl = a;
    ShowPropSelection(a, *window.LwProp, nullptr);
    PropertyItem* groups = window.LwProp->FindItem(QStringLiteral("GRUPPI"));
    ASSERT_TRUE(groups);
    EXPECT_EQ(groups->Value().toString(), QStringLiteral("4"));
    ASSERT_TRUE(window.LwProp->FindItem(QStringLiteral("ATTMODE")));

    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<frmGruppi*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        d->txtGruppo[1]->setText(QStringLiteral("8"));
        d->cmdOK->click();
    });
    window.LwProp->pressButton(groups);
    EXPECT_EQ(get(a, "Gruppi").toString(), QStringLiteral("|4|8|"));
    // Looked up again because the click shows the sheet anew, and the earlier row pointer need not
    // outlive that.
    PropertyItem* shownAgain = window.LwProp->FindItem(QStringLiteral("GRUPPI"));
    ASSERT_TRUE(shownAgain);
    EXPECT_EQ(shownAgain->Value().toString(), QStringLiteral("4,8"));
    EXPECT_FALSE(window.LwProp->inListUpdate());
}

TEST_F(PropButtonsTest, EditsInTheActuatorSheetReachTheWidgetAndItsDependentRows)
{
    frmProp window;
    ConnectSheetEditors(window);
    SheetControl* a = add(QStringLiteral("AttLuciW"), 1);
    // Level 4 offers the interface row and mode 0 the IP row, so both later commits have a visible
    // row to hide.
    a->setMember(QStringLiteral("LivelloZBL"), 4);
    a->setMember(QStringLiteral("AddressMode"), 0);
    select({a});
    gl().glCurrentCtrl = a;
    ShowPropSelection(a, *window.LwProp, nullptr);
    PropertyList& grid = *window.LwProp;
    // Finds the row anew for each commit, since an earlier commit may have changed the grid.
    auto commit = [&](const char* key, const QVariant& v) {
        PropertyItem* row = grid.FindItem(QString::fromLatin1(key));
        ASSERT_TRUE(row) << key;
        grid.commitValue(row, v);
    };

    commit("LIVELLOZBL", 3);
    EXPECT_EQ(get(a, "LivelloZBL").toInt(), 3);
    EXPECT_FALSE(grid.FindItem(QStringLiteral("ADDINTERFACEZBL"))->Shown());
    commit("ADDRESSMODE", 1);
    EXPECT_TRUE(grid.FindItem(QStringLiteral("SYSTEMADDRESS"))->Shown());
    EXPECT_FALSE(grid.FindItem(QStringLiteral("SERVERIP"))->Shown());
    commit("ALLARMON", 1);
    EXPECT_TRUE(get(a, "AllarmON").toBool());
    EXPECT_EQ(grid.FindItem(QStringLiteral("ALLARMON"))->Value().toInt(), 1);
    // One commit writes two members: the tag text also becomes the element's tooltip.
    commit("TAGSTRING", "Hall lamp");
    EXPECT_EQ(get(a, "TagString").toString(), QStringLiteral("Hall lamp"));
    EXPECT_EQ(get(a, "ToolTipText").toString(), QStringLiteral("Hall lamp"));
    commit("CONFIGURATORE_A", 10);
    EXPECT_EQ(get(a, "Configuratore_A").toInt(), 10);
}
