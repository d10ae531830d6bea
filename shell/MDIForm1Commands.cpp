// The command dispatcher of the main window and the commands that belong to
// the main window itself: insert tools, run and view commands, design lock.
#include "shell/MDIForm1.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "app/frmSplash.h"
#include "app/frmWait.h"
#include "buslink/ClassZBL.h"
#include "buslink/RunMode.h"
#include "buslink/WebServer.h"
#include "buslink/frmServer.h"
#include "page/LabelEdit.h"
#include "page/PageHost.h"
#include "page/Selection.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/BandModel.h"
#include "platform/BandRenderer.h"
#include "platform/MsgBoxEx.h"
#include "shell/Alignment.h"
#include "shell/Arrangement.h"
#include "shell/InsertTools.h"
#include "shell/ShellRunHost.h"
#include "shell/UtilityCommands.h"
#include "shell/frmOpzioni.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

// The face of a split button whose drop-down has no entry chosen yet has
// nothing to repeat: it opens the drop-down, as its arrow does.
void showDropDown(BandRenderer& view, BandTool* tool)
{
    for (QAction* a : view.actionsOf(tool))
        for (QObject* o : a->associatedObjects())
            if (auto* button = qobject_cast<QToolButton*>(o);
                button && button->isVisible() && a->menu()) {
                QTimer::singleShot(0, button, &QToolButton::showMenu);
                return;
            }
}

} // namespace

