// What the program shows while a user works is not stored as if the user had
// set it: the pointer over a widget in design, and the states, colours and
// pictures of a run, leave the project's document as it was.
#include "tests/shell/ReopenSession.h"
#include "tests/shell/DemoGateway.h"

#include "tests/common/DemoStates.h"

#include "navigator/frmPrj.h"
#include "page/ProjectSheets.h"
#include "platform/Twips.h"
#include "project/ProjectArchive.h"
#include "project/ProjectProperties.h"
#include "shell/ShellRunHost.h"
#include "shell/ShellServices.h"
#include "tools/gatewaysim/GatewaySimulator.h"

#include <QDialog>
#include <QRegularExpression>
#include <QScrollBar>

namespace {

// A member a run start sets as monitoring needs it, which the document then
// keeps: the kind's array and the member.
struct SetByTheRunStart
{
    const char* array;
    const char* member;
};
// A gateway's first clock is let poll it (and one that shows the computer's
// time needs no gateway).
constexpr SetByTheRunStart kSetByTheRunStart[] = {{"OpenClockW", "Attivo"}};

// The lines of a document, each after the sheet and element it lies in
// ("Ground floor/ComandoW1: <p n="MousePointer">0</p>").
QStringList placedLines(const QByteArray& document)
{
    static const QRegularExpression sheetName(QStringLiteral("^<sheet [^>]*nome=\"([^\"]*)\""));
    static const QRegularExpression elementName(
        QStringLiteral("^<element [^>]*name=\"([^\"]*)\" index=\"([^\"]*)\""));
    QStringList out;
    QString sheet, element;
    for (const QByteArray& raw : document.split('\n')) {
        const QString l = QString::fromUtf8(raw.trimmed());
        if (const QRegularExpressionMatch m = sheetName.match(l); m.hasMatch())
            sheet = m.captured(1);
        if (const QRegularExpressionMatch m = elementName.match(l); m.hasMatch())
            element = sheet + QLatin1Char('/') + m.captured(1) + m.captured(2);
        else if (l.startsWith(QLatin1String("</element")))
            element.clear();
        out << (element.isEmpty() ? l : element + QStringLiteral(": ") + l);
    }
    return out;
}

// The lines a run start may change, of the named members only.
bool setByTheRunStart(const QString& line)
{
    for (const SetByTheRunStart& s : kSetByTheRunStart)
        if (line.contains(QStringLiteral("/%1").arg(QLatin1String(s.array))) &&
            line.contains(QStringLiteral(": <p n=\"%1\">").arg(QLatin1String(s.member))))
            return true;
    return false;
}

// The lines of one document that the other lacks, each marked with its side.
QStringList lineDifferences(const QStringList& was, const QStringList& is)
{
    QStringList out;
    for (const QString& l : was)
        if (!is.contains(l))
            out << QStringLiteral("- ") + l;
    for (const QString& l : is)
        if (!was.contains(l))
            out << QStringLiteral("+ ") + l;
    return out;
}

class ShownNotStored : public ReopenSession
{
protected:
    void TearDown() override
    {
        ShellRunHost::setLeaveAnswerHook({});
        ReopenSession::TearDown();
        sim.reset();
    }
    Entries savedEntries() { return entriesOf(saveInPlace()); }
    // The two saves hold the same entries byte for byte; after a run start
    // (runStart) the document's lines of the members it sets may differ.
    static void expectSavedAlike(const Entries& was, const Entries& is, bool runStart)
    {
        EXPECT_EQ(was.keys(), is.keys());
        for (auto it = was.cbegin(); it != was.cend(); ++it) {
            const QByteArray now = is.value(it.key());
            if (it.key() != ProjectArchive::kDocumentEntry) {
                EXPECT_TRUE(now == it.value()) << it.key().toStdString();
                continue;
            }
            QStringList before = placedLines(it.value()), after = placedLines(now);
            if (runStart) {
                before.removeIf(setByTheRunStart);
                after.removeIf(setByTheRunStart);
            }
            EXPECT_TRUE(before == after) << lineDifferences(before, after).join('\n').toStdString();
        }
    }

