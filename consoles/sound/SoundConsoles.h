#pragma once

#include <QPointer>
#include <QVector>

class ISoundConsole;
class QObject;
class QWidget;
class frmListS;
class frmRegS;
class frmSorgenti;

// The program's sound-source consoles by slot, 1 up to the sources' limit
// (slot 0 holds none), with the source list and tuner windows of each slot.
// At run start every source widget that claims a channel of its gateway is
// bound to the console of its gateway (host and password), made in the
// first free slot when the gateway has none yet; the stop unloads them all.
class SoundConsoles
{
public:
    // owner: the window the consoles stay above (the main window).
    explicit SoundConsoles(QWidget* owner = nullptr);
    ~SoundConsoles();
    SoundConsoles(const SoundConsoles&) = delete;
    SoundConsoles& operator=(const SoundConsoles&) = delete;

    QWidget* owner() const { return m_owner; }

    // The console of the widget's gateway takes the widget; a gateway
    // without one gets a console in the first free slot, hidden. When every
    // slot holds another gateway's console the widget goes nowhere.
    void BindSourcesConsole(QObject* Sorgente);

    // The highest slot (the sources' limit).
    static int slotCount();
    // The console of a slot; null for an empty slot or one beyond the end.
    frmSorgenti* console(int slot) const;
    // The consoles as the sheets look them up, slot 1 first (an empty slot
    // as nullptr).
    QVector<ISoundConsole*> consoles() const;
    frmListS* listWindow(int slot) const;
    frmRegS* tunerWindow(int slot) const;
    // Stores a side window in its slot, the registry growing to reach it.
    void setListWindow(int slot, frmListS* w);
    void setTunerWindow(int slot, frmRegS* w);

    // Unloads every console with glExiting set, emptying its slot.
    void unloadAll();

private:
    template <class T> static T* at(const QVector<QPointer<T>>& list, int slot);
    template <class T> static void put(QVector<QPointer<T>>& list, int slot, T* w);

    QWidget* m_owner;
    QVector<QPointer<frmSorgenti>> glSourceConsoles;
    QVector<QPointer<frmListS>> glSourceListWindows;
    QVector<QPointer<frmRegS>> glTunerWindows;
};
