// Gateway panels, controlled loads, cameras, burglar-alarm units and contact
// interfaces through the clipboard: device and gateway, what stays behind,
// size at the page edge, picture files, the limits and the picture-bytes file.
#include "tests/clipboard/ClipboardFixture.h"

#include "app/Helpers.h"
#include "clipboard/ElementCopy.h"
#include "platform/PathUtil.h"
#include "project/PictureStore.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QPixmap>

namespace {

using Values = QList<QPair<QString, QVariant>>;

// One row per widget kind, so that a test body runs unchanged for all of them. The expected list
// texts end in 2 because the tests add the source as element 1 and the paste then takes the next
// free index.
struct DeviceKind
{
    const char* array;
    const char* listEntry; // the object lists' entries of element 2
    const char* listText;
    Values own; // the kind's own settings, away from its defaults
};

const DeviceKind kKinds[] = {
    {"pctCameraW", "Telecamera (2)", "Camera -2-",
     {{"ADDTelecamera", 42}, {"LevelTelecamera", 4}, {"MaskColor", 65280u}}},
    {"pctWsW", "WebServer (2)", "Web Server -2-", {{"TimeRefresh", 5}, {"Attivo", true}, {"MaskColor", 65280u}}},
    {"CentraleAILNK", "Centrale Antifurto (2)", "Burglar alarm unit -2-", {{"MaskColor", 65280u}}},
    {"ElettroDLNK", "Carico Controllato (2)", "Controlled load -2-", {{"ADDCarico", 6}, {"MaskColor", 65280u}}},
    {"PPTSTATW", "PPTSTAT (2)", "Contact -2-", {{"NumContact", 200}, {"AllarmON", true}, {"AllarmOFF", true}}},
};

} // namespace

using DeviceWidgetsTest = ClipboardTest;

// Copies element 1 of a kind and compares the paste with the source member by member, then checks
// the three things that differ on purpose: tooltip, visibility and pictures.
TEST_F(DeviceWidgetsTest, ThePastedWidgetIsTheSameDeviceOfTheSameGatewayVisibleWithItsTagAsTooltip)
{
    const Values common = {
        {"ServerIp", "192.168.1.20"}, {"PwdOpen", "98765"},  {"SystemAddress", 7},     {"AddressMode", 1},
        {"Etichetta", "Garage"},      {"TagString", "Hall"}, {"WhatsThisHelpID", 2},   {"InvisibleRunTime", true},
        {"TipoIMM", 2},
    };
    // Taken before the loop and compared at the end, so picture files already in the folder don't
    // matter.
    const QStringList imagesBefore = tempImages();
    for (const DeviceKind& k : kKinds) {
        SheetControl* w = add(k.array, 1, 600, 600);
        ASSERT_TRUE(w) << k.array;
        // The shared settings are written first and the kind's own after them; the same joined
        // list drives the comparison below, so a setting added to either list is checked without
        // further code.
        for (const auto& [name, value] : common + k.own)
            ASSERT_TRUE(w->setMember(name, value)) << k.array << " " << name.toStdString();
        // Differs from the TagString "Hall", so the check on the paste can tell a tooltip taken
        // from the tag from one copied over.
        w->setMember("ToolTipText", "own tip");
        w->setMember("Visible", false);
        copyOrCut(w, false);
        SheetControl* pasted = pasteOne(k.array);
        ASSERT_TRUE(pasted) << k.array;
        for (const auto& [name, value] : common + k.own)
            EXPECT_EQ(member(pasted, name), member(w, name)) << k.array << " " << name.toStdString();
        EXPECT_EQ(member(pasted, "ToolTipText").toString(), "Hall") << k.array;
        EXPECT_TRUE(pasted->Visible()) << k.array;
        // Entries are appended, so the last one belongs to the element just pasted.
        EXPECT_EQ(host.cmbItem.last(), k.listEntry);
        EXPECT_EQ(host.cmbItemText.last(), k.listText);
        for (const char* picture : {"PictureOn", "PictureOff", "PictureUnknow"})
            EXPECT_EQ(member(pasted, picture).toString(), QString()) << k.array << " " << picture;
    }
    // Without user pictures no file is made.
    EXPECT_EQ(tempImages(), imagesBefore);
}

