/*
 * Answers the events of the toolbar bands: it keeps bands within the display, refuses one pane in
 * run mode, and brings switches and sheet layout up to date after a close. Band positions are in
 * twips and the work area is in pixels, so the two are converted wherever they meet. The functions
 * keep no state; screenOf supplies the Screen value the placing functions need.
 */
#include "shell/BandEvents.h"

#include "platform/BandModel.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace BandEvents {

namespace {

const QString kDesignBand = QStringLiteral("BandProgettazione");

BandTool* designTool(BandModel& ab, const char* name)
{
    Band* b = ab.Bands().item(kDesignBand);
    return b ? b->Tools().item(QLatin1String(name)) : nullptr;
}

} // namespace

// A null window, or one without a screen, falls back to the primary screen; with none at all the
// default Screen is returned.
Screen screenOf(const QWidget* window)
{
    Screen s;
    QScreen* screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return s;
    const QRect full = screen->geometry();
    s.sizeTwips =
        QSizeF(double(full.width()) * s.twipsPerPixelX, double(full.height()) * s.twipsPerPixelY);
    s.workAreaPixels = screen->availableGeometry();
    return s;
}

void clampToScreen(Band& band, const Screen& screen)
{
    // On a screen 28800 twips wide, a band at 27000 with a width of 3000 would end at 30000, so
    // its left becomes 25800.
    const double w = screen.sizeTwips.width();
    const double h = screen.sizeTwips.height();
    if (w < double(band.left()) + band.width())
        band.setLeft(int(std::lround(w - band.width())));
    if (h < double(band.top()) + band.height())
        band.setTop(int(std::lround(h - band.height())));
    if (band.left() < 0)
        band.setLeft(0);
    if (band.top() < 0)
        band.setTop(0);
}

bool aboutToShow(Band& band, bool runMode, const Screen& screen)
{
    const bool cancel = runMode && band.name().toUpper() == QLatin1String("BANDTOOLPROP");
    // The band is clamped even when its showing is refused.
    clampToScreen(band, screen);
    return cancel;
}

void floatingMoved(Band& band, const Screen& screen)
{
    BandTool* first = band.Tools().at(0);
    if (!first || band.dockingArea() != Band::DockFloating)
        return;
    const QPoint pos = first->screenPos();
    const int x = pos.x() / screen.twipsPerPixelX;
    const int y = pos.y() / screen.twipsPerPixelY;
    // The right and bottom edges as QRect gives them are the last pixel in;
    // the edge the band must keep its distance from lies one further.
    const int right = screen.workAreaPixels.x() + screen.workAreaPixels.width();
    const int bottom = screen.workAreaPixels.y() + screen.workAreaPixels.height();
    // The test is in pixels and the result in twips: with a right edge of 1920, a first tool at x
    // = 1905 sends the band to 1900 pixels, or 28500 twips at 15 per pixel.
    if (!(x < right - 20))
        band.setLeft(right * screen.twipsPerPixelX - 20 * screen.twipsPerPixelX);
    if (!(y < bottom - 20))
        band.setTop(bottom * screen.twipsPerPixelY - 20 * screen.twipsPerPixelY);
}

void closed(BandModel& ab, Band& band, const std::function<void()>& relayoutSheet)
{
    const QString name = band.name().toUpper();
    if (name == QLatin1String("BANDTOOLPROP")) {
        if (BandTool* t = designTool(ab, "btToolProp"))
            t->setCheckedEverywhere(false);
    } else if (name == QLatin1String("BANDTOOLPRJ")) {
        if (BandTool* t = designTool(ab, "btToolPrj"))
            t->setCheckedEverywhere(false);
    }
    // Read after the closed pane's own switch was released, so that pane no longer counts as open.
    // Closing a band of another name gets here too.
    BandTool* prj = designTool(ab, "btToolPrj");
    BandTool* prop = designTool(ab, "btToolProp");
    if ((prj && prj->checked()) || (prop && prop->checked()))
        return;
    if (relayoutSheet)
        relayoutSheet();
}

void reset(BandModel& ab, const QString& bandName, const QString& factoryLayout,
           const std::function<void()>& relocalize, const std::function<void()>& rebind)
{
    if (Band* b = ab.findBand(bandName); b && b->dockingArea() == Band::DockFloating)
        b->setVisible(false);
    ab.RecalcLayout();
    // The texts and hosted windows must be set after this load, because the layout brings back its
    // own contents.
    ab.loadLayout(factoryLayout, bandName);
    if (relocalize)
        relocalize();
    if (rebind)
        rebind();
    ab.RecalcLayout();
}

} // namespace BandEvents
