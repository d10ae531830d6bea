/*
 * Keeps a table from lower-cased array name to the function that makes that array's elements. The
 * table is filled on first use from a fixed list and then from registered kinds, which also stay
 * in a list of their own so that a reset can rebuild the table from both. A creator takes the
 * array's template, whose named members are set on the finished widget last.
 */
#include "page/ElementFactory.h"

#include "kinds/ElementKinds.h"
#include "page/DrawnElements.h"
#include "platform/LoweredLookup.h"
#include "platform/MemberTable.h"
#include "widgets/clock/OpenClock.h"
#include "widgets/devices/CameraLNK.h"
#include "widgets/devices/CentraleAILNK.h"
#include "widgets/devices/ElettroDLNK.h"
#include "widgets/devices/PPTSTAT.h"
#include "widgets/devices/WSData.h"
#include "widgets/framebutton/SendOpen.h"
#include "widgets/lighting/AttLuciZBL30.h"
#include "widgets/lighting/ComandoZBL30.h"
#include "widgets/lighting/MovimentatoreZBL30.h"
#include "widgets/sensor/Luxmetro.h"
#include "widgets/sound/Ampli.h"
#include "widgets/sound/Sorgente.h"
#include "widgets/thermo/CentraleT.h"
#include "widgets/thermo/Sonda.h"

#include <QHash>
#include <QWidget>
#include <vector>

// A replaced member keeps its place and first spelling: setting "caption" after "Caption" changes
// the value of the one entry.
void ElementTemplate::setMember(const QString& name, const QVariant& value)
{
    for (auto& m : members)
        if (m.first.compare(name, Qt::CaseInsensitive) == 0) {
            m.second = value;
            return;
        }
    members.append({name, value});
}

namespace {

// The makers of the kinds added to the program, by their registrations.
std::vector<std::pair<const ElementKind*, ElementCreator>>& addedCreators()
{
    // Being local, the list exists from the first call on, even when that call comes from another
    // static's initialiser.
    static std::vector<std::pair<const ElementKind*, ElementCreator>> added;
    return added;
}

// Every first-release kind the program can make; a kind added later joins
// by its own registration (setElementCreator).
void addBuiltInKinds(QHash<QString, ElementCreator>& table)
{
    const std::pair<RunKind, ElementCreator> kinds[] = {
        {RunKind::AttLuciZBL30, createDevice<AttLuciZBL30>},
        {RunKind::MovimentatoreZBL30, createDevice<MovimentatoreZBL30>},
        {RunKind::ComandoZBL30, createDevice<ComandoZBL30>},
        {RunKind::CameraLNK, createDevice<CameraLNK>},
        {RunKind::CentraleAILNK, createDevice<CentraleAILNK>},
        {RunKind::PPTSTAT, createDevice<PPTSTAT>},
        {RunKind::ElettroDLNK, createDevice<ElettroDLNK>},
        {RunKind::WSData, createDevice<WSData>},
        {RunKind::Luxmetro, createDevice<Luxmetro>},
        {RunKind::Sonda, createDevice<Sonda>},
        {RunKind::CentraleT, createDevice<CentraleT>},
        {RunKind::SendOpen, createDevice<SendOpen>},
        {RunKind::Sorgente, createDevice<Sorgente>},
        {RunKind::Ampli, createDevice<Ampli>},
        {RunKind::OpenClock, createDevice<OpenClock>},
        {RunKind::Shape, createDrawnShape},
        {RunKind::Label, createDrawnLabel},
        {RunKind::Image, createDrawnImage},
    };
    for (const auto& [kind, creator] : kinds)
        table.insert(kindOf(kind).name().toLower(), creator);
    // Comes second, so a registered kind replaces a fixed one of the same name.
    for (const auto& [kind, creator] : addedCreators())
        table.insert(kind->name().toLower(), creator);
}

QHash<QString, ElementCreator>& creators()
{
    // The filler gets the new table as a parameter because calling creators() from inside this
    // initialiser would re-enter it.
    static QHash<QString, ElementCreator> table = [] {
        QHash<QString, ElementCreator> t;
        addBuiltInKinds(t);
        return t;
    }();
    return table;
}

} // namespace

const ElementCreator* elementCreator(const QString& array)
{
    // The pointer returned points into the table, so it must not be kept across a change of the
    // table.
    const auto it = findLowered(creators(), array);
    return it == creators().constEnd() ? nullptr : &*it;
}

void setElementCreator(const QString& array, ElementCreator creator)
{
    // An empty creator removes the entry. Neither change reaches addedCreators(), so a reset
    // undoes both.
    if (creator)
        creators().insert(array.toLower(), std::move(creator));
    else
        creators().remove(array.toLower());
}

QStringList elementCreatorArrays()
{
    return creators().keys();
}

void registerElementCreator(const ElementKind& kind, ElementCreator creator)
{
    // The kind is kept by address and must outlive the list. The creator is copied here before the
    // next line moves it away.
    addedCreators().emplace_back(&kind, creator);
    creators().insert(kind.name().toLower(), std::move(creator));
}

void resetElementCreators()
{
    creators().clear();
    addBuiltInKinds(creators());
}

void applyTemplateMembers(QWidget* widget, const ElementTemplate& tmpl)
{
    for (const auto& m : tmpl.members)
        MemberTable::setMember(widget, m.first, m.second);
}
