// Picture rows: the member a row key stores on each kind, the file behind a
// row, and the chooser flow of the "..." button on the shown element and the
// selection.
#include "tests/properties/SheetsFixture.h"

#include "app/Limits.h"
#include "app/frmSelIMG.h"
#include "properties/PictureSlots.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <functional>

class PictureSlotsTest : public SheetsTest
{
protected:
    // True for an existing file that lies directly in the temporary folder and is not the source
    // itself. A copy in a subfolder would not count.
    bool isTempCopy(const QString& stored, const QString& source) const
    {
        return !stored.isEmpty() && stored != source && QFileInfo(stored).isFile() &&
               QFileInfo(stored).absolutePath() == QDir(gl().glTempFolder).absolutePath();
    }
    // Presses the "..." button and acts in the chooser once it is up.
    bool press(QObject* shown, const QString& key, const std::function<void(frmSelIMG&)>& act)
    {
        // Queued before the click, because PictureButtonClick does not return until the chooser is
        // closed; the timer fires inside the chooser's own event loop. The action must therefore
        // close the window, or press would hang. It is captured by value, so it stays usable even
        // if the timer fires after press has returned.
        QTimer::singleShot(0, [act] {
            auto* w = qobject_cast<frmSelIMG*>(QApplication::activeModalWidget());
            ASSERT_TRUE(w);
            act(*w);
        });
        // Passes on the result: true after a confirmed file or None, false after Cancel.
        return PictureButtonClick(shown, key, sheet->glCTRLSelect);
    }
};

TEST_F(PictureSlotsTest, EachKindStoresACopyInTheMemberItsRowNames)
{
    struct Case
    {
        const char* array;
        const char* key;
        const char* member; // nullptr: the kind has no such row
    };
    // The lower-case key shows that upper and lower case make no difference. The last two keys
    // belong to another kind's sheet and must be turned down, although some kind does have them.
    const Case cases[] = {
        {"AttLuciW", "PICTUREON", "PictureOn"},
        {"AttLuciW", "pictureunknow", "PictureUnknow"},
        {"MovimentaW", "PICTUREACTSTOP", "PictureACTStop"},
        {"MovimentaW", "PICTUREGIU", "PictureGiu"},
        {"ComandoW", "PICTUREUP", "PictureUp"},
        {"ComandoW", "PICTUREDOWN", "PictureDown"},
        {"AttLuciW", "PICTURESU", nullptr},
        {"ComandoW", "PICTUREON", nullptr},
    };
    const QString file = pictureFile(QStringLiteral("pic.bmp"));
    int index = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.array << " " << c.key);
        SheetControl* e = add(QString::fromLatin1(c.array), index++);
        ASSERT_TRUE(e);
        const bool stored = SetPropBitmap(e, file, QString::fromLatin1(c.key));
        // The result itself tells whether the kind has the row, so a key it does not know gives
        // false.
        EXPECT_EQ(stored, c.member != nullptr);
        if (c.member) {
            EXPECT_TRUE(isTempCopy(get(e, c.member).toString(), file));
        }
    }
}

TEST_F(PictureSlotsTest, NoneClearsAndAFailedCopyKeepsThePicture)
{
    const QString file = pictureFile(QStringLiteral("pic.bmp"));
    SheetControl* actuator = add(QStringLiteral("AttLuciW"));
    SheetControl* image = add(QStringLiteral("imageW"));
    // Three ways of storing: the actuator keeps only the path of the copy, the image keeps the
    // path in DataFIELD and the drawn picture in Picture, and the work area hands both to imgBack.
    ASSERT_TRUE(SetPropBitmap(actuator, file, QStringLiteral("PICTUREOFF")));
    ASSERT_TRUE(SetPropBitmap(image, file, QStringLiteral("PICTURE")));
    ASSERT_TRUE(SetPropBitmap(sheet->pctWork, file, QStringLiteral("PICTURE")));
    const QString actuatorCopy = get(actuator, "PictureOff").toString();
    EXPECT_TRUE(isTempCopy(get(image, "DataFIELD").toString(), file));
    EXPECT_FALSE(get(image, "Picture").value<QPixmap>().isNull());
    EXPECT_TRUE(isTempCopy(sheet->imgBack->DataFIELD(), file));
    EXPECT_FALSE(sheet->imgBack->Picture().isNull());

    // A file that cannot be copied, or a drawn picture from a file that holds
    // no picture, changes nothing.
    const QString missing = path(QStringLiteral("missing.bmp"));
    EXPECT_FALSE(SetPropBitmap(actuator, missing, QStringLiteral("PICTUREOFF")));
    EXPECT_EQ(get(actuator, "PictureOff").toString(), actuatorCopy);
    // Has a picture's extension but plain text inside, so copying would work and only decoding
    // fails. It is tried on the image and the work area, which hold a drawn picture.
    const QString notAPicture = writeFile(QStringLiteral("notes.bmp"), "not a picture");
    for (const QString& bad : {missing, notAPicture}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_FALSE(SetPropBitmap(image, bad, QStringLiteral("PICTURE")));
        EXPECT_FALSE(SetPropBitmap(sheet->pctWork, bad, QStringLiteral("PICTURE")));
        EXPECT_FALSE(get(image, "Picture").value<QPixmap>().isNull());
        EXPECT_FALSE(sheet->imgBack->Picture().isNull());
    }

    // None: every element loses its own picture.
    EXPECT_TRUE(SetPropBitmap(actuator, QString(), QStringLiteral("PICTUREOFF")));
    EXPECT_TRUE(SetPropBitmap(image, QString(), QStringLiteral("PICTURE")));
    EXPECT_TRUE(SetPropBitmap(sheet->pctWork, QString(), QStringLiteral("PICTURE")));
    EXPECT_TRUE(get(actuator, "PictureOff").toString().isEmpty());
    EXPECT_TRUE(get(image, "DataFIELD").toString().isEmpty());
    EXPECT_TRUE(get(image, "Picture").value<QPixmap>().isNull());
    EXPECT_TRUE(sheet->imgBack->DataFIELD().isEmpty());
    EXPECT_TRUE(sheet->imgBack->Picture().isNull());
}

