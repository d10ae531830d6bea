/*
 * Joins a fixed table of element kinds with kinds that other code registers during static
 * initialisation, and answers look-ups over the result by array, class, tool code or insert tool.
 * A registration only queues a pointer; the first look-up that goes through added() closes the
 * queue, refuses kinds that repeat an array, class, tool code or insert tool, and then runs the
 * parts of those taken. Registrations must therefore come before that look-up. Kinds added by
 * tests stay in a list of their own, searched last and cleared separately. The rest builds on the
 * kinds or their members: insert limits and their message, and text bounds.
 */
#include "kinds/ElementKinds.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "platform/OleColor.h"
#include "platform/ShownText.h"

#include <QDebug>
#include <QHash>
#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

namespace {

using F = ElementFamily;
using L = LimitKind;
using S = KindSetting;
using R = KindRequests;
using I = KindImport;

// The kinds that no array holds but whose tool codes text 300 still names.
struct ExtraLimit
{
    // A tool code as InsertLimitText receives it. The codes here are also those of the tools in
    // toolsOfNoKind() that have a code above 0, so no kind can hold one of them:
    // plainToolRefusals() turns such a kind away.
    int objRef;
    // May be a limit that a kind uses as well: code 37 reads AlarmUnits, the same limit as
    // CentraleAILNK with tool code 40, and differs only in the name shown, text 1621 instead of
    // 1619.
    LimitKind limit;
    int kindTextId;
};
// InsertLimitText reads this after the look-up by tool code, so an entry here would win over a
// kind of the same code. A new tool that makes no kind but has a maximum needs a line here;
// without one its message keeps "%2" and "%3" unfilled.
constexpr ExtraLimit kExtraLimits[] = {
    {5, L::AlarmObjects, 1608},
    {34, L::Receivers, 1616},
    {37, L::AlarmUnits, 1621},
};

// Full red and blue with no green, so the value reads the same whether the bytes run red to blue
// or blue to red. The other colour settings of the table do not all have that symmetry, so their
// byte order matters.
constexpr quint32 kMagenta = 0xFF00FF;

// The four state pictures, and the first three of them.
constexpr char kFourPictures[] = "PictureOn PictureOff PictureUnknow PictureGuasto";
// For the kinds whose storedPictures leave out PictureGuasto, such as pctCameraW and ElettroDLNK.
// Kinds that store the fourth picture, such as SondaW, take kFourPictures.
constexpr char kThreePictures[] = "PictureOn PictureOff PictureUnknow";
// The members the labels of a plant document go to.
constexpr char kTagLabel[] = "TagString ToolTipText";
// Differs from kTagLabel in its first member: the label goes to Etichetta instead of TagString. An
// import row has to name members that its own class really has, as these are plain words that the
// compiler cannot check.
constexpr char kFrameLabel[] = "Etichetta ToolTipText";
// What shapes and labels keep: the clipboard's "all properties" of each.
#define CUSTOVAR_DRAWN_TEXT                                                                        \
    "Caption Alignment AutoSize BackColor BorderStyle BackStyle Font ForeColor Left Top Width "    \
    "Height ToolTipText Visible"
// The events of the lights' and shutters' state pictures.
constexpr char kAttDown[] = "AttMouseDown";
constexpr char kAttMove[] = "AttMouseMove";
constexpr char kAttUp[] = "AttMouseUP";

// A kind's registration at the start, with the function registering its parts.
struct Registration
{
    // Only the address is kept, so the registered kind must live as long as the program, normally
    // as a static object. The look-ups later hand out this same pointer.
    const ElementKind* kind;
    // May be null for a kind without parts. It is called from added(), and only when the kind was
    // taken; the parts of a refused kind never run.
    void (*parts)();
};

// The registrations made so far, and whether the kinds are resolved: a
// registration after that is refused.
struct Registrations
{
    // In the order the static constructors ran, which C++ leaves open between source files.
    // resolveKinds() sorts its own copy so that the kinds do not depend on it, but the parts are
    // run in this order, so they must not count on one another's turn.
    std::vector<Registration> made;
    // Set by added() as it starts to resolve and never set back. From then on nothing is appended
    // to made, so the list can be walked while parts run.
    bool resolved = false;
};

// The list is a static inside a function so that it is built at its first use. A namespace-level
// object could still be unbuilt when a static KindRegistration in another source file appends to
// it.
Registrations& registrations()
{
    static Registrations r;
    return r;
}

// The resolved state behind the look-ups. It holds pointers only: to rows of the fixed table,
// which live as long as the program, and to kinds owned by those who registered or added them.
struct AddedKinds
{
    // The first kElementKindCount entries are the rows of the table in table order.
    // addTestOnlyKind() cuts the list at that count to tell the two groups apart, so nothing may
    // be inserted before or among them.
    QVector<const ElementKind*> program; // the first kinds, then those added
    // Kept out of program and of both hashes, so that clearing this one list takes the tests'
    // kinds away completely. The look-ups walk it one by one after the hashes.
    std::vector<const ElementKind*> testOnly;
    // The keys are lower case and the look-ups lower their argument too, which makes the search
    // ignore case. Keys cannot collide through a registered kind, since one that repeats an array
    // or class is refused before it gets here.
    QHash<QString, const ElementKind*> byArray; // lower case, the program's
    QHash<QString, const ElementKind*> byClass;
    // One line for each thing a kind repeats, so one kind can have several. It can still grow
    // after the resolution, when a KindRegistration comes too late.
    QStringList refusals;
    bool partsRegistered = false;
};

// The first kinds, then those registered at the start that the resolution
// takes. The resolution runs once, at the first look-up of a kind, after
// every static registration of the program has run (before main): the
// kinds taken then register their parts.
AddedKinds& added()
{
    // Nothing called from this initialiser may reach added() again: entering the initialisation of
    // a static a second time from within itself is undefined behaviour. resolveKinds() therefore
    // reads elementKinds() directly, and the parts, which do look kinds up, run below once the
    // object is complete.
    static AddedKinds a = [] {
        AddedKinds out;
        // Taken by reference, because the address is kept. A loop by value would store pointers to
        // a copy that is gone after each turn.
        for (const ElementKind& k : elementKinds())
            out.program.append(&k);
        Registrations& r = registrations();
        // Closes the queue before it is read, so the kinds resolved below are exactly those that
        // were accepted into it.
        r.resolved = true;
        QVector<const ElementKind*> registered;
        for (const Registration& made : r.made)
            registered.append(made.kind);
        // Nulls and repeated pointers may still be in the list here; resolveKinds() drops them.
        const ResolvedKinds resolved = resolveKinds(registered);
        out.program += resolved.taken;
        // Runs over the table's rows and the taken kinds together, so both hashes cover exactly
        // what program holds. For the first row the keys are "attluciw" and "attlucizbl30".
        for (const ElementKind* k : out.program) {
            out.byArray.insert(k->name().toLower(), k);
            out.byClass.insert(QString::fromLatin1(k->className).toLower(), k);
        }
        out.refusals = resolved.refusals;
        // noquote() prints the line as it is; without it Qt would wrap the string in quotes and
        // escape the quotes around the tool and array names inside it.
        for (const QString& line : out.refusals)
            qWarning().noquote() << line;
        return out;
    }();
    // Reached on each call, but the work is done on the first. A look-up made by a part comes back
    // here, finds the flag set and gets the finished kinds at once, though the parts of kinds
    // later in the queue have not run yet.
    if (!a.partsRegistered) {
        // Set first: the parts look kinds up as they register.
        a.partsRegistered = true;
        // Walks the registrations and not the kinds, because only they carry the parts function. A
        // registration constructed by a part is refused and not appended, so the vector does not
        // move under this loop.
        for (const Registration& made : registrations().made)
            if (made.parts && a.program.contains(made.kind))
                made.parts();
    }
    return a;
}

} // namespace

