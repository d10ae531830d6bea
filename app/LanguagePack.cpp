/*
 * Finds language pack libraries, registers them, creates their Resource objects and looks up texts
 * in them. Registration and creation meet only in the registry: RegisterComDll writes the library
 * path under the pack's identifier and LanguagePack::create reads it back, so a pack must have
 * been registered before it can be created. createLanguagePack runs both steps, and
 * LoadLanguagePack uses it at start to fill the pack fields of gl(). languagePackText then reads
 * those fields and brings in the English pack when a text is first missing.
 */
#include "app/LanguagePack.h"

#include "app/AppState.h"
#include "app/LangPackApi.h"
#include "platform/IniFile.h"
#include "platform/PathUtil.h"
#include "platform/Registry.h"
#include "platform/SharedObject.h"
#include "platform/SpecialFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QRegularExpression>
#include <array>
#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace LanguagePacks {

QString prefix() { return QStringLiteral("Custovar_0100"); }
QString englishClass() { return prefix() + QStringLiteral("ENG"); }
QString librarySuffix() { return QStringLiteral(".so"); }

// The pattern covers the whole name and admits no slash or dot, so a name that passes can be
// joined to the program folder without leading out of it.
bool isValidClassName(const QString& className)
{
    static const QRegularExpression re(QStringLiteral("^Custovar_0100[A-Za-z]{2,3}$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(className).hasMatch();
}

namespace {
// Resolves links in the folder's own path, so it can be compared as text with the canonical path
// of a library. Empty when the folder does not exist.
QString canonicalProgramFolder()
{
    return QFileInfo(SpecialFolders::programFolder()).canonicalFilePath();
}
} // namespace

QString libraryPath(const QString& className)
{
    if (!isValidClassName(className))
        return {};
    const QString p = PathUtil::resolve(PathUtil::join(SpecialFolders::programFolder(), className + librarySuffix()));
    return isLoadable(p) ? p : QString();
}

// Checks both the name given and the name of the file a link leads to. className receives the
// class from the given name and is written only on success.
bool isLoadable(const QString& path, QString* className)
{
    const QFileInfo fi(path);
    if (!fi.isFile())
        return false;
    // Links are followed: what counts is where the library really lies.
    const QFileInfo real(fi.canonicalFilePath());
    const QString folder = canonicalProgramFolder();
    if (folder.isEmpty() || real.absolutePath() != folder)
        return false;
    const QString name = fi.fileName();
    if (!name.endsWith(librarySuffix(), Qt::CaseInsensitive))
        return false;
    const QString cls = name.left(name.size() - librarySuffix().size());
    // completeBaseName cuts only the last suffix, so a link to Custovar_0100ENG.so.1 yields
    // "Custovar_0100ENG.so" and is refused.
    if (!isValidClassName(cls) || !isValidClassName(real.completeBaseName()))
        return false;
    if (className)
        *className = cls;
    return true;
}

namespace {

// Shared between the waiting thread and the registration thread; whichever
// ends last frees it. Values the pack writes are kept here and written to the
// registry by the waiting thread only when the registration finished in time.
struct Registration
{
    // Guards values, which recordValue fills from the pack's side while the registration runs.
    std::mutex mutex;
    std::vector<std::array<QString, 3>> values;
    QLibrary library;
};

// Callback handed to the pack, with the Registration as context. The texts are copied at once, so
// the pack may free its buffers after the call; a call with any null pointer is dropped.
void recordValue(void* context, const char* keyPath, const char* name, const char* value)
{
    if (!context || !keyPath || !name || !value)
        return;
    auto* r = static_cast<Registration*>(context);
    std::lock_guard<std::mutex> lock(r->mutex);
    r->values.push_back({QString::fromUtf8(keyPath), QString::fromUtf8(name), QString::fromUtf8(value)});
}

struct Outcome
{
    // Stays -1 when the library does not load or lacks the entry point, so those cases fail the
    // same test as a non-zero result from the pack.
    int code = -1;
    QString error;
};

} // namespace

// Runs the pack's entry point on a worker, collects what it records and writes the registry from
// the calling thread afterwards. A late, failed or silent registration thus leaves the registry as
// it was. error is set on failure.
bool RegisterComDll(const QString& path, QString& error, int timeoutMs)
{
    QString cls;
    if (!isLoadable(path, &cls)) {
        error = QStringLiteral("%1 is not a language pack of the program folder").arg(path);
        return false;
    }
    // A library cut short would fault the loader instead of failing.
    if (!SharedObject::isCompleteForThisMachine(path, &error))
        return false;
    // Shared ownership is needed because this function returns on a timeout while the worker may
    // still be using the state; a local object would be gone by then.
    auto reg = std::make_shared<Registration>();
    reg->library.setFileName(QFileInfo(path).absoluteFilePath());
    std::promise<Outcome> promise;
    std::future<Outcome> done = promise.get_future();
    // Loading runs on the worker too: a library's own start-up code may hang
    // just as well as its entry point.
    std::thread worker([reg, promise = std::move(promise)]() mutable {
        Outcome o;
        if (!reg->library.load()) {
            o.error = reg->library.errorString();
        } else if (auto fn = reinterpret_cast<DllRegisterServerFn>(reg->library.resolve(langpack::RegisterEntry))) {
            // Lives on the worker's stack, so the pack may use the registrar only during the call.
            const langpack::Registrar registrar{reg.get(), &recordValue};
            o.code = fn(&registrar);
            if (o.code != 0)
                o.error = QStringLiteral("the registration reported %1").arg(o.code);
        } else {
            o.error = QStringLiteral("the library has no registration entry point");
        }
        promise.set_value(o);
    });
    if (done.wait_for(std::chrono::milliseconds(timeoutMs)) != std::future_status::ready) {
        // The thread cannot be stopped; it keeps the library and its state
        // alive and whatever it records later is ignored.
        worker.detach();
        error = QStringLiteral("the registration of %1 did not finish within %2 seconds")
                    .arg(cls)
                    .arg(timeoutMs / 1000.0);
        return false;
    }
    // The result is already there, so this waits only for the thread to end. A std::thread
    // destroyed without join or detach would terminate the program.
    worker.join();
    const Outcome o = done.get();
    if (o.code != 0) {
        error = o.error;
        return false;
    }
    // Only the pack's own identifier may be written, and only with its own path.
    const QString key = QString::fromLatin1(langpack::RegistryRoot) + cls + QString::fromLatin1(langpack::ProgIdSuffix);
    bool wrote = false;
    std::lock_guard<std::mutex> lock(reg->mutex);
    for (const auto& v : reg->values) {
        if (v[0].compare(key, Qt::CaseInsensitive) != 0 ||
            v[1].compare(QLatin1String(langpack::RegistryValue), Qt::CaseInsensitive) != 0)
            continue;
        // Canonical paths are compared so that the pack may spell its location differently. A path
        // that does not exist gives empty text and is skipped.
        if (QFileInfo(v[2]).canonicalFilePath() != QFileInfo(path).canonicalFilePath())
            continue;
        // Stores the path checked above, not the text the pack sent. If several entries match, the
        // result of the last write counts.
        wrote = Registry::setValue(key, QString::fromLatin1(langpack::RegistryValue), QFileInfo(path).absoluteFilePath());
    }
    if (!wrote) {
        error = QStringLiteral("%1 did not record itself").arg(cls);
        return false;
    }
    return true;
}

} // namespace LanguagePacks

namespace {

// Fetches a text through the pack's buffer interface, with a second call only for long texts. The
// reported length excludes the NUL, so 511 bytes still fit the first buffer, while 600 lead to a
// second call with 601.
QString copied(const std::function<int(char*, int)>& call)
{
    char small[512];
    const int n = call(small, int(sizeof small));
    if (n < 0)
        return {};
    if (n < int(sizeof small))
        return QString::fromUtf8(small, n);
    QByteArray big(n + 1, '\0');
    const int m = call(big.data(), int(big.size()));
    // The smaller length is used in case the text changed between the two calls, so reading stays
    // within the buffer.
    return QString::fromUtf8(big.constData(), qMin(m, n));
}

} // namespace

LanguagePack::LanguagePack(QString className, langpack::Resource* resource)
    : m_className(std::move(className)), m_resource(resource)
{
}

// The object was allocated inside the library and must be freed there, hence Release instead of
// delete.
LanguagePack::~LanguagePack()
{
    if (m_resource)
        m_resource->Release();
}

// Works from the registry alone and does not register anything. On failure it returns null with
// the reason in error.
std::shared_ptr<LanguagePack> LanguagePack::create(const QString& className, QString& error)
{
    using namespace LanguagePacks;
    if (!isValidClassName(className)) {
        error = QStringLiteral("\"%1\" is not a language pack class").arg(className);
        return {};
    }
    const QString progId = className + QString::fromLatin1(langpack::ProgIdSuffix);
    const QString key = QString::fromLatin1(langpack::RegistryRoot) + progId;
    const QString path = Registry::value(key, QString::fromLatin1(langpack::RegistryValue));
    if (path.isEmpty()) {
        error = QStringLiteral("%1 is not registered").arg(progId);
        return {};
    }
    QString fileClass;
    // The registry value may name any file, so it passes the same checks as in registration and
    // must also belong to the class asked for.
    if (!isLoadable(path, &fileClass) || fileClass.compare(className, Qt::CaseInsensitive) != 0) {
        error = QStringLiteral("%1 is registered with a library outside the program folder or under another name")
                    .arg(progId);
        return {};
    }
    if (!SharedObject::isCompleteForThisMachine(path, &error))
        return {};
    // Destroying a QLibrary does not unload it, so the pack's code stays in memory after this
    // local object is gone; the Resource depends on that.
    QLibrary lib(QFileInfo(path).absoluteFilePath());
    if (!lib.load()) {
        error = lib.errorString();
        return {};
    }
    auto make = reinterpret_cast<CustovarCreateResourceFn>(lib.resolve(langpack::CreateEntry));
    // Passing the interface version lets a pack built for another one answer null instead of an
    // object with a different layout.
    langpack::Resource* res = make ? make(langpack::ApiVersion) : nullptr;
    if (!res) {
        error = QStringLiteral("%1 cannot be created").arg(progId);
        return {};
    }
    std::shared_ptr<LanguagePack> pack(new LanguagePack(fileClass, res));
    // A pack without a version counts as unusable; returning here drops the last reference, which
    // releases the Resource.
    if (pack->Version().isEmpty()) {
        error = QStringLiteral("%1 gives no version").arg(progId);
        return {};
    }
    return pack;
}

bool LanguagePack::isEnglish() const
{
    return m_className.compare(LanguagePacks::englishClass(), Qt::CaseInsensitive) == 0;
}

bool LanguagePack::MakeLang() const { return m_resource->MakeLang(); }
void LanguagePack::setMakeLang(bool on) { m_resource->setMakeLang(on); }

QString LanguagePack::GetString(int id) const
{
    return copied([&](char* b, int n) { return m_resource->GetString(id, b, n); });
}

QString LanguagePack::Version() const
{
    return copied([&](char* b, int n) { return m_resource->Version(b, n); });
}

int LanguagePack::MajVersion() const { return m_resource->MajVersion(); }
int LanguagePack::MinVersion() const { return m_resource->MinVersion(); }
int LanguagePack::RevVersion() const { return m_resource->RevVersion(); }

QString LanguagePack::Language() const
{
    return copied([&](char* b, int n) { return m_resource->Language(b, n); });
}

// When the library is found it is registered anew on each call, and a failure there ends the
// attempt even if an older registration exists.
std::shared_ptr<LanguagePack> createLanguagePack(const QString& className, QString& error)
{
    if (!LanguagePacks::isValidClassName(className)) {
        error = QStringLiteral("\"%1\" is not a language pack class").arg(className);
        return {};
    }
    const QString lib = LanguagePacks::libraryPath(className);
    if (!lib.isEmpty() && !LanguagePacks::RegisterComDll(lib, error))
        return {};
    auto pack = LanguagePack::create(className, error);
    // Without a library, the message from create would speak of the registration; the missing file
    // is the more useful reason.
    if (!pack && lib.isEmpty())
        error = QStringLiteral("%1 is not in the program folder %2")
                    .arg(className + LanguagePacks::librarySuffix(), SpecialFolders::programFolder());
    if (pack)
        pack->setMakeLang(gl().glTextId);
    return pack;
}

// Changes gl() only after a pack has been created, so a failure leaves the earlier state in place.
bool LoadLanguagePack(QString& reason)
{
    AppState& st = gl();
    QString cls = IniFile(st.glIniFile)
                      .readString(QStringLiteral("GENERALE"), QStringLiteral("RESCLASS"), LanguagePacks::englishClass());
    if (!LanguagePacks::isValidClassName(cls))
        cls = LanguagePacks::englishClass();
    QString error;
    auto pack = createLanguagePack(cls, error);
    // English gets a second attempt only if it was not the class just tried. When both fail, the
    // reason holds both messages on separate lines.
    if (!pack && cls.compare(LanguagePacks::englishClass(), Qt::CaseInsensitive) != 0) {
        QString englishError;
        pack = createLanguagePack(LanguagePacks::englishClass(), englishError);
        if (!pack)
            error += QLatin1Char('\n') + englishError;
    }
    if (!pack) {
        reason = error;
        return false;
    }
    // After a fallback this is the English class, not the one in the INI file.
    st.glLanguageClass = pack->className();
    st.glLanguagePack = pack;
    st.glEnglishPack = pack->isEnglish() ? pack : nullptr;
    // With English in use there is nothing left to fall back on, so the later attempt is marked as
    // done; otherwise it stays open for languagePackText.
    st.glEnglishPackTried = pack->isEnglish();
    return true;
}

// Tries an existing registration first and runs the pack's entry point only when that fails,
// unlike createLanguagePack. Packs that fail both ways are left out without a message.
bool EnumLanguagePacks(const QString& prefix, QStringList& classNames, QStringList& languageNames)
{
    classNames = QStringList{QString()};
    languageNames = QStringList{QString()};
    if (prefix.isEmpty())
        return false;
    const QDir dir(SpecialFolders::programFolder());
    const QStringList files = dir.entryList({prefix + QLatin1Char('*') + LanguagePacks::librarySuffix()},
                                            QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& f : files) {
        const QString path = dir.filePath(f);
        QString cls;
        if (!LanguagePacks::isLoadable(path, &cls))
            continue;
        QString error;
        auto pack = LanguagePack::create(cls, error);
        if (!pack && LanguagePacks::RegisterComDll(path, error))
            pack = LanguagePack::create(cls, error);
        if (!pack)
            continue;
        pack->setMakeLang(gl().glTextId);
        classNames << cls;
        languageNames << pack->Language();
    }
    // Element 0 is the empty placeholder, so one found pack makes the size 2.
    return classNames.size() > 1;
}

QString languagePackText(int id)
{
    AppState& st = gl();
    const QString none = QString::fromLatin1(langpack::NoString);
    if (!st.glLanguagePack)
        return none;
    const QString text = st.glLanguagePack->GetString(id);
    // NoString comes back without the id prefix even with MakeLang on, so the plain comparison
    // works in both settings.
    if (text != none || st.glLanguagePack->isEnglish())
        return text;
    if (!st.glEnglishPack && !st.glEnglishPackTried) {
        // The English pack may never have been registered in this data
        // folder when another language was chosen: register it on first need.
        st.glEnglishPackTried = true;
        QString error;
        // create leads here because it is quick when English is already registered; the full path
        // through createLanguagePack may wait for the registration timeout. The flag set
        // beforehand keeps a failure from repeating that wait at every missing text.
        st.glEnglishPack = LanguagePack::create(LanguagePacks::englishClass(), error);
        if (!st.glEnglishPack)
            st.glEnglishPack = createLanguagePack(LanguagePacks::englishClass(), error);
    }
    if (!st.glEnglishPack)
        return text;
    // LanguagePack::create does not set MakeLang, so the switch is passed on before the lookup.
    st.glEnglishPack->setMakeLang(st.glTextId);
    return st.glEnglishPack->GetString(id);
}
