/*
 * Shows one probe's temperature as text over a state picture and keeps the zone's other values for
 * readers of its properties. Incoming frames pass through readProbeFrame; its report either
 * updates a stored value or, for a measure, runs measured(), which also brings the probe to state
 * 1 and green. VerStato, the end of run mode and the loss of the gateway lead back to the unknown
 * text. m_address decides which frames are wanted, which are accepted and what is requested, so a
 * change to it must be followed by frameInterestChanged().
 */
#include "widgets/thermo/Sonda.h"

#include "app/AppState.h"
#include "app/Helpers.h"
#include "app/Texts.h"
#include "buslink/ClassZBL.h"
#include "platform/PlainText.h"
#include "skin/SkinLabel.h"
#include "widgets/common/StoreValues.h"

#include <QApplication>
#include <climits>

using namespace ThermoFrames;

namespace {

const DeviceFrame::FrameKind kKind{"ServerIP",
                                   "//synoptic/thermo_probe",
                                   "THERMO_PROBE",
                                   "Sonda",
                                   /*unknownSkinState=*/2,
                                   /*resizeAfterSkin=*/true,
                                   /*silverWhenCreated=*/true,
                                   /*alarmUnitNames=*/false,
                                   /*damageState=*/3,
                                   /*masterSlaveNames=*/true};

const QString kLabelNode = QStringLiteral("TEMPERATURE");

// "??°C": the temperature not known.
QString unknownTemperature()
{
    return GetResString(1505).replace(QLatin1String("%1"), QLatin1String("??"));
}

} // namespace

Sonda::Sonda(QWidget* parent)
    : DeviceFrame(kKind, OnlineEvent | ReceivedEvent | GatewayStateEvent, parent),
      m_temp(this, QStringLiteral("lblTemp"))
{
    QFont design(QStringLiteral("Small Fonts"));
    design.setPointSizeF(6.75);
    design.setBold(true);
    m_temp.setFont(design);
    m_temp.setText(unknownTemperature());
    Layout();
}

// --- properties ------------------------------------------------------------------

void Sonda::setTagString(const QString& value)
{
    DeviceFrame::setTagString(value);
    PlainText::setToolTip(m_temp.label(), value);
}

// The field is a member of m_address and must hold the new number before frameInterestChanged(),
// because frameInterest() is built from that address. Leaving that call out would keep the probe
// listening for its old zone.
void Sonda::setAddressField(int& field, int v, const char* key)
{
    field = v;
    notifyChanged(QString::fromLatin1(key));
    frameInterestChanged();
}

void Sonda::setConfiguratore_ZA(int v)
{
    setAddressField(m_address.ZA, v, "Configuratore_ZA");
}

void Sonda::setConfiguratore_ZB(int v)
{
    setAddressField(m_address.ZB, v, "Configuratore_ZB");
}

void Sonda::setConfiguratore_MOD(int v)
{
    setAddressField(m_address.MOD, v, "Configuratore_MOD");
    // MOD decides showsSlaveSet(), so unlike the other three address fields it also changes which
    // pictures are laid out.
    Layout();
}

void Sonda::setConfiguratore_SLA(int v)
{
    setAddressField(m_address.SLA, v, "Configuratore_SLA");
}

// The font setters end here, after the label has its new font: another font changes the label's
// size, so it has to be placed again and the mask rebuilt.
void Sonda::fontChanged(const char* key)
{
    notifyChanged(QString::fromLatin1(key));
    placeLabel();
}

void Sonda::setFont(const QFont& f)
{
    m_temp.setFont(f);
    fontChanged("Font");
}

void Sonda::setFontName(const QString& v)
{
    m_temp.setFamily(v);
    fontChanged("FontName");
}

void Sonda::setFontSize(double v)
{
    m_temp.setPointSize(v);
    fontChanged("FontSize");
}

void Sonda::setFontBold(bool v)
{
    m_temp.setFlag(&QFont::setBold, v);
    fontChanged("FontBold");
}

void Sonda::setFontItalic(bool v)
{
    m_temp.setFlag(&QFont::setItalic, v);
    fontChanged("FontItalic");
}

void Sonda::setFontUnderline(bool v)
{
    m_temp.setFlag(&QFont::setUnderline, v);
    fontChanged("FontUnderline");
}

