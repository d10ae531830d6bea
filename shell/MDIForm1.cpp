#include "shell/MDIForm1.h"

#include "app/AppState.h"
#include "app/Companions.h"
#include "app/LanguagePack.h"
#include "app/Localize.h"
#include "app/RecentFilesMenu.h"
#include "app/Settings.h"
#include "app/Texts.h"
#include "app/ValueLists.h"
#include "app/frmWait.h"
#include "buslink/AlarmSupervisor.h"
#include "buslink/ClassZBL.h"
#include "buslink/Evantor.h"
#include "buslink/ImpiantoZBL20.h"
#include "buslink/RunMode.h"
#include "buslink/WebServer.h"
#include "buslink/frmServer.h"
#include "consoles/WindowPosition.h"
#include "page/Selection.h"
#include "page/SheetReskin.h"
#include "page/frmWork.h"
#include "platform/BandModel.h"
#include "platform/BandRenderer.h"
#include "platform/MsgBoxEx.h"
#include "platform/PathUtil.h"
#include "platform/SMButton.h"
#include "platform/Twips.h"
#include "shell/BandEvents.h"
#include "shell/BandTexts.h"
#include "shell/Banner.h"
#include "shell/ClipboardPart.h"
#include "shell/CloseGate.h"
#include "shell/ConsolesPart.h"
#include "shell/ImportPart.h"
#include "shell/InsertTools.h"
#include "shell/KindParts.h"
#include "shell/MainLayout.h"
#include "shell/NavigatorPart.h"
#include "shell/PropertyPart.h"
#include "shell/ShellLayout.h"
#include "shell/ShellPageHost.h"
#include "shell/ShellRunHost.h"
#include "shell/ShellRunSheets.h"
#include "shell/StandIns.h"
#include "shell/ValidationPart.h"
#include "shell/frmLayer.h"
#include "skin/ApplySkin.h"
#include "skin/SkinArchive.h"
#include "skin/SkinLabel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QProgressBar>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString kFactoryLayoutResource = QStringLiteral(":/custovar/shell/Layout.tb2");

QString systemFile(const QString& name)
{
    return PathUtil::join(gl().glDataFolder, QStringLiteral("system/") + name);
}

