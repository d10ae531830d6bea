/*
 * Keeps snapshots in memory in one grid and the movies of a folder in another, and runs the
 * operator's commands on the grid that the two mode buttons make active. Button presses and double
 * clicks pass through RunCommand, and the command steps then check the mode themselves. A picture
 * step works on the grid's current row. Renaming and deleting a movie work on the selection of the
 * movie list, which clicks set through the key stored as row data. The movie grid is a view of
 * that list and is refilled after an entry is added or deleted.
 */
#include "consoles/camera/frmSnapshot.h"

#include "app/AppState.h"
#include "app/Folders.h"
#include "app/Texts.h"
#include "app/frmNewName.h"
#include "consoles/camera/MoviePlayer.h"
#include "consoles/camera/frmCamera.h"
#include "page/Installable.h"
#include "platform/FlexGrid.h"
#include "platform/MsgBoxEx.h"
#include "platform/SMButton.h"
#include "platform/SpecialFolders.h"
#include "skin/SkinLabel.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <memory>

namespace {

// Given to the name dialog as its input limit and checked again in RenameMovie.
constexpr int kMaxMovieName = 15;
constexpr int kReplaceFileText = 2650;   // "This file already exists. Do you want to replace it?"
constexpr int kMovieNameRuleText = 2651; // why a movie name is refused
constexpr int kNotSavedText = 2741;      // "The picture could not be saved:"

// Writes the picture as a bitmap under a temporary name that replaces the
// file only once it is whole, so a failed write leaves the file as it was.
// Empty, or why it could not be written.
QString writeBitmap(const QPixmap& picture, const QString& file)
{
    // The bitmap is encoded in memory first, so an encoding error returns before the target file
    // is involved and the number of bytes to write is known.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "BMP");
    if (!writer.write(picture.toImage()))
        return writer.errorString();
    QSaveFile out(file);
    // Unbuffered, so a write error shows up in the loop below, where its reason can be read, and
    // not in a later flush.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return out.errorString();
    // A full disk first takes part of a write without a reason; the rest
    // written again fails with it.
    for (qint64 done = 0; done < bytes.size();) {
        // A short write moves the start forward: with 1000 bytes of which 600 are taken, the next
        // round offers the 400 from offset 600.
        const qint64 n = out.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            // Read before cancelWriting, which sets an error text of its own and would hide the
            // real reason.
            const QString why = out.errorString();
            out.cancelWriting();
            return why;
        }
        done += n;
    }
    // Only commit puts the temporary file in place of the target; it can still fail, so its error
    // is returned too.
    return out.commit() ? QString() : out.errorString();
}

// The picture of a cell drawn over the whole cell (picture alignment 9).
class StretchedPictureDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const QVariant v = index.data(Qt::DecorationRole);
        // Cells without a picture, or with another kind of decoration, are painted in the standard
        // way.
        if (v.metaType().id() != QMetaType::QPixmap || v.value<QPixmap>().isNull()) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        // Scaled to the cell's rectangle without keeping the proportions. The base class is not
        // called, so no text or selection highlight is drawn on such a cell.
        p->drawPixmap(option.rect, v.value<QPixmap>());
    }
};

// A click on the picture closes it.
class PreviewDialog : public QDialog
{
public:
    // The window has no frame and the label fills it without margins, so a click anywhere on it
    // lands on the picture.
    PreviewDialog(QWidget* owner, const QPixmap& picture)
        : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
    {
        setObjectName(QStringLiteral("frmPreview"));
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        auto* pctImg = new QLabel(this);
        pctImg->setObjectName(QStringLiteral("pctImg"));
        pctImg->setPixmap(picture);
        pctImg->setFixedSize(picture.size());
        l->addWidget(pctImg);
        setFixedSize(picture.size());
    }

protected:
    // Ends the exec() in SnapshotDialogs::preview.
    void mousePressEvent(QMouseEvent*) override { accept(); }
};

} // namespace