void Sonda::setFontStrikethru(bool v)
{
    m_temp.setFlag(&QFont::setStrikeOut, v);
    fontChanged("FontStrikethru");
}

// Serves as the default for the stored Font in both ReadProperties and WriteProperties; the two
// have to agree, or a font left at its default would come back different.
QFont Sonda::ambientFont() const
{
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

// --- skin and layout ------------------------------------------------------------------

void Sonda::setSkinExtra(const SkinProp& p)
{
    m_temp.skinEntry(p, kLabelNode, unskinnedParts());
}

void Sonda::forgetSkin()
{
    DeviceFrame::forgetSkin();
    m_temp.forgetSkin();
}

void Sonda::layoutExtras()
{
    placeLabel();
}

void Sonda::placeLabel()
{
    // Placing comes first, since the mask takes in the label's geometry through
    // shownBesidePicture().
    m_temp.place();
    // The see-through shape follows the label beside the picture.
    setStatePictureMask(statePictureMask());
}

QRegion Sonda::shownBesidePicture() const
{
    // isHidden() stays false for a label shown on a sheet that is itself not on screen;
    // isVisible() would be false there and the label would drop out of the mask.
    return m_temp.label()->isHidden() ? QRegion() : QRegion(m_temp.label()->geometry());
}

// --- bus ----------------------------------------------------------------------------

void Sonda::showUnknownTemperature()
{
    m_temp.setText(unknownTemperature());
    placeLabel();
}

// Mode goes back to 1, not to 0 like the other values. The text on the label is not touched, so
// callers follow up with showUnknownTemperature().
void Sonda::resetValues()
{
    m_measure = m_setPoint = m_setPointOffset = 0;
    m_offset = 0;
    m_mode = 1;
}

void Sonda::VerStato(bool& ActSendOpen, int& CounterStep, int& CounterOBJ)
{
    ClassZBL* link = ZBLConnection();
    // Without a connection, or on a medium other than the local network, even the shown state
    // stays as it is.
    if (!link || link->TipoMedia() != 2)
        return;
    storeStatus(2);
    paintState();
    showUnknownTemperature();
    if (!ActSendOpen)
        return;
    // The count goes up in the caller's own variable and stops at INT_MAX, where one more would
    // overflow. With step 4 and object 7 the request is tagged "TERMO,5,7".
    if (CounterStep < INT_MAX)
        ++CounterStep;
    sendFrame(m_address.requestFrame(), 3,
              QStringLiteral("TERMO,") + QString::number(CounterStep) + QLatin1Char(',') +
                  QString::number(CounterOBJ));
}

void Sonda::VerStato(bool& ActSendOpen)
{
    // The counters are locals starting at 0, so a request sent this way is always tagged
    // "TERMO,1,0".
    int step = 0, object = 0;
    VerStato(ActSendOpen, step, object);
}

void Sonda::VerStato()
{
    // With false the probe only shows its state as unknown; no request goes out.
    bool send = false;
    VerStato(send);
}

void Sonda::measured(double celsius)
{
    m_measure = celsius;
    // A gateway may send a measure many times a second: what is shown is
    // drawn again only when it changes.
    const QString shown = shownTemperature(celsius);
    const bool newText = shown != m_temp.text();
    if (newText)
        m_temp.setText(shown);
    if (gl().glActivityLog) {
        // The list has exactly ten entries, matching the fixed indexes below. Every measure is
        // logged, even one that leaves the shown text unchanged.
        const QStringList l = measureLogLine(ServerIp(), m_address, temperatureNumber(celsius));
        WriteActivityLog(l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9]);
    }
    if (newText)
        placeLabel();
    // Both tests are needed: VerStato sets state 2 but leaves the back colour, so a probe can
    // still be green while its state is unknown. In steady running the work ends here without a
    // repaint.
    if (Status() == 1 && shownBackColour() == Green)
        return;
    storeStatus(1);
    setShownBackColour(Green);
    paintState();
}

FrameInterest Sonda::frameInterest() const
{
    return ThermoFrames::probeInterest(m_address);
}

