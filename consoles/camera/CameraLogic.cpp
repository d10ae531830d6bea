/*
 * Works out the frames, cells, names and places the camera windows use, holding no state outside
 * MovieList. A click passes from cellOf, which gives a column or row from 1 to 4, to clickFrames,
 * which looks the cell up in a code table and returns finished frames; monitorEvent reads frames
 * coming back and uses fullViewMap to recognise a zoom. The recording functions list the folder
 * afresh on each call to pick a number. MovieList counts entries from 1, so that 0 can mean none
 * for both a search and the selection.
 */
#include "consoles/camera/CameraLogic.h"

#include "skin/Twips.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace CameraFrames {

QString cameraAddress(int number)
{
    // A negative number counts as 0 and gives 4000; three digits are a minimum, so 1234 gives
    // 41234.
    return QLatin1Char('4') + QStringLiteral("%1").arg(qMax(0, number), 3, 10, QLatin1Char('0'));
}

QString switchOn(int number, int level)
{
    // Number 5 gives *6*0*4005#2## on level 2 and *6*0*4005## on any other level.
    return QStringLiteral("*6*0*") + cameraAddress(number) +
           (level == 2 ? QStringLiteral("#2##") : QStringLiteral("##"));
}

QString pictureCommand(int code)
{
    return QStringLiteral("*7*") + QString::number(code) + QStringLiteral("##");
}

// Each inner group is a column from top to bottom, so column 2, row 3 is m[1][2], code 323.
const CellTable& fullViewMap()
{
    // "3", the column and the row.
    static const CellTable m{
        {{311, 312, 313, 314}, {321, 322, 323, 324}, {331, 332, 333, 334}, {341, 342, 343, 344}}};
    return m;
}

const CellTable& zoomedMap()
{
    // By column: the top row moves up, the bottom row down, the middle
    // columns' inner cells back to full view, the side columns sideways.
    static const CellTable m{
        {{141, 131, 131, 140}, {141, 121, 121, 140}, {141, 121, 121, 140}, {141, 130, 130, 140}}};
    return m;
}

// Laid out by column like zoomedMap: the first group is the left column, so image708 belongs to
// column 1, row 4.
const std::array<std::array<const char*, 4>, 4>& zoomedCursors()
{
    static const std::array<std::array<const char*, 4>, 4> m{
        {{"image706", "image704", "image704", "image708"},
         {"image702", "image700", "image700", "image703"},
         {"image702", "image700", "image700", "image703"},
         {"image707", "image705", "image705", "image709"}}};
    return m;
}

int cellOf(double x, double w)
{
    // A limit belongs to the lower cell: with w = 400 the limits are 100, 200 and 300, so 100 is
    // cell 1 and 100.5 is cell 2. Values left of the area fall in cell 1, those beyond it in cell
    // 4.
    for (int part = 1; part <= 3; ++part)
        if (x <= Twips::roundHalfEven(part * w) / 4)
            return part;
    return 4;
}

QStringList clickFrames(const CellTable& map, int column, int row)
{
    // Must come before the lookup, since the array index is not checked there.
    if (column < 1 || column > 4 || row < 1 || row > 4)
        return {};
    const int code = map[column - 1][row - 1];
    if (code < 1)
        return {};
    QStringList frames{pictureCommand(code)};
    // The zoomed table is known by its address, not its contents, so callers must pass the
    // reference zoomedMap returns; a copy would lose the second frame. Column 1, row 1 sends
    // *7*141## and then *7*131##; column 4, row 4 sends *7*140## and then *7*130##.
    if (&map == &zoomedMap() && (code == 141 || code == 140)) {
        if (column == 1)
            frames << pictureCommand(131);
        else if (column == 4)
            frames << pictureCommand(130);
    }
    return frames;
}

QRect pictureRect(int pictureSize, const QSize& area, const QSize& picture)
{
    // The whole area is the starting value, which size 3, unknown sizes and size 4 without a
    // usable picture size keep. For an area of 640 x 480, size 1 gives 320 x 240 at (160, 120);
    // size 4 with an 800 x 400 picture gives 640 x 320 at (0, 80).
    QSize size = area;
    switch (pictureSize) {
    case 1:
        size = area / 2;
        break;
    case 2:
        size = area * 3 / 4;
        break;
    case 4:
        if (picture.isValid() && !picture.isEmpty())
            size = picture.width() > area.width() || picture.height() > area.height()
                       ? picture.scaled(area, Qt::KeepAspectRatio)
                       : picture;
        break;
    default:
        break;
    }
    return QRect(QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2),
                 size);
}

