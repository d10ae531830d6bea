#include "properties/KindSheets.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "app/ValueLists.h"
#include "page/SheetControl.h"
#include "page/SheetLinks.h"
#include "properties/NamedAccess.h"

#include <QPixmap>
#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

constexpr int kKindPicture = 0;
constexpr int kKindNumber = 5;
constexpr int kKindText = 8;
constexpr int kKindFont = 102;
constexpr int kKindColour = 104;
constexpr int kKindChoice = 105;

using Cat = SheetCategory;
using Choices = QList<SheetChoice> (*)();

// How a row's value comes from the element.
enum class Val {
    Read,      // the property as read
    Signed,    // a Boolean as the grid shows it read: true -1
    Abs,       // a Boolean or number as its absolute value: true 1
    Picture,   // a text telling whether a picture file is set (onText/offText)
    Groups,    // the group list in display form
    Caption,   // a label's caption, a vertical one without its line breaks
    Link,      // a sheet link as text; a link to no sheet shows "none" (0)
    HasImage,  // a text telling whether the element holds a picture
};

constexpr int kNone = -1;

struct RowSpec
{
    const char* key;
    int caption;
    Cat category;
    int addKind;
    int kind;
    Val val = Val::Read;
    Choices choices = nullptr;
    const char* allowedChars = nullptr;
    int minimum = kNone, maximum = kNone, increment = kNone;
    int onText = 0, offText = 0; // picture rows
    bool listFlagOff = false;
    bool fontFlagOff = false;
    bool findFirst = false;
    bool notOnOldHost = false; // left out on the old 4.0 platform
};

// -- choices ------------------------------------------------------------------

QList<SheetChoice> texts(std::initializer_list<std::pair<int, int>> idValue)
{
    QList<SheetChoice> out;
    for (const auto& [id, value] : idValue)
        out.append({GetResString(id), value});
    return out;
}

// Every position of a shared list, or only those that hold a text.
QList<SheetChoice> fromList(const ValueList& list, bool filledOnly, int from = INT_MIN)
{
    QList<SheetChoice> out;
    for (int p = std::max(list.first(), from); p <= list.last(); ++p)
        if (!filledOnly || !list.at(p).isEmpty())
            out.append({list.at(p), p});
    return out;
}

const ValueLists& lists()
{
    return gl().valueLists;
}

QList<SheetChoice> yesNo() { return texts({{537, 0}, {538, -1}}); }
QList<SheetChoice> yesNoAbs() { return texts({{537, 0}, {538, 1}}); }
QList<SheetChoice> busLevels() { return texts({{1243, 3}, {1244, 4}}); }
QList<SheetChoice> addressModes() { return texts({{1932, 0}, {1933, 1}}); }
QList<SheetChoice> actuatorWires() { return texts({{615, 0}, {616, 1}}); }
QList<SheetChoice> moverWires() { return texts({{638, 0}, {639, 1}}); }
QList<SheetChoice> orientations() { return texts({{559, 0}, {560, 1}}); }
QList<SheetChoice> backStyles() { return texts({{562, 0}, {563, 1}}); }
QList<SheetChoice> labelEdges() { return texts({{569, 0}, {570, 1}}); }
QList<SheetChoice> shapeEdges() { return texts({{576, 0}, {577, 1}}); }
QList<SheetChoice> pictureEdges() { return texts({{580, 0}, {581, 1}}); }
QList<SheetChoice> pictureChoices() { return fromList(lists().glPictureChoiceList, false); }
QList<SheetChoice> pictureSizes() { return fromList(lists().glPictureSizeList, false); }
QList<SheetChoice> actModes() { return fromList(lists().glActModeList, true); }
QList<SheetChoice> points15() { return fromList(lists().glPointList15, false); }
QList<SheetChoice> areas10() { return fromList(lists().glAreaList10, false); }
QList<SheetChoice> attModes() { return fromList(lists().glAttModeList, false); }
QList<SheetChoice> cmdAux() { return fromList(lists().glCmdAuxList, false); }
QList<SheetChoice> cmdSpe() { return fromList(lists().glCmdSpeList, false); }
QList<SheetChoice> cmdModes() { return fromList(lists().glCmdModeList, false); }
QList<SheetChoice> cmdAreas() { return fromList(lists().glCmdAreaList, true); }
QList<SheetChoice> captionAligns() { return fromList(lists().glCaptionAlignList, true); }
QList<SheetChoice> captionEffects() { return fromList(lists().glCaptionEffectList, true); }
QList<SheetChoice> alignments() { return fromList(lists().glAlignList, false); }
// The stored button styles from 0: the texture style is not offered.
QList<SheetChoice> appearances() { return fromList(lists().glAppearanceList, true, 0); }

