/*
 * Describes the sheets of six element kinds as lists of row records, and fills the drop-downs
 * those rows offer. Choice functions pair each text with the number that stands for it, taken from
 * the shared value lists, from two fixed texts or from the sheet tree. Helpers build the rows that
 * several sheets have in common, then adjust single fields such as how a value is read or written.
 * Each list is made at its first request and kept, while the sheet links are collected from the
 * tree whenever their choice function runs.
 */
#include "properties/KindSheets.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "app/ValueLists.h"
#include "page/SheetLinks.h"
#include "properties/PropertySheets.h"
#include "properties/SheetRows.h"

#include <QPixmap>
#include <algorithm>

namespace {

const ValueLists& lists()
{
    return gl().valueLists;
}

// -- choices ------------------------------------------------------------------

void wireRadio(PropertyItem* row, int wire, int radio)
{
    // The first text stands for 0 and the second for 1. The helper also serves pairs that have
    // nothing to do with wiring, such as orientations, back styles and edges, so a change here
    // reaches all of them.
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
    // The value of an entry is its list position, not its rank in the drop-down, so an empty
    // position leaves a gap in the codes: texts at 0 and 2 give the values 0 and 2.
    const ValueList& list = lists().glAppearanceList;
    for (int p = std::max(0, list.first()); p <= list.last(); ++p)
        if (!list.at(p).isEmpty())
            row->ValueList().AddEntry(list.at(p), p);
}

void pushButtons(PropertyItem* row)
{
    // Numbered from 1, so text and value agree and there is no entry for 0.
    for (int n = 1; n <= 6; ++n)
        row->ValueList().AddEntry(QString::number(n), n);
}

// -- row tables -----------------------------------------------------------------

constexpr RowCat Aspetto = RowCat::Appearance;
constexpr RowCat Config = RowCat::Configuration;

SheetRow yesNo(const char* key, int caption, RowCat category)
{
    // The choices and the way the value is read belong together: AddYesNoAbsChoices goes with
    // RowValue::AbsBool, so change both or neither.
    return Rows::choice(key, caption, category, AddYesNoAbsChoices, RowValue::AbsBool);
}

// The transparency colour of the actuator and the mover.
SheetRow maskRow(int caption)
{
    SheetRow r = Rows::maskColour(caption);
    // Only rows made here carry this mark; the command button lists its MASKCOLOR as an ordinary
    // colour row without it.
    r.notOnOldHost = true;
    return r;
}

SheetRow textRow(const char* key, int caption, int maximum, const char* allowed = "")
{
    return Rows::text(key, caption, Aspetto, maximum, allowed);
}

SheetRow linkRow(const char* key, int caption, RowWrite write)
{
    // The choices are sheets from the tree, with the slot as value. The caller passes the write
    // rule because labels and rectangles store the link differently from pictures.
    SheetRow r = Rows::choice(key, caption, Config, AddSheetLinkChoices, RowValue::Link);
    r.write = write;
    return r;
}

SheetRow written(SheetRow r, RowWrite write)
{
    // Takes the row by value and returns it, so that a write rule can be set inside a list
    // initialiser.
    r.write = write;
    return r;
}

// The gateway and bus-address rows every lighting widget shares, in sheet order.
QList<SheetRow> addressRows()
{
    // The bus level comes before the gateway, and each part is a list of its own. The command
    // button adds its own configurators after these rows, so it uses this function and not
    // pointAddressRows.
    return Rows::busLevel() + Rows::gateway();
}

// The address rows, the groups and the point configurators of the actuator
// and the mover.
QList<SheetRow> pointAddressRows()
{
    // The command button has rows with the same three CONFIGURATORE keys, but takes its modes and
    // areas from other lists; only the points are shared. A change here therefore reaches the
    // actuator and the mover, not the command button.
    return addressRows() + QList<SheetRow>{
                               Rows::groups(),
                               Rows::choice("CONFIGURATORE_M", 620, Config, actModes),
                               Rows::choice("CONFIGURATORE_PL", 621, Config, points15),
                               Rows::choice("CONFIGURATORE_A", 622, Config, areas10),
                           };
}

} // namespace