// A sheet's window in its normal or minimized state moved (and made smaller
// where it is larger) so that it lies within the work area's shown part:
// its title bar and its buttons are where a user reaches them, not under a
// pane or past the screen's edge.
void bringWithin(QMdiSubWindow* sub, const QSize& area)
{
    if (area.isEmpty())
        return; // a work area not laid out yet
    QRect g = sub->geometry();
    g.setSize(g.size().boundedTo(area));
    g.moveTo(std::max(0, std::min(g.left(), area.width() - g.width())),
             std::max(0, std::min(g.top(), area.height() - g.height())));
    if (g != sub->geometry())
        sub->setGeometry(g);
}

} // namespace

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIForm1"));
    RegisterKindParts();
    // The plant control comes first: its connector makes the bus link, the
    // gateway registry and the service window.
    ImpiantoZBL201 = new ImpiantoZBL20(this);

    m_project = std::make_unique<StandInProjectFiles>(*this);
    m_clipboard = std::make_unique<ClipboardPart>();
    m_navigator = std::make_unique<NavigatorPart>(*this);
    m_properties = std::make_unique<PropertyPart>();
    m_validation = std::make_unique<ValidationPart>(*this);
    m_consoles = std::make_unique<ConsolesPart>(*this);
    m_import = std::make_unique<ImportPart>(*this);
    m_dialogs = std::make_unique<ShellOwnDialogs>();

    ab = new BandModel(this);
    connect(ab, &BandModel::toolClick, this, &MDIForm1::ab_ToolClick);
    connect(ab, &BandModel::localizeRequest, this, &MDIForm1::onLocalizeRequest);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    pctDummy = new BannerStrip(central);
    pctDummy->hide();
    setTag(pctDummy->lblPausa, 2151);
    column->addWidget(pctDummy);
    m_mdi = new QMdiArea(central);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setBackground(QColor(0x8a, 0x97, 0xa6));
    column->addWidget(m_mdi, 1);
    setCentralWidget(central);
    abView = new BandRenderer(ab, this, this);
    connectBandEvents();
    // The background of the sheet area reports the pointer passing over it.
    m_mdi->viewport()->setMouseTracking(true);
    m_mdi->viewport()->installEventFilter(this);

    connect(pctDummy, &BannerStrip::functionClicked, this, &MDIForm1::bannerFunctionClick);
    connect(pctDummy, &BannerStrip::buttonClicked, this, &MDIForm1::bannerButtonClick);
    connect(pctDummy, &BannerStrip::alarmClicked, this,
            [this] { LoadAllarmi(bannerRect(pctDummy->imgAllarm)); });
    connect(pctDummy, &BannerStrip::makerLinkClicked, this, [this] { openLink(5); });
    connect(pctDummy, &BannerStrip::productLinkClicked, this, [this] { openLink(4); });
    pctDummy->installEventFilter(this);

    m_clock = new QTimer(this);
    m_clock->setInterval(15000);
    connect(m_clock, &QTimer::timeout, this, &MDIForm1::updateClock);

    // The two timers of run mode belong to the state update and the alarm
    // supervision; the alarm timer ticks from now on.
    m_runSheets = std::make_unique<ShellRunSheets>();
    m_runHost = std::make_unique<ShellRunHost>(*this, *ImpiantoZBL201, *m_runSheets);
    setRunModeHost(m_runHost.get());
    m_consoles->installBindings(m_runHost->claims());
    tmrALL = &m_runHost->alarms().tmrALL();
    tmrRequest = &m_runHost->sequencer().tmrRequest();
    tmrRequest->setInterval(100);
    m_runHost->alarms().setAlarmIcon(pctDummy->imgAllarm);
    // Linked labels, rectangles and pictures show it in run mode.
    m_runHost->gatewayCollection().setLinkIcon(
        QVariant::fromValue(InsertTools::imageListPicture(QStringLiteral("select"))));
    m_pageHost = std::make_unique<ShellPageHost>(*this);
    setPageHost(m_pageHost.get());
}

MDIForm1::~MDIForm1()
{
    if (&runModeHost() == m_runHost.get())
        setRunModeHost(nullptr);
    if (&pageHost() == m_pageHost.get())
        setPageHost(nullptr);
    // The sheets go before the parts they call.
    m_mdi->closeAllSubWindows();
    qDeleteAll(m_mdi->subWindowList());
    delete m_wait;
    // The docked windows belong to their parts, which go with this window.
    delete abView;
    abView = nullptr;
}

// ---------------------------------------------------------------- start-up

QString MDIForm1::captionOf(const APPConfig& c)
{
    return c.AppName + QLatin1Char(' ') + c.V_MAJOR + QLatin1Char('.') + c.V_MINOR +
           QStringLiteral(" (Build ") + c.V_BUILD + QLatin1Char(')');
}

QString MDIForm1::versionTextOf(const APPConfig& c)
{
    return c.AppName + QStringLiteral(" (") + QString::number(c.major()) + QLatin1Char('.') +
           QString::number(c.minor()) + QLatin1Char('.') + QString::number(c.revision()) +
           QLatin1Char(')');
}

QString MDIForm1::factoryLayoutPath()
{
    return systemFile(QStringLiteral("Layout.tb2"));
}

QString MDIForm1::userLayoutPath()
{
    return systemFile(QStringLiteral("userlayout.tb2"));
}

bool MDIForm1::installFactoryLayout()
{
    QFile in(kFactoryLayoutResource);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = in.readAll();
    const QString path = factoryLayoutPath();
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == data)
        return true;
    current.close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(data) == data.size() && out.commit();
}