// The fixed rows, in an order that programKinds() and allKinds() keep. Widgets use tool codes from
// 31 to 49 and the line, shape, label and image 1 to 4; the gaps at 34 and 37 belong to tools that
// make no kind. A new row needs an array, class, tool code and insert tools of its own: clashes
// are looked for in registered and test kinds, not between two rows of this table.
const std::array<ElementKind, kElementKindCount>& elementKinds()
{
    // Built at the first call, so it can be used during static initialisation, and never moved, so
    // the addresses of its rows stay valid. Designated initialisers must follow the order in which
    // the struct declares its fields; a field left out takes its default. The array's size is
    // fixed by kElementKindCount, so adding or removing a row means changing that constant as
    // well: too many rows do not compile, while missing ones are filled with default values.
    static const std::array<ElementKind, kElementKindCount> table = {{
        {
            .array = "AttLuciW",
            .className = "AttLuciZBL30",
            .family = F::Widget,
            .toolCode = 31,
            .limit = L::Actuators,
            .listWord = "Attuatore",
            .listTextId = 250,
            .kindTextId = 1613,
            .templateWidth = 600,
            .templateHeight = 600,
            .notesTooltips = "ToolTipText",
            .insertTool = "btAttuatoreZBL",
            .skinNode = "//synoptic/actuator",
            .treeListTextId = 210,
            .run = RunKind::AttLuciZBL30,
            .toolShownAtStart = true,
            .stored = "Configuratore_A Configuratore_PL Configuratore_G1 Configuratore_G2 "
                      "Configuratore_G3 Configuratore_M Gruppi AllarmON AllarmOFF AllarmGUASTO "
                      "Azionabile MaskColor PortIp MonoDirezionale ID_EVENTO LivelloZBL "
                      "AddInterFaceZBL",
            .storedLayout = "TipoIMM AttMode",
            .storedPictures = kFourPictures,
            // The store's version, its alarm state and its autosize stay out of the
            // project's record.
            .unstored = "Version IsAllarmed AutoSize",
            .templateStore = {{"MaskColor", S::Colour, kMagenta}},
            .gridSquare = true,
            .resize = ResizeRule::SizeClass,
            .alarms = {.follow = KindAlarms::Plain},
            .requests = {.form = R::LightPoint,
                         .system = 1,
                         .systemCode = 1,
                         .reset = R::WhereStepObjectSend},
            .check = {.textId = 460,
                      .rank = 2,
                      .byKind = true,
                      .marked = true,
                      .cloneMembers = "Configuratore_A Configuratore_PL",
                      .cloneBusLevel = true},
            .plant = {172, "Attuatore", "actuator", true},
            .imports = {{1, 250, 771, I::Point, nullptr, 0, 0, kTagLabel, 30},
                        {2, 250, 772, I::Point, nullptr, 1, 0, kTagLabel, 30},
                        {8, 250, 1665, I::Point, nullptr, 2, 0, kTagLabel, 30}},
            .preloadedPictures = "PictureOn PictureOff PictureGuasto",
            .oldGroups = true,
            .downEvents = kAttDown,
            .moveEvents = kAttMove,
            .upEvents = kAttUp,
            .noDropPointer = true,
            .gatewayPort = GatewayPort::Own,
        },
        {
            .array = "MovimentaW",
            .className = "MovimentatoreZBL30",
            .family = F::Widget,
            .toolCode = 32,
            .limit = L::Movers,
            .listWord = "Movimentatore",
            .listTextId = 251,
            .kindTextId = 1614,
            .templateWidth = 840,
            .templateHeight = 600,
            .notesTooltips = "ToolTipText StopTooltip",
            .insertTool = "btMovimentatore",
            .skinNode = "//synoptic/shutter",
            .treeListTextId = 211,
            .run = RunKind::MovimentatoreZBL30,
            .toolShownAtStart = true,
            .stored = "Configuratore_A Configuratore_PL Configuratore_G1 Configuratore_G2 "
                      "Configuratore_G3 Configuratore_M Gruppi AllarmGIU AllarmSU AllarmGUASTO "
                      "AllarmSTOP Azionabile PortIp MaskColor MonoDirezionale StopTooltip "
                      "ID_EVENTO LivelloZBL AddInterFaceZBL",
            .storedLayout = "TipoIMM",
            .storedPictures =
                "PictureSu PictureGiu PictureStop PictureUnknow PictureGuasto PictureACTStop",
            .unstored = "Version IsAllarmed AutoSize",
            .templateStore = {{"MaskColor", S::Colour, kMagenta}},
            .gridSquare = true,
            .resize = ResizeRule::SizeClass,
            .alarms = {.follow = KindAlarms::Plain},
            .requests = {.form = R::LightPoint,
                         .system = 1,
                         .systemCode = 1,
                         .reset = R::WhereStepObjectSend},
            .check = {.textId = 456,
                      .rank = 1,
                      .byKind = true,
                      .marked = true,
                      .cloneMembers = "Configuratore_A Configuratore_PL",
                      .cloneBusLevel = true},
            .plant = {173, "Movimentatore", "mover", true},
            .imports = {{3, 251, 0, I::Point, nullptr, -1, 0, "TagString ToolTipText StopTooltip",
                         30}},
            .preloadedPictures = "PictureGiu PictureSu PictureGuasto PictureStop",
            .oldGroups = true,
            .downEvents = kAttDown,
            .moveEvents = kAttMove,
            .upEvents = kAttUp,
            .noDropPointer = true,
            .gatewayPort = GatewayPort::Own,
        },
        {
            .array = "ComandoW",
            .className = "ComandoZBL30",
            .family = F::Widget,
            .toolCode = 33,
            .limit = L::Commands,
            .listWord = "Comando",
            .listTextId = 252,
            .kindTextId = 1615,
            .templateWidth = 1050,
            .templateHeight = 675,
            .notesTooltips = "ToolTipTextUp ToolTipTextDown",
            .insertTool = "btCommandZBL",
            .skinNode = "//synoptic/zbl_button",
            .treeListTextId = 209,
            .run = RunKind::ComandoZBL30,
            .stored = "CaptionUp CaptionDown CaptionAlign CaptionEffect PicturePosition Backover "
                      "BackColorUp BackColorDown ForeColor FontName FontSize FontBold FontItalic "
                      "FontUnderline FontStrikethru Appearance MaskColor UseMaskColor "
                      "MousePointer ToolTipTextUp ToolTipTextDown EnableUp EnableDown "
                      "VediSlider SeguiDimmer SliderHeight PercSliderHeight NumPulsante "
                      "Configuratore_A Configuratore_PL Configuratore_M Configuratore_SPE "
                      "Configuratore_AUX PortIp LivelloZBL AddInterFaceZBL",
            .storedPictures = "PictureUp PictureDown",
            // The store's version, the halves' pressed and greyed pictures, its enabled
            // and shown flags and its pointer's picture stay out of the project's record.
            .unstored = "Version DisablePictureUp DisablePictureDown DownPictureUp "
                        "DownPictureDown Enabled MouseIcon VisibleUp VisibleDown",
            .templateStore = {{"CaptionDown", S::TextId, 997},
                              {"CaptionUp", S::TextId, 998},
                              {"BackColorUp", S::Colour, 0xE4E2DF},
                              {"BackColorDown", S::Colour, 0xE4E2DF},
                              {"VisibleUp", S::Flag, false},
                              {"Font", S::Font, 825},
                              {"SliderHeight", S::Text, 0, "300"},
                              {"PercSliderHeight", S::Text, 0, "0"},
                              {"Backover", S::Colour, 0xCBC7C8},
                              {"PicturePosition", S::Text, 0, "3"},
                              {"ForeColor", S::Colour, 0}},
            .insertAfter = {{"lcOneTime", S::Flag, true}},
            .resize = ResizeRule::Free,
            .requests = {.form = R::Never},
            .check = {.textId = 465, .rank = 15},
            .plant = {174, "Comando", "command", true},
            .imports = {{4, 252, 0, I::Point, nullptr, -1, 0, "CaptionDown", 200}},
            .downEvents = "CmdDownMouseDown CmdUpMouseDown SlideMouseDown",
            .moveEvents = "CmdDownMouseMove CmdUpMouseMove SlideMouseMove",
            .upEvents = "CmdDownMouseUP CmdUpMouseUP SlideMouseUP",
            .clickEvents = "ClickUp ClickDown DblClick",
            .gatewayPort = GatewayPort::Own,
        },
        {
            .array = "pctCameraW",
            .className = "CameraLNK",
            .family = F::Widget,
            .toolCode = 38,
            .limit = L::Cameras,
            .listWord = "Telecamera",
            .listTextId = 254,
            .kindTextId = 1617,
            .templateWidth = 600,
            .templateHeight = 600,
            .notesTooltips = "ToolTipText",
            .insertTool = "btCamera",
            .skinNode = "//synoptic/camera",
            .treeListTextId = 212,
            .run = RunKind::CameraLNK,
            .stored = "Etichetta ADDTelecamera LevelTelecamera MaskColor",
            .storedLayout = "TipoIMM",
            .storedPictures = kThreePictures,
            .templateStore = {{"MaskColor", S::Colour, kMagenta}},
            .insertAfter = {{"Etichetta", S::NumberedLabel, 258}},
            .resize = ResizeRule::SizeClass,
            .requests = {.form = R::Never},
            .check = {.textId = 462,
                      .rank = 12,
                      .marked = true,
                      .cloneMembers = "ADDTelecamera LevelTelecamera",
                      .cloneLocalNetworkOnly = true,
                      .serialTextId = 447,
                      .serialMembers = "Etichetta"},
            .plant = {175, "Gestore Telecamere", "camera", false},
            .imports = {{6, 254, 0, I::Number, "ADDTelecamera", -1, 0, kFrameLabel, 1024}},
            .runAction = RunAction::Camera,
        },
        {
            .array = "pctWsW",
            .className = "WSData",
            .family = F::Widget,
            .toolCode = 39,
            .limit = L::GatewayPanels,
            .listWord = "WebServer",
            .listTextId = 255,
            .kindTextId = 1618,
            .templateWidth = 600,
            .templateHeight = 600,
            .notesTooltips = "ToolTipText",
            .insertTool = "btOrologio",
            .skinNode = "//synoptic/gateway",
            .treeListTextId = 213,
            .run = RunKind::WSData,
            .toolShownAtStart = true,
            .stored = "BackColor MaskColor MousePointer ForecolorDati VediIP VediMAC VediMASK "
                      "TimeRefresh FontName FontItalic FontSize FontBold FontStrikethru "
                      "FontUnderline ForeColor Attivo Etichetta Disabled DisableRic",
            .storedLayout = "TipoIMM",
            .storedPictures = kThreePictures,
            // The gateway's port and the last date and time shown stay out of the
            // project's record.
            .unstored = "PortIp Data Ora",
            .templateStore = {{"BackColor", S::Colour, 0x0000FF},
                              {"MaskColor", S::Colour, kMagenta},
                              {"FontName", S::Text, 0, "MS Sans Serif"},
                              {"FontSize", S::Text, 0, "12"}},
            .insertBefore = {{"Attivo", S::Flag, true}, {"Etichetta", S::NumberedLabel, 259}},
            .resize = ResizeRule::SizeClass,
            .alarms = {.follow = KindAlarms::Plain, .masterOnly = true},
            .requests = {.form = R::Never},
            .check = {.textId = 463,
                      .rank = 13,
                      .marked = true,
                      .cloneMembers = "",
                      .cloneLocalNetworkOnly = true,
                      .serialTextId = 446,
                      .serialMembers = "ServerIp"},
            .plant = {176, "Orologio WS", "webserver", false},
            .imports = {{10, 255, 0, I::None, nullptr, -1, 0, kFrameLabel, 1024}},
            .runAction = RunAction::GatewayPanel,
        },
        {
            .array = "CentraleAILNK",
            .className = "CentraleAILNK",
            .family = F::Widget,
            .toolCode = 40,
            .limit = L::AlarmUnits,
            .listWord = "Centrale Antifurto",
            .listTextId = 256,
            .kindTextId = 1619,
            .templateWidth = 600,
            .templateHeight = 600,
            .notesTooltips = "ToolTipText",
            .insertTool = "btAi",
            .skinNode = "//synoptic/antitheft_main_unit",
            .treeListTextId = 214,
            .run = RunKind::CentraleAILNK,
            .runTool = RunTool::Kept,
            .stored = "Etichetta ADDTelecamera MaskColor",
            .storedLayout = "TipoIMM",
            .storedPictures = kThreePictures,
            .templateStore = {{"MaskColor", S::Colour, kMagenta}},
            .insertBefore = {{"Etichetta", S::NumberedLabel, 260}},
            .resize = ResizeRule::SizeClass,
            .alarms = {.follow = KindAlarms::Unit},
            .requests = {.form = R::SystemRequest, .system = 2, .systemCode = 5},
            .check = {.textId = 461, .rank = 11, .marked = true, .cloneMembers = ""},
            .plant = {177, "Centrale Antifurto", "alarmunit", false},
            .imports = {{7, 256, 0, I::None, nullptr, -1, 0, kFrameLabel, 20}},
            .runAction = RunAction::AlarmUnit,
        },
        {
            .array = "ElettroDLNK",
            .className = "ElettroDLNK",
            .family = F::Widget,
            .toolCode = 41,
            .limit = L::Loads,
            .listWord = "Carico Controllato",
            .listTextId = 257,
            .kindTextId = 1620,
            .templateWidth = 600,
            .templateHeight = 600,
            .notesTooltips = "ToolTipText",
            .insertTool = "btElettro",
            .skinNode = "//synoptic/electric_load",
            .treeListTextId = 215,
            .run = RunKind::ElettroDLNK,
            .runTool = RunTool::Kept,
            .stored = "Etichetta ADDCarico MaskColor",
            .storedLayout = "TipoIMM",
            .storedPictures = kThreePictures,
            .templateStore = {{"MaskColor", S::Colour, kMagenta}},
            .insertBefore = {{"Etichetta", S::TextId, 261}},
            .resize = ResizeRule::SizeClass,
            .alarms = {.follow = KindAlarms::Plain, .closeLevel = 1, .stateChanges = true},
            .requests =
                {.form = R::SystemRequest, .system = 5, .systemCode = 3, .reset = R::MediumSend},
            .check = {.textId = 464, .rank = 14, .marked = true, .cloneMembers = "ADDCarico"},
            .plant = {178, "Carico Controllato", "load", false},
            .imports = {{5, 257, 0, I::Number, "ADDCarico", -1, 0, kFrameLabel, 20}},
            .runAction = RunAction::Load,
        },
        {
            .array = "PPTSTATW",
            .className = "PPTSTAT",
            .family = F::Widget,
            .toolCode = 42,
            .limit = L::Contacts,
            .listWord = "PPTSTAT",
            .listTextId = 1921,
            .kindTextId = 1921,
            .templateWidth = 600,
            .templateHeight = 600,
            .insertTool = "btPPTSTAT",
            .skinNode = "//synoptic/contact",
            .treeListTextId = 1921,
            .run = RunKind::PPTSTAT,
            .runTool = RunTool::Kept,
            .stored = "Etichetta NumContact AllarmON AllarmOFF IsAllarmed ID_EVENTO",
            .storedLayout = "TipoIMM",
            .storedPictures = kThreePictures,
            .insertBefore = {{"Etichetta", S::TextId, 1921}},
            .resize = ResizeRule::SizeClass,
            .alarms = {.follow = KindAlarms::Plain},
            .requests = {.form = R::EachWidget,
                         .system = 1,
                         .countsSystem = false,
                         .rank = 2,
                         .reset = R::Send},
            .check = {.textId = 1921,
                      .rank = 4,
                      .marked = true,
                      .cloneMembers = "NumContact",
                      .serialTextId = 1922,
                      .serialMembers = "Etichetta"},
            .plant = {1921, "PPTSTAT", "contact", false},
            .imports = {{9, 1921, 0, I::Number, "NumContact", -1, 0, kTagLabel, 30}},
        },
        {
            .array = "SendOpenW",
            .className = "SendOpen",
            .family = F::Widget,
            .toolCode = 43,
            .limit = L::FrameButtons,
            .listWord = "SendOpen",
            .listTextId = 1237,
            .kindTextId = 1623,
            .templateWidth = 1110,
            .templateHeight = 615,
            .notesTooltips = "ToolTipText",
            .insertTool = "btOpen",
            .skinNode = "//synoptic/open_button",
            .treeListTextId = 1237,
            .run = RunKind::SendOpen,
            // The families of the drop-down, each with the down frame of its
            // new buttons.
            .runTool = RunTool::Hidden,
            .dropDown = "PopupCMDOPEN",
            .menuFace = true,
            .tools =
                {{"btOpenIll", 1453, 1454, "openill", 1, {{"OPENCMDdwn", S::Text, 0, "*1*0*0##"}}},
                 {"btOpenAutom",
                  1455,
                  1456,
                  "openautomazione",
                  2,
                  {{"OPENCMDdwn", S::Text, 0, "*2*0*0##"}}},
                 {"btOpenScenari",
                  1457,
                  1458,
                  "openscenari",
                  0,
                  {{"OPENCMDdwn", S::Text, 0, "*0*1*11##"}}},
                 {"btOpenScenariPlus",
                  1909,
                  0,
                  "openscenariplus",
                  25,
                  {{"OPENCMDdwn", S::Text, 0, "*25*12*10##"},
                   {"OPENCMDUp", S::Text, 0, "*25*11#0*10##"},
                   {"Param1", S::Number, 1},
                   {"Param2", S::Number, 1},
                   {"ISPULLDWN", S::Number, 4},
                   {"ISPULLUP", S::Number, 4},
                   {"CMD_Doppio", S::Flag, true}},
                  true},
                 {"btVideocontrollo",
                  1568,
                  1569,
                  "openvideocontrollo",
                  6,
                  {{"OPENCMDdwn", S::Text, 0, "*6*0*4000##"}}},
                 {"btCarichi",
                  1566,
                  1567,
                  "opencarichi",
                  3,
                  {{"OPENCMDdwn", S::Text, 0, "*3*2*#1##"}}},
                 {"btTermo",
                  1564,
                  1565,
                  "opentermo",
                  4,
                  {{"OPENCMDdwn", S::Text, 0, "*4*303*#0##"}}},
                 {"btDiffusione",
                  1459,
                  1460,
                  "opendiff",
                  16,
                  {{"OPENCMDdwn", S::Text, 0, "*16*13*0##"}}},
                 {"btCustom", 1461, 1462, "opencustom", 9999, {{"OPENCMDdwn", S::Text, 0, ""}}}},
            // The switches before the frames they analyse, as the clipboard pastes them.
            .stored = "IsDimmer100 MaskColor BackColorUp BackColorDown CaptionUp CaptionDown "
                      "Enabled Font MousePointer ToolTipTextUp ToolTipTextDown SeguiDimmer "
                      "VediSlider CMD_Doppio IsCiclicoDWN IsCiclicoUP Param1 Param2 "
                      "DelayActionDWN DelayActionUP ISPULLDWN ISPULLUP SliderPos OPENCMDUp "
                      "OPENCMDdwn SliderHeight PercSliderHeight EnableRegDWN EnableRegUP "
                      "Backover CaptionEffect PicturePosition CaptionAlign Appearance ForeColor",
            .storedPictures = "PictureUp PictureDown",
            // The halves' pressed and greyed pictures and the pointer's picture stay out
            // of the project's record; its mask-colour switch keeps nothing.
            .unstored = "DisablePictureUp DisablePictureDown DownPictureUp DownPictureDown "
                        "MouseIcon UseMaskColor",
            .templateStore = {{"Font", S::Font, 825},
                              {"VediSlider", S::Flag, false},
                              {"SeguiDimmer", S::Flag, false},
                              {"SliderHeight", S::Text, 0, "300"},
                              {"PercSliderHeight", S::Text, 0, "0"},
                              {"Backover", S::Colour, 0xCBC7C8},
                              {"PicturePosition", S::Text, 0, "3"},
                              {"ForeColor", S::Colour, 0}},
            .insertBefore = {{"CaptionDown", S::TextId, 1238}, {"CaptionUp", S::TextId, 1238}},
            .insertAfter = {{"lcOneTime", S::Flag, true}},
            .insertWithoutEntry = {{"OPENCMDdwn", S::Text, 0, ""}},
            .resize = ResizeRule::Free,
            .requests = {.form = R::Never},
            .check = {.textId = 1603,
                      .rank = 10,
                      .serialTextId = 1240,
                      .serialMembers = "Caption TagString"},
            .plant = {1237, "open", "frame", false},
            // The custom family's tool: the document's frames are the button's only ones.
            .imports = {{14, 1237, 0, I::Frame, nullptr, -1, 9999, "CaptionDown", 1024}},
            .clickEvents = "ClickUp ClickDown",
        },
        {
            .array = "SondaW",
            .className = "Sonda",
            .family = F::Widget,
            .toolCode = 44,
            .limit = L::Probes,
            .listWord = "Sonda",
            .listTextId = 1281,
            .kindTextId = 1624,
            .templateWidth = 600,
            .templateHeight = 600,
            .notesTooltips = "ToolTipText",
            .insertTool = "btSonda",
            .skinNode = "//synoptic/thermo_probe",
            .treeListTextId = 1281,
            .run = RunKind::Sonda,
            .runTool = RunTool::Hidden,
            .stored = "Etichetta Configuratore_ZA Configuratore_ZB Configuratore_MOD "
                      "Configuratore_SLA MaskColor Font",
            .storedLayout = "TipoIMM",
            .storedPictures = kFourPictures,
            .templateStore = {{"MaskColor", S::Colour, kMagenta}, {"Font", S::Font, 975}},
            .insertBefore = {{"Etichetta", S::TextId, 1282}},
            .resize = ResizeRule::SizeClass,
            .requests = {.form = R::ZoneRole, .system = 4, .reset = R::Send},
            .check = {.textId = 1595,
                      .rank = 5,
                      .marked = true,
                      .serialTextId = 1282,
                      .serialMembers = "Etichetta"},
            .plant = {1282, "sonda", "probe", false},
            .imports = {{13, 1282, 0, I::Zone, nullptr, -1, 0, kFrameLabel, 1024}},
            .runAction = RunAction::Probe,
        },
        {
            .array = "CentraleTW",
            .className = "CentraleT",
            .family = F::Widget,
            .toolCode = 45,
            .limit = L::ThermoUnits,
            .listWord = "CentraleT",
            .listTextId = 1283,
            .kindTextId = 1625,
            .templateWidth = 600,
            .templateHeight = 600,
            .notesTooltips = "ToolTipText",
            .insertTool = "btCentrTermo",
            .skinNode = "//synoptic/thermo_main_unit",
            .treeListTextId = 1283,
            .run = RunKind::CentraleT,
            .runTool = RunTool::Hidden,
            .stored = "Etichetta MaskColor",
            .storedLayout = "TipoIMM",
            .storedPictures = kFourPictures,
            .templateStore = {{"MaskColor", S::Colour, kMagenta}},
            .insertBefore = {{"Etichetta", S::TextId, 1284}},
            .resize = ResizeRule::SizeClass,
            .requests = {.form = R::FirstUnit, .system = 4},
            .check = {.textId = 1597,
                      .rank = 6,
                      .marked = true,
                      .serialTextId = 1284,
                      .serialMembers = "Etichetta"},
            .plant = {1284, "centralet", "thermounit", false},
            .imports = {{12, 1284, 0, I::None, nullptr, -1, 0, kFrameLabel, 1024}},
            .runAction = RunAction::ThermoUnit,
        },
        {
            .array = "SorgenteW",
            .className = "Sorgente",
            .family = F::Widget,
            .toolCode = 46,
            .limit = L::Sources,
            .listWord = "Sorgente",
            .listTextId = 1285,
            .kindTextId = 1626,
            .templateWidth = 600,
            .templateHeight = 600,
            .notesTooltips = "ToolTipText",
            .insertTool = "btSorgente",
            .skinNode = "//synoptic/sound_source",
            .treeListTextId = 1285,
            .run = RunKind::Sorgente,
            .runTool = RunTool::Hidden,
            .stored = "Etichetta Canale TipoSorgente MaskColor Disabled",
            .storedLayout = "TipoIMM",
            .storedPictures = kFourPictures,
            .templateStore = {{"MaskColor", S::Colour, kMagenta}},
            .insertBefore = {{"Etichetta", S::TextId, 1286}},
            .resize = ResizeRule::SizeClass,
            .requests = {.form = R::EachWidget, .system = 3, .rank = 1},
            .check = {.textId = 1599,
                      .rank = 7,
                      .marked = true,
                      .serialTextId = 1286,
                      .serialMembers = "Etichetta"},
            .plant = {1286, "sorgente", "source", false},
            .runAction = RunAction::Source,
        },
        {
            .array = "AmpliW",
            .className = "Ampli",
            .family = F::Widget,
            .toolCode = 47,
            .limit = L::Amplifiers,
            .listWord = "Amplificatore",
            .listTextId = 1287,
            .kindTextId = 1627,
            .templateWidth = 1200,
            .templateHeight = 795,
            .notesTooltips = "ToolTipText",
            .insertTool = "btAmpli",
            .skinNode = "//synoptic/amplifier",
            .treeListTextId = 1287,
            .run = RunKind::Ampli,
            .runTool = RunTool::Hidden,
            .stored = "Etichetta Configuratore_A Configuratore_PF Comandabile MaskColor",
            .storedLayout = "TipoIMM",
            .storedPictures = kFourPictures,
            .templateStore = {{"MaskColor", S::Colour, kMagenta}},
            .insertBefore = {{"Etichetta", S::TextId, 1288}},
            .resize = ResizeRule::SizeClass,
            .requests = {.form = R::EachWidget, .system = 3, .rank = 2, .reset = R::Send},
            .check = {.textId = 1601,
                      .rank = 8,
                      .marked = true,
                      .serialTextId = 1288,
                      .serialMembers = "Etichetta"},
            .plant = {1288, "ampli", "amplifier", false},
        },
        // The clock has no skin of its own.
        {
            .array = "OpenClockW",
            .className = "OpenClock",
            .family = F::Widget,
            .toolCode = 48,
            .limit = L::Clocks,
            .listWord = "OPENCLOCK",
            .listTextId = 1606,
            .kindTextId = 1628,
            .templateWidth = 1365,
            .templateHeight = 585,
            .notesTooltips = "ToolTipText",
            .insertTool = "btclock",
            .treeListTextId = 1606,
            .run = RunKind::OpenClock,
            .runTool = RunTool::Kept,
            .stored = "BackColor Enabled BackStyle BorderStyle ForeColor Font WhichData Attivo "
                      "PortIP FormatDate FormatTime",
            .templateStore = {{"BackColor", S::Colour, 0xC0C0C0},
                              {"ForeColor", S::Colour, OleColor::ButtonText},
                              {"Font", S::Font, 975}},
            .insertBefore = {{"Enabled", S::Flag, true}},
            .resize = ResizeRule::Free,
            .requests = {.form = R::Never},
            .check = {.textId = 1628,
                      .rank = 9,
                      .serialTextId = 1629,
                      .serialMembers = "Etichetta TagString"},
            .plant = {1606, "openclock", "clock", false},
            // A gateway's clock: the one that shows and sets its gateway's time.
            .imports =
                {{15, 1606, 0, I::None, nullptr, -1, 0, "TagString", 30, {{"WhichData", 1}}}},
            .runAction = RunAction::Clock,
            .gatewayPort = GatewayPort::UntilOwn,
        },
        // The node of a new sensor, which shows light and presence.
        {
            .array = "LuxmetroW",
            .className = "Luxmetro",
            .family = F::Widget,
            .toolCode = 49,
            .limit = L::LightSensors,
            .listWord = "LUX",
            .listTextId = 1825,
            .kindTextId = 1825,
            .templateWidth = 600,
            .templateHeight = 600,
            .notesTooltips = "ToolTipText",
            .insertTool = "btSensorLux",
            .skinNode = "//synoptic/lux_presence_probe_KO_128",
            .treeListTextId = 1825,
            .run = RunKind::Luxmetro,
            // What a new sensor shows, by the entry of its drop-down; its skin
            // node follows.
            .runTool = RunTool::Kept,
            .dropDown = "PopupLux",
            .tools = {{"btLuxPres",
                       1915,
                       1918,
                       "luxpres",
                       51,
                       {{"ShowLux", S::Flag, true}, {"ShowPresence", S::Flag, true}}},
                      {"btLux",
                       1916,
                       1919,
                       "lux",
                       52,
                       {{"ShowLux", S::Flag, true}, {"ShowPresence", S::Flag, false}}},
                      {"btPres",
                       1917,
                       1920,
                       "pres",
                       53,
                       {{"ShowLux", S::Flag, false}, {"ShowPresence", S::Flag, true}}}},
            .stored = "LivelloZBL AddInterFaceZBL Etichetta Configuratore_A Configuratore_PL "
                      "Configuratore_G1 Configuratore_G2 Configuratore_G3 Gruppi MaskColor Font "
                      "SensorMode ShowLux ShowPresence",
            .storedLayout = "TipoIMM",
            .storedPictures = kFourPictures,
            .templateStore = {{"MaskColor", S::Colour, kMagenta}, {"Font", S::BoldFont, 600}},
            .insertBefore = {{"Etichetta", S::TextId, 1832}},
            .afterEntry = "LoadSkin",
            .resize = ResizeRule::SizeClass,
            .requests = {.form = R::EachWidget, .system = 1, .rank = 1, .reset = R::Send},
            .check = {.textId = 1825,
                      .rank = 3,
                      .byKind = true,
                      .marked = true,
                      .cloneMembers = "Configuratore_A Configuratore_PL ShowLux ShowPresence",
                      .cloneBusLevel = true,
                      .serialTextId = 1825,
                      .serialMembers = "Etichetta"},
            .plant = {1915, "luxpres", "luxpres", true},
            .imports = {{11, 1825, 0, I::Point, nullptr, -1, 51, kFrameLabel, 1024}},
            .runAction = RunAction::LightSensor,
            .oldGroups = true,
        },
        {
            .array = "LineW",
            .className = "Line",
            .family = F::Line,
            .toolCode = 1,
            .limit = L::Lines,
            .listWord = "Linea",
            .listTextId = 263,
            .kindTextId = 1609,
            .templateWidth = 0,
            .templateHeight = 0,
            .insertTool = "btLinea",
            .skinNode = "//synoptic/line",
            .treeListTextId = 208,
            .run = RunKind::Line,
            .stored = "X1 Y1 X2 Y2 BorderColor BorderWidth Visible",
            .resize = ResizeRule::Free,
        },
        {
            .array = "ShapeW",
            .className = "Shape",
            .family = F::Shape,
            .toolCode = 2,
            .limit = L::Shapes,
            .listWord = "Forma",
            .listTextId = 264,
            .kindTextId = 1610,
            .templateWidth = 0,
            .templateHeight = 0,
            .insertTool = "btForma",
            .skinNode = "//synoptic/shape",
            .treeListTextId = 206,
            .run = RunKind::Shape,
            .stored = CUSTOVAR_DRAWN_TEXT,
            .storedLink = "LinkItem",
            .resize = ResizeRule::Free,
        },
        {
            .array = "LabelW",
            .className = "Label",
            .family = F::Label,
            .toolCode = 3,
            .limit = L::Labels,
            .listWord = "Etichetta",
            .listTextId = 265,
            .kindTextId = 1611,
            .templateWidth = 0,
            .templateHeight = 0,
            .insertTool = "btLabel",
            .skinNode = "//synoptic/label",
            .treeListTextId = 205,
            .run = RunKind::Label,
            .stored = CUSTOVAR_DRAWN_TEXT " DataFIELD WordWrap",
            .storedLink = "LinkItem",
            .templateMembers = {{"Caption", S::TextId, 996}},
            .resize = ResizeRule::Free,
        },
        // Pictures take nothing from the skin.
        {
            .array = "imageW",
            .className = "Image",
            .family = F::Image,
            .toolCode = 4,
            .limit = L::Images,
            .listWord = "Immagine",
            .listTextId = 266,
            .kindTextId = 1612,
            .templateWidth = 0,
            .templateHeight = 0,
            .insertTool = "btImmagine",
            .treeListTextId = 207,
            .run = RunKind::Image,
            .stored = "BorderStyle Left Top Width Height Stretch ToolTipText Visible DataFIELD",
            .storedPictures = "DataFIELD",
            .storedLink = "DataMember",
            .resize = ResizeRule::Free,
        },
    }};
    return table;
}

