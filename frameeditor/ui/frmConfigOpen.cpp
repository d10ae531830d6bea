/*
 * Shows a modal dialog for the frame settings of one button, holding its state in a model and
 * using the widgets as a view. A click or edit in a list, check box, radio button, number box or
 * tab runs a step on the model, after which the view is brought back in line with it. The free
 * text box alone writes to the model directly. A flag marks the time in which the view is being
 * filled, so that signals raised by the filling don't count as user input. Places come from the
 * design in twips and are adjusted to the captions of the current language. Confirming builds the
 * result from the model and writes it to the button; a failed build leaves the dialog open.
 */
#include "frameeditor/ui/frmConfigOpen.h"

#include "app/AppState.h"
#include "app/Limits.h"
#include "app/Texts.h"
#include "frameeditor/decoders/DecodeOpen.h"
#include "frameeditor/model/EditorSession.h"
#include "platform/MsgBoxEx.h"
#include "platform/PlainText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>

namespace {

// Divisor from the design's twips to pixels: 2640 twips become 176 pixels.
constexpr int kTwips = 15;
constexpr int kPanelWidth = 8550;
constexpr int kPanelHeight = 4740;

// Integer division, so a remainder is dropped: 100 twips give 6 pixels. Sums are therefore formed
// in twips first and converted once, which keeps rounding from adding up.
int px(int twips)
{
    return twips / kTwips;
}

// The titles the tab set-ups give the frames of the command column: the
// commands, the speed and the period of a timed command.
constexpr int kCommandColumnTitles[] = {1377, 1379, 1396, 1649, 1652};

// The row pitch of the push-button types, in twips.
constexpr int kTypePitch = 450;

// Hands the model its texts as a function, so that it can resolve text ids without calling the
// resource function itself.
FrameEditorModel::TextLookup lookup()
{
    return [](int id) { return GetResString(id); };
}

} // namespace

// -- free frame text ----------------------------------------------------------------

QString FrameTextEdit::filtered(const QString& text)
{
    // isDigit() also accepts the digits of other scripts, so the test for codes below 128 is
    // needed to leave only 0 to 9. Characters refused are left out and the rest close up: "*1a#"
    // gives "*1#".
    QString out;
    for (QChar c : text)
        if (c.isDigit() || c == QLatin1Char('*') || c == QLatin1Char('#') ||
            c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            if (c.unicode() < 128)
                out += c;
    return out;
}

void FrameTextEdit::keyPressEvent(QKeyEvent* event)
{
    const QString t = event->text();
    const bool editing = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Return ||
                         event->key() == Qt::Key_Enter || event->key() == Qt::Key_Delete;
    // Keys without text, such as the arrows, and combinations with Ctrl go to the base class. A
    // paste by keyboard passes here unfiltered and is filtered in insertFromMimeData().
    const bool moving = t.isEmpty() || event->modifiers() & Qt::ControlModifier;
    if (editing || moving || filtered(t) == t) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    event->accept(); // any other character is dropped
}

void FrameTextEdit::insertFromMimeData(const QMimeData* source)
{
    // The filter runs before the fitting, so characters that are dropped anyway take up none of
    // the room allowed. Content without text is ignored.
    if (source && source->hasText())
        insertPlainText(PlainText::fitted(*this, filtered(source->text()), TextBounds::Frames));
}

void FrameTextEdit::focusInEvent(QFocusEvent* event)
{
    // The base class handles the event first, so the box has finished its own focus work when the
    // dialog changes its default button in response.
    QPlainTextEdit::focusInEvent(event);
    emit focusChanged(true);
}

void FrameTextEdit::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    emit focusChanged(false);
}

// -- numeric box ------------------------------------------------------------------------

NumBoxEdit::NumBoxEdit(QWidget* parent) : QWidget(parent)
{
    edit = new QLineEdit(this);
    // The pattern also matches an empty text, so the user can clear the box before typing a new
    // number.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    up = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    down = new QToolButton(this);
    down->setArrowType(Qt::DownArrow);
    // textEdited is raised by typing but not by setText(), so filling the box from the model
    // doesn't come back as an edit. The arrows only report a direction; the range is checked where
    // the signal is received.
    connect(edit, &QLineEdit::textEdited, this, &NumBoxEdit::textEdited);
    connect(up, &QToolButton::clicked, this, [this] { emit stepped(1); });
    connect(down, &QToolButton::clicked, this, [this] { emit stepped(-1); });
}