// Frames are applied in their order, so the last value of a kind wins. Only a measure changes what
// is shown; the other kinds are just stored.
void Sonda::onReceived(const QString&, const QVector<BusFrame>& frames, const QString&)
{
    for (const BusFrame& frame : frames) {
        const ProbeReport r = readProbeFrame(frame.fields, m_address);
        switch (r.kind) {
        case ProbeReport::Ignored:
            break;
        case ProbeReport::Mode:
            m_mode = r.number;
            break;
        case ProbeReport::Measure:
            measured(r.value);
            break;
        case ProbeReport::SetPoint:
            m_setPoint = r.value;
            break;
        case ProbeReport::SetPointWithOffset:
            m_setPointOffset = r.value;
            break;
        case ProbeReport::Offset:
            m_offset = r.number;
            break;
        }
    }
}

void Sonda::onOnline(bool Status)
{
    DeviceFrame::onOnline(Status);
    if (Status)
        return; // the state-update sequencer asks for the state
    // Leaving run mode drops the values of the run, so neither the label nor the properties keep
    // an old reading.
    setShownBackColour(Silver);
    storeStatus(0);
    resetValues();
    paintState();
    showUnknownTemperature();
}

void Sonda::onGatewayState(int SystemAddress, const QString& RemoteHost, const QString& PwdOpen,
                           int StatusOnLine)
{
    // Only the loss of the gateway is shown; the next measure brings the
    // probe back.
    if (StatusOnLine != 0 || !isOwnGateway(SystemAddress, RemoteHost, PwdOpen))
        return;
    // State 2 is also what VerStato shows; the red back colour is what tells a lost gateway from a
    // pending request.
    storeStatus(2);
    setShownBackColour(Red);
    paintState();
    resetValues();
    showUnknownTemperature();
}

// --- store --------------------------------------------------------------------------

void Sonda::InitProperties()
{
    resetFrameFields();
    m_address = ProbeAddress{};
    frameInterestChanged();
}

void Sonda::ReadProperties(const PropertyBag& bag)
{
    ReadingStore reading(*this);
    readFrameKey(bag, KeyServerIp);
    readFrameKey(bag, KeyPwdOpen);
    readFrameKey(bag, KeyEtichetta);
    // The fields are set directly, not through their setters, so the interest is worked out once,
    // after all four are known.
    m_address.ZA = bag.readInt(QStringLiteral("Configuratore_ZA"), 0);
    m_address.ZB = bag.readInt(QStringLiteral("Configuratore_ZB"), 0);
    m_address.MOD = bag.readInt(QStringLiteral("Configuratore_MOD"), 0);
    m_address.SLA = bag.readInt(QStringLiteral("Configuratore_SLA"), 0);
    frameInterestChanged();
    readFrameKey(bag, KeyMaskColor);
    readFrameKey(bag, KeyTipoIMM);
    readFrameKey(bag, KeyTagString);
    // A stored note is the label's tooltip again after loading.
    PlainText::setToolTip(m_temp.label(), TagString());
    m_temp.setFont(StoreValues::fontFromText(bag.read(QStringLiteral("Font")), ambientFont()));
    readFrameKey(bag, KeyInvisibleRunTime);
    readFrameKey(bag, KeyAddressMode);
    readFrameKey(bag, KeySystemAddress);
    // The skin is loaded last, when MOD has settled between master and slave pictures and the
    // label has its font.
    LoadSkin();
}

void Sonda::WriteProperties(PropertyBag& bag) const
{
    writeFrameKey(bag, KeyServerIp);
    writeFrameKey(bag, KeyPwdOpen);
    writeFrameKey(bag, KeyEtichetta);
    // The defaults given here must match those in ReadProperties: 0 for the address fields and the
    // ambient font for Font.
    bag.writeInt(QStringLiteral("Configuratore_ZA"), m_address.ZA, 0);
    bag.writeInt(QStringLiteral("Configuratore_ZB"), m_address.ZB, 0);
    bag.writeInt(QStringLiteral("Configuratore_MOD"), m_address.MOD, 0);
    bag.writeInt(QStringLiteral("Configuratore_SLA"), m_address.SLA, 0);
    writeFrameKey(bag, KeyTagString);
    writeFrameKey(bag, KeyMaskColor);
    writeFrameKey(bag, KeyTipoIMM);
    bag.write(QStringLiteral("Font"), StoreValues::fontText(Font()),
              StoreValues::fontText(ambientFont()));
    writeFrameKey(bag, KeyInvisibleRunTime);
    writeFrameKey(bag, KeyAddressMode);
    writeFrameKey(bag, KeySystemAddress);
}
