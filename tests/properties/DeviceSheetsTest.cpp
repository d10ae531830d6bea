// The sheets of lines, of elements without a sheet of their own and of the
// gateway panel, load, alarm unit, camera and contact widgets.
#include "tests/properties/SheetsFixture.h"
#include "app/Limits.h"

#include "kinds/KindParts.h"
#include "page/Layers.h"
#include "properties/BuildPropList.h"
#include "properties/DeviceSheets.h"
#include "properties/KindSheets.h"
#include "properties/PropertySheets.h"
#include "properties/frmProp.h"

#include <memory>

namespace {

// Builds whole sheets into the fixture's grid and reads the rows back. Sheets are installed in
// SetUp, because BuildPropList works from what is registered at that moment.
class DeviceSheetsTest : public SheetGridTest
{
protected:
    void SetUp() override
    {
        SheetsTest::SetUp();
        InstallOwnSheets();
        InstallDeviceSheets();
        gl().glGridStep = 5;
        // The work area in pixels; the tests expect it back as the maximum of the WIDTH and HEIGHT
        // rows.
        gl().glWorkAreaW = 800;
        gl().glWorkAreaH = 600;
    }

    // The element's sheet as the property window builds it.
    void show(QObject* e, bool keep = false) { BuildPropList(e, grid, true, keep); }
    // Adds an element under a fresh index and gives it position and size in twips; the default 600
    // by 600 is 40 by 40 pixels. The sizing mode has to be set before the size, which would
    // otherwise not hold. Returns null if the element could not be added, so callers can assert on
    // it.
    SheetControl* placed(const char* array, int left = 0, int top = 0, int w = 600, int h = 600)
    {
        SheetControl* c = add(QLatin1String(array), ++m_lastIndex);
        // Freely sized, a widget keeps the size it is given.
        if (QVariant size; c && c->getMember(QStringLiteral("TipoIMM"), size))
            c->setMember(QStringLiteral("TipoIMM"), 4);
        if (c)
            for (const auto& [name, v] : {std::pair{"Left", left}, {"Top", top}, {"Width", w},
                                          {"Height", h}})
                c->setMember(QLatin1String(name), v);
        return c;
    }

    // Raised before use, so the first element gets 11 and repeated calls in a loop do not collide.
    int m_lastIndex = 10;
};

// Rows of the gateway settings, in sheet order; the expected lists below are compared in full, so
// the order within these shared pieces counts too.
const QStringList kGateway{"PWDOPEN", "SERVERIP", "SYSTEMADDRESS", "ADDRESSMODE"};
const QStringList kPictures{"PICTUREON", "PICTUREOFF", "PICTUREUNKNOW"};

struct DeviceCase
{
    const char* array;
    QStringList keys; // after the index row
};

// The sheets look alike but are not the same. The contact has no INVISIBLERUNTIME, ETICHETTA or
// MASKCOLOR row, and the gateway panel has LAYER ahead of its tag text while the others have it
// after TOP.
const DeviceCase kDevices[] = {
    {"PPTSTATW",
     QStringList{"WIDTH", "HEIGHT", "ALLARMOFF", "ALLARMON"} + kGateway +
         QStringList{"NUMCONTACT", "TAGSTRING", "LEFT", "TOP", "LAYER", "TIPOIMM"} + kPictures},
    {"pctWsW",
     QStringList{"WIDTH", "HEIGHT", "INVISIBLERUNTIME"} + kGateway +
         QStringList{"TIMEREFRESH", "LAYER", "TAGSTRING", "ETICHETTA", "LEFT", "TOP"} + kPictures +
         QStringList{"TIPOIMM", "MASKCOLOR"}},
    {"ElettroDLNK",
     QStringList{"WIDTH", "HEIGHT", "INVISIBLERUNTIME"} + kGateway +
         QStringList{"ADDCARICO", "TAGSTRING", "ETICHETTA", "LEFT", "TOP", "LAYER"} + kPictures +
         QStringList{"TIPOIMM", "MASKCOLOR"}},
    {"CentraleAILNK",
     QStringList{"WIDTH", "HEIGHT", "INVISIBLERUNTIME"} + kGateway +
         QStringList{"TAGSTRING", "ETICHETTA", "LEFT", "TOP", "LAYER"} + kPictures +
         QStringList{"TIPOIMM", "MASKCOLOR"}},
    {"pctCameraW",
     QStringList{"WIDTH", "HEIGHT", "INVISIBLERUNTIME"} + kGateway +
         QStringList{"ADDTELECAMERA", "LEVELTELECAMERA", "TAGSTRING", "ETICHETTA", "LEFT", "TOP",
                     "LAYER"} +
         kPictures + QStringList{"TIPOIMM", "MASKCOLOR"}},
};

} // namespace

