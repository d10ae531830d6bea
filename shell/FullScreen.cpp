/*
 * Switches a window between full screen and normal, with the shared AppState as the record of
 * which applies; asking for the current state does nothing.
 */
#include "shell/FullScreen.h"

#include "app/AppState.h"
#include "platform/Twips.h"

#include <QWidget>

void SetFullScreen(QWidget& window, bool on)
{
    AppState& st = gl();
    if (on == st.glFullScreenOn)
        return;
    st.glFullScreenSwitching = true;
    if (on) {
        window.showFullScreen();
        st.glFullScreenOn = true;
    } else {
        st.glFullScreenOn = false;
        window.showNormal();
        // Without a recorded size, showNormal's own placement stands.
        if (st.glNormalWidth > 0 && st.glNormalHeight > 0)
            window.setGeometry(
                Twips::toPixels(QRect(st.glNormalLeft, st.glNormalTop, st.glNormalWidth, st.glNormalHeight)));
    }
    st.glFullScreenSwitching = false;
}
