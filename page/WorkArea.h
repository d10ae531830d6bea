#pragma once

#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <functional>

class QPainter;
class frmWork;

// The background picture of a sheet (imgBack, element 0): drawn at the work
// area's origin, behind every element.
class BackgroundPicture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name)
    Q_PROPERTY(int Index READ Index)
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)
    Q_PROPERTY(QString DataFIELD READ DataFIELD WRITE setDataFIELD)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)

public:
    explicit BackgroundPicture(QWidget* workArea);

    QString Name() const { return QStringLiteral("imgBack"); }
    int Index() const { return 0; }
    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap& p);
    // The full path of the picture file; empty for none.
    QString DataFIELD() const { return m_file; }
    void setDataFIELD(const QString& v) { m_file = v; }
    bool Visible() const { return m_visible; }
    void setVisible(bool v);

private:
    QWidget* m_area;
    QPixmap m_picture;
    QString m_file;
    bool m_visible = true;
};

// The work area of a sheet (pctWork): the surface that holds every element,
// sized in twips, painted with its back colour, the background picture, the
// grid dots, the drawn lines and the rubber band. It hands its mouse, key
// and drop events to its sheet.
class WorkArea : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name)
    Q_PROPERTY(int Left READ Left WRITE setLeft)
    Q_PROPERTY(int Top READ Top WRITE setTop)
    Q_PROPERTY(int Width READ Width WRITE setWidth)
    Q_PROPERTY(int Height READ Height WRITE setHeight)
    Q_PROPERTY(int ScaleWidth READ Width)
    Q_PROPERTY(int ScaleHeight READ Height)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(bool AutoRedraw READ AutoRedraw WRITE setAutoRedraw)

public:
    explicit WorkArea(frmWork* sheet);

    QString Name() const { return QStringLiteral("pctWork"); }
    // Position in the sheet window and size, in twips.
    int Left() const { return m_twips.x(); }
    void setLeft(int v);
    int Top() const { return m_twips.y(); }
    void setTop(int v);
    int Width() const { return m_twips.width(); }
    void setWidth(int v);
    int Height() const { return m_twips.height(); }
    void setHeight(int v);
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 v);
    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 v) { m_foreColor = v; }
    // Persistent painting: while off, the work area keeps no grid image.
    bool AutoRedraw() const { return m_autoRedraw; }
    void setAutoRedraw(bool v);

    // The grid image: dots shown (true) or the area left blank (false).
    void setGridImage(bool dots);
    bool gridImage() const { return m_dots; }

    // The rubber band / selection frame (shpSelect), twips.
    void setSelectFrame(const QRect& twips, bool visible);
    QRect selectFrame() const { return m_frame; }
    bool selectFrameVisible() const { return m_frameVisible; }

    // Paints further marks over the drawn lines (the selection marks and
    // the guide lines), under the frame.
    void setMarkPainter(std::function<void(QPainter&)> painter) { m_markPainter = std::move(painter); }

signals:
    // Positions in twips of the work area; Button and Shift as the old
    // platform counts them (1 left, 2 right, 4 middle; 1 Shift, 2 Ctrl, 4 Alt).
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void Click();
    void KeyDown(int KeyCode, int Shift);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void applyGeometry();
    void paintGrid(class QPainter& p, const QRect& dirty);

    frmWork* m_sheet;
    QRect m_twips;
    quint32 m_backColor = 0x8000000Fu; // button face
    quint32 m_foreColor = 0;
    bool m_autoRedraw = true;
    bool m_dots = false;
    QRect m_frame;
    bool m_frameVisible = false;
    bool m_pressed = false;
    // The document of the drag over the work area, as its entry found it.
    QString m_draggedDocument;
    std::function<void(QPainter&)> m_markPainter;
};
