#include "project/PictureStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PictureStoreTest : public ::testing::Test
{
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString p = dir.filePath(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return p;
    }
    QByteArray exported(const Controllo& r, PictureSlot s)
    {
        QByteArray out;
        EXPECT_TRUE(PictureStore::ExportBinData(side, r, out, s));
        return out;
    }

    QTemporaryDir dir;
    QString side = dir.filePath("~qvside.tmp");
    Controlli reg;
};

} // namespace

TEST_F(PictureStoreTest, ImportedBytesSurviveRewritesAndReordering)
{
    Controllo* img1 = reg.Add("imageW1", true);
    Controllo* img2 = reg.Add("imageW2", true);
    const QByteArray a(3000, 'a'), b("second picture"), c(17, '\0');

    ASSERT_TRUE(PictureStore::ImportBinData(write("a.png", a), side, *img1, reg));
    ASSERT_TRUE(PictureStore::ImportBinData(write("b.gif", b), side, *img2, reg, PictureSlot::D));
    ASSERT_TRUE(PictureStore::ImportBinData(write("c.bmp", c), side, *img1, reg, PictureSlot::B));

    EXPECT_EQ(img1->slot(PictureSlot::Plain).TipoRes, 1);
    EXPECT_EQ(img1->slot(PictureSlot::Plain).LenFile, 3000);
    EXPECT_TRUE(img1->slot(PictureSlot::Plain).Data.isEmpty()); // released once written
    EXPECT_EQ(QFile(side).size(), 3000 + b.size() + 17);

    // Reordering the registry and rewriting moves the runs, not the bytes.
    reg.Move("imageW1", true);
    ASSERT_TRUE(PictureStore::WriteSideFile(side, reg));
    EXPECT_EQ(img1->slot(PictureSlot::Plain).StartB, 0);
    EXPECT_EQ(exported(*img1, PictureSlot::Plain), a);
    EXPECT_EQ(exported(*img1, PictureSlot::B), c);
    EXPECT_EQ(exported(*img2, PictureSlot::D), b);

    // Removing a record drops its bytes from the next side file.
    reg.Remove("imageW2");
    ASSERT_TRUE(PictureStore::WriteSideFile(side, reg));
    EXPECT_EQ(QFile(side).size(), 3000 + 17);
    EXPECT_EQ(exported(*img1, PictureSlot::B), c);
}

TEST_F(PictureStoreTest, FailuresChangeNothing)
{
    Controllo* r = reg.Add("imageW1", true);
    ASSERT_TRUE(PictureStore::ImportBinData(write("a.png", "abc"), side, *r, reg));

    // No path, a missing source, an empty slot.
    EXPECT_FALSE(PictureStore::ImportBinData("", side, *r, reg));
    EXPECT_FALSE(PictureStore::ImportBinData(dir.filePath("missing.png"), side, *r, reg));
    QByteArray out("stale");
    EXPECT_FALSE(PictureStore::ExportBinData(side, *r, out, PictureSlot::C));
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(exported(*r, PictureSlot::Plain), "abc");

    // A side file that cannot be written keeps the record as it was.
    const QString badSide = dir.filePath("no/such/folder/side.tmp");
    EXPECT_FALSE(PictureStore::ImportBinData(write("b.png", "xyz"), badSide, *r, reg, PictureSlot::B));
    EXPECT_EQ(r->slot(PictureSlot::B).LenFile, 0);
    EXPECT_TRUE(r->slot(PictureSlot::B).Data.isEmpty());
    // Nor one whose bytes cannot be stored (a full disk).
    if (QFile::exists("/dev/full")) {
        EXPECT_FALSE(PictureStore::ImportBinData(write("b.png", "xyz"), "/dev/full", *r, reg, PictureSlot::B));
        EXPECT_EQ(r->slot(PictureSlot::B).LenFile, 0);
        EXPECT_TRUE(r->slot(PictureSlot::B).Data.isEmpty());
    }

    // A side file cut short: the slot it no longer holds reads as nothing
    // and the next rewrite empties it.
    QFile::resize(side, 1);
    EXPECT_FALSE(PictureStore::ExportBinData(side, *r, out));
    ASSERT_TRUE(PictureStore::WriteSideFile(side, reg));
    EXPECT_EQ(r->slot(PictureSlot::Plain).LenFile, 0);
    EXPECT_EQ(r->slot(PictureSlot::Plain).TipoRes, 0);
}
