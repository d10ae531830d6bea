// A user's project from its first save to its last, in the real main window:
// every device widget placed from its tool and given settings that no skin
// gives (colours, fonts, the transparency colour, captions, notes), a frame
// button showing its slider among them; saved, opened again, each widget
// copied and pasted, the skin changed in the options window to another, to
// one that gives the widgets nothing and back, saved again. Both files hold
// the same value for every stored setting of every element, each pasted copy
// holds its original's, and in run mode both frame buttons send their own
// destination's level once their slider is moved.
#include "tests/shell/StoredProject.h"
#include "tests/shell/DemoGateway.h"
#include "tests/shell/UserSession.h"

#include "platform/GSlider.h"
#include "platform/MsgBoxEx.h"
#include "platform/SMButton.h"
#include "project/ProjectValues.h"
#include "shell/ShellRunHost.h"
#include "tools/gatewaysim/GatewaySimulator.h"
#include "widgets/framebutton/SendOpen.h"

#include <QStyle>
#include <QStyleOptionSlider>
#include <QWindow>

namespace {

struct Setting
{
    const char* member;
    QVariant value;
};

// How a user places a widget of the kind and what the user gives it: rows
// typed into the property window, members set by name (as the frame command
// editor and the other windows set them), in that order; and what a paste
// gives a copy of its own instead of the original's.
struct KindRow
{
    const char* array;
    const char* band;
    const char* tool;
    QList<Setting> rows;
    QList<Setting> members;
    const char* notPasted = "";
};

// Colours (BGR numbers) and fonts that neither the shipped skin nor a
// template gives.
constexpr quint32 kOwnMask = 0x0000C000;
constexpr quint32 kOwnBack = 0x00336699;
constexpr quint32 kOwnBackDown = 0x00993366;
constexpr quint32 kOwnFore = 0x0000A0F0;
constexpr quint32 kOwnOver = 0x00408020;

QFont ownFont(double size, bool bold, bool italic)
{
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPointSizeF(size);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

const QList<KindRow>& kindRows()
{
    static const QList<KindRow> rows = {
        {"AttLuciW",
         "BandProgettazione",
         "btAttuatoreZBL",
         {{"TAGSTRING", "Porch light"}},
         {{"MaskColor", kOwnMask}, {"Configuratore_A", 2}, {"Configuratore_PL", 4}}},
        {"MovimentaW",
         "BandProgettazione",
         "btMovimentatore",
         {{"TAGSTRING", "Living blind"}},
         {{"MaskColor", kOwnMask}, {"StopTooltip", "Halt the blind"}, {"Configuratore_A", 3}},
         // A pasted mover's stop tooltip is its notes.
         "StopTooltip"},
        {"ComandoW",
         "BandProgettazione",
         "btCommandZBL",
         {{"TAGSTRING", "Hall command"}},
         {{"CaptionUp", "Hall up"},
          {"CaptionDown", "Hall down"},
          {"BackColorUp", kOwnBack},
          {"BackColorDown", kOwnBackDown},
          {"ForeColor", kOwnFore},
          {"Backover", kOwnOver},
          {"FontName", "DejaVu Serif"},
          {"FontSize", 11.0},
          {"FontItalic", true},
          {"MaskColor", kOwnMask},
          {"ToolTipTextDown", "Switches the hall off"},
          {"Configuratore_A", 1},
          {"Configuratore_PL", 5}},
         // A pasted command's tooltips are its notes.
         "ToolTipTextDown ToolTipTextUp"},
        {"pctCameraW",
         "BandProgettazione",
         "btCamera",
         {{"TAGSTRING", "Gate camera"}},
         {{"Etichetta", "Gate"}, {"MaskColor", kOwnMask}}},
        {"pctWsW",
         "BandProgettazione",
         "btOrologio",
         {{"TAGSTRING", "Main gateway"}},
         {{"Etichetta", "Cellar"},
          {"BackColor", kOwnBack},
          {"ForeColor", kOwnFore},
          {"ForecolorDati", kOwnOver},
          {"FontName", "DejaVu Serif"},
          {"FontSize", 10.0},
          {"FontBold", true}},
         // A pasted panel takes its look from the template.
         "BackColor ForeColor ForecolorDati FontName FontSize FontBold FontItalic FontUnderline "
         "FontStrikethru VediIP VediMAC VediMASK Disabled DisableRic"},
        {"CentraleAILNK",
         "BandProgettazione",
         "btAi",
         {{"TAGSTRING", "Alarm unit"}},
         {{"Etichetta", "Alarm"}, {"MaskColor", kOwnMask}}},
        {"ElettroDLNK",
         "BandProgettazione",
         "btElettro",
         {{"TAGSTRING", "Oven load"}},
         {{"Etichetta", "Oven"}, {"MaskColor", kOwnMask}}},
        {"PPTSTATW",
         "BandProgettazione",
         "btPPTSTAT",
         {{"TAGSTRING", "Window contact"}},
         {{"Etichetta", "Window"}, {"NumContact", 3}}},
        {"LuxmetroW",
         "PopupLux",
         "btLuxPres",
         {{"TAGSTRING", "Landing sensor"}},
         {{"Etichetta", "Landing"},
          {"Configuratore_A", 2},
          {"Configuratore_PL", 7},
          {"MaskColor", kOwnMask},
          {"Font", ownFont(9, true, true)}}},
        {"CentraleTW",
         "BandProgettazione",
         "btCentrTermo",
         {{"TAGSTRING", "Heating"}},
         {{"Etichetta", "Boiler"}, {"MaskColor", kOwnMask}}},
        {"SondaW",
         "BandProgettazione",
         "btSonda",
         {{"TAGSTRING", "Study probe"}},
         {{"Etichetta", "Study"},
          {"Configuratore_ZB", 3},
          {"MaskColor", kOwnMask},
          {"Font", ownFont(10, true, false)}}},
        {"SorgenteW",
         "BandProgettazione",
         "btSorgente",
         {{"TAGSTRING", "Radio"}},
         {{"Etichetta", "Tuner"}, {"MaskColor", kOwnMask}}},
        {"AmpliW",
         "BandProgettazione",
         "btAmpli",
         {{"TAGSTRING", "Kitchen speakers"}},
         {{"Etichetta", "Kitchen"}, {"MaskColor", kOwnMask}}},
        // Its lower frame, then its switches, as the frame command editor
        // writes them: a dimmer level for destination 21 showing its slider,
        // neither cyclic nor following the dimmer.
        {"SendOpenW",
         "PopupCMDOPEN",
         "btOpenIll",
         {{"TAGSTRING", "Hall dimmer"}},
         {{"CaptionDown", "Hall 21"},
          {"BackColorUp", kOwnBack},
          {"BackColorDown", kOwnBackDown},
          {"ForeColor", kOwnFore},
          {"Backover", kOwnOver},
          {"Font", ownFont(10, false, true)},
          {"MaskColor", kOwnMask},
          {"OPENCMDdwn", "*1*1*21##"},
          {"IsCiclicoDWN", false},
          {"SeguiDimmer", false},
          {"VediSlider", true}}},
        {"OpenClockW",
         "BandProgettazione",
         "btclock",
         {{"TAGSTRING", "Gateway time"}},
         {{"BackColor", kOwnBack},
          {"ForeColor", kOwnFore},
          {"Font", ownFont(11, false, true)},
          {"BorderStyle", 1}},
         // A pasted clock neither polls nor is enabled until the user says so.
         "Enabled Attivo"},
    };
    return rows;
}

// The stored name and text of a value the user set, as a save writes it.
std::pair<QString, QString> storedForm(const Setting& s)
{
    const QString member = QString::fromLatin1(s.member);
    if (s.value.metaType().id() == QMetaType::QFont) {
        const QFont f = s.value.value<QFont>();
        return {QStringLiteral("(font) ") + member,
                fontLine(f.family(), f.pointSizeF(), f.bold(), f.italic(), f.underline(),
                         f.strikeOut(), 0)};
    }
    QString text;
    ProjectValues::toText(s.value, text);
    return {member, text};
}

class KeptSettings : public UserSession
{
protected:
    void SetUp() override
    {
        UserSession::SetUp();
        sim = demoGateway();
        ASSERT_TRUE(sim);
    }
    void TearDown() override
    {
        ShellRunHost::setLeaveAnswerHook({});
        UserSession::TearDown();
        sim.reset();
    }

    // The default skin as installed, under another name; and the
    // repository's minimal skin, which gives the widgets nothing.
    void addSkins()
    {
        addSkin("Twin", installedSkinFiles(), "DEFAULT");
        addSkin("Minimal", {{"skin.xml", minimalSkinDescriptor()}}, "DEFAULT");
    }

    // What the user gives a placed widget: its gateway, the rows typed into
    // the property window, then the members of its row.
    void configure(SheetControl& e, const KindRow& r)
    {
        clickOn(e.widget(), {3, 3});
        ASSERT_TRUE(propertyWindow() && propertyWindow()->MyObj.data() == &e);
        for (const Setting& s : r.rows)
            editRow(s.member, s.value);
        QVariant had;
        for (const Setting& s : QList<Setting>{{"ServerIp", "127.0.0.1"}, {"PwdOpen", "12345"}})
            ASSERT_TRUE(e.setMember(QLatin1String(s.member), s.value)) << s.member;
        if (e.getMember(QStringLiteral("PortIp"), had)) {
            ASSERT_TRUE(e.setMember(QStringLiteral("PortIp"), QString::number(sim->port())));
        }
        for (const Setting& s : r.members)
            ASSERT_TRUE(e.setMember(QLatin1String(s.member), s.value)) << s.member;
    }

    // A press on the window where the point of the part lies, as the window
    // system delivers it: to whatever shows there.
    static QPoint onWindow(QWidget* part, QPoint at) { return part->mapTo(part->window(), at); }
    static QWindow* windowOf(QWidget* part) { return part->window()->windowHandle(); }

    // The slider's knob dragged to the place of value.
    static void slide(GSlider* s, int value)
    {
        QStyleOptionSlider o;
        o.initFrom(s);
        o.subControls = QStyle::SC_All;
        o.orientation = s->orientation();
        o.minimum = s->minimum();
        o.maximum = s->maximum();
        o.sliderPosition = s->sliderPosition();
        o.sliderValue = s->value();
        o.singleStep = s->singleStep();
        o.pageStep = s->pageStep();
        o.upsideDown = s->orientation() == Qt::Horizontal
                           ? s->invertedAppearance() != (s->layoutDirection() == Qt::RightToLeft)
                           : !s->invertedAppearance();
        const QRect knob =
            s->style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, s);
        const QRect groove =
            s->style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderGroove, s);
        const bool across = s->orientation() == Qt::Horizontal;
        const int span = across ? groove.width() - knob.width() : groove.height() - knob.height();
        const int place =
            QStyle::sliderPositionFromValue(s->minimum(), s->maximum(), value, span, o.upsideDown);
        const QPoint to = across
                              ? QPoint(groove.x() + place + knob.width() / 2, knob.center().y())
                              : QPoint(knob.center().x(), groove.y() + place + knob.height() / 2);
        QWindow* w = windowOf(s);
        QTest::mousePress(w, Qt::LeftButton, {}, onWindow(s, knob.center()));
        QTest::mouseMove(w, onWindow(s, (knob.center() + to) / 2));
        QTest::mouseMove(w, onWindow(s, to));
        QTest::mouseRelease(w, Qt::LeftButton, {}, onWindow(s, to));
    }

