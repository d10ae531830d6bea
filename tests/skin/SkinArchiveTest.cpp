/*
 * Checks how skin archives are judged and unpacked, and when the default skin takes their place.
 * The fixture writes password-protected archives into the test's data folder; the tests unpack
 * them and look at the files on disk, the name handed back and the name in the unpacked
 * descriptor. Tests that expect a fallback install a default skin first. The password variable and
 * the text look-up hold for the whole process, so set-up and tear-down both set them.
 */
#include "skin/SkinArchive.h"
#include "app/Texts.h"
#include "platform/ZipArchive.h"
#include "tests/common/MemoryUse.h"
#include "tests/common/ZipBombs.h"
#include "tests/skin/SkinTestEnv.h"

#include <QDir>
#include <QFileInfo>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

class SkinArchiveTest : public SkinTest
{
protected:
    void SetUp() override
    {
        SkinTest::SetUp();
        // A value inherited from the environment would change the password that the archives are
        // written and opened with.
        qunsetenv("CUSTOVAR_SKIN_PASSWORD");
        // Each text becomes "T" and its number, so a test can tell which message was given without
        // depending on its wording.
        setTextLookup([](int id) { return QStringLiteral("T%1").arg(id); });
    }
    void TearDown() override
    {
        setTextLookup({});
        qunsetenv("CUSTOVAR_SKIN_PASSWORD");
        SkinTest::TearDown();
    }
    static QByteArray info(const QByteArray& name, const QByteArray& version)
    {
        // The name is written with a space on either side; ReadSkinInfo has to give it back
        // without them, as the check on "My Skin" shows.
        return "<TARVENIX_SKIN><NAME> " + name + " </NAME><VERSION>" + version +
               "</VERSION></TARVENIX_SKIN>";
    }
    // A skin archive of the data folder (or any path), with the skin password.
    QString makeArchive(const QString& file, const QByteArray& descriptor,
                        const QByteArray& password = {})
    {
        ZipArchive::Writer w(file);
        // An empty descriptor leaves skin.xml out, which gives an archive that holds only the
        // preview. An empty password stands for the current skin password, so the archive follows
        // the environment variable at the time of the call.
        if (!descriptor.isEmpty())
            w.add("skin.xml", descriptor, password.isEmpty() ? skinArchivePassword() : password);
        w.add("Preview.jpg", "jpg", password.isEmpty() ? skinArchivePassword() : password);
        // Not a fatal assertion, because those can only be used in functions that return void.
        EXPECT_TRUE(w.commit().ok);
        return file;
    }
    QString data(const QString& rel) const { return gl().glDataFolder + "/" + rel; }
    void installDefault(const QByteArray& name = "Standard")
    {
        makeArchive(data("system/DEFAULT.zip"), info(name, "3.0"));
        ASSERT_TRUE(InstallDefaultSkin());
    }
    // Reads the descriptor that now lies in the skin folder, so it tells which archive was really
    // unpacked, whatever name the caller got back.
    QString currentName() const
    {
        QString n;
        ReadSkinInfo(skinFolder() + "/skin.xml", n);
        return n;
    }
};

TEST_F(SkinArchiveTest, ReadSkinInfoVersionRules)
{
    // The major version decides: 2.5 and 3.2 pass, 4.0 does not, and a missing or malformed
    // version is refused. Element names match in any letter case. Of several version elements the
    // last one counts, so 4.0 followed by 3.0 is accepted and 3.0 followed by 4.1 is refused.
    struct Case
    {
        QByteArray xml;
        bool accepted;
    } cases[] = {
        {info("A", "3.0"), true},
        {info("A", "2.9"), true},
        {info("A", "3.2"), true},
        {info("A", "2.5"), true},
        {info("A", "3"), true},
        {info("A", "4.0"), false},
        {info("A", "3.-1"), false},
        {"<TARVENIX_SKIN><NAME>A</NAME></TARVENIX_SKIN>", false},
        {"<TARVENIX_SKIN><VERSION>4.0</VERSION><version>3.0</version></TARVENIX_SKIN>", true},
        {"<TARVENIX_SKIN><VERSION>3.0</VERSION><VERSION>4.1</VERSION></TARVENIX_SKIN>", false},
        {"<tarvenix_skin><Version> 2.0 </Version></tarvenix_skin>", true},
        {"<OTHER_SKIN><VERSION>3.0</VERSION></OTHER_SKIN>", false},
        {"<TARVENIX_SKIN><VERSION>3.0", false},
    };
    for (const auto& c : cases) {
        const QString f = writeFile("d.xml", c.xml);
        QString name;
        EXPECT_EQ(ReadSkinInfo(f, name), c.accepted) << c.xml.toStdString();
    }
    QString name;
    EXPECT_TRUE(ReadSkinInfo(writeFile("d.xml", info("My Skin", "3.0")), name));
    EXPECT_EQ(name, "My Skin");
    EXPECT_FALSE(ReadSkinInfo(path("missing.xml"), name));
}

