// The sound source against the bus link's test drivers: the commands the
// sound console calls, the state requests of a radio tuner, what its
// gateway's frames report, the store, the skin and the size.
#include "tests/widgets/sound/SoundTestSupport.h"

#include "tests/skin/SkinDemo.h"

#include "buslink/RunSheets.h"
#include "platform/PropertyBag.h"
#include "widgets/sound/Sorgente.h"

#include <QSignalSpy>
#include <functional>
#include <memory>

namespace {

// Differs in its last number from the foreign gateway used further down, whose frames must not
// reach these sources.
constexpr const char* kHost = "192.168.1.80";

} // namespace

// Builds sources for the gateway of the fixture's link. The channel is added to 100 to form the
// WHERE, so the default channel 3 listens and sends as 103, and tests with two sources use channel
// 4, or 104, for the other.
class Source : public SoundTest
{
protected:
    Source() : SoundTest(kHost) {}
    std::unique_ptr<Sorgente> source(int Canale = 3, int kind = Sorgente::RadioTuner)
    {
        auto w = std::make_unique<Sorgente>();
        w->setServerIp(kHost);
        w->setPwdOpen("pw");
        w->setCanale(Canale);
        w->setTipoSorgente(kind);
        return w;
    }
};

// Runs the same table twice, first in design mode, where no call may send, then online.
// ChangeSourse is the one command sent to WHERE 100 instead of the source's own 103.
TEST_F(Source, TheConsolesCommandsOnlyWhileOnline)
{
    auto w = source();
    struct Case
    {
        const char* name;
        std::function<void(Sorgente&)> call;
        const char* frame;
        // Only true is checked. False does not promise that the text stays, since a seek replaces
        // it with its own.
        bool clearsRds;
    } cases[] = {
        {"SetSource", [](Sorgente& s) { s.SetSource(7); }, "*16*3*103## q1", true},
        {"ChangeSourse", [](Sorgente& s) { s.ChangeSourse(); }, "*16*23*100## q1", false},
        {"UpdateFreq", [](Sorgente& s) { s.UpdateFreq(); }, "*#16*103*6## q1", false},
        {"SaveFreq", [](Sorgente& s) { s.SaveFreq(4); }, "*#16*103*#10*4## q1", false},
        {"ChangeStation 1", [](Sorgente& s) { s.ChangeStation(1); }, "*16*6001*103## q1", true},
        {"ChangeStation 2", [](Sorgente& s) { s.ChangeStation(2); }, "*16*6101*103## q1", true},
        {"ChangeStation 3", [](Sorgente& s) { s.ChangeStation(3); }, "", true},
        {"SetStation", [](Sorgente& s) { s.SetStation(7); }, "*#16*103*#7*7## q1", true},
        {"seek up", [](Sorgente& s) { s.ScanFreq(1, 2); }, "*16*5000*103## q1", false},
        {"seek down", [](Sorgente& s) { s.ScanFreq(2, 2); }, "*16*5100*103## q1", false},
    };
    for (const Case& c : cases) {
        c.call(*w);
        EXPECT_TRUE(sentFrames().isEmpty()) << c.name << ": design mode sends nothing";
    }
    raiseOnline(true);
    for (const Case& c : cases) {
        // Gives each call a text to clear; 72 and 73 are the character codes of H and I.
        receive("*#16*103*8*72*73##");
        ASSERT_EQ(w->RDS_TEXT(), "HI");
        clear();
        c.call(*w);
        // An empty frame text stands for a call that must send nothing, as with the unknown
        // station direction 3.
        EXPECT_EQ(sent(), *c.frame ? QStringList{c.frame} : QStringList{}) << c.name;
        if (c.clearsRds) {
            EXPECT_EQ(w->RDS_TEXT(), "") << c.name;
        }
    }
    // The seek shows its direction until the tuner reports.
    w->ScanFreq(2, 2);
    EXPECT_EQ(w->RDS_TEXT(), "<< SEEKING");
    w->ScanFreq(1, 2);
    EXPECT_EQ(w->RDS_TEXT(), "SEEKING >>");
    EXPECT_TRUE(w->seeking());
    w->ScanFreq(3, 2);
    EXPECT_EQ(w->RDS_TEXT(), "SEEKING >>") << "an unknown direction changes nothing";
    // The fields after dimension 6 are the band and the frequency in thousandths: 101500 gives
    // 101.5. The report ends the seek, and only because of that does it clear the text.
    receive("*#16*103*6*0*101500##");
    EXPECT_EQ(w->RDS_TEXT(), "");
    EXPECT_FALSE(w->seeking());
    EXPECT_DOUBLE_EQ(w->Freq(), 101.5);
    // A frequency report without a seek leaves the text.
    receive("*#16*103*8*72*73##*#16*103*6*1*1000##");
    EXPECT_EQ(w->RDS_TEXT(), "HI");
    EXPECT_EQ(w->RadioBand(), 1);
    // An RDS report ends a seek too.
    w->ScanFreq(1, 2);
    receive("*#16*103*8*65*66*67##");
    EXPECT_EQ(w->RDS_TEXT(), "ABC");
    EXPECT_FALSE(w->seeking());
}