TEST_F(PictureSlotsTest, TheFileBehindARowFallsBackToTheSkinsStatePicture)
{
    QDir().mkpath(path(QStringLiteral("skin")));
    gl().glSkinFolder = path(QStringLiteral("skin"));
    const QString stop = pictureFile(QStringLiteral("skin/movimentatore_stop.gif"));
    const QString on = pictureFile(QStringLiteral("skin/attuatore_acceso.gif"));
    const QString own = pictureFile(QStringLiteral("own.bmp"));
    SheetControl* actuator = add(QStringLiteral("AttLuciW"));
    SheetControl* mover = add(QStringLiteral("MovimentaW"));
    SheetControl* button = add(QStringLiteral("ComandoW"));
    SheetControl* image = add(QStringLiteral("imageW"));

    // The mover's own member is unset, so the stop picture of the skin folder is given instead.
    EXPECT_EQ(GetPictureFile(mover, QStringLiteral("PICTURESTOP")), stop);
    EXPECT_EQ(GetPictureFile(actuator, QStringLiteral("PICTUREON")), on);
    EXPECT_TRUE(GetPictureFile(actuator, QStringLiteral("PICTUREOFF")).isEmpty()) << "no skin file";
    // Buttons have no fallback in the skin: without a picture of their own the result is empty.
    EXPECT_TRUE(GetPictureFile(button, QStringLiteral("PICTUREUP")).isEmpty());
    actuator->setMember(QStringLiteral("PictureUnknow"), own);
    EXPECT_TRUE(GetPictureFile(actuator, QStringLiteral("PICTUREUNKNOW")).isEmpty())
        << "the undefined state has no preview";
    button->setMember(QStringLiteral("PictureUp"), own);
    EXPECT_EQ(GetPictureFile(button, QStringLiteral("PICTUREUP")), own);
    // A path that is set but whose file is gone gives an empty result. The skin's picture for this
    // state exists and was found above, yet it steps in only when the member is unset.
    actuator->setMember(QStringLiteral("PictureOn"), path(QStringLiteral("gone.bmp")));
    EXPECT_TRUE(GetPictureFile(actuator, QStringLiteral("PICTUREON")).isEmpty());
    image->setMember(QStringLiteral("DataFIELD"), own);
    EXPECT_EQ(GetPictureFile(image, QStringLiteral("PICTURE")), own);
    // The work area's picture is looked up on imgBack, where SetPropBitmap stores it.
    sheet->imgBack->setDataFIELD(own);
    EXPECT_EQ(GetPictureFile(sheet->pctWork, QStringLiteral("PICTURE")), own);
}

TEST_F(PictureSlotsTest, TheChooserStoresOnTheShownElementAndTheSelection)
{
    QDir().mkpath(path(QStringLiteral("pics")));
    const QString file = pictureFile(QStringLiteral("pics/big.bmp"), 40, 30);
    SheetControl* a1 = add(QStringLiteral("AttLuciW"), 1);
    SheetControl* a2 = add(QStringLiteral("AttLuciW"), 2);
    // The shown element is part of the selection as well. Both must end up with a picture.
    sheet->glCTRLSelect = {a1, a2};

    // First press: the chooser opens on the current folder; Cancel changes nothing.
    EXPECT_FALSE(press(a1, QStringLiteral("PICTUREON"), [&](frmSelIMG& w) {
        EXPECT_EQ(w.Dir1->Path(), QDir::currentPath());
        w.Dir1->setPath(path(QStringLiteral("pics")));
        w.cmdCancel->click();
    }));
    EXPECT_TRUE(get(a1, "PictureOn").toString().isEmpty());
    // Cancel drops the choice but keeps the folder, which is where the next press opens.
    EXPECT_EQ(gl().glLastPictureFolder, path(QStringLiteral("pics")));

    // Confirm: the folder shown at Cancel; each element its own copy.
    EXPECT_TRUE(press(a1, QStringLiteral("PICTUREON"), [&](frmSelIMG& w) {
        EXPECT_EQ(w.Dir1->Path(), path(QStringLiteral("pics")));
        w.chooseFile(QStringLiteral("big.bmp"));
        w.cmdOK->click();
    }));
    const QString c1 = get(a1, "PictureOn").toString();
    const QString c2 = get(a2, "PictureOn").toString();
    EXPECT_TRUE(isTempCopy(c1, file));
    EXPECT_TRUE(isTempCopy(c2, file));
    // Separate copies, so that replacing or removing the picture of one element does not touch the
    // file of the other.
    EXPECT_NE(c1, c2);

    // The preview shows the current picture; None removes it everywhere.
    EXPECT_TRUE(press(a1, QStringLiteral("PICTUREON"), [&](frmSelIMG& w) {
        EXPECT_FALSE(w.imgAttuale->picture().isNull());
        w.cmdNone->click();
    }));
    EXPECT_TRUE(get(a1, "PictureOn").toString().isEmpty());
    EXPECT_TRUE(get(a2, "PictureOn").toString().isEmpty());
}