QList<SheetChoice> pushButtons()
{
    QList<SheetChoice> out;
    for (int n = 1; n <= 6; ++n)
        out.append({QString::number(n), n});
    return out;
}

// -- row tables -----------------------------------------------------------------

RowSpec invisibleRow()
{
    return {.key = "INVISIBLERUNTIME", .caption = 1645, .category = Cat::Aspetto,
            .addKind = kKindNumber, .kind = kKindChoice, .val = Val::Signed, .choices = yesNo,
            .listFlagOff = true, .findFirst = true};
}

RowSpec pictureRow(const char* key, int caption, int onText, int offText)
{
    return {.key = key, .caption = caption, .category = Cat::Aspetto, .addKind = kKindPicture,
            .kind = kKindPicture, .val = Val::Picture, .choices = pictureChoices,
            .onText = onText, .offText = offText};
}

RowSpec choiceRow(const char* key, int caption, Cat category, Choices choices,
                  Val val = Val::Read)
{
    return {.key = key, .caption = caption, .category = category, .addKind = kKindChoice,
            .kind = kKindChoice, .val = val, .choices = choices, .listFlagOff = true};
}

RowSpec plainRow(const char* key, int caption, int kind)
{
    return {.key = key, .caption = caption, .category = Cat::Aspetto, .addKind = kind, .kind = kind};
}

// The transparency colour of the actuator and the mover.
RowSpec maskRow(int caption)
{
    RowSpec spec = plainRow("MASKCOLOR", caption, kKindColour);
    spec.notOnOldHost = true;
    return spec;
}

RowSpec textRow(const char* key, int caption, int maximum, const char* allowed = "")
{
    return {.key = key, .caption = caption, .category = Cat::Aspetto, .addKind = kKindText,
            .kind = kKindText, .allowedChars = allowed, .maximum = maximum};
}

RowSpec groupsRow()
{
    return {.key = "GRUPPI", .caption = 1838, .category = Cat::Configurazione,
            .addKind = kKindChoice, .kind = kKindPicture, .val = Val::Groups};
}

RowSpec linkRow(const char* key, int caption)
{
    return {.key = key, .caption = caption, .category = Cat::Configurazione,
            .addKind = kKindChoice, .kind = kKindChoice, .val = Val::Link,
            .choices = SheetLinkChoices, .listFlagOff = true};
}

RowSpec fontRow(int caption)
{
    return {.key = "FONT", .caption = caption, .category = Cat::Aspetto, .addKind = kKindFont,
            .kind = kKindFont, .fontFlagOff = true};
}

// The gateway and bus-address rows every lighting widget shares, in sheet order.
QList<RowSpec> addressRows()
{
    return {
        {.key = "ADDINTERFACEZBL", .caption = 1245, .category = Cat::Configurazione,
         .addKind = kKindText, .kind = kKindNumber, .minimum = 0, .maximum = 15, .increment = 1},
        {.key = "LIVELLOZBL", .caption = 1242, .category = Cat::Configurazione,
         .addKind = kKindText, .kind = kKindChoice, .choices = busLevels, .listFlagOff = true},
        {.key = "PWDOPEN", .caption = 525, .category = Cat::Configurazione, .addKind = kKindText,
         .kind = kKindText, .allowedChars = "0123456789", .maximum = 9},
        {.key = "SERVERIP", .caption = 526, .category = Cat::Configurazione, .addKind = kKindText,
         .kind = kKindText},
        {.key = "SYSTEMADDRESS", .caption = 1934, .category = Cat::Configurazione,
         .addKind = kKindText, .kind = kKindNumber, .minimum = 1, .maximum = 100000},
        {.key = "ADDRESSMODE", .caption = 1931, .category = Cat::Configurazione,
         .addKind = kKindChoice, .kind = kKindChoice, .choices = addressModes, .listFlagOff = true},
    };
}

// The address rows, the groups and the point configurators of the actuator
// and the mover.
QList<RowSpec> pointAddressRows()
{
    return addressRows() + QList<RowSpec>{
        groupsRow(),
        choiceRow("CONFIGURATORE_M", 620, Cat::Configurazione, actModes),
        choiceRow("CONFIGURATORE_PL", 621, Cat::Configurazione, points15),
        choiceRow("CONFIGURATORE_A", 622, Cat::Configurazione, areas10),
    };
}

