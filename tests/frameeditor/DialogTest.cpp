// The editor's dialog: it mirrors the model, takes the designer's choices
// and writes the button on OK only.
#include "app/AppState.h"
#include "app/Limits.h"
#include "frameeditor/model/FrameText.h"
#include "frameeditor/ui/frmConfigOpen.h"
#include "tests/frameeditor/EditorTestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTest>

using Tab = FrameEditorModel::Tab;

namespace {

class DialogTest : public EditorTest
{
protected:
    std::unique_ptr<frmConfigOpen> openOn(FakeButton& button)
    {
        auto d = std::make_unique<frmConfigOpen>();
        d->lcOPENCMD = &button;
        d->LoadConfig();
        d->show();
        return d;
    }
    // The dialog on its free text tab, the text box taking the keyboard.
    std::unique_ptr<frmConfigOpen> openOnTheFreeText(FakeButton& button)
    {
        auto d = openOn(button);
        d->tbsTipo->setCurrentIndex(tabOf(*d, Tab::Custom));
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d.get()));
        d->txtOPEN->setFocus();
        return d;
    }
    static void choose(QComboBox* combo, qint32 code)
    {
        const int i = combo->findData(code);
        ASSERT_GE(i, 0) << "no entry " << code;
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
    static int tabOf(const frmConfigOpen& d, Tab tab)
    {
        for (int i = 0; i < d.tbsTipo->count(); ++i)
            if (d.tbsTipo->tabData(i).toString() == FrameEditorModel::keyOf(tab))
                return i;
        return -1;
    }
    // A click on the tab's caption, as the designer changes tabs.
    static void clickTab(frmConfigOpen& d, Tab tab)
    {
        const int i = tabOf(d, tab);
        ASSERT_GE(i, 0);
        QTest::mouseClick(d.tbsTipo, Qt::LeftButton, {}, d.tbsTipo->tabRect(i).center());
        ASSERT_EQ(d.model().currentTab(), tab);
    }
};

} // namespace

TEST_F(DialogTest, TheDesignersChoicesReachTheButtonOnOk)
{
    FakeButton button;
    button.values["OPENCMDdwn"] = QString("*9*9*9##"); // no family tab shows it
    auto d = openOn(button);
    d->tbsTipo->setCurrentIndex(tabOf(*d, Tab::Illuminazione));
    EXPECT_EQ(d->model().currentTab(), Tab::Illuminazione);
    QTest::mouseClick(d->optTipoPuls[1], Qt::LeftButton);
    EXPECT_EQ(d->model().optTipoPuls.selected, 1);
    EXPECT_TRUE(d->fraCmdUp->isVisible());
    EXPECT_EQ(d->fraCmdDwn->title(), "Upper command");
    choose(d->cmbCmdDWN, 10);
    choose(d->cmbCmdUP, 5);
    choose(d->cmbDest, 2);
    EXPECT_EQ(d->cmbDestPar->count(), 255);
    choose(d->cmbDestPar, 12);
    choose(d->cmbLev, 4);
    EXPECT_TRUE(d->cmbInterf->isEnabled());
    choose(d->cmbInterf, 3);
    QTest::mouseClick(d->chkRegDWN, Qt::LeftButton);
    EXPECT_TRUE(d->model().chkRegDWN.value);
    EXPECT_TRUE(button.written.isEmpty()); // nothing before OK

    d->cmdOK_Click();
    EXPECT_TRUE(d->confirmed());
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(button.values["OPENCMDdwn"].toString(), "*1*5*#12#4#03##");
    EXPECT_EQ(button.values["OPENCMDUp"].toString(), "*1*10*#12#4#03##");
    EXPECT_TRUE(button.values["CMD_Doppio"].toBool());
    EXPECT_TRUE(button.values["EnableRegUP"].toBool());
    EXPECT_EQ(button.written.first(), "OPENCMDdwn");
    EXPECT_GT(d->changedProperties(), 0);
}

