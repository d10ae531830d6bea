#pragma once

#include "tests/page/PageTestEnv.h"
#include "tests/widgets/QtPrinters.h"

#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <functional>

// Readable points and rectangles in the messages of failed expectations.
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << '(' << p.x() << ", " << p.y() << ')'; }
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << '(' << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ')';
}

class LineControl;
class SelectionMarks;
class WidgetControl;

// The windows above the sheets as a recorder, with what selection and
// moving tell them: the X/Y readout and the properties shown.
class SelectionHost : public FakePageHost
{
public:
    void setToolCaption(const QString& band, const QString& tool, const QString& caption) override;
    void RedrawBand(const QString& band) override { refreshed << band; }
    void ShowPropSelection(SheetControl* element) override;
    void SetCmbItemCaption(SheetControl* element) override;

    QMap<QString, QString> toolCaptions; // "Band13/x" -> "X=65"
    QStringList refreshed;
    QStringList propsShown; // "ComandoW1", or "-" for none
    std::function<void()> onCaption; // run after an element is shown in the object list
};

// Raises a signal of an object by name: four pointer arguments (Button,
// Shift, X, Y), or none for clicks. False when it has no such signal.
bool RaiseSignal(QObject* o, const QString& name, int Button = 1, int Shift = 0, float X = 0, float Y = 0);

// An element widget of the kinds the program does not make yet: it raises
// the events its kind raises (by name) from real mouse events, and has the
// members the selection reads.
class SignalWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int TipoIMM MEMBER TipoIMM)
    Q_PROPERTY(bool Azionabile MEMBER Azionabile)
    Q_PROPERTY(int MousePointer MEMBER MousePointer)

public:
    explicit SignalWidget(const QString& array);

    int TipoIMM = 4;
    bool Azionabile = true;
    int MousePointer = 0;

    bool raise(const QString& name, int Button = 1, int Shift = 0, float X = 0, float Y = 0)
    {
        return RaiseSignal(this, name, Button, Shift, X, Y);
    }

signals:
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void AttMouseDown(int Button, int Shift, float X, float Y);
    void AttMouseMove(int Button, int Shift, float X, float Y);
    void AttMouseUP(int Button, int Shift, float X, float Y);
    void Click();
    void ClickUp();
    void ClickDown();
    void DblClick();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString m_down, m_move, m_up, m_click;
    bool m_pressed = false;
};

// A shown sheet of 600 × 400 pixels (9000 × 6000 twips, the project's work
// area) with a grid of 5 pixels, the recording host, the real widgets of
// the kinds the program makes and SignalWidget elements for the others, and a stand-in for the work area's
// own move and release handling of a rubber band (the band follows the
// pointer; the release ends it) that also records what is handed to it.
class SelectionTest : public PageTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // An element of an array, shown at a rectangle in twips.
    WidgetControl* place(const QString& array, int index, const QRect& twips);
    LineControl* line(int index, int x1, int y1, int x2, int y2, quint32 colour = 0);
    SelectionMarks& marks() const;
    QString currentName() const;
    QStringList members() const; // glCTRLSelect as "Name|Index"
    QStringList markerTags() const;

    // Mouse on the work area, points in its pixels; the event goes where
    // the window system would send it (an element, a handle, a grab).
    void press(QPoint px, Qt::KeyboardModifiers m = {}, Qt::MouseButton b = Qt::LeftButton);
    void move(QPoint px, Qt::KeyboardModifiers m = {});
    void release(QPoint px, Qt::KeyboardModifiers m = {}, Qt::MouseButton b = Qt::LeftButton);
    void click(QPoint px, Qt::KeyboardModifiers m = {});
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers m = {});
    // The pixel of a twip position.
    static QPoint px(int xTwips, int yTwips) { return QPoint(xTwips / 15, yTwips / 15); }

    frmWork* s = nullptr;
    SelectionHost sh;
    QStringList handedDowns, handedMoves, handedUps; // "X,Y" in twips
};
