#pragma once

#include "buslink/BusFrame.h"
#include "buslink/FrameIndex.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// The bus side of the amplifier and the sound source (WHO 16), free of any
// window: the frames they send, which received frames are theirs and what
// each of them reports. Tested as tables.
namespace SoundFrames {

// The volume range of an amplifier.
inline constexpr int kMinVolume = 0;
inline constexpr int kMaxVolume = 31;

// "DIFF," step "," object: the tag of a state request of the state update.
QString requestTag(int CounterStep, int CounterOBJ);

// --- amplifier ---------------------------------------------------------------

// The amplifier's WHERE: A and PF in decimal, one after the other (A 0 and
// PF 5 give "05", A 1 and PF 12 give "112").
QString ampliWhere(int A, int PF);
// A click: off ("*16*13*") unless the amplifier is off (Status 0), then on
// ("*16*3*").
QString onOffFrame(int Status, const QString& where);
// "*#16*" WHERE "*#1*" volume "##".
QString volumeFrame(const QString& where, int volume);
// The volume one step up (direction 1) or down (2) from the shown one, as a
// whole number; none when it leaves 0 to 31 or the direction is neither.
std::optional<int> steppedVolume(double shown, int direction);
// The two state requests: the on/off state (5), then the volume (1).
QStringList ampliRequests(const QString& where);

struct AmpliReport
{
    enum Kind
    {
        On,     // *16*3*WHERE##
        Off,    // *16*13*WHERE##
        Volume, // *#16*WHERE*1*V##
    };
    Kind kind = On;
    double volume = 0;
};
// The reports of one received text for the amplifier at WHERE (compared as
// text). A volume field that is not a number is passed over.
QVector<AmpliReport> readAmpli(const QVector<BusFrame>& frames, const QString& where);
// The frames readAmpli may take for the amplifier at WHERE.
FrameInterest ampliInterest(const QString& where);

// The ten fields of the amplifier's activity-log line.
QStringList ampliActivityLine(const QString& ServerIp, int A, int PF, const QString& volume);
// A volume as the log shows it: the shortest decimal text.
QString volumeText(double volume);

// --- sound source --------------------------------------------------------------

// The source's WHERE: Canale + 100.
QString sourceWhere(int Canale);
// A received WHERE names source Canale when its numeric value minus 100 is
// Canale ("101" and "0101" both name source 1).
bool isSourceWhere(const QString& where, int Canale);

QString setSourceFrame(int Canale);                        // *16*3*WHERE##
QString changeSourceFrame();                               // *16*23*100##
QString frequencyRequest(int Canale);                      // *#16*WHERE*6##
QString stationRequest(int Canale);                        // *#16*WHERE*7##
QString seekFrame(int Canale, bool up);                    // *16*5000* / *16*5100* WHERE##
QString stepFrame(int Canale, bool up);                    // *16*5001* / *16*5101* WHERE##
QString saveFrequencyFrame(int Canale, int NumberChannel); // *#16*WHERE*#10*N##
QString changeStationFrame(int Canale, bool next);         // *16*6001* / *16*6101* WHERE##
QString setStationFrame(int Canale, int Numstation);       // *#16*WHERE*#7*N##
QString tunerOnFrame(int Canale);                          // *16*101*WHERE##

// The tuner's frequency after a local step of 0.05 MHz: past 108 it goes
// round to 87.5, below 87.5 to 108.
double steppedFrequency(double Freq, bool up);

struct SourceReport
{
    enum Kind
    {
        On,        // *16*3*WHERE## or *16*0*WHERE## of this source
        Off,       // *16*13*WHERE## of this source
        Active,    // *16*3*WHERE## or *16*0*WHERE## of any source: its number
        Frequency, // *#16*WHERE*6*band*F##: F / 1000 MHz, band 0 to 3
        SeekEnd,   // a frequency report with any band: a seek is over
        Station,   // *#16*WHERE*7*0*N##
        Rds,       // *#16*WHERE*8*c1*c2...##: the characters of the codes
    };
    Kind kind = On;
    int number = 0; // Active: the source; Frequency: the band; Station: the station
    double frequency = 0;
    QString text;
};
// The reports of one received text for source Canale, in order.
QVector<SourceReport> readSource(const QVector<BusFrame>& frames, int Canale);

// The text of an RDS report: each field the code of one character of the
// Western code page; a field that is no such code adds nothing.
QString rdsText(const QStringList& codes);

} // namespace SoundFrames