void MDIForm1::MDIForm_Load()
{
    AppState& st = gl();
    st.glSkinFolder = PathUtil::join(st.glDataFolder, QStringLiteral("skin/skinw"));
    st.glVersionText = versionTextOf(st.glAppConfig);
    QStringList shown;
    for (const ElementKind* k : allKinds())
        if (k->toolShownAtStart)
            shown << QLatin1String(k->insertTool);
    shown << QStringLiteral("btconfigZBL");
    for (const QString& name : shown)
        if (BandTool* t = bandTool(QStringLiteral("BandProgettazione"), name))
            t->setVisible(true);
    if (BandTool* t = bandTool(QStringLiteral("BandInterazione"), QStringLiteral("btLogZBL")))
        t->setVisible(true);
    LoadresStringsGen();
    st.glSheets.fill(nullptr, st.glMaxSheets + 1);
    setWindowTitle(captionOf(st.glAppConfig));

    installFactoryLayout();
    ab->loadLayout(factoryLayoutPath());
    BindFormToAB();
    Settings::LoadINIGenerale(st, UnZipSkinForSettings);
    FindFunction0();
    FindFunction1();
    // Entries offered only in a building's product.
    for (const ElementKind* k : allKinds())
        for (const KindToolEntry& e : k->tools)
            if (e.buildingOnly)
                if (BandTool* t = bandTool(QLatin1String(k->dropDown), QLatin1String(e.tool)))
                    t->setVisible(st.glAppConfig.Target.toUpper() == QLatin1String("BUILDING"));
    // A corrupt or missing user layout leaves the factory layout.
    if (!st.glCommLog)
        ab->loadLayout(userLayoutPath());
    InsertTools::withdrawUnoffered(*ab);
    buildLanguageMenu();
    if (BandTool* t = bandTool(QStringLiteral("BandDisegno"), QStringLiteral("btBlocca")))
        t->setVisible(false);
    // The project import and export have nothing to do: their entries are not offered.
    for (const char* name : {"mnuImportPrj", "mnuExportPrj"})
        if (BandTool* t = ab->Tools().item(QLatin1String(name)))
            t->setVisible(false);
    const struct
    {
        const char* tool;
        int textId;
        const char* entry;
    } groups[] = {{"btAllinea", 1196, "btAllTop"},
                  {"btCentra", 1197, "btCentraOrizz"},
                  {"btRidimensiona", 1198, "btRidAll"}};
    for (const auto& g : groups)
        for (const char* band : {"BandDisegno", "PopDisegno"})
            if (BandTool* t = bandTool(QLatin1String(band), QLatin1String(g.tool)))
                t->setTagVariant(QString::number(g.textId));
    LoadresStringsAB();
    st.glDesignMode = true;
    st.glBackToDesign = true;
    if (!st.glMovieFolder.isEmpty() && !QFileInfo(st.glMovieFolder).isDir())
        QDir().mkdir(st.glMovieFolder); // one level only
    if (BandTool* t = bandTool(QStringLiteral("Band13"), QStringLiteral("tbMode")))
        t->setCaption(st.glReducedMode ? QLatin1Char(' ') + GetResString(430)
                                       : QStringLiteral(" "));
    LocalizeForm(this);
    BandTexts::localize(*ab);
    applyRecentFiles();
    if (BandTool* t = bandTool(QStringLiteral("BandDisegno"), QStringLiteral("btBlocca")))
        t->setChecked(false);
    for (const auto& g : groups)
        for (const char* band : {"BandDisegno", "PopDisegno"})
            if (BandTool* t = bandTool(QLatin1String(band), QLatin1String(g.tool)))
                t->setTagVariant(QLatin1String(g.entry));
    QString url, urlName;
    st.glAppConfig.GetURL(1, url, urlName);
    if (BandTool* t = bandTool(QStringLiteral("PopupHelp"), QStringLiteral("mnuHomePage"));
        t && !urlName.isEmpty())
        t->setCaption(urlName);
    ab->RecalcLayout();
    ab->setInterfaceString(33, QString());
    if (QScreen* screen = this->screen())
        setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    updateClock();
    m_clock->start();
    m_loaded = true;
}

