/*
 * Frame arithmetic for the main window: nothing here touches a widget, and the results go back to
 * the caller or into the AppState passed in.
 */
#include "shell/MainLayout.h"

#include "app/AppState.h"

#include <cmath>

namespace MainLayout {

QSize enforceMinimum(const QSize& twips, int twipsPerPixelX, int twipsPerPixelY)
{
    QSize s = twips;
    // At 15 twips per pixel the floor is 550 * 15 = 8250, so a width of 8000 becomes 8250.
    if (MinWidthPixels * twipsPerPixelX > s.width())
        s.setWidth(MinWidthPixels * twipsPerPixelX);
    if (MinHeightPixels * twipsPerPixelY > s.height())
        s.setHeight(MinHeightPixels * twipsPerPixelY);
    return s;
}

// The difference is rounded before it is halved: 1000 and 1301 give -301, then -150.
int pauseLeft(int windowWidth, double labelWidth)
{
    // Integer division truncating toward zero, as a negative difference must
    // stay centred too.
    return int(std::lround(double(windowWidth) - labelWidth)) / 2;
}

bool recordNormalBounds(AppState& st, const QRect& twips, Qt::WindowStates state)
{
    if (state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return false;
    if (st.glFullScreenOn || st.glFullScreenSwitching)
        return false;
    st.glNormalLeft = twips.x();
    st.glNormalTop = twips.y();
    st.glNormalWidth = twips.width();
    st.glNormalHeight = twips.height();
    return true;
}

void mouseMove(AppState& st)
{
    if (st.glCursorHidden)
        st.glCursorHidden = false;
}

} // namespace MainLayout
