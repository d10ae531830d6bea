#include "consoles/sound/frmRegS.h"

#include "consoles/sound/SoundDisplay.h"
#include "consoles/sound/frmSorgenti.h"
#include "platform/FlexGrid.h"
#include "platform/SMButton.h"
#include "skin/SkinLabel.h"

namespace {

constexpr int kFirstRepeatMs = 2000;
constexpr int kRepeatMs = 100;
constexpr int kMemoriseMs = 10000;

// The arguments of ScanFreq.
enum : int
{
    DirectionUp = 1,
    DirectionDown = 2,
    ModeStep = 1,
    ModeSeek = 2,
};

} // namespace

frmRegS::frmRegS(frmSorgenti& console)
    : SoundSideWindow(console, QStringLiteral("frmRegS"),
                      QStringLiteral("//synoptic/audio_console/config_radio_freq"),
                      /*clearsOnDeactivate*/ true),
      m_scan(kFirstRepeatMs, kFirstRepeatMs, kRepeatMs, /*waitsAnew*/ true)
{
    m_tmrMEM.setInterval(kMemoriseMs);
    connect(&m_tmrMEM, &QTimer::timeout, this, &frmRegS::tmrMEM_Timer);
    if (SMButton* seek = skinButton(SeekMode)) {
        seek->setLatched(true);
        seek->setPressed(true); // the window starts in seek mode
    }
    if (SMButton* step = skinButton(StepMode))
        step->setLatched(true);
    if (SkinControlArray* labels = controlArray(QStringLiteral("label")))
        if (QWidget* l = control(FrequencyLabel))
            lcFreqIndex = labels->indexOf(l);
    if (SMButton* memorise = skinButton(Memorise))
        memorise->setLatched(true);
    if (SkinControlArray* buttons = controlArray(QStringLiteral("smbutton")))
        for (int i : buttons->indexes()) {
            auto* b = qobject_cast<SMButton*>(buttons->element(i));
            if (!b || i == 0)
                continue;
            // Up and down act on the press and the release, not on the click.
            connect(b, &SMButton::mouseDown, this, [this, b] { press(skinObjectId(b)); });
            connect(b, &SMButton::mouseUp, this, [this, b] { release(skinObjectId(b)); });
        }
}

void frmRegS::Unload()
{
    m_scan.stop();
    m_tmrMEM.stop();
    hide();
}

void frmRegS::closeWithConsole()
{
    // Where the tuner was slid to stays.
    hide();
}

void frmRegS::skinButtonDoubleClick(SMButton* b)
{
    doubleClick(skinObjectId(b));
}

bool frmRegS::isDown(int objectId) const
{
    SMButton* b = skinButton(objectId);
    return b && b->isPressed();
}

bool frmRegS::release(SMButton* b)
{
    if (!b)
        return false;
    b->setPressed(false);
    return true;
}

SoundSource frmRegS::current() const
{
    return sources().MyObj;
}

void frmRegS::setFrequencyText(const QString& text)
{
    SkinControlArray* labels = controlArray(QStringLiteral("label"));
    if (auto* l = labels ? qobject_cast<SkinLabel*>(labels->element(lcFreqIndex)) : nullptr)
        l->setCaption(text);
}

QString frmRegS::frequencyText() const
{
    SkinControlArray* labels = controlArray(QStringLiteral("label"));
    auto* l = labels ? qobject_cast<SkinLabel*>(labels->element(lcFreqIndex)) : nullptr;
    return l ? l->Caption() : QString();
}

void frmRegS::showFrequency()
{
    const SoundSource s = current();
    if (!s.isNull())
        setFrequencyText(SoundDisplay::frequencyText(s.Freq()));
}

void frmRegS::cancelMemorise()
{
    if (release(skinButton(Memorise)))
        m_tmrMEM.stop();
}

void frmRegS::press(int objectId)
{
    if (objectId != FrequencyUp && objectId != FrequencyDown)
        return;
    const int direction = objectId == FrequencyUp ? DirectionUp : DirectionDown;
    SoundSource s = current();
    if (isDown(StepMode)) {
        s.ScanFreq(direction, ModeStep);
        showFrequency();
        // Held, it steps on while the step mode lasts.
        m_scan.hold([this, direction] {
            if (isDown(StepMode)) {
                current().ScanFreq(direction, ModeStep);
                showFrequency();
            }
        });
    }
    if (isDown(SeekMode)) {
        s.ScanFreq(direction, ModeSeek);
        showFrequency();
    }
    cancelMemorise();
}

void frmRegS::tmrScan_Timer()
{
    m_scan.tick();
}

void frmRegS::release(int objectId)
{
    if (objectId != FrequencyUp && objectId != FrequencyDown)
        return;
    m_scan.release();
    // The gateway's answer corrects the frequency stepped locally.
    if (isDown(StepMode))
        current().UpdateFreq();
}

void frmRegS::button(int objectId)
{
    // A two-state button reads as it was before this click and changes once
    // its handlers have run: releasing the clicked button while it is down
    // leaves it down.
    setEnabled(false);
    if (objectId == SeekMode || objectId == StepMode) {
        SMButton* clicked = skinButton(objectId);
        if (clicked && clicked->isPressed())
            release(clicked);
        else
            release(skinButton(objectId == SeekMode ? StepMode : SeekMode));
        cancelMemorise();
    } else if (objectId >= FirstStation && objectId <= LastStation) {
        const int station = objectId - (FirstStation - 1);
        SMButton* clicked = skinButton(objectId);
        SMButton* memorise = skinButton(Memorise);
        if (clicked && clicked->isPressed()) {
            release(clicked);
        } else if (memorise && memorise->isPressed()) {
            current().SaveFreq(station);
            cancelMemorise();
        } else if (memorise) {
            for (int id = FirstStation; id <= LastStation; ++id)
                if (id != objectId)
                    release(skinButton(id));
            current().SetStation(station);
        }
    } else if (objectId == Memorise) {
        if (isDown(Memorise))
            m_tmrMEM.stop();
        else
            m_tmrMEM.start();
    }
    setEnabled(true);
}

void frmRegS::doubleClick(int objectId)
{
    // A double click never leaves a mode or station button up.
    if (objectId < SeekMode || objectId > LastStation)
        return;
    SMButton* b = skinButton(objectId);
    if (b && b->isPressed())
        release(b);
}

void frmRegS::tmrMEM_Timer()
{
    m_tmrMEM.stop();
    release(skinButton(Memorise));
}
