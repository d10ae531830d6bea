/*
 * Drives a gateway's camera console: it starts and stops the picture grabber, draws the pictures
 * with their stamp, and sends frames over the bus link for play, stop and clicks. Buttons pass
 * through button() and command() to the private actions. What the gateway really did comes back in
 * onReceived, which sets the camera-on and zoom state that most actions check first. Each picture
 * enters through newImage, becomes m_shown, and from there feeds the screen, snapshots and
 * recordings. A finished recording goes to a movie builder held in a list outside the console, so
 * a build can outlive the window that started it.
 */
#include "consoles/camera/frmCamera.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "buslink/ClassZBL.h"
#include "buslink/Connector.h"
#include "buslink/RunSheets.h"
#include "consoles/ConsoleHost.h"
#include "consoles/camera/CameraGrabber.h"
#include "consoles/camera/MovieBuilder.h"
#include "consoles/camera/frmComandiVideo.h"
#include "consoles/camera/frmListTLC.h"
#include "consoles/camera/frmSnapshot.h"
#include "page/CameraManagers.h"
#include "platform/FlexGrid.h"
#include "platform/MsgBoxEx.h"
#include "platform/OleColor.h"
#include "platform/SMButton.h"
#include "skin/PictureBox.h"
#include "skin/SkinLabel.h"
#include "widgets/common/GatewayAddress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Object ids of the console's skin.
enum : int
{
    CloseButton = 1,
    PlayButton = 9,
    RecButton = 10,
    StopRecButton = 11,
    SnapshotButton = 12,
    TitleLabel = 101,
};

// The play button's tag holds this word while the next press means stop; an empty tag means the
// next press plays.
const QString kStop = QStringLiteral("stop");
constexpr int kPicturesKeptText = 3064; // "The pictures stay in:"
constexpr int kNoAnswerText = 2740;     // "The camera does not answer."

// The builds that are running; a console that goes keeps its build running.
QList<QPointer<IMovieBuilder>>& builds()
{
    // One list for all consoles. The entries are guarded pointers, so a builder deleted elsewhere
    // leaves a null entry instead of a dangling one.
    static QList<QPointer<IMovieBuilder>> b;
    return b;
}

void dropFinishedBuilds()
{
    // A null guarded pointer equals the entries whose builder has been destroyed, so this removes
    // just those.
    builds().removeAll(QPointer<IMovieBuilder>());
}

} // namespace

frmCamera::frmCamera(ConsoleHost& host, CameraConsoleTables& tables)
    : SlotConsole(host, QStringLiteral("frmCamera"),
                  QStringLiteral("//synoptic/camera_console/main")),
      m_tables(tables)
{
    // The skin arrays, the image array and the image list are registered before Load(), which
    // loads the skin and looks up the image area among them.
    addSkinArrays();
    addControlArray(SkinControlArray::of(QStringLiteral("imgIMAGE"), new PictureBox(this)));
    addImageList(QStringLiteral("ImageList1"));
    // In the order they come up with the console, the console on top.
    addSideTable(m_tables.glCameraCommandWindows);
    addSideTable(m_tables.glSnapshotWindows);
    addSideTable(m_tables.glCameraListWindows);
    Load();
}

frmCamera::~frmCamera()
{
    releaseGrabber();
}

void frmCamera::gatewayTaken()
{
    // Title and display both depend on the gateway's address, and the display also on its
    // password, so they are set here, once the gateway is known, and not in the constructor.
    setTitle(GetResString(329) + QLatin1Char('-') + ServerIp());
    setDisplay(CameraDisplays::gatewayDisplay(ServerIp(), PwdOpen()));
}

