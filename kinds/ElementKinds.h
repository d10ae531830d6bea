#pragma once

#include "app/Limits.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>
#include <initializer_list>
#include <span>

// What an element of a sheet is drawn as.
enum class ElementFamily
{
    Widget,
    Line,
    Shape,
    Label,
    Image
};

// The kinds of the program's first release by identity, for the code that
// treats one of them in a way of its own. A kind added later has none
// (None): every layer finds what it needs of it in its row.
enum class RunKind
{
    None,
    ComandoZBL30,
    AttLuciZBL30,
    MovimentatoreZBL30,
    WSData,
    ElettroDLNK,
    CameraLNK,
    CentraleAILNK,
    PPTSTAT,
    SendOpen,
    Ampli,
    Sorgente,
    CentraleT,
    Sonda,
    OpenClock,
    Luxmetro,
    Label,
    Shape,
    Image,
    Line,
};

// A value a kind gives a member or a store key of its new elements.
struct KindSetting
{
    enum How
    {
        Text,          // text
        TextId,        // the language pack's text `number`
        Flag,          // a Boolean: number != 0
        Number,        // the whole number
        Colour,        // a colour (0xBBGGRR)
        Font,          // Tahoma of `number` hundredths of a point
        BoldFont,      // the same, bold
        NumberedLabel, // "<text number> <sheet>-<index>"
    };
    const char* member;
    How how;
    long long number = 0;
    const char* text = nullptr;
};
using KindSettings = std::initializer_list<KindSetting>;

// An insert tool of a kind whose tool is a split button: an entry of its
// drop-down, with the sub-code it sets and the settings a new element takes.
struct KindToolEntry
{
    const char* tool;
    int captionId;
    int toolTipId; // 0: none
    const char* imageKey;
    int subCode;
    KindSettings settings = {};
    bool buildingOnly = false; // offered only where the product's target is a building
};

// What run mode does with the kind's insert tool in the design band.
enum class RunTool
{
    HiddenDisabled, // hidden and disabled, shown and enabled again in design mode
    Hidden,         // hidden, shown again in design mode
    Kept,           // left as it is
};

// How a press of the handles resizes an element of the kind.
enum class ResizeRule
{
    Unset,     // not stated (the guard test fails on it); resized freely
    Free,      // any size
    SizeClass, // only in its free size class (TipoIMM 4)
};

// The alarm records a sheet keeps of an element's events.
struct KindAlarms
{
    enum Follow
    {
        None,
        Plain, // RaiseAllarm of seven arguments: one record per start and end
        Unit,  // the burglar-alarm unit's RaiseAllarm of eight, with its own identifiers
    } follow = None;
    int closeLevel = 3;        // the level of a closing record
    bool stateChanges = false; // ChangeStato(int) opens and closes a record too
    bool masterOnly = false;   // only a widget marked master (IsMasterAllarm -1) records
};

// How the state update asks the kind's widgets for their state.
struct KindRequests
{
    enum Form
    {
        Unset,         // not stated (the guard test fails on it); never asked
        Never,         // the kind shows no state of the bus
        LightPoint,    // its system's one request, and point to point while unknown (status 3)
        EachWidget,    // every widget on its own: VerStato(send, step, object)
        SystemRequest, // the system's one request (systemCode) when any widget is there
        FirstUnit,     // the first widget only, with the counters as its members
        ZoneRole,      // one widget per zone and role
    } form = Unset;
    int system = 0;           // the system it belongs to (StateRequests::System)
    int systemCode = 0;       // SystemRequest: the system's request code
    bool countsSystem = true; // its widgets bring its system into the update
    int rank = 0;             // EachWidget: its place among its system's kinds
    enum Reset
    {
        NoReset,             // nothing to show before a state comes
        WhereStepObjectSend, // VerStato(where, step, object, false)
        Send,                // VerStato(false)
        MediumSend,          // VerStato(2, false)
    } reset = NoReset;
};

// What the project check and the link-medium check read of the kind.
struct KindChecks
{
    int textId = 0;      // the kind's text in the findings; 0: not checked (the guard fails)
    int rank = 0;        // its place in the first pass
    bool byKind = false; // the first pass walks it over every sheet before the others
    bool marked = false; // carries IsMasterAllarm
    // The members that make two widgets the same device (blank-separated);
    // nullptr: no clone search.
    const char* cloneMembers = nullptr;
    bool cloneBusLevel = false;         // the bus level and interface too
    bool cloneLocalNetworkOnly = false; // searched only on a local network
    // The serial link lists the widget (text and the members naming it,
    // the first it has); 0: not listed.
    int serialTextId = 0;
    const char* serialMembers = "";
};

// The plant-window entry of the kind.
struct KindPlant
{
    int textId = 0;
    const char* picture = nullptr; // the node picture's key
    const char* icon = nullptr;    // the program icon drawn for that key
    bool addressSuffix = false;    // " A=… PL=…" after the text
};

