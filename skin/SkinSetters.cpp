/*
 * Turns the text values of a skin descriptor into typed values and writes them to object members
 * or grid cells. SetPropByType and SetCellByType both convert through convertSkinValue first; the
 * former then hands over to assignByName, which adapts the value to the member's type. Picture
 * values go through LoadSkinPicture and findFileInFolder, which keeps one listing per folder.
 * Those listings are shared by all callers and last until the folder's stamp changes or
 * invalidateSkinCaches moves the generation on.
 */
#include "skin/SkinSetters.h"

#include "app/AppState.h"
#include "platform/FileStamp.h"
#include "platform/FlexGrid.h"
#include "platform/MemberTable.h"
#include "platform/PathUtil.h"
#include "platform/WinColor.h"
#include "skin/PictureFiles.h"
#include "skin/SkinXml.h"
#include "skin/Twips.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QMetaProperty>
#include <QPixmapCache>

#include <atomic>
#include <cmath>

namespace {

// Starts at 1 while a new FolderIndex starts at 0, so an entry just created by findFileInFolder
// counts as out of date and is filled before use.
std::atomic<quint64> g_generation{1};

// The listing of one folder, usable only while both its generation and its stamp still match.
struct FolderIndex
{
    quint64 generation = 0;
    FileStamp stamp;
    QHash<QString, QString> names; // lower case -> name on disk
};

QHash<QString, FolderIndex>& folderIndexes()
{
    static QHash<QString, FolderIndex> h;
    return h;
}

} // namespace

quint64 skinCacheGeneration()
{
    return g_generation.load();
}

void invalidateSkinCaches()
{
    // Raising the number reaches caches held elsewhere that compare skinCacheGeneration(); the
    // ones below are emptied directly. QPixmapCache belongs to the whole application, so pixmaps
    // cached there by other code go too.
    ++g_generation;
    folderIndexes().clear();
    PictureFiles::clear();
    QPixmapCache::clear();
}

QString findFileInFolder(const QString& folder, const QString& fileName)
{
    const QString name = PathUtil::fileName(fileName);
    if (folder.isEmpty() || !PathUtil::isPlainFileName(name))
        return {};
    const QString dir = PathUtil::resolve(folder);
    // The spelling as given is tried first, which spares the listing and lets an exact match win
    // over a name that differs only in case.
    const QString exact = dir + QLatin1Char('/') + name;
    if (QFileInfo(exact).isFile())
        return exact;
    FileStamp stamp;
    if (!FileStamp::of(dir, stamp) || !stamp.directory)
        return {};
    // Keyed by the resolved folder, so different spellings that resolve to the same path share one
    // listing.
    FolderIndex& idx = folderIndexes()[dir];
    if (idx.generation != skinCacheGeneration() || idx.stamp != stamp) {
        idx.generation = skinCacheGeneration();
        idx.stamp = stamp;
        idx.names.clear();
        const QStringList files = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
        // Where two names differ only in case, the first one listed keeps the entry.
        for (const QString& f : files)
            if (!idx.names.contains(f.toLower()))
                idx.names.insert(f.toLower(), f);
    }
    const auto it = idx.names.constFind(name.toLower());
    return it == idx.names.constEnd() ? QString() : dir + QLatin1Char('/') + *it;
}

QString defaultSkinFolder()
{
    return PathUtil::resolve(PathUtil::join(gl().glDataFolder, QStringLiteral("system/skin")));
}

namespace {

QPixmap loadPictureFile(const QString& path)
{
    return PictureFiles::load(path, PictureFiles::Format::ByContent);
}

} // namespace

QPixmap LoadSkinPicture(const QString& pictureFolder, const QString& fileName)
{
    // A file that is found but cannot be decoded gives a null pixmap as well, so it falls back to
    // the default skin just like a missing one.
    QPixmap pm = loadPictureFile(findFileInFolder(pictureFolder, fileName));
    if (pm.isNull())
        pm = loadPictureFile(findFileInFolder(defaultSkinFolder(), fileName));
    return pm;
}

bool convertSkinValue(int typeCode, const QString& propertyName, const QString& text,
                      const QString& pictureFolder, bool forCell, QVariant& out)
{
    switch (typeCode) {
    case 1:
        out = text;
        return true;
    case 2: {
        // Only WIDTH and HEIGHT are scaled; at 15 twips per pixel a WIDTH of "100" goes out as
        // 1500, while a LEFT of "100" stays 100. For cells the text is passed on unscaled.
        double v = SkinXml::number(text);
        if (!forCell) {
            const QString up = propertyName.toUpper();
            if (up == QLatin1String("WIDTH"))
                v *= Twips::perPixelX();
            else if (up == QLatin1String("HEIGHT"))
                v *= Twips::perPixelY();
        }
        out = v;
        return true;
    }
    case 3:
        // Compared without trimming, so "True" is true but "1" or " TRUE" is false.
        out = text.toUpper() == QLatin1String("TRUE");
        return true;
    case 4:
        out = SkinXml::number(text);
        return true;
    case 5:
        out = QVariant::fromValue(LoadSkinPicture(pictureFolder, text));
        return true;
    case 6:
        out = SkinXml::number(text) * Twips::perPixelX();
        return true;
    case 7:
        out = SkinXml::number(text) * Twips::perPixelY();
        return true;
    case 8: {
        // A decimal comma or dot; blanks are skipped wherever they stand, as
        // for every number of the skin.
        QString dotted = text;
        dotted.replace(QLatin1Char(','), QLatin1Char('.'));
        out = SkinXml::number(dotted);
        return true;
    }
    // out is left untouched, and the callers stop before assigning anything.
    default:
        return false;
    }
}