TEST_F(DialogTest, ARefusalShowsItsMessageAndKeepsTheDialogOpen)
{
    FakeButton button;
    button.values["OPENCMDdwn"] = QString("*1*1*11##*1*0*11##");
    auto d = openOn(button);
    // Two frames open on the custom tab, one frame a line.
    EXPECT_EQ(d->model().currentTab(), Tab::Custom);
    EXPECT_EQ(d->txtOPEN->toPlainText(), "*1*1*11##\n*1*0*11##\n");
    d->txtOPEN->setPlainText("*1*1");
    d->cmdOK_Click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt, "OPEN custom command not valid");
    EXPECT_EQ(shown[0].title, "Attention");
    EXPECT_EQ(shown[0].style, 48);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->confirmed());
    EXPECT_TRUE(button.written.isEmpty());
    // Cancel afterwards leaves the button as it was.
    d->cmaCancel_Click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(button.written.isEmpty());
}

TEST_F(DialogTest, TheFreeTextBoxTakesOnlyFrameCharacters)
{
    FakeButton button;
    auto d = openOn(button);
    d->tbsTipo->setCurrentIndex(tabOf(*d, Tab::Custom));
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    d->txtOPEN->setFocus();
    QTest::keyClicks(d->txtOPEN, "*1a*1 *0##");
    EXPECT_EQ(d->model().txtOPEN, "*1*1*0##");
    QApplication::clipboard()->setText("x*2*1*0##\r\nabc");
    d->txtOPEN->paste();
    EXPECT_EQ(d->model().txtOPEN, "*1*1*0##*2*1*0##\n");
    EXPECT_EQ(FrameTextEdit::filtered(QString::fromUtf8("*1*\u0661##")), "*1*##");
    // While the box has the focus Enter starts a new line.
    EXPECT_FALSE(d->cmdOK->isDefault());
    d->cmdOK->setFocus();
    EXPECT_TRUE(d->cmdOK->isDefault());
    d->cmdOK_Click();
    EXPECT_EQ(button.values["OPENCMDdwn"].toString(), "*1*1*0##*2*1*0##");
}

// The free text takes no more than a frame button's frames may hold: a paste
// takes what fits, a key typed past it changes nothing.
TEST_F(DialogTest, TheFreeTextBoxTakesNoMoreThanAButtonsFramesMayHold)
{
    FakeButton button;
    auto d = openOnTheFreeText(button);
    QTest::keyClicks(d->txtOPEN, "*1*1*0##");
    QApplication::clipboard()->setText(QString(TextBounds::Frames, '1'));
    d->txtOPEN->paste();
    const QString most = "*1*1*0##" + QString(TextBounds::Frames - 8, '1');
    EXPECT_EQ(d->txtOPEN->toPlainText(), most);
    EXPECT_EQ(d->model().txtOPEN, most);
    QTest::keyClicks(d->txtOPEN, "2");
    EXPECT_EQ(d->model().txtOPEN, most);
}

TEST_F(DialogTest, DiagnosticButtonOnlyWithTheLogSwitch)
{
    FakeButton button;
    auto d = openOn(button);
    EXPECT_FALSE(d->Command1->isVisible());
    gl().glCommLog = true;
    auto logged = openOn(button);
    EXPECT_TRUE(logged->Command1->isVisible());
    logged->tbsTipo->setCurrentIndex(tabOf(*logged, Tab::Carichi));
    logged->Command1_Click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].prompt.startsWith("OPENDWN:*3*2*#1##\r"));
    EXPECT_EQ(shown[0].style, 0);
    EXPECT_TRUE(button.written.isEmpty());
}

TEST_F(DialogTest, TheScenarioPlusTabOnlyInTheBuildingEdition)
{
    FakeButton button;
    gl().glAppConfig.Target = "home";
    EXPECT_EQ(openOn(button)->tbsTipo->count(), 8);
    gl().glAppConfig.Target = "building";
    EXPECT_EQ(openOn(button)->tbsTipo->count(), 9);
}