// Reads the console's list back, appends the camera and stores the whole list again through
// PutTlc. That works while the link is still offline, because PutTlc refuses a list once it is
// online.
frmCamera* frmCamera::BindCameraConsole(ConsoleHost& host, CameraConsoleTables& tables,
                                        const RunElement& camera)
{
    const QString ip = RunMember::text(camera, "ServerIp");
    const GatewayKey gateway = GatewayKey::of(camera);
    // Its owner comes with its first opening.
    frmCamera* c = BindSlotConsole(host, tables, tables.glCameraConsoles, ip, gateway,
                                   /*owned*/ false);
    if (!c)
        return nullptr;
    QVector<QString> names;
    QVector<int> numbers, levels;
    // An empty list starts a new one at index 0.
    const bool had = c->GetTlc(names, numbers, levels);
    // GetTlc fills indices 1 to n and leaves index 0 empty. With two cameras the arrays have size
    // 3, the new camera goes to index 3, and PutTlc then skips the empty name at 0 and stores
    // three cameras.
    const int at = had ? int(names.size()) : 0;
    names.resize(at + 1);
    numbers.resize(at + 1);
    levels.resize(at + 1);
    const int number = RunMember::number(camera, "ADDTelecamera");
    names[at] = CameraListName(RunMember::text(camera, "Etichetta"), number);
    numbers[at] = number;
    levels[at] = RunMember::number(camera, "LevelTelecamera");
    c->PutTlc(names, numbers, levels);
    return c;
}

// Wires the console once, from the constructor: link signals first, then the skin, then the
// handlers on the controls that the skin and arrays provide.
void frmCamera::Load()
{
    m_connector = std::make_unique<Connector>();
    ClassZBL* link = m_connector->get();
    connect(link, &ClassZBL::Online, this, &frmCamera::onOnline);
    connect(link, &ClassZBL::RXOpenCmd, this, &frmCamera::onReceived);
    LoadSkin();
    shape(true);
    hookDragControls(false);
    connectSkinButtons();
    if (PictureBox* area = imageArea()) {
        // Without tracking, Qt reports mouse moves only while a button is held, and the cursor
        // would not follow the cells.
        area->setMouseTracking(true);
        area->installEventFilter(this);
    }
    // These stay off until the gateway reports the camera on; see the On case of onReceived.
    for (int id : {RecButton, SnapshotButton, StopRecButton})
        enableButton(id, false);
}

PictureBox* frmCamera::imageArea() const
{
    // An index of 0 means that no image element has been assigned, and the result is null. Callers
    // have to check for that.
    SkinControlArray* a = controlArray(QStringLiteral("imgIMAGE"));
    return a && lcPointerImage > 0 ? qobject_cast<PictureBox*>(a->element(lcPointerImage))
                                   : nullptr;
}

void frmCamera::enableButton(int id, bool on)
{
    if (QWidget* b = control(id))
        b->setEnabled(on);
}

void frmCamera::setTitle(const QString& text)
{
    if (QWidget* l = control(TitleLabel))
        l->setProperty("Caption", text);
}

void frmCamera::setDisplay(const CameraDisplay& display)
{
    m_display = display;
    // A running grabber keeps its old interval: play() reads the index when it makes a new one.
    lcRefreshIndex = display.interval;
}

QRect frmCamera::pictureRect() const
{
    // Uses the size of the last readable picture. Without an image area the rectangle is empty and
    // contains no point, so clicks and cursor cells fall away.
    const PictureBox* area = imageArea();
    return area ? CameraFrames::pictureRect(m_display.pictureSize, area->size(), m_pictureSize)
                : QRect();
}

int frmCamera::refreshInterval(int index)
{
    // Milliseconds by index, for example 2 gives 1000 and 7 gives 10000.
    static const int ms[] = {100, 500, 1000, 2000, 3000, 4000, 5000, 10000};
    return index >= 0 && index < 8 ? ms[index] : 0;
}

// -- the frame ------------------------------------------------------------------

frmSnapshot* frmCamera::snapshotWindow() const
{
    // The console and its three side windows share one slot number, lcPointerC, across their
    // tables.
    return m_tables.glSnapshotWindows.at(lcPointerC);
}