// How a plant document's object becomes a widget of the kind.
struct KindImport
{
    enum Address
    {
        None,   // no address; an address given is passed over
        Point,  // "A.PL": ambient and light point, each 0 to 15 (Configuratore_A, _PL)
        Number, // a whole number, written to one member whose setter decides what it takes
        Zone,   // "Z" or "Z.S": a thermoregulation zone 1 to 99 (Configuratore_ZA, _ZB: its
                // two digits) and, for a slave probe, its number 1 to 8 (Configuratore_MOD 1, _SLA)
        Frame,  // the frames a frame button sends (OPENCMDdwn), as its editor's custom tab takes
                // them
    };
    struct Preset
    {
        const char* member;
        int value;
    };
    int code;          // the kind number of the documents
    int nameTextId;    // the kind's name
    int variantTextId; // a second word of the name (0: none)
    Address address;
    const char* numberMember; // Number: the member that takes it
    int attMode;              // the light actuator's AttMode; -1: not set
    int subCode;              // the insert tool's sub-code whose settings a new widget takes
    const char* labelMembers; // the members the label is written to, the first the one shown
    int labelMaximum;         // characters the label keeps
    std::initializer_list<Preset> presets = {}; // written after the insertion's settings
};

// What a run-mode click on a widget of the kind opens.
enum class RunAction
{
    None,
    AlarmUnit,
    Load,
    GatewayPanel,
    ThermoUnit,
    Probe,
    Source,
    Camera,
    Clock,
    LightSensor
};

// The descriptor of an element kind, one control array of a sheet: the one
// row of plain facts every layer looks up about the kind. What the layers
// above own (property sheet, picture slots, clipboard block, plant-window
// entry) they register for the kind's row (kinds/KindParts.h).
// How an element's own port reaches its gateway's record in the run start:
// not at all; as the port the user set; or only until an element of the
// first sort is met (a port the element keeps at its default).
enum class GatewayPort
{
    None,
    Own,
    UntilOwn
};

struct ElementKind
{
    const char* array;     // the control array's name ("AttLuciW")
    const char* className; // the class of its elements ("AttLuciZBL30")
    ElementFamily family;
    int toolCode;         // the insert or drawing tool that makes it
    LimitKind limit;      // its per-sheet maximum (LimitKind::Count: ownMaximum)
    const char* listWord; // the fixed word of the property window's object list
    int listTextId;       // the localised word of the text list
    int kindTextId;       // the kind's name in text 300
    int templateWidth;    // twips
    int templateHeight;
    // The tooltip members that show the kind's notes (TagString), in the
    // order they are written; blank-separated, empty for none.
    const char* notesTooltips = "";
    // The tool of the factory layout that inserts or draws it (a split
    // button where its drop-down chooses among several ways).
    const char* insertTool = "";
    // Its node in the skin descriptor ("//synoptic/actuator"); empty: none.
    const char* skinNode = "";
    // The localised word of the object lists when the sheet tree shows the
    // element's sheet (the word and the index: "Actuator -3-").
    int treeListTextId = 0;
    // The kind of the first release it is; None for a kind added later.
    RunKind run = RunKind::None;
    int ownMaximum = 0;

    // The split button's drop-down band and its entries; none for a plain
    // tool. The toolbar's face shows the entry chosen last; with menuFace
    // the Insert menu's face does too, else it takes the entry's picture.
    RunTool runTool = RunTool::HiddenDisabled;
    bool toolShownAtStart = false; // shown at the start whatever the layout says
    const char* dropDown = nullptr;
    bool menuFace = false;
    std::initializer_list<KindToolEntry> tools = {};

    // The members the project keeps, in the order they are written and set
    // back (blank-separated). A widget's begin with its place and its
    // gateway (kinds/ElementKinds.cpp), then `stored`, then `storedLayout`
    // (the size and the mode), then the pictures.
    const char* stored = "";
    const char* storedLayout = "";
    const char* storedPictures = "";
    const char* storedLink = ""; // the member written as the record's link
    // What the widget's store writes or its clipboard copy carries that the
    // project does not keep (store keys and members, blank-separated).
    const char* unstored = "";

    // Insertion: the template's store and members, the settings before and
    // after the new widget is shown, those of a tool entry's sub-code
    // missing from `tools`, the method called after a tool entry's
    // settings, and whether a new one is two grid cells square.
    KindSettings templateStore = {};
    KindSettings templateMembers = {};
    KindSettings insertBefore = {};
    KindSettings insertAfter = {};
    KindSettings insertWithoutEntry = {};
    const char* afterEntry = nullptr;
    bool gridSquare = false;

    ResizeRule resize = ResizeRule::Unset;
    KindAlarms alarms = {};
    KindRequests requests = {};
    KindChecks check = {};
    KindPlant plant = {};
    std::initializer_list<KindImport> imports = {};
    RunAction runAction = RunAction::None;
    // Picture members the template starts empty, so that a new element
    // shows the skin's picture until one is chosen.
    const char* preloadedPictures = "";
    // Its groups may be stored the old way (Configuratore_G1 to _G3).
    bool oldGroups = false;
    // The events a moving element forwards to the sheet (blank-separated
    // signals); nullptr for the kinds' usual ones (MouseDown, MouseMove,
    // MouseUp, Click).
    const char* downEvents = nullptr;
    const char* moveEvents = nullptr;
    const char* upEvents = nullptr;
    const char* clickEvents = nullptr;
    bool noDropPointer = false;
    // What its `PortIp` does to its gateway's port in the run start.
    GatewayPort gatewayPort = GatewayPort::None;