// Any command applies the value being typed in the property window first,
// as a click elsewhere does (a menu entry, a shortcut or a button that takes
// no focus leaves the editor open), but the delete that the editor takes for
// itself; it ends a pending colour capture and gives the default pointer back.
void MDIForm1::beforeCommand(Command c)
{
    if (c != Command::btDel || m_properties->LwPropState() == 0)
        m_properties->commitEdit();
    gl().glColourCapture = false;
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void MDIForm1::ab_ToolClick(BandTool* Tool)
{
    const Command c = commandOf(Tool ? Tool->name() : QString());
    beforeCommand(c);
    if (runCommand(c, Tool) == CommandEnd::Reset)
        resetSelection(c);
}

void MDIForm1::dispatchStop(StopCause cause)
{
    beforeCommand(Command::btStop);
    if (stopCommand(cause) == CommandEnd::Reset)
        resetSelection(Command::btStop);
}

CommandEnd MDIForm1::stopCommand(StopCause cause)
{
    bool pause = false, noCancel = false;
    StopRunMode(pause, noCancel, cause);
    return CommandEnd::Reset;
}

CommandEnd MDIForm1::runCommand(Command c, BandTool* Tool)
{
    AppState& st = gl();
    switch (c) {
    case Command::None:
        return CommandEnd::Reset;

    // Utility commands.
    case Command::customize:
        ab->Customize(0);
        return CommandEnd::Reset;
    case Command::mnuHomePage: {
        QString url, name;
        st.glAppConfig.GetURL(1, url, name);
        OpenURL(url);
        return CommandEnd::Return;
    }
    case Command::mnuInfo: {
        frmSplash about(this);
        about.exec();
        return CommandEnd::Keep;
    }
    case Command::btVerbatrix:
        return UtilityCommands::PlantImport(*this);
    case Command::lang:
        return UtilityCommands::Language(*this, Tool);
    case Command::btCaptureColor:
        return UtilityCommands::ColourCapture(*this);
    case Command::validate:
        UtilityCommands::Validate(*this);
        return CommandEnd::Return;
    case Command::mnuOpzioni: {
        frmOpzioni options(this);
        options.exec();
        if (options.lcOK) {
            options.SaveData();
            if (auto* sheet = qobject_cast<frmWork*>(ActiveForm()))
                sheet->MakeGrid(st.glShowGrid);
            if (options.skinChanged() &&
                MsgBoxEx(GetResString(1542), MsgBox::YesNo | MsgBox::Question,
                         GetResString(102)) == MsgBox::IdYes)
                ChangeSkin(options.chosenSkin());
        }
        return CommandEnd::Return;
    }

    // File and edit commands, and their menu duplicates.
    case Command::mnufilecfg1:
    case Command::mnufilecfg2:
    case Command::mnufilecfg3:
    case Command::mnufilecfg4:
        m_project->Runfilecfg(int(c) - int(Command::mnufilecfg1) + 1);
        return CommandEnd::Return;
    case Command::MnuNew:
        runTool(QStringLiteral("BandPrj"), QStringLiteral("btNew"));
        return CommandEnd::Return;
    case Command::mnuOpen:
        runTool(QStringLiteral("BandPrj"), QStringLiteral("btApri"));
        return CommandEnd::Return;
    case Command::MnuImportSetvane:
        m_import->ImportFromSetvaneTemplate();
        return CommandEnd::Return;
    case Command::mnuSave:
        runTool(QStringLiteral("BandPrj"), QStringLiteral("btSalva"));
        return CommandEnd::Return;
    case Command::mnuSaveAs:
        m_project->SaveProjectAs();
        return CommandEnd::Return;
    case Command::mnuImportPrj:
    case Command::mnuExportPrj:
        return CommandEnd::Reset;
    case Command::mnuEsci:
        close();
        return CommandEnd::Return;
    case Command::mnuCut:
        runTool(QStringLiteral("BandPrj"), QStringLiteral("btTaglia"));
        return CommandEnd::Return;
    case Command::mnuCopia:
        runTool(QStringLiteral("BandPrj"), QStringLiteral("btCopia"));
        return CommandEnd::Return;
    case Command::mnuIncolla:
        runTool(QStringLiteral("BandPrj"), QStringLiteral("btPaste"));
        return CommandEnd::Return;
    case Command::mnuDel:
        runTool(QStringLiteral("BandPrj"), QStringLiteral("btDel"));
        return CommandEnd::Return;
    case Command::btNew:
        m_project->NewProject();
        return CommandEnd::Reset;
    case Command::btApri:
        m_project->ACT_TOOL_BtApri();
        return CommandEnd::Reset;
    case Command::btSalva:
        m_project->SaveProject();
        return CommandEnd::Reset;
    case Command::btCopia:
        return m_clipboard->CopySelection() ? CommandEnd::Reset : CommandEnd::Return;
    case Command::btTaglia:
        return m_clipboard->CutSelection() ? CommandEnd::Reset : CommandEnd::Return;
    case Command::btPaste:
        m_clipboard->PasteClipboard();
        return CommandEnd::Reset;
    case Command::btDel:
        return deleteCommand();

    // Insert tools.
    case Command::KindTool:
        return kindTool(Tool);
    case Command::btConfigPRJ:
        m_dialogs->showProjectSettings(this);
        return CommandEnd::Return;
    case Command::btconfigZBL:
        m_navigator->showPlantComposition(this);
        return CommandEnd::Keep;

    // Run and view commands.
    case Command::btRun:
        StartRunMode();
        return CommandEnd::Reset;
    case Command::btStop:
        return stopCommand(StopCause::Command);
    case Command::btUpdZBL:
        return updateGateways();
    case Command::btLayer:
        m_dialogs->showLayers(this);
        return CommandEnd::Return;
    case Command::btHome:
        return homeSheet();
    case Command::btBack:
    case Command::btNext:
    case Command::btAllarme:
        return CommandEnd::Reset;
    case Command::btToolPrj:
        return pane(Tool, QStringLiteral("BandToolPrj"), true);
    case Command::btToolProp:
        return pane(Tool, QStringLiteral("BandToolProp"), true);
    case Command::btPrj:
        return pane(Tool, QStringLiteral("BandToolPrj"), false);

    // Arrangement, alignment and sizing.
    case Command::btBlocca:
        return designLock(Tool);
    case Command::btInFront:
        Arrangement::BringToFront(qobject_cast<frmWork*>(ActiveForm()),
                                  qobject_cast<SheetControl*>(st.glCurrentCtrl.data()));
        return CommandEnd::Keep;
    case Command::btBotton:
        Arrangement::SendToBack(qobject_cast<frmWork*>(ActiveForm()),
                                qobject_cast<SheetControl*>(st.glCurrentCtrl.data()));
        return CommandEnd::Keep;
    case Command::btAllSinistra:
    case Command::btAllVerticale:
    case Command::btAllDestra:
    case Command::btAllTop:
    case Command::btAllOrizz:
    case Command::btAllBotton:
    case Command::btCentraOrizz:
    case Command::btCentraVert:
    case Command::btridLarghezza:
    case Command::btRidAltezza:
    case Command::btRidAll:
        return Alignment::MemberCommand(*this, Tool);
    case Command::btAllinea:
        return splitFace(Tool, QStringLiteral("PopAllinea")) ? CommandEnd::Return
                                                             : CommandEnd::Keep;
    case Command::btCentra:
        return splitFace(Tool, QStringLiteral("PopCentra")) ? CommandEnd::Return : CommandEnd::Keep;
    case Command::btRidimensiona:
        return splitFace(Tool, QStringLiteral("PopRidimensiona")) ? CommandEnd::Return
                                                                  : CommandEnd::Keep;

    default:
        return insertTool(c, Tool);
    }
}

// ---------------------------------------------------------------- insert tools

CommandEnd MDIForm1::insertTool(Command c, BandTool* Tool)
{
    return plainTool(commandName(c), Tool, c == Command::btPuntatore);
}

CommandEnd MDIForm1::plainTool(const QString& name, BandTool* Tool, bool pointer)
{
    const InsertTools::Plain* plain = InsertTools::plainTool(name);
    if (!plain || !InsertTools::offered(name))
        return CommandEnd::Reset;
    gl().glToolCode = plain->code;
    UncheckInsertTools();
    // The tool is pressed in the toolbar and in the menu alike.
    if (Tool)
        Tool->setCheckedEverywhere(true);
    return pointer ? CommandEnd::Keep : CommandEnd::Reset;
}

CommandEnd MDIForm1::kindTool(BandTool* Tool)
{
    const QString name = Tool ? Tool->name() : QString();
    // The face of a split button repeats the entry chosen last.
    if (const ElementKind* k = InsertTools::splitFaceKind(name)) {
        if (!splitFace(Tool, QLatin1String(k->dropDown)))
            showDropDown(*abView, Tool);
        return CommandEnd::Return;
    }
    const InsertTools::Entry* e = nullptr;
    const ElementKind* k = InsertTools::entryKind(name, &e);
    if (!k)
        return plainTool(name, Tool, false);
    if (!InsertTools::offered(name))
        return CommandEnd::Reset;
    AppState& st = gl();
    st.glToolCode = k->toolCode;
    const QString face = QLatin1String(k->insertTool);
    const QPixmap picture = InsertTools::imageListPicture(QLatin1String(e->imageKey));
    if (BandTool* design = bandTool(QStringLiteral("BandProgettazione"), face)) {
        design->setTagVariant(name);
        if (!picture.isNull())
            design->setPicture(0, picture);
    }
    if (BandTool* menu = bandTool(QStringLiteral("PopupInserisci"), face)) {
        if (k->menuFace) {
            menu->setTagVariant(name);
            if (!picture.isNull())
                menu->setPicture(0, picture);
        } else {
            // The menu's split entry takes the entry's own picture, and no tag.
            menu->setPicture(0, Tool->picture(0));
        }
    }
    UncheckInsertTools();
    st.glToolSubCode = e->subCode;
    return CommandEnd::Reset;
}

bool MDIForm1::splitFace(BandTool* Tool, const QString& dropDown)
{
    if (!Tool)
        return false;
    const QString tag = Tool->tagVariant().toString();
    if (tag.isEmpty())
        return false;
    Band* band = ab->Bands().item(dropDown);
    if (!band)
        return false;
    // A number names a position in the band, a text a tool.
    bool numeric = false;
    const int position = tag.trimmed().toInt(&numeric);
    BandTool* entry = numeric ? band->Tools().at(position) : band->Tools().item(tag);
    if (!entry)
        return false;
    ab_ToolClick(entry);
    return true;
}

// ---------------------------------------------------------------- design lock

CommandEnd MDIForm1::designLock(BandTool* Tool)
{
    AppState& st = gl();
    if (!Tool)
        return CommandEnd::Reset;
    if (!Tool->checked()) {
        Tool->setChecked(true);
        st.glDesignLock = true;
        m_properties->setEditing(false);
    } else {
        st.glDesignLock = false;
        Tool->setChecked(false);
        m_properties->setEditing(true);
    }
    return CommandEnd::Reset;
}

// ---------------------------------------------------------------- delete

CommandEnd MDIForm1::deleteCommand()
{
    // While the property grid is editing, the delete is the grid's.
    if (m_properties->LwPropState() != 0)
        return CommandEnd::Return;
    IPageHost& host = pageHost();
    // An object-list entry of a camera console stands for the console itself.
    if (host.cmbItemCurrentText().toUpper().contains(QStringLiteral("GESTORE TELECAMERE"))) {
        int index = host.cmbItemCurrentData();
        m_clipboard->UnloadCameraConsole(index);
        return CommandEnd::Reset;
    }
    const QWidget* focus = QApplication::focusWidget();
    const bool onSheet = focus && focus->objectName().toUpper() == QStringLiteral("PCTWORK");
    if (!onSheet && !gl().glCurrentCtrl)
        return CommandEnd::Return;
    // Nothing deleted (the user said No): the selection and its handles stay.
    return m_clipboard->DeleteSelection() ? CommandEnd::Reset : CommandEnd::Keep;
}

// ---------------------------------------------------------------- run and view

CommandEnd MDIForm1::updateGateways()
{
    AppState& st = gl();
    auto* wait = new frmWait(this);
    wait->pbr1->hide();
    wait->lblMain->setText(GetResString(397));
    wait->lblAction->setText(GetResString(398));
    wait->Animation1->setVisible(true);
    wait->cmdCancel->setVisible(!st.glSkinApplying);
    wait->show();
    // Every gateway reset and flagged; the next tick comes after 50 ms.
    // Outside monitoring the timer stays off and nothing is updated.
    const bool ticking = tmrRequest->isActive();
    m_runHost->sequencer().UpdateAllGateways();
    if (!ticking && !st.glRunMode)
        tmrRequest->stop();
    st.glCancel = false;
    QCoreApplication::processEvents();
    setEnabled(false);
    QCoreApplication::processEvents();
    wait->unload();
    wait->deleteLater();
    if (st.glCommEnabled)
        m_consoles->showStatusWindow(this);
    QCoreApplication::processEvents();
    return CommandEnd::Reset;
}

CommandEnd MDIForm1::homeSheet()
{
    if (m_navigator->showHomeSheet(gl().glHomeSheetKey))
        showSheetGuides(false);
    return CommandEnd::Reset;
}

CommandEnd MDIForm1::pane(BandTool* Tool, const QString& bandName, bool wholeBand)
{
    if (!Tool)
        return wholeBand ? CommandEnd::Keep : CommandEnd::Reset;
    const bool show = !Tool->checked();
    // The switch shows the same state in the toolbar and in the menu.
    Tool->setCheckedEverywhere(show);
    Band* band = ab->Bands().item(bandName);
    if (wholeBand) {
        if (band)
            band->setVisible(show);
        ab->RecalcLayout();
        return CommandEnd::Keep;
    }
    if (BandTool* host = band ? band->Tools().item(QStringLiteral("frmPrj")) : nullptr)
        host->setVisible(show);
    return CommandEnd::Reset;
}

// ---------------------------------------------------------------- the sheet

namespace {

// Takes the selection off the sheet: every mark of the work area, the
// multi-selection, and the elements' marks (a selected line gets its own
// colour back from its tag; every other element's tag is emptied).
void clearMarks(frmWork& sheet)
{
    sheet.HideMarks();
    sheet.SelectCtrlMulti(nullptr, false);
    for (SheetControl* c : sheet.Controls()) {
        if (auto* line = qobject_cast<LineControl*>(c); line && !line->Tag().isEmpty())
            line->setBorderColor(line->Tag().toUInt());
        c->setTag(QString());
    }
    sheet.pctWork->update();
}

void hideLabelEditor(frmWork& sheet)
{
    if (sheet.txtLBL)
        sheet.txtLBL->hideEditor();
}

} // namespace

void MDIForm1::resetSelection(Command c)
{
    frmWork* sheet = qobject_cast<frmWork*>(ActiveForm());
    if (!sheet)
        return;
    hideLabelEditor(*sheet);
    // After a new project the current element is the new project's business.
    if (c != Command::btNew)
        gl().glCurrentCtrl = nullptr;
    clearMarks(*sheet);
}

void MDIForm1::clearSheetSelectionForRun()
{
    if (frmWork* sheet = qobject_cast<frmWork*>(ActiveForm()))
        clearSheetSelection(*sheet);
}

void MDIForm1::clearSheetSelection(frmWork& sheet)
{
    clearMarks(sheet);
    gl().glCurrentCtrl = nullptr;
    hideLabelEditor(sheet);
}

void MDIForm1::showSheetGuides(bool visible)
{
    if (frmWork* sheet = qobject_cast<frmWork*>(ActiveForm()))
        sheet->selection().marks().ShowGuides(visible);
}

void MDIForm1::makeSheetGrid(bool Action)
{
    if (frmWork* sheet = qobject_cast<frmWork*>(ActiveForm()))
        sheet->MakeGrid(Action);
}