frmComandiVideo* frmCamera::commandWindow() const
{
    return m_tables.glCameraCommandWindows.at(lcPointerC);
}

frmListTLC* frmCamera::listWindow() const
{
    return m_tables.glCameraListWindows.at(lcPointerC);
}

void frmCamera::LoadSubForm()
{
    LoadSideWindow(m_tables.glSnapshotWindows, *this);
    m_snapshotReady = true;
    // Without the commands the console has no adjustment window.
    if (m_display.showCommands)
        LoadSideWindow(m_tables.glCameraCommandWindows, *this);
    LoadSideWindow(m_tables.glCameraListWindows, *this);
}

void frmCamera::unloadOwn()
{
    // A recording that still collects pictures ends here: its movie is
    // built even though the console goes.
    if (m_recording) {
        // Cleared first, so that the recording is handed over once. When no builder can be made,
        // the pictures simply stay in their folder.
        m_recording = false;
        if (IMovieBuilder* b = makeMovieBuilder()) {
            builds().append(b);
            // The builder itself is the context object and the lambda holds nothing of the
            // console, so the result is still handled after the console has been destroyed. For
            // the same reason BuildAvi gets a null owner below.
            connect(b, &IMovieBuilder::EsitoBuildNoBLK, b,
                    [b](int, const QString&, const QString&) {
                        b->deleteLater();
                        // deleteLater keeps the builder alive for now, so its entry is not null
                        // yet and has to be removed by pointer.
                        builds().removeAll(QPointer<IMovieBuilder>(b));
                        dropFinishedBuilds();
                        // Another console's build may still be running; the shared flag falls only
                        // when the list is empty.
                        gl().glRecordingBusy = !builds().isEmpty();
                    });
            b->BuildAvi(m_recordFolder, gl().glMovieFolder, nullptr, x(), y());
            gl().glRecordingBusy = true;
        }
    }
    releaseGrabber();
    m_snapshotReady = false;
}

void frmCamera::letGo(SlotSideWindow* w)
{
    delete w;
}

// -- the camera list ----------------------------------------------------------------

bool frmCamera::PutTlc(const QVector<QString>& NameTlc, const QVector<int>& NumTLC,
                       const QVector<int>& LevelTLC)
{
    if (m_online)
        return false;
    // Replaces the whole list. Entries with an empty name are dropped, and a number or level
    // missing from a shorter array becomes 0.
    m_cameras.clear();
    m_current = -1;
    for (int i = 0; i < NameTlc.size(); ++i)
        if (!NameTlc[i].isEmpty())
            m_cameras.append({NameTlc[i], NumTLC.value(i), LevelTLC.value(i)});
    const bool any = !m_cameras.isEmpty();
    // The first camera becomes the current one; with an empty list m_current stays -1 and play()
    // does nothing.
    if (any)
        m_current = 0;
    enableButton(PlayButton, any);
    return any;
}

bool frmCamera::GetTlc(QVector<QString>& NameTlc, QVector<int>& NumTLC,
                       QVector<int>& LevelTLC) const
{
    if (m_cameras.isEmpty())
        return false;
    // Indices run from 1, so the arrays have n + 1 elements; whatever the caller had at index 0 is
    // left alone.
    const int n = int(m_cameras.size());
    NameTlc.resize(n + 1);
    NumTLC.resize(n + 1);
    LevelTLC.resize(n + 1);
    for (int i = 1; i <= n; ++i) {
        NameTlc[i] = m_cameras[i - 1].name;
        NumTLC[i] = m_cameras[i - 1].number;
        LevelTLC[i] = m_cameras[i - 1].level;
    }
    return true;
}

