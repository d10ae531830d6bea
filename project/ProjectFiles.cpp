#include "project/ProjectFiles.h"

#include "app/AppState.h"
#include "app/Helpers.h"
#include "app/Settings.h"
#include "app/Texts.h"
#include "app/frmWait.h"
#include "buslink/ClassZBL.h"
#include "platform/FileStamp.h"
#include "platform/MsgBoxEx.h"
#include "platform/PathUtil.h"
#include "platform/RegularFile.h"
#include "platform/ShownText.h"
#include "platform/TempFiles.h"
#include "project/PasswordHash.h"
#include "project/ProjectArchive.h"
#include "project/ProjectHost.h"
#include "project/ProjectProperties.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <openssl/evp.h>

namespace {

// The path Runfilecfg presets for the next open.
QString& presetPath()
{
    static QString path;
    return path;
}

QString title() { return GetResString(102); }

// A text id and, on the next line, the detail.
QString withDetail(int id, const QString& detail)
{
    return detail.isEmpty() ? GetResString(id) : GetResString(id) + QLatin1Char('\n') + detail;
}

// The wait window over the main window, when there is one.
class WaitWindow
{
public:
    explicit WaitWindow(int textId)
    {
        QWidget* main = projectHost().mainWindow();
        if (!main)
            return;
        m_wait = std::make_unique<frmWait>(main);
        m_wait->pbr1->hide();
        m_wait->lblMain->setText(GetResString(textId));
        m_wait->Animation1->setVisible(true);
        m_wait->show();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ~WaitWindow()
    {
        if (m_wait)
            m_wait->unload();
    }

private:
    std::unique_ptr<frmWait> m_wait;
};

QString absolute(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

void rememberRecent(const QString& path)
{
    Settings::addRecentFile(gl(), absolute(path));
    projectHost().recentFilesChanged();
}

// Rebuilds the sheet tree: the sheets in the given order (the stored one
// after an open), each with its name.
void showTree(IProjectSheets& sheets, const QVector<int>& order)
{
    AppState& st = gl();
    st.glCurrentSheet = 0;
    const QVector<int> loaded = sheets.sheetSlots();
    QVector<QPair<int, QString>> nodes;
    for (int slot : order)
        if (loaded.contains(slot))
            nodes.append({slot, sheets.sheetName(slot)});
    projectHost().rebuildSheetTree(st.glProjectName, nodes, st.glHomeSheetKey);
    projectHost().fillObjectList();
}

void applySettings(const ProjectDocument& doc)
{
    AppState& st = gl();
    const ProjectSettings& s = doc.settings;
    st.glProjectName = s.nomeprj;
    st.glHomeSheetKey = s.homeSheet;
    st.glProjectId = s.projectId.isEmpty() ? NewGuidString() : s.projectId;
    st.glProjectType = s.projectType;
    st.glWorkAreaW = s.workAreaW;
    st.glWorkAreaH = s.workAreaH;
    st.glWorkAreaMode = s.workAreaMode;
    st.glCommEnabled = s.commEnabled;
    st.glTipoMedia = s.tipoMedia;
    if (st.glZblSession)
        st.glZblSession->setTipoMedia(s.tipoMedia);
    st.glBeepOnAlarm = s.beepOnAlarm;
    st.glFaultWait = s.faultWait;
    st.glProjectFullScreen = s.fullScreen;
    // A stored text that is no hash of ours (a password in the clear, say)
    // is taken as no password at all rather than as one nobody can give.
    st.glDesignPassword = PasswordHash::isHash(s.designPassword) ? s.designPassword : QString();
    st.glMonitorFunctions = s.functions;
    // Layers: a project that names a layer sets it; the others are shown.
    for (LayerRecord& l : st.valueLists.glLayerTable) {
        l.Visible = true;
        for (const ProjectLayer& pl : doc.layers)
            if (pl.key.compare(l.Key, Qt::CaseInsensitive) == 0)
                l.Visible = pl.visible;
    }
}

void captureSettings(ProjectDocument& doc)
{
    const AppState& st = gl();
    ProjectSettings& s = doc.settings;
    s.nomeprj = projectHost().projectRootText();
    s.homeSheet = st.glHomeSheetKey;
    s.projectId = st.glProjectId;
    s.projectType = st.glProjectType;
    s.workAreaW = st.glWorkAreaW;
    s.workAreaH = st.glWorkAreaH;
    s.workAreaMode = st.glWorkAreaMode;
    s.commEnabled = st.glCommEnabled;
    s.tipoMedia = st.glZblSession ? st.glZblSession->TipoMedia() : st.glTipoMedia;
    s.beepOnAlarm = st.glBeepOnAlarm;
    s.faultWait = st.glFaultWait;
    s.fullScreen = st.glProjectFullScreen;
    s.designPassword = st.glDesignPassword;
    s.functions = st.glMonitorFunctions;
    for (const LayerRecord& l : st.valueLists.glLayerTable)
        if (!l.Key.isEmpty())
            doc.layers.append({l.Key, l.Visible});
}

// One message for everything a load left out. Its lines quote the project's
// names, shown without their control characters.
void reportLeftOut(const ProjectArchive::LoadResult& r, const QStringList& restoreProblems)
{
    auto listed = [](const QStringList& quoted) {
        QStringList out;
        for (const QString& line : quoted)
            out << ShownText::name(line);
        return out.join(QLatin1Char('\n'));
    };
    QStringList lines;
    if (r.read.sheetsBeyondLimit)
        lines << GetResString(424);
    if (r.read.elementsBeyondLimit)
        lines << GetResString(425);
    if (!r.missingPictures.isEmpty())
        lines << GetResString(2300) + QLatin1Char('\n') + listed(r.missingPictures);
    if (!r.damagedPictures.isEmpty())
        lines << GetResString(2306) + QLatin1Char('\n') + listed(r.damagedPictures);
    const QStringList problems = r.read.problems + restoreProblems;
    if (!problems.isEmpty())
        lines << GetResString(2301) + QLatin1Char('\n') + listed(problems);
    if (!lines.isEmpty())
        MsgBoxEx(lines.join(QStringLiteral("\n\n")), MsgBox::Exclamation + MsgBox::OkOnly, title());
}

// Text 323 (or another of the same meaning): true to go on.
bool askToSaveFirst(int textId)
{
    if (!gl().glModified)
        return true;
    const int answer =
        MsgBoxEx(GetResString(textId), MsgBox::YesNoCancel + MsgBox::Question, title());
    if (answer == MsgBox::IdCancel)
        return false;
    if (answer != MsgBox::IdYes)
        return true;
    projectHost().runTool(QStringLiteral("BandPrj"), QStringLiteral("btSalva"));
    // A save that did not happen (its window left, a read-only file kept, a
    // failure) calls the command off: the changes are not thrown away.
    return !gl().glModified;
}

bool g_automaticStart = false;

// After a project was opened or made: the lock and, for a project with a
// design password, straight into run mode.
void afterOpen()
{
    ProjectFiles::ProjectTargetCheck();
    if (!ProjectFiles::hasDesignPassword())
        return;
    g_automaticStart = true;
    projectHost().runTool(QString(), QStringLiteral("btRun"));
    g_automaticStart = false;
}

bool restoreDocument(IProjectSheets& sheets, const ProjectDocument& doc, QStringList& problems)
{
    QStringList failed;
    const QVector<QString> paths = ProjectProperties::extractPictures(doc.pictures, &failed);
    for (const QString& f : failed)
        problems << QStringLiteral("The picture %1 cannot be written to the temporary folder.").arg(f);

    sheets.clearSheets();
    applySettings(doc);
    CameraDisplays::replaceAll(doc.cameraDisplays);
    // Thousands of elements name the same pictures (just written) and skin
    // files; nothing writes them while the sheets are restored.
    const FileStamp::Batch stamps;
    sheets.picturesWritten(paths);
    for (const ProjectSheet& s : doc.sheets) {
        if (!sheets.createSheet(s.id, s.nome)) {
            problems << QStringLiteral("Sheet \"%1\" cannot be made.").arg(s.nome);
            continue;
        }
        problems += sheets.restoreSheet(s, paths);
    }
    sheets.RefreshLayers();
    sheets.ConvertOldGroups();
    return true;
}

// What a save of path replaces: the file a link names (a project kept
// elsewhere and linked into a folder stays where it is), else path itself.
// Empty when the links go round.
QString saveTarget(const QString& path)
{
    const QStringList chain = PathUtil::linkChain(path);
    return chain.isEmpty() ? QString() : chain.last();
}

// A file marked read-only (no one may write it), or one this user may not
// write: a save never replaces it.
bool isReadOnly(const QString& file)
{
    const QFileInfo fi(file);
    constexpr QFile::Permissions anyWrite =
        QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return fi.exists() && (!fi.isWritable() || !(fi.permissions() & anyWrite));
}

// The file of the project as this program last read or wrote it: the file a
// save replaces (links followed), its stamp and a hash of its bytes. A save
// that finds another file there (written by another program, user or
// computer since) asks before it replaces it.
struct KnownFile
{
    QString target;
    FileStamp stamp;
    QByteArray content;
};

KnownFile& knownFile()
{
    static KnownFile known;
    return known;
}

// A hash of a regular file's bytes; false when it cannot be read (or is no
// regular file: a pipe put in its place is never waited on).
bool contentOf(const QString& file, QByteArray& out)
{
    RegularFile f(file);
    if (!f.isOpen())
        return false;
    // OpenSSL's digest uses the processor's SHA instructions where it has them.
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> hash(EVP_MD_CTX_new(),
                                                                      &EVP_MD_CTX_free);
    if (!hash || EVP_DigestInit_ex(hash.get(), EVP_sha256(), nullptr) != 1)
        return false;
    constexpr qint64 chunk = 1 << 20;
    QByteArray part;
    for (qint64 at = 0; at < f.size(); at += chunk) {
        if (!f.readAt(at, chunk, part) ||
            EVP_DigestUpdate(hash.get(), part.constData(), size_t(part.size())) != 1)
            return false;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(hash.get(), digest, &length) != 1)
        return false;
    out = QByteArray(reinterpret_cast<const char*>(digest), int(length));
    return true;
}

// Notes the file a save of the project replaces as it is now. seenBefore:
// its stamp before the program read it; a file that changed while it was
// read is noted as none (the next save asks).
void noteKnownFile(const QString& target, const FileStamp* seenBefore = nullptr)
{
    KnownFile& known = knownFile();
    known = KnownFile();
    known.target = target;
    if (!FileStamp::of(target, known.stamp) || (seenBefore && *seenBefore != known.stamp) ||
        !contentOf(target, known.content))
        known.stamp = FileStamp();
}

// Whether the file at target is another than the one this program last read
// or wrote there: its stamp differs and so do its bytes (a file only touched
// or copied back is the same). A file that is gone replaces nothing.
bool changedSinceKnown(const QString& target)
{
    const KnownFile& known = knownFile();
    FileStamp now;
    if (known.target.isEmpty() || target != known.target || !FileStamp::of(target, now))
        return false;
    if (known.stamp.regular && now == known.stamp)
        return false;
    QByteArray content;
    return !known.stamp.regular || !contentOf(target, content) || content != known.content;
}

// A save of a program that was killed leaves its temporary archive beside
// the file it saves (where a link leads, for a linked project): the next
// open or save of that project removes it.
void removeLeftBehindBeside(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    const QString target = saveTarget(path);
    TempFiles::removeLeftBehind(folder);
    if (!target.isEmpty() && QFileInfo(target).absolutePath() != folder)
        TempFiles::removeLeftBehind(QFileInfo(target).absolutePath());
}

bool saveTo(const QString& path, QString& error, ProjectFiles::LeftOut* leftOut = nullptr)
{
    // A file without a sheet of the project would lose it at the next open:
    // nothing is written then.
    QStringList lost;
    const ProjectDocument doc = ProjectFiles::CaptureProject(leftOut, &lost);
    if (!lost.isEmpty()) {
        QStringList lines;
        for (const QString& name : lost)
            lines << GetResString(3343).arg(ShownText::name(name));
        error = lines.join(QLatin1Char('\n'));
        return false;
    }
    const ProjectArchive::SaveResult r =
        ProjectArchive::save(path, doc, gl().glAppConfig.version());
    if (!r.ok)
        error = r.detail;
    return r.ok;
}

// The most of the pictures a save left out that its warning names one by one.
constexpr int kLeftOutNamed = 20;

// After a save that left out pictures it could not read: one warning naming
// what showed each (it opens again without it) and why. The file is saved
// all the same; refusing it would leave a project that cannot be saved at
// all once a picture is gone.
void warnLeftOut(const ProjectFiles::LeftOut& leftOut)
{
    if (leftOut.isEmpty())
        return;
    QStringList lines{GetResString(3340)};
    for (qsizetype i = 0; i < leftOut.size() && i < kLeftOutNamed; ++i) {
        const ProjectProperties::LeftOutPicture& p = leftOut[i];
        lines << GetResString(3341).arg(
            ProjectProperties::pictureHolder(p.sheet, p.element, p.index),
            ShownText::name(p.reason));
    }
    if (leftOut.size() > kLeftOutNamed)
        lines << GetResString(3328).arg(leftOut.size() - kLeftOutNamed);
    MsgBoxEx(lines.join(QLatin1Char('\n')), MsgBox::Exclamation + MsgBox::OkOnly, title());
}

// Reads a project into the sheets. asOpen: an open of the user's (the file
// becomes the project's and a recent project); else a reload that keeps them.
bool loadProject(const QString& path, QString& error, bool asOpen)
{
    IProjectSheets* sheets = projectSheets();
    if (!sheets) {
        error = QStringLiteral("No sheets can be made.");
        return false;
    }
    if (asOpen)
        removeLeftBehindBeside(path);
    ProjectReader::Limits limits;
    limits.maxSheets = gl().glMaxSheets;
    limits.maxIndex = [sheets](const QString& kind, const QString& name) {
        return sheets->maxIndex(kind, name);
    };
    ProjectDocument doc;
    ProjectArchive::LoadResult r;
    QStringList problems;
    FileStamp read;
    if (asOpen)
        FileStamp::of(saveTarget(path), read);
    {
        WaitWindow wait(304);
        r = ProjectArchive::load(path, limits, doc);
        if (!r.ok) {
            error = r.detail;
            return false;
        }
        restoreDocument(*sheets, doc, problems);
    }
    AppState& st = gl();
    if (asOpen) {
        st.glModified = false;
        // A plain XML project is saved as an archive: the next save asks where.
        st.glSaveAsPending = r.plainXml;
        st.glProjectFile = r.plainXml ? QString() : absolute(path);
        noteKnownFile(saveTarget(path), &read);
        rememberRecent(path);
    }
    QVector<int> order;
    for (const ProjectSheet& sheet : doc.sheets)
        order << sheet.id;
    showTree(*sheets, order);
    reportLeftOut(r, problems);
    return true;
}

} // namespace

namespace ProjectFiles {

QString projectExtension()
{
    const QString ext = gl().glAppConfig.ProjectExt.trimmed();
    return QLatin1Char('.') + (ext.isEmpty() ? QStringLiteral("cvp") : ext);
}

ProjectDocument CaptureProject(LeftOut* leftOut, QStringList* notCaptured)
{
    ProjectDocument doc;
    captureSettings(doc);
    doc.cameraDisplays = CameraDisplays::all();
    IProjectSheets* sheets = projectSheets();
    if (!sheets)
        return doc;
    ProjectProperties::PictureCollector pictures(doc.pictures);
    const QVector<int> loaded = sheets->sheetSlots();
    QVector<int> order;
    QStringList lost;
    for (const auto& [slot, name] : projectHost().sheetTreeOrder()) {
        if (order.contains(slot))
            continue;
        if (loaded.contains(slot))
            order << slot;
        else
            lost << name; // the tree lists it, the sheets no longer hold it
    }
    for (int slot : loaded) // sheets the tree does not show are kept too
        if (!order.contains(slot))
            order << slot;
    for (int slot : order) {
        ProjectSheet s;
        if (sheets->captureSheet(slot, s, pictures))
            doc.sheets.append(std::move(s));
        else
            lost << sheets->sheetName(slot);
    }
    if (leftOut)
        *leftOut = pictures.leftOut();
    if (notCaptured)
        *notCaptured = lost;
    return doc;
}

bool LoadProject(const QString& path, QString& error) { return loadProject(path, error, true); }

bool SaveProjectFile(const QString& path, QString& error, LeftOut* leftOut)
{
    const QString target = saveTarget(path);
    if (target.isEmpty()) {
        error = QStringLiteral("The file %1 is a link that leads round in a loop.").arg(path);
        return false;
    }
    if (isReadOnly(target)) {
        error = QStringLiteral("The file %1 is read-only.").arg(path);
        return false;
    }
    WaitWindow wait(2303);
    removeLeftBehindBeside(path);
    if (!saveTo(target, error, leftOut))
        return false;
    noteKnownFile(target);
    AppState& st = gl();
    st.glProjectFile = absolute(path);
    st.glModified = false;
    st.glSaveAsPending = false;
    rememberRecent(path);
    return true;
}

void NewProject(bool startupFallback)
{
    if (!askToSaveFirst(323))
        return;
    AppState& st = gl();
    IProjectSheets* sheets = projectSheets();
    if (sheets)
        sheets->clearSheets();
    CameraDisplays::dropAllRecords();
    st.glProjectFile.clear();
    knownFile() = KnownFile();
    st.glSaveAsPending = false;
    st.glProjectName = GetResString(326);
    st.glProjectId = NewGuidString();
    st.glProjectType = 0;
    st.glWorkAreaW = st.glDefaultAreaW;
    st.glWorkAreaH = st.glDefaultAreaH;
    st.glWorkAreaMode = st.glDefaultAreaType;
    st.glCommEnabled = true;
    st.glBeepOnAlarm = 0;
    st.glFaultWait = 120;
    st.glProjectFullScreen = false;
    st.glDesignPassword.clear();
    st.glMonitorFunctions = {};
    for (LayerRecord& l : st.valueLists.glLayerTable)
        l.Visible = true;
    const QString first = GetResString(196) + QStringLiteral("1");
    st.glHomeSheetKey = first;
    if (sheets) {
        sheets->createSheet(1, first);
        sheets->RefreshLayers();
        showTree(*sheets, sheets->sheetSlots());
    }
    st.glProjectType = projectHost().askProjectType() == 1 ? 1 : 0;
    if (!startupFallback)
        projectHost().showProjectSettings();
    st.glModified = false;
    ProjectTargetCheck();
}

void ACT_TOOL_BtApri()
{
    if (!askToSaveFirst(301))
        return;
    QString path = presetPath();
    presetPath().clear();
    if (path.isEmpty()) {
        const QString filter = GetResString(303) + QStringLiteral(" (*") + projectExtension() +
                               QStringLiteral(")");
        path = projectHost().openFileDialog(GetResString(302), filter);
        if (path.isEmpty())
            return;
    }
    QString error;
    if (!LoadProject(path, error)) {
        MsgBoxEx(withDetail(306, error), MsgBox::Critical + MsgBox::OkOnly, title());
        return;
    }
    afterOpen();
}

// A save the user asked for: a failure says why, a save that left out
// pictures names them.
static void saveSayingWhat(const QString& path)
{
    // Another's changes to the file are not wiped out without a word.
    if (changedSinceKnown(saveTarget(path)) &&
        MsgBoxEx(QDir::toNativeSeparators(path) + QLatin1Char('\n') + GetResString(3345),
                 MsgBox::YesNo + MsgBox::Exclamation + MsgBox::DefaultButton2,
                 title()) != MsgBox::IdYes)
        return; // the file stays as it is, the project modified
    QString error;
    LeftOut leftOut;
    if (!SaveProjectFile(path, error, &leftOut)) {
        MsgBoxEx(withDetail(2302, error), MsgBox::Critical + MsgBox::OkOnly, title());
        return;
    }
    warnLeftOut(leftOut);
}

void SaveProjectAs()
{
    const QString filter =
        GetResString(303) + QStringLiteral(" (*") + projectExtension() + QStringLiteral(")");
    const AppState& st = gl();
    const QString suggested =
        st.glProjectFile.isEmpty() ? st.glProjectName + projectExtension() : st.glProjectFile;
    QString path =
        projectHost().saveFileDialog(GetResString(2304), filter, suggested, projectExtension().mid(1));
    if (path.isEmpty())
        return;
    if (!path.endsWith(projectExtension(), Qt::CaseInsensitive)) {
        path += projectExtension();
        // The dialog asked about the name it gave (one whose last dot it took
        // for an extension), not about the file that will be written.
        if (QFileInfo::exists(path) &&
            MsgBoxEx(QDir::toNativeSeparators(path) + QLatin1Char('\n') + GetResString(2650),
                     MsgBox::YesNo + MsgBox::Exclamation, title()) != MsgBox::IdYes)
            return; // the file stays as it is, the project modified
    }
    saveSayingWhat(path);
}

void SaveProject()
{
    AppState& st = gl();
    if (!st.glProjectFile.isEmpty() && !st.glSaveAsPending) {
        if (isReadOnly(saveTarget(st.glProjectFile))) {
            const QString prompt =
                QDir::toNativeSeparators(st.glProjectFile) + QLatin1Char('\n') + GetResString(2710);
            if (MsgBoxEx(prompt, MsgBox::YesNo + MsgBox::Exclamation, title()) == MsgBox::IdYes)
                SaveProjectAs();
            return; // the file stays as it is, the project modified
        }
        saveSayingWhat(st.glProjectFile); // a failed save leaves the project modified
        return;
    }
    SaveProjectAs();
}

bool Runfilecfg(int& Index)
{
    const AppState& st = gl();
    const QString path = Index >= 1 && Index <= 4 ? st.glRecentFiles[size_t(Index)] : QString();
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        MsgBoxEx(GetResString(436), MsgBox::Information + MsgBox::OkOnly, title());
        return false;
    }
    presetPath() = path;
    projectHost().runTool(QString(), QStringLiteral("btApri"));
    presetPath().clear();
    return true;
}

void OpenCommandLineProject(const QString& path)
{
    QString error;
    if (!LoadProject(path, error)) {
        MsgBoxEx(withDetail(237, error), MsgBox::Critical + MsgBox::OkOnly, title());
        gl().glModified = false;
        NewProject(true);
        return;
    }
    afterOpen();
}

bool projectTargetLocked()
{
    const AppState& st = gl();
    const bool buildingEdition =
        st.glAppConfig.Target.trimmed().compare(QLatin1String("BUILDING"), Qt::CaseInsensitive) == 0;
    return st.glProjectType == 1 && !buildingEdition;
}

void ProjectTargetCheck()
{
    const bool lock = projectTargetLocked();
    gl().glDesignLock = lock;
    projectHost().setDesignLock(lock);
}

bool LoadPRJ4Skin(QString& error)
{
    AppState& st = gl();
    const QString tmp = PathUtil::join(st.glDataFolder, QStringLiteral("system/tmpprjskin.tmp"));
    const bool modified = st.glModified;
    st.glSkinApplying = true;
    bool ok = saveTo(tmp, error);
    if (ok)
        ok = loadProject(tmp, error, false);
    st.glSkinApplying = false;
    st.glModified = modified;
    QFile::remove(tmp);
    return ok;
}

bool hasDesignPassword() { return !gl().glDesignPassword.isEmpty(); }

bool automaticStart() { return g_automaticStart; }

void setDesignPassword(const QString& password)
{
    gl().glDesignPassword = PasswordHash::make(password);
}

bool checkDesignPassword(const QString& password)
{
    return !hasDesignPassword() || PasswordHash::verify(password, gl().glDesignPassword);
}

} // namespace ProjectFiles
