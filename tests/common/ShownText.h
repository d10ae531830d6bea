#pragma once

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

// A text of a project or a gateway that would style a window, and load a
// local file, were it read as markup.
inline const QString kMarkupText = QStringLiteral("<b>x</b><img src='/etc/passwd'>");

// Whether a label lays its text out as the text it is (markup shown, not
// applied): as wide as the whole text in its font.
inline bool showsAsWritten(const QLabel* l)
{
    return l && l->sizeHint().width() >= l->fontMetrics().horizontalAdvance(l->text());
}

// What the operator reads in the tool tip of a widget the pointer rests on.
inline QString shownToolTipOf(QWidget* w)
{
    QToolTip::hideText();
    const QPoint at = w->rect().center();
    QHelpEvent e(QEvent::ToolTip, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &e);
    const QString t = QToolTip::text();
    if (!Qt::mightBeRichText(t))
        return t;
    QTextDocument doc;
    doc.setHtml(t);
    return doc.toPlainText().replace(QChar::Nbsp, QLatin1Char(' '));
}
