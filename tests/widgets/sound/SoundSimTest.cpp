// The simulated gateway's sound system, as the amplifier and the source
// rely on it: answers to their requests and what the monitor sessions see
// after their commands.
#include "tools/gatewaysim/GatewayState.h"

#include <gtest/gtest.h>

namespace {

struct Step
{
    QByteArray frame;
    bool understood;
    QList<QByteArray> answer;  // before the ACK
    QList<QByteArray> monitor; // the command itself when shown, then the new state
};

void play(GatewayState& s, const std::vector<Step>& steps)
{
    for (const Step& st : steps) {
        const GatewayState::Result r = s.handle(st.frame);
        EXPECT_EQ(r.understood, st.understood) << st.frame.constData();
        EXPECT_EQ(r.frames, st.answer) << st.frame.constData();
        QList<QByteArray> monitor = r.announce;
        if (r.echo)
            monitor.prepend(st.frame);
        EXPECT_EQ(monitor, st.monitor) << st.frame.constData();
    }
}

} // namespace

TEST(SoundSim, AmplifiersSwitchAndTakeTheirVolume)
{
    GatewayState s;
    play(s,
         {
             {"*#16*11*5##", true, {"*16*13*11##"}, {}},
             {"*#16*11*1##", true, {"*#16*11*1*10##"}, {}},
             {"*16*3*11##", true, {}, {"*16*3*11##"}},
             {"*#16*11*#1*11##", true, {}, {"*#16*11*1*11##"}},
             {"*#16*11*#1*32##", false, {}, {}}, // beyond the range
             {"*#16*11*#1*##", false, {}, {}},
             {"*#16*0*5##", true, {"*16*3*11##", "*16*13*12##"}, {}},
             {"*#16*0*1##", true, {"*#16*11*1*11##", "*#16*12*1*10##"}, {}},
             // An amplifier named first by a command or a request exists.
             {"*#16*05*5##", true, {"*16*13*05##"}, {}},
             {"*16*13*0##", true, {}, {"*16*13*0##", "*16*13*05##", "*16*13*11##", "*16*13*12##"}},
         });
    EXPECT_FALSE(s.amplifiers["11"].on);
    EXPECT_EQ(s.amplifiers["11"].volume, 11);
}

TEST(SoundSim, OneSourceIsActiveAndTheTunerReportsItself)
{
    GatewayState s;
    EXPECT_EQ(s.activeSource, 0);
    play(s, {
                {"*#16*100*5##",
                 true,
                 {"*16*13*101##", "*16*13*102##", "*16*13*103##", "*16*13*104##", "*16*13*105##",
                  "*16*13*106##", "*16*13*107##", "*16*13*108##", "*16*13*109##"},
                 {}},
                {"*16*3*101##", true, {}, {"*16*3*101##"}},
                {"*16*3*102##", true, {}, {"*16*13*101##", "*16*3*102##"}},
                {"*16*23*100##", true, {}, {"*16*23*100##", "*16*13*102##", "*16*3*103##"}},
                {"*16*13*103##", true, {}, {"*16*13*103##"}},
                // The tuner: its station and frequency, asked as the source asks.
                {"*#16*101*7##", true, {"*#16*101*7*0*1##"}, {}},
                {"*#16*101*6##", true, {"*#16*101*6*0*101500##"}, {}},
                {"*16*5001*101##",
                 true,
                 {},
                 {"*16*5001*101##", "*#16*101*6*0*101550##", "*#16*101*7*0*1##"}},
                {"*16*5101*101##",
                 true,
                 {},
                 {"*16*5101*101##", "*#16*101*6*0*101500##", "*#16*101*7*0*1##",
                  "*#16*101*8*82*65*68*73*79*32*49##"}},
                // The next station; a seek up stops at the next memorised one.
                {"*16*6001*101##",
                 true,
                 {},
                 {"*16*6001*101##", "*#16*101*6*0*95200##", "*#16*101*7*0*2##",
                  "*#16*101*8*67*76*65*83*83*73*67##"}},
                {"*16*5000*101##",
                 true,
                 {},
                 {"*16*5000*101##", "*#16*101*6*0*101500##", "*#16*101*7*0*1##",
                  "*#16*101*8*82*65*68*73*79*32*49##"}},
                {"*#16*101*#7*3##",
                 true,
                 {},
                 {"*#16*101*6*0*88800##", "*#16*101*7*0*3##", "*#16*101*8*74*65*90*90*32*70*77##"}},
                // An auxiliary input has a track and no tuner.
                {"*16*6001*104##", true, {}, {"*16*6001*104##", "*#16*104*7*0*2##"}},
                {"*#16*104*6##", true, {}, {}},
            });
    EXPECT_EQ(s.sources[1].station, 3);
    EXPECT_EQ(s.sources[1].frequency, 88800);
    EXPECT_EQ(s.activeSource, 0);

    // The tuner goes round the band.
    s.sources[1].frequency = 108000;
    const GatewayState::Result r = s.handle("*16*5001*101##");
    EXPECT_EQ(r.announce.value(0), "*#16*101*6*0*87500##");
}