std::optional<QString> SnapshotDialogs::saveFile(QWidget* owner, const QString& title,
                                                 const QString& filter, const QString& folder,
                                                 const QString& name)
{
    QFileDialog d(owner, title, folder, filter);
    d.setAcceptMode(QFileDialog::AcceptSave);
    // The window asks itself, about the name it writes: the dialog would
    // ask about the name typed, before ".bmp" is added.
    d.setOption(QFileDialog::DontConfirmOverwrite);
    d.selectFile(name);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = d.selectedFiles();
    // An accepted dialog without a file gives an empty string rather than nullopt; SavePictureAs
    // treats both as a cancel.
    return files.isEmpty() ? QString() : files.first();
}

std::optional<QString> SnapshotDialogs::newName(QWidget* owner, const QString& caption,
                                                const QString& prompt, int maxLength)
{
    frmNewName d(owner);
    d.setWindowTitle(caption);
    d.lblLabel->setText(prompt);
    d.txtNewName->setMaxLength(maxLength);
    d.exec();
    // The result of exec() is not used: lcOK is what tells a confirmed name from a cancelled one.
    if (!d.lcOK)
        return std::nullopt;
    return d.txtNewName->text();
}

void SnapshotDialogs::preview(QWidget* owner, const QPixmap& picture)
{
    PreviewDialog d(owner, picture);
    d.exec();
}

SnapshotDialogs& snapshotDialogs()
{
    return Installable<SnapshotDialogs>::get();
}

void setSnapshotDialogs(SnapshotDialogs* dialogs)
{
    Installable<SnapshotDialogs>::install(dialogs);
}

frmSnapshot::frmSnapshot(frmCamera& console)
    : SlotSideWindow(console, QStringLiteral("frmSnapshot"),
                     QStringLiteral("//synoptic/camera_console/left_window"),
                     /*clearsOnDeactivate*/ true),
      m_camera(console)
{
    addSkinArrays();
    Load();
}

void frmSnapshot::Load()
{
    loadFrame();
    // The scan has to come before LoadMovieList, which only copies the list into the grid.
    m_movies.scan(gl().glMovieFolder);
    LoadMovieList();
    // Start with the pictures shown and the movies hidden, in step with the image button that is
    // pressed just below.
    RunCommand(QStringLiteral("image"));
    for (int id : {ImageButton, VideoButton})
        if (SMButton* b = modeButton(id)) {
            b->setLatched(true);
            b->setPressed(id == ImageButton);
            connect(b, &SMButton::doubleClicked, this, [b] {
                // The button's own toggle on this second click presses it
                // again: a double click leaves a mode button pressed.
                if (b->isPressed())
                    b->setPressed(false);
            });
        }
    for (FlexGrid* g : {pictureGrid(), movieGrid()}) {
        if (!g)
            continue;
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        connect(g, &QTableWidget::cellClicked, this,
                [this, g](int row, int) { gridClick(g, row); });
        connect(g, &QTableWidget::cellDoubleClicked, this,
                [this, g](int row, int) { gridDoubleClick(g, row); });
    }
    if (FlexGrid* g = pictureGrid()) {
        // The grid is the delegate's parent and so deletes it; a Qt view does not take ownership
        // of a delegate set on it.
        g->setItemDelegateForColumn(0, new StretchedPictureDelegate(g));
        for (int r = 0; r < g->Rows(); ++r)
            if (pictureAt(r).isNull())
                g->setRowHidden(r, true);
    }
}

// Resets the save counter, so the names suggested for saving start over.
void frmSnapshot::Unload()
{
    lcSaveCounter = 0;
    close();
}

SMButton* frmSnapshot::modeButton(int id) const
{
    return qobject_cast<SMButton*>(control(id));
}

// A missing button or grid also gives false, so a caller that got true may use pictureGrid()
// without a null check. moviesActive() gives the same assurance for movieGrid().
bool frmSnapshot::picturesActive() const
{
    SMButton* video = modeButton(VideoButton);
    return video && !video->isPressed() && pictureGrid();
}

