#pragma once

#include "tests/page/PageTestEnv.h"

#include <QPoint>
#include <QVariant>

class SheetControl;
class frmWork;

// The recording host, with what the drawing asks of the property window and
// the readout of the main window.
class DrawingHost : public FakePageHost
{
public:
    void ShowPropSelection(SheetControl* element) override;
    void SetPropItemValue(const QString& key, const QVariant& value) override
    {
        items[key] = value;
    }
    void SetSelectedPropValue(const QVariant& value) override { selectedValue = value; }
    void setToolCaption(const QString& band, const QString& tool, const QString& caption) override
    {
        toolCaptions[band + QLatin1Char('/') + tool] = caption;
    }
    void RedrawBand(const QString& band) override { redrawn << band; }
    void SetDefaultMousePointer() override { ++defaultPointer; }

    QStringList propShown; // element name and index, "-" for none
    QMap<QString, QVariant> items;
    QVariant selectedValue;
    QMap<QString, QString> toolCaptions;
    QStringList redrawn;
    int defaultPointer = 0;
};

class DrawingTest : public PageTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A sheet in a slot, shown at 800 × 600 with a work area of 1000 × 800
    // pixels, and made the active one.
    frmWork* sheet(int slot = 1, const QString& caption = QStringLiteral("Sheet1"));
    // One gesture with the mouse on the work area (pixels): press, moves
    // through the points, release.
    void drag(frmWork* s, const QList<QPoint>& points, Qt::MouseButton button = Qt::LeftButton);
    // Draws an element of a drawing tool from one point to another (pixels).
    SheetControl* drawWith(frmWork* s, int code, QPoint from, QPoint to);

    DrawingHost dhost;
};
