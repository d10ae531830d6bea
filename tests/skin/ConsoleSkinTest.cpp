#include "platform/FlexGrid.h"
#include "platform/SMButton.h"
#include "skin/ApplySkin.h"
#include "skin/SkinLabel.h"
#include "skin/SkinSetters.h"
#include "skin/SkinWindow.h"
#include "tests/skin/SkinDemo.h"
#include "tests/skin/SkinTestEnv.h"

#include <QMetaProperty>

namespace {
// The console double with its first button placed where the tests expect it.
class TestConsole : public DemoConsole
{
public:
    TestConsole() { controlArray("smbutton")->element(0)->setGeometry(7, 8, 30, 20); }
    template <class T> T* element(const char* array, int i) const
    {
        return qobject_cast<T*>(controlArray(array)->element(i));
    }
};

// Only the bare frame: no arrays, no positions, no store.
class BareWindow : public SkinWindow
{
};

int keyOf(const QWidget* w)
{
    return w ? w->property("WhatsThisHelpID").toInt() : -1;
}
} // namespace

class ConsoleSkinTest : public SkinTest
{
protected:
    int apply(SkinWindow& w, const char* xpath = "//synoptic/test_console/main")
    {
        int transparent = -5;
        ApplySkin(xpath, &w, w.picSkin(), transparent, nullptr);
        return transparent;
    }

    // A console whose one grid takes the entries given.
    void writeOneGridSkin(const char* gridEntries)
    {
        QByteArray body = R"(
        <test_console><main><OBJECT_LIST><OBJECT_1><ID_OBJECT>404</ID_OBJECT><PROPERTY_OBJECT_1>
          <WIDTH TYPE="6">120</WIDTH><HEIGHT TYPE="7">80</HEIGHT>
          <GRID_PARAMETER>@</GRID_PARAMETER>
        </PROPERTY_OBJECT_1></OBJECT_1></OBJECT_LIST></main></test_console>)";
        writeCurrentSkin(descriptor(body.replace('@', gridEntries)));
    }
};

