/*
 * Runs one step of a programme choice, with lcView picking the skin and lcSubMenu the command that
 * confirming sends. LoadView fills the captions and grids, and they then hold the user's input:
 * step() changes them while a button is held, and confirm() reads them back and calls the
 * console's unit. From the choice view, next() has the console open another window in this one's
 * place. CloseMe resets the console's buttons and table entry before unload(), which hides the
 * window and defers its deletion.
 */
#include "consoles/thermo/frmRegT.h"

#include "app/Texts.h"
#include "consoles/ConsoleHost.h"
#include "consoles/thermo/frmCentraleT.h"
#include "platform/FlexGrid.h"
#include "platform/MsgBoxEx.h"
#include "platform/SMButton.h"
#include "platform/TextNumber.h"
#include "widgets/thermo/CentraleT.h"

using namespace ThermoConsoleText;

namespace {

// Object ids of the skin controls. A view's skin need not have them all, so lookups by id are
// tested for null. ChoiceGrid serves both the choice view and the end-date view.
enum : int
{
    CloseButton = 1,
    ScrollUp = 15,
    ScrollDown = 16,
    ProgrammeButton = 45,
    ManualButton = 46,
    NextButton = 56,
    ConfirmButton = 57,
    SetPointDown = 69,
    SetPointUp = 70,
    SetPointText = 117,
    EndDateTitle = 119,
    EndDateNote = 120,
    ListTitle = 121,
    ChooseTitle = 122,
    DayText = 123,
    MonthText = 124,
    YearText = 125,
    HourText = 126,
    MinuteText = 127,
    ManualTitle = 132,
    ChoiceGrid = 412,
    ProgrammeGrid = 417,
};

// The actions (lcSubMenu).
enum : int
{
    // These values also come from the row data of the choice grid, as next() reads them. Holiday
    // sends RunProgrammFestive and Holidays sends RunProgrammVacation, though both use the
    // end-date view. A value outside the four falls to the manual set point in confirm().
    Holiday = 1,
    Weekly = 2,
    Scenario = 3,
    Holidays = 4,
};

const char* nodeOf(int view)
{
    switch (view) {
    case frmRegT::Choose:
        return "//synoptic/thermo_console/choose_program_window";
    case frmRegT::EndDate:
        return "//synoptic/thermo_console/config_holy_day_program_window";
    case frmRegT::List:
        return "//synoptic/thermo_console/config_weekly_program_window";
    case frmRegT::Manual:
        return "//synoptic/thermo_console/config_manual_program_window";
    default:
        return nullptr;
    }
}

// A held button steps again after 400 ms, then every 100 ms.
constexpr int kRepeatWaitMs = 400;
constexpr int kRepeatMs = 100;

// One clock shared by all windows: LoadView derives the proposed end date from it and confirm()
// checks the entered date against it, so both follow a clock replaced by setClock.
std::function<QDateTime()>& nowClock()
{
    static std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    return now;
}

QString twoDigits(int v)
{
    // Pads but never cuts: 7 becomes "07" and 123 stays "123". The year is therefore reduced with
    // % 100 before it gets here.
    return QString::number(v).rightJustified(2, QLatin1Char('0'));
}

QString setPointCaption(double t)
{
    return GetResString(1505).replace(QLatin1String("%1"), setPointText(t));
}

// Gives 0 without a grid, a current row or row data, so callers can treat 0 as no choice.
int currentRowData(const FlexGrid* g)
{
    return g && g->Row() >= 0 ? g->RowData(g->Row()).toInt() : 0;
}

} // namespace

void frmRegT::setClock(std::function<QDateTime()> now)
{
    // An empty function restores the system clock, so the stored one can always be called.
    nowClock() = now ? std::move(now) : [] { return QDateTime::currentDateTime(); };
}