bool frmSnapshot::moviesActive() const
{
    SMButton* image = modeButton(ImageButton);
    return image && !image->isPressed() && movieGrid();
}

bool frmSnapshot::imageMode() const
{
    SMButton* image = modeButton(ImageButton);
    return image && image->isPressed();
}

QPixmap frmSnapshot::pictureAt(int row) const
{
    FlexGrid* g = pictureGrid();
    // A row outside the grid gives a null picture, the same answer as an empty row, so callers can
    // pass the grid's current row even when it is -1.
    if (!g || row < 0 || row >= g->Rows())
        return {};
    return g->cell(FlexGrid::CellPicture, row, 0).value<QPixmap>();
}

// A null picture empties the row; remove() relies on this. Whether the row is hidden is left to
// the caller.
void frmSnapshot::setPictureAt(int row, const QPixmap& p)
{
    if (FlexGrid* g = pictureGrid()) {
        g->setCell(FlexGrid::CellPicture, row, 0, row, 0, QVariant::fromValue(p));
        g->setCell(FlexGrid::CellPictureAlignment, row, 0, row, 0, 9);
    }
}

QList<QPixmap> frmSnapshot::pictures() const
{
    QList<QPixmap> out;
    if (FlexGrid* g = pictureGrid())
        for (int r = 0; r < g->Rows(); ++r)
            out << pictureAt(r);
    return out;
}

void frmSnapshot::LoadMovieList()
{
    FlexGrid* g = movieGrid();
    if (!g)
        return;
    int r = 0;
    // List entries count from 1 and grid rows from 0, so entry 1 goes to row 0. With 3 movies and
    // 10 rows, rows 0 to 2 are filled and rows 3 to 9 hidden; movies beyond the last row are not
    // shown.
    for (int i = 1; i <= m_movies.count() && r < g->Rows(); ++i, ++r) {
        g->setTextMatrix(r, 0, m_movies.at(i).text);
        g->setRowData(r, m_movies.at(i).key);
        g->setRowHidden(r, false);
    }
    for (; r < g->Rows(); ++r)
        g->setRowHidden(r, true);
}

void frmSnapshot::takeSnapshot(const QPixmap& picture, const QString& time)
{
    FlexGrid* g = pictureGrid();
    if (!g)
        return;
    // Finds the first free row: with pictures in rows 0 and 1 the new one goes to row 2, and the
    // rows from 3 on are hidden. In a full grid r ends at Rows(), so the hiding loop below does
    // nothing.
    int r = 0;
    for (; r < g->Rows(); ++r) {
        if (!pictureAt(r).isNull()) {
            g->setRowHidden(r, false);
            continue;
        }
        setPictureAt(r, picture);
        g->setRowData(r, time);
        g->setRowHidden(r, false);
        break;
    }
    // A full grid drops the snapshot; the rows stay shown.
    for (int after = r + 1; after < g->Rows(); ++after)
        g->setRowHidden(after, true);
}

void frmSnapshot::addMovie(const QString& movieFile)
{
    const QFileInfo f(movieFile);
    // The shown name loses only the last suffix: "gate.west.avi" is listed as "gate.west".
    m_movies.add(f.completeBaseName(), f.fileName());
    LoadMovieList();
}

void frmSnapshot::gridClick(FlexGrid* g, int mouseRow)
{
    // Only movies need a selection of their own; picture steps read the grid's current row when
    // they run.
    if (g != movieGrid() || mouseRow < 0)
        return;
    setEnabled(false);
    m_movies.select(m_movies.indexOfKey(g->RowData(mouseRow).toString()));
    setEnabled(true);
}

void frmSnapshot::gridDoubleClick(FlexGrid* g, int mouseRow)
{
    if (mouseRow < 0 || (g != movieGrid() && g != pictureGrid()))
        return;
    setEnabled(false);
    // Selected before the preview, because fileOfName looks at the selected entry first.
    if (g == movieGrid())
        m_movies.select(m_movies.indexOfKey(g->RowData(mouseRow).toString()));
    RunCommand(QStringLiteral("preview"));
    setEnabled(true);
}