// Both numbers are rounded to whole ones first, halves going to the even neighbour, and the
// division then drops its remainder. So 44.5 becomes 44 and gives 2, while 45.5 becomes 46 and
// gives 3. A scale of 14.5 becomes 14, and 1000 / 14 gives 71. A scale of 0 returns the twips
// unchanged instead of dividing.
TEST(PixelsOf, RoundsBothNumbersThenDropsTheRemainder)
{
    const struct
    {
        double twips, perPixel;
        int pixels;
    } cases[] = {
        {1500, 15, 100}, {750, 15, 50}, {30, 15, 2},  {15, 15, 1},  {22, 15, 1},
        {1000, 15, 66},  {0, 15, 0},    {44.5, 15, 2}, {45.5, 15, 3}, {1000, 14.5, 71},
        {1000, 0, 1000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PixelsOf(c.twips, c.perPixel), c.pixels) << c.twips << " / " << c.perPixel;
}

TEST_F(DeviceSheetsTest, EachDeviceShowsItsRowsInOrderOnce)
{
    for (const DeviceCase& c : kDevices) {
        // In pixels this is left 66, as 1000 / 15 drops its remainder, top 100, width 200 and
        // height 40.
        SheetControl* e = placed(c.array, 1000, 1500, 3000, 600);
        ASSERT_TRUE(e) << c.array;
        show(e);
        // Comparing the full list catches a row that is missing, doubled or out of place.
        EXPECT_EQ(keys(), QStringList{"INDEX"} + c.keys) << c.array;
        EXPECT_EQ(value("WIDTH").toInt(), 200) << c.array;
        EXPECT_EQ(value("HEIGHT").toInt(), 40) << c.array;
        EXPECT_EQ(value("LEFT").toInt(), 66) << c.array;
        EXPECT_EQ(value("TOP").toInt(), 100) << c.array;
        EXPECT_EQ(row("WIDTH")->Minimum(), 5);
        EXPECT_EQ(row("WIDTH")->Maximum(), 800);
        EXPECT_EQ(row("HEIGHT")->Maximum(), 600);
        EXPECT_EQ(row("LEFT")->Maximum(), 2000);
        EXPECT_EQ(row("LAYER")->categoryRow(), row("Identificazione")->RowNumber()) << c.array;
        EXPECT_EQ(row("ADDRESSMODE")->categoryRow(), row("Configurazione")->RowNumber());
        EXPECT_EQ(row("TAGSTRING")->categoryRow(), row("Aspetto")->RowNumber());
        EXPECT_EQ(choicesOf(row("LAYER")).size(), 7) << c.array;
        EXPECT_EQ(choicesOf(row("TIPOIMM")).first(), qMakePair(QStringLiteral("Small"), 1));
        EXPECT_EQ(choicesOf(row("PICTUREON")),
                  (Choices{{"(None)", 0}, {"(bitmap)", 1}}));
        EXPECT_EQ(row("SYSTEMADDRESS")->Kind(), ItemKindNumber);
        EXPECT_EQ(row("PWDOPEN")->AllowedChars(), QStringLiteral("0123456789"));
        EXPECT_EQ(row("PWDOPEN")->Maximum(), 9);
        EXPECT_EQ(row("TAGSTRING")->Maximum(), 30);
        EXPECT_EQ(row("SERVERIP")->Maximum(), TextBounds::Address);
    }
}

// Both address rows are built in either mode and differ only in whether they are shown, so a later
// change of mode can swap them without building the sheet again.
TEST_F(DeviceSheetsTest, TheAddressModeOffersEitherTheIpAddressOrTheSystemAddress)
{
    const struct
    {
        int mode;
        bool ip;
    } modes[] = {{0, true}, {1, false}};
    for (const DeviceCase& c : kDevices)
        for (const auto& m : modes) {
            SheetControl* e = placed(c.array);
            ASSERT_TRUE(e->setMember(QStringLiteral("AddressMode"), m.mode));
            show(e);
            EXPECT_EQ(row("SERVERIP")->Shown(), m.ip) << c.array << " mode " << m.mode;
            EXPECT_EQ(row("SYSTEMADDRESS")->Shown(), !m.ip) << c.array << " mode " << m.mode;
            EXPECT_EQ(shownChoice("ADDRESSMODE"), m.ip ? "Fixed IP" : "Automatic");
        }
}

// The yes/no rows do not share one number for true: ALLARMON shows it as 1 and INVISIBLERUNTIME as
// -1, each matching the "Yes" its own list offers. A picture row shows "(default)" while no
// picture is set and "Customized" for a file name, not the name itself.
TEST_F(DeviceSheetsTest, PicturesAndBooleansShowAsTheirRowsOfferThem)
{
    SheetControl* contact = placed("PPTSTATW");
    contact->setMember(QStringLiteral("AllarmON"), true);
    contact->setMember(QStringLiteral("AllarmOFF"), false);
    contact->setMember(QStringLiteral("PictureOff"), QStringLiteral("off.gif"));
    show(contact);
    EXPECT_EQ(value("ALLARMON").toInt(), 1);
    EXPECT_EQ(shownChoice("ALLARMON"), "Yes");
    EXPECT_EQ(shownChoice("ALLARMOFF"), "No");
    EXPECT_EQ(value("PICTUREON").toString(), "(default)");
    EXPECT_EQ(value("PICTUREOFF").toString(), "Customized");
    EXPECT_EQ(row("NUMCONTACT")->Maximum(), 201);
    EXPECT_EQ(row("NUMCONTACT")->Minimum(), 0);

    SheetControl* load = placed("ElettroDLNK");
    load->setMember(QStringLiteral("InvisibleRunTime"), true);
    show(load);
    EXPECT_EQ(value("INVISIBLERUNTIME").toInt(), -1);
    EXPECT_EQ(shownChoice("INVISIBLERUNTIME"), "Yes");
    EXPECT_EQ(row("INVISIBLERUNTIME")->Kind(), ItemKindChoice);
}

TEST_F(DeviceSheetsTest, TheKindsOwnRowsHaveTheirLimitsAndChoices)
{
    const struct
    {
        const char* array;
        const char* key;
        // The first two belong to the row named by key and go unused when key is null; labelMax is
        // checked for each kind.
        int minimum, maximum, labelMax;
    } limits[] = {
        {"ElettroDLNK", "ADDCARICO", 1, 8, 20},
        {"pctCameraW", "ADDTELECAMERA", 0, 95, 1024},
        {"CentraleAILNK", nullptr, 0, 0, 20},
        {"pctWsW", nullptr, 0, 0, 1024},
    };
    for (const auto& l : limits) {
        show(placed(l.array));
        if (l.key) {
            EXPECT_EQ(row(l.key)->Minimum(), l.minimum) << l.array;
            EXPECT_EQ(row(l.key)->Maximum(), l.maximum) << l.array;
            EXPECT_EQ(row(l.key)->Increment(), 1) << l.array;
        }
        EXPECT_EQ(row("ETICHETTA")->Maximum(), l.labelMax) << l.array;
    }

    SheetControl* camera = placed("pctCameraW");
    // The stored number selects the text, so this pins which level is which: 3 is the private
    // riser and 2 the public one.
    for (const auto& [level, text] : {std::pair{3, "private riser"}, {2, "public riser"}}) {
        ASSERT_TRUE(camera->setMember(QStringLiteral("LevelTelecamera"), level));
        show(camera);
        EXPECT_EQ(shownChoice("LEVELTELECAMERA"), text);
        EXPECT_EQ(row("LEVELTELECAMERA")->Kind(), ItemKindChoice);
    }

    SheetControl* panel = placed("pctWsW");
    // The member stores the number of the choice and not the minutes: 4 stands for 5 minutes and 8
    // for 60.
    for (const auto& [period, text] : {std::pair{0, "Never"}, {4, "5 minutes"}, {8, "60 minutes"}}) {
        ASSERT_TRUE(panel->setMember(QStringLiteral("TimeRefresh"), period));
        show(panel);
        EXPECT_EQ(shownChoice("TIMEREFRESH"), text);
        EXPECT_EQ(choicesOf(row("TIMEREFRESH")).size(), 9);
    }
}

// The placement rows come first and in this order, followed by further rows that depend on the
// element. That is why just the first six keys are compared, with a separate check that more
// follow.
TEST_F(DeviceSheetsTest, ElementsWithoutASheetOfTheirOwnShowLayerPositionAndSize)
{
    const QStringList placement{"INDEX", "LAYER", "LEFT", "WIDTH", "TOP", "HEIGHT"};
    for (const char* array : {"LabelW", "ShapeW", "imageW", "ComandoW", "AttLuciW", "MovimentaW"}) {
        SheetControl* e = placed(array, 3000, 1500, 1500, 750);
        ASSERT_TRUE(e) << array;
        // The layer of such an element is read from this member; 0 shows as the layer for objects
        // outside any system.
        e->setMember(QStringLiteral("WhatsThisHelpID"), 0);
        show(e);
        EXPECT_EQ(keys().mid(0, placement.size()), placement) << array;
        EXPECT_GT(keys().size(), placement.size()) << array << ": its own rows follow";
        EXPECT_EQ(value("LEFT").toInt(), 200) << array;
        EXPECT_EQ(value("TOP").toInt(), 100) << array;
        EXPECT_EQ(value("WIDTH").toInt(), 100) << array;
        EXPECT_EQ(value("HEIGHT").toInt(), 50) << array;
        EXPECT_EQ(shownChoice("LAYER"), "Objects not belonging to a system") << array;
    }

    // The surface itself is not placed on anything, so none of the placement rows may appear for
    // it.
    show(sheet->pctWork);
    for (const char* key : {"LAYER", "LEFT", "WIDTH", "TOP", "HEIGHT"})
        EXPECT_FALSE(row(key)) << key << " on the sheet surface";
}

// A line's layer is kept by the sheet under the line's index, not in the line. The ends are stored
// in twips and shown in pixels: 1500 gives 100 and 3000 gives 200.
TEST_F(DeviceSheetsTest, ALineShowsItsLayerEndsThicknessAndColour)
{
    auto* line = qobject_cast<LineControl*>(add(QStringLiteral("LineW")));
    ASSERT_TRUE(line);
    line->setX1(0);
    line->setY1(0);
    line->setX2(1500);
    line->setY2(3000);
    line->setBorderWidth(25);
    line->setBorderColor(0x00FF00);
    sheet->lcLayerLines.setLayer(line->Index(), 3);
    show(line);
    EXPECT_EQ(keys(), (QStringList{"INDEX", "LAYER", "X1", "Y1", "X2", "Y2", "BORDERWIDTH",
                                   "BORDERCOLOR"}));
    EXPECT_EQ(value("LAYER").toInt(), 3);
    EXPECT_EQ(row("LAYER")->Kind(), ItemKindChoice);
    EXPECT_EQ(value("X1").toInt(), 0);
    EXPECT_EQ(value("Y1").toInt(), 0);
    EXPECT_EQ(value("X2").toInt(), 100);
    EXPECT_EQ(value("Y2").toInt(), 200);
    EXPECT_EQ(value("BORDERWIDTH").toInt(), 25) << "shown as read, beyond its maximum";
    EXPECT_EQ(row("BORDERWIDTH")->Maximum(), 20);
    EXPECT_EQ(row("BORDERCOLOR")->Kind(), ItemKindColour);

    // A line the sheet keeps no layer for shows none of its rows.
    sheet->lcLayerLines.Remove(QString::number(line->Index()));
    show(line);
    EXPECT_EQ(keys(), QStringList{"INDEX"});
    // The category row is still in the list although keys() does not name it, so it is looked up
    // separately.
    EXPECT_TRUE(row("Identificazione"));
}

TEST_F(DeviceSheetsTest, ASheetEndsAtTheFirstMemberTheElementLacks)
{
    // A label has a size but no alarm switches: the contact sheet stops there.
    SheetControl* label = placed("LabelW");
    // The sheet entries are looked up by kind right after this, so they must have been registered
    // by then.
    RegisterPropertySheets();
    const KindSheetEntry* contact = KindPart<KindSheetEntry>::of(kindOf(RunKind::PPTSTAT));
    ASSERT_TRUE(contact);
    // Runs the contact's rows directly against the label, without BuildPropList, so there is
    // neither an INDEX row nor a category. WIDTH and HEIGHT are read, then ALLARMOFF is missing
    // and nothing after it is added, even though a label does have a position.
    BuildSheet(contact->rows(), label, grid, PropCategories{}, contact->onFail);
    EXPECT_EQ(keys(), (QStringList{"WIDTH", "HEIGHT"}));
}

// In keep mode the rows from the first pass are found and refilled: LEFT goes from 10 to 300 / 15
// = 20 without a second row. The choice lists must not grow either, so the layer row still has 7
// entries and the camera level 2.
TEST_F(DeviceSheetsTest, ARowFoundInTheListShowsTheFreshValueWithItsChoicesOnce)
{
    SheetControl* camera = placed("pctCameraW", 150);
    show(camera);
    camera->setMember(QStringLiteral("Left"), 300);
    show(camera, true);
    EXPECT_EQ(value("LEFT").toInt(), 20);
    EXPECT_EQ(keys().count(QStringLiteral("LEFT")), 1);
    EXPECT_EQ(choicesOf(row("LAYER")).size(), 7);
    EXPECT_EQ(choicesOf(row("LEVELTELECAMERA")).size(), 2);
}

// Each edit is committed in a sheet built into the window's own list, not the fixture's grid,
// since it is the window that carries a commit to the element in MyObj.
TEST_F(DeviceSheetsTest, EditsOfTheKindsOwnRowsReachTheWidget)
{
    frmProp window;
    const struct
    {
        const char* array;
        const char* key;
        QVariant committed;
        const char* member;
        QVariant stored;
    } edits[] = {
        {"PPTSTATW", "ALLARMON", 1, "AllarmON", true},
        {"PPTSTATW", "NUMCONTACT", 17, "NumContact", 17},
        {"ElettroDLNK", "ADDCARICO", 5, "ADDCarico", 5},
        {"pctCameraW", "ADDTELECAMERA", 42, "ADDTelecamera", 42},
        {"pctCameraW", "LEVELTELECAMERA", 2, "LevelTelecamera", 2},
        {"pctWsW", "TIMEREFRESH", 4, "TimeRefresh", 4},
        {"CentraleAILNK", "MASKCOLOR", 0x0000FF, "MaskColor", 0x0000FF},
        {"ElettroDLNK", "INVISIBLERUNTIME", -1, "InvisibleRunTime", true},
    };
    for (const auto& ed : edits) {
        SheetControl* e = placed(ed.array);
        window.MyObj = e;
        gl().glCurrentCtrl = e;
        BuildPropList(e, *window.LwProp, true, false);
        PropertyItem* r = window.LwProp->FindItem(QLatin1String(ed.key));
        ASSERT_TRUE(r) << ed.key;
        window.LwProp->commitValue(r, ed.committed);
        // Compared as text, so that a bool member and its expected bool give the same "true"
        // whatever type was committed, 1 or -1.
        EXPECT_EQ(ReadPropOr(e, QLatin1String(ed.member)).toString(), ed.stored.toString())
            << ed.key;
        // After the commit the row is filled from the element again. A stored true has to come
        // back as a number the row offers, or the choice would show no text.
        if (r->Kind() == ItemKindChoice) {
            EXPECT_TRUE(r->ValueList().MatchingEntry(r->Value()))
                << ed.key << " shows a choice it offers after the edit, not "
                << r->Value().toString().toStdString();
        }
    }

    auto* line = qobject_cast<LineControl*>(add(QStringLiteral("LineW"), 2));
    // Needed before the sheet is built: a line without a layer on the sheet gets no LAYER or
    // BORDERWIDTH row, and the two lookups below would find nothing to commit to.
    sheet->lcLayerLines.setLayer(line->Index(), 0);
    window.MyObj = line;
    gl().glCurrentCtrl = line;
    BuildPropList(line, *window.LwProp, true, false);
    window.LwProp->commitValue(window.LwProp->FindItem(QStringLiteral("BORDERWIDTH")), 4);
    window.LwProp->commitValue(window.LwProp->FindItem(QStringLiteral("LAYER")), 5);
    EXPECT_EQ(line->BorderWidth(), 4);
    EXPECT_EQ(sheet->lcLayerLines.layerOf(line->Index()), 5);
}

namespace {

// A camera manager as the property window meets it: named "Camera1", with
// the eleven members its sheet reads.
class CameraManagerStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name)
    Q_PROPERTY(quint32 LabelColor MEMBER LabelColor)
    Q_PROPERTY(int VediSize MEMBER VediSize)
    Q_PROPERTY(int VediData MEMBER VediData)
    Q_PROPERTY(int VediComandi MEMBER VediComandi)
    Q_PROPERTY(int NumTLC MEMBER NumTLC)
    Q_PROPERTY(int Interval MEMBER Interval)
    Q_PROPERTY(QString PwdOpen MEMBER PwdOpen)
    Q_PROPERTY(QString ServerIp MEMBER ServerIp)
    Q_PROPERTY(int SystemAddress MEMBER SystemAddress)
    Q_PROPERTY(int AddressMode MEMBER AddressMode)
    Q_PROPERTY(int TipoIMM MEMBER TipoIMM)

public:
    QString Name() const { return QStringLiteral("Camera1"); }
    quint32 LabelColor = 0x00FF00;
    // VediSize holds -1 and VediComandi 1; both count as true and must show as "Yes". Interval is
    // the number of a choice, where 7 is the last of eight and shows as "10 sec".
    int VediSize = -1, VediData = 0, VediComandi = 1, NumTLC = 3, Interval = 7;
    QString PwdOpen = QStringLiteral("123"), ServerIp = QStringLiteral("10.0.0.2");
    int SystemAddress = 5, AddressMode = 0, TipoIMM = 2;
};