void MDIForm1::BindFormToAB()
{
    if (gl().glCommLog) {
        Band* debug = ab->Bands().item(QStringLiteral("BandDebug"));
        Band* open = debug ? debug->ChildBands().item(QStringLiteral("BandOpen")) : nullptr;
        BandTool* host = open ? open->Tools().item(QStringLiteral("frmServer")) : nullptr;
        if (host && gl().glZblSession)
            host->setHostedWindow(gl().glZblSession->server());
        ab->RecalcLayout();
    } else if (Band* debug = ab->Bands().item(QStringLiteral("BandDebug"))) {
        // Without /LOG the service window is never shown.
        debug->setVisible(false);
        ab->Bands().remove(QStringLiteral("BandDebug"));
    }
    if (BandTool* t = bandTool(QStringLiteral("BandToolPrj"), QStringLiteral("frmPrj")))
        t->setHostedWindow(m_navigator->frmPrj());
    if (BandTool* t = bandTool(QStringLiteral("BandToolProp"), QStringLiteral("frmProp")))
        t->setHostedWindow(m_properties->frmProp());
    ab->RecalcLayout();
}

void MDIForm1::buildLanguageMenu()
{
    QStringList classes, languages;
    if (!EnumLanguagePacks(LanguagePacks::prefix(), classes, languages))
        return;
    Band* menu = ab->Bands().item(QStringLiteral("mnuLang"));
    if (!menu)
        return;
    const QString inUse = gl().glLanguageClass.toUpper();
    for (int k = 1; k < classes.size(); ++k) {
        if (classes.at(k).isEmpty())
            continue;
        BandTool* t = menu->Tools().at(k);
        if (!t)
            t = menu->Tools().add(k, QStringLiteral("lang"));
        t->setVisible(true);
        t->setTagVariant(classes.at(k));
        t->setCaption(languages.value(k));
        t->setEnabled(true);
        t->setChecked(classes.at(k).toUpper() == inUse);
    }
}

void MDIForm1::LoadresStringsAB()
{
    BandTexts::LoadresStringsAB(*ab);
}

void MDIForm1::UncheckInsertTools()
{
    InsertTools::UncheckInsertTools(*ab);
}

void MDIForm1::onLocalizeRequest()
{
    BandTexts::localize(*ab);
    applyRecentFiles();
    ab->RecalcLayout();
}

void MDIForm1::applyRecentFiles()
{
    Band* file = ab->Bands().item(QStringLiteral("PopFile"));
    if (!file)
        return;
    BandTool* separator = file->Tools().item(QStringLiteral("Tool11"));
    if (separator)
        separator->setVisible(false);
    const RecentFilesMenu recent = LoadMenuFileCfg();
    for (const RecentFileEntry& e : recent.entries) {
        BandTool* t = file->Tools().item(QStringLiteral("mnufilecfg%1").arg(e.number));
        if (!t)
            continue;
        if (!e.visible) {
            t->setVisible(false);
            continue;
        }
        t->setCaption(e.caption);
        t->setText(e.caption);
        t->setTagVariant(e.number);
        t->setVisible(true);
        if (separator)
            separator->setVisible(true);
    }
}

void MDIForm1::updateClock()
{
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    if (BandTool* t = bandTool(QStringLiteral("Band13"), QStringLiteral("stData")))
        t->setCaption(locale.toString(now.date(), QLocale::ShortFormat));
    if (BandTool* t = bandTool(QStringLiteral("Band13"), QStringLiteral("stTime")))
        t->setCaption(locale.toString(now.time(), QLocale::ShortFormat));
}

// ---------------------------------------------------------------- tools

BandTool* MDIForm1::bandTool(const QString& band, const QString& tool) const
{
    Band* b = ab->Bands().item(band);
    return b ? b->Tools().item(tool) : nullptr;
}

BandTool* MDIForm1::anyTool(const QString& tool) const
{
    return ab->Tools().item(tool);
}

void MDIForm1::runTool(const QString& band, const QString& tool)
{
    ab_ToolClick(bandTool(band, tool));
}

void MDIForm1::runTool(const QString& tool)
{
    ab_ToolClick(anyTool(tool));
}

QWidget* MDIForm1::ActiveForm() const
{
    QMdiSubWindow* sub = m_mdi->activeSubWindow();
    if (!sub)
        sub = m_mdi->currentSubWindow();
    return sub && !sub->isHidden() ? sub->widget() : nullptr;
}