void frmSnapshot::button(int objectId)
{
    // The window takes no mouse or keyboard input while a command runs, even when the command
    // processes events.
    setEnabled(false);
    switch (objectId) {
    case 15:
    case 16: {
        // Button 15 scrolls up one row and button 16 down one row, in the grid that is active.
        const int step = objectId == 15 ? -1 : 1;
        if (picturesActive())
            pictureGrid()->setTopRow(pictureGrid()->TopRow() + step);
        if (moviesActive())
            movieGrid()->setTopRow(movieGrid()->TopRow() + step);
        break;
    }
    case 17:
        // Handles pending events, such as repaints, before the preview's dialog or player starts.
        QCoreApplication::processEvents();
        RunCommand(QStringLiteral("preview"));
        break;
    case ImageButton:
    case VideoButton: {
        // The button toggles itself after this: a click on the pressed one
        // changes nothing.
        SMButton* b = modeButton(objectId);
        // A pressed button is released here so that its own toggle presses it again. A released
        // one is left for the toggle to press, and only the other button is changed; either way
        // one of the two ends up pressed.
        if (b && b->isPressed()) {
            b->setPressed(false);
        } else if (objectId == ImageButton) {
            RunCommand(QStringLiteral("image"));
            if (SMButton* other = modeButton(VideoButton))
                other->setPressed(false);
        } else {
            if (SMButton* other = modeButton(ImageButton))
                other->setPressed(false);
            RunCommand(QStringLiteral("video"));
        }
        break;
    }
    case 20:
        RunCommand(QStringLiteral("rename"));
        break;
    case 21:
        RunCommand(QStringLiteral("save"));
        break;
    case 22:
        RunCommand(QStringLiteral("delete"));
        break;
    case 23:
        slide();
        break;
    default:
        break;
    }
    setEnabled(true);
}

// Image and video only swap which grid is visible; the pressed state of the mode buttons is the
// caller's task. An unknown command does nothing.
void frmSnapshot::RunCommand(const QString& command)
{
    if (command == QLatin1String("image") || command == QLatin1String("video")) {
        const bool image = command == QLatin1String("image");
        if (FlexGrid* m = movieGrid())
            m->setVisible(!image);
        if (FlexGrid* p = pictureGrid())
            p->setVisible(image);
    } else if (command == QLatin1String("preview")) {
        preview();
    } else if (command == QLatin1String("rename")) {
        rename();
    } else if (command == QLatin1String("save")) {
        save();
    } else if (command == QLatin1String("delete")) {
        remove();
    }
}

QString frmSnapshot::currentMovieText() const
{
    FlexGrid* g = movieGrid();
    // Without a current cell the text is empty.
    if (!g || g->Row() < 0 || g->Col() < 0)
        return {};
    return g->TextMatrix(g->Row(), g->Col());
}

QString frmSnapshot::fileOfName(const QString& name) const
{
    const QString folder = gl().glMovieFolder;
    // Selection 0 means that no movie is selected, since entries count from 1, so at() is not
    // called for it. The entry's own file is used only if its text matches the name and the file
    // still exists; otherwise the file is looked up by name.
    if (m_movies.selected()) {
        const MovieList::Entry& e = m_movies.at(m_movies.selected());
        if (e.text == name && QFileInfo(QDir(folder).filePath(e.file)).isFile())
            return QDir(folder).filePath(e.file);
    }
    return movieFileOf(folder, name);
}

void frmSnapshot::preview()
{
    if (picturesActive()) {
        const QPixmap p = pictureAt(pictureGrid()->Row());
        if (!p.isNull())
            snapshotDialogs().preview(gl().glMainWindow ? gl().glMainWindow.data() : this, p);
    }
    if (moviesActive()) {
        const QString file = fileOfName(currentMovieText());
        if (file.isEmpty())
            return;
        // The player is deleted when this block ends, after Play has returned and the pending
        // events have been handled.
        std::unique_ptr<IMoviePlayer> player(makeMoviePlayer());
        if (!player) {
            MsgBoxEx(GetResString(231), MsgBox::Exclamation, GetResString(102));
            return;
        }
        const QPoint at = playerPosition();
        player->Play(this, file, at.x(), at.y());
        QCoreApplication::processEvents();
    }
}

