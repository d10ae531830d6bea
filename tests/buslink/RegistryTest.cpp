// The gateway registry and the plant control's requests.
#include "tests/buslink/BusFixture.h"

#include <gtest/gtest.h>

TEST_F(BusFixture, PutServerPWDAddsUpdatesAndRefuses)
{
    gl().glMaxServer = 4;
    struct Case
    {
        const char* name;
        QString ip, port, pwd, label;
        int mode, sys;
        bool result;
        int count;
    } cases[] = {
        {"fixed address", "10.0.0.1", "20000", "1", "", 0, 0, true, 1},
        {"same gateway, new label", "10.0.0.1", "020000", "1", "Hall", 0, 0, true, 1},
        {"other password", "10.0.0.1", "20000", "01", "", 0, 0, true, 2},
        {"other port", "10.0.0.1", "20001", "1", "", 0, 0, true, 3},
        {"mode 0 without IP", "", "20000", "1", "", 0, 0, false, 3},
        {"mode 0 without port", "10.0.0.2", "", "1", "", 0, 0, false, 3},
        {"system address with IP", "10.0.0.3", "20000", "1", "", 1, 5, false, 3},
        {"system address negative", "", "20000", "1", "", 1, -1, false, 3},
        {"system address", "", "20000", "1", "", 2, 5, true, 4},
        {"full", "10.0.0.9", "20000", "1", "", 0, 0, false, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plant->PutServerPWD(c.ip, c.port, c.pwd, c.label, {"", "5"}, {""}, c.mode, c.sys),
                  c.result)
            << c.name;
        EXPECT_EQ(registry().Count(), c.count) << c.name;
    }
    const WebServer& first = registry().at(0);
    EXPECT_EQ(first.Etichetta, "Hall");
    EXPECT_EQ(first.Port, "20000");
    EXPECT_EQ(first.PresA_CHI_1, (QStringList{"", "5"}));
    EXPECT_EQ(registry().at(1).Etichetta, "10.0.0.1"); // no label: the address
    const WebServer& sys = registry().at(3);
    EXPECT_EQ(sys.IP, "");
    EXPECT_EQ(sys.AddressMode, 1); // any other mode is stored as 1
    EXPECT_EQ(sys.SystemAddress, 5);
    EXPECT_EQ(sys.Etichetta, "5");
    EXPECT_EQ(sys.Tipo, 0);
    EXPECT_FALSE(sys.cSys.has_value());

    // A system-addressed entry matches by system address, port and password.
    gl().glMaxServer = 32;
    EXPECT_TRUE(plant->PutServerPWD("", "20000", "1", "Roof", {}, {}, 1, 5));
    EXPECT_EQ(registry().Count(), 4);
    EXPECT_EQ(registry().at(3).Etichetta, "Roof");
}

TEST_F(BusFixture, DeleteServerOnlyWhileStopped)
{
    EXPECT_FALSE(plant->DeleteServer()); // already empty
    ASSERT_TRUE(put("10.0.0.1", "20000", "1"));
    ASSERT_TRUE(zbl->StartBusService());
    EXPECT_FALSE(plant->DeleteServer());
    EXPECT_EQ(registry().Count(), 1);
    zbl->StopBusService();
    EXPECT_TRUE(plant->DeleteServer());
    EXPECT_EQ(registry().Count(), 0);
}

TEST(WebServerRecord, CountersAndSystemText)
{
    WebServer w;
    w.CounterStepUPD = w.SysStepUPD = w.FrameStepUPD = w.Obj4Step = w.CurObjStep =
        w.StepUPDInprocess = 4;
    w.CurSysUPDstr = "x";
    w.ResetCounterUPD();
    EXPECT_EQ(w.CounterStepUPD + w.SysStepUPD + w.FrameStepUPD + w.Obj4Step + w.CurObjStep +
                  w.StepUPDInprocess,
              0);
    EXPECT_EQ(w.TotalSys2UPD, -1);
    EXPECT_TRUE(w.CurSysUPDstr.isEmpty());
    ASSERT_TRUE(w.cSys.has_value());
    EXPECT_EQ(w.cSys->Count(), 0);
    EXPECT_TRUE(w.cSys->Add(1, "ILL"));
    EXPECT_FALSE(w.cSys->Add(2, "ill"));
    w.SetSysStr("AUT");
    EXPECT_EQ(w.CurSysUPDstr, GetResString(1860));
    w.SetSysStr("NONE");
    EXPECT_EQ(w.CurSysUPDstr, GetResString(1860));
}