// The skin node is left empty because the view isn't known yet; lcView and lcSubMenu must be set
// before LoadView, which picks the node and the contents from them.
frmRegT::frmRegT(frmCentraleT& console)
    : SlotSideWindow(console, QStringLiteral("frmRegT"), QString(), /*clearsOnDeactivate*/ true),
      m_owner(console), m_repeat(kRepeatWaitMs, kRepeatWaitMs, kRepeatMs)
{
    addSkinArrays();
    lcSubMenu = 0;
    lcNotActivate = true;
    setOwnerWindow(console.host().mainWindow());
}

frmRegT::~frmRegT() = default;

QString frmRegT::caption(int objectId) const
{
    const QWidget* w = control(objectId);
    return w ? w->property("Caption").toString() : QString();
}

void frmRegT::setCaption(int objectId, const QString& text)
{
    if (QWidget* w = control(objectId))
        w->setProperty("Caption", text);
}

// Fills the rows the grid already has and hides the spare ones: with 8 rows and 5 entries, rows 5
// to 7 are hidden; with 10 entries, the last 2 are not listed. The result tells whether a filled
// row lies out of view, not whether entries were left out.
bool frmRegT::fillList(FlexGrid* g, const QVector<ListEntry>& entries)
{
    if (!g)
        return false;
    bool overflow = false;
    // As many entries as the skin gives the grid rows.
    for (int i = 0; i < g->Rows(); ++i) {
        if (i < entries.size()) {
            g->setTextMatrix(i, 0, entries[i].text);
            g->setRowData(i, entries[i].rowData);
            g->setRowHidden(i, false);
            if (!rowInView(g, i))
                overflow = true;
        } else {
            g->setRowHidden(i, true);
        }
    }
    // Selects the first row, so confirming without a click still has a choice to read.
    if (!entries.isEmpty() && g->Rows() > 0)
        g->setCurrentCell(0, 0);
    return overflow;
}

