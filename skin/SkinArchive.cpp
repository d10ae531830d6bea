/*
 * Unpacks skin archives into a folder, accepts or refuses them by their descriptor, and turns to
 * the default archive when the chosen one fails. Selecting a skin and installing the default both
 * go through unpackAndAccept, which unpacks first and then reads the name and version. Files of an
 * earlier unpacking are deleted beforehand, and the skin caches are dropped before and after an
 * extraction. Folder paths and the default skin's name come from the shared application state,
 * which InstallDefaultSkin and UnZipSkinForSettings also write.
 */
#include "skin/SkinArchive.h"

#include "app/DefaultFiles.h"

#include "app/AppState.h"
#include "app/Limits.h"
#include "app/Texts.h"
#include "platform/MsgBoxEx.h"
#include "platform/PathUtil.h"
#include "platform/RegularFile.h"
#include "platform/ZipArchive.h"
#include "skin/SkinSetters.h"
#include "skin/SkinXml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <pugixml.hpp>

namespace {

const char* const DefaultSkinPassword = "MORVEQUA";

// Deletes a folder and what it holds, but only one that lies strictly inside
// the data folder: a wrong setting must never reach anything else.
void removeFolderInsideData(const QString& folder)
{
    const QString data = gl().glDataFolder;
    // Without a data folder there is nothing to measure the path against, so nothing is deleted.
    if (folder.isEmpty() || data.isEmpty())
        return;
    const QString f = PathUtil::normalize(folder);
    if (!PathUtil::isInside(data, f) || QDir::cleanPath(f) == QDir::cleanPath(data))
        return;
    QFileInfo fi(f);
    // The link test comes first because isDir follows links: the link goes, and the folder it
    // points to keeps its files.
    if (fi.isSymLink())
        QFile::remove(f);
    else if (fi.isDir())
        QDir(f).removeRecursively();
}

QString systemFolder()
{
    return PathUtil::join(gl().glDataFolder, QStringLiteral("system"));
}

QString defaultArchive()
{
    return findFileInFolder(systemFolder(), QStringLiteral("DEFAULT.zip"));
}

const QString kDescriptor = QStringLiteral("skin.xml");

// Replaces what an earlier unpacking left: the files of the folder that
// match the file specification, nothing below it and nothing through a link.
void removeUnpacked(const QString& folder, const QString& fileSpec)
{
    const QDir dir(folder);
    if (!dir.exists())
        return;
    // QDir leaves hidden entries out unless asked, and they would outlive the old skin.
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& fi : files)
        if (ZipArchive::matchesSpec(fi.fileName(), fileSpec))
            QFile::remove(fi.filePath());
}

// The file names of a skin folder the program looks for, in lower case, as
// its lookups compare them: what the descriptor names and what is looked
// for whatever the descriptor says.
QSet<QString> usedNames(const QString& descriptorPath)
{
    QSet<QString> used{kDescriptor, QStringLiteral("preview.jpg")};
    for (const char* preview : SkinPreview::all)
        used.insert(QString::fromLatin1(preview));
    pugi::xml_document doc;
    // A descriptor that does not parse leaves just the fixed names above.
    if (!doc.load_file(QFile::encodeName(descriptorPath).constData()))
        return used;
    auto name = [&used](const char* text) {
        const QString flat = ZipArchive::flatName(QString::fromUtf8(text).trimmed()).toLower();
        if (flat.isEmpty() || flat.size() > 255)
            return;
        // For the value "led" the set gains led, led.gif, leds.gif, ledm.gif and ledl.gif. Values
        // that are no file names are added too; they merely match no entry of the archive.
        used.insert(flat);
        // A state picture: the name with its size letter, or none, and ".gif".
        for (const char* ending : {".gif", "s.gif", "m.gif", "l.gif"})
            used.insert(flat + QLatin1String(ending));
    };
    for (pugi::xml_node n = doc.first_child(); n;) {
        // File names may stand in element text or in attributes, so both are gathered; comments
        // are passed over.
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata)
            name(n.value());
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
            name(a.value());
        // Depth first, without recursion.
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        // Climbs to the nearest ancestor that has a next sibling. After the last node the climb
        // passes the document itself, n becomes null and the loop ends.
        while (n && !n.next_sibling())
            n = n.parent();
        if (n)
            n = n.next_sibling();
    }
    return used;
}

