#pragma once

#include "app/APPConfig.h"
#include "app/Limits.h"
#include "app/ValueLists.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>
#include <array>
#include <memory>

class LanguagePack;
class QWidget;
class ClassZBL;
class Evantor;
class Pelidisc;
class Recolta;
class WebServers;

// Program-wide state. Every value keeps the name the rest of the program
// knows it by. One instance, reset by tests.
struct AppState
{
    static AppState& instance();
    // Back to the values of a new program (tests).
    static void reset();

    APPConfig glAppConfig;
    Limits limits;

    // Folders (no trailing separator).
    QString glDataFolder;   // common data / work folder / AppName_MMmm
    QString glDocsFolder;   // documents / docs folder / AppName_MMmm
    QString glCacheFolder;  // glDataFolder/cacheprj
    QString glTempFolder;   // glDataFolder/temp
    QString glSkinFolder;   // glDataFolder/skin/skinw
    QString glMovieFolder;
    // The address of a gateway's camera picture: {host} is the gateway's host,
    // {type} its type (INI Generale CameraURL).
    QString glCameraUrl = QString::fromLatin1(DefaultCameraUrl);
    static constexpr const char* DefaultCameraUrl = "http://{host}/telecamera.jpg";
    QString glLastFolder;
    QString glLastPictureFolder;
    QString glIniFile;      // the program INI file

    // Command line.
    bool glCommLog = false;     // /LOG
    bool glActivityLog = false; // /ACTIVITYLOG
    bool glTextId = false;      // /TEXTID
    int glLevelLog = 1;         // /LEVELLOG=
    QString glCommandLineProject;

    // Language.
    QString glLanguageClass;
    bool glLanguageChanged = false;

    // Capacity limits (mirrors of `limits` under their program names).
    int glMaxSheets = 30;
    int glMaxServer = 32;
    int glMaxCameraConsoles = 32;
    int glMaxSources = 100;
    bool glReducedMode = false;
    // The host reported the old 4.0 platform version; never true here. The
    // other names the program uses for the same flag read this one.
    bool glNT4Host = false;

    // Program settings (INI section Generale).
    bool glShowGrid = true;
    int glGridStep = 5;
    int glDefaultAreaW = 1500;
    int glDefaultAreaH = 1500;
    int glDefaultAreaType = 6;
    int glHomeTheatre = 0;
    QString glHomeTheatreRun;
    QString glHomeTheatreRunParam;
    QString glAlarmWav;
    QString glSkinDefault;
    std::array<QString, 5> glRecentFiles{}; // entries 1..4

    // Run mode and alarms.
    bool glRunMode = false;
    // True from the start; only a stop of monitoring clears it, until the
    // operator goes back to design.
    bool glBackToDesign = true;
    bool glDesignLock = false;
    int glAlarmActive = 0; // -1 or 0
    bool glAlarmSilenced = false;
    bool glAlarmCheck = false;
    bool glGatewaysUpdating = false;
    bool glRecordingBusy = false;
    bool glExiting = false;
    bool glCancel = false;
    bool glSkinApplying = false;
    bool glCursorHidden = false;

    // Open project.
    QString glProjectFile;
    QString glProjectName;
    QString glHomeSheetKey;
    int glProjectType = 0; // 0 HOME, 1 BUILDING
    bool glCommEnabled = true;
    int glBeepOnAlarm = 0;
    int glFaultWait = 120;
    bool glModified = false;
    int glWorkAreaW = 1500;
    int glWorkAreaH = 1500;
    int glWorkAreaMode = 6;
    std::array<int, 21> glMonitorFunctions{};

    // Skin.
    QString glDefaultSkinName;

    // Main window geometry for the full-screen switch.
    bool glFullScreenOn = false;
    bool glFullScreenSwitching = false;
    int glNormalLeft = 0, glNormalTop = 0, glNormalWidth = 0, glNormalHeight = 0;

    // The current element of the active sheet, or none.
    QPointer<QObject> glCurrentCtrl;

    // " (1.0.0)": a blank and the version in parentheses.
    QString glVersionText;

    // Copies the limits into the named mirrors above.
    void publishLimits();

    // Language packs, localised value lists, default files and core windows (start-up area).
    std::shared_ptr<LanguagePack> glLanguagePack; // the pack in use
    std::shared_ptr<LanguagePack> glEnglishPack;  // the English fallback (the pack in use when English)
    bool glEnglishPackTried = false;              // creating the fallback was attempted
    ValueLists valueLists;                        // filled by LoadresStringsGen
    QString glEventDatabase;                      // the event database file
    QPointer<QWidget> glMainWindow;               // owner of the core windows, once loaded
    // Bus link and run mode.
    std::shared_ptr<ClassZBL> glZblSession;   // the one bus link (a holder)
    std::shared_ptr<WebServers> glWebServers; // its gateway registry
    std::shared_ptr<Recolta> glMyLog;         // log server, while monitoring
    std::shared_ptr<Evantor> glMyQryLog;      // event and alarm viewer
    std::shared_ptr<Pelidisc> myPelidisc;     // discovery, while monitoring
    bool glDesignMode = true;   // false while monitoring is suspended
    bool glDesignActive = true; // false from a stop until back in design

    // Page editor: the sheet windows by slot (1 to glMaxSheets; an empty
    // slot holds nothing), the current insert tool and the pointer state of
    // the last design-mode press on a sheet (twips).
    QVector<QPointer<QWidget>> glSheets;
    int glCurrentSheet = 0;
    int glToolCode = 0;
    int glToolSubCode = 0;
    float glPointerX = 0;
    float glPointerY = 0;
    bool glRubberBand = false;
    bool glMoveInProgress = false;
    QPointer<QObject> glMovingLine;
    bool glComboSync = false;
    bool glColourCapture = false;

    // Project files: settings of the open project kept nowhere else, and a
    // save that must ask for a file name (a plain XML project just read).
    QString glProjectId;
    int glTipoMedia = 2;             // link medium of the plant, 2 local network
    bool glProjectFullScreen = false;
    QString glDesignPassword;        // salted hash (project/PasswordHash), empty: none
    bool glSaveAsPending = false;

    // Property window: true while a property grid is being filled.
    bool glPropFilling = false;
};

inline AppState& gl() { return AppState::instance(); }