bool assignByName(QObject* target, const QString& name, const QVariant& value)
{
    if (!target)
        return false;
    const MemberTable& table = MemberTable::of(target);
    // indexOfProperty is case-sensitive, so the lookup needs the spelling the target declares. A
    // member that is no Qt property gives -1 and goes straight to the table, without the
    // conversions below.
    const QString canonical = table.canonicalName(name);
    if (canonical.isEmpty())
        return false;
    const QMetaObject* meta = target->metaObject();
    const int idx = meta->indexOfProperty(canonical.toLatin1().constData());
    if (idx >= 0) {
        const QMetaProperty p = meta->property(idx);
        const int type = p.metaType().id();
        const int from = value.metaType().id();
        if (type == QMetaType::QColor && from != QMetaType::QColor) {
            quint32 c = 0;
            // A colour number may come signed or unsigned: -2147483633 and 2147483663 both become
            // 0x8000000F. The range check comes before the casts because converting a double that
            // does not fit is undefined.
            const bool ok =
                from == QMetaType::QString ? WinColor::parse(value.toString(), c) : [&] {
                    bool good = false;
                    const double d = value.toDouble(&good);
                    if (!good || d < -2147483648.0 || d > 4294967295.0)
                        return false;
                    c = d < 0 ? quint32(qint32(d)) : quint32(d);
                    return true;
                }();
            return ok && p.isWritable() && p.write(target, WinColor::toQColor(c));
        }
        // Pictures arrive as QPixmap from type code 5; image and icon members need them rebuilt in
        // their own type.
        if (type == QMetaType::QImage && from == QMetaType::QPixmap)
            return p.isWritable() && p.write(target, value.value<QPixmap>().toImage());
        if (type == QMetaType::QIcon && from == QMetaType::QPixmap)
            return p.isWritable() &&
                   p.write(target, QVariant::fromValue(QIcon(value.value<QPixmap>())));
        // Whole-number members round a number to the nearest.
        if ((type == QMetaType::Int || type == QMetaType::Short || type == QMetaType::Long ||
             type == QMetaType::LongLong) &&
            from == QMetaType::Double) {
            const double d = value.toDouble();
            // Infinite, NaN and out-of-range numbers are refused before rounding, even for the
            // 64-bit types, which are held to the 32-bit range too.
            if (!std::isfinite(d) || d > 2147483647.0 || d < -2147483648.0)
                return false;
            return table.set(target, canonical, QVariant(Twips::roundHalfEven(d)));
        }
    }
    return table.set(target, canonical, value);
}

bool SetPropByType(QObject* target, const QString& NamePrp, const QVariant& ValuePrp, int TypePrp,
                   const QString& pictureFolder)
{
    QVariant v;
    if (!convertSkinValue(TypePrp, NamePrp, ValuePrp.toString(), pictureFolder, false, v))
        return false;
    // The outcome is dropped on purpose of the contract: true means the type code was known, not
    // that the target has such a member.
    assignByName(target, NamePrp, v);
    return true;
}

bool SetCellByType(QObject* grid, int firstRow, int firstCol, int lastRow, int lastCol,
                   int cellProperty, const QVariant& value, int typeCode,
                   const QString& pictureFolder)
{
    QVariant v;
    if (!convertSkinValue(typeCode, QString(), value.toString(), pictureFolder, true, v))
        return false;
    // The value is converted even when the target is no grid, so the result still tells whether
    // the type code is known.
    if (auto* g = qobject_cast<FlexGrid*>(grid))
        g->setCell(cellProperty, firstRow, firstCol, lastRow, lastCol, v);
    return true;
}

bool ApplyVarsStatus(QObject* grid, int firstRow, int firstCol, int lastRow, int lastCol,
                     const Vars_Status* vars, const QString& pictureFolder)
{
    bool result = false;
    if (!vars)
        return false;
    // An unknown type code does not stop the loop, and its false is overwritten by the next
    // variable's result.
    for (const Var_Status* var : *vars)
        result = SetCellByType(grid, firstRow, firstCol, lastRow, lastCol, var->PropertyIndex(),
                               var->value(), var->PropertyType(), pictureFolder);
    return result;
}