const QList<RowSpec>& actuatorSpecs()
{
    static const QList<RowSpec> specs = QList<RowSpec>{
        invisibleRow(),
        textRow("TAGSTRING", 601, 30),
        pictureRow("PICTUREGUASTO", 602, 603, 604),
        pictureRow("PICTUREON", 605, 603, 604),
        pictureRow("PICTUREOFF", 606, 603, 604),
        pictureRow("PICTUREUNKNOW", 1230, 603, 604),
        choiceRow("TIPOIMM", 607, Cat::Aspetto, pictureSizes),
        maskRow(608),
        choiceRow("ALLARMGUASTO", 609, Cat::Configurazione, yesNoAbs, Val::Abs),
        choiceRow("ALLARMOFF", 610, Cat::Configurazione, yesNoAbs, Val::Abs),
        choiceRow("ALLARMON", 611, Cat::Configurazione, yesNoAbs, Val::Abs),
        choiceRow("AZIONABILE", 612, Cat::Configurazione, yesNoAbs, Val::Abs),
        choiceRow("ATTMODE", 613, Cat::Configurazione, attModes),
        choiceRow("MONODIREZIONALE", 614, Cat::Configurazione, actuatorWires, Val::Abs),
    } + pointAddressRows();
    return specs;
}

const QList<RowSpec>& moverSpecs()
{
    static const QList<RowSpec> specs = QList<RowSpec>{
        invisibleRow(),
        textRow("TAGSTRING", 623, 30),
        pictureRow("PICTUREGUASTO", 624, 625, 626),
        pictureRow("PICTURESTOP", 627, 625, 626),
        pictureRow("PICTURESU", 628, 625, 626),
        pictureRow("PICTUREGIU", 629, 625, 626),
        pictureRow("PICTUREUNKNOW", 1230, 603, 604),
        pictureRow("PICTUREACTSTOP", 1272, 625, 626),
        choiceRow("TIPOIMM", 630, Cat::Aspetto, pictureSizes),
        maskRow(631),
        choiceRow("ALLARMGUASTO", 632, Cat::Configurazione, yesNoAbs, Val::Abs),
        choiceRow("ALLARMSTOP", 633, Cat::Configurazione, yesNoAbs, Val::Abs),
        choiceRow("ALLARMSU", 634, Cat::Configurazione, yesNoAbs, Val::Abs),
        choiceRow("ALLARMGIU", 635, Cat::Configurazione, yesNoAbs, Val::Abs),
        choiceRow("AZIONABILE", 636, Cat::Configurazione, yesNoAbs, Val::Abs),
        choiceRow("MONODIREZIONALE", 637, Cat::Configurazione, moverWires, Val::Abs),
    } + pointAddressRows();
    return specs;
}

const QList<RowSpec>& commandSpecs()
{
    static const QList<RowSpec> specs = QList<RowSpec>{
        invisibleRow(),
        choiceRow("SEGUIDIMMER", 584, Cat::Configurazione, yesNoAbs, Val::Abs),
        choiceRow("VEDISLIDER", 585, Cat::Aspetto, yesNoAbs, Val::Abs),
    } + addressRows() + QList<RowSpec>{
        choiceRow("NUMPULSANTE", 1246, Cat::Configurazione, pushButtons),
        choiceRow("CONFIGURATORE_AUX", 586, Cat::Configurazione, cmdAux),
        choiceRow("CONFIGURATORE_SPE", 587, Cat::Configurazione, cmdSpe),
        choiceRow("CONFIGURATORE_M", 588, Cat::Configurazione, cmdModes),
        choiceRow("CONFIGURATORE_PL", 589, Cat::Configurazione, points15),
        choiceRow("CONFIGURATORE_A", 590, Cat::Configurazione, cmdAreas),
        textRow("TAGSTRING", 591, 30),
        choiceRow("CAPTIONALIGN", 1573, Cat::Aspetto, captionAligns),
        choiceRow("PICTUREPOSITION", 1269, Cat::Aspetto, captionAligns),
        pictureRow("PICTUREDOWN", 592, 593, 594),
        pictureRow("PICTUREUP", 595, 593, 594),
        fontRow(567),
        plainRow("FORECOLOR", 566, kKindColour),
        choiceRow("CAPTIONEFFECT", 1255, Cat::Aspetto, captionEffects),
        textRow("CAPTIONDOWN", 596, 200, nullptr),
        textRow("CAPTIONUP", 597, 200, nullptr),
        plainRow("MASKCOLOR", 598, kKindColour),
        plainRow("BACKOVER", 1254, kKindColour),
        plainRow("BACKCOLORDOWN", 599, kKindColour),
        plainRow("BACKCOLORUP", 600, kKindColour),
        choiceRow("APPEARANCE", 1253, Cat::Aspetto, appearances),
    };
    return specs;
}