// Opens the console on the camera with this number and level: it makes the camera current, marks
// its row in the list and presses play. False means that no entry matched, but the windows are
// still made ready.
bool frmCamera::SetSingleTLC(int Add, int Level)
{
    if (m_cameras.isEmpty())
        return false;
    bool found = false;
    // The loop runs on after a match, so among duplicate entries the last one ends up as the
    // current camera.
    for (int i = 0; i < m_cameras.size(); ++i) {
        const CameraEntry& c = m_cameras[i];
        if (c.number != Add || c.level != Level)
            continue;
        found = true;
        m_current = i;
        if (FlexGrid* g = listWindow() ? listWindow()->cameraGrid() : nullptr)
            for (int r = 0; r < g->Rows(); ++r)
                if (g->RowData(r).toString() == c.rowData()) {
                    g->setRow(r);
                    g->setTopRow(r);
                    break;
                }
        if (SMButton* play = skinButton(PlayButton)) {
            // The tag is emptied so that the press below takes the play branch even while another
            // camera is playing; with the stop word left in it, the press would switch the
            // pictures off.
            play->setTag(QString());
            button(PlayButton);
        }
    }
    // The grid is filled once, at the first opening.
    if (!m_listFilled)
        fillListWindow();
    lcClosed = false;
    for (SlotSideWindow* w : {static_cast<SlotSideWindow*>(snapshotWindow()),
                              static_cast<SlotSideWindow*>(commandWindow()),
                              static_cast<SlotSideWindow*>(listWindow())})
        if (w)
            w->lcNotActivate = false;
    return found;
}

void frmCamera::fillListWindow()
{
    // Puts camera i in row i, with row data that SetSingleTLC later compares to find the row.
    // Cameras beyond the grid's last row are not listed, and surplus rows are hidden.
    m_listFilled = true;
    frmListTLC* list = listWindow();
    FlexGrid* g = list ? list->cameraGrid() : nullptr;
    if (!g)
        return;
    const int n = int(m_cameras.size());
    for (int i = 0; i < n && i < g->Rows(); ++i) {
        g->setTextMatrix(i, 0, m_cameras[i].name);
        g->setRowData(i, m_cameras[i].rowData());
        g->setRowHidden(i, false);
    }
    for (int r = n; r < g->Rows(); ++r)
        g->setRowHidden(r, true);
    showScrollButtons(list, g, n - 1);
}

// -- commands -------------------------------------------------------------------------

void frmCamera::send(const QString& frame)
{
    // Sends without looking at the link or camera state; the callers make the checks that their
    // frame needs.
    int queue = 1;
    if (m_connector)
        m_connector->get()->SendOpenCmd(ServerIp(), GatewayAddress::defaultPort(), PwdOpen(), frame,
                                        queue);
}

void frmCamera::SendOpenForReg(const QString& OpenCMD)
{
    if (m_online && m_cameraOn)
        send(OpenCMD);
}

void frmCamera::command(const QString& word)
{
    if (word == QLatin1String("play")) {
        play();
    } else if (word == QLatin1String("stop")) {
        // The recording is ended before the pictures stop, so its movie gets built from what was
        // collected.
        if (m_recording)
            stoprec();
        stop();
    } else if (word == QLatin1String("rec")) {
        rec();
    } else if (word == QLatin1String("stoprec")) {
        stoprec();
    } else if (word == QLatin1String("snapshot")) {
        snapshot();
    }
}

void frmCamera::button(int objectId)
{
    // While disabled, the console takes no clicks or keys, so a second press cannot enter while a
    // command is still at work, for instance behind a message box.
    setEnabled(false);
    switch (objectId) {
    case CloseButton:
        CloseMe();
        break;
    case PlayButton:
        if (SMButton* play = skinButton(PlayButton)) {
            if (play->tag() == kStop) {
                command(QStringLiteral("stop"));
                play->setTag(QString());
            } else {
                command(QStringLiteral("play"));
                play->setTag(kStop);
            }
        }
        break;
    case RecButton:
        command(QStringLiteral("rec"));
        enableButton(RecButton, false);
        enableButton(StopRecButton, true);
        break;
    case StopRecButton:
        command(QStringLiteral("stoprec"));
        enableButton(RecButton, true);
        enableButton(StopRecButton, false);
        break;
    case SnapshotButton:
        command(QStringLiteral("snapshot"));
        break;
    default:
        break;
    }
    // Also after the close: the console opens enabled the next time.
    setEnabled(true);
}

