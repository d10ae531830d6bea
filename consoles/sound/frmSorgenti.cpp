#include "consoles/sound/frmSorgenti.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "consoles/ConsoleFrame.h"
#include "consoles/ConsoleHost.h"
#include "consoles/sound/frmListS.h"
#include "consoles/sound/frmRegS.h"
#include "platform/FlexGrid.h"
#include "platform/SMButton.h"
#include "platform/Twips.h"
#include "skin/SkinLabel.h"

namespace {

constexpr int kSources = 1463;
constexpr int kSelectSources = 1465;
constexpr int kNotConfigured = 1590;
constexpr int kSwitchWait = 4; // refresh ticks left alone after switching a source on

} // namespace

frmSorgenti::frmSorgenti(ConsoleHost& host, SoundConsoleTables& tables)
    : SlotConsole(host, QStringLiteral("frmSorgenti"),
                  QStringLiteral("//synoptic/audio_console/main")),
      m_tables(tables)
{
    addSkinArrays(SkinGrids | SkinButtons | SkinLabels);
    addSideTable(m_tables.glSourceListWindows);
    addSideTable(m_tables.glTunerWindows);
    Load();
}

void frmSorgenti::gatewayTaken()
{
    setCaption(TitleLabel, GetResString(kSources) + QLatin1Char('-') + ServerIp());
}

frmSorgenti* frmSorgenti::BindSourcesConsole(ConsoleHost& host, SoundConsoleTables& tables,
                                             QObject* Sorgente)
{
    const SoundSource source(Sorgente);
    if (source.isNull())
        return nullptr;
    RunElement e;
    e.object = Sorgente;
    const GatewayKey gateway = GatewayKey::of(e);
    frmSorgenti* c = BindSlotConsole(host, tables, tables.glSourceConsoles, source.ServerIp(),
                                     gateway, /*owned*/ true);
    if (c)
        c->PutSorgenti(Sorgente);
    return c;
}

void frmSorgenti::Load()
{
    loadFrame(/*grids*/ false);
    lcSources = {SoundSource()};
    setCaption(SelectLabel, GetResString(kSelectSources));
    if (SMButton* tuner = skinButton(TunerButton))
        tuner->setLatched(true);
    if (FlexGrid* g = grid(TunerGrid))
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    startRefresh();
}

frmListS* frmSorgenti::listWindow() const
{
    return m_tables.glSourceListWindows.at(lcPointerC);
}

frmRegS* frmSorgenti::tunerWindow() const
{
    return m_tables.glTunerWindows.at(lcPointerC);
}

void frmSorgenti::setCaption(int objectId, const QString& text)
{
    QWidget* c = control(objectId);
    if (auto* l = qobject_cast<SkinLabel*>(c))
        l->setCaption(text);
    else if (auto* b = qobject_cast<SMButton*>(c))
        b->setCaption(text);
}

void frmSorgenti::LoadSubForm()
{
    if (lcPointerC < 1)
        return;
    LoadSideWindow(m_tables.glSourceListWindows, *this);
    LoadSideWindow(m_tables.glTunerWindows, *this);
    if (SMButton* b = skinButton(TunerButton))
        b->setPressed(false);
}

void frmSorgenti::CloseMe()
{
    SlotConsole::CloseMe();
    if (SMButton* b = skinButton(TunerButton))
        b->setPressed(false);
}

void frmSorgenti::slideTuner(bool out)
{
    if (frmRegS* t = tunerWindow()) {
        if (out)
            t->slideOut();
        else
            t->slideIn();
    }
}

// -- sources -------------------------------------------------------------------------

void frmSorgenti::PutSorgenti(QObject* Sin)
{
    lcSources.append(SoundSource(Sin));
}

bool frmSorgenti::SetSingleS(QObject* Sin)
{
    return SetSingleS(SoundSource(Sin));
}

bool frmSorgenti::SetSingleS(const SoundSource& Sin)
{
    // The match is by gateway and channel: the first listed source of the
    // clicked widget's channel is shown, whichever widget was clicked.
    bool matched = false;
    for (int i = 1; i < lcSources.size(); ++i) {
        SoundSource& s = lcSources[i];
        if (s.isNull() || !s.sameChannel(Sin))
            continue;
        MyObj = s;
        matched = true;
        if (s.NumSourceActive() != s.Canale()) {
            lcWaitChangeS = kSwitchWait;
            switchOn(s);
        }
        break;
    }
    if (!lcListFilled)
        fillList();
    else
        selectShown(true);
    // The clicked source shows at once, not what the console showed when it
    // was last open: the wait after the switch only keeps the refresh from
    // going back to the source the gateway still reports.
    if (matched)
        drawShown();
    const bool reopened = lcClosed;
    lcClosed = false;
    if (frmListS* l = listWindow())
        l->lcNotActivate = false;
    if (frmRegS* t = tunerWindow())
        t->lcNotActivate = false;
    // Shown again after its close (the opening shows it before this call),
    // it brings its side windows up as its activation does: a window system
    // may not activate the window it shows.
    if (reopened && isVisible())
        activate();
    return false;
}

