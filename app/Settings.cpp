#include "app/Settings.h"

#include "app/AppState.h"
#include "platform/IniFile.h"
#include "platform/PathUtil.h"
#include "platform/TextNumber.h"

#include <QFile>
#include <QFileInfo>

namespace Settings {

namespace {
const QString Gen = QStringLiteral("Generale");
const QString FileCfg = QStringLiteral("FileCfg");

// Whether a folder lies inside one of the two folders the program writes
// under, also once the links on its way are followed: for a folder that does
// not exist yet, those of its nearest existing ancestor, where making it
// would put it.
bool insideProgramFolders(const AppState& st, const QString& folder)
{
    for (const QString& own : {st.glDataFolder, st.glDocsFolder}) {
        if (own.isEmpty() || !PathUtil::isInside(own, folder))
            continue;
        const QString real = PathUtil::reachedPath(folder);
        const QString ownReal = PathUtil::reachedPath(own);
        if (!real.isEmpty() && !ownReal.isEmpty() && PathUtil::isInside(ownReal, real))
            return true;
    }
    return false;
}
} // namespace

IniFile programIni() { return IniFile(gl().glIniFile); }

void LoadINIGenerale(AppState& st, const std::function<void(const QString&)>& unzipSkin)
{
    IniFile ini(st.glIniFile);
    auto num = [&](const QString& key, int def) {
        const QString v = ini.readString(Gen, key, QString());
        if (!ini.hasKey(Gen, key))
            return def;
        return TextNumber::leadingInt(v, 0);
    };
    st.glHomeTheatre = num(QStringLiteral("HOMETHEATRE"), 0);
    st.glHomeTheatreRun = ini.readString(Gen, QStringLiteral("HOMETHEATRERUN"));
    st.glHomeTheatreRunParam = ini.readString(Gen, QStringLiteral("HOMETHEATRERUNPARAM"));
    st.glShowGrid = num(QStringLiteral("VediGriglia"), -1) != 0;
    st.glGridStep = qMax(5, num(QStringLiteral("GridWidth"), 5));

    const QString defaultMovie = PathUtil::join(st.glDataFolder, QStringLiteral("movie"));
    QString movie = ini.readString(Gen, QStringLiteral("FolderMovie"));
    if (!ini.hasKey(Gen, QStringLiteral("FolderMovie")) || movie.isEmpty()) {
        movie = defaultMovie;
        ini.writeString(Gen, QStringLiteral("FolderMovie"), movie);
    }
    while (movie.size() > 1 && (movie.endsWith(QLatin1Char('\\')) || movie.endsWith(QLatin1Char('/'))))
        movie.chop(1);
    // The recordings are written there: a folder outside the program's
    // folders is refused for the default.
    st.glMovieFolder = PathUtil::normalize(movie);
    if (!insideProgramFolders(st, st.glMovieFolder))
        st.glMovieFolder = defaultMovie;

    // Where a camera console asks the gateway for its pictures; the
    // environment's CUSTOVAR_CAMERA_URL wins (the demo's simulated gateway).
    st.glCameraUrl = qEnvironmentVariable("CUSTOVAR_CAMERA_URL");
    if (st.glCameraUrl.isEmpty())
        st.glCameraUrl = ini.readString(Gen, QStringLiteral("CameraURL")).trimmed();
    if (st.glCameraUrl.isEmpty())
        st.glCameraUrl = QString::fromLatin1(AppState::DefaultCameraUrl);

    int type = num(QStringLiteral("TipoAreaPredef"), 6);
    if (type == 0)
        type = 6;
    if (!ini.hasKey(Gen, QStringLiteral("W_AreaPredef")) || !ini.hasKey(Gen, QStringLiteral("H_AreaPredef"))) {
        st.glDefaultAreaW = 1500;
        st.glDefaultAreaH = 1500;
        type = 6;
    } else {
        st.glDefaultAreaW = num(QStringLiteral("W_AreaPredef"), 1500);
        st.glDefaultAreaH = num(QStringLiteral("H_AreaPredef"), 1500);
    }
    st.glDefaultAreaType = type;
    st.glAlarmWav = ini.readString(Gen, QStringLiteral("WavAllarm"));

    if (!ini.hasKey(Gen, QStringLiteral("skindefault")))
        ini.writeString(Gen, QStringLiteral("skindefault"), QStringLiteral("DEFAULT"));
    st.glSkinDefault =
        ini.readString(Gen, QStringLiteral("skindefault"), QStringLiteral("DEFAULT"));
    if (unzipSkin)
        unzipSkin(st.glSkinDefault);

    // A program of another version starts from the factory toolbar layout.
    const int major = st.glAppConfig.major(), minor = st.glAppConfig.minor(),
              rev = st.glAppConfig.revision();
    if (num(QStringLiteral("MAJOR"), 0) != major || num(QStringLiteral("MINOR"), 0) != minor ||
        num(QStringLiteral("REVISION"), 0) != rev)
        QFile::remove(PathUtil::join(st.glDataFolder, QStringLiteral("system/userlayout.tb2")));
    ini.writeString(Gen, QStringLiteral("MAJOR"), QString::number(major));
    ini.writeString(Gen, QStringLiteral("MINOR"), QString::number(minor));
    ini.writeString(Gen, QStringLiteral("REVISION"), QString::number(rev));

    loadRecentFiles(st);
}

void SaveGenerale(const AppState& st)
{
    IniFile ini(st.glIniFile);
    ini.writeString(Gen, QStringLiteral("HOMETHEATRE"), QString::number(st.glHomeTheatre));
    ini.writeString(Gen, QStringLiteral("HOMETHEATRERUN"), st.glHomeTheatreRun);
    ini.writeString(Gen, QStringLiteral("HOMETHEATRERUNPARAM"), st.glHomeTheatreRunParam);
    ini.writeString(Gen, QStringLiteral("VediGriglia"), st.glShowGrid ? QStringLiteral("-1") : QStringLiteral("0"));
    ini.writeString(Gen, QStringLiteral("GridWidth"), QString::number(st.glGridStep));
    ini.writeString(Gen, QStringLiteral("FolderMovie"), st.glMovieFolder);
    ini.writeString(Gen, QStringLiteral("TipoAreaPredef"), QString::number(st.glDefaultAreaType));
    ini.writeString(Gen, QStringLiteral("W_AreaPredef"), QString::number(st.glDefaultAreaW));
    ini.writeString(Gen, QStringLiteral("H_AreaPredef"), QString::number(st.glDefaultAreaH));
    ini.writeString(Gen, QStringLiteral("WavAllarm"), st.glAlarmWav);
    if (!st.glSkinDefault.isEmpty())
        ini.writeString(Gen, QStringLiteral("skindefault"), st.glSkinDefault);
}

void loadRecentFiles(AppState& st)
{
    IniFile ini(st.glIniFile);
    for (int i = 1; i <= 4; ++i)
        st.glRecentFiles[i] = ini.readString(FileCfg, QStringLiteral("File%1").arg(i));
}

static void writeRecent(AppState& st, QStringList list)
{
    IniFile ini(st.glIniFile);
    for (int i = 1; i <= 4; ++i) {
        st.glRecentFiles[i] = i - 1 < list.size() ? list[i - 1] : QString();
        ini.writeString(FileCfg, QStringLiteral("File%1").arg(i), st.glRecentFiles[i]);
    }
}

void addRecentFile(AppState& st, const QString& path)
{
    QStringList list{path};
    for (int i = 1; i <= 4; ++i)
        if (!st.glRecentFiles[i].isEmpty() && st.glRecentFiles[i] != path)
            list << st.glRecentFiles[i];
    writeRecent(st, list);
}

void removeRecentFile(AppState& st, const QString& path)
{
    QStringList list;
    for (int i = 1; i <= 4; ++i)
        if (!st.glRecentFiles[i].isEmpty() && st.glRecentFiles[i] != path)
            list << st.glRecentFiles[i];
    writeRecent(st, list);
}

} // namespace Settings
