/*
 * Keeps the camera consoles of a run in a slot table of the shared application state. Binding a
 * camera looks for a loaded console of the same gateway, makes one in a free slot if there is
 * none, then appends the camera to that console's lists. Unloading empties the slots, so a later
 * binding can fill them again.
 */
#include "consoles/camera/CameraConsoles.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "buslink/RunSheets.h"
#include "consoles/camera/frmCamera.h"

namespace CameraConsoles {

frmCamera* console(int slot)
{
    const auto& table = gl().glCameraConsoles;
    if (slot < 1 || slot >= table.size())
        return nullptr;
    auto* c = qobject_cast<frmCamera*>(table[slot].data());
    // An unloaded window counts as an empty slot, so BindCameraConsole neither matches it nor sees
    // its slot as taken.
    return c && !c->isUnloaded() ? c : nullptr;
}

QVector<ICameraConsole*> consoles()
{
    QVector<ICameraConsole*> out;
    const int bound = gl().glMaxCameraConsoles;
    // With a limit of 8 and a table of size 3 the list has two entries, slots 1 and 2.
    for (int slot = 1; slot <= bound && slot < gl().glCameraConsoles.size(); ++slot)
        out << console(slot);
    return out;
}

void BindCameraConsole(const RunElement& camera)
{
    AppState& st = gl();
    const QString ip = RunMember::text(camera, "ServerIp");
    const QString pwd = RunMember::text(camera, "PwdOpen");
    const int limit = st.glMaxCameraConsoles;
    frmCamera* c = nullptr;
    for (int slot = 1; slot <= limit && !c; ++slot)
        if (frmCamera* k = console(slot); k && k->ServerIp() == ip && k->PwdOpen() == pwd)
            c = k;
    if (!c) {
        int free = 0;
        for (int slot = 1; slot <= limit && !free; ++slot)
            if (!console(slot))
                free = slot;
        if (!free)
            return; // every slot serves another gateway
        auto& table = st.glCameraConsoles;
        // The slot is the index, so slot 3 needs a size of 4.
        if (table.size() <= free)
            table.resize(free + 1);
        c = new frmCamera;
        table[free] = c;
        c->Load(st.glMainWindow);
        c->setPwdOpen(pwd);
        c->setServerIp(ip);
        c->setTitle(GetResString(329) + QLatin1Char('-') + ip);
        c->lcPointerC = free;
        c->ReadPos();
        c->LoadSubForm();
    }
    QVector<QString> names;
    QVector<int> numbers, levels;
    // An empty list starts a new one at index 0.
    const bool had = c->GetTlc(names, numbers, levels);
    // With two cameras listed the new one goes to index 2; the three lists grow together, one
    // index per camera.
    const int at = had ? int(names.size()) : 0;
    names.resize(at + 1);
    numbers.resize(at + 1);
    levels.resize(at + 1);
    const int number = RunMember::number(camera, "ADDTelecamera");
    QString name = RunMember::text(camera, "Etichetta");
    if (name.isEmpty())
        name = GetResString(330) + QLatin1Char(' ') + QString::number(number);
    names[at] = name;
    numbers[at] = number;
    levels[at] = RunMember::number(camera, "LevelTelecamera");
    c->PutTlc(names, numbers, levels);
}

void UnloadAll()
{
    AppState& st = gl();
    const bool exiting = st.glExiting;
    auto& table = st.glCameraConsoles;
    // Runs to the end of the table, not to glMaxCameraConsoles, so a slot above the limit is
    // emptied too.
    for (int slot = 1; slot < table.size(); ++slot) {
        if (!table[slot])
            continue;
        st.glExiting = true;
        if (frmCamera* c = qobject_cast<frmCamera*>(table[slot].data()))
            c->Unload(); // its snapshot window goes with it
        else
            delete table[slot].data();
        table[slot] = nullptr;
        // A snapshot window that its console did not take along goes too.
        if (slot < st.glCameraSnapshots.size()) {
            delete st.glCameraSnapshots[slot].data();
            st.glCameraSnapshots[slot] = nullptr;
        }
        // Puts back the earlier value, so an exit already under way stays marked.
        st.glExiting = exiting;
    }
}

} // namespace CameraConsoles
