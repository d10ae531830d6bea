#pragma once

#include "buslink/RunSheets.h"

#include <QObject>
#include <QPixmap>
#include <QStringList>
#include <QVariant>
#include <map>
#include <memory>
#include <vector>

// A device widget, drawn element or anything else a sheet holds, with the
// members the run-mode procedures read by name. Its state requests are
// written to the journal shared by all fakes, as
// "<name>: VerStato(<arguments after the call>)".
class FakeDevice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ServerIp MEMBER ServerIp)
    Q_PROPERTY(QString PwdOpen MEMBER PwdOpen)
    Q_PROPERTY(QString PortIp MEMBER PortIp)
    Q_PROPERTY(QString Etichetta MEMBER Etichetta)
    Q_PROPERTY(QString TagString MEMBER TagString)
    Q_PROPERTY(QString LinkItem MEMBER LinkItem)
    Q_PROPERTY(QString DataMember MEMBER DataMember)
    Q_PROPERTY(int AddressMode MEMBER AddressMode)
    Q_PROPERTY(int SystemAddress MEMBER SystemAddress)
    Q_PROPERTY(int WhichData MEMBER WhichData)
    Q_PROPERTY(int Configuratore_A MEMBER Configuratore_A)
    Q_PROPERTY(int Configuratore_PL MEMBER Configuratore_PL)
    Q_PROPERTY(int Configuratore_M MEMBER Configuratore_M)
    Q_PROPERTY(int Configuratore_ZA MEMBER Configuratore_ZA)
    Q_PROPERTY(int Configuratore_ZB MEMBER Configuratore_ZB)
    Q_PROPERTY(int Configuratore_MOD MEMBER Configuratore_MOD)
    Q_PROPERTY(int Canale MEMBER Canale)
    Q_PROPERTY(int LivelloZBL MEMBER LivelloZBL)
    Q_PROPERTY(int AddInterFaceZBL MEMBER AddInterFaceZBL)
    Q_PROPERTY(int Status MEMBER Status)
    Q_PROPERTY(int CounterStep MEMBER CounterStep)
    Q_PROPERTY(int CounterOBJ MEMBER CounterOBJ)
    Q_PROPERTY(int MousePointer MEMBER MousePointer)
    Q_PROPERTY(QPixmap MouseIcon READ mouseIcon WRITE setMouseIcon)
    Q_PROPERTY(bool InvisibleRunTime MEMBER InvisibleRunTime)
    Q_PROPERTY(bool Visible MEMBER Visible)
    Q_PROPERTY(bool IsAllarmed MEMBER IsAllarmed)
    Q_PROPERTY(bool Disabled MEMBER Disabled)
    Q_PROPERTY(bool Attivo MEMBER Attivo)

public:
    explicit FakeDevice(QStringList* journal = nullptr) : m_journal(journal) {}

    QString ServerIp = QStringLiteral("127.0.0.1");
    QString PwdOpen;
    QString PortIp = QStringLiteral("20000");
    QString Etichetta, TagString, LinkItem, DataMember;
    int AddressMode = 0, SystemAddress = 1, WhichData = 0;
    int Configuratore_A = 0, Configuratore_PL = 0, Configuratore_M = 0;
    int Configuratore_ZA = 0, Configuratore_ZB = 0, Configuratore_MOD = 0;
    int Canale = 1;
    int LivelloZBL = 3, AddInterFaceZBL = 0, Status = 0;
    int CounterStep = 0, CounterOBJ = 0;
    int MousePointer = -1;
    QPixmap MouseIcon;
    QPixmap mouseIcon() const { return MouseIcon; }
    void setMouseIcon(const QPixmap& p) { MouseIcon = p; }
    bool InvisibleRunTime = false, Visible = true, IsAllarmed = false, Disabled = false;
    bool Attivo = false;
    // Frames one state request sends (the step counter rises by this much).
    int framesPerRequest = 1;
    QStringList calls; // this device's calls, as in the journal

    // Light actuators and shutter movers.
    Q_INVOKABLE bool VerStato(const QString& Byte1, int& step, int obj, bool send)
    {
        if (send)
            step += framesPerRequest;
        note(QStringLiteral("VerStato(%1,%2,%3,%4)").arg(Byte1).arg(step).arg(obj).arg(send));
        return false;
    }
    Q_INVOKABLE bool VerStato(const QString& Byte1, int& step, int obj)
    {
        return VerStato(Byte1, step, obj, true);
    }
    // Sensors, contacts, sources, amplifiers and probes.
    Q_INVOKABLE void VerStato(bool send, int& step, int obj)
    {
        if (send)
            step += framesPerRequest;
        note(QStringLiteral("VerStato(%1,%2,%3)").arg(send).arg(step).arg(obj));
    }
    Q_INVOKABLE void VerStato(bool send) { note(QStringLiteral("VerStato(%1)").arg(send)); }
    // The thermoregulation central unit: counters in its public variables.
    Q_INVOKABLE void VerStato(bool send, bool immediate)
    {
        if (send)
            CounterStep += framesPerRequest;
        note(QStringLiteral("VerStato(%1,%2) step %3 obj %4")
                 .arg(send)
                 .arg(immediate)
                 .arg(CounterStep)
                 .arg(CounterOBJ));
    }
    // Loads.
    Q_INVOKABLE void VerStato(int medium, bool send)
    {
        note(QStringLiteral("VerStato(%1,%2)").arg(medium).arg(send));
    }
    Q_INVOKABLE void ResetIP4UPNP()
    {
        ServerIp = QStringLiteral("127.0.0.1");
        note(QStringLiteral("ResetIP4UPNP"));
    }
    Q_INVOKABLE void SetIP4UPNP(const QString& ip)
    {
        ServerIp = ip;
        note(QStringLiteral("SetIP4UPNP(%1)").arg(ip));
    }
    Q_INVOKABLE void Flash(bool action) { note(QStringLiteral("Flash(%1)").arg(action)); }
    // The zone table of a thermoregulation central unit.
    Q_INVOKABLE QVariant DeleteALLZones()
    {
        note(QStringLiteral("DeleteALLZones"));
        return {};
    }
    Q_INVOKABLE bool SetZona(int& ZAZB, QString& Description)
    {
        note(QStringLiteral("SetZona(%1,%2)").arg(ZAZB).arg(Description));
        return false;
    }

