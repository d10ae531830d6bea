/*
 * Renders the system's icon for a file into a button's picture.
 */
#include "shell/FunctionIcons.h"

#include "platform/OleColor.h"
#include "platform/SMButton.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>

void DrawIconInPicture(const QString& iconSource, SMButton& button)
{
    // Cleared first, so that each early return below leaves the button without a picture.
    button.setPicture(QPixmap());
    const QFileInfo file(iconSource);
    if (iconSource.isEmpty() || !file.isFile())
        return;
    const QSize size = button.size();
    if (size.isEmpty())
        return;
    const QIcon icon = QFileIconProvider().icon(file);
    // The largest image of the icon that fits the button.
    const QSize fit = icon.actualSize(size);
    if (icon.isNull() || fit.isEmpty())
        return;
    QPixmap box(fit);
    // The icon's transparent parts show this colour.
    box.fill(OleColor::toQColor(button.backColor(), button.palette()));
    QPainter p(&box);
    icon.paint(&p, QRect(QPoint(0, 0), fit));
    // The painter must let go of the pixmap before it is handed on.
    p.end();
    button.setPicture(box);
}
