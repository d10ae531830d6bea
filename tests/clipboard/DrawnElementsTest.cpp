// Lines, shapes, labels and pictures through the clipboard: end points,
// colours, layers, label-only properties and picture files and bytes.
#include "tests/clipboard/ClipboardFixture.h"

#include "clipboard/ElementCopy.h"
#include "page/DrawnElements.h"
#include "project/PictureStore.h"

#include <QImage>

namespace {

// Packs the two ends of a line into a QRect used as a pair of points: the top left holds (X1, Y1)
// and the bottom right (X2, Y2) as given, so left may exceed right and the rectangle must not be
// normalised. Anything that is not a line gives a null rectangle, whose bottom right is (-1, -1)
// and matches none of the ends expected below.
QRect ends(const SheetControl* c)
{
    auto* l = qobject_cast<const LineControl*>(c);
    return l ? QRect(QPoint(l->X1(), l->Y1()), QPoint(l->X2(), l->Y2())) : QRect();
}

} // namespace

// Each test puts elements on the fixture's sheet, copies, pastes and then looks the result up by
// array name and index. The index is part of what is tested: a paste takes a free one, so the
// numbers given to the source elements decide where the copies are found.
class DrawnElementsTest : public ClipboardTest
{
protected:
    // Copies one element and pastes it with the insertion point at (x, y).
    void copyAndPasteAt(SheetControl* e, int x, int y)
    {
        // The source becomes current before the copy; the insertion point is set last, just before
        // the paste. A failed copy ends this helper but not the calling test, because ASSERT_TRUE
        // returns from the function it stands in.
        setCurrent(e);
        ASSERT_TRUE(Clipboard::CopySelection());
        gl().glPointerX = float(x);
        gl().glPointerY = float(y);
        Clipboard::PasteClipboard();
    }
};

TEST_F(DrawnElementsTest, ALineKeepsItsShapeAtTheInsertionPointAndStaysOnTheSheet)
{
    sheet->setWorkAreaSize(6000, 4500);
    struct Case
    {
        QRect from; // (X1, Y1) to (X2, Y2)
        QPoint at;
        // In the first case the box is 2000 by 1500; moved to (600, 300) it ends at (2600, 1800),
        // and the first end passes from the bottom right corner to the top left. In the last case
        // the right edge would be 5010 + 2000 = 7010, which is 1010 too far, so the left becomes
        // 4000; the bottom would be 5000, 500 too far, so the top becomes 3500.
        QRect pasted;
    } cases[] = {
        // The box goes to the point; the ends change roles.
        {{QPoint(3000, 2000), QPoint(1000, 500)}, {600, 300}, {QPoint(600, 300), QPoint(2600, 1800)}},
        {{QPoint(1000, 2000), QPoint(3000, 500)}, {600, 300}, {QPoint(2600, 300), QPoint(600, 1800)}},
        // No insertion point, no scroll: at the origin, the ends keep their roles.
        {{QPoint(3000, 2000), QPoint(1000, 500)}, {0, 0}, {QPoint(2000, 1500), QPoint(0, 0)}},
        {{QPoint(1000, 500), QPoint(3000, 2000)}, {0, 0}, {QPoint(0, 0), QPoint(2000, 1500)}},
        // Beyond the right and bottom edges: moved back by the excess, off the grid.
        {{QPoint(0, 0), QPoint(2000, 1000)}, {5010, 4000}, {QPoint(6000, 4500), QPoint(4000, 3500)}},
    };
    int index = 1;
    for (const Case& c : cases) {
        Clipboard::UnloadFrmClip();
        SheetControl* l = addLine(index++, c.from.left(), c.from.top(), c.from.right(), c.from.bottom());
        copyAndPasteAt(l, c.at.x(), c.at.y());
        SheetControl* pasted = sheet->Item("LineW", index++);
        // The index has already moved on, so a failure message prints one more than the number of
        // the pasted line.
        ASSERT_TRUE(pasted) << index;
        const QRect r = ends(pasted);
        EXPECT_EQ(QPoint(r.left(), r.top()), c.pasted.topLeft()) << index;
        EXPECT_EQ(QPoint(r.right(), r.bottom()), c.pasted.bottomRight()) << index;
        EXPECT_TRUE(pasted->Visible());
    }
}