// In mode 1 the source works out the new frequency itself without waiting for a report. Steps are
// 0.05 within 87.5 to 108, going round at the ends: 107.98 + 0.05 = 108.03 is past the top and
// becomes 87.5.
TEST_F(Source, TheTunerStepsLocallyAtOnce)
{
    auto w = source();
    raiseOnline(true);
    struct Case
    {
        const char* before;
        int direction;
        const char* frame;
        double freq;
    } cases[] = {
        {"*#16*103*6*0*100000##", 1, "*16*5001*103## q1", 100.05},
        {"*#16*103*6*0*100000##", 2, "*16*5101*103## q1", 99.95},
        {"*#16*103*6*0*107980##", 1, "*16*5001*103## q1", 87.5},
        {"", 3, "", 87.5}, // nothing sent, the frequency stays
    };
    for (const Case& c : cases) {
        if (*c.before)
            receive(c.before);
        // Puts a text in place so that its clearing by the step can be seen.
        receive("*#16*103*8*72##");
        clear();
        w->ScanFreq(c.direction, 1);
        EXPECT_EQ(sent(), *c.frame ? QStringList{c.frame} : QStringList{}) << c.direction;
        EXPECT_DOUBLE_EQ(w->Freq(), c.freq) << c.direction;
        EXPECT_EQ(w->RDS_TEXT(), "") << "a step clears the text, whatever its direction";
    }
    // Nothing reported yet: a step down goes round to the top.
    auto fresh = source(4);
    raiseOnline(true);
    fresh->ScanFreq(2, 1);
    EXPECT_DOUBLE_EQ(fresh->Freq(), 108);
    // Any other mode does nothing.
    clear();
    // Mode 3 is neither a step nor a seek.
    w->ScanFreq(1, 3);
    EXPECT_TRUE(sent().isEmpty());
}

// Requests need four things at once: a radio tuner, not disabled, the send argument true and the
// local network as medium. The rows below break one of them at a time, and then the counter must
// come back unchanged.
TEST_F(Source, StateRequestsOfAnEnabledRadioTunerOnly)
{
    raiseOnline(true);
    struct Case
    {
        const char* name;
        int kind;
        bool disabled;
        bool send;
        int medium;
        // A counter of 0 or more is raised before each request and put in the tag, so 5 gives 6
        // and 7. A negative one means that nobody is counting: the frames go out untagged and it
        // stays at -1.
        int stepBefore, stepAfter;
        QStringList frames;
    } cases[] = {
        {"radio",
         Sorgente::RadioTuner,
         false,
         true,
         ClassZBL::MediumLan,
         5,
         7,
         {"*#16*103*7## q3 DIFF,6,2", "*#16*103*6## q3 DIFF,7,2"}},
        {"negative counter: untagged",
         Sorgente::RadioTuner,
         false,
         true,
         ClassZBL::MediumLan,
         -1,
         -1,
         {"*#16*103*7## q3", "*#16*103*6## q3"}},
        {"auxiliary input", Sorgente::AuxInput, false, true, ClassZBL::MediumLan, 5, 5, {}},
        {"disabled", Sorgente::RadioTuner, true, true, ClassZBL::MediumLan, 5, 5, {}},
        {"reset", Sorgente::RadioTuner, false, false, ClassZBL::MediumLan, 5, 5, {}},
        {"other medium", Sorgente::RadioTuner, false, true, ClassZBL::MediumSerial, 5, 5, {}},
    };
    for (const Case& c : cases) {
        auto w = source(3, c.kind);
        w->setDisabled(c.disabled);
        receive("*16*3*103##");
        ASSERT_EQ(w->Status(), 1);
        link()->setTipoMedia(c.medium);
        // The on report makes an enabled radio ask for its data, and that frame must not be mixed
        // up with those of VerStato.
        clear();
        bool send = c.send;
        int step = c.stepBefore, object = 2;
        ASSERT_TRUE(RunMember::call(w.get(), "VerStato", {send, step, object}));
        EXPECT_EQ(step, c.stepAfter) << c.name;
        EXPECT_EQ(sent(), c.frames) << c.name;
        EXPECT_EQ(w->Status(), 1) << c.name << ": the display is never reset";
        // The next case receives its on report before it sets its own medium, so the local network
        // has to be back by then.
        link()->setTipoMedia(ClassZBL::MediumLan);
    }
}

