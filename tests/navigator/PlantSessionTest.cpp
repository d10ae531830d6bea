// The plant-composition window as a user meets it: opened by its tool over
// the widgets placed on a new project's sheet, a node clicked, values typed
// into its grid.
#include "tests/shell/UserSession.h"

#include "app/LanguagePack.h"
#include "app/Texts.h"
#include "navigator/frmOBJs.h"
#include "tests/common/CaughtMessages.h"

#include <QTreeWidgetItemIterator>

namespace {

// The helpers build on one another: placeWith puts a widget on the sheet, widgetNode gives the end
// of its key in the plant tree, clickNode clicks the node with that ending, and member reads back
// what an edit has stored.
class PlantSession : public UserSession
{
protected:
    // A click on the first node whose key ends with the text.
    static void clickNode(frmOBJs& w, const QString& keyEnd)
    {
        QTreeWidgetItem* node = nullptr;
        for (QTreeWidgetItemIterator it(w.TW1); *it && !node; ++it)
            if ((*it)->data(0, frmOBJs::KeyRole).toString().endsWith(keyEnd))
                node = *it;
        // A failed assertion returns from this helper alone and the caller runs on, which is why
        // tests check w.MyObj after a click.
        ASSERT_TRUE(node) << keyEnd.toStdString();
        // The click goes to viewport coordinates, so the node has to be scrolled into view before
        // its rectangle is taken.
        w.TW1->scrollToItem(node);
        QTest::mouseClick(w.TW1->viewport(), Qt::LeftButton, {},
                          w.TW1->visualItemRect(node).center());
    }
    static QString widgetNode(const SheetControl* e)
    {
        // The bars fence off both parts. An ending such as "|Lamp|1" matches neither "|Lamp|11"
        // nor "|BigLamp|1".
        return QLatin1Char('|') + e->Name() + QLatin1Char('|') + QString::number(e->Index());
    }
    static QString member(SheetControl* e, const char* name)
    {
        QVariant v;
        // A member the widget does not know reads as "?", so a wrong name shows up as a failed
        // comparison and not as an empty value.
        return e->getMember(QLatin1String(name), v) ? v.toString() : QStringLiteral("?");
    }
    SheetControl* placeWith(const char* tool, QPoint at)
    {
        return place(bandOf(tool).constData(), tool, at);
    }
};

} // namespace

TEST_F(PlantSession, AnEmptyLabelTakesThePlantWindowsOwnDefaultText)
{
    // Started with /TEXTID, so that each text shows its number.
    gl().glTextId = true;
    for (const auto& pack : {gl().glLanguagePack, gl().glEnglishPack})
        if (pack)
            pack->setMakeLang(true);
    startWithNewProject();
    // text is the id of the default label, with 0 for a widget that gets none; numbered tells
    // whether the sheet and widget numbers are added to it.
    const struct
    {
        const char* tool;
        int text;
        bool numbered;
    } cases[] = {
        {"btOrologio", 182, true}, {"btCamera", 183, true}, {"btAi", 184, true},
        {"btElettro", 185, false}, {"btSonda", 0, false},
    };
    QList<SheetControl*> placed;
    int x = 40;
    for (const auto& c : cases) {
        placed << placeWith(c.tool, {x, 60});
        ASSERT_TRUE(placed.last()) << c.tool;
        x += 150;
    }
    // Opened once all the widgets are placed. placed runs parallel to cases, so index i means the
    // same widget in both.
    inPlantWindow([&](frmOBJs& w) {
        for (int i = 0; i < placed.size(); ++i) {
            SCOPED_TRACE(cases[i].tool);
            clickNode(w, widgetNode(placed[i]));
            ASSERT_EQ(w.MyObj.data(), placed[i]);
            // Entering an empty label is what makes the window put in the default.
            editRow(*w.LwProp, "ETICHETTA", QString());
            QString expected;
            if (cases[i].text)
                expected = GetResString(cases[i].text);
            // On a sheet with tag 1, a widget with index 2 gets " 1-2" after its text.
            if (cases[i].numbered)
                expected += QStringLiteral(" %1-%2").arg(sheet()->Tag()).arg(placed[i]->Index());
            EXPECT_EQ(member(placed[i], "Etichetta").toStdString(), expected.toStdString());
            if (cases[i].text) {
                EXPECT_EQ(member(placed[i], "ToolTipText").toStdString(), expected.toStdString());
            }
        }
    });
}