TEST_F(DrawnElementsTest, ALineTakesItsOwnColourItsWidthAndItsLayer)
{
    // The border shows 0xFF0000 while the tag holds 255 in decimal text, which is 0x0000FF. The
    // copy must take the colour from the tag and come out with an empty tag; the second line has
    // no tag and keeps its border colour.
    auto* red = qobject_cast<LineControl*>(addLine(1, 0, 0, 1500, 0));
    red->setBorderWidth(3);
    red->setBorderColor(0xFF0000); // the selection colour on show
    red->setTag(QString::number(0x0000FF)); // its own colour, red
    sheet->lcLayerLines.setLayer(1, 4);
    auto* plain = qobject_cast<LineControl*>(addLine(2, 0, 300, 1500, 300));
    plain->setBorderColor(0x00FF00);
    // Line 9 has a layer entry left from a line cut earlier: it is overwritten.
    sheet->lcLayerLines.setLayer(9, 6);
    // Fills 3 to 8, which leaves 9 and 10 as the first free indices, 9 being the one with the
    // stale layer entry.
    for (int i = 3; i <= 8; ++i)
        addLine(i, 0, 0, 15, 15);

    select({red, plain});
    setCurrent(red);
    ASSERT_TRUE(Clipboard::CopySelection());
    Clipboard::PasteClipboard();
    // The paste runs from the last selected to the first, so the plain line gets 9 and the red one
    // 10.
    auto* pastedPlain = qobject_cast<LineControl*>(sheet->Item("LineW", 9));
    auto* pastedRed = qobject_cast<LineControl*>(sheet->Item("LineW", 10));
    ASSERT_TRUE(pastedRed && pastedPlain);
    EXPECT_EQ(pastedRed->BorderColor(), 0x0000FFu);
    EXPECT_EQ(pastedRed->BorderWidth(), 3);
    EXPECT_EQ(pastedRed->Tag(), QString());
    EXPECT_EQ(pastedPlain->BorderColor(), 0x00FF00u);
    EXPECT_EQ(sheet->lcLayerLines.layerOf(10), 4);
    EXPECT_EQ(sheet->lcLayerLines.layerOf(9), 0); // no entry at the source
}

TEST_F(DrawnElementsTest, ShapesAndLabelsShareACopyAndPasteByName)
{
    auto* label = add("LabelW", 1, 300, 300);
    label->setMember("Caption", "Kitchen");
    label->setMember("DataFIELD", "1");
    label->setMember("BackStyle", 0);
    label->setMember("LinkItem", "2");
    label->setMember("FontName", "DejaVu Serif");
    label->setMember("FontBold", true);
    label->setMember("WhatsThisHelpID", 3);
    label->setMember("Width", 900);
    auto* shape = add("ShapeW", 1, 1200, 300);
    shape->setMember("DataFIELD", "1");
    shape->setMember("BackStyle", 0);
    shape->setMember("BorderStyle", 1);
    shape->setMember("BorderColor", 0x0000FF);
    shape->setMember("BackColor", 0x00FFFF);
    select({label, shape});
    setCurrent(label);
    ASSERT_TRUE(Clipboard::CopySelection());
    // Both lie on the clipboard as class Label, so the class cannot tell them apart there; the
    // paste still has to bring one back into LabelW and the other into ShapeW.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Clipboard::Clip().Control(i)->className(), "Label");
    Clipboard::PasteClipboard();

    SheetControl* pl = sheet->Item("LabelW", 2);
    SheetControl* ps = sheet->Item("ShapeW", 2);
    ASSERT_TRUE(pl && ps);
    EXPECT_EQ(member(pl, "Caption").toString(), "Kitchen");
    EXPECT_EQ(member(pl, "DataFIELD").toString(), "1");
    EXPECT_EQ(member(pl, "BackStyle").toInt(), 0);
    EXPECT_EQ(member(pl, "LinkItem").toString(), "2");
    EXPECT_EQ(member(pl, "FontName").toString(), "DejaVu Serif");
    EXPECT_TRUE(member(pl, "FontBold").toBool());
    EXPECT_EQ(member(pl, "WhatsThisHelpID").toInt(), 3);
    EXPECT_EQ(member(pl, "Width").toInt(), 900);
    // A shape takes orientation and transparency from the sheet's template.
    const QWidget* fresh = sheet->Load("ShapeW", 3)->widget();
    // The expected values are read from a newly loaded shape, so they follow the template. It is
    // loaded after the paste, at index 3, because the pasted shape has to find index 2 free.
    EXPECT_EQ(member(ps, "DataFIELD"), fresh->property("DataFIELD"));
    EXPECT_EQ(member(ps, "BackStyle"), fresh->property("BackStyle"));
    EXPECT_EQ(member(ps, "BorderColor").toUInt(), 0x0000FFu);
    EXPECT_EQ(member(ps, "BackColor").toUInt(), 0x00FFFFu);
    EXPECT_TRUE(host.cmbItem.contains("Forma (2)"));
    EXPECT_TRUE(host.cmbItemText.contains("Shape -2-"));
    EXPECT_TRUE(host.cmbItem.contains("Etichetta (2)"));
}