// Each tab of the editor grabbed to a PNG. With CUSTOVAR_SCREENSHOT_DIR set
// (under xvfb-run with QT_QPA_PLATFORM=xcb) the pictures are kept there.
TEST_F(DialogTest, PicturesOfEveryTab)
{
    gl().glAppConfig.Target = "BUILDING";
    const struct
    {
        Tab tab;
        int type;
        const char* name;
    } shots[] = {
        {Tab::Illuminazione, 1, "lighting-double"},
        {Tab::Illuminazione, 3, "lighting-dimmer100"},
        {Tab::Illuminazione, 4, "lighting-timed"},
        {Tab::Automazione, 1, "automation"},
        {Tab::Scenari, 1, "scenarios"},
        {Tab::ScenariPlus, 0, "scenarios-plus"},
        {Tab::Videocontrollo, 0, "video-door-entry"},
        {Tab::Carichi, 0, "load-control"},
        {Tab::Termoregolazione, 0, "thermoregulation"},
        {Tab::Diffusione, 0, "sound"},
        {Tab::Custom, 0, "custom"},
    };
    const QString dir = qEnvironmentVariable("CUSTOVAR_SCREENSHOT_DIR");
    for (const auto& s : shots) {
        FakeButton button;
        auto d = openOn(button);
        d->tbsTipo->setCurrentIndex(tabOf(*d, s.tab));
        if (s.type)
            QTest::mouseClick(d->optTipoPuls[s.type], Qt::LeftButton);
        if (s.tab == Tab::Illuminazione && s.type == 4)
            choose(d->cmbCmdDWN, 999);
        if (s.tab == Tab::Custom)
            d->txtOPEN->setPlainText("*1*1*11##\n*2*1*11##\n");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        const QImage shot = d->grab().toImage();
        ASSERT_FALSE(shot.isNull());
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            EXPECT_TRUE(shot.save(dir + "/frame-editor-" + s.name + ".png"));
        }
    }
}

// Each tab comes up with the controls enabled as its own rules say, whatever
// the tab shown before locked: "Cycle source" on the sound tab locks the
// destination, regulation in a dimmer type locks the cyclic box.
TEST_F(DialogTest, ATabComesUpWithItsOwnEnabledControls)
{
    gl().glAppConfig.Target = "BUILDING";
    FakeButton button;
    auto d = openOn(button);
    for (Tab tab : {Tab::Illuminazione, Tab::Automazione, Tab::Scenari, Tab::ScenariPlus,
                    Tab::Videocontrollo, Tab::Carichi, Tab::Termoregolazione}) {
        clickTab(*d, Tab::Diffusione);
        QTest::mouseClick(d->optTipoPuls[1], Qt::LeftButton); // source control
        choose(d->cmbCmdDWN, 23);                             // "Cycle source"
        ASSERT_FALSE(d->cmbDest->isEnabled());
        clickTab(*d, tab);
        EXPECT_TRUE(d->cmbDest->isVisible()) << FrameEditorModel::keyOf(tab);
        EXPECT_TRUE(d->cmbDest->isEnabled()) << FrameEditorModel::keyOf(tab);
    }

    for (int type : {2, 3}) {
        for (Tab other : {Tab::Automazione, Tab::Diffusione, Tab::Custom}) {
            const std::string where =
                std::to_string(type) + " " + FrameEditorModel::keyOf(other).toStdString();
            clickTab(*d, Tab::Illuminazione);
            QTest::mouseClick(d->optTipoPuls[type], Qt::LeftButton);
            QTest::mouseClick(d->chkRegDWN, Qt::LeftButton);
            ASSERT_TRUE(d->chkCycle->isChecked()) << where;
            ASSERT_FALSE(d->chkCycle->isEnabled()) << where;
            clickTab(*d, other);
            clickTab(*d, Tab::Illuminazione);
            QTest::mouseClick(d->optTipoPuls[type], Qt::LeftButton);
            ASSERT_TRUE(d->chkCycle->isVisible()) << where;
            EXPECT_FALSE(d->chkCycle->isChecked()) << where;
            EXPECT_TRUE(d->chkCycle->isEnabled()) << where;
            QTest::mouseClick(d->chkCycle, Qt::LeftButton);
            EXPECT_TRUE(d->model().chkCycle.value) << where;
        }
    }
}

