/*
 * Offers the console slots as a plain list capped at the Sources limit, and leaves emptying them
 * to UnloadSlotConsoles().
 */
#include "consoles/sound/SoundConsoleTables.h"

#include "app/AppState.h"
#include "consoles/sound/frmSorgenti.h"

int SoundConsoleTables::limit()
{
    return gl().limits.get(LimitKind::Sources);
}

QVector<ISoundConsole*> SoundConsoleTables::consoles() const
{
    QVector<ISoundConsole*> out;
    // An unloaded console becomes nullptr instead of being left out, so later entries keep their
    // positions.
    for (frmSorgenti* c : glSourceConsoles.windows(limit()))
        out.append(c && !c->isUnloaded() ? c : nullptr);
    return out;
}

void SoundConsoleTables::unloadAll()
{
    UnloadSlotConsoles(glSourceConsoles);
}