TEST_F(SkinArchiveTest, UnZipFileRefusesWhatItMustNotDo)
{
    QString err;
    // The message tells the cases apart: T451 for an archive that is not there, T1535 for an empty
    // destination or a wrong password.
    EXPECT_FALSE(UnZipFile(path("dest"), path("none.zip"), "x", "*.*", err));
    EXPECT_EQ(err, "T451");

    const QString good = makeArchive(path("good.zip"), info("A", "3.0"));
    EXPECT_FALSE(UnZipFile("", good, skinArchivePassword(), "*.*", err));
    EXPECT_EQ(err, "T1535");
    EXPECT_FALSE(UnZipFile(path("dest"), good, "WRONG", "*.*", err));
    EXPECT_EQ(err, "T1535");

    // An entry that climbs out of the folder.
    const QString evil = path("evil.zip");
    {
        QuaZip zip(evil);
        ASSERT_TRUE(zip.open(QuaZip::mdCreate));
        for (const char* n : {"../escaped.txt", "skin.xml"}) {
            QuaZipFile f(&zip);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly, QuaZipNewInfo(n),
                               skinArchivePassword().constData(), 0));
            f.write("x");
            f.close();
        }
    }
    // The destination is box/dest, so the entry "../escaped.txt" would land in box; that is where
    // the next check looks for it.
    EXPECT_FALSE(UnZipFile(path("box/dest"), evil, skinArchivePassword(), "*.*", err));
    EXPECT_FALSE(QFileInfo::exists(path("box/escaped.txt")));

    // Only files of the destination that match the file specification go first.
    writeFile("dest2/old.gif", "old");
    writeFile("dest2/keep.txt", "keep");
    writeFile("dest2/sub/inner.gif", "inner");
    writeFile("beside.gif", "beside");
    // Only old.gif goes: keep.txt does not match the pattern, inner.gif lies in a subfolder and
    // beside.gif lies outside the destination.
    EXPECT_TRUE(UnZipFile(path("dest2"), good, skinArchivePassword(), "*.gif", err));
    EXPECT_FALSE(QFileInfo::exists(path("dest2/old.gif")));
    EXPECT_TRUE(QFileInfo::exists(path("dest2/keep.txt")));
    EXPECT_TRUE(QFileInfo::exists(path("dest2/sub/inner.gif")));
    EXPECT_TRUE(QFileInfo::exists(path("beside.gif")));
    EXPECT_TRUE(UnZipFile(path("dest2"), good, skinArchivePassword(), "*.*", err));
    EXPECT_TRUE(QFileInfo::exists(path("dest2/skin.xml")));
}

TEST_F(SkinArchiveTest, TheDefaultSkinIsInstalledAtStart)
{
    EXPECT_FALSE(InstallDefaultSkin()); // no archive yet
    // A leftover in the default skin's folder, which the installation has to clear before the new
    // files arrive.
    writeFile("commondata/Custovar/Custovar10_0100/system/SKIN/stale.gif", "x");
    installDefault("Standard");
    EXPECT_EQ(gl().glDefaultSkinName, "Standard");
    EXPECT_TRUE(QFileInfo::exists(defaultFolder() + "/skin.xml"));
    EXPECT_FALSE(QFileInfo::exists(defaultFolder() + "/stale.gif"));

    // A default archive that is not accepted leaves the name as it was.
    makeArchive(data("system/DEFAULT.zip"), info("Later", "4.0"));
    EXPECT_FALSE(InstallDefaultSkin());
    EXPECT_EQ(gl().glDefaultSkinName, "Standard");
}