const QList<RowSpec>& labelSpecs()
{
    static const QList<RowSpec> specs = {
        linkRow("LINKITEM", 557),
        choiceRow("DATAFIELD", 558, Cat::Aspetto, orientations),
        choiceRow("BACKSTYLE", 561, Cat::Aspetto, backStyles),
        {.key = "CAPTION", .caption = 564, .category = Cat::Aspetto, .addKind = kKindText,
         .kind = kKindText, .val = Val::Caption, .maximum = 1024},
        plainRow("BACKCOLOR", 565, kKindColour),
        plainRow("FORECOLOR", 566, kKindColour),
        fontRow(567),
        choiceRow("BORDERSTYLE", 568, Cat::Aspetto, labelEdges),
        choiceRow("AUTOSIZE", 571, Cat::Aspetto, yesNoAbs, Val::Abs),
        choiceRow("ALIGNMENT", 572, Cat::Aspetto, alignments),
        choiceRow("WORDWRAP", 573, Cat::Aspetto, yesNoAbs, Val::Abs),
    };
    return specs;
}

const QList<RowSpec>& shapeSpecs()
{
    static const QList<RowSpec> specs = {
        plainRow("BACKCOLOR", 574, kKindColour),
        choiceRow("BORDERSTYLE", 575, Cat::Aspetto, shapeEdges),
        linkRow("LINKITEM", 578),
    };
    return specs;
}

const QList<RowSpec>& pictureSpecs()
{
    static const QList<RowSpec> specs = {
        {.key = "PICTURE", .caption = 554, .category = Cat::Aspetto, .addKind = kKindPicture,
         .kind = kKindPicture, .val = Val::HasImage, .choices = pictureChoices, .onText = 555,
         .offText = 556},
        choiceRow("BORDERSTYLE", 579, Cat::Aspetto, pictureEdges),
        choiceRow("STRETCH", 582, Cat::Aspetto, yesNoAbs, Val::Abs),
        linkRow("DATAMEMBER", 583),
    };
    return specs;
}

// -- building -------------------------------------------------------------------

QString groupsText(const QString& stored)
{
    QStringList pieces;
    for (const QString& p : stored.split(QLatin1Char('|')))
        if (!p.isEmpty())
            pieces << p;
    return pieces.join(QLatin1Char(','));
}

QVariant valueOf(const RowSpec& spec, const QObject* element, const QList<SheetChoice>& choices)
{
    QVariant v;
    const bool read = readNamed(element, QLatin1String(spec.key), v);
    switch (spec.val) {
    case Val::Read:
        return v;
    case Val::Signed:
        return v.typeId() == QMetaType::Bool ? QVariant(v.toBool() ? -1 : 0) : v;
    case Val::Abs:
        return v.typeId() == QMetaType::Bool ? QVariant(v.toBool() ? 1 : 0)
                                             : QVariant(std::abs(v.toInt()));
    case Val::Picture:
        return GetResString(read && !v.toString().isEmpty() ? spec.onText : spec.offText);
    case Val::HasImage:
        return GetResString(read && !v.value<QPixmap>().isNull() ? spec.onText : spec.offText);
    case Val::Groups:
        return groupsText(v.toString());
    case Val::Caption: {
        QVariant orientation;
        QString caption = v.toString();
        if (readNamed(element, QStringLiteral("DATAFIELD"), orientation) &&
            orientation.toString() == QLatin1String("1"))
            caption.remove(QStringLiteral("\r\n"));
        return caption;
    }
    case Val::Link: {
        bool isNumber = false;
        const int slot = v.toString().trimmed().toInt(&isNumber);
        for (const SheetChoice& c : choices)
            if (isNumber && c.value.toInt() == slot)
                return v;
        return 0;
    }
    }
    return v;
}

