/*
 * A sheet tree window is set up over freshly made sheets for the navigator tests. SetUp creates
 * the window with its menu and drag callbacks replaced, and makeProject then fills it. order and
 * slotOrder read the tree back, and order also checks that it agrees with the sheets.
 */
#include "tests/navigator/NavigatorTestEnv.h"

#include "app/AppState.h"
#include "page/ProjectSheets.h"
#include "page/frmWork.h"

void NavigatorTest::SetUp()
{
    PageTest::SetUp();
    w = std::make_unique<frmPrj>();
    w->popupMenu = [this](QPoint p) { popups << p; };
    w->beginDrag = [this] { ++drags; };
    w->resize(220, 400);
    w->show();
}

void NavigatorTest::TearDown()
{
    // The window goes first, while the page environment it was built on still stands.
    w.reset();
    PageTest::TearDown();
}

void NavigatorTest::makeProject(const QStringList& names)
{
    QVector<QPair<int, QString>> nodes;
    for (int i = 0; i < names.size(); ++i) {
        // A failure here leaves makeProject before the tree is rebuilt.
        ASSERT_TRUE(pageProjectSheets().createSheet(i + 1, names[i]));
        nodes.append({i + 1, names[i]});
    }
    gl().glCurrentSheet = 0;
    w->Rebuild(QStringLiteral("Villa"), nodes);
}

QStringList NavigatorTest::order() const
{
    QStringList names;
    for (int n = 2; n <= w->nodeCount(); ++n) {
        // Key, text and the sheet's caption are one name.
        const QString key = w->nodeKey(n);
        EXPECT_EQ(w->nodeText(n), key);
        // The tag of a node is its sheet's slot number, which stays the link to the sheet when the
        // node's position differs.
        const frmWork* sheet = SheetAt(w->nodeTag(n).toInt());
        EXPECT_TRUE(sheet && sheet->Caption() == key) << key.toStdString();
        names << key;
    }
    return names;
}

QList<int> NavigatorTest::slotOrder() const
{
    QList<int> s;
    for (int n = 2; n <= w->nodeCount(); ++n)
        s << w->nodeTag(n).toInt();
    return s;
}

QPoint NavigatorTest::at(int node) const
{
    return w->TWPrj->visualItemRect(w->node(node)).center();
}