// Searches the fixed table only, so it can be called without resolving the registrations. A kind
// registered from elsewhere is not found here, whatever its run value.
const ElementKind& kindOf(RunKind run)
{
    for (const ElementKind& k : elementKinds())
        if (k.run == run)
            return k;
    // The caller promises that a row with this value exists. With any other value the behaviour is
    // undefined, not a null or an exception, so a new RunKind needs its row in the table before it
    // is passed here.
    Q_UNREACHABLE();
}

// Turns the space-separated member lists of a kind into names, in the order written: "ToolTipText
// StopTooltip" gives two. Null and an empty text both give an empty list, so a caller that has to
// tell them apart must look at the pointer itself. Repeated spaces add no empty names.
QStringList kindWords(const char* text)
{
    return QString::fromLatin1(text ? text : "").split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// LimitKind::Count stands for "no limit of the program", and the kind's own number counts instead.
// Each row of the fixed table names a real limit.
int ElementKind::maximum() const
{
    // Read from the application state at each call and not kept, so a changed limit holds from the
    // next call on.
    return limit == LimitKind::Count ? ownMaximum : gl().limits.get(limit);
}

// Built from the fixed word of the kind and not from a text resource: index 3 of AttLuciW gives
// "Attuatore (3)" whatever the texts are. listText() is the counterpart that uses the resource.
QString ElementKind::listEntry(int index) const
{
    return QString::fromLatin1(listWord) + QStringLiteral(" (") + QString::number(index) +
           QLatin1Char(')');
}

// Takes its word from text listTextId and puts the index between hyphens: index 3 of AttLuciW
// gives text 250 followed by " -3-". The form differs from listEntry(), so the two cannot be
// compared with each other.
QString ElementKind::listText(int index) const
{
    return GetResString(listTextId) + QStringLiteral(" -") + QString::number(index) +
           QLatin1Char('-');
}

QStringList ElementKind::notesTooltipMembers() const
{
    return kindWords(notesTooltips);
}

// Sub-codes are numbered within one kind, so 51 finds "btLuxPres" on LuxmetroW and nothing on
// SendOpenW. Zero is a real sub-code there: on SendOpenW it finds "btOpenScenari". It must not be
// taken for "no entry"; that is what the null result says.
const KindToolEntry* ElementKind::toolOfSubCode(int subCode) const
{
    // Taken by reference because its address is returned. The pointer leads into the kind's own
    // list and is good as long as the kind is.
    for (const KindToolEntry& t : tools)
        if (t.subCode == subCode)
            return &t;
    return nullptr;
}

// Looks at the drop-down's entries only. The name of the kind's own button, insertTool, is not
// among them: "btOpen" gives null here, while kindByInsertTool() tests both.
const KindToolEntry* ElementKind::toolNamed(const QString& name) const
{
    for (const KindToolEntry& t : tools)
        if (name.compare(QLatin1String(t.tool), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

// These names and codes are reserved. plainToolRefusals() checks registered and test kinds against
// them, so a line added here can turn away a kind that was taken before.
std::span<const PlainTool> toolsOfNoKind()
{
    // Static storage is required: the returned span only points at the array, which would
    // otherwise be gone when the function returns.
    static constexpr PlainTool tools[] = {
        {"btPuntatore", 0},
        {"all", 5},
        {"receiver", 34},
        {"btCentrAI", 37},
    };
    return tools;
}

namespace {

// The insert tools of a kind: its face and its drop-down's entries.
QStringList insertToolsOf(const ElementKind& k)
{
    // insertTool is read through its pointer, so it must not be null; a kind without a button has
    // an empty text. That empty name is left out, or two kinds without a button would seem to
    // share a tool. SendOpenW gives ten names: "btOpen" and its nine entries.
    QStringList out;
    if (*k.insertTool)
        out << QLatin1String(k.insertTool);
    for (const KindToolEntry& t : k.tools)
        out << QLatin1String(t.tool);
    return out;
}

// A kind as a refusal names it: by its array and its class, which tell two
// kinds of the same array apart.
QString namedKind(const ElementKind& k)
{
    // For the light sensor this reads "LuxmetroW (class Luxmetro)". Both values go in by one arg()
    // call, so a "%" inside the first is not taken for the place of the second.
    return QStringLiteral("%1 (class %2)").arg(k.name(), QLatin1String(k.className));
}

// A refusal's line: the kind, what it repeats and whose that is.
QString refusalLine(const ElementKind& kind, const QString& what, const QString& whose)
{
    // A registered kind FooW of class Foo with tool code 31 gives "FooW (class Foo) is refused:
    // its tool code 31 is that of AttLuciW (class AttLuciZBL30), a kind of the first release".
    return QStringLiteral("%1 is refused: its %2 is that of %3").arg(namedKind(kind), what, whose);
}

// What the kind repeats of the tools that make no kind, one line each. A
// tool code of 0 or below makes nothing.
QStringList plainToolRefusals(const ElementKind& kind)
{
    // An empty result means that the kind repeats none of them. Code and name are tested apart, so
    // a kind with code 34 and an insert tool "Receiver" gets two lines for the one tool.
    QStringList out;
    const QStringList tools = insertToolsOf(kind);
    for (const PlainTool& t : toolsOfNoKind()) {
        const QString whose =
            QStringLiteral("the tool \"%1\", which makes no kind").arg(QLatin1String(t.tool));
        // Without the first test a kind that has no tool, with code 0, would clash with
        // "btPuntatore", whose code is 0 as well.
        if (kind.toolCode > 0 && kind.toolCode == t.code)
            out << refusalLine(kind, QStringLiteral("tool code %1").arg(kind.toolCode), whose);
        if (tools.contains(QLatin1String(t.tool), Qt::CaseInsensitive))
            out << refusalLine(kind, QStringLiteral("insert tool \"%1\"").arg(QLatin1String(t.tool)),
                               whose);
    }
    return out;
}

// What the kind repeats of the others, one line each; whose names the other
// kind of a line. Two kinds without a tool never clash by their codes.
QStringList refusalsOf(const ElementKind& kind, const QVector<const ElementKind*>& others,
                       const std::function<QString(const ElementKind&)>& whose)
{
    // The comparison is symmetric: if one kind repeats something of another, the reverse check
    // finds the same. resolveKinds() relies on this to refuse both of two clashing registrations.
    QStringList out;
    const QStringList tools = insertToolsOf(kind);
    // Takes plain C strings, and neither may be null. Case is ignored here because the look-ups
    // ignore it: kinds "AbcW" and "abcw" would have the same hash key, and one would hide the
    // other.
    const auto same = [](const char* a, const char* b) {
        return QString::fromLatin1(a).compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
    };
    for (const ElementKind* other : others) {
        // Lets the caller pass a list that contains the kind itself. It goes by address, so two
        // separate objects with the same contents do clash.
        if (other == &kind)
            continue;
        // Worded by the caller, which knows what group the list is: a first kind, another
        // registration, a kind of the program or one of a test.
        const QString theirs = whose(*other);
        if (same(kind.array, other->array))
            out << refusalLine(kind, QStringLiteral("array \"%1\"").arg(kind.name()), theirs);
        if (same(kind.className, other->className))
            out << refusalLine(
                kind, QStringLiteral("class \"%1\"").arg(QLatin1String(kind.className)), theirs);
        // Codes of 0 and below are shared freely, since kindByToolCode() never looks them up.
        if (kind.toolCode > 0 && kind.toolCode == other->toolCode)
            out << refusalLine(kind, QStringLiteral("tool code %1").arg(kind.toolCode), theirs);
        const QStringList otherTools = insertToolsOf(*other);
        // One line for each shared name, so two kinds that have three tools in common give three
        // lines. A button of one may clash with a drop-down entry of the other, as both are in the
        // lists.
        for (const QString& tool : tools)
            if (otherTools.contains(tool, Qt::CaseInsensitive))
                out << refusalLine(kind, QStringLiteral("insert tool \"%1\"").arg(tool), theirs);
    }
    return out;
}

QString firstKind(const ElementKind& k)
{
    return namedKind(k) + QStringLiteral(", a kind of the first release");
}

} // namespace

// Works from its argument and the fixed tables alone and changes no shared state, so it can be
// called while added() is still being built. A kind is taken only if it repeats nothing of the
// plain tools, the first kinds or any other registration. Of two registrations that clash neither
// wins, which keeps the result free of the order in which they arrived.
ResolvedKinds resolveKinds(const QVector<const ElementKind*>& registered)
{
    // By array and class, whatever order the registrations ran in: the
    // kinds taken come after the first ones in that order, and the lines
    // follow it.
    QVector<const ElementKind*> added;
    // Nulls are dropped, and a kind registered twice counts once, so it does not appear twice
    // among those taken. The local list hides the function added() of the same name, which must
    // not be called from here.
    for (const ElementKind* k : registered)
        if (k && !added.contains(k))
            added.append(k);
    // Array and class are lowered as in the clash test. The tool code comes last and orders only
    // kinds that agree in both names; those refuse each other anyway, so it affects the order of
    // the lines and not what is taken.
    const auto key = [](const ElementKind* k) {
        return std::make_tuple(k->name().toLower(), QString::fromLatin1(k->className).toLower(),
                               k->toolCode);
    };
    // Stable, so kinds with fully equal keys keep the order they were registered in.
    std::stable_sort(added.begin(), added.end(),
                     [&](const ElementKind* x, const ElementKind* y) { return key(x) < key(y); });
    QVector<const ElementKind*> first;
    for (const ElementKind& k : elementKinds())
        first.append(&k);
    ResolvedKinds out;
    // Each kind is checked against the whole list, including kinds that are refused themselves. If
    // A repeats the tool code of a first kind and B repeats only the array of A, both are refused.
    // Checking against the kinds taken so far would make the outcome depend on the order.
    for (const ElementKind* k : added) {
        QStringList lines = plainToolRefusals(*k);
        lines += refusalsOf(*k, first, firstKind);
        // The wording holds for every line made here: the other kind is in the same list, and its
        // own turn finds the same clash from its side.
        lines += refusalsOf(*k, added, [](const ElementKind& other) {
            return namedKind(other) + QStringLiteral(", which is refused too");
        });
        // A single line is enough to keep a kind out. All its lines are still collected, so one
        // run shows everything that has to be changed.
        if (lines.isEmpty())
            out.taken.append(k);
        out.refusals += lines;
    }
    return out;
}

// Meant for static objects: it runs before main and so must not look up kinds itself, which would
// resolve them before later registrations are in. No clash is reported at this point; an accepted
// registration may still be refused when the kinds are resolved.
KindRegistration::KindRegistration(const ElementKind& kind, void (*parts)())
{
    Registrations& r = registrations();
    if (!r.resolved) {
        // Keeps the address of the kind and the function, not a copy of the kind, so passing a
        // temporary would leave a dangling pointer.
        r.made.push_back({&kind, parts});
        return;
    }
    // Only a registration that runs before the first look-up of a kind is
    // resolved with the others.
    const QString line =
        namedKind(kind) + QStringLiteral(" is refused: it registered after the kinds were resolved");
    qWarning().noquote() << line;
    // The kind enters neither the list nor the hashes, and its parts are not called. The line goes
    // into the same list as the other refusals, so kindRefusals() shows it also to a caller that
    // already holds the reference.
    added().refusals << line;
}

// The first call resolves the kinds if no look-up has done so yet. The reference is to the live
// list; refusals by addTestOnlyKind() are not in it, since that function returns its own.
const QStringList& kindRefusals()
{
    return added().refusals;
}

// The table's rows in their order, then the registered kinds sorted by array, class and tool code.
// Kinds of tests are left out; allKinds() has them. As with the other look-ups, a first call from
// a static constructor would close the queue too early.
const QVector<const ElementKind*>& programKinds()
{
    return added().program;
}

// Returns a list of its own, so adding or removing test kinds while a caller walks it does not
// disturb the walk. The order is table, registered, tests, and the look-ups by tool search in that
// order.
QVector<const ElementKind*> allKinds()
{
    QVector<const ElementKind*> out = programKinds();
    for (const ElementKind* k : added().testOnly)
        out.append(k);
    return out;
}

// Null when no kind has this array. A test's kind cannot hide one of the program, both because the
// hash is asked first and because addTestOnlyKind() refuses a repeated array.
const ElementKind* kindByArray(const QString& name)
{
    const AddedKinds& a = added();
    // value() gives a null pointer for a missing key, so one look-up both tests and fetches, and a
    // miss goes on to the tests' kinds.
    if (const ElementKind* k = a.byArray.value(name.toLower()))
        return k;
    for (const ElementKind* k : a.testOnly)
        if (name.compare(QLatin1String(k->array), Qt::CaseInsensitive) == 0)
            return k;
    return nullptr;
}

// An empty result means that the kind can now be looked up; otherwise the lines say what it
// repeats and nothing was added. Only the address is kept, so the kind has to live until
// removeTestOnlyKinds(). Unlike a registration this works after the resolution, runs no parts and
// prints no warning.
QStringList addTestOnlyKind(const ElementKind& kind)
{
    AddedKinds& a = added();
    // Adding the same object again changes nothing and counts as success. Without this the list
    // would hold it twice, because the clash test skips a kind's own address and would not notice.
    if (std::find(a.testOnly.begin(), a.testOnly.end(), &kind) != a.testOnly.end())
        return {};
    // The program's list is cut in two only so that the lines can say whose the repeated thing is;
    // together the halves cover all of it.
    const QVector<const ElementKind*> first = a.program.mid(0, kElementKindCount);
    const QVector<const ElementKind*> program = a.program.mid(kElementKindCount);
    QStringList refusals = plainToolRefusals(kind);
    refusals += refusalsOf(kind, first, firstKind);
    refusals += refusalsOf(kind, program, [](const ElementKind& other) {
        return namedKind(other) + QStringLiteral(", a kind added to the program");
    });
    // A copy in the container type that refusalsOf() takes. Kinds of tests have to differ from
    // each other too, or the later one could never be found by the shared name.
    const QVector<const ElementKind*> tests(a.testOnly.begin(), a.testOnly.end());
    refusals += refusalsOf(kind, tests, [](const ElementKind& other) {
        return namedKind(other) + QStringLiteral(", a test's own kind");
    });
    if (refusals.isEmpty())
        a.testOnly.push_back(&kind);
    return refusals;
}

// Enough to undo addTestOnlyKind(), which writes nowhere else. The program's kinds, both hashes
// and the recorded refusals stay. Call it before the added kinds are destroyed, or the look-ups
// would read dead objects.
void removeTestOnlyKinds()
{
    added().testOnly.clear();
}

// The counterpart of kindByArray() for the class name. The two names often differ: "AttLuciZBL30"
// is found here and "AttLuciW" there, while CentraleAILNK uses one word for both.
const ElementKind* kindByClass(const QString& className)
{
    const AddedKinds& a = added();
    if (const ElementKind* k = a.byClass.value(className.toLower()))
        return k;
    for (const ElementKind* k : a.testOnly)
        if (className.compare(QLatin1String(k->className), Qt::CaseInsensitive) == 0)
            return k;
    return nullptr;
}

// Null also for 5, 34 and 37, which are tools but make no kind. InsertLimitText relies on that
// null and takes their limits from kExtraLimits.
const ElementKind* kindByToolCode(int toolCode)
{
    // Codes of 0 and below may be shared by several kinds without a tool, so the search would
    // return whichever comes first.
    if (toolCode <= 0)
        return nullptr; // the pointer makes nothing
    for (const ElementKind* k : allKinds())
        if (k->toolCode == toolCode)
            return k;
    return nullptr;
}

// Finds the kind by its button or by an entry of its drop-down: both "btSensorLux" and "btPres"
// give LuxmetroW. The result does not tell which matched; toolNamed() on the kind finds the entry,
// with its sub-code and settings. Tools that make no kind, such as "btPuntatore", give null.
const ElementKind* kindByInsertTool(const QString& tool)
{
    // A kind without a button has an empty insertTool, and an empty name would match it.
    if (tool.isEmpty())
        return nullptr;
    for (const ElementKind* k : allKinds())
        if (tool.compare(QLatin1String(k->insertTool), Qt::CaseInsensitive) == 0 ||
            k->toolNamed(tool))
            return k;
    return nullptr;
}

// Indices start at 1, so 0 is free to mean that none is left, also when max is 0 or less. Gaps are
// filled first: with max 5 and 1, 2 and 4 loaded the result is 3. loaded is asked in rising order
// and no further than the first free index.
int FirstFreeIndex(int max, const std::function<bool(int)>& loaded)
{
    for (int i = 1; i <= max; ++i)
        if (!loaded(i))
            return i;
    return 0;
}

// Fills text 300 with the sheet's caption for "%1", the maximum for "%2" and the name of the kind
// for "%3". For a code that neither a kind nor kExtraLimits knows, the caption is still filled in
// and the other two marks stay as written.
QString InsertLimitText(int objRef, const QString& sheetCaption)
{
    int maximum = 0;
    // Zero doubles as "code unknown" below, so a kind needs a kindTextId other than 0 for its
    // maximum and name to appear in the message.
    int textId = 0;
    if (const ElementKind* k = kindByToolCode(objRef)) {
        maximum = k->maximum();
        textId = k->kindTextId;
    }
    for (const ExtraLimit& e : kExtraLimits)
        if (e.objRef == objRef) {
            // Codes 5, 34 and 37 found no kind above, so for them both values are still 0 here.
            // With 34 the maximum becomes that of Receivers and the name text 1616.
            maximum = gl().limits.get(e.limit);
            textId = e.kindTextId;
        }
    // One pass over the text, so that a caption holding "%2" stays as it is.
    const QString text = GetResString(300);
    // Collects the result while text is only read. Chained replacements would search the inserted
    // caption again, and so would arg() called once per value.
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        // The character after a "%", or a null character when this is not a "%" or nothing
        // follows. A "%" at the very end is thus copied as it is, without reading past the text. A
        // doubled "%" is no escape: "%%1" gives "%" and then the caption.
        const QChar c = i + 1 < text.size() && text[i] == QLatin1Char('%') ? text[i + 1] : QChar();
        if (c == QLatin1Char('1')) {
            // The caption goes through ShownText::name() first and is not appended raw, unlike the
            // maximum and the name, which come from the program itself.
            out += ShownText::name(sheetCaption);
        } else if (c == QLatin1Char('2') && textId) {
            out += QString::number(maximum);
        } else if (c == QLatin1Char('3') && textId) {
            out += GetResString(textId);
        } else {
            // One character is copied and the step below is left out, so a "%" with an unknown
            // digit keeps both characters: the digit is copied on the next turn.
            out += text[i];
            continue;
        }
        // Steps over the digit of a mark just filled in. With "%2 x" and a maximum of 20 the loop
        // writes "20" at position 0 and goes on at position 2, the space; without this step the
        // "2" would follow as text.
        ++i;
    }
    return out;
}

namespace {

// The bound for a member's text, and whether a longer text may be shortened to it. The two are
// read apart, by textBoundOf() and textIsCut(), and this code does no shortening itself.
struct MemberBound
{
    int bound;
    bool cut;
};

// Built at the first call and then only read. It goes by member name alone and not by kind, so one
// entry covers every kind that has a member of that name.
const QHash<QString, MemberBound>& memberBounds()
{
    static const QHash<QString, MemberBound> bounds = [] {
        QHash<QString, MemberBound> b;
        auto add = [&b](const char* names, int bound, bool cut) {
            // The split keeps empty parts, unlike kindWords(), so the names must be parted by
            // exactly one space or an empty name would be stored. A name listed twice keeps its
            // last entry.
            for (const QString& n : QString::fromLatin1(names).split(QLatin1Char(' ')))
                b.insert(n.toLower(), {bound, cut});
        };
        // Text meant to be read may be shortened and still serve. The members added with false are
        // different: a part of an address or a password is another value, not a shorter form of
        // it.
        add("Etichetta CaptionUp CaptionDown", TextBounds::Caption, true);
        add("Caption", TextBounds::DrawnText, true);
        add("TagString ToolTipText ToolTipTextUp ToolTipTextDown StopTooltip", TextBounds::Notes,
            true);
        // The frames in the table, such as "*1*0*0##", end in "##"; a shortened one would lose
        // that end, so these are not marked for cutting.
        add("OPENCMDUp OPENCMDdwn", TextBounds::Frames, false);
        add("ServerIp", TextBounds::Address, false);
        add("PwdOpen", TextBounds::Password, false);
        return b;
    }();
    return bounds;
}

} // namespace

// A member without an entry, such as PortIp, gets the general bound TextBounds::Value, so the
// result is always usable and an unknown name is no error. Case does not matter.
int textBoundOf(const QString& member)
{
    const auto it = memberBounds().constFind(member.toLower());
    return it == memberBounds().constEnd() ? TextBounds::Value : it->bound;
}

// False for a member without an entry, although textBoundOf() still gives a bound for it. A new
// member whose text may be shortened therefore has to be listed in memberBounds().
bool textIsCut(const QString& member)
{
    const auto it = memberBounds().constFind(member.toLower());
    return it != memberBounds().constEnd() && it->cut;
}