QMdiSubWindow* MDIForm1::addSheetWindow(QWidget* sheet)
{
    // The window is made here, not by the work area: one the work area makes
    // for a widget deletes itself and its sheet when it is closed, while a
    // sheet's window is only hidden by its close; the sheet and its window
    // are deleted together by deleteSheet.
    auto* sub = new QMdiSubWindow;
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->setWidget(sheet);
    m_mdi->addSubWindow(sub);
    sub->setWindowIcon(QIcon(QStringLiteral(":/custovar/shell/icons/shape.png")));
    sub->installEventFilter(this);
    // A sheet's window is shown maximized and has no normal size of its own:
    // restored (from maximized or from its minimized bar) it would be a
    // title bar alone. Restored smaller than half the work area, it takes
    // three quarters of it, at its top left, once the window has taken the
    // size it kept.
    connect(sub, &QMdiSubWindow::windowStateChanged, sub,
            [this, sub](Qt::WindowStates, Qt::WindowStates now) {
                if (now & (Qt::WindowMinimized | Qt::WindowMaximized))
                    return;
                QTimer::singleShot(0, sub, [this, sub] {
                    const QSize area = m_mdi->viewport()->size();
                    if (sub->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
                        return;
                    // The size it kept may be that of the other layout's work area.
                    if (sub->width() >= area.width() / 2 && sub->height() >= area.height() / 2)
                        bringWithin(sub, area);
                    else
                        sub->setGeometry(QRect(QPoint(), area * 3 / 4));
                });
            });
    sub->hide();
    return sub;
}

void MDIForm1::deleteSheet(QWidget* sheet)
{
    if (!sheet)
        return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(sheet->parentWidget())) {
        m_mdi->removeSubWindow(sub);
        delete sub; // takes the sheet with it
        return;
    }
    delete sheet;
}

// ---------------------------------------------------------------- parts

void MDIForm1::setProjectFiles(std::unique_ptr<ShellProjectFiles> p)
{
    if (p)
        m_project = std::move(p);
}

void MDIForm1::setClipboard(std::unique_ptr<ShellClipboard> p)
{
    if (p)
        m_clipboard = std::move(p);
}

void MDIForm1::setNavigator(std::unique_ptr<ShellNavigator> p)
{
    if (!p)
        return;
    m_navigator = std::move(p);
    BindFormToAB();
}

void MDIForm1::setPropertyWindow(std::unique_ptr<ShellPropertyWindow> p)
{
    if (!p)
        return;
    m_properties = std::move(p);
    BindFormToAB();
}

void MDIForm1::setValidation(std::unique_ptr<ShellValidation> p)
{
    if (p)
        m_validation = std::move(p);
}

void MDIForm1::setConsoles(std::unique_ptr<ShellConsoles> p)
{
    if (p) {
        m_consoles = std::move(p);
        if (m_runHost)
            m_consoles->installBindings(m_runHost->claims());
    }
}

void MDIForm1::setPlantImport(std::unique_ptr<ShellPlantImport> p)
{
    if (p)
        m_import = std::move(p);
}

void MDIForm1::setDialogs(std::unique_ptr<ShellDialogs> p)
{
    if (p)
        m_dialogs = std::move(p);
}

// ---------------------------------------------------------------- design/run lock

void MDIForm1::refreshSheetFrames()
{
    // A maximized sheet puts its title and buttons into the menu bar; with
    // the menu bar hidden (the run layout) they go back to its own title bar.
    // The window only looks again when it is maximized anew. A window keeps
    // the place it had in the other layout's work area, which may be larger
    // or lie elsewhere: one left restored or minimized is brought within this
    // one (laid out first), and so is the normal place of a maximized one,
    // which its restore button gives back.
    if (layout())
        layout()->activate();
    if (QWidget* c = centralWidget(); c && c->layout())
        c->layout()->activate();
    const QSize area = m_mdi->viewport()->size();
    QMdiSubWindow* active = m_mdi->activeSubWindow();
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        if (!sub->isVisibleTo(m_mdi))
            continue;
        if (!sub->isMaximized()) {
            bringWithin(sub, area);
            continue;
        }
        sub->showNormal();
        bringWithin(sub, area);
        sub->showMaximized();
    }
    if (active)
        m_mdi->setActiveSubWindow(active);
}