// Unpacks an archive into the working folder and checks the result.
bool unpackAndAccept(const QString& archive, const QString& folder, QString& name)
{
    // The text is dropped here: callers learn just that the archive failed and choose what comes
    // next.
    QString error;
    if (!UnpackSkin(archive, folder, error))
        return false;
    const QString descriptor = findFileInFolder(folder, kDescriptor);
    return !descriptor.isEmpty() && ReadSkinInfo(descriptor, name);
}

} // namespace

QByteArray skinArchivePassword()
{
    // Read at each call; an environment variable that is set but empty counts as not set.
    const QByteArray env = qgetenv("CUSTOVAR_SKIN_PASSWORD");
    return env.isEmpty() ? QByteArray(DefaultSkinPassword) : env;
}

// Succeeds only for a descriptor with the expected root element and an accepted VERSION. skinName
// is written as soon as NAME is met, so it may have changed even when the result is false; without
// a NAME it keeps its old value.
bool ReadSkinInfo(const QString& descriptorPath, QString& skinName)
{
    if (descriptorPath.isEmpty() || !QFileInfo(descriptorPath).isFile())
        return false;
    pugi::xml_document doc;
    // A document that does not parse counts as empty.
    if (!doc.load_file(QFile::encodeName(descriptorPath).constData()))
        return false;
    const pugi::xml_node root = doc.document_element();
    if (!root || SkinXml::upperName(root) != QLatin1String("TARVENIX_SKIN"))
        return false;
    bool haveVersion = false, accepted = false;
    SkinXml::forEachElement(root, [&](const pugi::xml_node& c) {
        if (SkinXml::is(c, "NAME")) {
            skinName = SkinXml::text(c);
        } else if (SkinXml::is(c, "VERSION")) {
            // A descriptor without this element is refused. Versions 2.9 and 3.1 pass and 4.0 does
            // not; if the element occurs twice, the later one decides.
            haveVersion = true;
            const QStringList parts = SkinXml::text(c).split(QLatin1Char('.'));
            const double major = SkinXml::number(parts.value(0));
            const double minor = SkinXml::number(parts.value(1));
            accepted = major < 3 || (major == 3 && minor >= 0);
        }
    });
    return haveVersion && accepted;
}

bool UnZipFile(const QString& destination, const QString& archive, const QByteArray& password,
               const QString& fileSpec, QString& error)
{
    // Both checks come before the deletion, so a missing archive or an unusable destination leaves
    // the files already there untouched.
    if (archive.isEmpty() || !QFileInfo(archive).isFile()) {
        error = GetResString(451);
        return false;
    }
    const QString dest = PathUtil::normalize(destination.trimmed());
    if (dest.isEmpty() || QDir::cleanPath(dest) == QLatin1String("/")) {
        error = GetResString(1535);
        return false;
    }
    removeUnpacked(dest, fileSpec);
    invalidateSkinCaches();
    const ZipArchive::Result r = ZipArchive::extract(archive, dest, password, fileSpec);
    // Dropped again before the result is looked at, since a failed extraction may also have
    // written files.
    invalidateSkinCaches();
    if (!r.ok) {
        error = GetResString(1535);
        return false;
    }
    return true;
}

