// Changes a user makes to a project through the main window: every real
// change marks the project modified (so closing asks to save it), a command
// that changes nothing does not, and the property window follows what the
// commands did.
#include "tests/shell/StoredProject.h"
#include "tests/shell/UserSession.h"

#include "app/Texts.h"
#include "app/frmSelIMG.h"
#include "page/LabelEdit.h"
#include "platform/MsgBoxEx.h"
#include "platform/PropertyList.h"
#include "properties/frmGruppi.h"
#include "properties/frmProp.h"
#include "shell/PropertyPart.h"

#include <QFileInfo>
#include <QImage>

namespace {

class ChangesSession : public UserSession
{
protected:
    // A new project with an actuator and a command, saved once to a file.
    void startWithSavedProject()
    {
        startWithNewProject();
        light = place("BandProgettazione", "btAttuatoreZBL", {90, 80});
        command = place("BandProgettazione", "btCommandZBL", {220, 200});
        ASSERT_TRUE(light && command);
        saveThrough("PopFile", "mnuSaveAs", "projects/Changes.cvp");
        ASSERT_FALSE(gl().glModified);
    }
    void save()
    {
        click("BandPrj", "btSalva");
        ASSERT_FALSE(gl().glModified);
    }
    PropertyItem* row(const char* key) const
    {
        frmProp* w = propertyWindow();
        return w ? w->LwProp->FindItem(QLatin1String(key)) : nullptr;
    }

    SheetControl* light = nullptr;
    SheetControl* command = nullptr;
};

} // namespace