TEST_F(SkinArchiveTest, UnZipSkinChoosesTheSkinOrTheDefault)
{
    // The default skin is known by the name in its descriptor, "Standard", and not by its file
    // name DEFAULT.zip.
    installDefault("Standard");
    makeArchive(data("skin/Blue.ZiP"), info("Blue", "3.2"));
    makeArchive(data("skin/Future.zip"), info("Future", "4.0"));
    makeArchive(data("skin/Empty.zip"), {});
    writeFile("commondata/Custovar/Custovar10_0100/skin/Plain", "x");
    makeArchive(data("skin/Plain.zip.bak"), info("Plain", "3.0"));

    struct Case
    {
        QString asked;
        bool ok;
        bool defaultUsed;
        QString name;
        QString unpacked;
    } cases[] = {
        {"blue", true, false, "blue", "Blue"},            // found whatever the letter case
        {"STANDARD", true, true, "Standard", "Standard"}, // the default by name
        {"Missing", true, true, "Standard", "Standard"},
        {"Future", true, true, "Standard", "Standard"}, // a later major version
        {"Empty", true, true, "Standard", "Standard"},  // no descriptor
        {"Plain", true, true, "Standard", "Standard"},  // neither "Plain" nor "Plain.zip.bak" match
    };
    for (const auto& c : cases) {
        // The name goes in as asked and is replaced only when the default skin is used. For "blue"
        // it stays "blue", although the descriptor says "Blue".
        QString name = c.asked;
        // Starts as the opposite of the expected value, so a call that leaves the flag untouched
        // fails the check.
        bool used = !c.defaultUsed;
        EXPECT_EQ(UnZipSkin(name, used), c.ok) << c.asked.toStdString();
        EXPECT_EQ(used, c.defaultUsed) << c.asked.toStdString();
        EXPECT_EQ(name, c.name) << c.asked.toStdString();
        EXPECT_EQ(currentName(), c.unpacked) << c.asked.toStdString();
    }

    // The settings hook keeps the corrected name as the current skin and
    // says which chosen skin could not be read.
    const struct
    {
        const char* asked;
        const char* current;
        bool told;
    } starts[] = {{"Missing", "Standard", true},
                  {"Future", "Standard", true},
                  {"Blue", "Blue", false},
                  {"standard", "Standard", false}};
    for (const auto& c : starts) {
        // The messages of the case before must not count for this one. Asking for "standard" shows
        // none, since the default skin was then the one chosen.
        shown.clear();
        UnZipSkinForSettings(QLatin1String(c.asked));
        EXPECT_EQ(gl().glSkinDefault, QLatin1String(c.current)) << c.asked;
        // Fatal, because shown[0] is read below when a message is expected.
        ASSERT_EQ(shown.size(), c.told ? 1 : 0) << c.asked;
        if (c.told) {
            EXPECT_EQ(shown[0].prompt, QStringLiteral("T1541\n") + QLatin1String(c.asked));
            EXPECT_EQ(shown[0].title, QStringLiteral("T102"));
        }
    }
}

TEST_F(SkinArchiveTest, WithoutAnyArchiveNothingIsUnpacked)
{
    writeFile("commondata/Custovar/Custovar10_0100/skin/skinw/old.xml", "x");
    QString name = "Anything";
    // Starts as true, so the check below proves that the call writes the flag even when it fails.
    bool used = true;
    EXPECT_FALSE(UnZipSkin(name, used));
    EXPECT_FALSE(used);
    EXPECT_EQ(name, "Anything");
    // The folder has to be gone after a failed call too, so that no skin unpacked earlier remains
    // in it.
    EXPECT_FALSE(QFileInfo::exists(skinFolder()));
}

TEST_F(SkinArchiveTest, ThePasswordIsASetting)
{
    EXPECT_EQ(skinArchivePassword(), "MORVEQUA");
    // The variable is read at each call and not kept from the first one, so the change takes
    // effect at once.
    qputenv("CUSTOVAR_SKIN_PASSWORD", "other-secret");
    EXPECT_EQ(skinArchivePassword(), "other-secret");
    makeArchive(data("system/DEFAULT.zip"), info("Other", "3.0"), "other-secret");
    EXPECT_TRUE(InstallDefaultSkin());
    qunsetenv("CUSTOVAR_SKIN_PASSWORD");
    EXPECT_FALSE(InstallDefaultSkin()); // the built-in value no longer opens it
}

