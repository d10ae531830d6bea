/*
 * Tests what a press on a sheet's work area does for the tool chosen in gl(): insert an element,
 * reserve an index for a drawing tool, or refuse. The press reads the tool and grid settings from
 * the shared state, snaps the point, and on success leaves its traces in the sheet's controls, its
 * registry glCTRLS and the host's element lists. A gesture stays pending after the press, so a
 * test must end it before starting the next. Some tests swap in plain test widgets to look at the
 * settings alone, others use the real widgets and their templates.
 */
#include "app/AppState.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "project/PictureStore.h"
#include "tests/page/PageTestEnv.h"
#include "widgets/lighting/AttLuciZBL30.h"
#include "widgets/lighting/ComandoZBL30.h"
#include "widgets/lighting/MovimentatoreZBL30.h"

#include <QTest>

namespace {

// Lists the registry keys from position 1 upwards, which is front to back in stacking order. A key
// is the array name followed by the index, as in "AttLuciW1"; a new sheet already holds
// "imgBack0".
QStringList registryKeys(const frmWork* s)
{
    QStringList out;
    for (int i = 1; i <= s->glCTRLS.Count(); ++i)
        out << s->glCTRLS.keyAt(i);
    return out;
}

// One insert gesture ended as the release would end it.
SheetControl* insertAt(frmWork* s, int code, float x, float y, int sub = 0)
{
    // The tool has to be chosen before the press, which reads it. The sub code is written every
    // time so that one from an earlier insert cannot leak into this one.
    gl().glToolCode = code;
    gl().glToolSubCode = sub;
    s->pctWork_MouseDown(1, 0, x, y);
    // No release is sent, so the flag is cleared by hand; a press made while it is set counts as
    // part of an unfinished gesture.
    s->lcInsertPending = false;
    // Gives null when no element became current, so callers that depend on the result must check
    // it.
    return qobject_cast<SheetControl*>(gl().glCurrentCtrl.data());
}

} // namespace

TEST_F(PageTest, ThePressInsertsAtTheSnappedPointWithTheKindsSettings)
{
    // Widgets that keep the size the sheet gives them (the real kinds lay
    // themselves out afterwards).
    useTestWidgetFor("AttLuciW");
    useTestWidgetFor("MovimentaW");
    frmWork* s = newSheet(1, "Sheet1");
    s->show();
    gl().glToolCode = 31;
    // 67, 73 pixels = 1005, 1095 twips, snapped to 975, 1050.
    QTest::mousePress(s->pctWork, Qt::LeftButton, {}, QPoint(67, 73));

    auto* w = qobject_cast<WidgetControl*>(s->Item("AttLuciW", 1));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(gl().glCurrentCtrl, w);
    // Two units of 5 pixels at 15 twips per pixel make 150 twips.
    EXPECT_EQ(w->geometry(), QRect(975, 1050, 150, 150)); // 2 grid units of 5 pixels
    EXPECT_TRUE(w->Visible());
    EXPECT_TRUE(w->widget()->isVisible());
    EXPECT_EQ(w->widget()->parentWidget(), s->pctWork);
    EXPECT_EQ(w->WhatsThisHelpID(), 0);
    EXPECT_EQ(registryKeys(s), (QStringList{"AttLuciW1", "imgBack0"}));
    EXPECT_EQ(host.cmbItem.last(), "Attuatore (1)");
    EXPECT_EQ(host.cmbItemText.last(), "Actuator -1-");
    EXPECT_EQ(host.itemData.value(1), 1);
    // Only the press was sent, so the gesture is still open, with the new index and the snapped
    // start point kept for what follows.
    EXPECT_TRUE(s->lcInsertPending);
    EXPECT_EQ(s->lcNewIndex, 1);
    // One grid step is 75 twips and the remainder is cut off: 1005 / 75 = 13.4 gives 13 steps,
    // 975; 1095 / 75 = 14.6 gives 14 steps, 1050.
    EXPECT_EQ(s->lcStartX, 975);
    EXPECT_EQ(s->lcStartY, 1050);
    EXPECT_TRUE(gl().glModified);
    EXPECT_FALSE(gl().glRubberBand);
    EXPECT_EQ(gl().glPointerX, 975);

    // With a grid of 10 pixels the new actuator is 20 × 20 pixels.
    gl().glGridStep = 10;
    // Ends the gesture left open by the real mouse press above.
    s->lcInsertPending = false;
    SheetControl* m = insertAt(s, 32, 3000, 3000);
    // The step is now 150 twips; 3000 is a multiple of it and stays put, and two units make 300.
    EXPECT_EQ(m->boundsTwips(), QRect(3000, 3000, 300, 300));
    EXPECT_EQ(m->Name(), "MovimentaW");
}