void MDIForm1::skinBanner()
{
    BannerStrip& b = *pctDummy;
    b.forgetButtonSizes();
    ApplySkin(QStringLiteral("//synoptic/banner"), nullptr, nullptr, this);
    b.BuildFunctionBar();
    b.ArrangeBanner();
    b.saveSkinOffsets();
    b.ArrangeBannerLinks();
    m_runHost->alarms().setStateButton(b.functionButton(BannerStrip::GatewayButton));
}

void MDIForm1::ChangeSkin(const QString& skinName)
{
    AppState& st = gl();
    QList<frmWork*> sheets;
    for (const QPointer<QWidget>& w : st.glSheets)
        if (auto* sheet = qobject_cast<frmWork*>(w.data()))
            sheets << sheet;
    SheetReskin reskin;
    reskin.noteBefore(sheets);
    QString name = skinName;
    bool defaultUsed = false;
    const bool unpacked = UnZipSkin(name, defaultUsed);
    if (unpacked && defaultUsed && skinName.compare(name, Qt::CaseInsensitive) != 0)
        MsgBoxEx(SkinNotReadText(skinName), MsgBox::Information, GetResString(102));
    st.glSkinDefault = name;
    Settings::SaveGenerale(st);
    reskin.apply();
    // The property window shows the chosen element as the new skin left it.
    if (auto* active = qobject_cast<frmWork*>(ActiveForm()))
        if (SheetControl* chosen = active->selection().current())
            active->selection().ShowProps(chosen);
    m_consoles->reskin();
    if (st.glRunMode && pctDummy->isVisibleTo(this)) {
        skinBanner();
        pctDummy->placePlainButtons();
        pctDummy->placePause();
        ab->RecalcLayout();
    }
}

void MDIForm1::BloccaMdi(bool Action, bool OnlyStop)
{
    if (Action) {
        if (m_import->readerOpen())
            m_import->closeReader();
        // The panes are noted as the user left them in design; a run layout
        // laid again (a resumed or kept monitoring) finds them hidden already.
        const bool fromDesign = pctDummy->isHidden();
        ShellLayout::applyRunTools(*ab);
        clearSheetSelectionForRun();
        const ShellLayout::Panes panes = ShellLayout::hideRunBands(*ab);
        if (fromDesign)
            m_designPanes = panes;
        BannerStrip& b = *pctDummy;
        b.imgAllarm->hide();
        b.pctCaptureColor->setPicture(QPixmap());
        b.pctCaptureColor->hide();
        b.imgCursorCapture->hide();
        b.show();
        b.imgLNKLorvani->hide();
        b.imgLNKQV->hide();
        // The strip is laid out at its final width before the parts are placed.
        if (QWidget* c = centralWidget(); c && c->layout())
            c->layout()->activate();
        b.BuildFunctionBar();
        b.ArrangeBanner();
        skinBanner();
        const int captions[3] = {1001, 1002, 1208};
        for (int i = 0; i < 3; ++i) {
            b.smbutton[i]->show();
            b.smbutton[i]->setCaption(GetResString(captions[i]));
        }
        b.placePlainButtons();
        b.placePause();
        b.lblPausa->raise();
        ab->RecalcLayout();
        refreshSheetFrames();
        return;
    }
    if (OnlyStop)
        return; // monitoring is only suspended: the run layout stays
    ShellLayout::applyDesignTools(*ab);
    showSheetGuides(true);
    ShellLayout::showDesignBands(*ab);
    if (m_designPanes) {
        ShellLayout::restorePanes(*ab, *m_designPanes);
        m_designPanes.reset();
    }
    BannerStrip& b = *pctDummy;
    b.imgAllarm->show();
    b.pctCaptureColor->show();
    b.imgCursorCapture->show();
    b.hide();
    b.imgDummy->setStretch(false);
    b.imgDummy->hide();
    for (SMButton* s : b.smbutton)
        s->hide();
    b.ShowLinkImages(false);
    ab->RecalcLayout();
    refreshSheetFrames();
}

