/*
 * Sends the commands of a sound source widget and keeps the tuner values that its frames report.
 * Each command checks commandsEnabled first, then builds its frame for m_canale and sends it
 * through command. Reports come back through onReceived, which updates the status picture,
 * frequency, station and text. The text m_rdsText is shared by both directions: commands clear it
 * or put a seek message there, and m_seeking remembers that the message awaits its end.
 */
#include "widgets/sound/Sorgente.h"

#include "app/Texts.h"
#include "buslink/ClassZBL.h"
#include "widgets/sound/SoundFrames.h"

namespace {

const DeviceFrame::FrameKind kSourceKind = {"ServerIP", "//synoptic/sound_source", "SOUND_SOURCE",
                                            // What stored projects hold for a new source.
                                            "Sonda",
                                            /*unknownSkinState=*/2,
                                            /*resizeAfterSkin=*/true,
                                            /*silverWhenCreated=*/true,
                                            /*alarmUnitNames=*/false,
                                            /*damageState=*/3};

constexpr int kSeekUpText = 1584;
constexpr int kSeekDownText = 1585;

} // namespace

Sorgente::Sorgente(QWidget* parent) : SoundDevice(kSourceKind, parent)
{
    // Called here because virtual calls made in the base constructor would not reach overrides of
    // this class.
    Layout();
}

// --- properties -------------------------------------------------------------

void Sorgente::setField(int& field, int v, const char* key)
{
    field = v;
    notifyChanged(QString::fromLatin1(key));
}

void Sorgente::setCanale(int v)
{
    setField(m_canale, v, "Canale");
}

void Sorgente::setTipoSorgente(int v)
{
    setField(m_tipoSorgente, v, "TipoSorgente");
}

void Sorgente::setDisabled(bool v)
{
    m_disabled = v;
    notifyChanged(QStringLiteral("Disabled"));
}

// --- commands ------------------------------------------------------------------

void Sorgente::command(const QString& frame)
{
    sendFrame(frame, 1);
}

void Sorgente::SetSource(int /*NumSource*/)
{
    // The argument is ignored: the source selected is the widget's own, m_canale. The old text
    // goes too, as it belongs to what was heard before.
    if (!commandsEnabled())
        return;
    m_rdsText.clear();
    command(SoundFrames::setSourceFrame(m_canale));
}

void Sorgente::ChangeSourse()
{
    if (commandsEnabled())
        command(SoundFrames::changeSourceFrame());
}

void Sorgente::UpdateFreq()
{
    if (commandsEnabled())
        command(SoundFrames::frequencyRequest(m_canale));
}

void Sorgente::ScanFreq(int Direction, int Mode)
{
    if (!commandsEnabled())
        return;
    // Mode 2 seeks, mode 1 moves one step, and any other mode does nothing. Direction 1 is up and
    // 2 is down.
    if (Mode == 2) {
        if (Direction != 1 && Direction != 2)
            return;
        const bool up = Direction == 1;
        m_rdsText = GetResString(up ? kSeekUpText : kSeekDownText);
        // Marks the seek message as pending; a SeekEnd report removes the message, and an Rds
        // report replaces it.
        m_seeking = true;
        command(SoundFrames::seekFrame(m_canale, up));
    } else if (Mode == 1) {
        // Cleared before the direction is checked, so in this mode a wrong direction still empties
        // the text, while in mode 2 it changes nothing.
        m_rdsText.clear();
        if (Direction != 1 && Direction != 2)
            return;
        const bool up = Direction == 1;
        command(SoundFrames::stepFrame(m_canale, up));
        // The console shows the new frequency at once; the tuner's own
        // report replaces it when it comes.
        m_freq = SoundFrames::steppedFrequency(m_freq, up);
    }
}

void Sorgente::SaveFreq(int NumberChannel)
{
    if (commandsEnabled())
        command(SoundFrames::saveFrequencyFrame(m_canale, NumberChannel));
}

void Sorgente::ChangeStation(int Direction)
{
    if (!commandsEnabled())
        return;
    // The text is cleared for any direction, but a frame goes out only for 1 (up) or 2 (down).
    m_rdsText.clear();
    if (Direction == 1 || Direction == 2)
        command(SoundFrames::changeStationFrame(m_canale, Direction == 1));
}

void Sorgente::SetStation(int Numstation)
{
    if (!commandsEnabled())
        return;
    m_rdsText.clear();
    command(SoundFrames::setStationFrame(m_canale, Numstation));
}

