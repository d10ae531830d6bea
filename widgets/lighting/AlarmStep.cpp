/*
 * Decides which alarm a state change closes and which it opens. The two public step functions
 * differ only in their tables of codes and flags; the shared step function applies the table of
 * the new state, closing first and opening second.
 */
#include "widgets/lighting/AlarmStep.h"

#include <initializer_list>

namespace {

struct Closable
{
    int openCode;
    bool flag;
};

// Going from on to off with alarm 50 open and both flags set gives closeCode 60, openCode 51 and
// allarmInAction 51. If the flag of the open alarm has been cleared, nothing is closed.
AlarmStep step(std::initializer_list<Closable> closes, int openCode, bool openFlag,
               int allarmInAction)
{
    AlarmStep s;
    s.allarmInAction = allarmInAction;
    for (const Closable& c : closes) {
        if (c.flag && allarmInAction == c.openCode) {
            s.closeCode = c.openCode + 10;
            s.allarmInAction = 0;
            break;
        }
    }
    if (openCode != 0 && openFlag) {
        s.openCode = openCode;
        s.allarmInAction = openCode;
        s.isAllarmed = true;
    }
    return s;
}

} // namespace

AlarmStep actuatorAlarmStep(int newState, bool on, bool off, bool guasto, int allarmInAction)
{
    switch (newState) {
    case 1:
        return step({{51, off}, {52, guasto}}, 50, on, allarmInAction);
    case 2:
        return step({{50, on}, {52, guasto}}, 51, off, allarmInAction);
    case 3:
        // The unknown state opens nothing and does not list 52, so an open fault alarm stays open.
        return step({{50, on}, {51, off}}, 0, false, allarmInAction);
    case 4:
        return step({{50, on}, {51, off}}, 52, guasto, allarmInAction);
    default:
        return step({}, 0, false, allarmInAction);
    }
}

int actuatorAlarmTextId(int state)
{
    switch (state) {
    case 1:
        return 876;
    case 2:
        return 877;
    default:
        return 878;
    }
}

AlarmStep shutterAlarmStep(int newState, bool su, bool giu, bool stop, bool guasto,
                           int allarmInAction)
{
    switch (newState) {
    case 1:
        return step({{54, giu}, {55, stop}, {52, guasto}}, 53, su, allarmInAction);
    case 2:
        return step({{53, su}, {55, stop}, {52, guasto}}, 54, giu, allarmInAction);
    case 3:
        return step({{53, su}, {55, stop}, {54, giu}}, 0, false, allarmInAction);
    case 4:
        return step({{53, su}, {52, guasto}, {54, giu}}, 55, stop, allarmInAction);
    default:
        return step({}, 0, false, allarmInAction);
    }
}

int shutterAlarmTextId(int state)
{
    // States 1 to 4 give 872 to 875; anything else gets the text of the unknown state, 874.
    return state >= 1 && state <= 4 ? 871 + state : 874;
}
