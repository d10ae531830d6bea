#pragma once

#include "buslink/BusFrame.h"

#include <QString>
#include <QStringList>
#include <optional>

// What the frame button makes of the frame texts programmed into its two
// halves: the parts of a programmed frame that the cyclic, follow, dimmer
// and regulation commands rebuild, the frames of a click, of each push mode
// and of the regulation, the delays, and what a received frame changes.
// Pure functions: the widget keeps the state and does the sending.
namespace FrameButton {

// Whether a half can send its programmed text: an empty text (nothing to
// send) or one or more whole frames of the protocol's characters ("*", then
// digits, "*" and "#", closed by "##"). Any other text (letters, a frame
// without its "##", a blank or a line break) cannot be read: the half sends
// nothing rather than a frame the user did not program.
bool readable(const QString& programmed);

// The programmed frame of one half, cut into the parts that are rebuilt.
struct CmdAnalysis
{
    QString Who;       // WHO of the frame ("1" for a dimmer-100 frame)
    QString Level;     // the WHAT the half puts into the frames it rebuilds
    QString Where;     // WHERE of the frame
    QString Alternate; // what Level becomes when the bus reports Level
    QString Speed;     // the dimmer speed of a dimmer-100 command
    bool IsDim100Frame = false;
    bool operator==(const CmdAnalysis&) const = default;
};

// Reads a programmed text into the half's record. A text of one frame of
// four fields or (with IsDimmer100) a dimmer-100 level frame of six fields
// is analysed; an empty text and any other shape leave the record as it
// was. The result is the slider value the analysis sets (only with
// VediSlider and when the level is a number).
std::optional<int> analyse(const QString& programmed, bool IsDimmer100, bool VediSlider,
                           CmdAnalysis& a);

// The frames rebuilt from a record.
QString plainFrame(const CmdAnalysis& a);       // *WHO*LEVEL*WHERE##
QString dimmerLevelFrame(const CmdAnalysis& a); // *#1*WHERE*#1*(LEVEL+100)*SPEED##
QString offFrame(const CmdAnalysis& a);         // *1*0*WHERE##
QString offSpeedFrame(const CmdAnalysis& a);    // *1*0#SPEED*WHERE##

// The settings of one half that decide what it sends.
struct Half
{
    QString programmed; // the text it sends as programmed
    int pushMode = 0;   // 0..6
    int delay = 0;      // seconds
    bool regulation = false;
    bool cyclic = false;
    CmdAnalysis analysis;
};

// The frames one click of a half sends, each a send of its own; none when
// the half's press and release do the sending. The lower half alone
// rebuilds the dimmer forms and follows SeguiDimmer.
QStringList clickFrames(bool lower, const Half& h, bool SeguiDimmer, bool IsDimmer100);

// Text operations on a programmed text T: field 2 (its WHAT) replaced by V,
// or followed by V; its WHERE tail (field 3 with its "##" kept).
QString withWhat(const QString& T, const QString& V);
QString withWhatSuffix(const QString& T, const QString& V);
QString whereTail(const QString& T);

// The push modes: the frame of a press, of each tick of the step timer
// while held (StepCount already counted up), and of the release; empty or
// none when nothing is sent.
QString pressFrame(int pushMode, const QString& T);
QStringList tickFrames(int pushMode, bool lower, const QString& T, int StepCount, int Param1,
                       int Param2);
QString releaseFrame(int pushMode, const QString& T, int StepCount, int delay);
// A push mode that holds the step timer while the half is pressed.
bool holdsStepTimer(int pushMode);

// The frame of a short press of a regulated half.
QString shortPressFrame(const Half& h, bool SeguiDimmer, bool IsDimmer100);
// One regulation step of the held half: one level up or down of the lower
// half's destination (a double command), or of the held half's own (a
// single command, up and down in turn).
QString regulationStep(bool lowerHeld, bool CMD_Doppio, bool RegDirDown, const QString& Wd,
                       const QString& Wu);

// The delays: waits of at most 60 s until D seconds have passed.
int firstDelayInterval(int D);
struct DelayTick
{
    bool fire = false;
    int nextInterval = 0; // ms; when not firing
};
// One tick of a delay timer; M counts the whole minutes waited.
DelayTick delayTick(int D, int& M);
// What a delay sends when it fires, one send each.
QStringList delayedFrames(const QString& programmed);

// The state that received frames change.
struct FollowState
{
    CmdAnalysis down, up;
    bool IsCiclicoDWN = false, IsCiclicoUP = false;
    bool SeguiDimmer = false, IsDimmer100 = false;
    bool sliderVisible = false;
    int sliderMin = 20, sliderMax = 100;
    int sliderValue = 0;
    bool sliderSet = false; // the slider's value and tooltip were set
    QString cmdDown, cmdUp; // the texts the halves send now
};
// Whether received frames concern the button at all.
bool follows(const FollowState& s);
// Applies one received frame (lighting state or dimension) to the state.
void follow(FollowState& s, const BusFrame& frame);

// The shortest decimal text of a number ("150", "12.5").
QString numberText(double v);

} // namespace FrameButton
