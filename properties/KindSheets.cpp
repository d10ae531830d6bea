#include "properties/KindSheets.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "app/ValueLists.h"
#include "page/SheetLinks.h"
#include "properties/PropertySheets.h"

#include <QPixmap>
#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kKindPicture = ItemKindPicture;
constexpr int kKindNumber = ItemKindNumber;
constexpr int kKindText = ItemKindText;
constexpr int kKindFont = ItemKindFont;
constexpr int kKindColour = ItemKindColour;
constexpr int kKindChoice = ItemKindChoice;

enum class Cat
{
    Aspetto,
    Configurazione
};
using Choices = void (*)(PropertyItem*);

// How a row's value comes from the element.
enum class Val
{
    Read,     // the property as read
    Signed,   // a Boolean as the grid shows it read: true -1
    Abs,      // a Boolean or number as its absolute value: true 1
    Picture,  // a text telling whether a picture file is set (onText/offText)
    Groups,   // the group list in display form
    Caption,  // a label's caption, a vertical one without its line breaks
    Link,     // a sheet link as text; a link to no sheet shows "none" (0)
    HasImage, // a text telling whether the element holds a picture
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

const ValueLists& lists()
{
    return gl().valueLists;
}

void wireRadio(PropertyItem* row, int wire, int radio)
{
    AddChoice(row, wire, 0);
    AddChoice(row, radio, 1);
}

void actuatorWires(PropertyItem* r)
{
    wireRadio(r, 615, 616);
}
void moverWires(PropertyItem* r)
{
    wireRadio(r, 638, 639);
}
void orientations(PropertyItem* r)
{
    wireRadio(r, 559, 560);
}
void backStyles(PropertyItem* r)
{
    wireRadio(r, 562, 563);
}
void labelEdges(PropertyItem* r)
{
    wireRadio(r, 569, 570);
}
void shapeEdges(PropertyItem* r)
{
    wireRadio(r, 576, 577);
}
void pictureEdges(PropertyItem* r)
{
    wireRadio(r, 580, 581);
}
// Lists offered whole, and lists of which only the positions with a text are.
void pictureChoices(PropertyItem* r)
{
    AddChoices(r, lists().glPictureChoiceList, true);
}
void pictureSizes(PropertyItem* r)
{
    AddChoices(r, lists().glPictureSizeList, true);
}
void points15(PropertyItem* r)
{
    AddChoices(r, lists().glPointList15, true);
}
void areas10(PropertyItem* r)
{
    AddChoices(r, lists().glAreaList10, true);
}
void attModes(PropertyItem* r)
{
    AddChoices(r, lists().glAttModeList, true);
}
void cmdAux(PropertyItem* r)
{
    AddChoices(r, lists().glCmdAuxList, true);
}
void cmdSpe(PropertyItem* r)
{
    AddChoices(r, lists().glCmdSpeList, true);
}
void cmdModes(PropertyItem* r)
{
    AddChoices(r, lists().glCmdModeList, true);
}
void alignments(PropertyItem* r)
{
    AddChoices(r, lists().glAlignList, true);
}
void actModes(PropertyItem* r)
{
    AddChoices(r, lists().glActModeList);
}
void cmdAreas(PropertyItem* r)
{
    AddChoices(r, lists().glCmdAreaList);
}
void captionAligns(PropertyItem* r)
{
    AddChoices(r, lists().glCaptionAlignList);
}
void captionEffects(PropertyItem* r)
{
    AddChoices(r, lists().glCaptionEffectList);
}

// The stored button styles from 0: the texture style is not offered.
void appearances(PropertyItem* row)
{
    const ValueList& list = lists().glAppearanceList;
    for (int p = std::max(0, list.first()); p <= list.last(); ++p)
        if (!list.at(p).isEmpty())
            row->ValueList().AddEntry(list.at(p), p);
}

void pushButtons(PropertyItem* row)
{
    for (int n = 1; n <= 6; ++n)
        row->ValueList().AddEntry(QString::number(n), n);
}

// -- row tables -----------------------------------------------------------------

RowSpec invisibleRow()
{
    return {.key = "INVISIBLERUNTIME",
            .caption = 1645,
            .category = Cat::Aspetto,
            .addKind = kKindNumber,
            .kind = kKindChoice,
            .val = Val::Signed,
            .choices = AddYesNoChoices,
            .listFlagOff = true,
            .findFirst = true};
}

RowSpec pictureRow(const char* key, int caption, int onText, int offText)
{
    return {.key = key,
            .caption = caption,
            .category = Cat::Aspetto,
            .addKind = kKindPicture,
            .kind = kKindPicture,
            .val = Val::Picture,
            .choices = pictureChoices,
            .onText = onText,
            .offText = offText};
}

RowSpec choiceRow(const char* key, int caption, Cat category, Choices choices, Val val = Val::Read)
{
    return {.key = key,
            .caption = caption,
            .category = category,
            .addKind = kKindChoice,
            .kind = kKindChoice,
            .val = val,
            .choices = choices,
            .listFlagOff = true};
}

RowSpec plainRow(const char* key, int caption, int kind)
{
    return {
        .key = key, .caption = caption, .category = Cat::Aspetto, .addKind = kind, .kind = kind};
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
    return {.key = key,
            .caption = caption,
            .category = Cat::Aspetto,
            .addKind = kKindText,
            .kind = kKindText,
            .allowedChars = allowed,
            .maximum = maximum};
}

RowSpec groupsRow()
{
    return {.key = "GRUPPI",
            .caption = 1838,
            .category = Cat::Configurazione,
            .addKind = kKindChoice,
            .kind = kKindPicture,
            .val = Val::Groups};
}

RowSpec linkRow(const char* key, int caption)
{
    return {.key = key,
            .caption = caption,
            .category = Cat::Configurazione,
            .addKind = kKindChoice,
            .kind = kKindChoice,
            .val = Val::Link,
            .choices = AddSheetLinkChoices,
            .listFlagOff = true};
}

RowSpec fontRow(int caption)
{
    return {.key = "FONT",
            .caption = caption,
            .category = Cat::Aspetto,
            .addKind = kKindFont,
            .kind = kKindFont,
            .fontFlagOff = true};
}

// The gateway and bus-address rows every lighting widget shares, in sheet order.
QList<RowSpec> addressRows()
{
    return {
        {.key = "ADDINTERFACEZBL",
         .caption = 1245,
         .category = Cat::Configurazione,
         .addKind = kKindText,
         .kind = kKindNumber,
         .minimum = 0,
         .maximum = 15,
         .increment = 1},
        {.key = "LIVELLOZBL",
         .caption = 1242,
         .category = Cat::Configurazione,
         .addKind = kKindText,
         .kind = kKindChoice,
         .choices = AddBusLevelChoices,
         .listFlagOff = true},
        {.key = "PWDOPEN",
         .caption = 525,
         .category = Cat::Configurazione,
         .addKind = kKindText,
         .kind = kKindText,
         .allowedChars = "0123456789",
         .maximum = 9},
        {.key = "SERVERIP",
         .caption = 526,
         .category = Cat::Configurazione,
         .addKind = kKindText,
         .kind = kKindText},
        {.key = "SYSTEMADDRESS",
         .caption = 1934,
         .category = Cat::Configurazione,
         .addKind = kKindText,
         .kind = kKindNumber,
         .minimum = 1,
         .maximum = 100000},
        {.key = "ADDRESSMODE",
         .caption = 1931,
         .category = Cat::Configurazione,
         .addKind = kKindChoice,
         .kind = kKindChoice,
         .choices = AddAddressModeChoices,
         .listFlagOff = true},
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
    static const QList<RowSpec> specs =
        QList<RowSpec>{
            invisibleRow(),
            textRow("TAGSTRING", 601, 30),
            pictureRow("PICTUREGUASTO", 602, 603, 604),
            pictureRow("PICTUREON", 605, 603, 604),
            pictureRow("PICTUREOFF", 606, 603, 604),
            pictureRow("PICTUREUNKNOW", 1230, 603, 604),
            choiceRow("TIPOIMM", 607, Cat::Aspetto, pictureSizes),
            maskRow(608),
            choiceRow("ALLARMGUASTO", 609, Cat::Configurazione, AddYesNoAbsChoices, Val::Abs),
            choiceRow("ALLARMOFF", 610, Cat::Configurazione, AddYesNoAbsChoices, Val::Abs),
            choiceRow("ALLARMON", 611, Cat::Configurazione, AddYesNoAbsChoices, Val::Abs),
            choiceRow("AZIONABILE", 612, Cat::Configurazione, AddYesNoAbsChoices, Val::Abs),
            choiceRow("ATTMODE", 613, Cat::Configurazione, attModes),
            choiceRow("MONODIREZIONALE", 614, Cat::Configurazione, actuatorWires, Val::Abs),
        } +
        pointAddressRows();
    return specs;
}

const QList<RowSpec>& moverSpecs()
{
    static const QList<RowSpec> specs =
        QList<RowSpec>{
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
            choiceRow("ALLARMGUASTO", 632, Cat::Configurazione, AddYesNoAbsChoices, Val::Abs),
            choiceRow("ALLARMSTOP", 633, Cat::Configurazione, AddYesNoAbsChoices, Val::Abs),
            choiceRow("ALLARMSU", 634, Cat::Configurazione, AddYesNoAbsChoices, Val::Abs),
            choiceRow("ALLARMGIU", 635, Cat::Configurazione, AddYesNoAbsChoices, Val::Abs),
            choiceRow("AZIONABILE", 636, Cat::Configurazione, AddYesNoAbsChoices, Val::Abs),
            choiceRow("MONODIREZIONALE", 637, Cat::Configurazione, moverWires, Val::Abs),
        } +
        pointAddressRows();
    return specs;
}

const QList<RowSpec>& commandSpecs()
{
    static const QList<RowSpec> specs =
        QList<RowSpec>{
            invisibleRow(),
            choiceRow("SEGUIDIMMER", 584, Cat::Configurazione, AddYesNoAbsChoices, Val::Abs),
            choiceRow("VEDISLIDER", 585, Cat::Aspetto, AddYesNoAbsChoices, Val::Abs),
        } +
        addressRows() +
        QList<RowSpec>{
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
        {.key = "CAPTION",
         .caption = 564,
         .category = Cat::Aspetto,
         .addKind = kKindText,
         .kind = kKindText,
         .val = Val::Caption,
         .maximum = 1024},
        plainRow("BACKCOLOR", 565, kKindColour),
        plainRow("FORECOLOR", 566, kKindColour),
        fontRow(567),
        choiceRow("BORDERSTYLE", 568, Cat::Aspetto, labelEdges),
        choiceRow("AUTOSIZE", 571, Cat::Aspetto, AddYesNoAbsChoices, Val::Abs),
        choiceRow("ALIGNMENT", 572, Cat::Aspetto, alignments),
        choiceRow("WORDWRAP", 573, Cat::Aspetto, AddYesNoAbsChoices, Val::Abs),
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
        {.key = "PICTURE",
         .caption = 554,
         .category = Cat::Aspetto,
         .addKind = kKindPicture,
         .kind = kKindPicture,
         .val = Val::HasImage,
         .choices = pictureChoices,
         .onText = 555,
         .offText = 556},
        choiceRow("BORDERSTYLE", 579, Cat::Aspetto, pictureEdges),
        choiceRow("STRETCH", 582, Cat::Aspetto, AddYesNoAbsChoices, Val::Abs),
        linkRow("DATAMEMBER", 583),
    };
    return specs;
}

// -- building -------------------------------------------------------------------

QVariant valueOf(const RowSpec& spec, const QObject* element)
{
    QVariant v;
    const bool read = ReadProp(element, QLatin1String(spec.key), v);
    switch (spec.val) {
    case Val::Read:
    case Val::Link:
        return v;
    case Val::Signed:
        return BoolAsRead(v);
    case Val::Abs:
        return BoolAbs(v);
    case Val::Picture:
        return GetResString(read && !v.toString().isEmpty() ? spec.onText : spec.offText);
    case Val::HasImage:
        return GetResString(read && !v.value<QPixmap>().isNull() ? spec.onText : spec.offText);
    case Val::Groups:
        return GruppiToText(v.toString());
    case Val::Caption:
        // A vertical label holds a line break after every character.
        if (ReadPropOr(element, QStringLiteral("DATAFIELD")).toString() == QLatin1String("1"))
            return v.toString().remove(QStringLiteral("\r\n"));
        return v;
    }
    return v;
}

PropertyItem* categoryOf(const RowSpec& spec, const PropCategories& cats)
{
    return spec.category == Cat::Aspetto ? cats.Aspetto : cats.Configurazione;
}

void build(const QList<RowSpec>& specs, QObject* element, PropertyList& grid,
           const PropCategories& cats)
{
    for (const RowSpec& spec : specs) {
        if (spec.notOnOldHost && gl().glNT4Host)
            continue;
        PropertyItem* row = MakeRow(grid, QString::fromLatin1(spec.key), spec.caption, spec.addKind,
                                    valueOf(spec, element), categoryOf(spec, cats), spec.findFirst);
        if (!row)
            continue;
        row->setKind(spec.kind);
        if (spec.allowedChars)
            row->setAllowedChars(QString::fromLatin1(spec.allowedChars));
        if (spec.increment != kNone)
            row->setIncrement(spec.increment);
        if (spec.minimum != kNone)
            row->setMinimum(spec.minimum);
        if (spec.maximum != kNone)
            row->setMaximum(spec.maximum);
        if (spec.listFlagOff)
            row->setListFlag(false);
        if (spec.fontFlagOff)
            row->setFontFlag(0);
        if (spec.choices)
            spec.choices(row);
        // A link to a slot that no sheet holds shows "none".
        if (spec.val == Val::Link && !row->ValueList().MatchingEntry(row->Value()))
            row->setValue(0);
    }
}

// The interface applies only on the local bus; the gateway is reached by its
// IP address (mode 0) or by its system address.
void applyAddressRules(const QObject* element, PropertyList& grid)
{
    QVariant level, mode;
    if (ReadProp(element, QStringLiteral("LivelloZBL"), level) && level.toInt() == 3)
        if (PropertyItem* r = grid.FindItem(QStringLiteral("ADDINTERFACEZBL")))
            r->setShown(false);
    if (ReadProp(element, QStringLiteral("AddressMode"), mode))
        OfferAddressRows(grid, mode);
}

void buildWidget(const QList<RowSpec>& specs, QObject* element, PropertyList& grid,
                 const PropCategories& cats)
{
    build(specs, element, grid, cats);
    applyAddressRules(element, grid);
}

} // namespace

void AddSheetLinkChoices(PropertyItem* row)
{
    ISheetTree& tree = sheetTree();
    QList<QPair<QString, QString>> nodes;
    for (int n = 1; n <= tree.nodeCount(); ++n)
        nodes.append({tree.nodeKey(n), tree.nodeTag(n).toString()});
    LoadPageNames(nodes);

    const QStringList& names = gl().valueLists.glPageNames;
    row->ValueList().AddEntry(names.value(0), 0);
    for (const auto& [key, tag] : nodes) {
        if (key.toUpper() == QLatin1String("ROOT"))
            continue;
        bool isNumber = false;
        const int slot = tag.toInt(&isNumber);
        if (isNumber)
            row->ValueList().AddEntry(names.value(slot), slot);
    }
}

void LoadPropAttLuci(QObject* e, PropertyList& grid, const PropCategories& cats)
{
    buildWidget(actuatorSpecs(), e, grid, cats);
}
void LoadPropMovimentatore(QObject* e, PropertyList& grid, const PropCategories& cats)
{
    buildWidget(moverSpecs(), e, grid, cats);
}
void LoadPropComando(QObject* e, PropertyList& grid, const PropCategories& cats)
{
    buildWidget(commandSpecs(), e, grid, cats);
}
void LoadPropLabel(QObject* e, PropertyList& grid, const PropCategories& cats)
{
    build(labelSpecs(), e, grid, cats);
}
void LoadPropShape(QObject* e, PropertyList& grid, const PropCategories& cats)
{
    build(shapeSpecs(), e, grid, cats);
}
void LoadPropImage(QObject* e, PropertyList& grid, const PropCategories& cats)
{
    build(pictureSpecs(), e, grid, cats);
}

void InstallOwnSheets()
{
    replaceOwnSheet("LABELW", LoadPropLabel);
    replaceOwnSheet("SHAPEW", LoadPropShape);
    replaceOwnSheet("IMAGEW", LoadPropImage);
    replaceOwnSheet("ComandoZBL30", LoadPropComando);
    replaceOwnSheet("AttLuciZBL30", LoadPropAttLuci);
    replaceOwnSheet("MovimentatoreZBL30", LoadPropMovimentatore);
}