// Each row sets one member to a value other than its default and expects the paste to show the
// default again.
TEST_F(DeviceWidgetsTest, RunTimeDataAndSettingsOutsideTheTableStayBehind)
{
    QFont big(QStringLiteral("DejaVu Serif"));
    big.setPointSizeF(19);
    const struct
    {
        const char* array;
        const char* name;
        QVariant value;
    } cases[] = {
        {"CentraleAILNK", "ADDTelecamera", 42}, // the alarm unit's camera address does not travel
        {"CentraleAILNK", "lcInserito", 1},
        {"CentraleAILNK", "IsAllarmed", true},
        {"pctWsW", "IPmeas", "10.0.0.9"},
        {"pctWsW", "MACmeas", "00:03:50:00:00:01"},
        {"pctWsW", "VediIP", false},
        {"pctWsW", "Disabled", true},
        {"pctWsW", "DisableRic", true},
        {"pctWsW", "ForeColor", 0x123456u},
        {"pctWsW", "Font", big},
        {"ElettroDLNK", "Disabled", true},
        {"PPTSTATW", "ALLARM_IN_ACTION", 1},
    };
    // Kinds recur in the table and earlier elements stay on the sheet, hence the free index: the
    // first alarm unit row uses 1 for the source and 2 for the paste, the next one 3 and 4.
    for (const auto& c : cases) {
        SheetControl* w = add(c.array, sheet->FirstFreeIndex(c.array));
        ASSERT_TRUE(w) << c.array;
        const QVariant fresh = member(w, c.name);
        ASSERT_TRUE(w->setMember(c.name, c.value)) << c.array << " " << c.name;
        // Guards the row itself: if the value equalled the default, the last check would pass even
        // when the paste carried the member over.
        ASSERT_NE(member(w, c.name), fresh) << c.array << " " << c.name;
        copyOrCut(w, false);
        SheetControl* pasted = pasteOne(c.array);
        ASSERT_TRUE(pasted) << c.array;
        EXPECT_EQ(member(pasted, c.name), fresh) << c.array << " " << c.name;
    }
}

// The source is resized after TipoIMM is set to 4, and the paste is aimed at a point where its
// copied size would cross the right and bottom edges of the page.
TEST_F(DeviceWidgetsTest, AFreelySizedWidgetIsKeptOnThePageWithItsCopiedSize)
{
    sheet->setWorkAreaSize(6000, 4500);
    for (const DeviceKind& k : kKinds) {
        SheetControl* w = add(k.array, 1, 300, 300);
        ASSERT_TRUE(w->setMember("TipoIMM", 4)) << k.array;
        w->setMember("Width", 1725);
        w->setMember("Height", 975);
        ASSERT_EQ(member(w, "Width").toInt(), 1725) << k.array;
        copyOrCut(w, false);
        // Set directly instead of by a click. From here a widget of 1725 by 975 would reach 6725
        // and 4975 on a page of 6000 by 4500. Moved in, it starts at 6000 - 1725 = 4275 and 4500 -
        // 975 = 3525, which are 57 and 47 whole grid cells.
        gl().glPointerX = 5000;
        gl().glPointerY = 4000;
        SheetControl* pasted = pasteOne(k.array);
        ASSERT_TRUE(pasted) << k.array;
        EXPECT_EQ(member(pasted, "TipoIMM").toInt(), 4) << k.array;
        EXPECT_EQ(member(pasted, "Width").toInt(), 1725) << k.array;
        EXPECT_EQ(member(pasted, "Height").toInt(), 975) << k.array;
        // Moved in by the copied size, onto the grid of 75 twips.
        EXPECT_EQ(topLeft(k.array, 2), QPoint(4275, 3525)) << k.array;
    }
}

// Three pictures of different colours are used so that a mix-up between the states shows as
// different bytes.
TEST_F(DeviceWidgetsTest, PicturesArePastedAsFreshCopiesAndAFileGoneSinceTheCopyAsNone)
{
    for (const DeviceKind& k : kKinds) {
        // The kind is part of the file name, so a later round doesn't overwrite the pictures of an
        // earlier one.
        const QString on = pictureFile(QStringLiteral("%1-on.png").arg(k.array), Qt::green);
        const QString off = pictureFile(QStringLiteral("%1-off.png").arg(k.array), Qt::gray);
        const QString unknown = pictureFile(QStringLiteral("%1-unknown.png").arg(k.array), Qt::red);
        SheetControl* w = add(k.array, 1);
        w->setMember("PictureOn", on);
        w->setMember("PictureOff", off);
        w->setMember("PictureUnknow", unknown);
        copyOrCut(w, false);
        // Must come between copy and paste: it is the missing file at paste time that has to leave
        // PictureOff empty, while the other two pictures still arrive.
        QFile::remove(off);
        SheetControl* pasted = pasteOne(k.array);
        ASSERT_TRUE(pasted) << k.array;
        const QString newOn = member(pasted, "PictureOn").toString();
        const QString newUnknown = member(pasted, "PictureUnknow").toString();
        EXPECT_TRUE(newOn.contains("~IMG")) << newOn.toStdString();
        EXPECT_TRUE(newUnknown.contains("~IMG")) << newUnknown.toStdString();
        EXPECT_NE(newOn, newUnknown);
        // bytesOf gives an empty array for a file it can't open, so the comparison relies on the
        // source file still being there; only the "off" file was removed.
        EXPECT_EQ(bytesOf(newOn), bytesOf(on)) << k.array;
        EXPECT_EQ(bytesOf(newUnknown), bytesOf(unknown)) << k.array;
        EXPECT_EQ(member(pasted, "PictureOff").toString(), QString()) << k.array;
    }
}

