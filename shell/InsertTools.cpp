/*
 * Answers which code, kind and drop-down entry belong to an insert tool's name, and applies that
 * to the bands. The lookups read the kinds' rows and a cached list built from them; names that
 * insert no kind come from toolsOfNoKind() and radioOthers. codeOf() feeds offered(), which
 * decides what withdrawUnoffered() hides, while radioGroup() supplies the names that
 * UncheckInsertTools() releases.
 */
#include "shell/InsertTools.h"

#include "kinds/ElementKinds.h"
#include "page/ElementFactory.h"
#include "platform/BandModel.h"

#include <QStringList>
#include <QWidget>

#include <iterator>

namespace InsertTools {
namespace {

// The tools of the radio group that insert no kind of their own.
const char* const radioOthers[] = {"btPuntatore", "btQuadro", "btLink", "btCentrAI"};

template <class Tools> const Plain* find(const Tools& tools, const QString& name)
{
    for (const Plain& p : tools)
        if (name.compare(QLatin1String(p.tool), Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

// The plain insert tools of the kinds, the kinds' drop-down entries and
// the radio group, made from the rows; made again when a kind joins.
struct KindTools
{
    // No real count is negative, so the first call fills the lists even when there are no kinds.
    qsizetype kinds = -1;
    std::vector<Plain> plain;
    std::vector<const char*> radio;
};

// Kept between calls and rebuilt when the number of kinds differs. A rebuild replaces both
// vectors, so pointers into them, such as radioGroup()'s result, must not be held across it.
const KindTools& kindTools()
{
    static KindTools tools;
    const QVector<const ElementKind*> kinds = allKinds();
    if (tools.kinds != kinds.size()) {
        tools = KindTools{kinds.size(), {}, {std::begin(radioOthers), std::end(radioOthers)}};
        for (const ElementKind* k : kinds) {
            if (!*k->insertTool)
                continue;
            tools.radio.push_back(k->insertTool);
            // A kind with a drop-down joins the radio group but not the plain tools, so
            // plainTool() does not find its split button in this list.
            if (k->tools.size() == 0)
                tools.plain.push_back({k->insertTool, k->toolCode});
        }
    }
    return tools;
}

const KindToolEntry* entriesOf(RunKind kind, int& count)
{
    const ElementKind& k = kindOf(kind);
    count = int(k.tools.size());
    return k.tools.begin();
}

} // namespace

const Entry* frameFamilies(int& count)
{
    return entriesOf(RunKind::SendOpen, count);
}

const Entry* sensorKinds(int& count)
{
    return entriesOf(RunKind::Luxmetro, count);
}

const Plain* plainTool(const QString& name)
{
    if (const Plain* p = find(toolsOfNoKind(), name))
        return p;
    return find(kindTools().plain, name);
}

// When entry is given it is written on a miss too, then with nullptr.
const ElementKind* entryKind(const QString& name, const Entry** entry)
{
    const ElementKind* k = kindByInsertTool(name);
    const Entry* e = k ? k->toolNamed(name) : nullptr;
    if (entry)
        *entry = e;
    return e ? k : nullptr;
}

const ElementKind* splitFaceKind(const QString& name)
{
    // The lookup may also answer for a drop-down entry's name, so the name is compared with the
    // split button's own.
    const ElementKind* k = kindByInsertTool(name);
    return k && k->tools.size() > 0 &&
                   name.compare(QLatin1String(k->insertTool), Qt::CaseInsensitive) == 0
               ? k
               : nullptr;
}

int codeOf(const QString& toolName)
{
    if (const Plain* p = plainTool(toolName))
        return p->code;
    if (const ElementKind* k = kindByInsertTool(toolName))
        return k->toolCode;
    return -1;
}

bool offered(const QString& toolName)
{
    // A name without a code arrives here as -1. Where no kind is found for the code, the tool
    // counts as offered.
    const ElementKind* kind = kindByToolCode(codeOf(toolName));
    return !kind || !kind->isWidget() || elementCreator(kind->name()) != nullptr;
}

void withdrawUnoffered(BandModel& ab, bool withdraw)
{
    const char* const shownKey = "custovarShownBeforeWithdrawal";
    const char* const enabledKey = "custovarEnabledBeforeWithdrawal";
    QStringList names;
    for (const Plain& p : toolsOfNoKind())
        names << QLatin1String(p.tool);
    for (const ElementKind* k : allKinds()) {
        if (*k->insertTool)
            names << QLatin1String(k->insertTool);
        for (const KindToolEntry& t : k->tools)
            names << QLatin1String(t.tool);
    }
    for (const QString& name : names) {
        if (offered(name))
            continue;
        // Through the master every band's instance goes.
        BandTool* t = ab.Tools().item(name);
        if (!t)
            continue;
        if (withdraw) {
            // Only the first withdrawal notes the state. For a tool that was visible, a second
            // call would otherwise record false over true, and giving the state back would leave
            // it hidden.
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
            // Setting an invalid QVariant removes a dynamic property, so the next withdrawal notes
            // the state afresh.
            t->setProperty(shownKey, QVariant());
            t->setProperty(enabledKey, QVariant());
        }
    }
}

const char* const* radioGroup(int& count)
{
    const KindTools& tools = kindTools();
    count = int(tools.radio.size());
    return tools.radio.data();
}

void UncheckInsertTools(BandModel& ab)
{
    int count = 0;
    const char* const* radio = radioGroup(count);
    for (int i = 0; i < count; ++i) {
        // The band is looked up afresh for each tool.
        Band* band = ab.Bands().item(QStringLiteral("BandProgettazione"));
        BandTool* t = band ? band->Tools().item(QLatin1String(radio[i])) : nullptr;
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
