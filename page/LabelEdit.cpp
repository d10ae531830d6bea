/*
 * Edits a label's caption in place: open lays the box over the label and loads its text, and each
 * text change then runs applyChange, which writes to the label, the property window and the
 * project's modified flag. m_label decides whether a change reaches anything, so it is set before
 * the text is loaded and cleared before the box is hidden. The box works with single line feeds
 * while the caption holds CR LF pairs, and the length limit is measured on the caption's form.
 */
#include "page/LabelEdit.h"

#include "app/AppState.h"
#include "app/Limits.h"
#include "page/DrawnElements.h"
#include "page/PageHost.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/OleColor.h"
#include "platform/PlainText.h"
#include "platform/Twips.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>

LabelEditBox::LabelEditBox(frmWork* sheet) : QPlainTextEdit(sheet->pctWork), m_sheet(sheet)
{
    setObjectName(QStringLiteral("txtLBL"));
    setFrameStyle(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Qt's default margin would shift the text inward from the label's edge.
    document()->setDocumentMargin(0);
    hide();
    connect(this, &QPlainTextEdit::textChanged, this, &LabelEditBox::applyChange);
}

QString LabelEditBox::boxText(const QString& caption)
{
    QString t = caption;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

QString LabelEditBox::captionText(const QString& text)
{
    // Existing pairs are folded to one line feed first; otherwise the last step would turn CR LF
    // into CR CR LF.
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

namespace {

QColor colourOf(const SheetControl* label, const char* name, const QPalette& pal,
                const QColor& fallback)
{
    QVariant v;
    return label->getMember(QLatin1String(name), v) ? OleColor::toQColor(v.toUInt(), pal)
                                                    : fallback;
}

} // namespace

void LabelEditBox::open(SheetControl* label)
{
    const AppState& st = gl();
    if (!label || label->Parent() != m_sheet || st.glDesignLock || st.glRunMode)
        return;
    // Elements destroyed since they were selected leave null pointers in the list, which do not
    // count.
    int selected = 0;
    for (const QPointer<SheetControl>& c : m_sheet->glCTRLSelect)
        selected += c ? 1 : 0;
    if (selected > 1)
        return;

    // Must come before setPlainText, whose change signal runs applyChange at once: with the
    // previous label still set, that one would receive this label's text.
    m_label = label;
    setGeometry(Twips::toPixels(label->boundsTwips()));
    QVariant caption;
    label->getMember(QStringLiteral("Caption"), caption);
    setPlainText(boxText(caption.toString()));
    selectAll();
    QVariant font;
    if (label->getMember(QStringLiteral("Font"), font) && font.canConvert<QFont>())
        setFont(font.value<QFont>());
    QPalette pal = palette();
    pal.setColor(QPalette::Text, colourOf(label, "ForeColor", pal, pal.color(QPalette::Text)));
    pal.setColor(QPalette::Base, colourOf(label, "BackColor", pal, pal.color(QPalette::Base)));
    setPalette(pal);
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    m_sheet->ControlDBLCLICK();
}

void LabelEditBox::hideEditor()
{
    // Cleared first, since hiding a focused box sends it a focus-out that leads back here. The
    // test is isHidden, not !isVisible: a box on a sheet that is itself not shown is invisible yet
    // not hidden, and would reappear with the sheet.
    m_label = nullptr;
    if (!isHidden())
        hide();
}

void LabelEditBox::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    // Another window taking over (or a menu) is no end of the edit.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        hideEditor();
}

void LabelEditBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    hideEditor();
    // Without this, Qt would choose the next widget to take the focus from the hidden box.
    m_sheet->pctWork->setFocus(Qt::OtherFocusReason);
}

void LabelEditBox::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText())
        insertPlainText(PlainText::fitted(*this, source->text(), TextBounds::DrawnText));
}

void LabelEditBox::applyChange()
{
    SheetControl* label = m_label;
    if (!label)
        return;
    // The caption the label keeps (in its orientation, each line break two
    // characters) holds no more than a drawn label's text may: the box keeps
    // the longest start of its text that fits, and the text cut back comes
    // here again.
    QVariant orientation;
    label->getMember(QStringLiteral("DataFIELD"), orientation);
    const QString text = toPlainText();
    // Measures the first n characters as a caption: "ab", a line break and "cd" are 5 characters
    // in the box but 6 here, before the orientation is applied.
    const auto fits = [&](qsizetype n) {
        return OrientedCaption(captionText(text.left(n)), orientation.toString()).size() <=
               TextBounds::DrawnText;
    };
    if (!fits(text.size())) {
        // Bisection: in is taken to fit, out does not. With 10 characters of which 7 fit, the
        // halves 5 and 7 raise in, 8 lowers out, and in ends at 7.
        qsizetype in = 0, out = text.size();
        while (out - in > 1) {
            const qsizetype half = in + (out - in) / 2;
            (fits(half) ? in : out) = half;
        }
        if (PlainText::cutBack(*this, int(in)))
            return;
    }
    // Read before the write, for the comparison at the end.
    QVariant was;
    label->getMember(QStringLiteral("Caption"), was);
    label->setMember(QStringLiteral("Caption"), captionText(toPlainText()));
    QVariant caption;
    // Read back so that the property window shows what the label kept. Line breaks are dropped,
    // not replaced: "ab", CR LF, "cd" shows as "abcd".
    if (label->getMember(QStringLiteral("Caption"), caption)) {
        QString shown = caption.toString();
        shown.remove(QLatin1Char('\r'));
        shown.remove(QLatin1Char('\n'));
        pageHost().SetPropItemValue(QStringLiteral("CAPTION"), shown);
    }
    SetLabelOrientation(label);
    // A text typed is a change of the project (no other step confirms it);
    // the box taking the label's own text as it opens is none.
    QVariant now;
    if (label->getMember(QStringLiteral("Caption"), now) && now.toString() != was.toString())
        gl().glModified = true;
}