// Starts the pictures of the current camera, or switches to it. A grabber already at work is kept,
// since it reads from the gateway and not from one camera; then only the two frames at the end are
// sent.
void frmCamera::play()
{
    if (!m_online || m_cameras.isEmpty() || m_current < 0)
        return;
    const int interval = refreshInterval(lcRefreshIndex);
    // newImage hands this flag to the grabber with each picture; left over from the last stop, it
    // would end the new run at its first picture.
    m_stopRequest = false;
    if (!m_grabber) {
        m_grabber = makeCameraGrabber();
        if (m_grabber) {
            AppState& st = gl();
            m_grabber->setLogFolder(st.glDocsFolder + QStringLiteral("/LOGS"));
            m_grabber->setTraceLog(st.glCommLog);
            m_grabber->setFixedValue(10000);
            m_grabber->setRemoteHost(ServerIp());
            m_grabber->setGatewayType(MyTipoWs);
            m_grabber->setRefreshTime(interval);
            m_grabber->setOwnerWindow(this);
            // The connection must be direct: the grabber reads StopFlag back through the reference
            // when the signal returns, and a queued call could not give it an answer.
            connect(m_grabber, &ICameraGrabber::NewImageStop, this, &frmCamera::newImage,
                    Qt::DirectConnection);
            connect(m_grabber, &ICameraGrabber::NoAnswer, this, &frmCamera::noAnswer);
            if (PictureBox* area = imageArea())
                setCursorFor(area->mapFromGlobal(QCursor::pos()));
            // Comes after the settings and connections, so the grabber starts with its host and
            // interval in place and its first picture finds a listener.
            m_grabber->StartGrab();
        }
    }
    m_grabbing = true;
    // Assumes the full view until a monitor frame says otherwise, matching the full view frame
    // sent below.
    m_cells = &CameraFrames::fullViewMap();
    m_zoomed = false;
    const CameraEntry& c = m_cameras[m_current];
    send(CameraFrames::switchOn(c.number, c.level));
    send(QLatin1String(CameraFrames::FullView));
}

// Ends the pictures at once. The camera-on state and the recording and snapshot buttons change
// later, when the gateway's monitor frame reports the camera off.
void frmCamera::stop()
{
    if (!m_grabber)
        return;
    m_stopRequest = true;
    clearPicture();
    send(QLatin1String(CameraFrames::SwitchOff));
    m_grabbing = false;
    releaseGrabber();
}

void frmCamera::CloseMe()
{
    SlotConsole::CloseMe();
    // While a recording runs, the hidden console keeps its grabber, and with it the pictures that
    // newImage stores.
    if (m_recording || !m_grabber)
        return;
    m_grabbing = false;
    releaseGrabber();
    clearPicture();
    // The pictures have ended, so the next press has to mean play again.
    if (SMButton* play = skinButton(PlayButton))
        play->setTag(QString());
}

void frmCamera::hostChanged()
{
    clearPicture();
    releaseGrabber();
}

void frmCamera::releaseGrabber()
{
    if (!m_grabber)
        return;
    ICameraGrabber* g = m_grabber;
    // The member is cleared before StopGrab, so a nested call finds no grabber and returns.
    // Disconnecting keeps late pictures from reaching the console, and deleteLater lets a signal
    // still being emitted finish first.
    m_grabber = nullptr;
    g->disconnect(this);
    g->StopGrab();
    g->deleteLater();
}