TEST_F(ConsoleSkinTest, BackgroundAndPositions)
{
    writePicture(skinFolder() + "/back.png", {30, 20}, qRgb(1, 2, 3));
    writeCurrentSkin(descriptor(R"(
        <test_console><main>
          <BACKGROUND><TRANSPARENT_COLOR TYPE="4">16711935</TRANSPARENT_COLOR><PICTURE TYPE="5">back.png</PICTURE></BACKGROUND>
          <POSITION><TOP_HIDDEN TYPE="7">10</TOP_HIDDEN><TOP_EXPOSED TYPE="6">99</TOP_EXPOSED>
            <LEFT_HIDDEN TYPE="6">-4</LEFT_HIDDEN><LEFT_EXPOSED TYPE="6">200</LEFT_EXPOSED></POSITION>
        </main></test_console>)"));
    TestConsole w;
    EXPECT_EQ(apply(w), 16711935);
    EXPECT_EQ(w.picSkin()->Picture().size(), QSize(30, 20));
    EXPECT_DOUBLE_EQ(w.lcTop_Hidden, 150);
    EXPECT_DOUBLE_EQ(w.lcTop_Exposed, 0); // TOP_EXPOSED needs type 7
    EXPECT_DOUBLE_EQ(w.lcLeft_Hidden, -60);
    EXPECT_DOUBLE_EQ(w.lcLeft_Exposed, 3000);

    // A window without those members ignores them and creates nothing.
    BareWindow bare;
    apply(bare);
    EXPECT_TRUE(bare.dynamicPropertyNames().isEmpty());
    int unchanged = 42;
    ApplySkin("//synoptic/test_console/main", nullptr, nullptr, unchanged, nullptr);
    EXPECT_EQ(unchanged, 16711935); // the colour comes back even without a window
}

TEST_F(ConsoleSkinTest, ObjectsTheirKeysAndGeometry)
{
    writeCurrentSkin(descriptor(R"(
        <test_console><main><OBJECT_LIST>
          <OBJECT_1><ID_OBJECT>5</ID_OBJECT>
            <PROPERTY_OBJECT_1><WIDTH TYPE="6">40</WIDTH><HEIGHT TYPE="7">25</HEIGHT>
              <SMBUTTON><Caption TYPE="1">only size</Caption></SMBUTTON></PROPERTY_OBJECT_1>
            <PROPERTY_OBJECT_2><LEFT TYPE="6">10</LEFT><TOP TYPE="7">20</TOP><TOP TYPE="1">30</TOP>
              <FUNCTION_PARAM>3</FUNCTION_PARAM>
              <SMBUTTON><Caption TYPE="1">a</Caption><Caption TYPE="1"></Caption></SMBUTTON>
              <WIDTH TYPE="6">50</WIDTH>
              <SMBUTTON><Caption TYPE="1">b</Caption></SMBUTTON></PROPERTY_OBJECT_2>
          </OBJECT_1>
          <OBJECT_2><PROPERTY_OBJECT_1><FUNCTION_PARAM>2</FUNCTION_PARAM><LABEL><Caption TYPE="1">inherits</Caption>
              <STDFONT><Bold TYPE="3">True</Bold><Size TYPE="4">14</Size></STDFONT></LABEL></PROPERTY_OBJECT_1></OBJECT_2>
          <OBJECT_3><ID_OBJECT>12</ID_OBJECT><PROPERTY_OBJECT_1><LEFT TYPE="6">10</LEFT><TOP TYPE="7">20</TOP>
              <LABEL/></PROPERTY_OBJECT_1></OBJECT_3>
          <OBJECT_4><ID_OBJECT>999999</ID_OBJECT><PROPERTY_OBJECT_1><LABEL/></PROPERTY_OBJECT_1></OBJECT_4>
          <NOT_AN_OBJECT><PROPERTY_OBJECT_1><LABEL/></PROPERTY_OBJECT_1></NOT_AN_OBJECT>
        </OBJECT_LIST></main></test_console>)"));
    TestConsole w;
    apply(w);
    auto* b1 = w.element<DemoButton>("smbutton", 1);
    auto* b2 = w.element<DemoButton>("smbutton", 2);
    auto* b3 = w.element<DemoButton>("smbutton", 3);
    ASSERT_TRUE(b1 && b2 && b3);
    // Only a size: element 0's place.
    EXPECT_EQ(b1->geometry(), QRect(7, 8, 40, 25));
    EXPECT_EQ(keyOf(b1), 50000);
    EXPECT_TRUE(b1->isVisibleTo(&w));
    // The second TOP, not of type 7, leaves top unset; WIDTH after the first
    // control reaches only the next one; both share the key.
    EXPECT_EQ(b2->geometry(), QRect(10, 8, 30, 20));
    EXPECT_EQ(b3->geometry(), QRect(10, 8, 50, 20));
    EXPECT_EQ(b2->text(), "a"); // an empty entry is passed over
    EXPECT_EQ(keyOf(b2), 50003);
    EXPECT_EQ(keyOf(b3), 50003);
    auto* l1 = w.element<SkinLabel>("label", 1);
    ASSERT_TRUE(l1);
    EXPECT_EQ(keyOf(l1), 50002); // no ID_OBJECT: the previous object's
    EXPECT_TRUE(l1->font().bold());
    EXPECT_EQ(l1->font().pointSizeF(), 14);
    auto* l2 = w.element<SkinLabel>("label", 2);
    ASSERT_TRUE(l2);
    EXPECT_EQ(keyOf(l2), 120000);
    EXPECT_EQ(l2->Left(), 150);
    EXPECT_EQ(l2->Top(), 300);
    auto* l3 = w.element<SkinLabel>("label", 3);
    ASSERT_TRUE(l3);
    EXPECT_FALSE(l3->property("WhatsThisHelpID").isValid()); // key beyond 32 bits
    EXPECT_EQ(w.controlArray("label")->upperBound(), 3);

    EXPECT_EQ(FindSkinControl(&w, 5, 3), b2); // the first in the form's order
    EXPECT_EQ(FindSkinControl(&w, 12, 0), l2);
    EXPECT_EQ(FindSkinControl(&w, 12, 1), nullptr);
    EXPECT_EQ(skinObjectId(b3), 5);

    // Applying again creates the controls anew beside the earlier ones.
    apply(w);
    EXPECT_EQ(w.controlArray("smbutton")->upperBound(), 6);
}

TEST_F(ConsoleSkinTest, PicturesOfTheWindow)
{
    writePicture(skinFolder() + "/chk.png", {9, 9}, qRgb(0, 200, 0));
    writePicture(skinFolder() + "/cur.png", {3, 3}, qRgb(0, 0, 0));
    writeCurrentSkin(descriptor(R"(
        <test_console><main><OBJECT_LIST><OBJECT_1>
          <CHECK_LIST><STATUS_IMG><CHECKED_IMG TYPE="5">chk.png</CHECKED_IMG><UNCHECKED_IMG TYPE="5"></UNCHECKED_IMG>
            </STATUS_IMG></CHECK_LIST>
          <PROPERTY_OBJECT_1><IMAGE><Picture TYPE="5">chk.png</Picture>
            <MOUSE><P1 TYPE="5" ID_OBJECT="3">cur.png</P1><P2 TYPE="5" ID_OBJECT="3">chk.png</P2>
              <P3 TYPE="5">cur.png</P3></MOUSE></IMAGE>
            <FORCE_LOAD_STATUS><STATUS_IMG><FORCE_LOAD_UP TYPE="5">chk.png</FORCE_LOAD_UP></STATUS_IMG></FORCE_LOAD_STATUS>
          </PROPERTY_OBJECT_1>
        </OBJECT_1></OBJECT_LIST></main></test_console>)"));
    TestConsole w;
    w.skinImage("imgunchecked")->setPicture(QPixmap(2, 2));
    apply(w);
    EXPECT_EQ(w.skinImage("imgchecked")->Picture().size(), QSize(9, 9));
    EXPECT_EQ(w.skinImage("imgunchecked")->Picture().size(), QSize(2, 2)); // empty text passed over
    EXPECT_EQ(w.lcPointerImage, 1);
    ASSERT_TRUE(w.element<PictureBox>("imgIMAGE", 1));
    EXPECT_EQ(w.element<PictureBox>("imgIMAGE", 1)->Picture().size(), QSize(9, 9));
    SkinImageList* list = w.imageList("ImageList1");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0).key, "image3");
    EXPECT_EQ(list->item(1).key, ""); // the key was taken
    EXPECT_EQ(list->picture("image3").size(), QSize(3, 3));
}

TEST_F(ConsoleSkinTest, GridCellsFromASmallDescriptor)
{
    writeCurrentSkin(descriptor(R"(
        <test_console><main><OBJECT_LIST><OBJECT_1><ID_OBJECT>404</ID_OBJECT><PROPERTY_OBJECT_1>
          <GRID_PARAMETER>
            <ROWS TYPE="4">12</ROWS><COLS TYPE="4">3</COLS>
            <COL INDEX="2"><ALIGNMENT TYPE="4">4</ALIGNMENT><WIDTH TYPE="6">80</WIDTH></COL>
            <COL INDEX="1"><ALIGNMENT TYPE="5">7</ALIGNMENT></COL>
            <COL><ALIGNMENT TYPE="4">8</ALIGNMENT></COL>
            <ROW INDEX="3"><HIDDEN TYPE="3">true</HIDDEN></ROW>
            <ROW INDEX="4"><HIDDEN TYPE="3">1</HIDDEN></ROW>
            <CELL ID_VALUE="1011"><ROW1>1</ROW1><COL1>0</COL1><ROW2>-1</ROW2><COL2>0</COL2>
              <C1 TYPE="4" INDEX="6">255</C1><C2 TYPE="1">no index</C2></CELL>
            <CELL ID_VALUE="7"><ROW1>3</ROW1><ROW2>2</ROW2><T TYPE="1" INDEX="0">x</T></CELL>
            <CELL><ROW1>0</ROW1><ROW2>0</ROW2></CELL>
          </GRID_PARAMETER>
        </PROPERTY_OBJECT_1></OBJECT_1></OBJECT_LIST></main></test_console>)"));
    TestConsole w;
    apply(w);
    auto* g = w.element<FlexGrid>("grid", 1);
    ASSERT_TRUE(g);
    EXPECT_EQ(g, FindSkinControl(&w, 404, 0));
    EXPECT_EQ(g->Rows(), 12);
    EXPECT_EQ(g->ColAlignment(2), 4);
    EXPECT_EQ(g->ColWidthTwips(2), 1200);
    EXPECT_EQ(g->ColAlignment(1), 9); // type 5 sets nothing
    EXPECT_TRUE(g->isRowHidden(3));
    EXPECT_FALSE(g->isRowHidden(4));
    EXPECT_FALSE(g->RowData(0).isValid());
    for (int r = 1; r <= 11; ++r)
        EXPECT_EQ(g->RowData(r).toInt(), 1011) << r; // ROW2 -1: the last row from ROWS
    EXPECT_EQ(g->ColData(0).toInt(), 1011);
    EXPECT_EQ(g->cell(FlexGrid::CellBackColor, 11, 0).toUInt(), 255u);
    EXPECT_FALSE(g->cell(FlexGrid::CellBackColor, 0, 0).isValid());
    // ROW1 3, ROW2 2: no row marked, the cell entries still reach the range.
    EXPECT_EQ(g->TextMatrix(2, 0), "x");
    EXPECT_EQ(g->TextMatrix(3, 0), "x");
}

TEST_F(ConsoleSkinTest, AGridPaintsTheSelectionColourOfItsEntries)
{
    // Colours given one by one among other entries, the selection's twice:
    // the last one counts.
    writeOneGridSkin(R"(
            <BackColorSel TYPE="4">255</BackColorSel>
            <ROWS TYPE="4">2</ROWS><COLS TYPE="4">1</COLS>
            <BackColor TYPE="4">16711680</BackColor>
            <COL INDEX="0"><WIDTH TYPE="6">100</WIDTH></COL>
            <BackColorSel TYPE="4">65280</BackColorSel>
            <ScrollBars TYPE="4">0</ScrollBars>)");
    TestConsole w;
    apply(w);
    auto* g = w.element<FlexGrid>("grid", 1);
    ASSERT_TRUE(g);
    g->setCurrentCell(0, 0);
    const QImage shot = g->grab().toImage();
    const QPoint at = g->viewport()->mapTo(g, QPoint(50, g->rowHeight(0) / 2));
    EXPECT_EQ(shot.pixelColor(at), QColor(Qt::green));
}

TEST_F(ConsoleSkinTest, AGridPaintsTheCellColoursOfItsEntriesBesideItsSelection)
{
    // The ground, text and line colours of the grid, given with a selection
    // colour, all show: a cell's ground blue, its text red, the lines green.
    writeOneGridSkin(R"(
            <ROWS TYPE="4">2</ROWS><COLS TYPE="4">1</COLS>
            <BackColorSel TYPE="4">65535</BackColorSel>
            <BackColor TYPE="4">16711680</BackColor>
            <ForeColor TYPE="4">255</ForeColor>
            <GridColor TYPE="4">65280</GridColor>
            <BackColorBkg TYPE="4">16777215</BackColorBkg>
            <COL INDEX="0"><WIDTH TYPE="6">100</WIDTH></COL>
            <ScrollBars TYPE="4">0</ScrollBars>)");
    TestConsole w;
    apply(w);
    auto* g = w.element<FlexGrid>("grid", 1);
    ASSERT_TRUE(g);
    g->setTextMatrix(1, 0, QStringLiteral("\u2588\u2588\u2588"));
    g->setCurrentCell(0, 0);
    const QImage shot = g->grab().toImage();
    const QRect text = g->visualRect(g->model()->index(1, 0)).translated(g->viewport()->pos());
    EXPECT_EQ(shot.pixelColor(text.right() - 2, text.center().y()), QColor(Qt::blue));
    int red = 0;
    for (int x = text.left(); x < text.right(); ++x)
        red += shot.pixelColor(x, text.center().y()) == QColor(Qt::red);
    EXPECT_GT(red, 5) << "the text in its colour";
    EXPECT_EQ(shot.pixelColor(text.left() + 30, text.top() - 1), QColor(Qt::green));
}

namespace {
// Everything a copy takes from its template, as text, a line each.
QString lookOf(const QWidget* w)
{
    QStringList out{QStringLiteral("geometry %1,%2 %3x%4")
                        .arg(w->x())
                        .arg(w->y())
                        .arg(w->width())
                        .arg(w->height()),
                    w->font().toString(),
                    QString::number(w->palette().cacheKey() != 0),
                    QString::number(w->testAttribute(Qt::WA_SetFont)),
                    QString::number(w->testAttribute(Qt::WA_SetPalette)),
                    w->palette().color(QPalette::Base).name(),
                    w->palette().color(QPalette::Text).name(),
                    w->palette().color(QPalette::Window).name(),
                    w->palette().color(QPalette::Highlight).name(),
                    QString::number(w->isEnabled()),
                    w->toolTip()};
    const QMetaObject* meta = w->metaObject();
    for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
        if (meta->property(i).isReadable())
            out << QStringLiteral("%1=%2").arg(QLatin1String(meta->property(i).name()),
                                               meta->property(i).read(w).toString());
    return out.join(QLatin1Char('\n'));
}

template <class T> void expectLaterTemplateMakesTheSameElements()
{
    // One window makes its template at once, the other when it is asked
    // for: the elements loaded are alike, and the second window holds no
    // template until then.
    SkinWindow now, later;
    now.addControlArray(SkinControlArray::of(QStringLiteral("a"), new T(&now)));
    SkinControlArray* lazy =
        later.addControlArray(SkinControlArray::ofLater<T>(QStringLiteral("a"), &later));
    QWidget* a = now.controlArray(QStringLiteral("a"))->load();
    int index = -1;
    QWidget* b = lazy->load(&index);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(later.findChildren<T*>().size(), 1) << "no template made";
    EXPECT_EQ(lookOf(a), lookOf(b)) << T::staticMetaObject.className();
    QWidget* e0 = lazy->element(0);
    ASSERT_TRUE(e0);
    EXPECT_TRUE(e0->isHidden());
    EXPECT_EQ(lazy->element(0), e0) << "made once";
    e0->setGeometry(3, 4, 50, 20);
    lazy->load(&index);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(lazy->element(2)->geometry(), QRect(3, 4, 50, 20)) << "copied from the template";
}
} // namespace

TEST(SkinControlArray, ATemplateMadeWhenAskedForGivesTheElementsOneMadeAtOnceGives)
{
    expectLaterTemplateMakesTheSameElements<FlexGrid>();
    expectLaterTemplateMakesTheSameElements<SMButton>();
    expectLaterTemplateMakesTheSameElements<SkinLabel>();
}

TEST_F(ConsoleSkinTest, StateVariablesKeptAndAppliedPerState)
{
    const QByteArray xml = descriptor(R"(
        <test_console><main><OBJECT_LIST><OBJECT_1>
          <CONST>
            <VAR_ALARM ID_VALUE="1011">
              <S1 ID="1"><P TYPE="4" INDEX="6">255</P><Q TYPE="1" INDEX="0">ALARM</Q><R TYPE="1">no index</R></S1>
              <S2 ID="2"><P TYPE="4" INDEX="6">65280</P></S2>
              <NOID><P TYPE="4" INDEX="6">1</P></NOID>
            </VAR_ALARM>
            <VAR_AGAIN ID_VALUE="1011"><S1 ID="1"><P TYPE="4" INDEX="6">16711680</P></S1></VAR_AGAIN>
            <VAR_NOVALUE><S1 ID="1"><P TYPE="4" INDEX="6">1</P></S1></VAR_NOVALUE>
            <OTHER ID_VALUE="5"><S1 ID="1"><P TYPE="4" INDEX="6">1</P></S1></OTHER>
          </CONST>
        </OBJECT_1></OBJECT_LIST></main></test_console>)");
    writeCurrentSkin(xml);
    TestConsole w;
    EXPECT_EQ(w.lcVar_Status(), nullptr);
    apply(w);
    VarStatusStore* store = w.lcVar_Status();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Count(), 2);
    Vars_Status* s1 = store->Item("10110001");
    ASSERT_NE(s1, nullptr);
    EXPECT_EQ(s1->Count(), 2);                                // the two VAR_ merged; R has no INDEX
    EXPECT_EQ(s1->Item("6")->value().toString(), "16711680"); // the later value
    EXPECT_EQ(s1->Item("6")->Key(), 10110001);
    EXPECT_EQ(s1->Item("6")->ID(), 1);
    EXPECT_EQ(s1->Item("0")->PropertyType(), 1);
    ASSERT_NE(store->Item("10110002"), nullptr);

    FlexGrid g;
    g.setRows(2);
    g.setCols(1);
    ApplyVarsStatus(&g, 0, 0, 0, 0, store->Item("10110001"), skinFolder());
    ApplyVarsStatus(&g, 1, 0, 1, 0, store->Item("10110002"), skinFolder());
    EXPECT_EQ(g.cell(FlexGrid::CellBackColor, 0, 0).toUInt(), 0xFF0000u);
    EXPECT_EQ(g.TextMatrix(0, 0), "ALARM");
    EXPECT_EQ(g.cell(FlexGrid::CellBackColor, 1, 0).toUInt(), 0x00FF00u);
    EXPECT_EQ(g.TextMatrix(1, 0), "");

    // Applying again overwrites in place and keeps what the new skin omits.
    writeCurrentSkin(descriptor(R"(<test_console><main><OBJECT_LIST><OBJECT_1><CONST>
        <VAR_A ID_VALUE="1011"><S1 ID="1"><P TYPE="4" INDEX="6">1</P></S1></VAR_A></CONST>
        </OBJECT_1></OBJECT_LIST></main></test_console>)"));
    Var_Status* before = s1->Item("6");
    apply(w);
    EXPECT_EQ(store->Item("10110001")->Item("6"), before);
    EXPECT_EQ(before->value().toString(), "1");
    EXPECT_NE(store->Item("10110002"), nullptr);

    // A window without a store ignores the constants.
    BareWindow bare;
    writeCurrentSkin(xml);
    apply(bare);
    EXPECT_EQ(bare.lcVar_Status(), nullptr);
}
