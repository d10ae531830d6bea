/*
 * Groups the camera elements of the sheets by the host and password they carry and keeps one
 * manager object for each pair. The calls that hand out managers first walk the sheets again, so
 * the list matches them at that moment: a known pair keeps its object, and a manager whose pair
 * has no camera left is deleted. Display settings are not stored in the manager but read and
 * written through CameraDisplays. For an edit that can move cameras, note takes the elements
 * before it and finish compares them after it.
 */
#include "page/CameraManagers.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/ShownText.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

QString text(const SheetControl& c, const char* name)
{
    QVariant v;
    return c.getMember(QString::fromLatin1(name), v) ? v.toString() : QString();
}

int number(const SheetControl& c, const char* name)
{
    // A member the element lacks gives 0, the same as one whose value is no number.
    QVariant v;
    return c.getMember(QString::fromLatin1(name), v) ? v.toInt() : 0;
}

// Every camera of the sheets, in the run start's order.
void eachCamera(const std::function<void(int slot, const frmWork&, const SheetControl&)>& f)
{
    for (int slot = 1; slot <= gl().glMaxSheets; ++slot) {
        const frmWork* sheet = SheetAt(slot);
        // Slots count from 1 and may be empty; an empty one is passed over without ending the
        // walk.
        if (!sheet)
            continue;
        for (const SheetControl* c : sheet->Controls())
            if (c->Index() > 0 && c->kind().run == RunKind::CameraLNK)
                f(slot, *sheet, *c);
    }
}

} // namespace

QString CameraListName(const QString& label, int number)
{
    const QString shown = ShownText::name(label);
    return shown.isEmpty() ? GetResString(330) + QLatin1Char(' ') + QString::number(number) : shown;
}

CameraManager::CameraManager(QString host, QString password)
    : m_host(std::move(host)), m_password(std::move(password))
{
}

template <class F> void CameraManager::change(F&& f)
{
    // The whole record is read, one field changed and the whole written back, so the gateway's
    // other settings stay as they were.
    CameraDisplay d = display();
    f(d);
    CameraDisplays::set(d);
}

void CameraManager::setLabelColor(quint32 v)
{
    change([v](CameraDisplay& d) { d.labelColor = v; });
}

void CameraManager::setVediSize(bool v)
{
    change([v](CameraDisplay& d) { d.showSize = v; });
}

void CameraManager::setVediData(bool v)
{
    change([v](CameraDisplay& d) { d.showDate = v; });
}

void CameraManager::setVediComandi(bool v)
{
    change([v](CameraDisplay& d) { d.showCommands = v; });
}

void CameraManager::setInterval(int v)
{
    if (CameraDisplays::validInterval(v))
        change([v](CameraDisplay& d) { d.interval = v; });
}

void CameraManager::setTipoIMM(int v)
{
    if (CameraDisplays::validPictureSize(v))
        change([v](CameraDisplay& d) { d.pictureSize = v; });
}

QVector<ManagedCamera> CameraManager::cameras() const
{
    QVector<ManagedCamera> out;
    eachCamera([&](int slot, const frmWork& sheet, const SheetControl& c) {
        // The return leaves only this call of the lambda; the walk goes on with the next camera.
        if (text(c, "ServerIp") != m_host || text(c, "PwdOpen") != m_password)
            return;
        ManagedCamera m;
        m.number = number(c, "ADDTelecamera");
        m.level = number(c, "LevelTelecamera");
        // The first camera met wins: number 2, level 0 on slots 1 and 3 is listed once, with the
        // label and sheet of slot 1.
        for (const ManagedCamera& o : out)
            if (o.number == m.number && o.level == m.level)
                return;
        m.name = CameraListName(text(c, "Etichetta"), m.number);
        m.sheetSlot = slot;
        m.sheetName = ShownText::name(sheet.Caption());
        out.append(m);
    });
    return out;
}

struct CameraManagerRegistry
{
    std::vector<std::unique_ptr<CameraManager>> managers;

    static CameraManagerRegistry& get()
    {
        static CameraManagerRegistry r;
        return r;
    }