namespace {

// The shown captions of the dialog that do not fit their control: a button,
// box or label narrower than it needs for its text, or lower than its lines
// of text, a frame title wider than its frame, or a captioned control
// reaching out of the frame that holds it (which cuts it).
QStringList cutCaptions(const frmConfigOpen& d)
{
    QStringList cut;
    for (QWidget* w : d.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&d))
            continue;
        QString text;
        QSize need;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            text = b->text();
            need = b->sizeHint();
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            text = l->text();
            need = l->sizeHint();
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            text = g->title();
            need = QSize(g->minimumSizeHint().width(), 0);
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            text = t->tabText(0);
            need = t->sizeHint();
        } else {
            continue;
        }
        if (text.isEmpty())
            continue;
        need.setHeight(int(text.count(QLatin1Char('\n')) + 1) * w->fontMetrics().height());
        const QString where = QStringLiteral("\"%1\" (%2x%3 of %4x%5)")
                                  .arg(text)
                                  .arg(w->width())
                                  .arg(w->height())
                                  .arg(need.width())
                                  .arg(need.height());
        if (need.width() > w->width() || need.height() > w->height())
            cut << where;
        else if (!w->parentWidget()->rect().contains(w->geometry()))
            cut << where + QStringLiteral(" out of its frame");
    }
    return cut;
}

// A control of the dialog: a child of the dialog, of its panel, of a frame
// or of the number box's panel; a frame or panel holds controls.
bool holdsControls(const QWidget* w, const frmConfigOpen& d)
{
    return w == &d || w == d.pctIlluminazione || w == d.pctDest ||
           qobject_cast<const QGroupBox*>(w);
}

QString nameOf(const QWidget* w, const frmConfigOpen& d)
{
    const std::pair<const QWidget*, const char*> members[] = {
        {d.cmbCmdDWN, "cmbCmdDWN"},
        {d.cmbCmdDWNPar, "cmbCmdDWNPar"},
        {d.cmbCmdUP, "cmbCmdUP"},
        {d.cmbCmdUPPar, "cmbCmdUPPar"},
        {d.cmbDest, "cmbDest"},
        {d.cmbDestPar, "cmbDestPar"},
        {d.cmbLev, "cmbLev"},
        {d.cmbInterf, "cmbInterf"},
        {d.cmbMin, "cmbMin"},
        {d.cmbSec, "cmbSec"},
        {d.lblOra, "lblOra"},
        {d.lblMin, "lblMin"},
        {d.lblSec, "lblSec"},
        {d.lblDelayinActionDWNMin, "lblDelayinActionDWNMin"},
        {d.lblDelayinActionDWNSec, "lblDelayinActionDWNSec"},
        {d.lblDelayinActionUPMin, "lblDelayinActionUPMin"},
        {d.lblDelayinActionUPSec, "lblDelayinActionUPSec"},
        {d.lblDest, "lblDest"},
        {d.pctIlluminazione, "pctIlluminazione"},
    };
    for (const auto& [member, name] : members)
        if (member == w)
            return QString::fromLatin1(name);
    if (!w->objectName().isEmpty())
        return w->objectName();
    if (auto* g = qobject_cast<const QGroupBox*>(w); g && !g->title().isEmpty())
        return QStringLiteral("frame \"%1\"").arg(g->title());
    if (auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
        return QStringLiteral("\"%1\"").arg(b->text());
    if (auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty())
        return QStringLiteral("label \"%1\"").arg(l->text());
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('@') +
           nameOf(w->parentWidget(), d);
}

// Where a holder's controls may lie: within a frame's border and below the
// text of its title.
QRect roomOf(const QWidget* holder)
{
    QRect room = holder->contentsRect();
    if (auto* g = qobject_cast<const QGroupBox*>(holder); g && !g->title().isEmpty()) {
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.textAlignment = g->alignment();
        o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title =
            g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        room.setTop(title.bottom() + 1);
    }
    return room;
}

// Whether a is drawn over b: the child of their nearest common holder that
// leads to a lies above the one that leads to b.
bool above(const QWidget* a, const QWidget* b)
{
    for (const QWidget* pa = a; pa; pa = pa->parentWidget())
        for (const QWidget* pb = b; pb; pb = pb->parentWidget())
            if (pa != pb && pa->parentWidget() && pa->parentWidget() == pb->parentWidget()) {
                const QObjectList& order = pa->parentWidget()->children();
                return order.indexOf(pa) > order.indexOf(pb);
            }
    return false;
}

// The controls shown that reach out of the room of the frame that holds
// them (the frame cuts them, or they cover its title), or lie under another
// control or frame; a frame may lie in front of another frame within it, as
// long as it covers none of its controls.
QStringList misplacedControls(const frmConfigOpen& d)
{
    QList<QWidget*> shown;
    for (QWidget* w : d.findChildren<QWidget*>())
        if (w->isVisibleTo(&d) && holdsControls(w->parentWidget(), d))
            shown << w;
    auto onDialog = [&d](const QWidget* w) { return QRect(w->mapTo(&d, QPoint(0, 0)), w->size()); };
    QStringList misplaced;
    for (QWidget* w : shown) {
        if (!roomOf(w->parentWidget()).contains(w->geometry()))
            misplaced << nameOf(w, d) + QStringLiteral(" out of ") + nameOf(w->parentWidget(), d);
        for (QWidget* other : shown) {
            if (other == w || other->isAncestorOf(w) || w->isAncestorOf(other) ||
                !above(other, w) || !onDialog(other).intersects(onDialog(w)))
                continue;
            if (holdsControls(w, d) && onDialog(w).contains(onDialog(other)))
                continue;
            misplaced << nameOf(w, d) + QStringLiteral(" under ") + nameOf(other, d);
        }
    }
    return misplaced;
}

} // namespace

