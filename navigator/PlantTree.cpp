/*
 * Builds the plant tree as a flat list of nodes and turns node keys back into what a click should
 * show. Each listed element yields a gateway key, a sheet key extending it and a widget key
 * extending that, so elements with equal keys meet under one branch. The keys are also the only
 * link back: TargetOf reads a widget's slot, array and index from the end of its key, while
 * ParseGatewayKey reads a gateway's fields from the front. Changing the key format therefore means
 * changing both readers.
 */
#include "navigator/PlantTree.h"

#include "app/Limits.h"
#include "app/Texts.h"
#include "kinds/KindParts.h"
#include "platform/PropertyList.h"
#include "properties/ConfNames.h"
#include "properties/PropRows.h"

#include <QHash>
#include <algorithm>

namespace Plant {

namespace {

// Both flags on and both off give the same result, 1915; only a single flag selects 1916 or 1917.
Kind sensorKind(const RunElement& e)
{
    const bool lux = RunMember::flag(e, "ShowLux");
    const bool pres = RunMember::flag(e, "ShowPresence");
    if (lux && !pres)
        return Kind{1916, QStringLiteral("lux"), true};
    if (pres && !lux)
        return Kind{1917, QStringLiteral("pres"), true};
    // A sensor that shows neither is still listed, so that it can be
    // reached and set right; it reads as the full detector.
    return Kind{1915, QStringLiteral("luxpres"), true};
}

} // namespace

// Static storage matters here: the registry keeps a pointer to this entry, not a copy.
const KindEntry kLightSensorEntry{sensorKind, {{"lux", "lux"}, {"pres", "pres"}}};

void RegisterKindEntries()
{
    // The initialiser of a local static runs once, so repeated calls are cheap and later ones do
    // not overwrite an entry that RegisterKindEntry has set since.
    static const bool registered = [] {
        KindPart<KindEntry>::set(kindOf(RunKind::Luxmetro), &kLightSensorEntry);
        return true;
    }();
    (void)registered;
}

// The entry must outlive its registration, as only its address is stored. A null entry removes the
// kind's registration, and the kind falls back to its row's plant data.
void RegisterKindEntry(const ElementKind& kind, const KindEntry* entry)
{
    KindPart<KindEntry>::set(kind, entry);
}

namespace {

// The kind of an array the tree lists.
const ElementKind* listedKind(const QString& array)
{
    // KindOf and TargetOf share this test, so a kind that gets no node cannot be reached through a
    // key either.
    const ElementKind* k = kindByArray(array);
    return k && k->isWidget() && k->plant.textId ? k : nullptr;
}

} // namespace

std::optional<Kind> KindOf(const RunElement& e)
{
    if (e.index <= 0)
        return std::nullopt;
    const ElementKind* k = listedKind(e.name);
    if (!k)
        return std::nullopt;
    RegisterKindEntries();
    // An entry may supply icons alone; without byWidget the kind's row still decides text, picture
    // and suffix.
    if (const KindEntry* entry = KindPart<KindEntry>::of(k); entry && entry->byWidget)
        return entry->byWidget(e);
    return Kind{k->plant.textId, QString::fromLatin1(k->plant.picture), k->plant.addressSuffix};
}

QVector<QPair<QString, QString>> NodeIcons()
{
    QVector<QPair<QString, QString>> out = {
        {QStringLiteral("progetto"), QStringLiteral("navigator")},
        {QStringLiteral("server"), QStringLiteral("webserver")},
        {QStringLiteral("foglio"), QStringLiteral("shape")},
    };
    RegisterKindEntries();
    for (const ElementKind* k : allKinds()) {
        // A kind without a text or picture in its row is passed over before its registered entry
        // is looked at, so that entry's icons are left out too.
        if (!k->plant.textId || !k->plant.picture)
            continue;
        out.append({QLatin1String(k->plant.picture), QLatin1String(k->plant.icon)});
        if (const KindEntry* entry = KindPart<KindEntry>::of(k))
            for (const auto& [picture, icon] : entry->icons)
                out.append({QLatin1String(picture), QLatin1String(icon)});
    }
    return out;
}

QString AddressSuffix(int confA, int confPL)
{
    // A value without a name leaves its part empty, for example "A= PL=5".
    return QStringLiteral("A=") + ConfIndexToName(confA, QStringLiteral("A"), true).value_or(QString())
           + QStringLiteral(" PL=")
           + ConfIndexToName(confPL, QStringLiteral("PL"), true).value_or(QString());
}

namespace {

bool bySystemAddress(const RunElement& e)
{
    return RunMember::number(e, "AddressMode") != 0;
}

QString gatewayAddress(const RunElement& e)
{
    return bySystemAddress(e) ? QString::number(RunMember::number(e, "SystemAddress"))
                              : RunMember::text(e, "ServerIp");
}

} // namespace

// The password is part of the key, so elements with the same address but different passwords fall
// under separate gateways. It comes last so that ParseGatewayKey can take everything after the
// second bar.
QString GatewayKey(const RunElement& e)
{
    return (bySystemAddress(e) ? QStringLiteral("systemaddress|") : QStringLiteral("server|"))
           + gatewayAddress(e) + QLatin1Char('|') + RunMember::text(e, "PwdOpen");
}

QString GatewayText(const RunElement& e)
{
    return GetResString(180) + QLatin1Char(' ') + gatewayAddress(e);
}

QString SheetKey(const QString& gatewayKey, int slot)
{
    return gatewayKey + QStringLiteral("|frmWork|") + QString::number(slot);
}

QString WidgetKey(const QString& sheetKey, const RunElement& e)
{
    return sheetKey + QLatin1Char('|') + e.name + QLatin1Char('|') + QString::number(e.index);
}

// Works in two passes: the walk groups widgets into gateway and sheet branches, then the branches
// are flattened with parents ahead of their children.
QVector<Node> BuildTree(const RunSheets& sheets, const QString& rootText)
{
    struct SheetBranch
    {
        Node node;
        QVector<Node> widgets;
    };
    struct GatewayBranch
    {
        Node node;
        QVector<SheetBranch> sheets;
    };
    QVector<GatewayBranch> gateways;
    // Holds positions in gateways rather than pointers, because appending can move the elements.
    QHash<QString, int> gatewayAt;
    QSet<QString> widgetKeys;

    for (int slot : sheets.loadedSlots()) {
        const QString caption = sheets.sheetCaption(slot);
        for (const RunElement& e : sheets.controls(slot)) {
            const std::optional<Kind> kind = KindOf(e);
            if (!kind)
                continue;
            const QString gwKey = GatewayKey(e);
            auto gw = gatewayAt.constFind(gwKey);
            if (gw == gatewayAt.cend()) {
                // The size is read before the append below, so it is the position the new gateway
                // will take.
                gw = gatewayAt.insert(gwKey, int(gateways.size()));
                gateways.append({Node{gwKey, QString::fromLatin1(RootKey), GatewayText(e),
                                      QStringLiteral("server")},
                                 {}});
            }
            GatewayBranch& g = gateways[*gw];
            const QString shKey = SheetKey(gwKey, slot);
            // The walk goes slot by slot: a gateway's sheet is its last one or new.
            if (g.sheets.isEmpty() || g.sheets.last().node.key != shKey)
                g.sheets.append({Node{shKey, gwKey, caption, QStringLiteral("foglio")}, {}});
            const QString wKey = WidgetKey(shKey, e);
            // A second element with the same gateway, sheet, array and index adds no node, which
            // keeps widget keys unique.
            if (widgetKeys.contains(wKey))
                continue;
            widgetKeys.insert(wKey);
            QString text = GetResString(kind->textId) + QLatin1Char(' ');
            if (kind->addressSuffix)
                text += AddressSuffix(RunMember::number(e, "Configuratore_A"),
                                      RunMember::number(e, "Configuratore_PL"));
            g.sheets.last().widgets.append(
                Node{wKey, shKey, text, kind->picture, kindByArray(e.name), slot, e.index});
        }
    }

    QVector<Node> out{Node{QString::fromLatin1(RootKey), {}, rootText, QStringLiteral("progetto")}};
    for (GatewayBranch& g : gateways) {
        out.append(g.node);
        for (SheetBranch& s : g.sheets) {
            out.append(s.node);
            // Sorting waits until all widgets of the sheet are collected; being stable, it leaves
            // widgets with equal texts in the order the walk met them.
            std::stable_sort(s.widgets.begin(), s.widgets.end(), [](const Node& a, const Node& b) {
                return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
            });
            out += s.widgets;
        }
    }
    return out;
}

Target TargetOf(const QString& key, bool parentIsRoot)
{
    if (key == QLatin1String(RootKey))
        return {};
    // A gateway is recognised by its place in the tree, not by its key, so the caller must pass
    // parentIsRoot correctly.
    if (parentIsRoot)
        return Target{Target::Gateway, {}, 0, 0};
    // A widget key ends with frmWork, the slot, the array and the index;
    // reading from the end keeps a password holding "|" from shifting them.
    const QStringList f = key.split(QLatin1Char('|'));
    // Seven is the shortest widget key: three gateway fields, frmWork, slot, array and index. A
    // plain sheet key has five fields and ends here as Clear.
    if (f.size() < 7)
        return {};
    // The array of a kind the tree lists, as the tree wrote it.
    const ElementKind* kind = listedKind(f[f.size() - 2]);
    if (!kind)
        return {};
    bool okSlot = false;
    bool okIndex = false;
    const int slot = f[f.size() - 3].toInt(&okSlot);
    const int index = f.last().toInt(&okIndex);
    if (!okSlot || !okIndex)
        return {};
    return Target{Target::Widget, kind->name(), slot, index};
}

// Only the first two bars separate fields: "server|host|12|34" gives address "host" and password
// "12|34". Without any bar, just the addressing mode is set and both texts stay empty.
Gateway ParseGatewayKey(const QString& key)
{
    Gateway g;
    const int first = key.indexOf(QLatin1Char('|'));
    const QString head = first < 0 ? key : key.left(first);
    g.bySystemAddress = head.toUpper() == QLatin1String("SYSTEMADDRESS");
    if (first < 0)
        return g;
    const int second = key.indexOf(QLatin1Char('|'), first + 1);
    g.address = key.mid(first + 1, second < 0 ? -1 : second - first - 1);
    if (second >= 0)
        g.password = key.mid(second + 1);
    return g;
}

void FillGatewayRows(PropertyList& grid, const Gateway& gateway)
{
    // The category row comes first because the rows made below are handed it as their category.
    PropertyItem* category = grid.AddBlankItem();
    category->setIsCategory(1);
    category->setKey(QStringLiteral("Identificazione"));
    category->setCaption(GetResString(520));
    category->setShown(true);

    const QString digits = QStringLiteral("0123456789");
    PropertyItem* address = nullptr;
    PropertyItem* password = nullptr;
    if (gateway.bySystemAddress) {
        address = MakeRow(grid, QStringLiteral("SYSTEMADDRESS"), 1934, ItemKindText,
                          gateway.address, category);
        address->setMaximum(6);
        password = MakeRow(grid, QStringLiteral("PWDOPENUPNP"), 187, ItemKindText,
                           gateway.password, category);
        password->setMaximum(TextBounds::Password);
    } else {
        address = MakeRow(grid, QStringLiteral("SERVERIP"), 186, ItemKindText, gateway.address,
                          category);
        address->setMaximum(TextBounds::Address);
        password = MakeRow(grid, QStringLiteral("PWDOPEN"), 187, ItemKindText, gateway.password,
                           category);
        password->setMaximum(9);
    }
    // Applies to whichever password row was made above; the digit rule is shared, while the
    // maximum length differs by addressing mode.
    password->setAllowedChars(digits);
    // The gateway password is a secret: it is never shown in the clear.
    password->setMasked(true);
}

} // namespace Plant
