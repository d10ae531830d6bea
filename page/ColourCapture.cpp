/*
 * Reads the colour of one screen pixel through a replaceable reader and hands it to the property
 * window, ending the capture whether or not a colour was read.
 */
#include "page/ColourCapture.h"

#include "app/AppState.h"
#include "page/LabelEdit.h"
#include "page/PageHost.h"
#include "page/Selection.h"
#include "page/frmWork.h"
#include "platform/OleColor.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

QColor ScreenPixel(const QPoint& global)
{
    QScreen* screen = QGuiApplication::screenAt(global);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // The grab counts from the screen's own corner: on a screen that starts at x 1920, global x
    // 2000 becomes 80.
    const QPoint at = global - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, at.x(), at.y(), 1, 1).toImage();
    if (pixel.isNull() || pixel.width() < 1 || pixel.height() < 1)
        return {};
    return pixel.pixelColor(0, 0);
}

namespace {

PixelReader& reader()
{
    static PixelReader r = ScreenPixel;
    return r;
}

} // namespace

void setPixelReader(PixelReader r)
{
    reader() = r ? std::move(r) : PixelReader(ScreenPixel);
}

void CaptureColor(frmWork& sheet)
{
    sheet.selection().marks().ShowGuides(false);
    if (sheet.txtLBL)
        sheet.txtLBL->hideEditor();
    // Hiding only asks for a repaint; the pending events must run before the pixel is read.
    QCoreApplication::processEvents();

    const QColor colour = reader()(QCursor::pos());
    gl().glColourCapture = false;
    IPageHost& host = pageHost();
    if (colour.isValid())
        host.SetSelectedPropValue(OleColor::fromQColor(colour));
    host.SetDefaultMousePointer();
}