// Every tab of both editions with each of its push-button types, each
// command of its list and each kind of receiver: every caption shown fits
// its control, and every control shown lies wholly inside its frame, under
// no other control.
TEST_F(DialogTest, EveryShownCaptionFitsItsControl)
{
    // An entry chosen as the designer chooses it.
    const auto pick = [](QComboBox* list, int entry) {
        if (list->currentIndex() == entry)
            return;
        list->setCurrentIndex(entry);
        emit list->activated(entry);
    };
    for (const char* edition : {"home", "BUILDING"}) {
        gl().glAppConfig.Target = edition;
        FakeButton button;
        auto d = openOn(button);
        FrameEditorModel& m = d->model();
        for (int tab = 0; tab < d->tbsTipo->count(); ++tab) {
            QTest::mouseClick(d->tbsTipo, Qt::LeftButton, {}, d->tbsTipo->tabRect(tab).center());
            ASSERT_EQ(d->tbsTipo->currentIndex(), tab);
            for (int type = 0; type < 5; ++type) {
                if (!m.optTipoPuls.options[type].visible)
                    continue;
                QTest::mouseClick(d->optTipoPuls[type], Qt::LeftButton);
                const auto fits = [&](const char* list, int entry) {
                    const QStringList cut = cutCaptions(*d) + misplacedControls(*d);
                    EXPECT_TRUE(cut.isEmpty())
                        << edition << " " << d->tbsTipo->tabText(tab) << " type " << type << " "
                        << list << " " << entry << ": " << cut.join(", ");
                    return cut.isEmpty();
                };
                const int commands = d->cmbCmdDWN->isVisible() ? d->cmbCmdDWN->count() : 1;
                for (int command = 0; command < commands; ++command) {
                    if (d->cmbCmdDWN->isVisible())
                        pick(d->cmbCmdDWN, command);
                    if (!fits("command", command))
                        break;
                }
                if (!d->cmbDest->isVisible() || !d->cmbDest->isEnabled())
                    continue;
                for (int kind = 0; kind < d->cmbDest->count(); ++kind) {
                    pick(d->cmbDest, kind);
                    if (!fits("receiver", kind))
                        break;
                }
            }
        }
    }
}