QList<SheetRow> build(const QList<RowSpec>& specs, const QObject* element)
{
    QList<SheetRow> rows;
    for (const RowSpec& spec : specs) {
        if (spec.notOnOldHost && gl().glNT4Host)
            continue;
        SheetRow row;
        row.key = QString::fromLatin1(spec.key);
        row.caption = GetResString(spec.caption);
        row.addKind = spec.addKind;
        row.kind = spec.kind;
        row.category = spec.category;
        if (spec.choices)
            row.choices = spec.choices();
        row.value = valueOf(spec, element, row.choices);
        if (spec.allowedChars)
            row.allowedChars = QString::fromLatin1(spec.allowedChars);
        if (spec.minimum != kNone)
            row.minimum = spec.minimum;
        if (spec.maximum != kNone)
            row.maximum = spec.maximum;
        if (spec.increment != kNone)
            row.increment = spec.increment;
        row.listFlagOff = spec.listFlagOff;
        row.fontFlagOff = spec.fontFlagOff;
        row.findFirst = spec.findFirst;
        rows.append(row);
    }
    return rows;
}

SheetRow* rowOf(QList<SheetRow>& rows, const char* key)
{
    for (SheetRow& r : rows)
        if (r.key == QLatin1String(key))
            return &r;
    return nullptr;
}

// The interface applies only on the local bus; the gateway is reached by its
// IP address (mode 0) or by its system address.
void applyAddressRules(QList<SheetRow>& rows, const QObject* element)
{
    QVariant level, mode;
    if (readNamed(element, QStringLiteral("LivelloZBL"), level) && level.toInt() == 3)
        if (SheetRow* r = rowOf(rows, "ADDINTERFACEZBL"))
            r->shown = false;
    if (readNamed(element, QStringLiteral("AddressMode"), mode)) {
        const bool fixedIp = mode.toInt() == 0;
        if (SheetRow* r = rowOf(rows, "SYSTEMADDRESS"))
            r->shown = !fixedIp;
        if (SheetRow* r = rowOf(rows, "SERVERIP"))
            r->shown = fixedIp;
    }
}

QList<SheetRow> widgetRows(const QList<RowSpec>& specs, const QObject* element)
{
    QList<SheetRow> rows = build(specs, element);
    applyAddressRules(rows, element);
    return rows;
}

QString classOf(const QObject* element)
{
    const auto* c = qobject_cast<const SheetControl*>(element);
    return c ? QString::fromLatin1(c->kind().className) : QString();
}

} // namespace

QList<SheetChoice> SheetLinkChoices()
{
    ISheetTree& tree = sheetTree();
    QList<QPair<QString, QString>> nodes;
    for (int n = 1; n <= tree.nodeCount(); ++n)
        nodes.append({tree.nodeKey(n), tree.nodeTag(n).toString()});
    LoadPageNames(nodes);

    const QStringList& names = gl().valueLists.glPageNames;
    QList<SheetChoice> out{{names.value(0), 0}};
    for (const auto& [key, tag] : nodes) {
        if (key.toUpper() == QLatin1String("ROOT"))
            continue;
        bool isNumber = false;
        const int slot = tag.toInt(&isNumber);
        if (isNumber)
            out.append({names.value(slot), slot});
    }
    return out;
}

QList<SheetRow> LightActuatorRows(const QObject* element) { return widgetRows(actuatorSpecs(), element); }
QList<SheetRow> ShutterMoverRows(const QObject* element) { return widgetRows(moverSpecs(), element); }
QList<SheetRow> CommandButtonRows(const QObject* element) { return widgetRows(commandSpecs(), element); }
QList<SheetRow> LabelRows(const QObject* element) { return build(labelSpecs(), element); }
QList<SheetRow> ShapeRows(const QObject* element) { return build(shapeSpecs(), element); }
QList<SheetRow> PictureRows(const QObject* element) { return build(pictureSpecs(), element); }

QList<SheetRow> OwnSheetRows(const QObject* element)
{
    const QString name = upperNameOf(element);
    if (name == QLatin1String("LABELW"))
        return LabelRows(element);
    if (name == QLatin1String("SHAPEW"))
        return ShapeRows(element);
    if (name == QLatin1String("IMAGEW"))
        return PictureRows(element);
    const QString cls = classOf(element);
    if (cls == QLatin1String("ComandoZBL30"))
        return CommandButtonRows(element);
    if (cls == QLatin1String("AttLuciZBL30"))
        return LightActuatorRows(element);
    if (cls == QLatin1String("MovimentatoreZBL30"))
        return ShutterMoverRows(element);
    return {};
}