void frmRegT::LoadView()
{
    const char* node = nodeOf(lcView);
    if (node) {
        setSkinNode(QLatin1String(node));
        LoadSkin();
        connectSkinButtons();
        if (SkinControlArray* buttons = controlArray(QStringLiteral("smbutton")))
            for (int i : buttons->indexes())
                if (auto* b = qobject_cast<SMButton*>(buttons->element(i)); b && i > 0) {
                    // Captures the element index rather than the button, so each repeat looks the
                    // button up again in step().
                    connect(b, &SMButton::mouseDown, this, [this, i] { press(i); });
                    connect(b, &SMButton::mouseUp, this, [this] { releasePress(); });
                }
        for (QWidget* w : skinControls({QStringLiteral("grid")}))
            if (auto* g = qobject_cast<FlexGrid*>(w))
                g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    auto scrollButtons = [this](bool visible) {
        for (int id : {ScrollUp, ScrollDown})
            if (QWidget* b = control(id))
                b->setVisible(visible);
    };
    switch (lcView) {
    case Choose:
        setCaption(ChooseTitle, GetResString(1513));
        scrollButtons(fillList(grid(ChoiceGrid), chooseList()));
        break;
    case EndDate: {
        setCaption(EndDateTitle, GetResString(lcSubMenu == Holiday ? 1531 : 1532));
        // A week from now, at the same time of day.
        const QDateTime end = nowClock()().addDays(7);
        setCaption(EndDateNote, GetResString(1533));
        setCaption(DayText, twoDigits(end.date().day()));
        setCaption(MonthText, twoDigits(end.date().month()));
        // Two digits only: 2031 is shown as 31.
        setCaption(YearText, twoDigits(end.date().year() % 100));
        setCaption(HourText, twoDigits(end.time().hour()));
        setCaption(MinuteText, twoDigits(end.time().minute()));
        fillList(grid(ChoiceGrid), holidayList());
        break;
    }
    case List: {
        bool overflow = false;
        if (lcSubMenu == Weekly) {
            setCaption(ListTitle, GetResString(1522));
            overflow = fillList(grid(ProgrammeGrid), weeklyList());
        } else if (lcSubMenu == Scenario) {
            setCaption(ListTitle, GetResString(1527));
            overflow = fillList(grid(ProgrammeGrid), scenarioList());
        }
        scrollButtons(overflow);
        break;
    }
    case Manual:
        setCaption(ManualTitle, GetResString(1512));
        setCaption(SetPointText, setPointCaption(20));
        // The Tag holds the set point as a plain number next to the formatted caption; step() and
        // confirm() work from the Tag and never parse the caption.
        if (QWidget* w = control(SetPointText))
            w->setProperty("Tag", QStringLiteral("20"));
        break;
    default:
        break;
    }
    // Runs once the skin is loaded and the controls are filled.
    shape(true);
    m_owner.ViewBottom = true;
}

// -- pressing and holding ------------------------------------------------------------

void frmRegT::press(int element)
{
    SkinControlArray* buttons = controlArray(QStringLiteral("smbutton"));
    if (!buttons || !buttons->element(element))
        return;
    // The first step comes at once with the press; the repeats follow from tmrRepeat_Timer, which
    // ticks m_repeat until releasePress or unload stops it.
    step(element);
    // Every button repeats, those without a step as well.
    m_repeat.hold([this, element] { step(element); });
}

void frmRegT::step(int element)
{
    SkinControlArray* buttons = controlArray(QStringLiteral("smbutton"));
    QWidget* b = buttons ? buttons->element(element) : nullptr;
    if (!b)
        return;
    const int id = skinObjectId(b);
    // Date and time buttons have no value of their own: the number is read from the target's
    // caption, stepped and written back with two digits.
    if (const std::optional<Stepper> s = stepperOf(id)) {
        if (control(s->target)) {
            const int v = TextNumber::leadingInt(caption(s->target));
            setCaption(s->target, twoDigits(stepped(*s, v)));
        }
    } else if (id == SetPointDown || id == SetPointUp) {
        if (QWidget* w = control(SetPointText)) {
            bool ok = false;
            double t = w->property("Tag").toString().toDouble(&ok);
            // A Tag that isn't a number counts as 0 before the step.
            t = steppedSetPoint(ok ? t : 0, id == SetPointUp);
            w->setProperty("Tag", QString::number(t));
            setCaption(SetPointText, setPointCaption(t));
        }
    }
}

void frmRegT::releasePress()
{
    m_repeat.release();
}

void frmRegT::tmrRepeat_Timer()
{
    m_repeat.tick();
}

// Reads the date from the captions as they stand, a missing control counting as 0. An empty result
// means enteredDateTime made no date of them, which confirm() treats like a past date.
std::optional<QDateTime> frmRegT::GetEnteredDateTime() const
{
    auto value = [this](int id) { return control(id) ? TextNumber::leadingInt(caption(id)) : 0; };
    return enteredDateTime(value(DayText), value(MonthText), value(YearText), value(HourText),
                           value(MinuteText));
}

// -- clicks --------------------------------------------------------------------------

void frmRegT::skinButtonClick(QAbstractButton* b)
{
    // Disabled while the click is handled. Close, next and confirm return without enabling the
    // window again because it is going away; next() does so itself when it finds no grid and the
    // window stays.
    setEnabled(false);
    switch (skinObjectId(b)) {
    case CloseButton:
        CloseMe();
        return;
    case ScrollUp:
    case ScrollDown: {
        FlexGrid* g = nullptr;
        if (lcSubMenu == Holiday || lcSubMenu == Holidays)
            g = grid(ChoiceGrid);
        else if (lcSubMenu == Weekly || lcSubMenu == Scenario)
            g = grid(ProgrammeGrid);
        if (g) {
            // Confirming reads the current row, so in the end-date view scrolling alone changes
            // the programme sent. In the weekly and scenario lists only the top row is moved here.
            g->setTopRow(g->TopRow() + (skinObjectId(b) == ScrollUp ? -1 : 1));
            // In the end-date view the choice follows the scrolling.
            if (lcSubMenu == Holiday || lcSubMenu == Holidays)
                g->setCurrentCell(g->TopRow(), 0);
        }
        break;
    }
    case NextButton:
        next();
        return;
    case ConfirmButton:
        confirm();
        return;
    default:
        break;
    }
    setEnabled(true);
}

void frmRegT::next()
{
    FlexGrid* g = grid(ChoiceGrid);
    if (!g) {
        setEnabled(true);
        return;
    }
    const int d = currentRowData(g);
    // The owner's lcSubMenu takes the number of the next view here, while the chosen action
    // travels separately as the second argument. Row data 4 (Holidays), for example, opens view 2
    // with action 4.
    if (d == Holiday || d == Holidays)
        m_owner.lcSubMenu = EndDate;
    else if (d == Weekly || d == Scenario)
        m_owner.lcSubMenu = List;
    // This window goes in the opening; the new one takes its offsets.
    m_owner.OpenProgrammeWindow(m_owner.lcSubMenu, d, this);
}

void frmRegT::confirm()
{
    // Can be null, since the console holds its unit through a QPointer; each command below is sent
    // only when there is a unit.
    CentraleT* u = m_owner.MyObj();
    switch (lcSubMenu) {
    case Holiday:
    case Holidays: {
        const std::optional<QDateTime> end = GetEnteredDateTime();
        // An end equal to the present moment is accepted. A refused date sends nothing, and the
        // window closes after the message as it does after a command.
        if (!end || *end < nowClock()()) {
            MsgBoxEx(GetResString(1534), MsgBox::Information, GetResString(102));
            break;
        }
        // Row data below 2, including the 0 of no selection, gives no programme and so no command.
        const std::optional<Programme> p = currentRowData(grid(ChoiceGrid)) >= 2
                                               ? weeklyProgramme(currentRowData(grid(ChoiceGrid)))
                                               : std::nullopt;
        if (p && u) {
            int mode = p->mode, number = p->number;
            QDateTime date = *end;
            if (lcSubMenu == Holiday)
                u->RunProgrammFestive(mode, number, date);
            else
                u->RunProgrammVacation(mode, number, date);
        }
        break;
    }
    case Weekly:
        if (const std::optional<Programme> p = weeklyProgramme(currentRowData(grid(ProgrammeGrid)));
            p && u) {
            int mode = p->mode, number = p->number;
            u->RunProgrammWeek(mode, number);
        }
        break;
    case Scenario:
        if (const std::optional<Programme> p = scenario(currentRowData(grid(ProgrammeGrid)));
            p && u) {
            int mode = p->mode, number = p->number;
            u->RunScenario(mode, number);
        }
        break;
    default:
        if (QWidget* w = control(SetPointText); w && u) {
            bool ok = false;
            double t = w->property("Tag").toString().toDouble(&ok);
            if (!ok)
                t = 0;
            u->SetAllZoneManual(t);
        }
        break;
    }
    CloseMe();
}

void frmRegT::CloseMe()
{
    m_owner.release(ProgrammeButton);
    m_owner.release(ManualButton);
    m_owner.lcSubMenu = 0;
    ConsoleSlots<frmRegT>& table = m_owner.tables().glThermoProgWindows;
    // The entry is emptied only while it still points to this window, so another window in the
    // same slot keeps its place.
    if (table.at(m_owner.lcPointerC) == this)
        table.take(m_owner.lcPointerC);
    unload();
}

bool frmRegT::showsWithConsole() const
{
    return m_owner.ViewBottom;
}

void frmRegT::closeWithConsole()
{
    // Goes through the owner so that the table entry is emptied along with the window.
    m_owner.UnloadProgrammeWindow();
}

void frmRegT::unload()
{
    // A second call must do nothing: by then another window may be open and have set ViewBottom,
    // which would be cleared below.
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_repeat.stop();
    m_owner.ViewBottom = false;
    hide();
    // Deletion waits for the event loop because unload() can run inside this window's own click
    // handler, which still has to return.
    deleteLater();
}