TEST_F(ChangesSession, EveryArrangingCommandThatChangesTheSheetMarksTheProjectModified)
{
    startWithSavedProject();
    // The first element clicked is the reference, the one added with Ctrl
    // follows it; the command's size can change, the actuator's cannot.
    enum Pick
    {
        LightAlone,
        CommandThenLight,
        LightThenCommand
    };
    const struct
    {
        const char* band;
        const char* tool;
        Pick pick;
        bool changes;
    } cases[] = {
        {"PopAllinea", "btAllTop", CommandThenLight, true},
        {"PopAllinea", "btAllTop", CommandThenLight, false}, // aligned already
        {"PopAllinea", "btAllSinistra", CommandThenLight, true},
        {"PopRidimensiona", "btRidAll", CommandThenLight, false}, // the actuator keeps its size
        {"PopRidimensiona", "btRidAll", LightThenCommand, true},
        {"PopCentra", "btCentraVert", LightAlone, true},
        {"PopCentra", "btCentraOrizz", LightAlone, true},
        {"BandDisegno", "btInFront", LightAlone, true},
        {"BandDisegno", "btInFront", LightAlone, false}, // in front already
        {"BandDisegno", "btBotton", LightAlone, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        SheetControl* first = c.pick == CommandThenLight ? command : light;
        SheetControl* second = c.pick == CommandThenLight ? light : command;
        QTest::mouseClick(sheet()->pctWork, Qt::LeftButton, {}, {900, 600}); // nothing chosen
        clickOn(first->widget(), {5, 5});
        if (c.pick != LightAlone)
            clickOn(second->widget(), {5, 5}, Qt::ControlModifier);
        click(c.band, c.tool);
        EXPECT_EQ(gl().glModified, c.changes);
        if (gl().glModified)
            save();
    }
}

TEST_F(ChangesSession, CentringShowsTheNewPlaceInThePropertyWindow)
{
    startWithSavedProject();
    clickOn(light->widget(), {5, 5});
    ASSERT_TRUE(row("TOP") && row("LEFT"));
    click("PopCentra", "btCentraVert");
    click("PopCentra", "btCentraOrizz");
    const QRect r = light->boundsTwips();
    EXPECT_EQ(row("TOP")->Value().toInt(), r.top() / 15);
    EXPECT_EQ(row("LEFT")->Value().toInt(), r.left() / 15);
}

TEST_F(ChangesSession, TheGroupAndPictureButtonsOfThePropertyWindowMarkWhatTheyChange)
{
    startWithSavedProject();
    clickOn(light->widget(), {5, 5});
    ASSERT_TRUE(row("GRUPPI") && row("PICTUREON"));

    // Groups left as they were: nothing to save.
    whenModal<frmGruppi>([](frmGruppi& d) { d.cmaCancel->click(); });
    propertyWindow()->LwProp->pressButton(row("GRUPPI"));
    EXPECT_FALSE(gl().glModified);
    whenModal<frmGruppi>([](frmGruppi& d) {
        d.txtGruppo[0]->setText("5");
        d.cmdOK->click();
    });
    propertyWindow()->LwProp->pressButton(row("GRUPPI"));
    QVariant groups;
    ASSERT_TRUE(light->getMember("Gruppi", groups));
    EXPECT_EQ(groups.toString(), "|5|");
    EXPECT_TRUE(gl().glModified);
    save();

    // A picture chosen for the state "on".
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(Qt::yellow);
    const QString folder = path("pictures");
    QDir().mkpath(folder);
    ASSERT_TRUE(img.save(folder + "/on.png"));
    whenModal<frmSelIMG>([](frmSelIMG& d) { d.cmdCancel->click(); });
    propertyWindow()->LwProp->pressButton(row("PICTUREON"));
    EXPECT_FALSE(gl().glModified);
    whenModal<frmSelIMG>([folder](frmSelIMG& d) {
        d.Dir1->setPath(folder);
        d.chooseFile("on.png");
        d.cmdOK->click();
    });
    propertyWindow()->LwProp->pressButton(row("PICTUREON"));
    QVariant on;
    ASSERT_TRUE(light->getMember("PictureOn", on));
    EXPECT_FALSE(on.toString().isEmpty());
    EXPECT_TRUE(gl().glModified);
}

TEST_F(ChangesSession, AGatewayAddressThatCannotBeDialledIsRefusedWithAMessage)
{
    startWithSavedProject();
    auto address = [](SheetControl* e) {
        QVariant v;
        return e->getMember("ServerIp", v) ? v.toString() : QStringLiteral("?");
    };
    clickOn(light->widget(), {5, 5});
    clickOn(command->widget(), {5, 5}, Qt::ControlModifier);
    ASSERT_EQ(sheet()->glCTRLSelect.size(), 2);
    editRow("SERVERIP", QStringLiteral("192.168.7.20"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(address(command), "192.168.7.20");
    EXPECT_EQ(address(light), "192.168.7.20");
    save();

    // Nothing that cannot be dialled is kept, neither on the widget shown
    // nor on the rest of the selection.
    for (const char* typed : {"999.1.1.1", "10.0.0.256", "192.168..1", "010.1.1.1", "gateway"}) {
        SCOPED_TRACE(typed);
        shown.clear();
        editRow("SERVERIP", QString::fromLatin1(typed));
        QCoreApplication::processEvents();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].prompt, GetResString(2370).replace("%1", QLatin1String(typed)));
        EXPECT_TRUE(shown[0].prompt.contains(QLatin1String(typed)));
        EXPECT_EQ(shown[0].style, MsgBox::Exclamation);
        EXPECT_EQ(address(command), "192.168.7.20");
        EXPECT_EQ(address(light), "192.168.7.20");
        EXPECT_EQ(row("SERVERIP")->Value().toString(), "192.168.7.20");
        EXPECT_FALSE(gl().glModified);
    }
}

// A label's text typed where the label stands is a change of the project
// like any other: however the edit ends, the question of a new project
// saves it, and the file holds the text. Opening the editor and leaving it
// as it was changes nothing.
TEST_F(ChangesSession, ALabelEditedWhereItStandsIsAChangeTheSaveKeeps)
{
    startWithSavedProject();
    const QByteArray band = bandOf("btLabel");
    ASSERT_TRUE(place(band.constData(), "btLabel", {400, 100}, {160, 30}));
    save();
    const QString file = gl().glProjectFile;
    const QString label = sheet()->Caption() + "/LabelW1";
    const QString before = valueOf(storedIn(file).value(label), "Caption");
    enum Leave
    {
        ClickAway,
        Escape
    };
    const struct
    {
        const char* typed; // nothing: the editor opened and left alone
        Leave leave;
    } cases[] = {
        {"", ClickAway},
        {"Hall", ClickAway},
        {"Stairs", Escape},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) +
                     (c.leave == Escape ? " then Esc" : " then a click away"));
        ASSERT_TRUE(sheet()->Item("LabelW", 1));
        QTest::mouseDClick(sheet()->Item("LabelW", 1)->widget(), Qt::LeftButton);
        LabelEditBox* box = sheet()->txtLBL;
        ASSERT_TRUE(box && box->isVisible());
        QTest::keyClicks(box, QLatin1String(c.typed));
        if (c.leave == Escape)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            QTest::mouseClick(sheet()->pctWork, Qt::LeftButton, {}, {900, 600});
        ASSERT_FALSE(box->isVisible());
        const bool typed = *c.typed != 0;
        EXPECT_EQ(gl().glModified, typed);
        // A new project: its question to save the editings answered Yes.
        answer = MsgBox::IdYes;
        whenModal<frmConfigMon>([](frmConfigMon& w) { w.cmdOK->click(); });
        click("BandPrj", "btNew");
        ASSERT_FALSE(gl().glModified);
        EXPECT_EQ(valueOf(storedIn(file).value(label), "Caption").toStdString(),
                  typed ? std::string(c.typed) : before.toStdString());
        click("PopFile", "mnufilecfg1"); // the project again, from the recent list
        ASSERT_EQ(gl().glProjectFile, file);
    }
}