void frmCamera::clearPicture()
{
    // With a null picture snapshot() does nothing, so no snapshot can be taken of a picture no
    // longer on screen.
    m_shown = QPixmap();
    m_noAnswer = false;
    if (PictureBox* area = imageArea()) {
        area->setPicture(QPixmap());
        area->unsetCursor();
    }
}

// -- pictures -------------------------------------------------------------------------

void frmCamera::newImage(const QString& FileImage, const QString& DateImage,
                         const QString& SizeImage, bool& StopFlag)
{
    if (m_online && m_grabbing) {
        PictureBox* area = imageArea();
        const QSize areaSize = area && !area->size().isEmpty() ? area->size() : QSize(320, 240);
        QPixmap picture(FileImage);
        // An unreadable picture keeps the last size, so the picture's place does not jump.
        if (!picture.isNull())
            m_pictureSize = picture.size();
        const QRect rect =
            CameraFrames::pictureRect(m_display.pictureSize, areaSize, m_pictureSize);
        // A picture that cannot be read leaves the previous one; the stamp
        // is drawn all the same.
        QPixmap shown = picture.isNull() ? m_shown : picture.scaled(rect.size());
        // No earlier picture to fall back on: a black one gives the stamp something to stand on.
        if (shown.isNull()) {
            shown = QPixmap(rect.size());
            shown.fill(Qt::black);
        }
        const QString stamp =
            CameraFrames::stampText(DateImage, SizeImage, m_display.showDate, m_display.showSize);
        if (!stamp.isEmpty()) {
            QPainter p(&shown);
            QFont f(QStringLiteral("Tahoma"));
            f.setPixelSize(11);
            p.setFont(f);
            const QFontMetrics fm(f);
            p.fillRect(0, 0, fm.horizontalAdvance(stamp) + 5, fm.height(), Qt::black);
            p.setPen(OleColor::toQColor(m_display.labelColor));
            // drawText takes the baseline, so the font's ascent is added to bring the top of the
            // text to one pixel below the edge.
            p.drawText(1, 1 + fm.ascent(), stamp);
        }
        // The stamp is already part of this picture, so snapshots and recorded pictures carry it
        // too. It must be set before storeRecordedPicture, which saves m_shown.
        m_shown = shown;
        m_pictureTime = DateImage;
        m_noAnswer = false;
        if (area) {
            if (rect == QRect(QPoint(), areaSize)) {
                area->setPicture(shown);
            } else {
                // A smaller picture sits on black in the middle of the area.
                QPixmap canvas(areaSize);
                canvas.fill(Qt::black);
                // The temporary painter ends with this statement, so the canvas is no longer being
                // painted on when it is handed to the area.
                QPainter(&canvas).drawPixmap(rect.topLeft(), shown);
                area->setPicture(canvas);
            }
            area->setProperty("Tag", DateImage);
        }
        if (m_recording)
            storeRecordedPicture();
    } else {
        clearPicture();
    }
    // Answered in both branches, so a picture that comes after stop() still tells the grabber to
    // end.
    StopFlag = m_stopRequest;
}

void frmCamera::noAnswer()
{
    if (!m_online || !m_grabbing)
        return;
    m_noAnswer = true;
    PictureBox* area = imageArea();
    if (!area)
        return;
    // The message stands in the picture's place until the next picture; the
    // last picture stays the one a snapshot takes.
    QPixmap canvas(area->size().isEmpty() ? QSize(320, 240) : area->size());
    canvas.fill(Qt::black);
    QPainter p(&canvas);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(13);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(canvas.rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
               GetResString(kNoAnswerText));
    // Painting must be finished before the pixmap is passed on.
    p.end();
    area->setPicture(canvas);
}

void frmCamera::storeRecordedPicture()
{
    // Saves the stamped picture under the next name in the recording's folder; an empty name means
    // that there is none, and the picture is left out.
    const QString file = Recordings::nextPicture(m_recordFolder);
    if (!file.isEmpty())
        m_shown.save(file, "BMP"); // a picture that cannot be saved is passed over
}