TEST_F(PageTest, FreedIndicesAreReusedLowestFirst)
{
    frmWork* s = newSheet(1, "Sheet1");
    for (int i = 0; i < 3; ++i)
        insertAt(s, 31, 150 * i, 0);
    s->Unload(s->Item("AttLuciW", 2));
    EXPECT_EQ(s->Item("AttLuciW", 2), nullptr);
    // The background has a registry record but is not counted among the controls.
    EXPECT_EQ(s->Controls().size(), 2);
    SheetControl* again = insertAt(s, 31, 900, 900);
    EXPECT_EQ(again->Index(), 2);
    EXPECT_EQ(host.cmbItem.last(), "Attuatore (2)");
    // Reusing index 2 does not restore the old place: the new element goes to the front, so the
    // keys are not in index order.
    EXPECT_EQ(registryKeys(s), (QStringList{"AttLuciW2", "AttLuciW3", "AttLuciW1", "imgBack0"}));
}

TEST_F(PageTest, RegistryFollowsTheStackingOrder)
{
    frmWork* s = newSheet(1, "Sheet1");
    SheetControl* first = insertAt(s, 31, 0, 0);
    insertAt(s, 32, 750, 0);
    SheetControl* third = insertAt(s, 33, 1500, 0);
    // Each new element goes to the front, which leaves the background last.
    EXPECT_EQ(registryKeys(s), (QStringList{"ComandoW1", "MovimentaW1", "AttLuciW1", "imgBack0"}));

    // Bringing the first to the front keeps its pictures.
    Controllo* rec = s->glCTRLS.Item("AttLuciW1");
    // The picture is attached to the record while it stands third, so the move that follows has
    // something to lose.
    const QString pic = writeFile("p.png", "picture bytes");
    ASSERT_TRUE(PictureStore::ImportBinData(pic, s->glDummyFile, *rec, s->glCTRLS));
    RegisterCtrl(first, true, s);
    EXPECT_EQ(registryKeys(s), (QStringList{"AttLuciW1", "ComandoW1", "MovimentaW1", "imgBack0"}));
    // The same record object is moved, not replaced by a new one; a pointer held to it stays valid
    // and its picture can still be read.
    EXPECT_EQ(s->glCTRLS.Item(1), rec);
    QByteArray bytes;
    EXPECT_TRUE(PictureStore::ExportBinData(s->glDummyFile, *s->glCTRLS.Item("AttLuciW1"), bytes));
    EXPECT_EQ(bytes, "picture bytes");
    EXPECT_EQ(rec->Nome, "AttLuciW");
    EXPECT_EQ(rec->Indice, 1);

    // Sending one to the back puts it after even the background's record.
    RegisterCtrl(third, false, s);
    EXPECT_EQ(registryKeys(s), (QStringList{"AttLuciW1", "MovimentaW1", "imgBack0", "ComandoW1"}));
    EXPECT_EQ(s->glCTRLS.Count(), 4);

    // Removing elements removes their records; the rest keep their order.
    s->Unload(s->Item("MovimentaW", 1));
    // ComandoW1 stays behind the background: removing another element does not sort the registry
    // anew.
    EXPECT_EQ(registryKeys(s), (QStringList{"AttLuciW1", "imgBack0", "ComandoW1"}));
    insertAt(s, 32, 0, 750);
    EXPECT_EQ(registryKeys(s), (QStringList{"MovimentaW1", "AttLuciW1", "imgBack0", "ComandoW1"}));
}