TEST_F(PlantSession, ARowThatAnEditMakesUselessStaysInViewDisabled)
{
    startWithNewProject();
    SheetControl* command = placeWith("btCommandZBL", {60, 60});
    ASSERT_TRUE(command);
    // The test depends on starting at level 3, where the interface row is hidden.
    ASSERT_EQ(member(command, "LivelloZBL"), "3");
    // Looks the row up anew at each call, so no pointer from before an edit is used after it.
    auto interfaceRow = [](frmOBJs& w) { return w.LwProp->FindItem("ADDINTERFACEZBL"); };
    inPlantWindow([&](frmOBJs& w) {
        // Shown on the private riser, the sheet withdraws the interface
        // row; the local bus offers it.
        clickNode(w, widgetNode(command));
        ASSERT_EQ(w.MyObj.data(), command);
        ASSERT_TRUE(interfaceRow(w));
        EXPECT_FALSE(interfaceRow(w)->Shown());
        editRow(*w.LwProp, "LIVELLOZBL", 4);
        ASSERT_TRUE(interfaceRow(w));
        EXPECT_TRUE(interfaceRow(w)->Shown());
        EXPECT_TRUE(interfaceRow(w)->Enabled());
        editRow(*w.LwProp, "ADDINTERFACEZBL", 7);
        EXPECT_EQ(member(command, "AddInterFaceZBL"), "7");

        // Back on the private riser the row is greyed where it stands and
        // takes nothing.
        editRow(*w.LwProp, "LIVELLOZBL", 3);
        // The level changes, but the interface value 7 entered at level 4 stays stored; the checks
        // below make sure it cannot be altered from here.
        EXPECT_EQ(member(command, "LivelloZBL"), "3");
        PropertyItem* row = interfaceRow(w);
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->Shown());
        EXPECT_FALSE(row->Enabled());
        QTreeWidgetItem* item = w.LwProp->viewItem(row);
        ASSERT_TRUE(item);
        EXPECT_FALSE(item->isHidden());
        EXPECT_FALSE(item->flags() & Qt::ItemIsEnabled);
        QTreeWidget* view = w.LwProp->view();
        // Column 1 of the line is where the double-click has to land to ask for an editor.
        const QPoint at = view->visualRect(view->indexFromItem(item, 1)).center();
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        EXPECT_FALSE(w.LwProp->isEditing());
        // The disabled row must refuse both ways in: the double-click opens no editor, and a value
        // committed directly is turned down, so 9 never replaces 7.
        EXPECT_FALSE(w.LwProp->commitValue(row, 9));
        EXPECT_EQ(member(command, "AddInterFaceZBL"), "7");

        // On the local bus again it takes a value.
        editRow(*w.LwProp, "LIVELLOZBL", 4);
        ASSERT_TRUE(interfaceRow(w));
        EXPECT_TRUE(interfaceRow(w)->Enabled());
        editRow(*w.LwProp, "ADDINTERFACEZBL", 5);
        EXPECT_EQ(member(command, "AddInterFaceZBL"), "5");
    });
}

