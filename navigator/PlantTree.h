#pragma once

#include "buslink/RunSheets.h"

#include <QString>
#include <QVector>
#include <initializer_list>
#include <optional>
#include <vector>

class PropertyList;

// The plant tree: every device widget of the project under the gateway it
// talks to and the sheet that holds it. Keys are fields joined with "|":
//   gateway  "server|<ServerIp>|<PwdOpen>" or "systemaddress|<SystemAddress>|<PwdOpen>"
//   sheet    <gateway key>|frmWork|<slot>
//   widget   <sheet key>|<control array>|<index>
namespace Plant {

inline constexpr const char* RootKey = "root";

// How a listed widget kind shows in the tree.
struct Kind
{
    int textId = 0;
    QString picture;
    bool addressSuffix = false;
};
// How the plant window lists a kind's widgets: by its row's entry
// (ElementKind::plant), or, for a kind registered here, by what each
// widget is set to show (the light sensor), with the icons of those
// node pictures.
struct KindEntry
{
    Kind (*byWidget)(const RunElement& e) = nullptr;
    std::initializer_list<std::pair<const char*, const char*>> icons = {};
};
// Registers the first kinds' entries (once; the tree does it first), and
// the entry of a kind added to the program.
void RegisterKindEntries();
void RegisterKindEntry(const ElementKind& kind, const KindEntry* entry);
// The kind of a sheet element; none for drawn elements, the sheet's other
// controls, the templates (index 0) and kinds the window does not list.
std::optional<Kind> KindOf(const RunElement& e);
// Every node picture of the tree by its key, with the program icon it is
// drawn with: the root, gateways and sheets, then every kind's.
QVector<QPair<QString, QString>> NodeIcons();
// " A=<name> PL=<name>" without the leading blank: "A=2 PL=5", "A=GEN PL=12".
QString AddressSuffix(int confA, int confPL);

QString GatewayKey(const RunElement& e);
QString GatewayText(const RunElement& e);
QString SheetKey(const QString& gatewayKey, int slot);
QString WidgetKey(const QString& sheetKey, const RunElement& e);

// One node of the tree, parents before children. Widget nodes under one
// sheet come sorted by text; gateways in the order the walk meets them.
struct Node
{
    QString key;
    QString parentKey; // empty for the root
    QString text;
    QString picture;
    // A widget node: its kind, its sheet and its index.
    const ElementKind* kind = nullptr;
    int slot = 0;
    int index = 0;
};
// The whole tree of the project: the root, then gateways, sheets, widgets.
QVector<Node> BuildTree(const RunSheets& sheets, const QString& rootText);

// What a click on a node shows in the grid.
struct Target
{
    enum What
    {
        Clear,   // the root, a sheet node, or a key that names nothing
        Gateway, // the gateway's two rows
        Widget   // the widget's own sheet
    } what = Clear;
    QString array; // Widget: the control array
    int slot = 0;
    int index = 0;
};
Target TargetOf(const QString& key, bool parentIsRoot);

// The gateway of a gateway node key: by system address or by IP, its
// address and its password (everything after the second "|").
struct Gateway
{
    bool bySystemAddress = false;
    QString address;
    QString password;
};
Gateway ParseGatewayKey(const QString& key);
// The gateway's rows: the category row Identificazione, then SERVERIP and
// PWDOPEN or SYSTEMADDRESS and PWDOPENUPNP, both passwords masked.
void FillGatewayRows(PropertyList& grid, const Gateway& gateway);

} // namespace Plant
