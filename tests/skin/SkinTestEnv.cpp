/*
 * Gives skin tests a program home with the core started, and writes the descriptors and pictures
 * they need. Every descriptor goes through one helper that drops the skin caches after writing, so
 * a test can replace a skin halfway and have it read again. Recorder flattens the calls it
 * received into strings that a test can compare in one go.
 */
#include "tests/skin/SkinTestEnv.h"

#include "skin/SkinSetters.h"

#include <QDir>

void SkinTest::SetUp()
{
    TestHome::SetUp();
    startProgramCore();
    invalidateSkinCaches();
}

void SkinTest::TearDown()
{
    // Dropped again here so that nothing read from this test's folders reaches the next test.
    invalidateSkinCaches();
    TestHome::TearDown();
}

namespace {
void writeDescriptor(const QString& folder, const QByteArray& xml)
{
    QDir().mkpath(folder);
    QFile f(folder + "/skin.xml");
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml);
    f.close();
    invalidateSkinCaches();
}
} // namespace

void SkinTest::writeCurrentSkin(const QByteArray& xml)
{
    writeDescriptor(skinFolder(), xml);
}

void SkinTest::writeDefaultSkin(const QByteArray& xml)
{
    writeDescriptor(defaultFolder(), xml);
}

QByteArray SkinTest::descriptor(const QByteArray& body, const QByteArray& version)
{
    return "<?xml version=\"1.0\"?>\n<TARVENIX_SKIN><NAME>Test</NAME><VERSION>" + version +
           "</VERSION><synoptic>" + body + "</synoptic></TARVENIX_SKIN>\n";
}

void SkinTest::writePicture(const QString& file, QSize size, QRgb colour)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    QDir().mkpath(QFileInfo(file).absolutePath());
    ASSERT_TRUE(img.save(file));
}

// The number of fields follows each call's own argCount: 5 gives five fields, 7 adds the
// great-grandparent tag and the object id.
QStringList Recorder::lines() const
{
    QStringList out;
    for (const SkinProp& p : calls) {
        QStringList f{p.NamePrp, QString::number(p.TypePrp), p.ValuePrp.toString(), p.ParentTag,
                      p.ParentParentTag};
        if (p.argCount >= 6)
            f << p.ParentParentParentTag;
        if (p.argCount >= 7)
            f << QString::number(p.ID_OBJECT);
        if (p.argCount >= 8)
            f << p.MyImage;
        out << f.join('|');
    }
    return out;
}
