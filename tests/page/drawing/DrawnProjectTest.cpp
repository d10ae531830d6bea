/*
 * Draws a label, a shape and an image on one sheet, sets their members by name, saves the project,
 * clears the sheets, loads the file and compares what comes back. The sheet registry is installed
 * in front of the save and the load and taken out at the end. After the load the elements are
 * looked up again by array name and index, because the pointers from the drawing belong to the
 * cleared sheet.
 */
#include "app/AppState.h"
#include "app/ValueLists.h"
#include "page/DrawnElements.h"
#include "page/ProjectSheets.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "project/ProjectFiles.h"
#include "project/ProjectHost.h"
#include "tests/page/drawing/DrawingTestEnv.h"

#include <QFont>
#include <QPixmap>

namespace {

// A null element and a name that getMember refuses both give an invalid QVariant.
QVariant memberOf(SheetControl* e, const char* name)
{
    QVariant v;
    return e && e->getMember(QLatin1String(name), v) ? v : QVariant();
}

} // namespace

// Drawn elements as the project files keep them: every member they store by
// name comes back from the saved file.
TEST_F(DrawingTest, DrawnElementsComeBackFromTheProjectFile)
{
    LoadresStringsGen();
    setProjectSheets(&pageProjectSheets());
    gl().glIniFile = path("Custovar10.ini");
    frmWork* s = sheet(1, "Ground floor");

    // Codes 3, 2 and 4 draw the elements that are found after the load as LabelW, ShapeW and
    // imageW.
    SheetControl* label = drawWith(s, 3, {100, 100}, {140, 200});
    label->setMember("DataFIELD", "1");
    label->setMember("Caption", "HALL");
    // Works from the DataFIELD and Caption set just above, so both must come first: with "1", HALL
    // becomes four lines of one letter.
    SetLabelOrientation(label);
    label->setMember("LinkItem", "1");
    label->setMember("BackStyle", 0);
    label->setMember("ForeColor", 0x336699);
    QFont font("DejaVu Sans", 11);
    font.setItalic(true);
    label->setMember("Font", font);
    SheetControl* shape = drawWith(s, 2, {200, 100}, {300, 200});
    shape->setMember("BackColor", 0xDDEEFF);
    shape->setMember("BorderStyle", 0);
    shape->setMember("LinkItem", "1");
    QPixmap dot(20, 10);
    dot.fill(Qt::red);
    const QString photo = path("dot.png");
    ASSERT_TRUE(dot.save(photo));
    SheetControl* image = drawWith(s, 4, {400, 100}, {440, 140});
    image->setMember("Stretch", true);
    image->setMember("DataFIELD", photo);
    image->setMember("Picture", dot);
    image->setMember("DataMember", "1");
    // Taken while the drawn elements still exist, for the comparison after the load.
    const QRect labelBox = label->boundsTwips(), shapeBox = shape->boundsTwips();

    QString error;
    const QString file = path("docs/House.cvp");
    ASSERT_TRUE(ProjectFiles::SaveProjectFile(file, error)) << error.toStdString();
    // With the sheets emptied, the values checked below can only come from the file.
    pageProjectSheets().clearSheets();
    dhost.active = nullptr; // that sheet is gone
    ASSERT_TRUE(ProjectFiles::LoadProject(file, error)) << error.toStdString();

    frmWork* again = SheetAt(1);
    ASSERT_NE(again, nullptr);
    SheetControl* l = again->Item("LabelW", 1);
    SheetControl* r = again->Item("ShapeW", 1);
    SheetControl* p = again->Item("imageW", 1);
    ASSERT_TRUE(l && r && p);
    // The caption is stored in its upright form, so its line breaks have to survive the file as
    // well.
    EXPECT_EQ(memberOf(l, "Caption").toString(), "H\r\nA\r\nL\r\nL");
    EXPECT_EQ(memberOf(l, "DataFIELD").toString(), "1");
    EXPECT_EQ(memberOf(l, "LinkItem").toString(), "1");
    EXPECT_EQ(memberOf(l, "BackStyle").toInt(), 0);
    EXPECT_EQ(memberOf(l, "ForeColor").toUInt(), 0x336699u);
    EXPECT_EQ(memberOf(l, "Font").value<QFont>().family(), "DejaVu Sans");
    EXPECT_TRUE(memberOf(l, "Font").value<QFont>().italic());
    EXPECT_EQ(l->boundsTwips(), labelBox);
    EXPECT_EQ(memberOf(r, "BackColor").toUInt(), 0xDDEEFFu);
    EXPECT_EQ(memberOf(r, "BorderStyle").toInt(), 0);
    EXPECT_EQ(memberOf(r, "LinkItem").toString(), "1");
    EXPECT_EQ(r->boundsTwips(), shapeBox);
    EXPECT_TRUE(memberOf(p, "Stretch").toBool());
    EXPECT_EQ(memberOf(p, "DataMember").toString(), "1");
    // Only the presence of a picture is checked, not its pixels.
    EXPECT_FALSE(memberOf(p, "Picture").value<QPixmap>().isNull());
    setProjectSheets(nullptr);
}
