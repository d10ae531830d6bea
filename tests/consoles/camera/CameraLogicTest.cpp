// The camera console's frames, cells, monitor frames, recording numbers and
// movie list, without windows.
#include "consoles/camera/CameraLogic.h"
#include "tests/common/TestEnv.h"

#include <QDir>
#include <QFileInfo>

using namespace CameraFrames;

TEST(CameraFramesTest, SwitchOnAddressesAreFourAndThreeDigitsWithThePublicRiserMarked)
{
    // The number is padded to two digits behind 40, so 5 becomes 4005 and 0 becomes 4000. Among
    // these cases level 2 alone appends #2; levels 1 and 3 give the plain address.
    const struct
    {
        int number, level;
        const char* frame;
    } cases[] = {
        {5, 1, "*6*0*4005##"}, {5, 2, "*6*0*4005#2##"},  {12, 3, "*6*0*4012##"},
        {0, 3, "*6*0*4000##"}, {99, 2, "*6*0*4099#2##"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(switchOn(c.number, c.level), QLatin1String(c.frame)) << c.number;
    // STREQ compares the text of these C strings, where EXPECT_EQ would compare their addresses.
    EXPECT_STREQ(FullView, "*7*121##");
    EXPECT_STREQ(SwitchOff, "*6*9##");
}

TEST(CameraFramesTest, ClickedCellsRoundHalvesToEvenAndSendTheirMapsCodes)
{
    // W = 10: the bounds are R(2.5)\1.. = 10\4 = 2, 20\4 = 5, 30\4 = 7;
    // W = 6: R(6)\4 = 1, R(12)\4 = 3, R(18)\4 = 4.
    const struct
    {
        // A point on a bound still belongs to the cell before it, and x is compared unrounded:
        // with W = 10, 5 lies in cell 2 and 5.1 in cell 3. W = 319 puts bounds at 79 and 159, so
        // the next whole pixels, 80 and 160, open cells 2 and 3.
        double x, w;
        int cell;
    } cells[] = {{0, 10, 1},   {2, 10, 1},   {2.5, 10, 2},  {5, 10, 2},   {5.1, 10, 3}, {7, 10, 3},
                 {7.5, 10, 4}, {10, 10, 4},  {1, 6, 1},     {3, 6, 2},    {4, 6, 3},    {4.5, 6, 4},
                 {79, 319, 1}, {80, 319, 2}, {159, 319, 2}, {160, 319, 3}};
    for (const auto& c : cells)
        EXPECT_EQ(cellOf(c.x, c.w), c.cell) << c.x << " of " << c.w;

    // In the full view a click sends one frame, 3 followed by column and row: column 2, row 3
    // gives 323. In the zoomed view the top and bottom rows send 141 and 140, the left and right
    // columns 131 and 130. A corner sends both, the row's frame first, and the list comparison
    // checks that order. An inner cell returns to the full view, and column 0 sends nothing.
    const struct
    {
        bool zoomed;
        int column, row;
        QStringList frames;
    } clicks[] = {
        {false, 2, 3, {"*7*323##"}},
        {false, 4, 1, {"*7*341##"}},
        {true, 1, 1, {"*7*141##", "*7*131##"}},
        {true, 4, 4, {"*7*140##", "*7*130##"}},
        {true, 2, 1, {"*7*141##"}},
        {true, 3, 4, {"*7*140##"}},
        {true, 1, 2, {"*7*131##"}},
        {true, 4, 3, {"*7*130##"}},
        {true, 2, 2, {"*7*121##"}},
        {false, 0, 1, {}},
    };
    for (const auto& c : clicks)
        EXPECT_EQ(clickFrames(c.zoomed ? zoomedMap() : fullViewMap(), c.column, c.row), c.frames)
            << c.zoomed << " " << c.column << "," << c.row;

    // The cursor table counts from 0, whereas cellOf and clickFrames count cells from 1. Each
    // corner has a picture of its own, matching the two frames it sends.
    EXPECT_STREQ(zoomedCursors()[0][0], "image706");
    EXPECT_STREQ(zoomedCursors()[3][0], "image707");
    EXPECT_STREQ(zoomedCursors()[0][3], "image708");
    EXPECT_STREQ(zoomedCursors()[3][3], "image709");
    EXPECT_STREQ(zoomedCursors()[1][0], "image702");
    EXPECT_STREQ(zoomedCursors()[1][3], "image703");
    EXPECT_STREQ(zoomedCursors()[0][1], "image704");
    EXPECT_STREQ(zoomedCursors()[3][2], "image705");
    EXPECT_STREQ(zoomedCursors()[2][2], "image700");
}

TEST(CameraFramesTest, OnlyTheFirstMonitorFrameCountsWhateverItsWhere)
{
    // An off frame counts with or without an address, and a direct zoom counts up to cell 344; 345
    // is already outside the four by four grid. Incomplete or empty text must give Nothing, not an
    // error.
    const struct
    {
        const char* text;
        Monitor event;
    } cases[] = {
        {"*6*0*4005##", Monitor::On},
        {"*6*0*4099#2##", Monitor::On},
        {"*6*9##", Monitor::Off},
        {"*6*9*4001##", Monitor::Off},
        {"*7*121##", Monitor::FullView},
        {"*7*120##", Monitor::Zoomed},
        {"*7*312##", Monitor::Zoomed},
        {"*7*344##", Monitor::Zoomed},
        {"*7*345##", Monitor::Nothing},
        {"*7*150##", Monitor::Nothing},
        {"*1*0*11##", Monitor::Nothing},
        {"*1*1*11##*6*0*4005##", Monitor::Nothing}, // the second frame is not read
        {"*6*0*4005##*6*9##", Monitor::On},
        {"*#6*0##", Monitor::Nothing},
        {"*6##", Monitor::Nothing},
        {"", Monitor::Nothing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(monitorEvent(QLatin1String(c.text)), c.event) << c.text;
}

TEST(CameraFramesTest, ACamerasKeyAndRowDataCarryNumberAndLevel)
{
    // The name takes no part in either string, so cameras are told apart by number and level
    // alone.
    const CameraEntry e{QStringLiteral("Door"), 5, 1};
    EXPECT_EQ(e.key(), QStringLiteral("tlc5#1"));
    EXPECT_EQ(e.rowData(), QStringLiteral("5#1"));
}

class RecordingsTest : public TestHome
{
};

TEST_F(RecordingsTest, FolderNumbersSkipFoldersAndMoviesInAnyLetterCase)
{
    const QString movies = path(QStringLiteral("movie"));
    // Movie 1 (written in capitals), folder 2, a lower-case folder 4, a
    // movie of 5 in lower case, and 6 free.
    writeFile(QStringLiteral("movie/Filmato0000001.AVI"), "m");
    QDir().mkpath(path(QStringLiteral("movie/Filmato0000002")));
    // A file that is not a movie does not occupy its number, so 3 stays free.
    writeFile(QStringLiteral("movie/Filmato0000003.txt"), "not a movie");
    // Where file names are case-sensitive, a plain existence check for the capitalised name would
    // miss this folder and hand out 4 again.
    QDir().mkpath(path(QStringLiteral("movie/filmato0000004")));
    writeFile(QStringLiteral("movie/filmato0000005.avi"), "m");

    EXPECT_EQ(Recordings::createFolder(movies), path(QStringLiteral("movie/Filmato0000003")));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("movie/Filmato0000003"))).isDir());
    // Numbers are read from the disk on each call: the folder just made now holds 3, and 4 and 5
    // are taken, so the search ends at 6.
    EXPECT_EQ(Recordings::createFolder(movies), path(QStringLiteral("movie/Filmato0000006")));
    // A folder that cannot be made gives nothing.
    writeFile(QStringLiteral("plain"), "x");
    EXPECT_EQ(Recordings::createFolder(path(QStringLiteral("plain"))), QString());
    // An empty path must not fall back to the current directory, which is what QDir makes of one.
    EXPECT_EQ(Recordings::createFolder(QString()), QString());
}

TEST_F(RecordingsTest, PicturesFillTheFirstFreeNumber)
{
    const QString folder = path(QStringLiteral("movie/Filmato0000001"));
    QDir().mkpath(folder);
    for (int m : {1, 2, 3})
        writeFile(QStringLiteral("movie/Filmato0000001/") + Recordings::pictureName(m), "b");
    EXPECT_EQ(Recordings::nextPicture(folder), folder + QStringLiteral("/Bitmap0000004.bmp"));
    // A gap is filled before the sequence grows, so deleting picture 2 makes 2 the next number
    // although 3 exists.
    QFile::remove(folder + QStringLiteral("/Bitmap0000002.bmp"));
    EXPECT_EQ(Recordings::nextPicture(folder), folder + QStringLiteral("/Bitmap0000002.bmp"));
    writeFile(QStringLiteral("movie/Filmato0000001/BITMAP0000002.BMP"), "b");
    // Number 2 is taken again, in capitals. That 4 is still offered shows that nextPicture only
    // names a file and does not create it.
    EXPECT_EQ(Recordings::nextPicture(folder), folder + QStringLiteral("/Bitmap0000004.bmp"));
}

TEST_F(RecordingsTest, TheMovieListKeepsRealFileNamesAndUniqueKeys)
{
    writeFile(QStringLiteral("movie/A.AVI"), "m");
    writeFile(QStringLiteral("movie/b.avi"), "m");
    writeFile(QStringLiteral("movie/c.mpg"), "m");
    QDir().mkpath(path(QStringLiteral("movie/d.avi"))); // a folder, no movie
    MovieList list;
    list.scan(path(QStringLiteral("movie")));
    ASSERT_EQ(list.count(), 2);
    QStringList texts, files, keys;
    for (int i = 1; i <= list.count(); ++i) {
        texts << list.at(i).text;
        files << list.at(i).file;
        keys << list.at(i).key;
    }
    // The order in which the scan finds files is left open, so texts and files are sorted before
    // comparing. The keys stay unsorted because they must follow the list positions.
    texts.sort();
    files.sort();
    EXPECT_EQ(texts, (QStringList{"A", "b"}));
    EXPECT_EQ(files, (QStringList{"A.AVI", "b.avi"}));
    EXPECT_EQ(keys, (QStringList{"item1", "item2"}));
    // The title alone has lost the extension's letter case; the lookup has to return the file as
    // it is spelled on the disk.
    EXPECT_EQ(movieFileOf(path(QStringLiteral("movie")), QStringLiteral("A")),
              path(QStringLiteral("movie/A.AVI")));
    EXPECT_EQ(movieFileOf(path(QStringLiteral("movie")), QStringLiteral("c")), QString());

    // After a deletion the new entry's index would repeat a key in use.
    list.add(QStringLiteral("x"), QStringLiteral("x.avi")); // item3
    list.select(3);
    // Positions count from 1. Removing the first entry moves item3 from 3 to 2, and the selection
    // moves with it.
    list.remove(1);
    EXPECT_EQ(list.selected(), 2);
    // Two entries remain, so the new one stands at position 3, but item3 is in use and the key
    // advances to item4. The next entry, at position 4, moves on to item5 for the same reason.
    EXPECT_EQ(list.add(QStringLiteral("y"), QStringLiteral("y.avi")).key, QStringLiteral("item4"));
    EXPECT_EQ(list.add(QStringLiteral("z"), QStringLiteral("z.avi")).key, QStringLiteral("item5"));
    EXPECT_EQ(list.indexOfKey(QStringLiteral("item3")), 2);

    // A missing folder leaves the list as it is.
    list.scan(path(QStringLiteral("nowhere")));
    EXPECT_EQ(list.count(), 4);
}

TEST(SnapshotNamesTest, SaveNamesCountFromZeroAndEndInBmp)
{
    EXPECT_EQ(snapshotSaveName(0), QStringLiteral("Immagine_0000"));
    EXPECT_EQ(snapshotSaveName(1), QStringLiteral("Immagine_0001"));
    // Four digits are a minimum width, so larger numbers are not cut.
    EXPECT_EQ(snapshotSaveName(10000), QStringLiteral("Immagine_10000"));
    EXPECT_EQ(withBitmapExtension(QStringLiteral("shot")), QStringLiteral("shot.bmp"));
    // An existing extension is recognised in any letter case and kept as typed; a different one is
    // kept too, with .bmp added behind it.
    EXPECT_EQ(withBitmapExtension(QStringLiteral("shot.BMP")), QStringLiteral("shot.BMP"));
    EXPECT_EQ(withBitmapExtension(QStringLiteral("shot.txt")), QStringLiteral("shot.txt.bmp"));
}

TEST(PlayerPositionTest, LeftOfTheWindowThenAboveTheConsoleThenBelowThenRight)
{
    const QRect screen(0, 0, 1280, 1024);
    const QRect console(400, 400, 360, 360);
    const QRect bottom(400, 688, 360, 96);
    const QRect list(586, 420, 200, 320);
    // The player takes 330 by 300 pixels here: 374 - 330 = 44.
    EXPECT_EQ(playerPosition(QRect(374, 420, 200, 320), console, bottom, list, screen),
              QPoint(44, 420));
    // At most 330 pixels from the left edge: above the console.
    EXPECT_EQ(playerPosition(QRect(330, 420, 200, 320), console, bottom, list, screen),
              QPoint(330, 100));
    // The console at the top: below its bottom window while the player fits.
    const QRect high(100, 20, 360, 360);
    // Above would need y = 20 - 300, off the screen. The bottom window ends at 308 + 96 = 404, and
    // 404 + 300 still fits in 1024.
    EXPECT_EQ(playerPosition(QRect(74, 40, 200, 320), high, QRect(100, 308, 360, 96), list, screen),
              QPoint(74, 404));
    // No room below either: right of the list window.
    EXPECT_EQ(playerPosition(QRect(74, 40, 200, 320), high, QRect(100, 800, 360, 96),
                             QRect(286, 40, 200, 320), screen),
              QPoint(486, 40));
    // Right of the list would start at 1000 + 200 = 1200 and end at 1530, past the 1280 wide
    // screen, so the screen's corner is the last resort.
    EXPECT_EQ(playerPosition(QRect(74, 40, 200, 320), high, QRect(100, 800, 360, 96),
                             QRect(1000, 40, 200, 320), screen),
              QPoint(0, 0));
}