const QList<SheetRow>& ActuatorRows()
{
    // Built on the first call and returned by reference, so callers share one list. It holds text
    // numbers and choice functions, and the address rows come last.
    static const QList<SheetRow> specs =
        QList<SheetRow>{
            Rows::invisible(),
            Rows::notes(601),
            Rows::picture("PICTUREGUASTO", 602),
            Rows::picture("PICTUREON", 605),
            Rows::picture("PICTUREOFF", 606),
            Rows::picture("PICTUREUNKNOW", 1230),
            Rows::pictureSize(607),
            maskRow(608),
            yesNo("ALLARMGUASTO", 609, Config),
            yesNo("ALLARMOFF", 610, Config),
            yesNo("ALLARMON", 611, Config),
            yesNo("AZIONABILE", 612, Config),
            Rows::choice("ATTMODE", 613, Config, attModes),
            Rows::choice("MONODIREZIONALE", 614, Config, actuatorWires, RowValue::AbsBool),
        } +
        pointAddressRows();
    return specs;
}

const QList<SheetRow>& MoverRows()
{
    // Four of the state pictures and PICTUREACTSTOP pass two further text numbers, 625 and 626;
    // PICTUREUNKNOW passes its caption alone, as in the actuator's list.
    static const QList<SheetRow> specs =
        QList<SheetRow>{
            Rows::invisible(),
            Rows::notes(623),
            Rows::picture("PICTUREGUASTO", 624, 625, 626),
            Rows::picture("PICTURESTOP", 627, 625, 626),
            Rows::picture("PICTURESU", 628, 625, 626),
            Rows::picture("PICTUREGIU", 629, 625, 626),
            Rows::picture("PICTUREUNKNOW", 1230),
            Rows::picture("PICTUREACTSTOP", 1272, 625, 626),
            Rows::pictureSize(630),
            maskRow(631),
            yesNo("ALLARMGUASTO", 632, Config),
            yesNo("ALLARMSTOP", 633, Config),
            yesNo("ALLARMSU", 634, Config),
            yesNo("ALLARMGIU", 635, Config),
            yesNo("AZIONABILE", 636, Config),
            Rows::choice("MONODIREZIONALE", 637, Config, moverWires, RowValue::AbsBool),
        } +
        pointAddressRows();
    return specs;
}

const QList<SheetRow>& CommandRows()
{
    // The address rows stand in the middle here, so the list is joined from three parts.
    static const QList<SheetRow> specs =
        QList<SheetRow>{
            Rows::invisible(),
            yesNo("SEGUIDIMMER", 584, Config),
            yesNo("VEDISLIDER", 585, Aspetto),
        } +
        addressRows() +
        QList<SheetRow>{
            Rows::choice("NUMPULSANTE", 1246, Config, pushButtons),
            Rows::choice("CONFIGURATORE_AUX", 586, Config, cmdAux),
            Rows::choice("CONFIGURATORE_SPE", 587, Config, cmdSpe),
            Rows::choice("CONFIGURATORE_M", 588, Config, cmdModes),
            Rows::choice("CONFIGURATORE_PL", 589, Config, points15),
            Rows::choice("CONFIGURATORE_A", 590, Config, cmdAreas),
            Rows::notes(591),
            Rows::choice("CAPTIONALIGN", 1573, Aspetto, captionAligns),
            Rows::choice("PICTUREPOSITION", 1269, Aspetto, captionAligns),
            Rows::picture("PICTUREDOWN", 592, 593, 594),
            Rows::picture("PICTUREUP", 595, 593, 594),
            Rows::font(567),
            Rows::colour("FORECOLOR", 566),
            Rows::choice("CAPTIONEFFECT", 1255, Aspetto, captionEffects),
            textRow("CAPTIONDOWN", 596, 200, nullptr),
            textRow("CAPTIONUP", 597, 200, nullptr),
            Rows::colour("MASKCOLOR", 598),
            Rows::colour("BACKOVER", 1254),
            Rows::colour("BACKCOLORDOWN", 599),
            Rows::colour("BACKCOLORUP", 600),
            written(Rows::choice("APPEARANCE", 1253, Aspetto, appearances), RowWrite::Appearance),
        };
    return specs;
}

