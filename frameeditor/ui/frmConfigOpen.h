#pragma once

#include "frameeditor/builder/MakeOpen.h"
#include "frameeditor/model/EditorModel.h"
#include "frameeditor/model/FrameButton.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class QToolButton;

// The free frame text box: typing and pasting keep only digits, "*", "#"
// and line breaks.
class FrameTextEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;
    static QString filtered(const QString& text);

signals:
    void focusChanged(bool in);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// A numeric box with its spin buttons: digits only, at most maxLength of
// them; the model keeps it within its range.
class NumBoxEdit : public QWidget
{
    Q_OBJECT
public:
    explicit NumBoxEdit(QWidget* parent = nullptr);
    QLineEdit* edit = nullptr;
    QToolButton* up = nullptr;
    QToolButton* down = nullptr;

signals:
    void textEdited(const QString& text);
    void stepped(int delta);
};

// The frame command editor: composes what a frame button sends from the
// catalogues of each protocol family. It mirrors a FrameEditorModel; the
// caller sets lcOPENCMD, calls LoadConfig and shows the dialog modally. OK
// builds the frames and writes them to the button in one ordered list of
// writes; a refusal shows its message and the dialog stays open.
class frmConfigOpen : public QDialog
{
    Q_OBJECT
public:
    explicit frmConfigOpen(QWidget* owner = nullptr);
    ~frmConfigOpen() override;

    FrameButtonAccess* lcOPENCMD = nullptr;
    // Loads the button into the pending values and decodes its frames.
    void LoadConfig();

    FrameEditorModel& model() { return m_model; }
    // After OK: how many of the button's properties took a new value.
    int changedProperties() const { return m_changed; }
    bool confirmed() const { return m_confirmed; }

    // Shows the model again (after the program changed it).
    void refresh();

    void cmdOK_Click();
    void cmaCancel_Click();
    void Command1_Click();

    // The controls, by the names the model gives them.
    QTabBar* tbsTipo = nullptr;
    QWidget* pctIlluminazione = nullptr;
    QGroupBox *fraTipoPuls = nullptr, *fraCmdDwn = nullptr, *fraCmdUp = nullptr, *fraDest = nullptr,
              *pctVelocita = nullptr, *pctTempo = nullptr, *fraDelayInActionDWN = nullptr,
              *fraDelayInActionUP = nullptr, *fraDeviceType = nullptr, *fraSlider = nullptr,
              *fraOPENCustom = nullptr;
    QWidget* pctDest = nullptr;
    std::array<QRadioButton*, 5> optTipoPuls{};
    std::array<QRadioButton*, 3> optVel{};
    std::array<QRadioButton*, 2> optPosSlider{};
    QComboBox *cmbCmdDWN = nullptr, *cmbCmdDWNPar = nullptr, *cmbCmdUP = nullptr,
              *cmbCmdUPPar = nullptr, *cmbDest = nullptr, *cmbDestPar = nullptr, *cmbLev = nullptr,
              *cmbInterf = nullptr, *cmbMin = nullptr, *cmbSec = nullptr;
    QCheckBox *chkRegDWN = nullptr, *chkRegUP = nullptr, *chkCycle = nullptr, *chkSegui = nullptr,
              *chkViewSlider = nullptr;
    std::array<QCheckBox*, 3> chkTypeDevice{};
    NumBoxEdit *lblOra = nullptr, *lblMin = nullptr, *lblSec = nullptr,
               *lblDelayinActionDWNMin = nullptr, *lblDelayinActionDWNSec = nullptr,
               *lblDelayinActionUPMin = nullptr, *lblDelayinActionUPSec = nullptr,
               *lblDest = nullptr;
    FrameTextEdit* txtOPEN = nullptr;
    QPushButton *cmdOK = nullptr, *cmaCancel = nullptr, *Command1 = nullptr;

private:
    struct ComboLink
    {
        QComboBox* view;
        ComboBox* data;
        QGroupBox* frame; // the command frame that clips it, or none
    };
    struct CheckLink
    {
        QCheckBox* view;
        CheckBox* data;
        QGroupBox* frame;
    };
    struct BoxLink
    {
        NumBoxEdit* view;
        NumBox* data;
    };

    QGroupBox* frame(QWidget* parent, const Frame& f);
    QComboBox* combo(QWidget* parent, ComboBox& data, QGroupBox* clip, int left, int top,
                     int width);
    QCheckBox* check(QWidget* parent, CheckBox& data, QGroupBox* clip, int captionId, int left,
                     int top, int width);
    NumBoxEdit* box(QWidget* parent, NumBox& data, int left, int top, int width);
    QLabel* label(QWidget* parent, int textId, int left, int top, int width);
    void place(QWidget* w, const TwipRect& r);
    void syncFrame(QGroupBox* view, const Frame& f);
    // Captions wider than the design's room: the push-button types go onto
    // more lines, other captions widen their control and, where needed,
    // its frame.
    void fitCaptions();
    void fitTypeCaption(int i, const QString& caption);
    void userAction(const std::function<void()>& step);

    FrameEditorModel m_model;
    QList<ComboLink> m_combos;
    QList<CheckLink> m_checks;
    QList<BoxLink> m_boxes;
    QButtonGroup* m_types = nullptr;
    // The command column (between the type frame and the receiver frame),
    // in design twips, and the pixels the view widens it by so that every
    // title its frames take fits.
    int m_columnLeft = 0, m_columnWidth = 0, m_receiverLeft = 0;
    int m_wider = 0;
    int m_changed = 0;
    bool m_confirmed = false;
    bool m_syncing = false;
};

// Opens the editor on a frame button as the property windows do: loads the
// button and shows the editor modally, owned by owner.
struct FrameEditOutcome
{
    bool confirmed = false; // OK wrote the button
    bool changed = false;   // and a property took a new value
};
FrameEditOutcome EditFrameButton(FrameButtonAccess& button, QWidget* owner);