// -- dialog -------------------------------------------------------------------------------

frmConfigOpen::frmConfigOpen(QWidget* owner) : QDialog(owner), m_model(lookup())
{
    setObjectName(QStringLiteral("frmConfigOpen"));
    setWindowTitle(GetResString(1432));
    setModal(true);
    // The places below are the design's, in twips; a compact font keeps the
    // captions inside them.
    QFont compact = font();
    compact.setPointSizeF(std::min(compact.pointSizeF(), 8.0));
    setFont(compact);
    FrameEditorModel& m = m_model;
    // place() compares against these three values, so they must be set before the first frame is
    // created below.
    m_columnLeft = m.fraCmdDwn.rect.left;
    m_columnWidth = m.fraCmdDwn.rect.width;
    m_receiverLeft = m.fraDest.rect.left;

    tbsTipo = new QTabBar(this);
    tbsTipo->setObjectName(QStringLiteral("tbsTipo"));
    tbsTipo->setGeometry(px(120), px(60), px(kPanelWidth - 240), px(375));
    pctIlluminazione = new QWidget(this);
    pctIlluminazione->setGeometry(0, px(435), px(kPanelWidth), px(kPanelHeight));

    QWidget* panel = pctIlluminazione;
    // The frames come before the controls because each control is created as a child of its frame.
    fraTipoPuls = frame(panel, m.fraTipoPuls);
    fraCmdDwn = frame(panel, m.fraCmdDwn);
    fraCmdUp = frame(panel, m.fraCmdUp);
    fraDest = frame(panel, m.fraDest);
    pctVelocita = frame(panel, m.pctVelocita);
    pctTempo = frame(panel, m.pctTempo);
    fraSlider = frame(panel, m.fraSlider);
    fraOPENCustom = frame(panel, m.fraOPENCustom);
    fraDeviceType = frame(panel, m.fraDeviceType);
    fraDelayInActionDWN = frame(panel, m.fraDelayInActionDWN);
    fraDelayInActionUP = frame(panel, m.fraDelayInActionUP);

    // The design's places are for a narrower font than most: the command
    // column widens (and the receiver column moves aside) as far as the
    // widest title of its frames needs.
    for (int id : kCommandColumnTitles) {
        // This frame only serves as a measure here; refresh() gives it its real title. The compact
        // font must already be set, since the hint depends on it. The largest excess over the
        // design's width is kept, in pixels, and takes effect when refresh() places the frames
        // again.
        pctTempo->setTitle(GetResString(id));
        m_wider = std::max(m_wider, pctTempo->minimumSizeHint().width() - px(m_columnWidth));
    }

    m_types = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        optTipoPuls[i] = new QRadioButton(fraTipoPuls);
        optTipoPuls[i]->setObjectName(QStringLiteral("optTipoPuls%1").arg(i));
        optTipoPuls[i]->setGeometry(px(120), px(360 + i * kTypePitch), px(2640), px(300));
        m_types->addButton(optTipoPuls[i], i);
    }
    // idClicked comes from clicks only, not from setChecked(), so refresh() can set the buttons
    // without starting an action.
    connect(m_types, &QButtonGroup::idClicked, this,
            [this](int id) { userAction([this, id] { m_model.setTipoPuls(id); }); });

    // The frame given as third argument is the one the control is clipped against: refresh() hides
    // the control when its place in the model is out of that frame's view. Controls created with
    // nullptr follow their visible flag alone.
    cmbCmdDWN = combo(fraCmdDwn, m.cmbCmdDWN, fraCmdDwn, 210, 420, 1995);
    chkRegDWN = check(fraCmdDwn, m.chkRegDWN, fraCmdDwn, 1955, 210, 870, 1995);
    cmbCmdDWNPar = combo(fraCmdDwn, m.cmbCmdDWNPar, fraCmdDwn, 210, 1080, 1995);
    chkCycle = check(fraCmdDwn, m.chkCycle, fraCmdDwn, 1956, 210, 1230, 1995);
    cmbCmdUP = combo(fraCmdUp, m.cmbCmdUP, fraCmdUp, 210, 420, 1995);
    chkRegUP = check(fraCmdUp, m.chkRegUP, fraCmdUp, 1955, 210, 870, 1995);
    cmbCmdUPPar = combo(fraCmdUp, m.cmbCmdUPPar, fraCmdUp, 210, 1080, 1995);

    cmbDest = combo(fraDest, m.cmbDest, nullptr, 210, 420, 2355);
    cmbDestPar = combo(fraDest, m.cmbDestPar, nullptr, 210, 900, 2355);
    cmbLev = combo(fraDest, m.cmbLev, nullptr, 210, 1380, 2355);
    cmbInterf = combo(fraDest, m.cmbInterf, nullptr, 210, 1860, 2355);
    // Has its own filled background and is raised in refresh(), so that it covers the lists lying
    // beneath it in the receiver frame while it is visible.
    pctDest = new QWidget(fraDest);
    pctDest->setObjectName(QStringLiteral("pctDest"));
    pctDest->setAutoFillBackground(true);
    place(pctDest, m.pctDest.rect);
    lblDest = box(pctDest, m.lblDest, 90, 195, 1200);

    // The first speed option ends where the minutes list begins.
    optVel[0] = new QRadioButton(pctVelocita);
    optVel[0]->setGeometry(px(120), px(300), px(720), px(300));
    cmbMin = combo(pctVelocita, m.cmbMin, nullptr, 840, 270, 600);
    cmbSec = combo(pctVelocita, m.cmbSec, nullptr, 1470, 270, 600);
    label(pctVelocita, 1651, 2100, 300, 300);
    // The second and third options stand at 630 and 960 twips, one row of 330 apart.
    for (int i = 1; i < 3; ++i) {
        optVel[i] = new QRadioButton(pctVelocita);
        optVel[i]->setGeometry(px(120), px(300 + i * 330), px(2200), px(300));
    }
    auto* velocities = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        optVel[i]->setObjectName(QStringLiteral("optVel%1").arg(i));
        optVel[i]->setText(GetResString(m.optVel.options[i].captionId));
        velocities->addButton(optVel[i], i);
    }
    connect(velocities, &QButtonGroup::idClicked, this,
            [this](int id) { userAction([this, id] { m_model.setOption(m_model.optVel, id); }); });

    label(pctTempo, 1653, 120, 330, 1000);
    lblOra = box(pctTempo, m.lblOra, 1200, 300, 900);
    label(pctTempo, 1654, 120, 690, 1000);
    lblMin = box(pctTempo, m.lblMin, 1200, 660, 900);
    label(pctTempo, 1655, 120, 1050, 1000);
    lblSec = box(pctTempo, m.lblSec, 1200, 1020, 900);

    for (QGroupBox* delay : {fraDelayInActionDWN, fraDelayInActionUP}) {
        label(delay, 1650, 120, 300, 600);
        label(delay, 1651, 840, 300, 600);
    }
    lblDelayinActionDWNMin = box(fraDelayInActionDWN, m.lblDelayinActionDWNMin, 120, 570, 615);
    lblDelayinActionDWNSec = box(fraDelayInActionDWN, m.lblDelayinActionDWNSec, 840, 570, 615);
    lblDelayinActionUPMin = box(fraDelayInActionUP, m.lblDelayinActionUPMin, 120, 570, 615);
    lblDelayinActionUPSec = box(fraDelayInActionUP, m.lblDelayinActionUPSec, 840, 570, 615);

    // Caption ids and rows run with the index: 1902 at 300, 1903 at 570 and 1904 at 840 twips.
    for (int i = 0; i < 3; ++i)
        chkTypeDevice[i] =
            check(fraDeviceType, m.chkTypeDevice[i], nullptr, 1902 + i, 90, 300 + i * 270, 1680);

    chkViewSlider = check(fraSlider, m.chkViewSlider, nullptr, 1406, 120, 300, 2640);
    chkSegui = check(fraSlider, m.chkSegui, nullptr, 1407, 120, 600, 2640);
    auto* positions = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        optPosSlider[i] = new QRadioButton(GetResString(1408 + i), fraSlider);
        optPosSlider[i]->setObjectName(QStringLiteral("optPosSlider%1").arg(i));
        optPosSlider[i]->setGeometry(px(120), px(930 + i * 300), px(2640), px(300));
        positions->addButton(optPosSlider[i], i);
    }
    connect(positions, &QButtonGroup::idClicked, this, [this](int id) {
        userAction([this, id] { m_model.setOption(m_model.optPosSlider, id); });
    });

    label(fraOPENCustom, 1429, 120, 300, 5070);
    label(fraOPENCustom, 1430, 120, 570, 5070);
    txtOPEN = new FrameTextEdit(fraOPENCustom);
    txtOPEN->setObjectName(QStringLiteral("txtOPEN"));
    txtOPEN->setGeometry(px(120), px(900), px(5070), px(1905));
    txtOPEN->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves to the next control; as a character it would be refused by the filter.
    txtOPEN->setTabChangesFocus(true);
    // The frames typed take no more than a frame button's frames may.
    connect(txtOPEN, &QPlainTextEdit::textChanged, this, [this] {
        // Text set by refresh() comes from the model and must not be copied back, hence the test
        // of m_syncing. The model is written without userAction(), so typing here doesn't rebuild
        // the view at each key.
        if (!PlainText::cutBack(*txtOPEN, TextBounds::Frames) && !m_syncing)
            m_model.txtOPEN = txtOPEN->toPlainText();
    });

    const int buttonsTop = px(435 + kPanelHeight + 60);
    cmdOK = new QPushButton(GetResString(1433), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(px(kPanelWidth - 2880), buttonsTop, px(1320), px(405));
    cmdOK->setDefault(true);
    cmaCancel = new QPushButton(GetResString(1451), this);
    cmaCancel->setObjectName(QStringLiteral("cmaCancel"));
    cmaCancel->setGeometry(px(kPanelWidth - 1440), buttonsTop, px(1320), px(405));
    Command1 = new QPushButton(QStringLiteral("MakeOpen"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(px(120), buttonsTop, px(1320), px(405));
    connect(cmdOK, &QPushButton::clicked, this, &frmConfigOpen::cmdOK_Click);
    connect(cmaCancel, &QPushButton::clicked, this, &frmConfigOpen::cmaCancel_Click);
    connect(Command1, &QPushButton::clicked, this, &frmConfigOpen::Command1_Click);
    // Enter in the free text box starts a new line instead of confirming.
    connect(txtOPEN, &FrameTextEdit::focusChanged, this, [this](bool in) {
        cmdOK->setDefault(!in);
        cmdOK->setAutoDefault(!in);
    });
    // The model is set up only once all widgets exist, because the refresh() that follows touches
    // every one of them. The target is compared without regard to case.
    m.Form_Load(gl().glAppConfig.Target.toUpper() == QLatin1String("BUILDING"), gl().glCommLog);
    refresh();
    // Wide enough for every tab caption of the language in use.
    tbsTipo->setUsesScrollButtons(false);
    // The tab bar's hint is meaningful only after refresh() has added the tabs. The 240 twips are
    // a margin of 8 pixels on each side.
    const int width = std::max(px(kPanelWidth) + m_wider, tbsTipo->sizeHint().width() + px(240));
    tbsTipo->setGeometry(px(120), px(60), width - px(240), tbsTipo->sizeHint().height());
    // The buttons follow the final right edge. Cancel starts 96 pixels before it and is 88 wide,
    // leaving 8; OK starts 192 before it, which leaves 8 between the two.
    cmdOK->move(width - px(2880), buttonsTop);
    cmaCancel->move(width - px(1440), buttonsTop);
    pctIlluminazione->resize(width, pctIlluminazione->height());
    setFixedSize(width, buttonsTop + px(405 + 120));

    // Connected after the first refresh(). Later ones also raise this signal when they rebuild the
    // tabs or select one, and the flag keeps those from being taken for a choice of the user.
    connect(tbsTipo, &QTabBar::currentChanged, this, [this](int index) {
        if (!m_syncing)
            userAction([this, index] { m_model.selectTabIndex(index); });
    });
}

frmConfigOpen::~frmConfigOpen()
{
    // The dialog's own destructor hides it, and the free text box then loses
    // the keyboard: its handler must not reach a window that is no longer one.
    txtOPEN->disconnect(this);
}

QGroupBox* frmConfigOpen::frame(QWidget* parent, const Frame& f)
{
    auto* g = new QGroupBox(parent);
    g->setAutoFillBackground(true);
    place(g, f.rect);
    return g;
}

// Starts from the design's rectangle on each call, so repeated calls don't add the widening up.
// Only direct children of the panel are shifted; a widget inside a frame keeps its design place.
// With m_wider at 20, a frame spanning the command column gets 20 pixels wider, a narrower one
// within it moves 10 to the right, and the receiver column moves 20.
void frmConfigOpen::place(QWidget* w, const TwipRect& r)
{
    int left = px(r.left);
    int width = px(r.width);
    if (w->parentWidget() == pctIlluminazione) {
        // The receiver column is tested first, because its left edge would satisfy the test for
        // the command column as well.
        if (r.left >= m_receiverLeft) {
            left += m_wider;
        } else if (r.left >= m_columnLeft) {
            // The frames across the column widen with it, those centred in
            // it stay centred.
            if (r.width >= m_columnWidth)
                width += m_wider;
            else
                left += m_wider / 2;
        }
    }
    w->setGeometry(left, px(r.top), width, px(r.height));
}

void frmConfigOpen::fitTypeCaption(int i, const QString& caption)
{
    // The caption broken at its blanks into as few lines as keep each one
    // within the room the button has beside its indicator; the button grows
    // in height about its middle, within its row.
    QRadioButton* b = optTipoPuls[i];
    const QRect design(px(120), px(360 + i * kTypePitch), px(2640), px(300));
    b->setText(caption);
    const QFontMetrics fm = b->fontMetrics();
    // With the whole caption on one line, the hint less the text's width is what the indicator and
    // its spacing take up. The text must therefore be set unbroken before this is measured.
    const int room = design.width() - (b->sizeHint().width() - fm.horizontalAdvance(caption));
    QStringList lines;
    for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = lines.isEmpty() ? word : lines.last() + QLatin1Char(' ') + word;
        // A word joins the current line while it fits. A single word wider than the room still
        // gets a line of its own and is not split.
        if (!lines.isEmpty() && fm.horizontalAdvance(longer) <= room)
            lines.last() = longer;
        else
            lines << word;
    }
    QRect r = design;
    if (lines.size() > 1) {
        b->setText(lines.join(QLatin1Char('\n')));
        // The height is held to 28 pixels, 2 less than the row pitch of 30, so neighbouring
        // buttons don't overlap. Two lines of a 13 pixel font need exactly 28; in the first row,
        // whose centre is at 33, the button then runs from 19 to 46, and the next such button
        // starts at 49.
        const int height = std::min(int(lines.size()) * fm.height() + 2, px(kTypePitch) - 2);
        // The top edge is set before the height, because setHeight() moves the bottom edge
        // relative to the top.
        r.setTop(design.center().y() - height / 2);
        r.setHeight(height);
    }
    b->setGeometry(r);
}

// Relies on syncFrame() having just put each frame back to its design size and on the visibility
// of the controls being set already; refresh() therefore calls it last. A caption's own widget
// only ever grows here.
void frmConfigOpen::fitCaptions()
{
    for (QGroupBox* frame :
         pctIlluminazione->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
        // The captions of this frame are broken into lines by fitTypeCaption() instead.
        if (frame == fraTipoPuls)
            continue;
        int right = 0;
        int left = frame->width();
        for (QWidget* c : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            auto* b = qobject_cast<QAbstractButton*>(c);
            auto* l = qobject_cast<QLabel*>(c);
            // Only visible buttons and labels with text count; lists and number boxes are passed
            // over. isVisibleTo() asks about the state within the frame, so it also works before
            // the dialog is shown, as in the constructor's refresh().
            if (((!b || b->text().isEmpty()) && (!l || l->text().isEmpty())) ||
                !c->isVisibleTo(frame))
                continue;
            if (c->sizeHint().width() > c->width())
                c->resize(c->sizeHint().width(), c->height());
            // QRect::right() is the last pixel inside, so 1 is added to get the edge.
            right = std::max(right, c->geometry().right() + 1);
            left = std::min(left, c->x());
        }
        // A frame too narrow for its captions widens, with the same margin
        // on the right as on the left; about its middle when it is centred
        // in the command column.
        const int grow = right + left - frame->width();
        if (right == 0 || grow <= 0)
            continue;
        const bool centred =
            frame == fraDeviceType || frame == fraDelayInActionDWN || frame == fraDelayInActionUP;
        frame->setGeometry(frame->x() - (centred ? grow / 2 : 0), frame->y(), frame->width() + grow,
                           frame->height());
    }
}

QLabel* frmConfigOpen::label(QWidget* parent, int textId, int left, int top, int width)
{
    auto* l = PlainText::label(new QLabel(GetResString(textId), parent));
    l->setGeometry(px(left), px(top), px(width), px(255));
    return l;
}

QComboBox* frmConfigOpen::combo(QWidget* parent, ComboBox& data, QGroupBox* clip, int left, int top,
                                int width)
{
    auto* c = new QComboBox(parent);
    c->setGeometry(px(left), px(top), px(width), px(data.height));
    c->setMaxVisibleItems(16);
    // The link recorded here is what refresh() walks to fill the list. The data is held by address
    // and must be a member of m_model, which lives as long as the dialog; the handler below relies
    // on the same.
    m_combos.append({c, &data, clip});
    // A choice of the user, also of the entry shown, runs the list's handler.
    connect(c, &QComboBox::activated, this, [this, &data](int index) {
        userAction([this, &data, index] { m_model.selectIndex(data, index); });
    });
    return c;
}

QCheckBox* frmConfigOpen::check(QWidget* parent, CheckBox& data, QGroupBox* clip, int captionId,
                                int left, int top, int width)
{
    auto* b = new QCheckBox(GetResString(captionId), parent);
    b->setGeometry(px(left), px(top), px(width), px(data.height));
    m_checks.append({b, &data, clip});
    // clicked is raised by the user's click and not by setChecked(), so refresh() doesn't trigger
    // it.
    connect(b, &QCheckBox::clicked, this, [this, &data](bool on) {
        userAction([this, &data, on] { m_model.setCheck(data, on ? 1 : 0); });
    });
    return b;
}

NumBoxEdit* frmConfigOpen::box(QWidget* parent, NumBox& data, int left, int top, int width)
{
    auto* b = new NumBoxEdit(parent);
    b->setGeometry(px(left), px(top), px(width), px(315));
    const int h = px(315);
    const int arrows = 16;
    b->edit->setGeometry(0, 0, b->width() - arrows, h);
    b->up->setGeometry(b->width() - arrows, 0, arrows, h / 2);
    // The lower arrow takes the odd pixel: of 21 pixels the upper one gets 10 and the lower one
    // 11, leaving no gap.
    b->down->setGeometry(b->width() - arrows, h / 2, arrows, h - h / 2);
    b->edit->setMaxLength(data.maxLength);
    m_boxes.append({b, &data});
    connect(b, &NumBoxEdit::textEdited, this, [this, &data](const QString& t) {
        userAction([this, &data, t] { m_model.setBoxText(data, t); });
    });
    connect(b, &NumBoxEdit::stepped, this, [this, &data](int delta) {
        userAction([this, &data, delta] {
            const qint32 v = FrameEditorModel::boxValue(data) + delta;
            // A step that would leave the range is ignored rather than wrapped or clamped: with a
            // maximum of 59, the up arrow at 59 changes nothing. Typed text doesn't pass this test
            // but goes to the model as it is.
            if (v >= data.min && v <= data.max)
                m_model.setBoxText(data, QString::number(v));
        });
    });
    return b;
}

// The common path for user input: change the model, then redraw from it, so that side effects of
// the step on other controls become visible. Input arriving while refresh() runs is discarded,
// which also prevents a recursion.
void frmConfigOpen::userAction(const std::function<void()>& step)
{
    if (m_syncing)
        return;
    step();
    refresh();
}

void frmConfigOpen::syncFrame(QGroupBox* view, const Frame& f)
{
    view->setTitle(f.captionId ? GetResString(f.captionId) : QString());
    // Restores the design's place, undoing any widening from the last fitCaptions().
    place(view, f.rect);
    view->setVisible(f.visible);
}

void frmConfigOpen::refresh()
{
    // Set for the whole run, since filling tabs and text raises change signals that would
    // otherwise be taken for input. It must be cleared at the end, or the dialog would ignore the
    // user from then on.
    m_syncing = true;
    FrameEditorModel& m = m_model;

    // Tabs: rebuilt when the edition's list differs from what is shown.
    bool sameTabs = tbsTipo->count() == m.tabs.size();
    // Tabs are compared by the key stored with each one, in order. An unchanged list is left
    // standing.
    for (int i = 0; sameTabs && i < m.tabs.size(); ++i)
        sameTabs = tbsTipo->tabData(i).toString() == FrameEditorModel::keyOf(m.tabs[i]);
    if (!sameTabs) {
        while (tbsTipo->count())
            tbsTipo->removeTab(0);
        for (FrameEditorModel::Tab t : m.tabs) {
            const int i = tbsTipo->addTab(GetResString(FrameEditorModel::captionOf(t)));
            tbsTipo->setTabData(i, FrameEditorModel::keyOf(t));
        }
    }
    tbsTipo->setCurrentIndex(m.selectedTab);

    syncFrame(fraTipoPuls, m.fraTipoPuls);
    syncFrame(fraCmdDwn, m.fraCmdDwn);
    syncFrame(fraCmdUp, m.fraCmdUp);
    syncFrame(fraDest, m.fraDest);
    syncFrame(pctVelocita, m.pctVelocita);
    syncFrame(pctTempo, m.pctTempo);
    syncFrame(fraDelayInActionDWN, m.fraDelayInActionDWN);
    syncFrame(fraDelayInActionUP, m.fraDelayInActionUP);
    syncFrame(fraDeviceType, m.fraDeviceType);
    syncFrame(fraSlider, m.fraSlider);
    syncFrame(fraOPENCustom, m.fraOPENCustom);
    // Replaces the title that syncFrame() has just set from the model, so it has to come after it.
    fraOPENCustom->setTitle(GetResString(1428));
    // These frames may share space with others in the column and are lifted to be drawn on top.
    fraDeviceType->raise();
    fraDelayInActionDWN->raise();
    fraDelayInActionUP->raise();
    pctDest->setVisible(m.pctDest.visible);
    pctDest->raise();

    for (int i = 0; i < 5; ++i) {
        const OptionGroup::Option& o = m.optTipoPuls.options[i];
        const QString caption = GetResString(o.captionId);
        fitTypeCaption(i, caption);
        // The tooltip keeps the caption in one piece even where the button shows it broken into
        // lines.
        optTipoPuls[i]->setToolTip(caption);
        optTipoPuls[i]->setVisible(o.visible);
    }
    // In an exclusive group Qt refuses to uncheck the checked button. Lifting the rule for the
    // loop lets the model show no type at all when its selection matches none of the five.
    m_types->setExclusive(false);
    for (int i = 0; i < 5; ++i)
        optTipoPuls[i]->setChecked(i == m.optTipoPuls.selected);
    m_types->setExclusive(true);
    for (int i = 0; i < 3; ++i)
        optVel[i]->setChecked(i == m.optVel.selected);
    for (int i = 0; i < 2; ++i)
        optPosSlider[i]->setChecked(i == m.optPosSlider.selected);

    for (const ComboLink& l : m_combos) {
        const ComboBox& d = *l.data;
        // A list is refilled only if its count, a text or a code differs.
        bool same = l.view->count() == d.items.size();
        for (int i = 0; same && i < d.items.size(); ++i)
            same = l.view->itemText(i) == d.items[i].text &&
                   l.view->itemData(i).toInt() == d.items[i].code;
        if (!same) {
            l.view->clear();
            for (const ListEntry& e : d.items)
                l.view->addItem(e.text, e.code);
        }
        // Has to follow the refill, because adding entries to an empty list makes Qt select the
        // first one.
        l.view->setCurrentIndex(d.listIndex);
        l.view->setEnabled(d.enabled);
        // Only the vertical place comes from the model; the horizontal one stays as created.
        l.view->move(l.view->x(), px(d.top));
        const Frame* clip = l.frame == fraCmdDwn  ? &m.fraCmdDwn
                            : l.frame == fraCmdUp ? &m.fraCmdUp
                                                  : nullptr;
        l.view->setVisible(clip ? FrameEditorModel::inView(*clip, d.visible, d.top, d.height)
                                : d.visible);
    }
    for (const CheckLink& l : m_checks) {
        const CheckBox& d = *l.data;
        l.view->setChecked(d.value != 0);
        l.view->setEnabled(d.enabled);
        // The fallback to the first frame matters only for boxes linked to a frame; for the others
        // the clip isn't used.
        const Frame& clip = l.frame == fraCmdUp ? m.fraCmdUp : m.fraCmdDwn;
        l.view->setVisible(l.frame ? FrameEditorModel::inView(clip, d.visible, d.top, d.height)
                                   : d.visible);
    }
    for (const BoxLink& l : m_boxes) {
        // Equal text is not set again, because setText() would move the cursor to the end while
        // the user is typing in the middle.
        if (l.view->edit->text() != l.data->text)
            l.view->edit->setText(l.data->text);
        l.view->setEnabled(l.data->enabled);
    }
    // Compared for the same reason: setPlainText() resets the cursor and the undo history.
    if (txtOPEN->toPlainText() != m.txtOPEN)
        txtOPEN->setPlainText(m.txtOPEN);
    Command1->setVisible(m.command1Visible);
    fitCaptions();
    m_syncing = false;
}

void frmConfigOpen::LoadConfig()
{
    // Without a button to read from, the model keeps the state given by Form_Load().
    if (!lcOPENCMD)
        return;
    ::LoadConfig(m_model, frameEditorSession(), readButton(*lcOPENCMD));
    refresh();
}

void frmConfigOpen::cmdOK_Click()
{
    PendingValues& pending = frameEditorSession().pending;
    const BuildResult r = MakeOpen(m_model, pending);
    // The view is redrawn whether or not the build succeeded, so it agrees with the model before
    // any message appears.
    refresh();
    // On failure nothing is written and the dialog stays open for correction. A message id of 0
    // ends the attempt silently.
    if (!r.ok) {
        if (r.messageId)
            MsgBoxEx(GetResString(r.messageId), MsgBox::Exclamation, GetResString(102));
        return;
    }
    // The writes go to the button only after a successful build, and what applyWrites() returns is
    // kept as the measure of change. With no button set, the dialog still confirms but writes
    // nothing.
    if (lcOPENCMD)
        m_changed = applyWrites(*lcOPENCMD, okWrites(r, pending, m_model));
    // Set before accept() closes the dialog, as the caller reads it once exec() has returned.
    m_confirmed = true;
    accept();
}

void frmConfigOpen::cmaCancel_Click()
{
    reject();
}

// Builds like the OK button, but only displays the result as text: the button isn't written and
// the dialog stays open.
void frmConfigOpen::Command1_Click()
{
    const BuildResult r = MakeOpen(m_model, frameEditorSession().pending);
    refresh();
    if (!r.ok) {
        if (r.messageId)
            MsgBoxEx(GetResString(r.messageId), MsgBox::OkOnly);
        return;
    }
    MsgBoxEx(diagnosticText(r, frameEditorSession().pending), MsgBox::OkOnly);
}

// Runs the dialog to its end before returning. The dialog keeps only the address of the button,
// which the blocking exec() keeps valid throughout.
FrameEditOutcome EditFrameButton(FrameButtonAccess& button, QWidget* owner)
{
    frmConfigOpen dialog(owner);
    // Must precede LoadConfig(), which returns at once while the pointer is null.
    dialog.lcOPENCMD = &button;
    dialog.LoadConfig();
    dialog.exec();
    // The second value is true only for a confirmed dialog that changed something: confirming
    // without a change gives true and false, cancelling gives false twice.
    return {dialog.confirmed(), dialog.confirmed() && dialog.changedProperties() > 0};
}
