#include "consoles/sound/SoundSource.h"

#include "buslink/RunSheets.h"
#include "platform/ShownText.h"

namespace {

RunElement element(QObject* w)
{
    RunElement e;
    e.object = w;
    return e;
}

double real(QObject* w, const char* name)
{
    QVariant v;
    return w && RunMember::get(element(w), QLatin1String(name), v) ? v.toDouble() : 0.0;
}

} // namespace

int SoundSource::Canale() const
{
    return RunMember::number(element(widget()), "Canale");
}

QString SoundSource::ServerIp() const
{
    return RunMember::text(element(widget()), "ServerIp");
}

QString SoundSource::PwdOpen() const
{
    return RunMember::text(element(widget()), "PwdOpen");
}

int SoundSource::NumSourceActive() const
{
    return RunMember::number(element(widget()), "NumSourceActive");
}

QString SoundSource::Etichetta() const
{
    return ShownText::name(RunMember::text(element(widget()), "Etichetta"));
}

int SoundSource::TipoSorgente() const
{
    return RunMember::number(element(widget()), "TipoSorgente");
}

QString SoundSource::RDS_TEXT() const
{
    return RunMember::text(element(widget()), "RDS_TEXT");
}

double SoundSource::Freq() const
{
    return real(widget(), "Freq");
}

int SoundSource::RadioBand() const
{
    return RunMember::number(element(widget()), "RadioBand");
}

double SoundSource::Channel() const
{
    return real(widget(), "Channel");
}

bool SoundSource::sameChannel(const SoundSource& o) const
{
    // Texts compare exactly, letter case included.
    return !isNull() && !o.isNull() && Canale() == o.Canale() && ServerIp() == o.ServerIp() &&
           PwdOpen() == o.PwdOpen();
}

void SoundSource::SetSource(int NumSource)
{
    RunMember::call(widget(), "SetSource", {NumSource});
}

void SoundSource::ChangeStation(int Direction)
{
    RunMember::call(widget(), "ChangeStation", {Direction});
}

void SoundSource::ChangeSourse()
{
    RunMember::call(widget(), "ChangeSourse", {});
}

void SoundSource::VerStato(bool ActSendOpen, int CounterStep, int CounterOBJ)
{
    RunMember::call(widget(), "VerStato", {ActSendOpen, CounterStep, CounterOBJ});
}

void SoundSource::ScanFreq(int Direction, int Mode)
{
    RunMember::call(widget(), "ScanFreq", {Direction, Mode});
}

void SoundSource::UpdateFreq()
{
    RunMember::call(widget(), "UpdateFreq", {});
}

void SoundSource::SaveFreq(int NumberChannel)
{
    RunMember::call(widget(), "SaveFreq", {NumberChannel});
}

void SoundSource::SetStation(int Numstation)
{
    RunMember::call(widget(), "SetStation", {Numstation});
}