QPoint frmSnapshot::playerPosition() const
{
    // A side window that does not exist counts as an empty rectangle.
    auto rectOf = [](const QWidget* w) { return w ? w->frameGeometry() : QRect(); };
    const QRect screen = this->screen() ? this->screen()->geometry() : QRect(0, 0, 1024, 768);
    // The leading :: is needed: without it the name would find this member function, which takes
    // no arguments, and not the free function that works out the position.
    return ::playerPosition(frameGeometry(), camera().frameGeometry(),
                            rectOf(camera().commandWindow()), rectOf(camera().listWindow()),
                            screen);
}

void frmSnapshot::rename()
{
    if (!moviesActive())
        return;
    // Passed by reference: RenameMovie changes it only on success, and the grid cell is rewritten
    // only then.
    QString name = currentMovieText();
    if (fileOfName(name).isEmpty())
        return;
    if (RenameMovie(name))
        movieGrid()->setTextMatrix(movieGrid()->Row(), movieGrid()->Col(), name);
}

bool frmSnapshot::RenameMovie(QString& name)
{
    const std::optional<QString> typed =
        snapshotDialogs().newName(gl().glMainWindow ? gl().glMainWindow.data() : this,
                                  GetResString(226), GetResString(227), kMaxMovieName);
    if (!typed)
        return false;
    const int selected = m_movies.selected();
    // A cancel, no selection or a missing source file ends the rename without a message; the steps
    // after these show one.
    if (!selected)
        return false;
    // A reference into the list, so the assignments at the end change the entry itself.
    MovieList::Entry& e = m_movies.at(selected);
    const QDir folder(gl().glMovieFolder);
    const QString from = folder.filePath(e.file);
    if (!QFileInfo(from).isFile())
        return false;
    const QString newName = *typed;
    // Length and characters are checked here although the dialog limits its input, since the
    // dialog can be replaced through setSnapshotDialogs.
    bool ok = newName.size() <= kMaxMovieName;
    for (QChar c : frmNewName::refusedCharacters())
        ok = ok && !newName.contains(c);
    // A name that passes those checks but fails movieNameShows gets a message with the rule added;
    // other failures get the short message below.
    if (ok && !movieNameShows(newName)) {
        MsgBoxEx(GetResString(228) + QLatin1Char('\n') + GetResString(kMovieNameRuleText),
                 MsgBox::Exclamation, GetResString(102));
        return false;
    }
    // The new file always ends in ".avi", whatever the old suffix looked like.
    const QString toName = newName + QStringLiteral(".avi");
    const QString to = folder.filePath(toName);
    // Never over another movie.
    ok = ok && !QFileInfo::exists(to) && QFile::rename(from, to) && QFileInfo(to).isFile();
    if (!ok) {
        MsgBoxEx(GetResString(228), MsgBox::Exclamation, GetResString(102));
        return false;
    }
    // Reached only once the file has its new name, so a failed rename leaves list and grid as they
    // were. The entry's key is not changed, and the key in the grid's row data therefore still
    // finds it.
    name = newName;
    e.text = newName;
    e.file = toName;
    return true;
}

void frmSnapshot::save()
{
    if (!picturesActive())
        return;
    const QPixmap p = pictureAt(pictureGrid()->Row());
    if (!p.isNull())
        SavePictureAs(p);
}

