// The sheets as a user meets them in the main window: clicking an element
// in a program just started, the selection's marks after commands and the
// run start, and the sheet after a layer refresh.
#include "tests/shell/UserSession.h"

#include "page/Selection.h"
#include "page/SelectionMarks.h"

namespace {

class SheetSession : public UserSession
{
protected:
    bool propertyPaneShown() const
    {
        Band* pane = band("BandToolProp");
        return pane && pane->visible();
    }
};

} // namespace

TEST_F(SheetSession, InAProgramJustStartedAClickOnAnElementShowsTheProperties)
{
    startWithNewProject();
    SheetControl* light = place("BandProgettazione", "btAttuatoreZBL", {90, 80});
    ASSERT_TRUE(light);
    // The pane closed by its switch, as a user may have left it.
    if (propertyPaneShown())
        click("BandProgettazione", "btToolProp");
    ASSERT_FALSE(propertyPaneShown());

    clickOn(light->widget(), {5, 5});
    EXPECT_TRUE(propertyPaneShown());
    EXPECT_TRUE(tool("BandProgettazione", "btToolProp")->checked());
}
