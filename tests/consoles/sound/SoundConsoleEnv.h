#pragma once

#include "consoles/sound/SoundConsoleTables.h"
#include "tests/consoles/ConsoleTestEnv.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

class SMButton;
class frmSorgenti;

// A sound-source widget as the console reaches it: the members it reads and
// the commands it calls, which are only noted (with their arguments).
// Stepping the frequency moves it as the widget does.
class FakeSource : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Canale MEMBER Canale)
    Q_PROPERTY(QString ServerIp MEMBER ServerIp)
    Q_PROPERTY(QString PwdOpen MEMBER PwdOpen)
    Q_PROPERTY(int NumSourceActive MEMBER NumSourceActive)
    Q_PROPERTY(QString Etichetta MEMBER Etichetta)
    Q_PROPERTY(int TipoSorgente MEMBER TipoSorgente)
    Q_PROPERTY(QString RDS_TEXT MEMBER RDS_TEXT)
    Q_PROPERTY(double Freq MEMBER Freq)
    Q_PROPERTY(int RadioBand MEMBER RadioBand)
    Q_PROPERTY(double Channel MEMBER Channel)
public:
    int Canale = 1;
    QString ServerIp = QStringLiteral("10.0.0.5");
    QString PwdOpen = QStringLiteral("12345");
    int NumSourceActive = 0;
    QString Etichetta;
    int TipoSorgente = 2;
    QString RDS_TEXT;
    double Freq = 0;
    int RadioBand = 0;
    double Channel = 0;

    QStringList calls;

    Q_INVOKABLE void SetSource(int NumSource) { note("SetSource", {NumSource}); }
    Q_INVOKABLE void ChangeStation(int Direction) { note("ChangeStation", {Direction}); }
    Q_INVOKABLE void ChangeSourse() { note("ChangeSourse", {}); }
    Q_INVOKABLE void UpdateFreq() { note("UpdateFreq", {}); }
    Q_INVOKABLE void ScanFreq(int Direction, int Mode)
    {
        note("ScanFreq", {Direction, Mode});
        if (Mode == 1)
            Freq += Direction == 1 ? 0.05 : -0.05;
    }
    Q_INVOKABLE void SaveFreq(int NumberChannel) { note("SaveFreq", {NumberChannel}); }
    Q_INVOKABLE void SetStation(int Numstation) { note("SetStation", {Numstation}); }
    Q_INVOKABLE void VerStato(bool& ActSendOpen, int& CounterStep, int& CounterOBJ)
    {
        note("VerStato", {ActSendOpen ? -1 : 0, CounterStep, CounterOBJ});
    }

private:
    void note(const char* name, std::initializer_list<int> args)
    {
        QStringList a;
        for (int v : args)
            a << QString::number(v);
        calls << QLatin1String(name) + QLatin1Char('(') + a.join(QLatin1Char(',')) +
                     QLatin1Char(')');
    }
};

// The console's test bed: the English texts, the built default skin, the
// program's sound windows and fake sources kept until the test ends.
class SoundConsoleTest : public ConsoleTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    FakeSource* source(int canale, const QString& label, int kind = 2,
                       const QString& host = QStringLiteral("10.0.0.5"));
    // Every source of the test reports that channel switched on.
    void setActive(int canale);
    // The calls of every source, in source order, "label: call"; cleared.
    QStringList takeCalls();
    // Binds the sources, in order, as the run start does.
    frmSorgenti* bindAll();

    static SMButton* button(QWidget* window, int objectId);
    // Clicks a skin button as the mouse would: press, release (and click).
    static void clickAsMouse(QWidget* window, int objectId);
    // A double click as the mouse gives one: a click, then a second press
    // that is a double click, and its release.
    static void doubleClickAsMouse(QWidget* window, int objectId);

    std::unique_ptr<SoundConsoleTables> tables;
    std::vector<std::unique_ptr<FakeSource>> fakes;
};
