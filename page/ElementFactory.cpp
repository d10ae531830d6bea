#include "page/ElementFactory.h"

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

// A device widget of kind W: created with its defaults, restored from the
// template's store (which applies its skin), then the template's members.
template <class W> QWidget* createDevice(const ElementTemplate& tmpl)
{
    auto* w = new W;
    w->ReadProperties(tmpl.store);
    applyTemplateMembers(w, tmpl);
    return w;
}

// Every kind the program can make, by array. A kind joins the insertion,
// the clipboard and the project reader by its line here.
void addBuiltInKinds(QHash<QString, ElementCreator>& table)
{
    table.insert(QStringLiteral("attluciw"), createDevice<AttLuciZBL30>);
    table.insert(QStringLiteral("movimentaw"), createDevice<MovimentatoreZBL30>);
    table.insert(QStringLiteral("comandow"), createDevice<ComandoZBL30>);
    table.insert(QStringLiteral("pctcameraw"), createDevice<CameraLNK>);
    table.insert(QStringLiteral("centraleailnk"), createDevice<CentraleAILNK>);
    table.insert(QStringLiteral("pptstatw"), createDevice<PPTSTAT>);
    table.insert(QStringLiteral("elettrodlnk"), createDevice<ElettroDLNK>);
    table.insert(QStringLiteral("pctwsw"), createDevice<WSData>);
    table.insert(QStringLiteral("luxmetrow"), createDevice<Luxmetro>);
    table.insert(QStringLiteral("sondaw"), createDevice<Sonda>);
    table.insert(QStringLiteral("centraletw"), createDevice<CentraleT>);
    table.insert(QStringLiteral("sendopenw"), createDevice<SendOpen>);
    table.insert(QStringLiteral("sorgentew"), createDevice<Sorgente>);
    table.insert(QStringLiteral("ampliw"), createDevice<Ampli>);
    table.insert(QStringLiteral("openclockw"), createDevice<OpenClock>);
    table.insert(QStringLiteral("shapew"), createDrawnShape);
    table.insert(QStringLiteral("labelw"), createDrawnLabel);
    table.insert(QStringLiteral("imagew"), createDrawnImage);
}

QHash<QString, ElementCreator>& creators()
{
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
    const auto it = findLowered(creators(), array);
    return it == creators().constEnd() ? nullptr : &*it;
}

void setElementCreator(const QString& array, ElementCreator creator)
{
    if (creator)
        creators().insert(array.toLower(), std::move(creator));
    else
        creators().remove(array.toLower());
}

QStringList elementCreatorArrays()
{
    return creators().keys();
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