// Fills the sheet with one kind up to its maximum, then expects the next paste to fail with a
// single message and no new element. The kinds share the sheet, so the contacts still reach 30
// beside the 78 widgets of the other four kinds.
TEST_F(DeviceWidgetsTest, AFullKindIsReportedWithItsNameAndMaximum)
{
    gl().limits.setDefaults(true);
    const struct
    {
        const char* array;
        int maximum;
        const char* name;
    } cases[] = {
        {"pctCameraW", 16, "Camera"},
        {"pctWsW", 16, "Web Server"},
        {"CentraleAILNK", 16, "Burglar Alarm unit"},
        {"ElettroDLNK", 30, "Controlled load"},
        {"PPTSTATW", 30, "Contact"},
    };
    for (const auto& c : cases) {
        shown.clear();
        copyOrCut(add(c.array, 1), false);
        // Starts at 2 because the source already counts: with a maximum of 16, 15 pastes succeed
        // and the next is refused. PasteControl is called directly for its result, which
        // PasteClipboard isn't used for here.
        for (int i = 2; i <= c.maximum; ++i)
            ASSERT_TRUE(Clipboard::PasteControl(Clipboard::Clip().Control(0))) << c.array << " " << i;
        EXPECT_TRUE(shown.isEmpty()) << c.array;
        const int count = sheet->Controls().size();
        EXPECT_FALSE(Clipboard::PasteControl(Clipboard::Clip().Control(0))) << c.array;
        ASSERT_EQ(shown.size(), 1) << c.array;
        EXPECT_EQ(shown[0].prompt, QStringLiteral("In this sheet (Sheet1) the maximum number (%1) allowed for the "
                                                  "object (%2) has been reached.")
                                       .arg(c.maximum)
                                       .arg(c.name));
        EXPECT_EQ(sheet->Controls().size(), count) << c.array;
    }
}

// Copies the same picture twice, once with a camera and once with a contact. The copy follows the
// registry, so the picture comes first and the other widget after it; the camera leaves
// glClipPicFile filled, the contact leaves it empty.
TEST_F(DeviceWidgetsTest, AContactEmptiesThePictureBytesNameYetThePictureKeepsItsBytes)
{
    const QString file = pictureFile("photo.png", Qt::blue);
    SheetControl* picture = add("imageW", 1);
    picture->setMember("Picture", QPixmap(file));
    picture->setMember("DataFIELD", file);
    Controllo* rec = sheet->glCTRLS.Item(Controlli::keyOf("imageW", 1));
    // Puts the file's bytes into the sheet's own store under the picture's registry record, which
    // exists because add registered the element.
    ASSERT_TRUE(PictureStore::ImportBinData(file, sheet->glDummyFile, *rec, sheet->glCTRLS));
    SheetControl* contact = add("PPTSTATW", 1, 1200, 0);
    SheetControl* camera = add("pctCameraW", 1, 2400, 0);

    select({picture, camera});
    setCurrent(picture);
    ASSERT_TRUE(Clipboard::CopySelection());
    EXPECT_FALSE(Clipboard::Clip().glClipPicFile.isEmpty());

    // select appends to the list, so without this the camera would be copied again along with the
    // contact. The current element is still the picture.
    sheet->glCTRLSelect.clear();
    select({picture, contact});
    ASSERT_TRUE(Clipboard::CopySelection());
    EXPECT_TRUE(Clipboard::Clip().glClipPicFile.isEmpty());
    Clipboard::PasteClipboard();
    ASSERT_TRUE(sheet->Item("imageW", 2) && sheet->Item("PPTSTATW", 2));
    QByteArray stored;
    // Read back through the record of the pasted picture, not the source's, to show that the new
    // element has stored bytes of its own.
    ASSERT_TRUE(PictureStore::ExportBinData(sheet->glDummyFile, *sheet->glCTRLS.Item(Controlli::keyOf("imageW", 2)),
                                            stored));
    EXPECT_EQ(stored, bytesOf(file));
}

// Builds the copies by hand instead of copying a widget, which lets the test choose the spelling
// of the class name. A single property is set, so the paste must also manage without the others.
TEST_F(DeviceWidgetsTest, ACopyOfACameraOrPanelIsPastedWhateverTheLetterCaseOfItsClass)
{
    for (const auto& [className, array] : {std::pair{"Cameralnk", "pctCameraW"}, std::pair{"wsdata", "pctWsW"}}) {
        ClipCopy copy(QString::fromLatin1(className), QString::fromLatin1(array) + QStringLiteral("_1"));
        copy.set("TagString", "Porch");
        ASSERT_TRUE(Clipboard::PasteControl(&copy)) << className;
        // Index 1, since no source element was placed on the sheet.
        const SheetControl* pasted = sheet->Item(array, 1);
        ASSERT_TRUE(pasted) << className;
        EXPECT_EQ(member(pasted, "TagString").toString(), "Porch");
    }
}