bool MDIForm1::SetProp(const SkinProp& prop)
{
    return pctDummy->SetProp(prop);
}

void MDIForm1::pctDummy_Resize()
{
    const AppState& st = gl();
    if ((pctDummy->lblPausa->isVisible() && !st.glRunMode) || st.glRunMode) {
        pctDummy->ArrangeBanner();
        pctDummy->ArrangeBannerLinks();
    }
}

// ---------------------------------------------------------------- banner

void MDIForm1::bannerFunctionClick(int index)
{
    bool ok = false;
    const int n =
        pctDummy->functionButton(index) ? pctDummy->functionButton(index)->tag().toInt(&ok) : 0;
    if (ok && (n == 0 || n == 1))
        startFunction(n);
    if (index == BannerStrip::GatewayButton && gl().glCommEnabled)
        m_consoles->showStatusWindow(this);
}

void MDIForm1::startFunction(int n)
{
    const QString path = gl().glAppConfig.GetFunctionPath(n);
    // A program that is not there starts nothing; the operator sees nothing.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    QProcess::startDetached(path, {QStringLiteral("/nosplash")});
}

void MDIForm1::bannerButtonClick(int index)
{
    switch (index) {
    case 0:
        ShowRemoteControl();
        break;
    case 1:
        LoadAllarmi(bannerRect(pctDummy->smbutton[1]));
        break;
    case 2:
        m_dialogs->showRunTimeOptions(this);
        break;
    default:
        break;
    }
}

void MDIForm1::ShowRemoteControl()
{
    // The consoles make the navigation console when none is loaded.
    // Without a stored place it opens below the banner's button.
    QWidget* console =
        m_consoles->navigationConsole(this, bannerRect(pctDummy ? pctDummy->smbutton[0] : nullptr));
    if (!console)
        return;
    // A window of its own that stays in front of the main window.
    if (console->parentWidget() != this)
        console->setParent(this, console->windowFlags() | Qt::Window);
    console->show();
    console->raise();
    console->activateWindow();
}

void MDIForm1::LoadAllarmi(const QRect& opener)
{
    // Without a place of its own the list would open at the screen's corner,
    // over the banner's buttons.
    QWidget* before = gl().glMyQryLog.get();
    if (before && !before->isVisible())
        placeOpening(before, opener);
    AlarmSupervisor::LoadAllarmi();
    // A viewer made by this opening shows already.
    if (QWidget* made = gl().glMyQryLog.get(); made && made != before)
        placeOpening(made, opener);
}

QRect MDIForm1::bannerRect(const QWidget* part)
{
    return part && part->isVisible() ? QRect(part->mapToGlobal(QPoint(0, 0)), part->size())
                                     : QRect();
}

void MDIForm1::openLink(int which)
{
    QString url, name;
    gl().glAppConfig.GetURL(which, url, name);
    OpenURL(url);
}

void MDIForm1::OpenURL(const QString& URL)
{
    const QString text = URL.trimmed();
    if (text.isEmpty())
        return; // no address configured: nothing to open
    // Only web addresses go to the browser; a configured text never becomes
    // a program to run.
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        MsgBoxEx(GetResString(438), MsgBox::Exclamation, QStringLiteral("URL failed"));
        return;
    }
    if (!QDesktopServices::openUrl(url))
        MsgBoxEx(GetResString(437), MsgBox::Exclamation, GetResString(102));
}

// ---------------------------------------------------------------- timers and events