void frmSorgenti::fillList()
{
    frmListS* list = listWindow();
    FlexGrid* g = list ? list->sourceGrid() : nullptr;
    int r = 0;
    if (g) {
        // The skin sets the number of rows; surplus sources get none.
        for (int i = 1; i < lcSources.size(); ++i) {
            const SoundSource& s = lcSources[i];
            if (s.isNull())
                continue;
            if (r < g->Rows()) {
                g->setTextMatrix(r, 0, s.Etichetta());
                g->setRowData(r, s.Canale());
            }
            ++r;
        }
        for (int row = r; row < g->Rows(); ++row)
            g->setRowHidden(row, true);
    }
    if (list)
        showScrollButtons(list, g, r - 1);
    lcListFilled = true;
}

void frmSorgenti::selectShown(bool scrollToTop)
{
    frmListS* list = listWindow();
    FlexGrid* g = list ? list->sourceGrid() : nullptr;
    if (!g || MyObj.isNull())
        return;
    const int channel = MyObj.Canale();
    for (int row = 0; row < g->Rows(); ++row) {
        const QVariant data = g->RowData(row);
        if (data.isValid() && data.toInt() == channel) {
            g->setRow(row);
            if (scrollToTop)
                g->setTopRow(row);
            return;
        }
    }
}

SoundSource* frmSorgenti::listed(const QString& ServerIp, const QString& PwdOpen, int Canale)
{
    for (int i = 1; i < lcSources.size(); ++i) {
        SoundSource& s = lcSources[i];
        if (!s.isNull() && s.ServerIp() == ServerIp && s.PwdOpen() == PwdOpen &&
            s.Canale() == Canale)
            return &s;
    }
    return nullptr;
}

void frmSorgenti::switchOn(SoundSource& s)
{
    s.SetSource(s.Canale());
    m_switching = s.Canale();
}

void frmSorgenti::ChageWS(const QString& ServerIp, const QString& PwdOpen, int Canale)
{
    if (SoundSource* s = listed(ServerIp, PwdOpen, Canale)) {
        MyObj = *s;
        if (s->NumSourceActive() != s->Canale())
            switchOn(*s);
    }
}

void frmSorgenti::chooseSource(int Canale)
{
    SoundSource* s = listed(ServerIp(), PwdOpen(), Canale);
    if (s) {
        // While the gateway has not yet reported a switch the console sent,
        // the source it reports playing is about to stop: choosing that one
        // must switch it on again, or the earlier choice would win.
        const int active = s->NumSourceActive();
        const bool onItsWay = m_switching != 0 && lcWaitChangeS > 0 && active != m_switching;
        MyObj = *s;
        if (active != Canale || onItsWay)
            switchOn(*s);
        else
            m_switching = 0;
    }
    lcWaitChangeS = ChoiceWait;
    if (!s)
        return;
    // The choice shows at once; the wait only keeps the refresh from going
    // back to the source the gateway still reports until it answers.
    selectShown(false);
    drawShown();
}

void frmSorgenti::nextSource()
{
    // The console's own sources in turn, round to the first, each chosen as
    // its row of the source list chooses it. The gateway's next-source
    // command would also switch on the gateway's sources that have no
    // widget, which the console can show only as not configured, one press
    // after the other.
    const int count = int(lcSources.size()) - 1;
    if (MyObj.isNull() || count < 1)
        return;
    const int shown = MyObj.Canale();
    int at = count;
    for (int i = 1; i <= count; ++i)
        if (!lcSources[i].isNull() && lcSources[i].Canale() == shown) {
            at = i;
            break;
        }
    // A channel is met at its first source in the list: that one is shown.
    auto firstOfItsChannel = [this](int i) {
        for (int j = 1; j < i; ++j)
            if (!lcSources[j].isNull() && lcSources[j].Canale() == lcSources[i].Canale())
                return false;
        return true;
    };
    for (int step = 1; step <= count; ++step) {
        const int i = (at - 1 + step) % count + 1;
        const SoundSource& s = lcSources[i];
        if (s.isNull() || s.Canale() == shown || !firstOfItsChannel(i))
            continue;
        chooseSource(s.Canale());
        return;
    }
}

// -- buttons ------------------------------------------------------------------------