// The point is in the image area's coordinates. In the full view one cursor serves the whole
// picture; when zoomed, each cell has its own.
void frmCamera::setCursorFor(const QPoint& at)
{
    PictureBox* area = imageArea();
    if (!area)
        return;
    SkinImageList* list = imageList(QStringLiteral("ImageList1"));
    if (!m_online || !m_cameraOn || !list) {
        area->unsetCursor();
        return;
    }
    // The cells are those of the picture; around it the pointer is plain.
    const QRect picture = pictureRect();
    if (!picture.contains(at)) {
        area->unsetCursor();
        return;
    }
    QString key = QLatin1String(CameraFrames::FullViewCursor);
    if (m_zoomed) {
        const int c = CameraFrames::cellOf(at.x() - picture.x(), picture.width());
        const int r = CameraFrames::cellOf(at.y() - picture.y(), picture.height());
        // Cells count from 1 and the table from 0, column first: column 1, row 3 reads entry
        // [0][2].
        key = QLatin1String(CameraFrames::zoomedCursors()[c - 1][r - 1]);
    }
    const QPixmap pm = list->picture(key);
    if (pm.isNull())
        area->unsetCursor();
    else
        area->setCursor(QCursor(pm));
}

// Turns a click into the frames its cell stands for in the current map. The zoom state is not
// touched here: it changes when the gateway's monitor frame confirms the new view.
void frmCamera::imageMouseUp(int buttonCode, const QPoint& at)
{
    PictureBox* area = imageArea();
    if (buttonCode != 1 || !m_online || !m_cameraOn || !area)
        return;
    const QRect picture = pictureRect();
    if (!picture.contains(at))
        return;
    const int c = CameraFrames::cellOf(at.x() - picture.x(), picture.width());
    const int r = CameraFrames::cellOf(at.y() - picture.y(), picture.height());
    for (const QString& f : CameraFrames::clickFrames(*m_cells, c, r))
        send(f);
}

bool frmCamera::eventFilter(QObject* watched, QEvent* e)
{
    // The second test matters while there is no image area: a null watched object would otherwise
    // count as equal to it.
    if (watched == imageArea() && watched) {
        if (e->type() == QEvent::MouseMove)
            setCursorFor(static_cast<QMouseEvent*>(e)->position().toPoint());
        else if (e->type() == QEvent::MouseButtonRelease) {
            auto* me = static_cast<QMouseEvent*>(e);
            imageMouseUp(mouseButtonCode(me->button()), me->position().toPoint());
        }
    }
    // The event is passed on in any case; the filter observes the mouse and consumes nothing.
    return ConsoleFrame::eventFilter(watched, e);
}

// -- the bus link ---------------------------------------------------------------------

void frmCamera::onOnline(bool status)
{
    if (status) {
        // Going online starts no pictures by itself; it opens the way for play() and closes the
        // list to PutTlc.
        m_online = true;
        return;
    }
    m_online = false;
    clearPicture();
    releaseGrabber();
}

void frmCamera::onReceived(const QString& Tipo, const QString& RemoteHost, const QString&,
                           const QString&, const QString& BufferIN, const QString&)
{
    // Only monitor frames from this console's own gateway count.
    if (Tipo != QLatin1String("MON") || RemoteHost != ServerIp())
        return;
    using CameraFrames::Monitor;
    switch (CameraFrames::monitorEvent(BufferIN)) {
    case Monitor::FullView:
        m_zoomed = false;
        m_cells = &CameraFrames::fullViewMap();
        break;
    case Monitor::Zoomed:
        m_cells = &CameraFrames::zoomedMap();
        m_zoomed = true;
        break;
    case Monitor::Off:
        m_zoomed = false;
        m_cells = &CameraFrames::fullViewMap();
        if (m_grabber)
            m_grabber->StopGrab();
        clearPicture();
        m_grabbing = false;
        enableButton(RecButton, false);
        enableButton(SnapshotButton, false);
        // Has to come before m_cameraOn is cleared: stoprec() returns at once when the camera is
        // off, and the recording would never be built.
        if (m_recording)
            stoprec();
        enableButton(StopRecButton, false);
        if (SMButton* play = skinButton(PlayButton))
            play->setTag(QString());
        m_cameraOn = false;
        releaseGrabber();
        break;
    case Monitor::On:
        m_cameraOn = true;
        // A repeated report during a recording must not offer a second one.
        enableButton(RecButton, !m_recording);
        enableButton(SnapshotButton, true);
        break;
    case Monitor::Nothing:
        break;
    }
}