// One radio and one auxiliary input listen to the same gateway, which shows what a frame does to
// the source it names and to the other. The steps build on each other down to the end.
TEST_F(Source, ItsGatewaysFramesReportTheSourceAndTheTuner)
{
    auto radio = source(3, Sorgente::RadioTuner);
    auto aux = source(4, Sorgente::AuxInput);
    raiseOnline(true);
    clear();
    receive("*16*3*103##");
    EXPECT_EQ(radio->Status(), 1);
    EXPECT_EQ(aux->Status(), 0);
    EXPECT_EQ(radio->NumSourceActive(), 3);
    EXPECT_EQ(aux->NumSourceActive(), 3) << "every source notes the active one";
    EXPECT_EQ(sent(), QStringList{"*16*101*103## q3"}) << "a radio reported on shows its data";

    clear();
    // WHAT 0 switches on like 3, and WHERE 0104 names the same source as 104.
    receive("*16*0*0104##");
    EXPECT_EQ(aux->Status(), 1);
    EXPECT_EQ(radio->Status(), 1) << "another source switched on leaves this one";
    EXPECT_EQ(radio->NumSourceActive(), 4);
    // The radio is silent here as well: it notes the new active source but asks for data only when
    // it is itself reported on.
    EXPECT_TRUE(sent().isEmpty()) << "an auxiliary input asks nothing";

    // Disabling stops the radio's requests, not its reading: the off frame that follows still sets
    // the state.
    radio->setDisabled(true);
    receive("*16*3*103##");
    EXPECT_TRUE(sent().isEmpty()) << "a disabled radio asks nothing";
    receive("*16*13*103##");
    EXPECT_EQ(radio->Status(), 0);

    // Three frames in one text: band 2 with 1602 thousandths, station 5 for the radio and station
    // 9 for the other source. Each source takes only those with its own WHERE.
    receive("*#16*103*6*2*1602##*#16*103*7*0*5##*#16*104*7*0*9##");
    EXPECT_DOUBLE_EQ(radio->Freq(), 1.602);
    EXPECT_EQ(radio->RadioBand(), 2);
    EXPECT_EQ(radio->Channel(), 5.0);
    EXPECT_EQ(aux->Channel(), 9.0);
    receive("*#16*192.168.1.80*6*0*9##"); // nonsense passed over
    receive("*#16*103*8*82*65*68*73*79##");
    EXPECT_EQ(radio->RDS_TEXT(), "RADIO");
    // Another gateway's frames are not its own.
    receiveMonitor("192.168.1.81", "*16*13*104##*#16*103*8*88##", "pw");
    EXPECT_EQ(aux->Status(), 1);
    EXPECT_EQ(radio->RDS_TEXT(), "RADIO");

    // The gateway offline: unknown, red, the tuner forgotten.
    emit link()->UpdWSStato(0, kHost, "pw", 0);
    // Both sources belong to the gateway that went offline, so one notice resets both.
    for (Sorgente* s : {radio.get(), aux.get()}) {
        EXPECT_EQ(s->Status(), 2);
        EXPECT_EQ(s->shownBackColour(), DeviceFrame::Red);
        EXPECT_FALSE(s->commandsEnabled());
        EXPECT_EQ(s->NumSourceActive(), 0);
    }
    EXPECT_EQ(radio->Freq(), 0);
    EXPECT_EQ(radio->Channel(), 0);
    EXPECT_EQ(radio->RDS_TEXT(), "");
    emit link()->UpdWSStato(0, kHost, "pw", 1);
    EXPECT_TRUE(radio->commandsEnabled());

    // The bus link stopped: off, grey, the tuner forgotten.
    receive("*16*3*104##*#16*104*6*0*90000##");
    raiseOnline(false);
    EXPECT_EQ(aux->Status(), 0);
    EXPECT_EQ(aux->shownBackColour(), DeviceFrame::Silver);
    EXPECT_EQ(aux->Freq(), 0);
    EXPECT_EQ(aux->NumSourceActive(), 0);
    EXPECT_FALSE(aux->commandsEnabled());
}