TEST_F(BusFixture, PlantControlRequests)
{
    gl().glCommLog = true;
    ASSERT_TRUE(plant->PutServerPWD("10.0.0.1", "20000", "1", {}, {"", "0", "5#4#07"},
                                    {"", "10", "3"}, 0, 0));
    ASSERT_TRUE(zbl->StartBusService());
    FakeDriver* d = fakes->find("10.0.0.1", "1");

    plant->VerifyTipoWSSingle("10.0.0.1", "1");
    ASSERT_EQ(d->sent.size(), 1);
    EXPECT_EQ(d->sent[0].text, "*#13**15##");
    EXPECT_EQ(d->sent[0].queue, 3);
    EXPECT_TRUE(d->sent[0].tag.isEmpty());
    EXPECT_TRUE(zbl->server()->logListLines().last().endsWith(
        gl().glVersionText + "\tACT\t10.0.0.1\t20000\tRichiesta identificazione oggetto"));

    d->sent.clear();
    int step = 4, objects = 0;
    plant->VerStatoSystemSingle(1, "10.0.0.1", "1", step, &objects);
    QStringList got;
    for (const auto& s : d->sent)
        got.append(s.text + ' ' + s.tag + ' ' + QString::number(s.queue));
    EXPECT_EQ(got, (QStringList{"*#1*00## ILL,5,1 3", "*#1*5#4#07## ILL,6,2 3",
                                "*#1*100## ILL,7,3 3", "*#1*3## ILL,8,4 3"}));
    EXPECT_EQ(step, 8);
    EXPECT_EQ(objects, 4);
    d->sent.clear();
    plant->VerStatoSystemSingle(16, "10.0.0.1", "1", step);
    ASSERT_EQ(d->sent.size(), 3);
    EXPECT_EQ(d->sent[2].text, "*#16*100*5##");
    EXPECT_EQ(d->sent[2].tag, "DIFF,11,0");
    d->sent.clear();
    plant->VerStatoSystemSingle(5, "10.0.0.1", "1", step);
    EXPECT_EQ(d->sent[0].text + ' ' + d->sent[0].tag, "*#5## AI,12,0");

    // Model reply and tagged answers.
    WebServer& w = registry().at(0);
    d->reply("*#13**15##", "*#13**15*7##*#*1##", {});
    EXPECT_EQ(w.Tipo, 7);
    EXPECT_TRUE(zbl->server()->logListLines().last().endsWith("Oggetto identificato come Tipo 7"));
    w.FORCE_UPD = true;
    d->reply("*#1*00##", "*1*0*01##*#*1##", "ILL,5,1");
    EXPECT_EQ(w.FrameStepUPD, 5);
    EXPECT_EQ(w.CurObjStep, 1);
    EXPECT_EQ(w.CurSysUPDstr, GetResString(1859));
    w.FORCE_UPD = false;
    d->reply("*#1*00##", "*#*1##", "ILL,9,9");
    EXPECT_EQ(w.FrameStepUPD, 5);

    // Serial link: nothing is asked.
    d->sent.clear();
    plant->setTipoMedia(1);
    EXPECT_EQ(zbl->TipoMedia(), 1);
    plant->VerifyTipoWSSingle("10.0.0.1", "1");
    plant->VerStatoSystemSingle(3, "10.0.0.1", "1", step);
    EXPECT_TRUE(d->sent.isEmpty());
}

TEST_F(BusFixture, TheIdentificationRequestIsLoggedWithTheGatewaysOwnPort)
{
    gl().glCommLog = true;
    ASSERT_TRUE(plant->PutServerPWD("10.0.0.2", "20001", "1", {}, {}, {}, 0, 0));
    ASSERT_TRUE(zbl->StartBusService());
    plant->VerifyTipoWSSingle("10.0.0.2", "1");
    ASSERT_EQ(fakes->find("10.0.0.2", "1")->sent.size(), 1);
    EXPECT_TRUE(zbl->server()->logListLines().last().endsWith(
        gl().glVersionText + "\tACT\t10.0.0.2\t20001\tRichiesta identificazione oggetto"))
        << zbl->server()->logListLines().last().toStdString();
}

TEST_F(BusFixture, ClockOfEveryGateway)
{
    EXPECT_EQ(ImpiantoZBL20::dateFrame(QDate(2024, 3, 10)), "*#13**#1*00*10*03*2024##"); // a Sunday
    EXPECT_EQ(ImpiantoZBL20::dateFrame(QDate(2024, 3, 16)), "*#13**#1*06*16*03*2024##");
    EXPECT_EQ(ImpiantoZBL20::timeFrame(QTime(7, 5, 9), 1), "*#13**#0*07*05*09*001##");
    EXPECT_EQ(ImpiantoZBL20::timeFrame(QTime(23, 0, 0), -5), "*#13**#0*23*00*00*105##");

    ASSERT_TRUE(put("10.0.0.1", "20000", "1"));
    ASSERT_TRUE(put("10.0.0.2", "20000", "2"));
    ASSERT_TRUE(zbl->StartBusService());
    plant->SetDateTimaAllWS(QDateTime(QDate(2024, 3, 10), QTime(12, 0, 0)), 2);
    for (const char* host : {"10.0.0.1", "10.0.0.2"}) {
        FakeDriver* d = fakes->find(host, host == QLatin1String("10.0.0.1") ? "1" : "2");
        ASSERT_EQ(d->sent.size(), 2);
        EXPECT_EQ(d->sent[0].text, "*#13**#1*00*10*03*2024##");
        EXPECT_TRUE(d->sent[1].text.startsWith("*#13**#0*12*00*")) << d->sent[1].text.toStdString();
        EXPECT_TRUE(d->sent[1].text.endsWith("*002##"));
        EXPECT_EQ(d->sent[1].queue, 1);
    }
}