void frmSorgenti::button(int objectId)
{
    // The button reads as it was before this click: a two-state button
    // changes once its handlers have run.
    setEnabled(false);
    bool cancelMemorise = true;
    switch (objectId) {
    case CloseButton:
        setEnabled(true);
        CloseMe();
        cancelMemorise = false;
        break;
    case RequestButton:
        for (int i = 1; i < lcSources.size(); ++i)
            if (!lcSources[i].isNull())
                lcSources[i].VerStato(true, -1, -1);
        break;
    case TunerButton:
        if (SMButton* b = skinButton(TunerButton))
            slideTuner(!b->isPressed());
        break;
    case StationUp:
        MyObj.ChangeStation(1);
        break;
    case StationDown:
        MyObj.ChangeStation(2);
        break;
    case SourceChange:
        nextSource();
        break;
    default:
        cancelMemorise = false;
        break;
    }
    if (cancelMemorise)
        if (frmRegS* t = tunerWindow())
            t->cancelMemorise();
    setEnabled(true);
}

void frmSorgenti::skinButtonDoubleClick(SMButton* b)
{
    doubleClick(skinObjectId(b));
}

void frmSorgenti::doubleClick(int objectId)
{
    // The button changes back once more after this handler, so its state
    // still tells where the tuner window is.
    if (objectId != TunerButton)
        return;
    if (SMButton* b = skinButton(TunerButton))
        b->setPressed(!b->isPressed());
}

// -- refresh -------------------------------------------------------------------------

void frmSorgenti::tmrRefresh_Timer()
{
    refreshTick();
}

void frmSorgenti::refresh()
{
    if (!MyObj.isNull()) {
        bool followed = false;
        bool examined = false;
        if (lcWaitChangeS > 0) {
            --lcWaitChangeS;
        } else {
            const int active = MyObj.NumSourceActive();
            if (active != MyObj.Canale()) {
                // The gateway switched to another source (a keypad, the
                // source change): the console follows it when it lists it.
                for (int i = 1; i < lcSources.size(); ++i) {
                    const SoundSource s = lcSources[i];
                    if (!s.isNull() && s.Canale() == active) {
                        SetSingleS(s);
                        followed = true;
                        break;
                    }
                }
            } else {
                followed = true;
            }
            examined = true;
            // The gateway's answer to the console's last switch has had its
            // time: from here on what it reports is what plays.
            m_switching = 0;
        }
        if (!followed) {
            if (lcWaitChangeS <= 0 && examined)
                draw(SoundDisplay::Kind::NotConfigured);
        } else {
            if (lcWaitChangeS <= 0)
                selectShown(false);
            drawShown();
        }
    }
}

void frmSorgenti::drawShown()
{
    draw(MyObj.TipoSorgente() == SoundSource::RadioTuner ? SoundDisplay::Kind::Tuner
                                                         : SoundDisplay::Kind::OtherSource);
}

void frmSorgenti::draw(SoundDisplay::Kind kind)
{
    const SoundDisplay::Plan p = SoundDisplay::plan(kind);
    if (p.clearListSelection)
        if (frmListS* l = listWindow())
            if (FlexGrid* g = l->sourceGrid()) {
                g->setCurrentCell(-1, -1);
                g->clearSelection();
            }
    if (p.tunerButtonDown)
        if (SMButton* b = skinButton(TunerButton))
            b->setPressed(*p.tunerButtonDown);
    if (p.slideTunerIn)
        slideTuner(false);
    const std::pair<int, bool> shown[] = {
        {TunerButton, p.show71}, {StationUp, p.show72}, {StationDown, p.show73}};
    for (const auto& [id, visible] : shown)
        if (QWidget* c = control(id))
            c->setVisible(visible);
    if (QWidget* rds = control(RdsLabel)) {
        rds->setVisible(true);
        setCaption(RdsLabel, p.notConfiguredText ? GetResString(kNotConfigured) : MyObj.RDS_TEXT());
    }
    if (QWidget* label = control(SourceLabel)) {
        label->setVisible(true);
        setCaption(SourceLabel, p.labelEmpty ? QString() : MyObj.Etichetta());
    }
    if (FlexGrid* g = grid(TunerGrid)) {
        if (p.showGrid)
            fillTunerGrid();
        else
            g->setVisible(false);
    }
}

void frmSorgenti::fillTunerGrid()
{
    FlexGrid* g = grid(TunerGrid);
    if (!g)
        return;
    g->setRedraw(false);
    g->setVisible(true);
    const double freq = MyObj.Freq();
    const int band = MyObj.RadioBand();
    const double channel = MyObj.Channel();
    frmRegS* tuner = tunerWindow();
    for (int r = 0; r < g->Rows(); ++r) {
        for (int c = 0; c < g->Cols(); ++c) {
            const int code = g->ColData(c).toInt();
            if (const std::optional<QString> text =
                    SoundDisplay::tunerCell(code, freq, band, channel))
                g->setTextMatrix(r, c, *text);
            if (code == SoundDisplay::FrequencyValue && tuner)
                tuner->setFrequencyText(SoundDisplay::refreshFrequencyLabel(freq));
        }
    }
    g->setRedraw(true);
}
