#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

// The parts of the camera console that need no window: the frames it
// sends, the cells of its image area, what a monitor frame tells it, its
// camera list, the numbering of recordings and pictures, the movie list of
// the snapshot window and the place of the movie player.
namespace CameraFrames {

// The camera's address: "4" and the number in three digits (5 gives 4005).
QString cameraAddress(int number);
// Switches the camera on: "*6*0*" address, "#2" for the public riser
// (level 2), "##".
QString switchOn(int number, int level);
inline const char* const FullView = "*7*121##";
inline const char* const SwitchOff = "*6*9##";
// "*7*" code "##".
QString pictureCommand(int code);

// Codes of the 4 x 4 cells, [column - 1][row - 1].
using CellTable = std::array<std::array<int, 4>, 4>;
const CellTable& fullViewMap();
const CellTable& zoomedMap();
// Image-list keys of the mouse pictures while zoomed, [column - 1][row - 1].
const std::array<std::array<const char*, 4>, 4>& zoomedCursors();
inline const char* const FullViewCursor = "image701";

// The column (1 to 4) of x in an area of width w: 1 up to R(w) \ 4, 2 up to
// R(2w) \ 4, 3 up to R(3w) \ 4, else 4; R rounds halves to even. Rows the
// same with y and the height.
int cellOf(double x, double w);

// The frames a left click on a cell sends: none for a code below 1; the
// cell's code; a corner of the zoomed map then moves the picture sideways
// (131 left, 130 right).
QStringList clickFrames(const CellTable& map, int column, int row);

// Where the picture lies in an image area of size area: the sizes of the
// camera manager's size list, 1 (small) half the area, 2 (medium) three
// quarters, 3 (large, also any other value) the whole area, 4 the
// picture's own size, made smaller to fit when it is larger (its sides in
// proportion; the whole area while its size is not known); centred.
QRect pictureRect(int pictureSize, const QSize& area, const QSize& picture);
// The text stamped on a picture: its time and its size as chosen, with a
// blank before and two after; empty when neither is shown.
QString stampText(const QString& date, const QString& size, bool showDate, bool showSize);

// What the first frame of a monitor text tells the console (the WHERE is
// not read: any camera of the gateway counts).
enum class Monitor
{
    Nothing,
    FullView, // WHO 7, WHAT 121
    Zoomed,   // WHO 6 or 7, WHAT 120 or a full-view cell code
    Off,      // WHAT 9
    On,       // WHAT 0
};
Monitor monitorEvent(const QString& buffer);

} // namespace CameraFrames

// The cameras of a console, in the order they were given.
struct CameraEntry
{
    QString name;
    int number = 0;
    int level = 0;

    // "tlc" number "#" level.
    QString key() const;
    // number "#" level: the list window's row data.
    QString rowData() const;
};

// The numbered files of recordings under the movie folder.
namespace Recordings {

// "Filmato" and seven digits.
QString folderName(int n);
// "Bitmap" and seven digits ".bmp".
QString pictureName(int m);
constexpr int MaxFolders = 100000;
constexpr int MaxPictures = 1000000;

// The first recording folder n = 1, 2, ... that is free (no folder of that
// name and no movie of that name with the extension ".avi", letter case
// ignored), created; empty when none is left or it cannot be made.
QString createFolder(const QString& movieFolder);
// The first free picture file of a recording folder; empty when none.
QString nextPicture(const QString& recordFolder);

} // namespace Recordings

// The movies of the snapshot window: each entry shows the movie's name and
// keeps the file it names, so that a movie written as ".AVI" is found as
// it is. Keys are "item" and a number, unique in the list.
class MovieList
{
public:
    struct Entry
    {
        QString text;
        QString key;
        QString file; // the movie's own file name in the movie folder
    };

    // The movies of the folder (extension "avi" in any letter case), in the
    // order the folder listing gives; empty when the folder is missing.
    void scan(const QString& movieFolder);
    // Appends an entry: key "item" + its index, or the next free number when
    // that key is in use.
    const Entry& add(const QString& text, const QString& file);
    void remove(int index); // 1-based
    int count() const { return int(m_entries.size()); }
    const Entry& at(int index) const { return m_entries.at(index - 1); } // 1-based
    Entry& at(int index) { return m_entries[index - 1]; }
    // 1-based index of the entry with the key; 0 when none.
    int indexOfKey(const QString& key) const;
    void clear() { m_entries.clear(); }

    int selected() const { return m_selected; } // 0: none
    void select(int index) { m_selected = index >= 1 && index <= count() ? index : 0; }

private:
    QVector<Entry> m_entries;
    int m_selected = 0;
};

// The movie file named n in the movie folder: n + ".avi", matched without
// regard to the extension's letter case; empty when there is none.
QString movieFileOf(const QString& movieFolder, const QString& name);

// Whether a movie of that name shows in the movie list: a name that is
// empty, holds only blanks or zero-width marks, holds a control character
// or begins with a dot
// would give a hidden or invisible movie file.
bool movieNameShows(const QString& name);

// "Immagine_" and the counter in at least four digits.
QString snapshotSaveName(int counter);
// A chosen file name ends in ".bmp" (any letter case), else ".bmp" is added.
QString withBitmapExtension(const QString& file);

// Where the movie player shows itself, in screen pixels: left of the
// snapshot window when there is room, else above the console, else below
// its bottom window, else right of its list window, else at the top-left
// corner. Rectangles in screen pixels; a missing window is an empty rect.
QPoint playerPosition(const QRect& snapshotWindow, const QRect& console, const QRect& bottomWindow,
                      const QRect& listWindow, const QRect& screen);