// Unpacks in two passes, the descriptor first and then the files it leads to, so entries that no
// lookup would ask for are not written. On failure, files already written stay in the folder;
// error is set only then.
bool UnpackSkin(const QString& archive, const QString& folder, QString& error)
{
    const QString dest = PathUtil::normalize(folder.trimmed());
    if (dest.isEmpty() || QDir::cleanPath(dest) == QLatin1String("/")) {
        error = GetResString(1535);
        return false;
    }
    if (archive.isEmpty() || !QFileInfo(archive).isFile()) {
        error = GetResString(451);
        return false;
    }
    removeUnpacked(dest, QStringLiteral("*.*"));
    invalidateSkinCaches();
    // The archive is read through one descriptor for both passes.
    const RegularFile file(archive);
    const ZipArchive::Source source(file, archive);
    const QByteArray password = skinArchivePassword();
    auto isDescriptor = [](const QString& flat) {
        return flat.compare(kDescriptor, Qt::CaseInsensitive) == 0;
    };
    // Takes the descriptor alone, because its content decides what the second pass may write.
    ZipArchive::Result r =
        ZipArchive::extract(source, dest, password, isDescriptor, {FileBounds::SkinDescriptor, -1});
    const QString descriptor = findFileInFolder(dest, kDescriptor);
    // An archive without a descriptor can still extract without error, so the file itself is
    // looked for as well; the same test decides the result below.
    if (r.ok && !descriptor.isEmpty()) {
        const QSet<QString> used = usedNames(descriptor);
        // The descriptor counts towards the whole skin's bound: with a bound of 1000 bytes and a
        // descriptor of 40, 960 would be left for the rest.
        const qint64 left = FileBounds::Skin - QFileInfo(descriptor).size();
        r = ZipArchive::extract(source, dest, password,
                                [&](const QString& flat) {
                                    // The set holds lower-case names, hence the conversion; the
                                    // descriptor is left out because the first pass wrote it.
                                    return !isDescriptor(flat) && used.contains(flat.toLower());
                                },
                                {FileBounds::Picture, left});
    }
    invalidateSkinCaches();
    if (!r.ok || descriptor.isEmpty()) {
        error = GetResString(1535);
        return false;
    }
    return true;
}

// Fills the working folder with the named skin or, failing that, the default one. skinName goes
// both ways: a skin found by name keeps the caller's spelling, while the default returns the name
// in its descriptor. defaultUsed is also true when the default was what the caller asked for.
// False means that neither archive could be used.
bool UnZipSkin(QString& skinName, bool& defaultUsed)
{
    AppState& st = gl();
    defaultUsed = false;
    const QString work = st.glSkinFolder;
    removeFolderInsideData(work);

    // An empty default name must not match, or an empty skinName would be taken for the default
    // skin.
    const bool namedDefault = !st.glDefaultSkinName.isEmpty() &&
                              skinName.compare(st.glDefaultSkinName, Qt::CaseInsensitive) == 0;
    if (namedDefault) {
        skinName = st.glDefaultSkinName;
    } else {
        const QDir skins(
            PathUtil::resolve(PathUtil::join(st.glDataFolder, QStringLiteral("skin"))));
        if (skins.exists()) {
            // The search goes by file name, not by the name in the descriptor: "blue" becomes
            // "BLUE.ZIP" and finds Blue.zip as well as blue.ZIP.
            const QString wanted = skinName.toUpper() + QStringLiteral(".ZIP");
            const QFileInfoList files = skins.entryInfoList(QDir::Files, QDir::Name);
            for (const QFileInfo& fi : files) {
                if (fi.fileName().toUpper() != wanted)
                    continue;
                // Filled by the check and then dropped, so the caller keeps the name under which
                // the archive can be found again.
                QString name;
                if (unpackAndAccept(fi.filePath(), work, name))
                    return true;
                break; // only the first file with the name is tried
            }
        }
    }

    // A refused archive may have left files behind, which must not mix with those of the default
    // skin.
    removeFolderInsideData(work);
    const QString archive = defaultArchive();
    QString name;
    if (!archive.isEmpty() && unpackAndAccept(archive, work, name)) {
        skinName = name;
        defaultUsed = true;
        return true;
    }
    return false;
}

