/*
 * Sends the commands of a thermoregulation main unit, polls the unit and its zones, and folds the
 * answers into the zone table and the unit state that the getters hand out. Commands pass through
 * send(), which drops them while Status() is 0. VerStato starts a poll, at once or after a short
 * timer, and tmrSleep_Timer sends the tagged requests. onReceived shares the frames out by who and
 * WHERE, and settles which faults have cleared only after the whole text is read. Losing the link
 * or the gateway forgets the unit state but keeps the zone table.
 */
#include "widgets/thermo/CentraleT.h"

#include "buslink/ClassZBL.h"

#include <QTimer>

using namespace ThermoFrames;

namespace {

const DeviceFrame::FrameKind kKind{"ServerIP",
                                   "//synoptic/thermo_main_unit",
                                   "THERMO_MAIN_UNIT",
                                   "Centrale Termoregolazione",
                                   /*unknownSkinState=*/2,
                                   /*resizeAfterSkin=*/true,
                                   /*silverWhenCreated=*/true,
                                   /*alarmUnitNames=*/false,
                                   /*damageState=*/3};

// The zero date: the date a unit shows before it reported one.
QDateTime zeroDate()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

QVariant noParam()
{
    // A 16-bit zero, not an empty QVariant, so GetStatusCentrale still hands out a number after
    // the state was forgotten.
    return QVariant::fromValue<qint16>(0);
}

} // namespace

CentraleT::CentraleT(QWidget* parent)
    : DeviceFrame(kKind, OnlineEvent | ReceivedEvent | GatewayStateEvent, parent),
      m_paramDate(zeroDate()), m_tmrSleep(new QTimer(this))
{
    m_tmrSleep->setInterval(2000);
    m_tmrSleep->setSingleShot(true);
    connect(m_tmrSleep, &QTimer::timeout, this, &CentraleT::tmrSleep_Timer);
    Layout();
}

// --- zone table -----------------------------------------------------------------

bool CentraleT::SetZona(int& ZAZB, QString& Description)
{
    m_zones.add(ZAZB, Description);
    return false;
}

QVariant CentraleT::DeleteALLZones()
{
    m_zones.clear();
    return {};
}

// Appends to the caller's lists without clearing them. Both grow together, so the same index names
// one zone in each of the added parts. Entries with a negative ZAZB are passed over, and the
// result is false when nothing was added.
bool CentraleT::GetALLZone(QList<int>& ZAZB, QStringList& Description) const
{
    if (!m_zones.exists())
        return false;
    bool any = false;
    for (const ZoneRecord& z : m_zones.entries()) {
        if (z.ZAZB < 0)
            continue;
        ZAZB.append(z.ZAZB);
        Description.append(z.ZoneName);
        any = true;
    }
    return any;
}

bool CentraleT::GetValZona(int ZAZB, double& T_Measure, double& T_SetPoint,
                           double& T_SetPoint_OffSet, int& T_Offset, int& T_Mode, int& T_Profile,
                           bool& Valido, QString& ZoneName) const
{
    const ZoneRecord* z = m_zones.zone(ZAZB);
    // For an unknown zone the caller's variables stay as they were, so the result has to be
    // checked before they are used.
    if (!z)
        return false;
    T_Measure = z->T_Measure;
    T_SetPoint = z->T_SetPoint;
    T_SetPoint_OffSet = z->T_SetPoint_OffSet;
    T_Offset = z->T_Offset;
    T_Mode = z->T_Mode;
    T_Profile = z->T_Profile;
    Valido = z->Valido;
    ZoneName = z->ZoneName;
    return true;
}

void CentraleT::GetStatusCentrale(int& Status, QVariant& Param_Status, QDateTime& Param_Date) const
{
    Status = m_statusCentrale;
    Param_Status = m_paramStatus;
    Param_Date = m_paramDate;
}

// --- commands -------------------------------------------------------------------

void CentraleT::send(const QStringList& frames, int queue)
{
    if (Status() == 0)
        return;
    for (const QString& f : frames)
        sendFrame(f, queue); // a failed send does not stop the next
}

