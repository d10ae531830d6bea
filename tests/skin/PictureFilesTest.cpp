#include "platform/FileStamp.h"
#include "skin/PictureFiles.h"
#include "skin/SkinSetters.h"
#include "tests/skin/SkinTestEnv.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <thread>

class PictureFilesTest : public SkinTest
{
protected:
    QColor colourOf(const QPixmap& pm) const { return pm.toImage().pixelColor(0, 0); }
};

// A picture file is decoded once while it stays as it is; whatever changes
// the file is seen at the next load, also when the change keeps its size and
// its modification time.
TEST_F(PictureFilesTest, AFileIsDecodedOnceUntilItChanges)
{
    const QString file = skinFolder() + "/state.png";
    const QString other = skinFolder() + "/other.png";
    struct Step
    {
        const char* what;
        std::function<void()> change;
        QColor shown;     // invalid: no picture
        bool samePixmap;  // the pixmap of the step before
    };
    const QDateTime when = QDateTime::currentDateTime().addSecs(-3600);
    auto rewrite = [&](QRgb colour) {
        writePicture(file, {4, 4}, colour);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    };
    const Step steps[] = {
        {"first load", [&] { rewrite(qRgb(255, 0, 0)); }, QColor(255, 0, 0), false},
        {"unchanged", [] {}, QColor(255, 0, 0), true},
        {"rewritten, same size and time", [&] { rewrite(qRgb(0, 255, 0)); }, QColor(0, 255, 0), false},
        {"replaced by another file",
         [&] {
             writePicture(other, {4, 4}, qRgb(0, 0, 255));
             std::filesystem::rename(QFile::encodeName(other).toStdString(),
                                     QFile::encodeName(file).toStdString());
         },
         QColor(0, 0, 255), false},
        {"removed", [&] { QFile::remove(file); }, QColor(), false},
        {"written again", [&] { rewrite(qRgb(255, 255, 0)); }, QColor(255, 255, 0), false},
    };
    QPixmap before;
    for (const Step& s : steps) {
        s.change();
        const QPixmap pm = PictureFiles::load(file);
        if (!s.shown.isValid()) {
            EXPECT_TRUE(pm.isNull()) << s.what;
        } else {
            ASSERT_FALSE(pm.isNull()) << s.what;
            EXPECT_EQ(colourOf(pm), s.shown) << s.what;
        }
        EXPECT_EQ(!before.isNull() && pm.cacheKey() == before.cacheKey(), s.samePixmap) << s.what;
        before = pm;
    }
}

// Pictures read ahead are what a load would give: two files of one content
// share one picture, a file that is no picture stays null, and a file
// rewritten afterwards is read anew.
TEST_F(PictureFilesTest, PicturesReadAheadAreThoseALoadGives)
{
    const QString a = skinFolder() + "/ahead1.img";
    const QString b = skinFolder() + "/ahead2.img";
    const QString bad = skinFolder() + "/ahead3.img";
    // Written as the program writes a project's pictures out: by a name
    // whose ending says nothing of the format.
    const auto writeAs = [&](const QString& file, QRgb colour) {
        const QString png = skinFolder() + "/ahead.png";
        writePicture(png, {4, 4}, colour);
        QFile::remove(file);
        ASSERT_TRUE(QFile::rename(png, file));
    };
    writeAs(a, qRgb(255, 0, 0));
    QFile::copy(a, b);
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no picture");
    }
    PictureFiles::readAhead({a, b, bad, skinFolder() + "/missing.img", QString()});
    const QPixmap pa = PictureFiles::load(a);
    ASSERT_FALSE(pa.isNull());
    EXPECT_EQ(colourOf(pa), QColor(255, 0, 0));
    EXPECT_EQ(PictureFiles::load(b).cacheKey(), pa.cacheKey());
    EXPECT_TRUE(PictureFiles::load(bad).isNull());

    writeAs(a, qRgb(0, 0, 255));
    EXPECT_EQ(colourOf(PictureFiles::load(a)), QColor(0, 0, 255));
}

// Skin pictures take their format from their content and are forgotten with
// the skin caches; the same file read by its name keeps a picture of its own.
// Within a batch a path is looked at once, on this thread only; once the
// outermost batch ends, a change made meanwhile is seen again.
TEST_F(PictureFilesTest, ABatchLooksAtEachFileOnceUntilItEnds)
{
    const QString file = skinFolder() + "/batch.png";
    writePicture(file, {4, 4}, qRgb(255, 0, 0));
    {
        const FileStamp::Batch outer;
        EXPECT_EQ(colourOf(PictureFiles::load(file)), QColor(255, 0, 0));
        {
            const FileStamp::Batch inner;
            QFile::remove(file);
            writePicture(file, {8, 8}, qRgb(0, 255, 0));
            EXPECT_EQ(colourOf(PictureFiles::load(file)), QColor(255, 0, 0));
        }
        EXPECT_EQ(colourOf(PictureFiles::load(file)), QColor(255, 0, 0)) << "an inner end forgets nothing";
        FileStamp seen;
        std::thread([&] { FileStamp::of(file, seen); }).join();
        EXPECT_EQ(seen.size, QFileInfo(file).size()) << "another thread looks at the file itself";
    }
    EXPECT_EQ(colourOf(PictureFiles::load(file)), QColor(0, 255, 0));
}

TEST_F(PictureFilesTest, SkinPicturesAreReadByContentAndForgottenWithTheSkin)
{
    const QString png = skinFolder() + "/picture.png";
    writePicture(png, {3, 3}, qRgb(10, 20, 30));
    const QString lying = skinFolder() + "/picture.gif";
    ASSERT_TRUE(QFile::copy(png, lying));

    const QPixmap skin = LoadSkinPicture(skinFolder(), "picture.gif");
    ASSERT_FALSE(skin.isNull());
    EXPECT_EQ(colourOf(skin), QColor(10, 20, 30));
    EXPECT_EQ(LoadSkinPicture(skinFolder(), "PICTURE.GIF").cacheKey(), skin.cacheKey());
    invalidateSkinCaches();
    EXPECT_NE(LoadSkinPicture(skinFolder(), "picture.gif").cacheKey(), skin.cacheKey());

    const QPixmap byName = PictureFiles::load(png);
    EXPECT_EQ(colourOf(byName), QColor(10, 20, 30));
    EXPECT_EQ(PictureFiles::load(png).cacheKey(), byName.cacheKey());
    // Another file of the same content (a project opened again writes its
    // pictures anew) shares the picture; another content does not.
    const QString copy = skinFolder() + "/copy.png";
    ASSERT_TRUE(QFile::copy(png, copy));
    EXPECT_EQ(PictureFiles::load(copy).cacheKey(), byName.cacheKey());
    writePicture(copy, {3, 3}, qRgb(30, 20, 10));
    EXPECT_EQ(colourOf(PictureFiles::load(copy)), QColor(30, 20, 10));
    EXPECT_TRUE(PictureFiles::load(skinFolder()).isNull()); // a folder is no picture
    EXPECT_TRUE(PictureFiles::load(QString()).isNull());
}