TEST_F(PageTest, AFullSheetShowsText300AndReturnsToThePointer)
{
    gl().limits.setDefaults(true); // four sound sources per sheet
    frmWork* s = newSheet(1, "Sheet1");
    for (int i = 0; i < 4; ++i)
        ASSERT_NE(insertAt(s, 46, 150 * i, 0), nullptr);
    EXPECT_TRUE(shown.isEmpty());
    // Cleared after the four inserts, so that the flag checked below can only come from the
    // refused press.
    gl().glModified = false;

    gl().glToolCode = 46;
    // The handler is called directly because insertAt clears lcInsertPending, and that flag is
    // checked below.
    s->pctWork_MouseDown(1, 0, 3000, 3000);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt,
              "In this sheet (Sheet1) the maximum number (4) allowed for the object (Sound source) has been reached.");
    EXPECT_EQ(shown[0].style, 48);
    EXPECT_EQ(shown[0].title, "Attention");
    EXPECT_EQ(gl().glToolCode, 0);
    // A refusal hands control back to the pointer tool: the code returns to 0 and the host gets
    // one click on the pointer button.
    EXPECT_EQ(host.toolClicks, QStringList{"BandProgettazione/btPuntatore"});
    EXPECT_TRUE(host.isToolPressed("BandProgettazione", "btPuntatore"));
    EXPECT_FALSE(s->lcInsertPending);
    EXPECT_TRUE(gl().glModified);
    EXPECT_EQ(s->Controls().size(), 4);
    EXPECT_FALSE(gl().glRubberBand);
    // The pointer tool already pressed is not dispatched again.
    s->GestErrorInsert(46);
    // The message does appear a second time; only the click on the button is left out.
    EXPECT_EQ(host.toolClicks.size(), 1);

    // Shapes: the same message without any element being loaded.
    for (int i = 0; i < 40; ++i)
        s->Load("ShapeW", i + 1);
    // The refusal set the tool code back to 0, so it has to be chosen again before each further
    // press.
    gl().glToolCode = 2;
    s->pctWork_MouseDown(1, 0, 0, 0);
    // The three messages are the refused press, the direct call to GestErrorInsert and this press.
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[2].prompt,
              "In this sheet (Sheet1) the maximum number (40) allowed for the object (Shape) has been reached.");

    // While an earlier gesture is still pending, a full kind says nothing.
    s->lcInsertPending = true;
    gl().glToolCode = 46;
    s->pctWork_MouseDown(1, 0, 0, 0);
    // The count stays at 3 although the sheet still holds its four sound sources.
    EXPECT_EQ(shown.size(), 3);
}

TEST_F(PageTest, DrawingToolsReserveTheFirstFreeIndex)
{
    frmWork* s = newSheet(1, "Sheet1");
    s->Load("LineW", 1);
    // Takes index 1 of another kind, which must not affect the line's index, and makes an element
    // current, so that the null check below shows the press cleared it.
    insertAt(s, 31, 0, 0);
    gl().glToolCode = 1;
    s->pctWork_MouseDown(1, 0, 400, 500);
    EXPECT_TRUE(s->lcInsertPending);
    EXPECT_EQ(s->lcNewIndex, 2);
    // 400 / 75 = 5.33 gives 5 steps, 375; 500 / 75 = 6.67 gives 6 steps, 450.
    EXPECT_EQ(s->lcStartX, 375);
    EXPECT_EQ(s->lcStartY, 450);
    EXPECT_EQ(gl().glCurrentCtrl, nullptr);
    // The index is only reserved: no line exists after the press.
    EXPECT_EQ(s->Item("LineW", 2), nullptr);
    EXPECT_FALSE(gl().glRubberBand);
}