void CentraleT::SetZoneMode(int& ZAZB, int& Mode, double& Set_Temp)
{
    send(zoneModeFrames(ZAZB, Mode, Set_Temp));
}

void CentraleT::SetAllZoneManual(double& Set_Temp)
{
    send(allZonesManualFrames(Set_Temp));
}

void CentraleT::UpdateAllZone()
{
    // Uses queue 3, as the requests of tmrSleep_Timer do.
    send(updateAllZonesFrames(m_zones), 3);
}

void CentraleT::UnLockZone(int& ZAZB)
{
    send(unlockZoneFrames(ZAZB));
}

void CentraleT::VacationOFF()
{
    send(unitFrame(3000));
}

void CentraleT::RunProgrammWeek(int& Mode, int& NumberPrg)
{
    send(weekProgramFrames(Mode, NumberPrg));
}

void CentraleT::RunProgrammFestive(int& Mode, int& NumberPrg, QDateTime& EvenDate)
{
    const QStringList frames = festiveFrames(Mode, NumberPrg, EvenDate);
    // send() does not tell its caller that it dropped the frames, so Status is tested here as
    // well. Without this the date below would change although nothing went out.
    if (frames.isEmpty() || Status() == 0)
        return;
    send(frames);
    // Shown at once, without waiting for the unit; a later date or time frame from the unit
    // overwrites it.
    m_paramDate = EvenDate;
}

void CentraleT::RunProgrammVacation(int& Mode, int& NumberPrg, QDateTime& EndDate)
{
    const QStringList frames =
        vacationFrames(Mode, NumberPrg, EndDate, QDateTime::currentDateTime());
    // The same guard as in RunProgrammFestive: an empty list or a stopped link leaves the old date
    // standing.
    if (frames.isEmpty() || Status() == 0)
        return;
    send(frames);
    m_paramDate = EndDate;
}

void CentraleT::RunScenario(int& Mode, int& NumberPrg)
{
    send(scenarioFrames(Mode, NumberPrg));
}

void CentraleT::SetCentralAntiFreeze()
{
    send(unitFrame(102));
}

void CentraleT::SetCentralGeneralProtection()
{
    send(unitFrame(302));
}

void CentraleT::SetCentralProtection()
{
    send(unitFrame(202));
}

void CentraleT::SetCentralOFF()
{
    send(unitFrame(303));
}

// --- state requests -------------------------------------------------------------------

void CentraleT::VerStato(bool& ActSendOpen, bool& Immediate, int&, int&)
{
    // The caller's counters are not used; the poll tags its requests with CounterStep and
    // CounterOBJ.
    VerStato(ActSendOpen, Immediate);
}

void CentraleT::VerStato(bool& ActSendOpen, bool& Immediate)
{
    ClassZBL* link = ZBLConnection();
    if (!link || link->TipoMedia() != 2 || !ActSendOpen)
        return;
    if (Immediate) {
        tmrSleep_Timer();
        return;
    }
    // A further call within the 100 ms starts the single-shot timer anew, so a burst of calls ends
    // in one poll.
    m_tmrSleep->setInterval(100);
    m_tmrSleep->start();
}

void CentraleT::VerStato(bool& ActSendOpen)
{
    bool immediate = false;
    VerStato(ActSendOpen, immediate);
}

void CentraleT::VerStato()
{
    bool send = false;
    VerStato(send);
}

void CentraleT::tmrSleep_Timer()
{
    // An immediate request may find a delayed one still waiting; stopping the timer keeps the same
    // poll from going out twice.
    m_tmrSleep->stop();
    // The zones are asked for whatever the link state; the unit only online.
    for (const QString& f : pollFrames(Status() != 0, m_zones)) {
        // Counted before the tag is built, so the tag carries the counter as countRequest leaves
        // it.
        countRequest(CounterStep);
        sendFrame(f, 3, requestTag(CounterStep, CounterOBJ));
    }
    m_tmrSleep->setInterval(2000);
}