    frmPrj* tree() const { return qobject_cast<frmPrj*>(main->navigator().frmPrj()); }
    // The sheet of the slot shown, as a click on its node shows it.
    void showSheet(int slot)
    {
        frmPrj* t = tree();
        ASSERT_TRUE(t);
        const int node = t->findKey(SheetAt(slot)->Caption());
        ASSERT_GT(node, 0);
        t->TWPrj_NodeClick(node);
        QCoreApplication::processEvents();
    }
    // Whether a point of a widget is where a user reaches it: the widget
    // (or one of its parts) is what its window shows there.
    static bool reached(QWidget* w, QPoint p)
    {
        QWidget* top = w->window();
        QWidget* hit = top->childAt(w->mapTo(top, p));
        return hit && (hit == w || w->isAncestorOf(hit));
    }
    // The sheet scrolled, as a user drags its bars, until the point of the
    // widget is in view; false when no place of the bars shows it.
    static bool scrolledTo(frmWork& sheet, QWidget* w, QPoint p)
    {
        for (QScrollBar* bar : {sheet.HScroll, sheet.VScroll})
            if (!reached(w, p) && bar->isVisible())
                for (int v = bar->minimum(); !reached(w, p) && v <= bar->maximum();
                     v += std::max(1, bar->pageStep() / 2))
                    bar->setValue(v);
        return reached(w, p);
    }
    // Every element of every sheet: the pointer moved over it, through its
    // middle and near its corners, then a click in its middle (a drawn
    // element's on the sheet).
    void overAndClickEveryElement()
    {
        for (int slot : pageProjectSheets().sheetSlots()) {
            ASSERT_NO_FATAL_FAILURE(showSheet(slot));
            frmWork& sheet = *SheetAt(slot);
            const QList<QPointer<SheetControl>> elements(sheet.Controls().cbegin(),
                                                         sheet.Controls().cend());
            for (const QPointer<SheetControl>& c : elements) {
                if (!c)
                    continue;
                QWidget* w = c->widget();
                if (w && !w->isVisible())
                    continue; // hidden in run mode
                QWidget* on = w ? w : static_cast<QWidget*>(sheet.pctWork);
                const QRect r = w ? w->rect() : Twips::toPixels(c->boundsTwips());
                ASSERT_TRUE(scrolledTo(sheet, on, r.center())) << c->objectName().toStdString();
                QWidget* top = on->window();
                for (const QPoint& p : {r.topLeft() + QPoint(3, 3), r.topRight() + QPoint(-3, 3),
                                        r.center(), r.bottomLeft() + QPoint(3, -3),
                                        r.bottomRight() + QPoint(-3, -3), r.center()})
                    if (reached(on, p))
                        QTest::mouseMove(top->windowHandle(), on->mapTo(top, p));
                clickOn(on, r.center());
                QCoreApplication::processEvents();
                // A link shows another sheet in run mode.
                if (gl().glRunMode) {
                    ASSERT_NO_FATAL_FAILURE(showSheet(slot));
                }
            }
        }
    }
    // The project of every kind: each placed from its tool on a new
    // project's sheet, given the addresses a run needs in the property
    // window, saved, and opened again.
    void openProjectOfEveryKind()
    {
        struct Address
        {
            const char* array;
            const char* row;
            int value;
        };
        static const Address addresses[] = {{"AttLuciW", "CONFIGURATORE_PL", 1},
                                            {"MovimentaW", "CONFIGURATORE_PL", 2},
                                            {"LuxmetroW", "CONFIGURATORE_PL", 3},
                                            {"PPTSTATW", "NUMCONTACT", 1},
                                            {"SondaW", "CONFIGURATORE_ZB", 1}};
        ASSERT_NO_FATAL_FAILURE(startWithNewProject());
        int i = 0;
        for (const ElementKind& kind : elementKinds()) {
            const QPoint at(40 + (i % 5) * 150, 40 + (i / 5) * 130);
            ++i;
            SheetControl* c = placeKind(kind, at);
            ASSERT_TRUE(c) << kind.array;
            for (const Address& a : addresses)
                if (kind.name() == QLatin1String(a.array)) {
                    clickOn(c->widget(), c->widget()->rect().center());
                    ASSERT_NO_FATAL_FAILURE(editRow(a.row, a.value));
                }
        }
        saveThrough("BandPrj", "btSalva", "projects/Every kind.cvp");
        ASSERT_NO_FATAL_FAILURE(reopen());
        ASSERT_EQ(sheet()->Controls().size(), elementKinds().size());
    }
    // Monitoring started, its questions answered Yes.
    void startMonitoring()
    {
        answer = MsgBox::IdYes;
        shown.clear();
        click("BandInterazione", "btRun");
        QStringList asked;
        for (const auto& s : shown)
            asked << s.prompt;
        ASSERT_TRUE(gl().glRunMode) << asked.join(" / ").toStdString();
    }
    // The pointer over every element and a click on each in design: the
    // save after is the save before.
    void expectKeptThroughDesign()
    {
        const Entries opened = savedEntries();
        ASSERT_NO_FATAL_FAILURE(overAndClickEveryElement());
        // The widgets whose pointer the project keeps show the move pointer all the same.
        for (int slot : pageProjectSheets().sheetSlots())
            for (SheetControl* c : SheetAt(slot)->Controls())
                if (ProjectProperties::storedOf(c->kind()).members.contains("MousePointer")) {
                    QList<QWidget*> parts = c->widget()->findChildren<QWidget*>();
                    parts << c->widget();
                    EXPECT_TRUE(std::any_of(parts.begin(), parts.end(), [](QWidget* w) {
                        return w->cursor().shape() == Qt::SizeAllCursor;
                    })) << c->objectName().toStdString();
                }
        expectSavedAlike(opened, savedEntries(), false);
    }
    // A run until the widgets show what shownStates waits for, a click on
    // every element, and back to design: the save after is the save before
    // but for what the run start sets.
    void expectKeptThroughRun(const std::function<bool()>& shownStates)
    {
        // A window a click opens is closed again.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->reject();
        });
        closer.start(20);
        const Entries opened = savedEntries();
        ASSERT_NO_FATAL_FAILURE(startMonitoring());
        EXPECT_TRUE(waitUntil(shownStates, 20000));
        ASSERT_NO_FATAL_FAILURE(overAndClickEveryElement());
        ASSERT_NO_FATAL_FAILURE(backToDesign());
        expectSavedAlike(opened, savedEntries(), true);
    }
    // Monitoring left for design.
    void backToDesign()
    {
        ShellRunHost::setLeaveAnswerHook([](bool) { return 1; });
        click("BandInterazione", "btStop");
        ASSERT_TRUE(waitUntil([] { return !gl().glRunMode; }, 5000));
        ShellRunHost::setLeaveAnswerHook({});
    }
    // The demo on a simulated gateway.
    void openDemo()
    {
        sim = demoGateway();
        ASSERT_TRUE(sim);
        openInMainWindow(writeDemo(sim->port()));
    }
    static bool demoShowsItsStates() { return DemoStates::withoutState().isEmpty(); }
    // Its light shows that its gateway does not answer.
    bool everyKindShowsItsStates() const
    {
        QVariant state;
        return sheet()->Item(QStringLiteral("AttLuciW"), 1)->getMember("Status", state) &&
               state.toInt() == 3;
    }

    std::unique_ptr<GatewaySimulator> sim;
};

} // namespace