TEST_F(PageTest, EachKindGetsItsInsertionSettings)
{
    // The settings are looked at on plain widgets that keep every member.
    useTestWidgetFor("pctCameraW");
    useTestWidgetFor("CentraleAILNK");
    useTestWidgetFor("LuxmetroW");
    useTestWidgetFor("SendOpenW");
    // Sheet number 2 differs from the first element index, so labels such as "2-1" show which part
    // is which.
    frmWork* s = newSheet(2, "Sheet2");
    // Yields null unless the kind was given a test widget above. The other kinds are read through
    // getMember instead.
    auto widget = [](SheetControl* c) { return qobject_cast<TestWidget*>(c->widget()); };

    EXPECT_EQ(widget(insertAt(s, 38, 0, 0))->Etichetta, "Camera 2-1");
    SheetControl* panel = insertAt(s, 39, 0, 0);
    QVariant panelLabel, active;
    // getMember returns false when it cannot deliver the member, so the values are looked at only
    // after both calls succeed.
    ASSERT_TRUE(panel->getMember("Etichetta", panelLabel) && panel->getMember("Attivo", active));
    EXPECT_EQ(panelLabel.toString(), "Web Server 2-1");
    EXPECT_TRUE(active.toBool());
    // This unit only takes index 1, so that the label of the next one must end in 2.
    insertAt(s, 40, 0, 0);
    EXPECT_EQ(widget(insertAt(s, 40, 0, 0))->Etichetta, "Control unit 2-2");
    QVariant loadLabel;
    ASSERT_TRUE(insertAt(s, 41, 0, 0)->getMember("Etichetta", loadLabel));
    EXPECT_EQ(loadLabel.toString(), "Load");
    QVariant unitLabel, probeLabel;
    ASSERT_TRUE(insertAt(s, 45, 0, 0)->getMember("Etichetta", unitLabel));
    // The trailing space belongs to the expected label.
    EXPECT_EQ(unitLabel.toString(), "Temp. control unit ");
    ASSERT_TRUE(insertAt(s, 44, 0, 0)->getMember("Etichetta", probeLabel));
    EXPECT_EQ(probeLabel.toString(), "Temperature control sensor");
    QVariant sourceLabel, ampLabel;
    ASSERT_TRUE(insertAt(s, 46, 0, 0)->getMember("Etichetta", sourceLabel));
    EXPECT_EQ(sourceLabel.toString(), "Sound source");
    ASSERT_TRUE(insertAt(s, 47, 0, 0)->getMember("Etichetta", ampLabel));
    EXPECT_EQ(ampLabel.toString(), "Sound amplifier");
    EXPECT_EQ(widget(insertAt(s, 49, 0, 0, 52))->Etichetta, "LUX");

    // For tool 43 the sub code picks the commands the button starts with: 25 fills both the down
    // and the up command, 3 is checked for its down command only.
    TestWidget* plus = widget(insertAt(s, 43, 0, 0, 25));
    EXPECT_EQ(plus->CaptionDown, "Open command");
    EXPECT_EQ(plus->CaptionUp, "Open command");
    EXPECT_TRUE(plus->lcOneTime);
    EXPECT_EQ(plus->OPENCMDdwn, "*25*12*10##");
    EXPECT_EQ(plus->OPENCMDUp, "*25*11#0*10##");
    EXPECT_TRUE(plus->CMD_Doppio);
    EXPECT_EQ(plus->Param1, 1);
    TestWidget* custom = widget(insertAt(s, 43, 0, 0, 9999));
    EXPECT_EQ(custom->OPENCMDdwn, "");
    EXPECT_EQ(custom->OPENCMDUp, "default-up");
    EXPECT_FALSE(custom->CMD_Doppio);
    EXPECT_EQ(widget(insertAt(s, 43, 0, 0, 3))->OPENCMDdwn, "*3*2*#1##");

    // For tool 49 the sub code chooses what is displayed: 53 presence without lux, 51 both.
    TestWidget* presence = widget(insertAt(s, 49, 0, 0, 53));
    EXPECT_FALSE(presence->ShowLux);
    EXPECT_TRUE(presence->ShowPresence);
    EXPECT_EQ(presence->skins, 1);
    TestWidget* both = widget(insertAt(s, 49, 0, 0, 51));
    EXPECT_TRUE(both->ShowLux && both->ShowPresence);
}