TEST_F(DrawnElementsTest, EachPastedPictureGetsItsOwnFileAndItsSourcesStoredBytes)
{
    // Two pictures with their files and stored bytes.
    QString files[2];
    SheetControl* pictures[2];
    for (int i = 0; i < 2; ++i) {
        // Width and colour both differ, so the two files have different bytes and a copy made from
        // the wrong source would show.
        QImage img(4 + i, 4, QImage::Format_RGB32);
        img.fill(i ? Qt::blue : Qt::red);
        files[i] = path(QStringLiteral("pic%1.png").arg(i));
        ASSERT_TRUE(img.save(files[i]));
        pictures[i] = add("imageW", i + 1, 600 * i, 0);
        pictures[i]->setMember("Picture", QPixmap(files[i]));
        pictures[i]->setMember("DataFIELD", files[i]);
        pictures[i]->setMember("DataMember", "3");
        Controllo* rec = sheet->glCTRLS.Item(Controlli::keyOf("imageW", i + 1));
        ASSERT_TRUE(PictureStore::ImportBinData(files[i], sheet->glDummyFile, *rec, sheet->glCTRLS));
    }
    select({pictures[0], pictures[1]});
    setCurrent(pictures[0]);
    ASSERT_TRUE(Clipboard::CopySelection());
    // One copy serves two pastes: with the sources at 1 and 2, the first paste takes 3 and 4 and
    // the second 5 and 6.
    Clipboard::PasteClipboard();
    Clipboard::PasteClipboard();

    QStringList pastedFiles;
    for (int index = 3; index <= 6; ++index) {
        SheetControl* p = sheet->Item("imageW", index);
        ASSERT_TRUE(p) << index;
        const QString file = member(p, "DataFIELD").toString();
        pastedFiles << file;
        EXPECT_TRUE(file.contains("~IMG")) << file.toStdString();
        EXPECT_FALSE(member(p, "Picture").value<QPixmap>().isNull());
        EXPECT_EQ(member(p, "DataMember").toString(), "3");
        // Pasted last to first: 3 and 5 are copies of the second picture.
        const int source = index % 2 ? 1 : 0;
        // The source file is the reference for the stored bytes as well as for the pasted
        // element's own file. Index 4 is even, so it is compared with the first picture.
        QFile in(files[source]);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray want = in.readAll();
        QByteArray stored;
        ASSERT_TRUE(PictureStore::ExportBinData(sheet->glDummyFile,
                                                *sheet->glCTRLS.Item(Controlli::keyOf("imageW", index)), stored));
        EXPECT_EQ(stored, want) << index;
        QFile copy(file);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), want) << index;
    }
    // A set drops duplicates, so a size of 4 shows that two copies of one picture do not share a
    // file.
    EXPECT_EQ(QSet<QString>(pastedFiles.begin(), pastedFiles.end()).size(), 4);
}

TEST_F(DrawnElementsTest, APictureWhoseFileWentIsPastedEmptyWithoutStoredBytes)
{
    const QString file = writeFile("gone.png", "x");
    SheetControl* p = add("imageW", 1);
    p->setMember("DataFIELD", file);
    setCurrent(p);
    ASSERT_TRUE(Clipboard::CopySelection());
    // Removed between copy and paste. The element still comes back but with an empty file name, so
    // what counts is whether the file exists at paste time.
    QFile::remove(file);
    Clipboard::PasteClipboard();
    SheetControl* pasted = sheet->Item("imageW", 2);
    ASSERT_TRUE(pasted);
    EXPECT_EQ(member(pasted, "DataFIELD").toString(), QString());
    QByteArray stored;
    EXPECT_FALSE(PictureStore::ExportBinData(sheet->glDummyFile,
                                             *sheet->glCTRLS.Item(Controlli::keyOf("imageW", 2)), stored));
}

TEST_F(DrawnElementsTest, PastingFindsTheFirstFreeIndex)
{
    // Index 6 is a gap below the highest number, 7. The paste must fill it instead of going on to
    // 8, and without showing a message.
    for (int i : {1, 2, 3, 4, 5, 7})
        addLine(i, 0, 0, 150, 150);
    setCurrent(sheet->Item("LineW", 1));
    ASSERT_TRUE(Clipboard::CopySelection());
    Clipboard::PasteClipboard();
    EXPECT_NE(sheet->Item("LineW", 6), nullptr);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(DrawnElementsTest, AnElementWiderThanWhatIsLeftMovesLeftOntoTheGrid)
{
    sheet->setWorkAreaSize(6000, 4500);
    SheetControl* label = add("LabelW", 1);
    label->setMember("Width", 1000);
    label->setMember("Height", 500);
    // At 5500 the label would reach 6500, and at 4400 it would reach 4900, both past the sheet.
    // Rounding down to the grid keeps it inside: 66 steps of 75 make 4950 and 53 make 3975. A line
    // is moved back by the exact excess instead.
    copyAndPasteAt(label, 5500, 4400);
    // 6000 - 1000 = 5000 and 4500 - 500 = 4000, both on the grid of 75: 4950, 3975.
    EXPECT_EQ(topLeft("LabelW", 2), QPoint(4950, 3975));
}