void Sorgente::VerStato(bool& ActSendOpen, int& CounterStep, int& CounterOBJ)
{
    // A disabled source asks for nothing and leaves the caller's counter alone.
    if (m_disabled)
        return;
    ClassZBL* link = ZBLConnection();
    if (!link || link->TipoMedia() != ClassZBL::MediumLan)
        return;
    // Only a radio tuner has a station and a frequency to ask for; other source types stop here.
    if (!ActSendOpen || m_tipoSorgente != RadioTuner)
        return;
    for (const QString& frame :
         {SoundFrames::stationRequest(m_canale), SoundFrames::frequencyRequest(m_canale)}) {
        QString tag;
        // A negative counter means requests without a tag, and it stays unchanged. From 4, the
        // station request carries 5 and the frequency request 6, and the caller goes on from 6.
        if (CounterStep >= 0) {
            ++CounterStep;
            tag = SoundFrames::requestTag(CounterStep, CounterOBJ);
        }
        sendFrame(frame, 3, tag);
    }
}

// --- bus -------------------------------------------------------------------------

void Sorgente::onReceived(const QString&, const QVector<BusFrame>& frames, const QString&)
{
    using SoundFrames::SourceReport;
    for (const SourceReport& r : SoundFrames::readSource(frames, m_canale)) {
        switch (r.kind) {
        case SourceReport::On:
            storeStatus(1);
            PaintStatusPicture(PictureOn());
            // A tuner that reports On is sent one more frame at once; other types and disabled
            // sources only change their picture.
            if (m_tipoSorgente == RadioTuner && !m_disabled)
                sendFrame(SoundFrames::tunerOnFrame(m_canale), 3);
            break;
        case SourceReport::Off:
            storeStatus(0);
            PaintStatusPicture(PictureOff());
            break;
        case SourceReport::Active:
            // The report's number depends on its kind: the active source here, the radio band with
            // a frequency, the channel with a station.
            m_numSourceActive = r.number;
            break;
        case SourceReport::Frequency:
            m_freq = r.frequency;
            m_radioBand = r.number;
            break;
        case SourceReport::SeekEnd:
            // Without a pending seek the report is ignored, so text that came from the station is
            // not wiped.
            if (m_seeking) {
                m_rdsText.clear();
                m_seeking = false;
            }
            break;
        case SourceReport::Station:
            m_channel = r.number;
            break;
        case SourceReport::Rds:
            // Arriving text also ends the seek, so a later SeekEnd does not clear it again.
            m_rdsText = r.text;
            m_seeking = false;
            break;
        }
    }
}

void Sorgente::clearTuner()
{
    // Resets only what the tuner reported; the channel setting, the source type and the status
    // stay.
    m_freq = 0;
    m_radioBand = 0;
    m_rdsText.clear();
    m_channel = 0;
    m_numSourceActive = 0;
    m_seeking = false;
}

// --- store ---------------------------------------------------------------------

void Sorgente::InitProperties()
{
    resetFrameFields();
    m_canale = 1;
    m_tipoSorgente = AuxInput;
    m_disabled = false;
}

void Sorgente::ReadProperties(const PropertyBag& bag)
{
    ReadingStore reading(*this);
    readFrameKey(bag, KeyServerIp);
    readFrameKey(bag, KeyPwdOpen);
    readFrameKey(bag, KeyEtichetta);
    m_canale = bag.readInt(QStringLiteral("Canale"), 1);
    m_tipoSorgente = bag.readInt(QStringLiteral("TipoSorgente"), AuxInput);
    readFrameKey(bag, KeyTipoIMM);
    readFrameKey(bag, KeyTagString);
    readFrameKey(bag, KeyMaskColor);
    m_disabled = bag.readBool(QStringLiteral("Disabled"), false);
    readFrameKey(bag, KeyInvisibleRunTime);
    readFrameKey(bag, KeyAddressMode);
    readFrameKey(bag, KeySystemAddress);
    // Comes last, when the stored fields it may depend on have been read.
    LoadSkin();
}

void Sorgente::WriteProperties(PropertyBag& bag) const
{
    writeFrameKey(bag, KeyServerIp);
    writeFrameKey(bag, KeyPwdOpen);
    writeFrameKey(bag, KeyEtichetta);
    // Each default equals the one in ReadProperties and InitProperties, so the three must change
    // together.
    bag.writeInt(QStringLiteral("Canale"), m_canale, 1);
    bag.writeInt(QStringLiteral("TipoSorgente"), m_tipoSorgente, AuxInput);
    writeFrameKey(bag, KeyTagString);
    writeFrameKey(bag, KeyTipoIMM);
    writeFrameKey(bag, KeyMaskColor);
    bag.writeBool(QStringLiteral("Disabled"), m_disabled, false);
    writeFrameKey(bag, KeyInvisibleRunTime);
    writeFrameKey(bag, KeyAddressMode);
    writeFrameKey(bag, KeySystemAddress);
}