// Asks until a name is free, its replacement is confirmed or the dialog is cancelled, and only
// then writes the file.
void frmSnapshot::SavePictureAs(const QPixmap& picture)
{
    AppState& st = gl();
    // A first save starts in the user's pictures folder, not in the folder
    // the program was started from.
    QString folder = dialogStartFolder(st, {SpecialFolders::pictures()});
    QString name = snapshotSaveName(lcSaveCounter);
    QString file;
    for (;;) {
        const std::optional<QString> chosen = snapshotDialogs().saveFile(
            this, GetResString(224), GetResString(225) + QStringLiteral(" (*.bmp *.Bmp *.BMP)"),
            folder, name);
        if (!chosen || chosen->isEmpty())
            return;
        const QFileInfo typed(*chosen);
        // Remembered as soon as a file is chosen, even if the operator then declines to replace
        // it.
        st.glLastFolder = typed.absolutePath();
        file = withBitmapExtension(*chosen);
        // The test uses the name that will be written, not the one typed: "door" is checked as
        // "door.bmp".
        if (!QFileInfo::exists(file))
            break;
        // A file of that name is replaced only when the operator says so;
        // otherwise the dialog comes back with the name typed.
        if (MsgBoxEx(GetResString(kReplaceFileText) + QLatin1Char('\n') +
                         QDir::toNativeSeparators(file),
                     MsgBox::YesNo + MsgBox::Exclamation + MsgBox::DefaultButton2,
                     GetResString(102)) == MsgBox::IdYes)
            break;
        // The next round opens in the folder and with the name just chosen, so the operator only
        // has to change it.
        folder = typed.absolutePath();
        name = typed.fileName();
    }
    // The operator learns of a picture that is not on the disk before
    // deleting it from the grid.
    const QString why = writeBitmap(picture, file);
    if (!why.isEmpty())
        MsgBoxEx(GetResString(kNotSavedText) + QLatin1Char('\n') + QDir::toNativeSeparators(file) +
                     QLatin1Char('\n') + why,
                 MsgBox::Exclamation, GetResString(102));
    // Cancelling returns above, so only a save that got as far as writing moves the suggested name
    // on.
    ++lcSaveCounter;
}

// Pictures exist only in memory and go without a question; a movie is a file on disk, so the
// operator has to confirm.
void frmSnapshot::remove()
{
    if (picturesActive()) {
        FlexGrid* g = pictureGrid();
        const int r = g->Row();
        if (!pictureAt(r).isNull()) {
            // The pictures after it move up one row.
            setPictureAt(r, QPixmap());
            g->setRowHidden(r, true);
            // With A, B, C, D in rows 0 to 3 and B removed, C moves to row 1 and D to row 2, and
            // row 3 ends empty and hidden. Leaving no gap matters because takeSnapshot fills the
            // first empty row and hides the rows after it.
            for (int i = r; i + 1 < g->Rows(); ++i) {
                const QPixmap next = pictureAt(i + 1);
                if (next.isNull())
                    continue;
                g->setRowHidden(i, false);
                setPictureAt(i, next);
                setPictureAt(i + 1, QPixmap());
                g->setRowHidden(i + 1, true);
            }
        }
    }
    if (moviesActive()) {
        const int i = m_movies.selected();
        if (!i)
            return;
        const QString file = QDir(gl().glMovieFolder).filePath(m_movies.at(i).file);
        if (!QFileInfo(file).isFile())
            return;
        if (MsgBoxEx(GetResString(229), MsgBox::YesNo + MsgBox::Question, GetResString(102)) !=
            MsgBox::IdYes)
            return;
        // The write permission is added first because Windows refuses to delete a read-only file.
        QFile::setPermissions(file, QFile::permissions(file) | QFile::WriteOwner);
        QFile::remove(file);
        // The file's absence decides success, and the entry leaves the list only after that, so a
        // movie still on disk stays listed.
        if (QFileInfo::exists(file)) {
            MsgBoxEx(GetResString(230), MsgBox::Exclamation, GetResString(102));
            return;
        }
        m_movies.remove(i);
        // The entry before the deleted one is selected: deleting 3 selects 2, and deleting 1
        // selects the new first entry. An empty list gets no selection.
        if (m_movies.count())
            m_movies.select(i > 1 ? i - 1 : 1);
        LoadMovieList();
    }
}