// --- received frames -----------------------------------------------------------------

void CentraleT::setProfiles(int profile)
{
    // Writes T_Profile alone; T_Mode stays as the zone's own frames set it.
    for (ZoneRecord* z : m_zones.realZones())
        z->T_Profile = profile;
}

void CentraleT::readUnitFrame(const QString& what, bool& stated, bool seen[])
{
    const UnitReport r = readUnitWhat(what);
    // State and ProfilesOnly break out of the switch to reach setProfiles. Ignored and Flag return
    // before it, so a fault message never alters the profiles of the zones.
    switch (r.kind) {
    case UnitReport::Ignored:
        return;
    case UnitReport::Flag:
        m_flags[r.flag] = r.on;
        // Marked for a flag reported off as well as on: onReceived needs to know that this text
        // mentioned it, not its value.
        seen[r.flag] = true;
        return;
    case UnitReport::State:
        m_statusCentrale = r.state;
        m_paramStatus = r.param;
        stated = true;
        break;
    case UnitReport::ProfilesOnly:
        break;
    }
    setProfiles(r.profile);
}

void CentraleT::zoneFrame(const QString& what, const QString& where)
{
    // Addressed directly its mode; through the unit ("#" before the
    // number) the mode the unit gives it.
    const bool viaUnit = where.startsWith(QLatin1Char('#'));
    // WHERE 3 sets T_Mode of zone 3, and #3 sets its T_Profile. The unit's own #0 does not arrive
    // here, as onReceived sends it to readUnitFrame.
    ZoneRecord* z = m_zones.zone(wholeNumber(QString(where).remove(QLatin1Char('#'))));
    if (!z)
        return;
    (viaUnit ? z->T_Profile : z->T_Mode) = wholeNumber(what);
}

void CentraleT::stateFrame(const QStringList& f)
{
    if (f.size() < 5)
        return;
    const QString& where = f[2];
    const QString& dim = f[3];
    if (where == QLatin1String("#0") && dim == QLatin1String("30")) {
        if (f.size() < 7)
            return;
        // Fields 4, 5 and 6 hold day, month and year, the reverse of what QDate takes. An invalid
        // date is dropped, and a valid one replaces the date part only, so date and time frames
        // may come in either order.
        const QDate d(wholeNumber(f[6]), wholeNumber(f[5]), wholeNumber(f[4]));
        if (d.isValid())
            m_paramDate.setDate(d);
        return;
    }
    if (where == QLatin1String("#0") && dim == QLatin1String("31")) {
        if (f.size() < 6)
            return;
        const QTime t(wholeNumber(f[4]), wholeNumber(f[5]), 0);
        if (t.isValid())
            m_paramDate.setTime(t);
        return;
    }
    ZoneRecord* z = m_zones.zone(wholeNumber(where));
    if (!z)
        return;
    double t = 0;
    if (dim == QLatin1String("13")) {
        // The offset is a code, not a temperature, so it is stored before readTemperature is
        // tried. The return also leaves Valido alone: an offset by itself does not make the zone
        // valid.
        z->T_Offset = wholeNumber(f[4]);
        return;
    }
    if (!readTemperature(f[4], t))
        return;
    if (dim == QLatin1String("0")) {
        z->T_Measure = t;
    } else if (dim == QLatin1String("14")) {
        z->T_SetPoint = t;
    } else if (dim == QLatin1String("12")) {
        // The offset stored before this frame: a later offset frame of the
        // same text does not change the set point worked out here.
        z->T_SetPoint_OffSet = t;
        // Codes 1 to 3 are taken off the received value and 11 to 13 are added as 1 to 3. With 21
        // received, code 2 gives a set point of 19 and code 12 gives 23; other codes leave the set
        // point unchanged.
        const int o = z->T_Offset;
        if (o >= 1 && o <= 3)
            z->T_SetPoint = t - o;
        else if (o >= 11 && o <= 13)
            z->T_SetPoint = t + (o - 10);
    } else {
        // Other dimensions leave before Valido is set.
        return;
    }
    z->Valido = true;
}