    // The frame a frame button sends with its lower half once the user has
    // moved its slider to 50.
    QString levelFrameAtHalf(SendOpen& b)
    {
        sim->clearReceived();
        GSlider* s = b.slider();
        EXPECT_TRUE(s->isVisible() && s->isEnabled());
        slide(s, 55); // within the step of 50
        EXPECT_EQ(s->value(), 50);
        SMButton* lower = b.cmdDown();
        QTest::mouseClick(windowOf(lower), Qt::LeftButton, {},
                          onWindow(lower, lower->rect().center()));
        QString sent;
        waitUntil(
            [&] {
                for (const QString& f : sim->receivedCommands())
                    if (f.startsWith(QLatin1String("*1*")))
                        sent = f;
                return !sent.isEmpty();
            },
            5000);
        return sent;
    }

    std::unique_ptr<GatewaySimulator> sim;
};

} // namespace

TEST_F(KeptSettings, EverySettingSurvivesASaveAReopenAPasteAndChangesOfSkin)
{
    addSkins();
    if (HasFatalFailure())
        return;
    startWithNewProject();

    // Every kind from its tool, each given its own settings.
    for (int k = 0; k < kindRows().size(); ++k) {
        const KindRow& r = kindRows()[k];
        SCOPED_TRACE(r.array);
        SheetControl* e = place(r.band, r.tool, {30 + 140 * (k % 8), 30 + 110 * (k / 8)});
        ASSERT_TRUE(e);
        ASSERT_EQ(e->Name(), QLatin1String(r.array));
        configure(*e, r);
    }
    const QString file = saveThrough("PopFile", "mnuSaveAs", "projects/Kept.cvp");
    ASSERT_TRUE(shown.isEmpty()) << shown.value(0).prompt.toStdString();
    const Stored first = storedIn(file);
    const QString sheetName = first.firstKey();
    // The first save holds what the user set.
    for (const KindRow& r : kindRows()) {
        const QString element = sheetName + "/" + QLatin1String(r.array) + "1";
        ASSERT_TRUE(first.contains(element)) << r.array;
        for (const Setting& s : r.rows + r.members) {
            const auto [name, text] = storedForm(s);
            EXPECT_EQ(valueOf(first[element], name).toStdString(), text.toStdString())
                << element.toStdString() << " " << name.toStdString();
        }
    }

    // Opened again from the recent list, after a new project.
    whenModal<frmConfigMon>([](frmConfigMon& w) { w.cmdOK->click(); });
    click("BandPrj", "btNew");
    ASSERT_TRUE(sheet()->Controls().isEmpty());
    click("PopFile", "mnufilecfg1");
    ASSERT_TRUE(shown.isEmpty()) << shown.value(0).prompt.toStdString();
    ASSERT_EQ(int(sheet()->Controls().size()), int(kindRows().size()));

    // Each widget copied and pasted at a free place below the originals.
    struct Pasted
    {
        QString original;
        QStringList notPasted;
    };
    QMap<QString, Pasted> pasted; // by the copy
    for (int k = 0; k < kindRows().size(); ++k) {
        const KindRow& r = kindRows()[k];
        SCOPED_TRACE(r.array);
        SheetControl* e = sheet()->Item(QLatin1String(r.array), 1);
        ASSERT_TRUE(e);
        clickOn(e->widget(), {3, 3});
        click("BandPrj", "btCopia");
        QTest::mouseClick(sheet()->pctWork, Qt::LeftButton, {},
                          {30 + 140 * (k % 8), 300 + 110 * (k / 8)});
        click("BandPrj", "btPaste");
        ASSERT_TRUE(shown.isEmpty()) << shown.value(0).prompt.toStdString();
        SheetControl* copy = sheet()->Controls().last();
        ASSERT_EQ(copy->Name(), QLatin1String(r.array));
        ASSERT_NE(copy, e);
        pasted.insert(copy->Name() + QString::number(copy->Index()),
                      {e->Name() + QString::number(e->Index()),
                       QString::fromLatin1(r.notPasted).split(' ', Qt::SkipEmptyParts)});
    }

    // Another skin, then the one that gives the widgets nothing, and back.
    chooseSkin("Twin");
    chooseSkin("Minimal");
    chooseSkin("DEFAULT");
    shown.clear();

    answer = MsgBox::IdYes;
    click("BandPrj", "btSalva");
    ASSERT_TRUE(shown.isEmpty()) << shown.value(0).prompt.toStdString();
    const Stored last = storedIn(file);

    // Value by value: the first save against the last, and each copy against
    // its original (all but its place).
    QStringList lost;
    for (auto it = first.cbegin(); it != first.cend(); ++it)
        lost << differences(it.key(), it.value(), last.value(it.key()));
    for (auto it = pasted.cbegin(); it != pasted.cend(); ++it)
        lost << differences(
            QStringLiteral("%1/%2 (pasted from %3)").arg(sheetName, it.key(), it->original),
            first.value(sheetName + "/" + it->original), last.value(sheetName + "/" + it.key()),
            it->notPasted + QStringList{"Left", "Top"});
    EXPECT_EQ(last.size(), first.size() + pasted.size());
    EXPECT_TRUE(lost.isEmpty()) << lost.size() << " stored values changed:\n"
                                << lost.join('\n').toStdString();

    // In run mode the reopened frame button and its copy each send the level
    // of their own destination.
    click("BandInterazione", "btRun");
    ASSERT_TRUE(gl().glRunMode);
    ASSERT_TRUE(waitUntil([&] { return sim->monitorSessions() > 0; }, 5000));
    for (int index : {1, 2}) {
        SCOPED_TRACE(index);
        auto* button = qobject_cast<SendOpen*>(widgetOf("SendOpenW", index));
        ASSERT_TRUE(button);
        ASSERT_TRUE(waitUntil([&] { return button->Status() == 1; }, 5000));
        EXPECT_EQ(levelFrameAtHalf(*button).toStdString(), "*1*5*21##");
    }

    ShellRunHost::setLeaveAnswerHook([](bool) { return 1; }); // back to design
    click("BandInterazione", "btStop");
    EXPECT_TRUE(waitUntil([] { return !gl().glRunMode; }, 5000));
}