// -- snapshots and recordings ----------------------------------------------------------

void frmCamera::snapshot()
{
    frmSnapshot* snaps = snapshotWindow();
    if (!m_online || m_shown.isNull() || !snaps)
        return;
    snaps->takeSnapshot(m_shown, m_pictureTime);
}

void frmCamera::rec()
{
    // One recording at a time.
    if (!m_cameraOn || m_recording)
        return;
    // An empty name means that no folder could be made, and then no recording starts.
    const QString folder = Recordings::createFolder(gl().glMovieFolder);
    if (folder.isEmpty())
        return;
    m_recordFolder = folder;
    m_recording = true;
}

void frmCamera::stoprec()
{
    // Only a recording that collects pictures is built.
    if (!m_cameraOn || !m_recording)
        return;
    // Cleared before the build starts, so newImage adds no more pictures to the folder the builder
    // reads.
    m_recording = false;
    IMovieBuilder* b = makeMovieBuilder();
    if (!b) {
        MsgBoxEx(GetResString(101), MsgBox::Information, GetResString(102));
        return;
    }
    builds().append(b);
    // The console may be gone when the result comes. The guarded pointer is null then, and just
    // the cleanup of the builder and the busy flag takes place.
    QPointer<frmCamera> self(this);
    connect(b, &IMovieBuilder::EsitoBuildNoBLK, b,
            [self, b](int Esito, const QString& AVIOUT, const QString& ERROUT) {
                b->deleteLater();
                builds().removeAll(QPointer<IMovieBuilder>(b));
                dropFinishedBuilds();
                if (self)
                    self->buildResult(Esito, AVIOUT, ERROUT);
                gl().glRecordingBusy = !builds().isEmpty();
            });
    m_building = true;
    b->BuildAvi(m_recordFolder, gl().glMovieFolder, this, x(), y());
    gl().glRecordingBusy = true;
}

void frmCamera::buildResult(int Esito, const QString& AVIOUT, const QString& ERROUT)
{
    m_building = false;
    // The builder reports success as -1; any other value is a failure with its reason in ERROUT.
    if (Esito == -1) {
        // The movie is listed only while the side windows are loaded; unloadOwn() clears
        // m_snapshotReady.
        if (frmSnapshot* snaps = snapshotWindow(); m_snapshotReady && snaps)
            snaps->addMovie(AVIOUT);
        return;
    }
    // The pictures are kept: the operator learns why and where they are.
    MsgBoxEx(GetResString(103) + QLatin1Char('\r') + GetResString(104) + ERROUT +
                 QLatin1Char('\r') + GetResString(kPicturesKeptText) + QLatin1Char(' ') +
                 m_recordFolder,
             MsgBox::Exclamation, GetResString(102));
}

int frmCamera::buildsRunning()
{
    // Builders destroyed without giving a result are dropped first, so they are not counted as
    // running.
    dropFinishedBuilds();
    return int(builds().size());
}

void frmCamera::waitForBuilds(int ms)
{
    QElapsedTimer t;
    t.start();
    // The results arrive as events, so the loop has to process them for the count to fall. Each
    // pass is given up to 50 ms, so the wait can run slightly past ms; with 0 it returns at once.
    while (buildsRunning() > 0 && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}
