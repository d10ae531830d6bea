// The program options: confirmed, they reach the settings, the INI file and
// the active sheet's grid; cancelled, nothing changes.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "app/Settings.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/IniFile.h"
#include "shell/frmOpzioni.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <functional>

namespace {

// Works the options window once it is shown, as a user would.
void whenShown(const std::function<void(frmOpzioni&)>& act)
{
    // The options window holds up the caller until it closes, so the act has to be queued before
    // the tool is run; the zero timer then fires inside the window's own event loop. Events
    // processed between the two would fire it too early. The lambda holds its own copy of act, so
    // a temporary passed in may die first.
    QTimer::singleShot(0, [act] {
        auto* w = qobject_cast<frmOpzioni*>(QApplication::activeModalWidget());
        ASSERT_TRUE(w) << "the options window is shown modally";
        act(*w);
    });
}

// Gives the stored text as it stands in the INI section, so the tests compare strings: a switch
// that is off reads "0".
QString generale(const char* key)
{
    return Settings::programIni().readString("Generale", key);
}

} // namespace

TEST_F(ShellTest, OptionsConfirmedAreStoredAndRedrawTheActiveSheet)
{
    main = load();
    frmWork* sheet = addSheet(*main);
    ASSERT_TRUE(sheet);
    // The grid has to be on and drawn beforehand, or its absence after OK would prove nothing.
    gl().glShowGrid = true;
    sheet->MakeGrid(true);
    ASSERT_TRUE(sheet->pctWork->gridImage());

    whenShown([](frmOpzioni& w) {
        EXPECT_TRUE(w.chkGriglia->isChecked()) << "shows the settings in force";
        w.chkGriglia->setChecked(false);
        // Entries are picked by their data, not their position, so the order of the list may
        // change.
        w.cmbGriglia->setCurrentIndex(w.cmbGriglia->findData(10));
        w.cmbArea->setCurrentIndex(w.cmbArea->findData(2));
        EXPECT_FALSE(w.txtW->isEnabled()) << "a preset fixes the size";
        w.cmdOK->click();
    });
    main->runTool("mnuOpzioni");

    EXPECT_FALSE(gl().glShowGrid);
    EXPECT_EQ(gl().glGridStep, 10);
    EXPECT_EQ(gl().glDefaultAreaType, 2);
    // The preset with data 2 gives 800 x 600; the size is stored beside the type, not left to be
    // worked out from it.
    EXPECT_EQ(QSize(gl().glDefaultAreaW, gl().glDefaultAreaH), QSize(800, 600));
    EXPECT_EQ(generale("VediGriglia"), "0");
    EXPECT_EQ(generale("GridWidth"), "10");
    EXPECT_EQ(generale("TipoAreaPredef"), "2");
    EXPECT_EQ(generale("W_AreaPredef"), "800");
    EXPECT_EQ(generale("H_AreaPredef"), "600");
    EXPECT_FALSE(sheet->pctWork->gridImage());

    // A size of one's own, and the grid back on.
    whenShown([](frmOpzioni& w) {
        w.chkGriglia->setChecked(true);
        w.cmbArea->setCurrentIndex(w.cmbArea->findData(frmOpzioni::CustomSize));
        ASSERT_TRUE(w.txtW->isEnabled());
        w.txtW->setValue(2000);
        w.txtH->setValue(100); // below the smallest sheet
        w.cmdOK->click();
    });
    main->runTool("mnuOpzioni");
    // The width 2000 is kept, while the height 100 comes back as 480.
    EXPECT_EQ(QSize(gl().glDefaultAreaW, gl().glDefaultAreaH), QSize(2000, 480));
    EXPECT_TRUE(sheet->pctWork->gridImage());
}

TEST_F(ShellTest, OptionsCancelledChangeNothing)
{
    main = load();
    gl().glShowGrid = true;
    gl().glGridStep = 7; // written by hand: still shown and kept
    // The step 7 was set in memory only, so the file may hold another value; what it holds now is
    // read, not assumed.
    const QString before = generale("GridWidth");
    whenShown([](frmOpzioni& w) {
        EXPECT_EQ(w.cmbGriglia->currentData().toInt(), 7);
        // Gives Cancel a change to throw away.
        w.chkGriglia->setChecked(false);
        w.cmdCancel->click();
    });
    main->runTool("mnuOpzioni");
    EXPECT_TRUE(gl().glShowGrid);
    EXPECT_EQ(gl().glGridStep, 7);
    EXPECT_EQ(generale("GridWidth"), before);
}
