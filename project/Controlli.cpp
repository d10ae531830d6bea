/*
 * Creates a default record and hands its ownership to the collection.
 */
#include "project/Controlli.h"

Controllo* Controlli::Add(const QString& sKey, bool First)
{
    return m_items.add(sKey, std::make_unique<Controllo>(), First);
}