TEST_F(PictureSlotsTest, APictureLargerThanTheSheetIsCutBackSideBySide)
{
    // The sheet is narrower than the 40 by 30 picture but much higher, so only the width has to
    // give way.
    gl().glWorkAreaW = 20;
    gl().glWorkAreaH = 200;
    SheetControl* image = add(QStringLiteral("imageW"));
    image->setMember(QStringLiteral("Stretch"), false);
    QDir().mkpath(path(QStringLiteral("pics")));
    pictureFile(QStringLiteral("pics/wide.bmp"), 40, 30);
    // With nothing selected, the shown element is still the one that gets the picture.
    sheet->glCTRLSelect.clear();
    EXPECT_TRUE(press(image, QStringLiteral("PICTURE"), [&](frmSelIMG& w) {
        w.Dir1->setPath(path(QStringLiteral("pics")));
        w.chooseFile(QStringLiteral("wide.bmp"));
        w.cmdOK->click();
    }));
    // The sizes are in twips, 15 to a pixel: the width is cut from 40 to 20 pixels, giving 300,
    // and the height stays at 30 pixels, giving 450. Each side is limited by itself, so the
    // proportions are not kept.
    EXPECT_EQ(get(image, "Width").toInt(), 20 * 15);
    EXPECT_EQ(get(image, "Height").toInt(), 30 * 15) << "the height fits and stays";
}

TEST_F(PictureSlotsTest, APictureLargerThanAProjectTakesIsRefusedAndTheSheetKeepsItsOwn)
{
    QDir().mkpath(path(QStringLiteral("pics")));
    pictureFile(QStringLiteral("pics/plan.bmp"), 40, 30);
    // A picture that decodes, padded past the bound: its size alone decides.
    // The padding is a hole in the file and takes no room.
    const QString huge = pictureFile(QStringLiteral("pics/huge.bmp"), 20, 10);
    // One byte over the bound, the smallest size that is refused.
    ASSERT_TRUE(QFile(huge).resize(FileBounds::Picture + 1));
    sheet->glCTRLSelect.clear();
    ASSERT_TRUE(press(sheet->pctWork, QStringLiteral("PICTURE"), [&](frmSelIMG& w) {
        w.Dir1->setPath(path(QStringLiteral("pics")));
        w.chooseFile(QStringLiteral("plan.bmp"));
        w.cmdOK->click();
    }));
    const QString before = sheet->imgBack->DataFIELD();
    ASSERT_FALSE(before.isEmpty());
    // The first, accepted picture may have set the flag and left messages. Both are reset so that
    // the checks below see the second press only.
    gl().glModified = false;
    shown.clear();

    // Confirm says why and leaves the chooser open for another choice.
    EXPECT_FALSE(press(sheet->pctWork, QStringLiteral("PICTURE"), [&](frmSelIMG& w) {
        w.chooseFile(QStringLiteral("huge.bmp"));
        w.cmdOK->click();
        EXPECT_TRUE(w.isVisible());
        // Needed to end the press, since a refused file leaves the chooser running.
        w.cmdCancel->click();
    }));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].prompt.contains(QDir::toNativeSeparators(huge)))
        << shown[0].prompt.toStdString();
    EXPECT_TRUE(shown[0].prompt.contains(QLatin1String("larger than 128 MB")))
        << shown[0].prompt.toStdString();
    EXPECT_EQ(sheet->imgBack->DataFIELD(), before);
    // Still the size of plan.bmp; the refused picture would be 20 by 10.
    EXPECT_EQ(sheet->imgBack->Picture().size(), QSize(40, 30));
    EXPECT_FALSE(gl().glModified);
    // A copy of the refused file would be one byte over the bound, so finding only smaller files
    // shows that the size was checked before copying or that nothing was left behind.
    for (const QFileInfo& copy : QDir(gl().glTempFolder).entryInfoList(QDir::Files))
        EXPECT_LT(copy.size(), FileBounds::Picture)
            << "no copy made: " << copy.fileName().toStdString();
}