    QList<CameraManager*> refresh()
    {
        std::vector<std::unique_ptr<CameraManager>> next;
        eachCamera([&](int, const frmWork&, const SheetControl& c) {
            const QString host = text(c, "ServerIp");
            const QString password = text(c, "PwdOpen");
            // Only the first camera of a pair gets past this loop, so the address mode and system
            // address below are that camera's, read anew at each refresh.
            for (const auto& m : next)
                if (m->m_host == host && m->m_password == password)
                    return;
            std::unique_ptr<CameraManager> m = take(host, password);
            // Taken before the push, so the first manager gets 1. The number is a place in the
            // walk, not an identity: when the first gateway loses its cameras, manager 2 becomes
            // 1.
            m->m_index = int(next.size()) + 1;
            m->m_addressMode = number(c, "AddressMode");
            m->m_systemAddress = number(c, "SystemAddress");
            next.push_back(std::move(m));
        });
        // The managers left over lost their last camera.
        managers = std::move(next);
        QList<CameraManager*> out;
        for (const auto& m : managers)
            out.append(m.get());
        return out;
    }

    // The manager of the gateway kept so far, or a new one.
    std::unique_ptr<CameraManager> take(const QString& host, const QString& password)
    {
        // A manager handed over leaves an empty pointer behind in the old list, hence the test of
        // m before its fields are read.
        for (auto& m : managers)
            if (m && m->m_host == host && m->m_password == password)
                return std::move(m);
        return std::make_unique<CameraManager>(host, password);
    }
};

void CameraGatewayWatch::note(QObject* element)
{
    const auto* c = qobject_cast<const SheetControl*>(element);
    if (c && c->Index() > 0 && c->kind().run == RunKind::CameraLNK)
        m_noted.append({element, text(*c, "ServerIp"), text(*c, "PwdOpen")});
}

void CameraGatewayWatch::finish() const
{
    // An element the edit deleted has a null pointer by now and is passed over. The notes are not
    // cleared, so one watch serves one edit.
    CameraDisplays::GatewayMoves moves;
    for (const Noted& n : m_noted)
        if (const auto* c = qobject_cast<const SheetControl*>(n.element.data()))
            moves.add(n.host, n.password, text(*c, "ServerIp"), text(*c, "PwdOpen"));
    moves.apply(CameraManagers::gatewayHasCameras);
}

namespace CameraManagers {

bool gatewayHasCameras(const QString& host, const QString& password)
{
    bool found = false;
    eachCamera([&](int, const frmWork&, const SheetControl& c) {
        // The walk cannot be stopped early; once found is true, the members are no longer read.
        found = found || (text(c, "ServerIp") == host && text(c, "PwdOpen") == password);
    });
    return found;
}

QList<CameraManager*> all()
{
    return CameraManagerRegistry::get().refresh();
}

QList<CameraManager*> ofSheet(const frmWork& sheet)
{
    QList<CameraManager*> out;
    const QList<CameraManager*> every = all();
    for (CameraManager* m : every) {
        bool here = false;
        for (const SheetControl* c : sheet.Controls())
            if (c->Index() > 0 && c->kind().run == RunKind::CameraLNK &&
                text(*c, "ServerIp") == m->ServerIp() && text(*c, "PwdOpen") == m->PwdOpen()) {
                here = true;
                break;
            }
        if (here)
            out.append(m);
    }
    return out;
}

CameraManager* byNumber(int number)
{
    const QList<CameraManager*> every = all();
    return number >= 1 && number <= every.size() ? every[number - 1] : nullptr;
}

QString listEntry(int number)
{
    return QStringLiteral("Gestore Telecamere (") + QString::number(number) + QLatin1Char(')');
}

QString listText(int number)
{
    return GetResString(175) + QStringLiteral(" -") + QString::number(number) + QLatin1Char('-');
}

bool isListEntry(const QString& entry)
{
    // Letter case is ignored and the number is not looked at: "gestore telecamere (2)" counts as
    // an entry too.
    return entry.toUpper().contains(QLatin1String("GESTORE TELECAMERE"));
}

} // namespace CameraManagers
