#pragma once

#include <QPlainTextEdit>
#include <QPointer>

class SheetControl;
class frmWork;

// The in-place editor of label texts of a sheet (txtLBL): a text box laid
// exactly over the label, in its font and colours, holding its text. Every
// change is applied at once to the label, to the caption item of the
// property window and to the label's orientation, and a text that changes
// the caption marks the project modified; the box goes when it loses the
// focus or when the sheet or the shell hides it. Hiding it changes nothing
// in the label.
class LabelEditBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit LabelEditBox(frmWork* sheet);

    // The double click on a label: opens the editor over it, unless the
    // design lock is on, several elements are selected or the program is
    // monitoring (no label is current then, and typing would reach none).
    void open(SheetControl* label);
    // Hides the box (the label keeps what was typed).
    void hideEditor();
    // The label being edited; none while the box is hidden or the label is gone.
    SheetControl* label() const { return m_label; }

    // A caption as the box shows it (line breaks), and the box's text as a
    // caption (each line break a CR LF pair).
    static QString boxText(const QString& caption);
    static QString captionText(const QString& boxText);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    // Esc in the box ends the edit as Esc on the work area does.
    void keyPressEvent(QKeyEvent* event) override;
    // A paste takes what fits in a drawn label's text.
    void insertFromMimeData(const QMimeData* source) override;

private:
    void applyChange();

    frmWork* m_sheet;
    QPointer<SheetControl> m_label;
};