QString stampText(const QString& date, const QString& size, bool showDate, bool showSize)
{
    QStringList parts;
    if (showDate)
        parts << date;
    // An empty size is left out so that it adds no extra gap; "10:15" and "640x480" give " 10:15
    // 640x480  ".
    if (showSize && !size.isEmpty())
        parts << size;
    if (parts.isEmpty())
        return {};
    return QLatin1Char(' ') + parts.join(QStringLiteral("  ")) + QStringLiteral("  ");
}

Monitor monitorEvent(const QString& buffer)
{
    // Only the first frame counts.
    const int end = buffer.indexOf(QLatin1String("##"));
    // The leading asterisk makes f[0] empty: *6*0*4005 splits into "", "6", "0" and "4005", which
    // puts WHO at 1 and WHAT at 2. Text without an end mark is read whole.
    const QStringList f = (end < 0 ? buffer : buffer.left(end)).split(QLatin1Char('*'));
    if (f.size() < 3 || (f[1] != QLatin1String("6") && f[1] != QLatin1String("7")))
        return Monitor::Nothing;
    const QString& what = f[2];
    if (what == QLatin1String("121"))
        return Monitor::FullView;
    if (what == QLatin1String("120"))
        return Monitor::Zoomed;
    // A cell code from the full view means the camera has zoomed into that cell, so *7*323## gives
    // Zoomed, while a zoomed-map code such as 141 gives Nothing.
    for (const auto& column : fullViewMap())
        for (int code : column)
            if (what == QString::number(code))
                return Monitor::Zoomed;
    if (what == QLatin1String("9"))
        return Monitor::Off;
    if (what == QLatin1String("0"))
        return Monitor::On;
    return Monitor::Nothing;
}

} // namespace CameraFrames

QString CameraEntry::key() const
{
    return QStringLiteral("tlc") + rowData();
}

QString CameraEntry::rowData() const
{
    // The separator keeps pairs apart: 1 and 12 give 1#12, 11 and 2 give 11#2.
    return QString::number(number) + QLatin1Char('#') + QString::number(level);
}

namespace Recordings {

namespace {
QString seven(int n)
{
    return QStringLiteral("%1").arg(n, 7, 10, QLatin1Char('0'));
}

// The names of the folder, in lower case.
QSet<QString> lowerNames(const QString& folder)
{
    // Hidden and system entries are listed too, because they also occupy a name. One listing
    // serves every number the caller tries.
    QSet<QString> names;
    const QStringList all = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                   QDir::NoDotAndDotDot);
    for (const QString& n : all)
        names.insert(n.toLower());
    return names;
}
} // namespace

QString folderName(int n)
{
    return QStringLiteral("Filmato") + seven(n);
}

QString pictureName(int m)
{
    return QStringLiteral("Bitmap") + seven(m) + QStringLiteral(".bmp");
}

QString createFolder(const QString& movieFolder)
{
    if (movieFolder.isEmpty())
        return {};
    QDir().mkpath(movieFolder);
    const QSet<QString> taken = lowerNames(movieFolder);
    const QDir dir(movieFolder);
    // A number is also skipped for its movie because FfmpegMovieBuilder names the movie after the
    // folder and refuses an existing one. With Filmato0000001.avi and a folder Filmato0000002
    // present, the result is Filmato0000003.
    for (int n = 1; n <= MaxFolders; ++n) {
        const QString name = folderName(n);
        const QString lower = name.toLower();
        // A movie keeps its number free whatever the letter case of its
        // name; so does a folder.
        if (taken.contains(lower + QStringLiteral(".avi")) || taken.contains(lower))
            continue;
        const QString path = dir.filePath(name);
        dir.mkdir(name);
        if (QFileInfo(path).isDir())
            return path;
    }
    return {};
}

QString nextPicture(const QString& recordFolder)
{
    // Only the name is chosen, no file is created, so the same path comes back until a picture is
    // stored there. Gaps are filled: with 1 and 3 present it returns 2.
    const QSet<QString> taken = lowerNames(recordFolder);
    for (int m = 1; m <= MaxPictures; ++m) {
        const QString name = pictureName(m);
        if (!taken.contains(name.toLower()))
            return QDir(recordFolder).filePath(name);
    }
    return {};
}

} // namespace Recordings