void CentraleT::onReceived(const QString& Tipo, const QVector<BusFrame>& frames, const QString&)
{
    bool stated = false;
    // Starts empty for each received text, so faults seen in an earlier answer do not count for
    // this one.
    bool seen[FlagCount] = {};
    for (const BusFrame& frame : frames) {
        const QStringList& f = frame.fields;
        if (frame.who() == QLatin1String("4")) {
            if (frame.where() == QLatin1String("#0"))
                readUnitFrame(frame.what(), stated, seen);
            else
                zoneFrame(frame.what(), frame.where());
        } else if (frame.who() == QLatin1String("#4")) {
            stateFrame(f);
        }
    }
    // A unit whose answers list its faults states them with its operating
    // state: a fault it no longer lists has cleared. Until an answer has
    // listed one, an answer without faults may come from a unit that reports
    // them only on the monitor session, and clears none. Monitor frames
    // announce changes one by one and clear nothing.
    if (!stated || Tipo != QLatin1String("ACT"))
        return;
    // Flags below ProbeOff are not treated as faults and are never cleared here. If one answer
    // lists ProbeOff, m_answersListFaults becomes true and stays so; the next ACT answer that
    // gives a state without ProbeOff then clears that flag.
    for (int i = ProbeOff; i < FlagCount; ++i)
        m_answersListFaults = m_answersListFaults || seen[i];
    if (m_answersListFaults)
        for (int i = ProbeOff; i < FlagCount; ++i)
            if (!seen[i])
                m_flags[i] = false;
}

// --- link state ----------------------------------------------------------------------

void CentraleT::forgetUnitState()
{
    m_statusCentrale = Unknown;
    m_paramStatus = noParam();
    for (bool& f : m_flags)
        f = false;
    // The unit has to list a fault again before its answers may clear any. The zones and
    // m_paramDate are kept.
    m_answersListFaults = false;
}

void CentraleT::showLinkState(int code, quint32 colour)
{
    setShownBackColour(colour);
    storeStatus(code);
    paintState();
}

void CentraleT::onOnline(bool Status)
{
    DeviceFrame::onOnline(Status);
    if (Status)
        return; // the state-update sequencer asks for the state
    showLinkState(0, Silver);
    forgetUnitState();
}

void CentraleT::onGatewayState(int SystemAddress, const QString& RemoteHost, const QString& PwdOpen,
                               int StatusOnLine)
{
    if (!isOwnGateway(SystemAddress, RemoteHost, PwdOpen))
        return;
    if (StatusOnLine != 0) {
        // Storing 1 lets send() pass commands again after a stopped link; no poll is started from
        // here.
        showLinkState(1, Green);
        return;
    }
    showLinkState(2, Red);
    forgetUnitState();
}

// --- store --------------------------------------------------------------------------------

void CentraleT::InitProperties()
{
    resetFrameFields();
}

void CentraleT::ReadProperties(const PropertyBag& bag)
{
    // Lives to the end of the method, so it spans LoadSkin as well as the keys.
    ReadingStore reading(*this);
    for (FrameKey k : {KeyServerIp, KeyPwdOpen, KeyEtichetta, KeyTipoIMM, KeyTagString,
                       KeyMaskColor, KeyInvisibleRunTime, KeyAddressMode, KeySystemAddress})
        readFrameKey(bag, k);
    LoadSkin();
}

void CentraleT::WriteProperties(PropertyBag& bag) const
{
    // The same nine keys as in ReadProperties; one added to a single list would not survive saving
    // and loading. Zones, unit state and flags are not stored.
    for (FrameKey k : {KeyServerIp, KeyPwdOpen, KeyEtichetta, KeyTagString, KeyTipoIMM,
                       KeyMaskColor, KeyInvisibleRunTime, KeyAddressMode, KeySystemAddress})
        writeFrameKey(bag, k);
}
