#include "shell/InsertTools.h"

#include "page/ElementFactory.h"
#include "page/ElementKinds.h"
#include "platform/BandModel.h"

#include <QStringList>
#include <QWidget>

#include <iterator>

namespace InsertTools {
namespace {

const Plain plain[] = {
    {"btPuntatore", 0},   {"btLinea", 1},       {"btForma", 2},         {"btLabel", 3},
    {"btImmagine", 4},    {"all", 5},           {"btAttuatoreZBL", 31}, {"btMovimentatore", 32},
    {"btCommandZBL", 33}, {"receiver", 34},     {"btCentrAI", 37},      {"btCamera", 38},
    {"btOrologio", 39},   {"btAi", 40},         {"btElettro", 41},      {"btPPTSTAT", 42},
    {"btSonda", 44},      {"btCentrTermo", 45}, {"btSorgente", 46},     {"btAmpli", 47},
    {"btclock", 48},
};

const Entry families[] = {
    {"btOpenIll", 1453, 1454, "openill", 1},
    {"btOpenAutom", 1455, 1456, "openautomazione", 2},
    {"btOpenScenari", 1457, 1458, "openscenari", 0},
    {"btOpenScenariPlus", 1909, 0, "openscenariplus", 25},
    {"btVideocontrollo", 1568, 1569, "openvideocontrollo", 6},
    {"btCarichi", 1566, 1567, "opencarichi", 3},
    {"btTermo", 1564, 1565, "opentermo", 4},
    {"btDiffusione", 1459, 1460, "opendiff", 16},
    {"btCustom", 1461, 1462, "opencustom", 9999},
};

const Entry sensors[] = {
    {"btLuxPres", 1915, 1918, "luxpres", 51},
    {"btLux", 1916, 1919, "lux", 52},
    {"btPres", 1917, 1920, "pres", 53},
};

const char* const radio[] = {
    "btPuntatore",  "btLinea",        "btForma",      "btLabel",         "btImmagine",  "btQuadro",
    "btLink",       "btAttuatoreZBL", "btCommandZBL", "btMovimentatore", "btOrologio",  "btCamera",
    "btCentrAI",    "btAi",           "btElettro",    "btPPTSTAT",       "btOpen",      "btSonda",
    "btCentrTermo", "btSorgente",     "btAmpli",      "btclock",         "btSensorLux",
};
static_assert(std::size(radio) == 23);

template <class T, std::size_t N> const T* find(const T (&table)[N], const QString& name)
{
    for (const T& e : table)
        if (name.compare(QLatin1String(e.tool), Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

} // namespace

const Plain* plainTools(int& count)
{
    count = int(std::size(plain));
    return plain;
}

const Entry* frameFamilies(int& count)
{
    count = int(std::size(families));
    return families;
}

const Entry* sensorKinds(int& count)
{
    count = int(std::size(sensors));
    return sensors;
}

const Plain* plainTool(const QString& name)
{
    return find(plain, name);
}
const Entry* frameFamily(const QString& name)
{
    return find(families, name);
}
const Entry* sensorKind(const QString& name)
{
    return find(sensors, name);
}

int codeOf(const QString& toolName)
{
    if (const Plain* p = plainTool(toolName))
        return p->code;
    if (frameFamily(toolName) ||
        toolName.compare(QLatin1String("btOpen"), Qt::CaseInsensitive) == 0)
        return FrameButton;
    if (sensorKind(toolName) ||
        toolName.compare(QLatin1String("btSensorLux"), Qt::CaseInsensitive) == 0)
        return LightSensor;
    return -1;
}

bool offered(const QString& toolName)
{
    const ElementKind* kind = kindByToolCode(codeOf(toolName));
    return !kind || !kind->isWidget() || elementCreator(kind->name()) != nullptr;
}

void withdrawUnoffered(BandModel& ab, bool withdraw)
{
    const char* const shownKey = "custovarShownBeforeWithdrawal";
    const char* const enabledKey = "custovarEnabledBeforeWithdrawal";
    QStringList names;
    for (const Plain& p : plain)
        names << QLatin1String(p.tool);
    for (const Entry& e : families)
        names << QLatin1String(e.tool);
    for (const Entry& e : sensors)
        names << QLatin1String(e.tool);
    names << QStringLiteral("btOpen") << QStringLiteral("btSensorLux");
    for (const QString& name : names) {
        if (offered(name))
            continue;
        // Through the master every band's instance goes.
        BandTool* t = ab.Tools().item(name);
        if (!t)
            continue;
        if (withdraw) {
            if (!t->property(shownKey).isValid()) {
                t->setProperty(shownKey, t->visible());
                t->setProperty(enabledKey, t->enabled());
            }
            t->setChecked(false);
            t->setVisible(false);
            t->setEnabled(false);
        } else if (t->property(shownKey).isValid()) {
            t->setVisible(t->property(shownKey).toBool());
            t->setEnabled(t->property(enabledKey).toBool());
            t->setProperty(shownKey, QVariant());
            t->setProperty(enabledKey, QVariant());
        }
    }
}

const char* const* radioGroup(int& count)
{
    count = int(std::size(radio));
    return radio;
}

void UncheckInsertTools(BandModel& ab)
{
    for (const char* name : radio) {
        // The band is looked up afresh for each tool.
        Band* band = ab.Bands().item(QStringLiteral("BandProgettazione"));
        BandTool* t = band ? band->Tools().item(QLatin1String(name)) : nullptr;
        if (!t)
            continue;
        // Through its master the menu's entry is released as well.
        t->setChecked(false);
        if (BandTool* m = t->master())
            m->setChecked(false);
    }
}

QPixmap imageListPicture(const QString& key)
{
    if (key.isEmpty())
        return {};
    return QPixmap(QStringLiteral(":/custovar/shell/icons/") + key.toLower() +
                   QStringLiteral(".png"));
}

} // namespace InsertTools