    QString name() const { return QString::fromLatin1(array); }
    bool isWidget() const { return family == ElementFamily::Widget; }
    // The current per-sheet maximum (capacity limits).
    int maximum() const;
    // "Attuatore (3)": the fixed word, a blank and the index in brackets.
    QString listEntry(int index) const;
    // "Actuator -3-": the localised word, a blank, the index between hyphens.
    QString listText(int index) const;
    QStringList notesTooltipMembers() const;
    // The tool entry of a sub-code, or of a tool name; nullptr when none.
    const KindToolEntry* toolOfSubCode(int subCode) const;
    const KindToolEntry* toolNamed(const QString& name) const;
};

// Blank-separated words as a list.
QStringList kindWords(const char* text);

constexpr int kElementKindCount = 19;

// The kinds of the program's first release, in the one order that every
// walk over the arrays of a sheet uses: the fifteen widget arrays, then
// lines, shapes, labels and pictures.
const std::array<ElementKind, kElementKindCount>& elementKinds();
// The row of a first-release kind.
const ElementKind& kindOf(RunKind run);

// A tool that sets a tool code without making a kind of its own (the
// pointer's code is 0). No kind may take its code or its name.
struct PlainTool
{
    const char* tool;
    int code;
};
std::span<const PlainTool> toolsOfNoKind();

// A kind added to the program beside the first ones, registered once at
// start by its own file (a static KindRegistration, see docs/ARCHITECTURE.md
// "Adding a widget kind"): found by its array, class and tools as the first
// ones are, walked after them. The row must live as long as the program.
// The registrations only note the kinds; they are resolved once, at the
// first look-up of a kind, after every registration of the start has run
// (as a plugin manager resolves its plugins once it has loaded them all),
// so that which kinds the program takes does not hang on the order the
// linker gives their files. A registration after that is refused.
struct KindRegistration
{
    // Notes the kind and the function registering its parts, which runs at
    // the resolution for a kind taken.
    explicit KindRegistration(const ElementKind& kind, void (*parts)() = nullptr);
};
// The resolution of the kinds registered: a kind whose array or class
// (letter case ignored), tool code or one of whose insert tools (its face
// and its drop-down's entries) a first kind has, or a tool that makes no
// kind, is refused; of two added kinds that share one, both are. Each
// refusal is one line naming both kinds by array and class and the value
// ("ChimeW (class Chime) is refused: its tool code 42 is that of PPTSTATW
// (class PPTSTAT), a kind of the first release"). The kinds taken, by array
// and class whatever the order given, and the refusals in that order.
struct ResolvedKinds
{
    QVector<const ElementKind*> taken;
    QStringList refusals;
};
ResolvedKinds resolveKinds(const QVector<const ElementKind*>& registered);
// What the resolution of the start refused, one line each, also said on the
// error output; none when every kind registered was taken.
const QStringList& kindRefusals();
// Every kind of the program: the first ones, then those added.
const QVector<const ElementKind*>& programKinds();
// Every kind the sheets know: the program's, then a test's own.
QVector<const ElementKind*> allKinds();

// By array name, letter case ignored; nullptr when there is none.
const ElementKind* kindByArray(const QString& name);
// Kinds of a test's own, beyond the program's: found by array name, class
// and on every sheet as the program's are, never in elementKinds() or
// programKinds(). The caller keeps each alive until they are removed. One
// that repeats another kind's (the program's or the test's) is refused as
// the resolution refuses a kind: the refusals, none when it is added (a
// test's kind added later is refused, the one added before stays).
[[nodiscard]] QStringList addTestOnlyKind(const ElementKind& kind);
void removeTestOnlyKinds();
// By class name, letter case ignored; nullptr when there is none.
const ElementKind* kindByClass(const QString& className);
// The kind a tool code makes; nullptr for codes that make nothing.
const ElementKind* kindByToolCode(int toolCode);
// The kind an insert tool (its face or an entry of its drop-down) makes,
// letter case ignored; nullptr for any other tool.
const ElementKind* kindByInsertTool(const QString& tool);

// The lowest index from 1 to max for which loaded() is false; 0 when every
// index up to max is taken.
int FirstFreeIndex(int max, const std::function<bool(int)>& loaded);

// The most characters a member's text of an element may hold, by the
// member's name (letter case ignored; TextBounds): a label or caption, the
// text of a drawn label, notes or a tool tip, frames, a gateway's address or
// password, any other value.
int textBoundOf(const QString& member);
// Whether a text past the member's bound is cut to it (a text shown); the
// others are left out, as cut they would mean another thing.
bool textIsCut(const QString& member);

// Text 300 for a kind whose per-sheet maximum is reached: %1 the sheet's
// caption, %2 the maximum, %3 the kind's name. objRef is the tool code of
// the kind; a code without a kind leaves %2 and %3 in the text.
QString InsertLimitText(int objRef, const QString& sheetCaption);