private:
    void note(const QString& call)
    {
        calls << call;
        if (m_journal)
            *m_journal << objectName() + QStringLiteral(": ") + call;
    }
    QStringList* m_journal;
};

// A widget with the common members only (a clock has no label, a frame
// button no caption).
class FakeBare : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ServerIp MEMBER ServerIp)
    Q_PROPERTY(QString PwdOpen MEMBER PwdOpen)
    Q_PROPERTY(QString TagString MEMBER TagString)
    Q_PROPERTY(int AddressMode MEMBER AddressMode)
    Q_PROPERTY(int SystemAddress MEMBER SystemAddress)
public:
    QString ServerIp = QStringLiteral("127.0.0.1");
    QString PwdOpen, TagString;
    int AddressMode = 0, SystemAddress = 1;
};

// Sheets made of fakes. Slots without a sheet are simply absent.
class FakeSheets : public RunSheets
{
public:
    struct Sheet
    {
        QString caption;
        QVector<RunElement> controls;
    };

    bool hasSheet(int slot) const override { return m_sheets.count(slot) != 0; }
    QString sheetCaption(int slot) const override
    {
        return hasSheet(slot) ? m_sheets.at(slot).caption : QString();
    }
    QVector<RunElement> controls(int slot) const override
    {
        return hasSheet(slot) ? m_sheets.at(slot).controls : QVector<RunElement>();
    }

    void addSheet(int slot, const QString& caption) { m_sheets[slot].caption = caption; }
    // A device in the next free index of its array (or the one given),
    // named "<array>(<index>)@<slot>" in the journal.
    FakeDevice& add(int slot, const QString& array, int index = -1)
    {
        auto d = std::make_unique<FakeDevice>(&journal);
        FakeDevice& ref = *d;
        place(slot, array, index, std::move(d));
        return ref;
    }
    FakeBare& addBare(int slot, const QString& array)
    {
        auto d = std::make_unique<FakeBare>();
        FakeBare& ref = *d;
        place(slot, array, -1, std::move(d));
        return ref;
    }

    // Any object, a real widget for instance, in the next free index.
    template <typename T> T& adopt(int slot, const QString& array, std::unique_ptr<T> object)
    {
        T& ref = *object;
        place(slot, array, -1, std::move(object));
        return ref;
    }

    QStringList journal;

private:
    void place(int slot, const QString& array, int index, std::unique_ptr<QObject> object)
    {
        Sheet& s = m_sheets[slot];
        if (index < 0) {
            index = 1;
            for (const RunElement& e : s.controls)
                if (e.name == array && e.index >= index)
                    index = e.index + 1;
        }
        object->setObjectName(QStringLiteral("%1(%2)@%3").arg(array).arg(index).arg(slot));
        s.controls.append(RunElement{array, index, nullptr, object.get()});
        m_owned.push_back(std::move(object));
    }

    std::map<int, Sheet> m_sheets;
    std::vector<std::unique_ptr<QObject>> m_owned;
};
