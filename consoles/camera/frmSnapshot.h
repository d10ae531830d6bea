#pragma once

#include "consoles/ConsoleFrame.h"
#include "consoles/camera/CameraLogic.h"

#include <QPixmap>
#include <functional>
#include <optional>

class SMButton;
class frmCamera;

// The modal steps of the snapshot window, replaceable by tests: the save
// dialog, the rename dialog and the picture preview.
class SnapshotDialogs
{
public:
    virtual ~SnapshotDialogs() = default;
    // The chosen file, nullopt when cancelled.
    virtual std::optional<QString> saveFile(QWidget* owner, const QString& title,
                                            const QString& filter, const QString& folder,
                                            const QString& name);
    // The typed name, nullopt when cancelled.
    virtual std::optional<QString> newName(QWidget* owner, const QString& caption,
                                           const QString& prompt, int maxLength);
    // Shows the picture at its own size until it is clicked.
    virtual void preview(QWidget* owner, const QPixmap& picture);
};
SnapshotDialogs& snapshotDialogs();
// nullptr: back to the real dialogs. Not owned.
void setSnapshotDialogs(SnapshotDialogs* dialogs);

// The camera console's left window: the snapshots taken since it was
// loaded (picture grid 400, kept in memory) and the movies of the movie
// folder (movie grid 401), one grid at a time by the mode buttons 18
// (pictures) and 19 (movies); preview (17), rename (20), save (21), delete
// (22), scroll (15, 16) and slide (23, out to the console's left).
class frmSnapshot : public SlotSideWindow
{
    Q_OBJECT
public:
    explicit frmSnapshot(frmCamera& console);

    void Unload();
    // The console's unload unloads it.
    void unloadWithConsole() override { Unload(); }
    frmCamera& camera() const { return m_camera; }

    // Refills the movie grid from the movie list.
    void LoadMovieList();
    // The camera console's snapshot: into the first row without a picture,
    // the rows after it hidden; dropped when every row has one.
    void takeSnapshot(const QPixmap& picture, const QString& time);
    // A movie the console built: appended to the movie list and shown.
    void addMovie(const QString& movieFile);

    void RunCommand(const QString& command);

    FlexGrid* pictureGrid() const { return grid(PictureGrid); }
    FlexGrid* movieGrid() const { return grid(MovieGrid); }
    MovieList& movies() { return m_movies; }
    int lcSaveCounter = 0;

    // The pictures in the picture grid, row by row (null: no picture).
    QList<QPixmap> pictures() const;
    bool imageMode() const;

    // A click and a double click on a grid, with the row under the mouse.
    void gridClick(FlexGrid* grid, int mouseRow);
    void gridDoubleClick(FlexGrid* grid, int mouseRow);

    enum : int
    {
        PictureGrid = 400,
        MovieGrid = 401,
        ImageButton = 18,
        VideoButton = 19,
    };

protected:
    void button(int objectId) override;
    bool opensLeft() const override { return true; }

private:
    void Load();
    SMButton* modeButton(int id) const;
    // A picture step runs only while the movie button reads released, a
    // movie step while the picture button does.
    bool picturesActive() const;
    bool moviesActive() const;
    QPixmap pictureAt(int row) const;
    void setPictureAt(int row, const QPixmap& p);
    // The file of a movie name: the selected entry's own file when it has
    // that name, else the name's ".avi" in the movie folder.
    QString fileOfName(const QString& name) const;
    QString currentMovieText() const;
    void preview();
    void rename();
    void save();
    void remove();
    bool RenameMovie(QString& name);
    void SavePictureAs(const QPixmap& picture);
    QPoint playerPosition() const;

    frmCamera& m_camera;
    MovieList m_movies;
};
