/*
 * Checks the property window as a part of the main window: when it may close, how it follows the
 * selection and the editing lock, and how a captured colour reaches row and sheet. Tests get at it
 * through main->propertyWindow(), and the colour comes in through pageHost(). The flags glExiting
 * and glColourCapture are shared application state that the tests raise themselves.
 */
#include "app/AppState.h"
#include "page/PageHost.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "properties/frmProp.h"
#include "tests/shell/SheetCommandFixture.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

using PropertyShellTest = SheetCommandTest;

} // namespace

TEST_F(PropertyShellTest, TheWindowIsDockedWithTheGridsTextsAndStaysOpenUntilExit)
{
    auto* w = qobject_cast<frmProp*>(main->propertyWindow().frmProp());
    ASSERT_TRUE(w);
    EXPECT_EQ(w, frmProp::existing());
    EXPECT_EQ(w->LwProp->TextTable().text(39), QStringLiteral("Other colours . . ."));
    EXPECT_EQ(w->LwProp->TextTable().text(40), QStringLiteral("Other colours . . ."));
    EXPECT_EQ(w->LwProp->TextTable().text(41), QStringLiteral("Automatic"));

    // A close event starts out accepted, so finding it not accepted proves that the window refused
    // it. sendEvent delivers at once, so the flag can be read on the next line.
    QCloseEvent refused;
    QCoreApplication::sendEvent(w, &refused);
    EXPECT_FALSE(refused.isAccepted());
    gl().glExiting = true;
    QCloseEvent accepted;
    QCoreApplication::sendEvent(w, &accepted);
    EXPECT_TRUE(accepted.isAccepted());
    // Lowered again so that nothing after this point takes the application to be exiting.
    gl().glExiting = false;
}

TEST_F(PropertyShellTest, SelectingAnElementOnTheSheetShowsItsSheetAndTheLockDisablesTheWindow)
{
    auto* w = qobject_cast<frmProp*>(main->propertyWindow().frmProp());
    SheetControl* shape = sheet->Load(QStringLiteral("ShapeW"), 1);
    ASSERT_TRUE(shape);
    shape->setVisible(true);
    sheet->SelectCtrl(shape);
    main->propertyWindow().ShowPropSelection(shape);
    EXPECT_EQ(w->MyObj, shape);
    ASSERT_TRUE(w->LwProp->FindItem(QStringLiteral("INDEX")));
    // The 1 is the array index the shape was loaded with.
    EXPECT_EQ(w->LwProp->FindItem(QStringLiteral("INDEX"))->Value().toInt(), 1);

    main->propertyWindow().setEditing(false);
    EXPECT_FALSE(w->LwProp->isEnabled());
    EXPECT_FALSE(w->cmbItem->isEnabled());
    EXPECT_FALSE(w->cmbItemText->isEnabled());
    main->propertyWindow().setEditing(true);
    EXPECT_TRUE(w->cmbItemText->isEnabled());
}

TEST_F(PropertyShellTest, ACapturedColourGoesIntoTheCurrentRowAndOntoTheSheet)
{
    auto* w = qobject_cast<frmProp*>(main->propertyWindow().frmProp());
    main->propertyWindow().ShowPropSelection(sheet->pctWork);
    EXPECT_EQ(w->MyObj, sheet->pctWork);
    PropertyItem* colour = w->LwProp->FindItem(QStringLiteral("BACKCOLOR"));
    ASSERT_TRUE(colour);
    // The colour goes to the selected row, so the row is selected before the capture is raised.
    // 0x00FF00 reads the same in RGB and BGR order.
    colour->setSelected(true);
    gl().glColourCapture = true;
    pageHost().SetSelectedPropValue(0x00FF00u);
    EXPECT_EQ(sheet->pctWork->BackColor(), 0x00FF00u);
    EXPECT_EQ(colour->Value().toUInt(), 0x00FF00u);
    // A capture serves one colour: delivering it lowers the flag.
    EXPECT_FALSE(gl().glColourCapture);
}