// What a skin can use is its descriptor, its preview and the pictures its
// descriptor names (a state picture's name with its size letter and ".gif"
// after it), and the previews of the property window; nothing else of the
// archive is unpacked. A picture past the bound refuses the skin.
TEST_F(SkinArchiveTest, OnlyTheDescriptorAndThePicturesItNamesAreUnpacked)
{
    installDefault("Standard");
    // Three ways of naming a picture: a state name without size or ending, a full file name as
    // text, and an IMAGE attribute. The spaces around lamp_off and the capitals of Banner.GIF must
    // not keep the files from being found.
    const QByteArray named = descriptor(
        "<actuator><ON TYPE=\"1\">lamp_on</ON><OFF TYPE=\"1\"> lamp_off </OFF></actuator>"
        "<banner><SX_PART><Picture TYPE=\"5\">Banner.GIF</Picture>"
        "<LEFT_ALIGNMENTOIMG TYPE=\"6\" "
        "IMAGE=\"part.jpg\">10</LEFT_ALIGNMENTOIMG></SX_PART></banner>");
    const QByteArray password = skinArchivePassword();
    auto write = [&](const QString& file, const QList<QPair<QString, qint64>>& zeros) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QuaZip zip(file);
        ASSERT_TRUE(ZipBombs::create(zip));
        ASSERT_TRUE(ZipBombs::addEntry(zip, "skin/skin.xml", named, password));
        // Each entry holds its own name as content, so a file read back shows which entry it came
        // from.
        for (const char* n : {"Preview.jpg", "lamp_onS.gif", "lamp_onM.gif", "lamp_onL.gif",
                              "lamp_on.gif", "lamp_off.gif", "banner.gif", "pics/part.jpg",
                              "attuatore_acceso.gif", "unused.gif", "notes.txt"})
            ASSERT_TRUE(ZipBombs::addEntry(zip, n, n, password));
        for (const auto& z : zeros)
            ASSERT_TRUE(ZipBombs::addZeros(zip, z.first, z.second));
        zip.close();
        ASSERT_EQ(zip.getZipError(), 0);
    };
    constexpr qint64 MB = MemoryUse::MB;
    // Neither large entry is wanted: filler.bin is named nowhere, and X is not one of the size
    // letters S, M and L. They have to be skipped, not make the skin fail.
    write(data("skin/Pics.zip"), {{"filler.bin", 300 * MB}, {"lamp_onX.gif", 300 * MB}});
    QString name = "Pics";
    bool used = true;
    {
        // The block limits the measurement to this one call. The archive unpacks to more than 600
        // MB, so a peak below 64 MB shows that the large entries are not held in memory.
        const MemoryUse memory;
        ASSERT_TRUE(UnZipSkin(name, used));
        if (MemoryUse::measurable()) {
            EXPECT_LT(memory.peakAbove(), 64 * MB);
        }
    }
    EXPECT_FALSE(used);
    EXPECT_EQ(name, "Pics");
    QStringList files = QDir(skinFolder()).entryList(QDir::Files);
    files.sort(Qt::CaseInsensitive);
    // The files arrive without the folders they had in the archive, as skin.xml and part.jpg show.
    // attuatore_acceso.gif is kept as a preview of the property window although the descriptor
    // does not name it; unused.gif and notes.txt are left out.
    EXPECT_EQ(files, QStringList({"attuatore_acceso.gif", "banner.gif", "lamp_off.gif",
                                  "lamp_on.gif", "lamp_onL.gif", "lamp_onM.gif", "lamp_onS.gif",
                                  "part.jpg", "Preview.jpg", "skin.xml"}));
    EXPECT_EQ(readFile(skinFolder() + "/lamp_onM.gif"), "lamp_onM.gif");

    // A named picture larger than a picture may be: the default skin instead.
    write(data("skin/Huge.zip"), {{"lamp_offS.gif", 300 * MB}});
    name = "Huge";
    {
        const MemoryUse memory;
        // The call still succeeds, because the default skin takes the place of the refused one.
        ASSERT_TRUE(UnZipSkin(name, used));
        if (MemoryUse::measurable()) {
            EXPECT_LT(memory.peakAbove(), 64 * MB);
        }
    }
    EXPECT_TRUE(used);
    EXPECT_EQ(name, "Standard");
    EXPECT_EQ(currentName(), "Standard");
    EXPECT_FALSE(QFileInfo::exists(skinFolder() + "/lamp_offS.gif"));
}