void MDIForm1::showWait(const QString& line1, const QString& line2)
{
    if (!m_wait)
        m_wait = new frmWait(this);
    m_wait->lblMain->setText(line1);
    m_wait->lblAction->setText(line2);
    m_wait->pbr1->hide();
    m_wait->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MDIForm1::hideWait()
{
    if (m_wait) {
        m_wait->unload();
        m_wait->deleteLater();
    }
}

// ---------------------------------------------------------------- closing

void MDIForm1::saveUserLayout()
{
    const AppState& st = gl();
    if (st.glLanguageChanged) {
        QFile::remove(userLayoutPath());
        return;
    }
    if (st.glCommLog || st.glRunMode)
        return;
    // The saved layout is always a design layout. In design the bands are
    // left as the user arranged them (a toolbar the user closed stays closed).
    if (!pctDummy->isHidden())
        BloccaMdi(false, false);
    InsertTools::withdrawUnoffered(*ab, false);
    ab->saveLayout(userLayoutPath());
    InsertTools::withdrawUnoffered(*ab);
}

bool MDIForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pctDummy && event->type() == QEvent::Resize)
        pctDummy_Resize();
    if (m_mdi && watched == m_mdi->viewport() && event->type() == QEvent::MouseMove)
        MainLayout::mouseMove(gl());
    // A sheet's window about to close (and hide): the value being typed in
    // the property window goes to the sheet's selection as it stands, the
    // sheet shows no selection when it comes back, and the property window
    // nothing of it meanwhile.
    if (event->type() == QEvent::Close)
        if (auto* sub = qobject_cast<QMdiSubWindow*>(watched))
            if (auto* sheet = qobject_cast<frmWork*>(sub->widget())) {
                m_properties->commitEdit();
                clearSheetSelection(*sheet);
                if (!sub->isHidden())
                    m_properties->showNoSheet();
            }
    return QMainWindow::eventFilter(watched, event);
}

void MDIForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    MDIForm_Resize();
}

void MDIForm1::MDIForm_Resize()
{
    const QSize now(Twips::fromPixels(width()), Twips::fromPixels(height()));
    const QSize wanted = MainLayout::enforceMinimum(now);
    if (wanted != now && !(windowState() & Qt::WindowMinimized))
        resize(Twips::toPixels(wanted.width()), Twips::toPixels(wanted.height()));
    if (pctDummy)
        pctDummy->placePause();
    const QRect bounds = geometry();
    MainLayout::recordNormalBounds(gl(), Twips::fromPixels(bounds), windowState());
}

void MDIForm1::connectBandEvents()
{
    connect(ab, &BandModel::bandResetRequest, this, [this](const QString& name) {
        BandEvents::reset(
            *ab, name, factoryLayoutPath(), [this] { onLocalizeRequest(); },
            [this] { BindFormToAB(); });
    });
    connect(ab, &BandModel::bandAboutToShow, this, [this](Band* band, bool* cancel) {
        if (band && BandEvents::aboutToShow(*band, gl().glRunMode, BandEvents::screenOf(this)) &&
            cancel)
            *cancel = true;
    });
    connect(ab, &BandModel::bandMoved, this, [this](Band* band) {
        if (band)
            BandEvents::clampToScreen(*band, BandEvents::screenOf(this));
    });
    connect(ab, &BandModel::floatingBandMoved, this, [this](Band* band) {
        if (band)
            BandEvents::floatingMoved(*band, BandEvents::screenOf(this));
    });
    connect(ab, &BandModel::bandClosed, this, [this](Band* band) {
        if (!band)
            return;
        BandEvents::closed(*ab, *band, [this] {
            if (auto* sheet = qobject_cast<frmWork*>(ActiveForm()))
                sheet->Form_Resize();
        });
    });
    connect(ab, &BandModel::customizeRequest, this, [this] { ab->Customize(1); });
}

void MDIForm1::closeEvent(QCloseEvent* event)
{
    // The value being typed in the property window is a change the close
    // asks to save.
    if (m_loaded)
        m_properties->commitEdit();
    if (m_loaded && !CloseGate::QueryUnload([this] { runTool(QStringLiteral("btSalva")); })) {
        // The tool windows go back into their panes.
        BindFormToAB();
        ab->RecalcLayout();
        event->ignore();
        return;
    }
    if (m_loaded) {
        CloseGate::Unload(*this);
        saveUserLayout();
    }
    QMainWindow::closeEvent(event);
}
