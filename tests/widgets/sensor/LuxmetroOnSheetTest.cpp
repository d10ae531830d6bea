// The light and presence sensor placed by the insert tool and kept by the
// sheet's store.
#include "tests/page/PageTestEnv.h"

#include "app/AppState.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/PropertyBag.h"
#include "widgets/sensor/Luxmetro.h"

// A press on the sheet with tool code 49 creates the widget, and the sub-code alone picks which of
// the two readings it shows.
TEST_F(PageTest, TheInsertToolPlacesEachKindOfSensor)
{
    frmWork* s = newSheet(1, "S");
    struct Case
    {
        int subCode;
        bool lux, presence;
    } cases[] = {{51, true, true}, {52, true, false}, {53, false, true}};
    int x = 600;
    for (const Case& c : cases) {
        gl().glToolCode = 49;
        gl().glToolSubCode = c.subCode;
        s->pctWork_MouseDown(1, 0, float(x), 600);
        s->lcInsertPending = false;
        x += 1200;
        // The cast gives null for a missing control as well as for one of another type, and the
        // assertion then ends the test before the pointer is used.
        auto* e = qobject_cast<SheetControl*>(gl().glCurrentCtrl.data());
        ASSERT_NE(e, nullptr) << c.subCode;
        EXPECT_EQ(e->Name(), "LuxmetroW");
        auto* w = qobject_cast<Luxmetro*>(e->widget());
        ASSERT_NE(w, nullptr) << c.subCode;
        EXPECT_EQ(w->ShowLux(), c.lux) << c.subCode;
        EXPECT_EQ(w->ShowPresence(), c.presence) << c.subCode;
        EXPECT_EQ(w->Etichetta(), "LUX");

        // What the store keeps comes back in a new widget.
        PropertyBag bag;
        // The round trip matters most for sub-codes 52 and 53: a widget read from a bag without
        // the kind keys shows both readings, so a false flag returns only if it was really
        // written.
        w->WriteProperties(bag);
        Luxmetro again;
        again.ReadProperties(bag);
        EXPECT_EQ(again.ShowLux(), c.lux) << c.subCode;
        EXPECT_EQ(again.ShowPresence(), c.presence) << c.subCode;
        EXPECT_EQ(again.Font(), w->Font());
        EXPECT_EQ(again.MaskColor(), w->MaskColor());
    }
}