// Unpacks the default archive into the system folder and records the name its descriptor gives.
// UnZipSkin and AvailableSkins recognise the default by that name, so this belongs before them. On
// failure the recorded name stays as it was.
bool InstallDefaultSkin()
{
    AppState& st = gl();
    const QString archive = defaultArchive();
    if (archive.isEmpty())
        return false;
    // "SKIN" and "skin" name the same folder: remove whichever spelling exists.
    const QString folder =
        PathUtil::resolve(PathUtil::join(systemFolder(), QStringLiteral("SKIN")));
    removeFolderInsideData(folder);
    const QString target = PathUtil::join(systemFolder(), QStringLiteral("SKIN"));
    QString name;
    if (!unpackAndAccept(archive, target, name))
        return false;
    st.glDefaultSkinName = name;
    return true;
}

void UnZipSkinForSettings(const QString& skinName)
{
    QString name = skinName; // the caller's text may be the state's own
    const QString chosen = skinName;
    // If "Blue" cannot be read and the default "Classic" is unpacked instead, name comes back as
    // "Classic" and the message names "Blue". Choosing the default itself shows no message, and
    // neither does a failure of both archives.
    bool defaultUsed = false;
    const bool unpacked = UnZipSkin(name, defaultUsed);
    // The user learns which chosen skin could not be read, not only that
    // the look is the default one.
    if (unpacked && defaultUsed && chosen.compare(name, Qt::CaseInsensitive) != 0)
        MsgBoxEx(SkinNotReadText(chosen), MsgBox::Information, GetResString(102));
    // Stored even when nothing was unpacked; name then still holds the chosen skin.
    gl().glSkinDefault = name;
}

QString SkinNotReadText(const QString& skinName)
{
    return GetResString(1541) + QLatin1Char('\n') + skinName;
}

// Lists the default skin first, if its name is known, then the archives sorted without regard to
// case.
QStringList AvailableSkins()
{
    const AppState& st = gl();
    QStringList skins;
    if (!st.glDefaultSkinName.isEmpty())
        skins << st.glDefaultSkinName;
    const QDir folder(PathUtil::resolve(PathUtil::join(st.glDataFolder, QStringLiteral("skin"))));
    QStringList archives;
    for (const QFileInfo& fi : folder.entryInfoList(QDir::Files, QDir::Name)) {
        if (fi.suffix().compare(QLatin1String("zip"), Qt::CaseInsensitive) != 0)
            continue;
        // Cuts only the last ending: "night.v2.zip" gives "night.v2", to which UnZipSkin adds
        // ".ZIP" to find the file again.
        const QString name = fi.completeBaseName();
        // Names differing just in case give one entry, as UnZipSkin would try only the first such
        // file. An archive named like the default is left out, since that name leads to the
        // default archive.
        if (!name.isEmpty() && !skins.contains(name, Qt::CaseInsensitive) &&
            !archives.contains(name, Qt::CaseInsensitive))
            archives << name;
    }
    std::sort(archives.begin(), archives.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return skins + archives;
}

void DeleteSkinFolders()
{
    // Removes the working copy and the unpacked default; the caches are dropped last, once the
    // files are gone.
    removeFolderInsideData(gl().glSkinFolder);
    removeFolderInsideData(
        PathUtil::resolve(PathUtil::join(systemFolder(), QStringLiteral("skin"))));
    invalidateSkinCaches();
}

void installDefaultSkinHooks()
{
    // The lambdas capture nothing, so they stay valid however long the hooks are kept.
    setDefaultSkinHooks(
        {[](const QString& archive, const QString& folder, QString& error) {
             return UnpackSkin(archive, folder, error);
         },
         [](const QString& descriptor, QString& name) { return ReadSkinInfo(descriptor, name); }});
}
