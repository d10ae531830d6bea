/*
 * Keeps one console per gateway in numbered slots and routes sound source widgets to them.
 * BindSourcesConsole() looks for a console with the widget's host and password, creates one in a
 * free slot if needed, and hands the widget over. The slots are QPointers, so a window deleted
 * elsewhere reads as null. console() also treats an unloaded console as absent, which makes its
 * slot free for the next gateway.
 */
#include "consoles/sound/SoundConsoles.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "consoles/sound/SoundSource.h"
#include "consoles/sound/frmListS.h"
#include "consoles/sound/frmRegS.h"
#include "consoles/sound/frmSorgenti.h"
#include "skin/SkinLabel.h"

namespace {
constexpr int kSources = 1463;
}

SoundConsoles::SoundConsoles(QWidget* owner) : m_owner(owner) {}

// Windows already deleted elsewhere read as null here, and deleting null does nothing.
SoundConsoles::~SoundConsoles()
{
    for (const auto& list : glSourceListWindows)
        delete list.data();
    for (const auto& tuner : glTunerWindows)
        delete tuner.data();
    for (const auto& c : glSourceConsoles)
        delete c.data();
}

int SoundConsoles::slotCount()
{
    return gl().limits.get(LimitKind::Sources);
}

// Slot 0 and slots past the end give null, so callers need not check the range first.
template <class T> T* SoundConsoles::at(const QVector<QPointer<T>>& list, int slot)
{
    return slot > 0 && slot < list.size() ? list[slot].data() : nullptr;
}

// Grows the list on demand: storing slot 3 in an empty list makes it 4 long, with 0 to 2 null.
// Slots below 1 are ignored.
template <class T> void SoundConsoles::put(QVector<QPointer<T>>& list, int slot, T* w)
{
    if (slot < 1)
        return;
    if (list.size() <= slot)
        list.resize(slot + 1);
    list[slot] = w;
}

frmSorgenti* SoundConsoles::console(int slot) const
{
    frmSorgenti* c = at(glSourceConsoles, slot);
    return c && !c->isUnloaded() ? c : nullptr;
}

// The result starts at slot 1, so entry 0 is slot 1 and entry 2 is slot 3. Empty slots stay in as
// nullptr to keep that offset.
QVector<ISoundConsole*> SoundConsoles::consoles() const
{
    QVector<ISoundConsole*> out;
    for (int i = 1; i < glSourceConsoles.size() && i <= slotCount(); ++i)
        out.append(console(i));
    return out;
}

frmListS* SoundConsoles::listWindow(int slot) const
{
    return at(glSourceListWindows, slot);
}

frmRegS* SoundConsoles::tunerWindow(int slot) const
{
    return at(glTunerWindows, slot);
}

void SoundConsoles::setListWindow(int slot, frmListS* w)
{
    put(glSourceListWindows, slot, w);
}

void SoundConsoles::setTunerWindow(int slot, frmRegS* w)
{
    put(glTunerWindows, slot, w);
}

void SoundConsoles::BindSourcesConsole(QObject* Sorgente)
{
    const SoundSource source(Sorgente);
    if (source.isNull())
        return;
    const QString ip = source.ServerIp();
    const QString pwd = source.PwdOpen();
    const int limit = slotCount();
    frmSorgenti* c = nullptr;
    // Host and password must both match; the same host with another password gets a console of its
    // own.
    for (int i = 1; i <= limit && !c; ++i)
        if (frmSorgenti* k = console(i); k && k->ServerIp() == ip && k->PwdOpen() == pwd)
            c = k;
    if (!c) {
        int free = 0;
        for (int i = 1; i <= limit && !free; ++i)
            if (!console(i))
                free = i;
        if (!free)
            return; // every slot holds another gateway's console
        c = new frmSorgenti(*this, m_owner);
        // Registered before Load(), so a lookup of this slot made while the console loads already
        // finds it.
        put(glSourceConsoles, free, c);
        c->Load();
        c->setPwdOpen(pwd);
        c->setServerIp(ip);
        if (auto* title = qobject_cast<SkinLabel*>(c->control(frmSorgenti::TitleLabel)))
            title->setCaption(GetResString(kSources) + QLatin1Char('-') + ip);
        c->lcPointerC = free;
        c->ReadPos();
        c->LoadSubForm();
    }
    c->PutSorgenti(Sorgente);
}

// glExiting is set only for the duration of the unloading and then put back to its earlier value,
// so a program that is already exiting stays marked so. The list and tuner slots are not touched
// here.
void SoundConsoles::unloadAll()
{
    AppState& st = gl();
    const bool exiting = st.glExiting;
    st.glExiting = true;
    for (int i = 1; i < glSourceConsoles.size(); ++i) {
        if (frmSorgenti* c = glSourceConsoles[i].data()) {
            c->Unload();
            // Deletion waits for the event loop, so console code still on the call stack can
            // finish first.
            c->deleteLater();
        }
        glSourceConsoles[i].clear();
    }
    st.glExiting = exiting;
}
