#pragma once

#include "consoles/ConsoleFrame.h"
#include "consoles/camera/CameraConsoleTables.h"
#include "consoles/camera/CameraGrabber.h"
#include "consoles/camera/CameraLogic.h"
#include "consoles/camera/frmComandiVideo.h"
#include "consoles/camera/frmListTLC.h"
#include "consoles/camera/frmSnapshot.h"
#include "page/RunActions.h"
#include "project/CameraDisplays.h"

#include <QPixmap>
#include <QPointer>
#include <QVector>
#include <memory>

class ClassZBL;
class ConsoleHost;
class Connector;
class IMovieBuilder;
class PictureBox;
class SMButton;
struct RunElement;

// The camera console of one gateway: the gateway's cameras in a list, the
// current camera's pictures in the image area with their time stamp, clicks
// on the picture's 4 x 4 cells that zoom and move it, the play and stop
// button (9), recording (10, 11) and snapshot (12), and three side windows in
// its slot of the tables: snapshots and movies on the left, the camera list
// on the right, picture adjustments at the bottom. It follows the camera from
// the gateway's monitor frames of the video family. Made at run start in a
// slot of the tables (BindCameraConsole), one per gateway, it stays loaded
// and hidden until a click on a camera of its gateway opens it; closing
// hides it and ends its pictures, unless a recording still collects them.
class frmCamera : public SlotConsole, public ICameraConsole
{
    Q_OBJECT
    Q_PROPERTY(int lcPointerImage MEMBER lcPointerImage)

public:
    frmCamera(ConsoleHost& host, CameraConsoleTables& tables);
    ~frmCamera() override;

    // The run start's binding of a camera widget: the console of its gateway
    // (host and password, compared exactly, for a fixed address; system
    // address and password otherwise), made in the first free slot when there
    // is none (its title, what its camera manager set of the gateway's
    // display, its stored place and its side windows, slid in); the camera
    // joins the end of the console's list (named by its label, or "Camera"
    // and its number). None when every slot serves another gateway. The
    // console stays hidden.
    static frmCamera* BindCameraConsole(ConsoleHost& host, CameraConsoleTables& tables,
                                        const RunElement& camera);

    // ICameraConsole
    void setMyTipoWs(int type) override { MyTipoWs = type; }
    bool SetSingleTLC(int Add, int Level) override;
    // Makes the side windows of the slot that are missing and slides all
    // three in; safe to call again.
    void LoadSubForm() override;

    // The camera list: three arrays from index 0 (empty names skipped).
    // False, changing nothing, while the bus link is online.
    bool PutTlc(const QVector<QString>& NameTlc, const QVector<int>& NumTLC,
                const QVector<int>& LevelTLC);
    // The list at indices 1 .. n (index 0 kept); false for an empty list.
    bool GetTlc(QVector<QString>& NameTlc, QVector<int>& NumTLC, QVector<int>& LevelTLC) const;
    // Sends a frame while online and the camera is reported on.
    void SendOpenForReg(const QString& OpenCMD);
    // "play", "stop", "rec", "stoprec", "snapshot".
    void command(const QString& word);
    // The title (skin label 101).
    void setTitle(const QString& text);

    int MyTipoWs = 0;
    int lcPointerImage = 0;
    int lcRefreshIndex = 0;

    // What the console shows of its pictures and whether it has its
    // adjustment window: its camera manager's settings. Set before the side
    // windows are made; the refresh index follows the interval.
    void setDisplay(const CameraDisplay& display);
    const CameraDisplay& display() const { return m_display; }
    // Where the picture lies in the image area.
    QRect pictureRect() const;

    // State seen by tests and the side windows.
    bool lcOnline() const { return m_online; }
    bool lcCameraOn() const { return m_cameraOn; }
    bool lcGrabbing() const { return m_grabbing; }
    bool lcZoomed() const { return m_zoomed; }
    // The image area says that the camera does not answer.
    bool lcNoAnswer() const { return m_noAnswer; }
    bool recording() const { return m_recording; }
    QString lcRecordFolder() const { return m_recordFolder; }
    const QVector<CameraEntry>& cameras() const { return m_cameras; }
    int currentCamera() const { return m_current; } // -1: none
    ICameraGrabber* grabber() const { return m_grabber; }
    PictureBox* imageArea() const;
    // The image area's picture with its stamp, and its time text.
    QPixmap shownPicture() const { return m_shown; }
    QString pictureTime() const { return m_pictureTime; }

    // Hidden with its side windows (SlotConsole::CloseMe). A closed console
    // asks its camera for no pictures: the grabber goes, unless a recording
    // still collects pictures (it goes on to its end). No frame is sent: the
    // camera stays on at the gateway, and opening the console on a camera
    // starts the pictures again.
    void CloseMe() override;

    // The side windows of the console's slot; null while there is none.
    frmSnapshot* snapshotWindow() const;
    frmComandiVideo* commandWindow() const;
    frmListTLC* listWindow() const;

    // The refresh interval of an index: 100 ms to 10 s; 0 for another index.
    static int refreshInterval(int index);

    // The grabber's picture (NewImageStop).
    void newImage(const QString& FileImage, const QString& DateImage, const QString& SizeImage,
                  bool& StopFlag);
    // The grabber's word that no picture comes (NoAnswer).
    void noAnswer();
    // The builder's result (EsitoBuildNoBLK).
    void buildResult(int Esito, const QString& AVIOUT, const QString& ERROUT);

    // Builds still running, also of consoles that are gone.
    static int buildsRunning();
    // Lets the running builds finish, at most ms milliseconds (the exit).
    static void waitForBuilds(int ms);

protected:
    void button(int objectId) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // The title names the gateway's host; the display is its camera
    // manager's.
    void gatewayTaken() override;
    // A recording that still collects pictures is built; the grabber goes.
    void unloadOwn() override;
    // The side windows go at once with the console.
    void letGo(SlotSideWindow* w) override;
    // The pictures come from the new host from the next start on.
    void hostChanged() override;

private:
    void Load();
    void onOnline(bool status);
    void onReceived(const QString& Tipo, const QString& RemoteHost, const QString& RemotePort,
                    const QString& PwdOpen, const QString& BufferIN, const QString& TAG);
    void send(const QString& frame);
    void play();
    void stop();
    void rec();
    void stoprec();
    void snapshot();
    void releaseGrabber();
    void clearPicture();
    void setCursorFor(const QPoint& at);
    void imageMouseUp(int button, const QPoint& at);
    void enableButton(int id, bool on);
    void fillListWindow();
    void storeRecordedPicture();

    CameraConsoleTables& m_tables;
    std::unique_ptr<Connector> m_connector;
    QVector<CameraEntry> m_cameras;
    int m_current = -1;
    bool m_online = false, m_cameraOn = false, m_grabbing = false, m_zoomed = false;
    bool m_stopRequest = false, m_recording = false, m_noAnswer = false;
    bool m_listFilled = false, m_snapshotReady = false, m_building = false;
    QString m_recordFolder;
    const CameraFrames::CellTable* m_cells = &CameraFrames::fullViewMap();
    QPointer<ICameraGrabber> m_grabber;
    QPixmap m_shown;
    QString m_pictureTime;
    CameraDisplay m_display;
    QSize m_pictureSize; // of the camera's last picture
};
