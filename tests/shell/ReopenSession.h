#pragma once

// A user's session whose project is saved and opened again in the real main
// window: what the sheets show and what a save stores against what the
// project shows once it is opened again.
#include "tests/shell/StoredProject.h"
#include "tests/shell/UserSession.h"

#include <QImage>
#include <QMap>

// What the sheets show, by sheet and element ("Ground floor/AttLuciW1"),
// each element cut to its outline, and each sheet's work area with all it
// holds ("Ground floor").
using SheetLooks = QMap<QString, QImage>;

// Every sheet of the project; only those in view when visibleOnly.
inline SheetLooks shownOnSheets(bool visibleOnly)
{
    QCoreApplication::processEvents();
    SheetLooks out;
    for (int slot = 1; slot < gl().glSheets.size(); ++slot) {
        frmWork* sheet = SheetAt(slot);
        if (!sheet || (visibleOnly && !sheet->isVisible()))
            continue;
        const QString name = sheet->Caption();
        out[name] = shownPixels(sheet->pctWork);
        // A widget out of view is laid out for the grab, and so is every
        // widget of the window that waits for its layout.
        for (SheetControl* c : sheet->Controls())
            if (QWidget* w = c->widget(); w && (!visibleOnly || w->isVisible()))
                out[name + "/" + c->Name() + QString::number(c->Index())] = shownPixels(w);
    }
    return out;
}

inline void expectShownAlike(const SheetLooks& was, const SheetLooks& is, const char* what)
{
    SCOPED_TRACE(what);
    EXPECT_EQ(was.keys(), is.keys());
    for (auto it = was.cbegin(); it != was.cend(); ++it)
        EXPECT_TRUE(is.value(it.key()) == it.value()) << it.key().toStdString();
}

// Every stored value that differs between two saves.
inline QStringList changedValues(const Stored& was, const Stored& is)
{
    QStringList out;
    QStringList elements = was.keys() + is.keys();
    elements.removeDuplicates();
    for (const QString& e : elements)
        out << differences(e, was.value(e), is.value(e));
    return out;
}

class ReopenSession : public UserSession
{
protected:
    // The project saved where it was opened from (the question of the
    // save answered Yes); its file.
    QString saveInPlace()
    {
        shown.clear();
        answer = MsgBox::IdYes;
        click("BandPrj", "btSalva");
        EXPECT_TRUE(shown.isEmpty()) << shown.value(0).prompt.toStdString();
        return gl().glProjectFile;
    }
    // The project saved in place and what the file then holds.
    Stored saved() { return storedIn(saveInPlace()); }
    // The last project opened again from the recent list, after a new one.
    void reopen()
    {
        whenModal<frmConfigMon>([](frmConfigMon& w) { w.cmdOK->click(); });
        click("BandPrj", "btNew");
        ASSERT_TRUE(sheet()->Controls().isEmpty());
        click("PopFile", "mnufilecfg1");
        ASSERT_TRUE(shown.isEmpty()) << shown.value(0).prompt.toStdString();
    }
};