TEST_F(ShownNotStored, ThePointerOverTheDemoInDesignIsNotStored)
{
    openDemo();
    if (!HasFatalFailure())
        expectKeptThroughDesign();
}

TEST_F(ShownNotStored, ThePointerOverEveryKindInDesignIsNotStored)
{
    openProjectOfEveryKind();
    if (!HasFatalFailure())
        expectKeptThroughDesign();
}

TEST_F(ShownNotStored, WhatARunOfTheDemoShowsIsNotStored)
{
    openDemo();
    if (!HasFatalFailure())
        expectKeptThroughRun([] { return demoShowsItsStates(); });
}

// Its widgets' gateway does not answer, and the run shows them so.
TEST_F(ShownNotStored, WhatARunOfEveryKindShowsIsNotStored)
{
    openProjectOfEveryKind();
    if (!HasFatalFailure())
        expectKeptThroughRun([this] { return everyKindShowsItsStates(); });
}


// A widget the user hides in run mode is hidden while monitoring and shown
// again back in design; every other element is shown or not as before.
TEST_F(ShownNotStored, AWidgetHiddenInRunModeIsShownAgainInDesign)
{
    openDemo();
    if (HasFatalFailure())
        return;
    QWidget* load = widgetAt(1, "ElettroDLNK", 1);
    ASSERT_TRUE(load);
    clickOn(load, load->rect().center());
    editRow("INVISIBLERUNTIME", -1);
    auto shownElements = [] {
        QStringList out;
        for (int slot : pageProjectSheets().sheetSlots())
            for (SheetControl* c : SheetAt(slot)->Controls())
                if (!c->widget() || !c->widget()->isHidden())
                    out << SheetAt(slot)->Caption() + "/" + c->objectName();
        return out;
    };
    const QStringList inDesign = shownElements();
    ASSERT_TRUE(inDesign.contains("Ground floor/ElettroDLNK1"));
    ASSERT_NO_FATAL_FAILURE(startMonitoring());
    EXPECT_TRUE(load->isHidden());
    ASSERT_NO_FATAL_FAILURE(backToDesign());
    EXPECT_EQ(shownElements().join(' ').toStdString(), inDesign.join(' ').toStdString());
}

// The demo's widgets reach their gateway by its system address, which
// discovery finds at the simulated gateway's host for the run: the address
// found is the run's, not the project's.
TEST_F(ShownNotStored, TheAddressARunFoundIsNotStored)
{
    sim = demoGateway(QStringLiteral("127.0.0.2"));
    ASSERT_TRUE(sim);
    openDemoBySystemAddress(sim->port(), 7, sim->host());
    if (HasFatalFailure())
        return;
    const Entries opened = savedEntries();
    runUntilDiscovered(widgetAt(1, "SorgenteW", 1), sim->host());
    ASSERT_NO_FATAL_FAILURE(backToDesign());
    expectSavedAlike(opened, savedEntries(), true);
}