// As only values that differ from the defaults are written, an untouched source leaves the bag
// empty, and setting the channel to 5 adds that single key.
TEST_F(Source, StoreReadsAndWritesEveryKey)
{
    {
        Sorgente w;
        PropertyBag empty;
        w.ReadProperties(empty);
        EXPECT_EQ(w.Etichetta(), "Sonda") << "what stored projects hold";
        EXPECT_EQ(w.Canale(), 1);
        EXPECT_EQ(w.TipoSorgente(), Sorgente::AuxInput);
        EXPECT_FALSE(w.Disabled());
        EXPECT_EQ(w.MaskColor(), 12632256u);
        PropertyBag written;
        w.WriteProperties(written);
        EXPECT_TRUE(written.keys().isEmpty());
        w.setCanale(5);
        w.WriteProperties(written);
        EXPECT_EQ(written.keys(), QStringList{"Canale"});
    }
    const KeyValues values = {
        {"ServerIP", "10.0.0.1"}, {"PwdOpen", "9"},
        {"Etichetta", "Radio"},   {"Canale", "2"},
        {"TipoSorgente", "1"},    {"TagString", "kitchen"},
        {"TipoIMM", "4"},         {"MaskColor", "65280"},
        {"Disabled", "-1"},       {"InvisibleRunTime", "-1"},
        {"AddressMode", "1"},     {"SystemAddress", "3"},
    };
    const PropertyBag bag = bagOf(values);
    Sorgente w;
    // Watches the read itself, which must load all values without a single notice.
    QSignalSpy changed(&w, &DeviceWidget::PropertyChanged);
    w.ReadProperties(bag);
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_EQ(w.Etichetta(), "Radio");
    EXPECT_EQ(w.Canale(), 2);
    EXPECT_EQ(w.TipoSorgente(), Sorgente::RadioTuner);
    EXPECT_EQ(w.TipoIMM(), 4);
    EXPECT_EQ(w.MaskColor(), 65280u);
    EXPECT_TRUE(w.Disabled());
    EXPECT_TRUE(w.InvisibleRunTime());
    EXPECT_EQ(w.AddressMode(), 1);
    EXPECT_EQ(w.SystemAddress(), 3);
    expectWritten(w, values);

    // The three new values differ from those just loaded, so each setter has a change to report.
    changed.clear();
    w.setCanale(4);
    w.setTipoSorgente(2);
    w.setDisabled(false);
    EXPECT_EQ(noticed(changed), (QStringList{"Canale", "TipoSorgente", "Disabled"}));
}

// A source is all picture, with no buttons or bar: code 2 makes a square of 60, code 3 one of 80,
// and code 4 leaves the size alone.
TEST_F(Source, SkinAndSize)
{
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    Sorgente w;
    PropertyBag bag;
    bag.set("TipoIMM", "2");
    w.ReadProperties(bag);
    EXPECT_EQ(w.size(), QSize(60, 60));
    EXPECT_EQ(w.skinPictureName(DeviceFrame::SkinOff), "source_off");
    EXPECT_EQ(w.skinPictureName(DeviceFrame::SkinUnknown), "source_unknown");
    EXPECT_EQ(w.MaskColor(), 16711935u);
    EXPECT_FALSE(w.grab().toImage().isNull());

    // Free size: the widget keeps what the sheet gives it.
    w.setTipoIMM(4);
    w.resize(90, 50);
    // Setting the free size again must not bring back the 60 by 60 of code 2. The picture then
    // fills the widget, 90 * 15 = 1350 by 50 * 15 = 750 twips.
    w.setTipoIMM(4);
    EXPECT_EQ(w.size(), QSize(90, 50));
    EXPECT_EQ(w.pictureTwips(), QSizeF(1350, 750));
    w.setTipoIMM(3);
    EXPECT_EQ(w.size(), QSize(80, 80));

    SkinProp p;
    p.NamePrp = "TRANSPARENT_COLOR";
    p.TypePrp = 4;
    p.ValuePrp = "255";
    // The entry is used twice with nothing but this tag changed, so the tag alone decides whether
    // the colour is taken. Letter case does not count: Sound_Source is accepted.
    p.ParentTag = "amplifier";
    w.SetProp(p);
    EXPECT_EQ(w.MaskColor(), 16711935u) << "another kind's node";
    p.ParentTag = "Sound_Source";
    w.SetProp(p);
    EXPECT_EQ(w.MaskColor(), 255u);
}
