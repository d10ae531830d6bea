#pragma once

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QList>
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

// The heights of the bands of pixel rows of a picture that hold dark pixels
// inside a rectangle: the lines of a text drawn dark on a light ground. A
// pixel is dark when its grey is below darkerThan (for a coloured text, half
// way between the grey of the text and that of its ground).
inline QList<int> inkBands(const QImage& img, const QRect& inside, int darkerThan = 96)
{
    QList<int> bands;
    int run = 0;
    for (int y = inside.top(); y <= inside.bottom() + 1; ++y) {
        bool ink = false;
        for (int x = inside.left(); x <= inside.right() && y <= inside.bottom() && !ink; ++x)
            ink = qGray(img.pixel(x, y)) < darkerThan;
        if (ink) {
            ++run;
        } else if (run) {
            bands << run;
            run = 0;
        }
    }
    return bands;
}