TEST_F(PlantSession, AGatewayAddressThatCannotBeDialledIsRefusedWithAMessage)
{
    startWithNewProject();
    SheetControl* light = placeWith("btAttuatoreZBL", {60, 60});
    SheetControl* probe = placeWith("btSonda", {200, 60});
    ASSERT_TRUE(light && probe);
    const QString host = member(light, "ServerIp");
    // The key of the gateway node is built from the address and PwdOpen of the light. The probe is
    // expected to share that gateway, so an edit there concerns both widgets.
    const QString gateway = QStringLiteral("server|%1|%2").arg(host, member(light, "PwdOpen"));
    inPlantWindow([&](frmOBJs& w) {
        // The first and third addresses have a part above 255, and the second has three parts
        // instead of four. The third is typed at a widget's own node, so refusal is tested there
        // as well as at the gateway.
        struct
        {
            QString node; // the gateway's, then one widget's
            const char* typed;
        } refused[] = {
            {gateway, "999.1.1.1"}, {gateway, "192.168.1"}, {widgetNode(light), "10.0.0.300"}};
        for (const auto& r : refused) {
            SCOPED_TRACE(r.typed);
            // Messages and the modified flag are reset in each round, so that the single message
            // and the unset flag belong to this edit.
            shown.clear();
            gl().glModified = false;
            clickNode(w, r.node);
            editRow(*w.LwProp, "SERVERIP", QString::fromLatin1(r.typed));
            // Lets waiting events run, so that a message shown from the event loop is counted too.
            QCoreApplication::processEvents();
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown[0].prompt, GetResString(2370).replace("%1", QLatin1String(r.typed)));
            EXPECT_TRUE(shown[0].prompt.contains(QLatin1String(r.typed)));
            EXPECT_EQ(member(light, "ServerIp"), host);
            EXPECT_EQ(member(probe, "ServerIp"), host);
            EXPECT_FALSE(gl().glModified);
            ASSERT_TRUE(w.LwProp->FindItem("SERVERIP"));
            // The row goes back to the old address and does not keep the refused text.
            EXPECT_EQ(w.LwProp->FindItem("SERVERIP")->Value().toString(), host);
        }
        // A good address reaches every widget of the gateway.
        shown.clear();
        // The key still fits, because the refused edits left the old address in place.
        clickNode(w, gateway);
        editRow(*w.LwProp, "SERVERIP", QStringLiteral("10.0.0.8"));
        QCoreApplication::processEvents();
        EXPECT_TRUE(shown.isEmpty());
        EXPECT_EQ(member(light, "ServerIp"), "10.0.0.8");
        EXPECT_EQ(member(probe, "ServerIp"), "10.0.0.8");
    });
}

// The address mode moves a widget under the gateway of its new addressing:
// the window goes on showing it there, the address row it no longer uses
// greyed where it stands, the other one taking input.
TEST_F(PlantSession, AfterAnAddressModeEditTheWidgetStaysShownWithTheUnusedAddressGreyed)
{
    startWithNewProject();
    SheetControl* light = placeWith("btAttuatoreZBL", {60, 60});
    ASSERT_TRUE(light);
    ASSERT_EQ(member(light, "AddressMode"), "0");
    inPlantWindow([&](frmOBJs& w) {
        clickNode(w, widgetNode(light));
        ASSERT_EQ(w.MyObj.data(), light);
        CaughtMessages caught;
        // The mode goes from 0 to 1 and back to 0, so each round is a real change. gateway is how
        // the key of the widget's node must begin in that mode; used and unused name the address
        // rows that swap roles.
        const struct
        {
            int mode;
            const char* gateway;
            const char* used;
            const char* unused;
        } cases[] = {
            {1, "systemaddress|", "SYSTEMADDRESS", "SERVERIP"},
            {0, "server|", "SERVERIP", "SYSTEMADDRESS"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.mode);
            editRow(*w.LwProp, "ADDRESSMODE", c.mode);
            EXPECT_EQ(member(light, "AddressMode"), QString::number(c.mode));
            // Read again after the edit, since the widget's node now belongs under another
            // gateway. The start of the key shows the new gateway, its end that the same widget is
            // still the current one.
            QTreeWidgetItem* node = w.TW1->currentItem();
            ASSERT_TRUE(node);
            const QString key = node->data(0, frmOBJs::KeyRole).toString();
            EXPECT_TRUE(key.startsWith(QLatin1String(c.gateway))) << key.toStdString();
            EXPECT_TRUE(key.endsWith(widgetNode(light))) << key.toStdString();
            ASSERT_EQ(w.MyObj.data(), light);
            PropertyItem* used = w.LwProp->FindItem(QLatin1String(c.used));
            PropertyItem* unused = w.LwProp->FindItem(QLatin1String(c.unused));
            ASSERT_TRUE(used && unused);
            EXPECT_TRUE(used->takesInput());
            EXPECT_TRUE(unused->Shown());
            EXPECT_FALSE(unused->Enabled());
            // Both lines stay visible; the enabled flag in the view has to agree with the row, set
            // for the used address and clear for the other.
            for (PropertyItem* r : {used, unused}) {
                QTreeWidgetItem* line = w.LwProp->viewItem(r);
                ASSERT_TRUE(line);
                EXPECT_FALSE(line->isHidden()) << r->Key().toStdString();
                EXPECT_EQ(bool(line->flags() & Qt::ItemIsEnabled), r == used)
                    << r->Key().toStdString();
            }
        }
        // Neither change of mode may bring up a message.
        EXPECT_TRUE(caught.messages.isEmpty()) << caught.messages.join('|').toStdString();
    });
}