const QList<SheetRow>& LabelRows()
{
    static const QList<SheetRow> specs = [] {
        // The caption needs its own rules for both reading and writing, so the row is made first
        // and changed before it goes into the list. The lambda runs once, when the static list is
        // initialised.
        SheetRow caption = textRow("CAPTION", 564, 1024, nullptr);
        caption.value = RowValue::Caption;
        caption.write = RowWrite::Caption;
        return QList<SheetRow>{
            linkRow("LINKITEM", 557, RowWrite::LabelLink),
            written(Rows::choice("DATAFIELD", 558, Aspetto, orientations), RowWrite::Orientation),
            Rows::choice("BACKSTYLE", 561, Aspetto, backStyles),
            caption,
            Rows::backColour(565),
            Rows::colour("FORECOLOR", 566),
            Rows::font(567),
            Rows::choice("BORDERSTYLE", 568, Aspetto, labelEdges),
            yesNo("AUTOSIZE", 571, Aspetto),
            Rows::choice("ALIGNMENT", 572, Aspetto, alignments),
            yesNo("WORDWRAP", 573, Aspetto),
        };
    }();
    return specs;
}

const QList<SheetRow>& ShapeRows()
{
    // No field needs changing after the helpers have run, so a plain initialiser is enough.
    static const QList<SheetRow> specs = {
        Rows::backColour(574),
        Rows::choice("BORDERSTYLE", 575, Aspetto, shapeEdges),
        linkRow("LINKITEM", 578, RowWrite::LabelLink),
    };
    return specs;
}

const QList<SheetRow>& PictureRows()
{
    static const QList<SheetRow> specs = [] {
        // The row's value is RowValue::HasImage instead of what Rows::picture sets, so the record
        // is changed before it is listed.
        SheetRow picture = Rows::picture("PICTURE", 554, 555, 556);
        picture.value = RowValue::HasImage;
        return QList<SheetRow>{
            picture,
            Rows::choice("BORDERSTYLE", 579, Aspetto, pictureEdges),
            written(yesNo("STRETCH", 582, Aspetto), RowWrite::Stretch),
            linkRow("DATAMEMBER", 583, RowWrite::PictureLink),
        };
    }();
    return specs;
}

void AddSheetLinkChoices(PropertyItem* row)
{
    ISheetTree& tree = sheetTree();
    QList<QPair<QString, QString>> nodes;
    // Tree nodes are numbered from 1, so the loop includes nodeCount(). Keys and tags are copied
    // first because both the name table and the entries below are made from them.
    for (int n = 1; n <= tree.nodeCount(); ++n)
        nodes.append({tree.nodeKey(n), tree.nodeTag(n).toString()});
    // Must run before the names are read: it rebuilds the table from these nodes, and an older
    // table could give a slot the name of another sheet.
    LoadPageNames(nodes);

    const QStringList& names = gl().valueLists.glPageNames;
    // Slot 0 is the "none" choice and is added first, even when the tree has no nodes.
    // QStringList::value gives an empty text for an index outside the table, so a short table does
    // not stop the program.
    row->ValueList().AddEntry(names.value(0), 0);
    for (const auto& [key, tag] : nodes) {
        // The root is no sheet to link to. Its key is compared in upper case, so the spelling in
        // the tree does not matter.
        if (key.toUpper() == QLatin1String("ROOT"))
            continue;
        // toInt returns 0 for a tag that is no number, which would look like "none"; the flag
        // keeps such nodes out. With the tags "3", "x" and "5" the entries added have the values 3
        // and 5, in tree order.
        bool isNumber = false;
        const int slot = tag.toInt(&isNumber);
        if (isNumber)
            row->ValueList().AddEntry(names.value(slot), slot);
    }
}

// The builder's own sheets make every row, also of a member the element
// lacks (their entries' OnFail::Skip).
void InstallOwnSheets()
{
    // One builder serves all six kinds.
    for (RunKind kind : {RunKind::Label, RunKind::Shape, RunKind::Image, RunKind::ComandoZBL30,
                         RunKind::AttLuciZBL30, RunKind::MovimentatoreZBL30})
        replaceOwnSheet(kind, BuildOwnSheet);
}