void MovieList::scan(const QString& movieFolder)
{
    if (!QFileInfo(movieFolder).isDir())
        return;
    // The selection is an index into the old entries, so both are reset together.
    m_entries.clear();
    m_selected = 0;
    const QFileInfoList files = QDir(movieFolder).entryInfoList(QDir::Files, QDir::Unsorted);
    for (const QFileInfo& f : files)
        if (f.suffix().compare(QLatin1String("avi"), Qt::CaseInsensitive) == 0)
            add(f.completeBaseName(), f.fileName());
}

const MovieList::Entry& MovieList::add(const QString& text, const QString& file)
{
    // "item" and the new entry's index, unless a deletion left that key in
    // use: then the next free number.
    int n = count() + 1;
    // With item1 to item3, removing the first leaves two entries; the next key would be item3,
    // which is taken, so it becomes item4.
    while (indexOfKey(QStringLiteral("item") + QString::number(n)) != 0)
        ++n;
    m_entries.append({text, QStringLiteral("item") + QString::number(n), file});
    return m_entries.last();
}

void MovieList::remove(int index)
{
    if (index < 1 || index > count())
        return;
    m_entries.removeAt(index - 1);
    // Keeps the selection on the same movie: with 3 selected, removing 1 makes it 2, removing 3
    // clears it and removing 4 changes nothing.
    if (m_selected == index)
        m_selected = 0;
    else if (m_selected > index)
        --m_selected;
}

int MovieList::indexOfKey(const QString& key) const
{
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].key == key)
            return i + 1;
    return 0;
}

QString movieFileOf(const QString& movieFolder, const QString& name)
{
    const QDir dir(movieFolder);
    const QString exact = name + QStringLiteral(".avi");
    if (QFileInfo(dir.filePath(exact)).isFile())
        return dir.filePath(exact);
    const QStringList files = dir.entryList(QDir::Files);
    // The equal length leaves room for nothing but the extension after the name, so "Film
    // copy.avi" does not match "Film". The name itself is compared with its letter case.
    for (const QString& f : files)
        if (f.size() == exact.size() && f.startsWith(name) &&
            f.endsWith(QLatin1String(".avi"), Qt::CaseInsensitive))
            return dir.filePath(f);
    return {};
}

bool movieNameShows(const QString& name)
{
    if (name.startsWith(QLatin1Char('.')))
        return false;
    bool visible = false;
    // One visible character is enough, but a control character anywhere, such as a tab, rejects
    // the name at once.
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return false;
        // Blanks and zero-width marks alone leave an empty row.
        visible = visible || (!c.isSpace() && c.category() != QChar::Other_Format);
    }
    return visible;
}

QString snapshotSaveName(int counter)
{
    return QStringLiteral("Immagine_") + QStringLiteral("%1").arg(counter, 4, 10, QLatin1Char('0'));
}

QString withBitmapExtension(const QString& file)
{
    // Another extension is kept and extended: photo.jpg becomes photo.jpg.bmp.
    if (file.right(4).toUpper() == QLatin1String(".BMP"))
        return file;
    return file + QStringLiteral(".bmp");
}

QPoint playerPosition(const QRect& snap, const QRect& console, const QRect& bottom,
                      const QRect& list, const QRect& screen)
{
    // The result must stay above 0: a left edge of 400 gives x = 70, while 330 gives 0 and moves
    // on to the next place.
    if (snap.left() - 330 > 0)
        return {snap.left() - 330, snap.top()};
    if (!console.isNull() && console.top() - 300 > 0)
        return {snap.left(), console.top() - 300};
    // Below the bottom window and right of the list window only when the
    // player still fits on the screen there.
    if (!bottom.isNull() && bottom.top() + bottom.height() + 300 <= screen.bottom() + 1)
        return {snap.left(), bottom.top() + bottom.height()};
    // QRect::right() is one less than left plus width, hence the added 1. A list at 1000, 500
    // wide, on a screen 1920 wide needs 1830, so x is 1500. Without the null test a missing window
    // would pass as one at the corner.
    if (!list.isNull() && list.left() + list.width() + 330 <= screen.right() + 1)
        return {list.left() + list.width(), snap.top()};
    return {0, 0};
}