TEST_F(PageTest, NewLightActuatorsAndShutterMoversComeFromTheirTemplates)
{
    frmWork* s = newSheet(1, "Sheet1");
    auto* a = qobject_cast<WidgetControl*>(insertAt(s, 31, 1005, 1095));
    auto* m = qobject_cast<WidgetControl*>(insertAt(s, 32, 2000, 1095));
    ASSERT_TRUE(a && m);
    auto* actuator = qobject_cast<AttLuciZBL30*>(a->widget());
    auto* mover = qobject_cast<MovimentatoreZBL30*>(m->widget());
    // Both casts must succeed before the widgets are used; a null here means the kind was not made
    // as its real widget.
    ASSERT_TRUE(actuator && mover);
    // At the snapped point; the size is what their own layout makes of it.
    EXPECT_EQ(a->geometry().topLeft(), QPoint(975, 1050));
    // 2000 / 75 = 26.67 gives 26 steps, 1950.
    EXPECT_EQ(m->geometry().topLeft(), QPoint(1950, 1050));
    // The control's geometry is in twips and the widget's rectangle in pixels, so the latter is
    // converted before comparing.
    EXPECT_EQ(a->geometry().size(), Twips::fromPixels(actuator->rect()).size());
    EXPECT_EQ(actuator->MaskColor(), 0xFF00FFu);
    EXPECT_EQ(mover->MaskColor(), 0xFF00FFu);
    EXPECT_TRUE(a->Visible() && !actuator->isHidden());
    EXPECT_TRUE(m->Visible() && !mover->isHidden());
    // mid(1) skips the first list entry, which does not stand for an inserted element.
    EXPECT_EQ(host.cmbItem.mid(1), (QStringList{"Attuatore (1)", "Movimentatore (1)"}));
    EXPECT_EQ(host.cmbItemText.mid(1), (QStringList{"Actuator -1-", "Mover -1-"}));
    EXPECT_EQ(a->WhatsThisHelpID(), 0);
}

TEST_F(PageTest, ANewCommandButtonStartsFromItsTemplate)
{
    frmWork* s = newSheet(1, "Sheet1");
    auto* c = qobject_cast<WidgetControl*>(insertAt(s, 33, 800, 800));
    ASSERT_NE(c, nullptr);
    auto* button = qobject_cast<ComandoZBL30*>(c->widget());
    ASSERT_NE(button, nullptr);
    // 800 / 75 = 10.67 gives 10 steps, 750. The size is not the two grid units given to plain
    // widgets, which would be 150 by 150.
    EXPECT_EQ(c->geometry(), QRect(750, 750, 1050, 675)); // the template's size
    EXPECT_EQ(button->CaptionDown(), "CmdDown");
    EXPECT_EQ(button->CaptionUp(), "CmdUp");
    EXPECT_TRUE(button->lcOneTime);
    EXPECT_EQ(button->SliderHeight(), 300);
    EXPECT_EQ(button->PercSliderHeight(), 0);
    EXPECT_EQ(button->PicturePosition(), 3);
    EXPECT_EQ(button->Backover(), 0xCBC7C8u);
    EXPECT_EQ(button->ForeColor(), 0u);
    EXPECT_EQ(button->Font().family(), "Tahoma");
    EXPECT_EQ(button->Font().pointSizeF(), 8.25);
    EXPECT_EQ(host.cmbItem.last(), "Comando (1)");
    EXPECT_EQ(host.cmbItemText.last(), "Command -1-");
    // The template's texts follow later changes of the template.
    s->Template("ComandoW")->store.set("CaptionDown", "Down");
    // The template is read at each insertion, so a change made between two inserts shows in the
    // second button.
    auto* second = qobject_cast<ComandoZBL30*>(insertAt(s, 33, 0, 0)->widget());
    EXPECT_EQ(second->CaptionDown(), "Down");
}

TEST_F(PageTest, AKindThatCannotBeMadeInsertsNothing)
{
    frmWork* s = newSheet(1, "Sheet1");
    setElementCreator("AmpliW", nullptr);
    gl().glToolCode = 47;
    // Called directly, since insertAt would clear the pending flag that must stay false by itself.
    s->pctWork_MouseDown(1, 0, 0, 0);
    EXPECT_EQ(host.beeps, 1);
    EXPECT_TRUE(s->Controls().isEmpty());
    EXPECT_FALSE(s->lcInsertPending);
    EXPECT_FALSE(gl().glModified);
    // The one record is the background's, so the failed insert left none behind.
    EXPECT_EQ(s->glCTRLS.Count(), 1);
}
