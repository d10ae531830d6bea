/*
 * Keeps text that looks like markup from being rendered as such in labels and tool tips, and keeps
 * plain text boxes within a length. A tool tip stays stored as given; one event filter, shared by
 * the widgets that need it, converts the text at the moment it is shown.
 */
#include "platform/PlainText.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace {

// Shows the tool tip of a widget it watches as it stands. Installed only on
// widgets whose tool tip looked like markup when it was set, so other
// widgets pay nothing.
class PlainToolTips : public QObject
{
public:
    using QObject::QObject;

    static PlainToolTips* instance()
    {
        // The filter is a child of qApp and is deleted with it; the QPointer then turns null
        // instead of dangling.
        static QPointer<PlainToolTips> one;
        if (!one)
            one = new PlainToolTips(qApp);
        return one;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        const QString tip = w ? w->toolTip() : QString();
        if (tip.isEmpty() || !Qt::mightBeRichText(tip))
            return false;
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), PlainText::asRichText(tip),
                           w, QRect(), w->toolTipDuration());
        return true;
    }
};

} // namespace

namespace PlainText {

QLabel* label(QLabel* l)
{
    if (l)
        l->setTextFormat(Qt::PlainText);
    return l;
}

QString asRichText(const QString& text)
{
    QString lines = text;
    // The pairs go first, or each "\r\n" would end up as two line breaks.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return Qt::convertFromPlainText(lines, Qt::WhiteSpacePre);
}

QString shownToolTip(const QString& text)
{
    return Qt::mightBeRichText(text) ? asRichText(text) : text;
}

void setToolTip(QWidget* w, const QString& text)
{
    if (!w)
        return;
    w->setToolTip(text);
    // Installing the filter again only moves it to the front of the list.
    if (Qt::mightBeRichText(text) && qApp)
        w->installEventFilter(PlainToolTips::instance());
}

QString fitted(const QPlainTextEdit& box, const QString& pasted, int most)
{
    // characterCount includes a final paragraph mark, hence the + 1: with most 10, 8 characters in
    // the box and 3 of them selected, room is 10 - 9 + 1 + 3 = 5.
    const qsizetype room =
        most - box.document()->characterCount() + 1 + box.textCursor().selectedText().size();
    if (pasted.size() <= room)
        return pasted;
    if (room <= 0)
        return {};
    // A cut between the halves of a surrogate pair would leave a broken character, so one unit
    // less is taken.
    return pasted.left(pasted.at(room - 1).isHighSurrogate() ? room - 1 : room);
}

bool cutBack(QPlainTextEdit& box, int most)
{
    const QString text = box.toPlainText();
    if (text.size() <= most)
        return false;
    // Read before setPlainText, which puts the cursor back at the start.
    const int at = box.textCursor().position();
    box.setPlainText(text.left(most > 0 && text.at(most - 1).isHighSurrogate() ? most - 1 : most));
    QTextCursor c = box.textCursor();
    c.setPosition(std::min(at, box.document()->characterCount() - 1));
    box.setTextCursor(c);
    return true;
}

} // namespace PlainText
