// The registration of the door bell, as "Adding a widget kind" says a kind
// added to the program registers itself (for a kind of the program this is
// shell/kinds/DoorBellKind.cpp): its row of plain facts and its parts, in one
// static KindRegistration. The texts are ones the English pack has.
#include "tests/shell/DoorBell.h"

#include "clipboard/ClassBlocks.h"
#include "kinds/ElementKinds.h"
#include "page/ElementFactory.h"
#include "properties/PictureSlots.h"
#include "properties/PropRows.h"
#include "properties/PropertySheets.h"

namespace {

using S = KindSetting;
using R = KindRequests;

const ElementKind kDoorBell{
    .array = "DoorBellW",
    .className = "DoorBell",
    .family = ElementFamily::Widget,
    .toolCode = 60,
    .limit = LimitKind::Count,
    .listWord = "Campanello",
    .listTextId = 1921,
    .kindTextId = 1921,
    .templateWidth = 600,
    .templateHeight = 600,
    .notesTooltips = "ToolTipText",
    .insertTool = "btDoorBell",
    .skinNode = "//synoptic/door_bell",
    .treeListTextId = 1921,
    .ownMaximum = 20,
    .stored = "Etichetta Punto Chime",
    .storedLayout = "TipoIMM",
    .storedPictures = "PictureOn PictureOff PictureUnknow",
    .insertBefore = {{"Etichetta", S::TextId, 1921}},
    .resize = ResizeRule::SizeClass,
    .requests = {.form = R::EachWidget, .system = 1, .rank = 3, .reset = R::Send},
    .check = {.textId = 1921,
              .rank = 20,
              .marked = true,
              .cloneMembers = "Punto",
              .serialTextId = 1922,
              .serialMembers = "Etichetta"},
    .plant = {1921, "doorbell", "contact", false},
};

// Its sheet: the size, the run-time hiding, the gateway, the chime, the
// point, the label, the notes, the place, the layer, the picture size and
// the state pictures.
const QList<SheetRow>& doorBellRows()
{
    static const QList<SheetRow> rows =
        Rows::sizeAndGateway() +
        QList<SheetRow>{Rows::choice("CHIME", 538, RowCat::Configuration, AddYesNoAbsChoices,
                                     RowValue::AbsBool)} +
        QList<SheetRow>{Rows::number("PUNTO", 1925, RowCat::Configuration, 11, 99, 1),
                        Rows::label(30),
                        Rows::notes(),
                        Rows::left(),
                        Rows::top(),
                        Rows::layer(),
                        Rows::pictureSize(),
                        Rows::picture("PICTUREON", 605),
                        Rows::picture("PICTUREOFF", 606),
                        Rows::picture("PICTUREUNKNOW", 1230)};
    return rows;
}

const KindSheetEntry kSheet{RunKind::None, BuildKindSheet, doorBellRows, OnFail::Skip};

const PictureSlotRow kPictures{{RunKind::None},
                               {{{"PICTUREON", "PictureOn"},
                                 {"PICTUREOFF", "PictureOff"},
                                 {"PICTUREUNKNOW", "PictureUnknow"}}}};

using Clipboard::Op;
using Clipboard::Step;

Step P(const char* name, double at)
{
    return {Op::Property, name, at};
}
Step Pic(const char* name, double at)
{
    return {Op::PictureName, name, at};
}
Step Do(Op op, double at)
{
    return {op, "", at};
}

// Copied as a contact is: its size before its placement, made visible last.
const Clipboard::ClassBlock kBlock{
    &kDoorBell,
    {P("Etichetta", 1), P("TagString", 2), P("PwdOpen", 3), P("ServerIp", 4), P("SystemAddress", 5),
     P("AddressMode", 6), P("Punto", 7), P("Chime", 8), P("InvisibleRunTime", 9),
     Do(Op::ClearPicFile, 9.5), P("PictureOff", 10), P("PictureOn", 11), P("PictureUnknow", 12),
     P("TipoIMM", 13), P("Top", 14), P("Left", 15), P("Width", 16), P("Height", 17),
     P("WhatsThisHelpID", 18)},
    {{&kDoorBell,
      1921,
      {P("Punto", 1),
       P("Chime", 2),
       P("SystemAddress", 3),
       P("AddressMode", 4),
       P("TagString", 5),
       {Op::Property, "ToolTipText", 6, "TagString"},
       P("Etichetta", 7),
       P("WhatsThisHelpID", 8),
       P("PwdOpen", 9),
       P("ServerIp", 10),
       P("TipoIMM", 11),
       P("Top", 12),
       P("Left", 13),
       P("Width", 14),
       P("Height", 15),
       P("InvisibleRunTime", 16),
       Pic("PictureOn", 17),
       Pic("PictureOff", 18),
       Pic("PictureUnknow", 19),
       Do(Op::Position, 19.5),
       Do(Op::KeepOnSurface, 19.6),
       {Op::SetTrue, "Visible", 1000}}}}};

void registerParts()
{
    registerElementCreator(kDoorBell, createDevice<DoorBell>);
    RegisterKindSheet(kDoorBell, &kSheet);
    RegisterPictureSlots(kDoorBell, &kPictures);
    Clipboard::RegisterBlock(kBlock);
}

const KindRegistration kRegistration(kDoorBell, registerParts);

} // namespace