// The same without its interval.
class CameraManagerWithoutInterval : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name)
    Q_PROPERTY(quint32 LabelColor MEMBER LabelColor)
    Q_PROPERTY(int VediSize MEMBER v)
    Q_PROPERTY(int VediData MEMBER v)
    Q_PROPERTY(int VediComandi MEMBER v)
    Q_PROPERTY(int NumTLC MEMBER v)

public:
    QString Name() const { return QStringLiteral("Camera1"); }
    quint32 LabelColor = 0;
    // Read by four of the properties, whose values do not matter here; what counts is that they
    // exist and Interval does not.
    int v = 0;
};

} // namespace

// The manager gets no INDEX row, and its true values show as 1 even where -1 is stored. TELECAMERE
// shows "List" as soon as there are cameras and "(None)" at 0, not the number itself.
TEST_F(DeviceSheetsTest, ACameraManagerShowsItsDisplaySettingsCamerasIntervalAndGateway)
{
    CameraManagerStandIn m;
    show(&m);
    EXPECT_EQ(keys(), (QStringList{"LABELCOLOR", "VEDISIZE", "VEDIDATA", "VEDICOMANDI", "TELECAMERE",
                                   "INTERVAL"} +
                       kGateway + QStringList{"TIPOIMM"}));
    EXPECT_EQ(row("LABELCOLOR")->Kind(), ItemKindColour);
    EXPECT_EQ(value("VEDISIZE").toInt(), 1);
    EXPECT_EQ(shownChoice("VEDISIZE"), "Yes");
    EXPECT_EQ(shownChoice("VEDIDATA"), "No");
    EXPECT_EQ(shownChoice("VEDICOMANDI"), "Yes");
    EXPECT_EQ(value("TELECAMERE").toString(), "List");
    EXPECT_EQ(choicesOf(row("TELECAMERE")), (Choices{{"(None)", 0}, {"List", 1}}));
    EXPECT_EQ(row("TELECAMERE")->Kind(), ItemKindPicture);
    EXPECT_EQ(shownChoice("INTERVAL"), "10 sec");
    EXPECT_EQ(row("INTERVAL")->ValueList().count(), 8);
    EXPECT_TRUE(row("SERVERIP")->Shown());
    EXPECT_FALSE(row("SYSTEMADDRESS")->Shown());
    EXPECT_EQ(row("VEDISIZE")->categoryRow(), row("Aspetto")->RowNumber());
    EXPECT_EQ(row("INTERVAL")->categoryRow(), row("Configurazione")->RowNumber());

    // The same object is changed and shown again, which covers the other side of each choice: no
    // cameras, the first interval and the system address in place of the IP address.
    m.NumTLC = 0;
    m.Interval = 0;
    m.AddressMode = 1;
    show(&m);
    EXPECT_EQ(value("TELECAMERE").toString(), "(None)");
    EXPECT_EQ(shownChoice("INTERVAL"), "100 ms");
    EXPECT_FALSE(row("SERVERIP")->Shown());
    EXPECT_TRUE(row("SYSTEMADDRESS")->Shown());

    // The sheet ends at the first member the manager lacks.
    CameraManagerWithoutInterval short_;
    // TELECAMERE is the last row, as it still finds NumTLC. The missing Interval then ends the
    // sheet, so the gateway rows and TIPOIMM are absent as well.
    show(&short_);
    EXPECT_EQ(keys(), (QStringList{"LABELCOLOR", "VEDISIZE", "VEDIDATA", "VEDICOMANDI",
                                   "TELECAMERE"}));
}

#include "DeviceSheetsTest.moc"
