#pragma once

#include "page/ElementFactory.h"

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>

class SheetControl;

// What every drawn shape, label and picture of a sheet shares: its mouse
// events to the sheet (positions in twips of the element) and its mouse
// pointer. Lines are not widgets: the work area paints them.
class DrawnElement : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int MousePointer READ MousePointer WRITE setMousePointer)
    Q_PROPERTY(QPixmap MouseIcon READ MouseIcon WRITE setMouseIcon)

public:
    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int v);
    QPixmap MouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const QPixmap& v);

signals:
    void Click();
    void DblClick();
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);

protected:
    explicit DrawnElement(QWidget* parent);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void applyCursor();

    int m_mousePointer = 0;
    QPixmap m_mouseIcon;
    bool m_pressed = false;
};

// A drawn label (LabelW) or rectangle (ShapeW): a label control with its
// text, colours (colour numbers, red in the low byte), background style (0
// transparent, 1 opaque), edge (BorderStyle 0 none, 1 a line of BorderColor
// and BorderWidth pixels), alignment (0 left, 1 right, 2 centre), the
// orientation of a label (DataFIELD "1" vertical) and the sheet it links to
// (LinkItem, "0" none). A rectangle is a label without text.
class DrawnLabel : public DrawnElement
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE setWordWrap)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE setBackStyle)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(quint32 BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
    Q_PROPERTY(QFont Font READ font WRITE setElementFont)
    Q_PROPERTY(QString FontName READ FontName WRITE setFontName)
    Q_PROPERTY(double FontSize READ FontSize WRITE setFontSize)
    Q_PROPERTY(bool FontBold READ FontBold WRITE setFontBold)
    Q_PROPERTY(bool FontItalic READ FontItalic WRITE setFontItalic)
    Q_PROPERTY(bool FontUnderline READ FontUnderline WRITE setFontUnderline)
    Q_PROPERTY(bool FontStrikethru READ FontStrikethru WRITE setFontStrikethru)
    Q_PROPERTY(QString DataFIELD READ DataFIELD WRITE setDataFIELD)
    Q_PROPERTY(QString LinkItem READ LinkItem WRITE setLinkItem)

public:
    explicit DrawnLabel(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& v);
    int Alignment() const { return m_alignment; }
    void setAlignment(int v);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool v);
    bool WordWrap() const { return m_wordWrap; }
    void setWordWrap(bool v);
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 v);
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int v);
    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 v);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int v);
    quint32 BorderColor() const { return m_borderColor; }
    void setBorderColor(quint32 v);
    // Pixels, at least 1.
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int v);
    void setElementFont(const QFont& f);
    QString FontName() const { return font().family(); }
    void setFontName(const QString& v);
    double FontSize() const { return font().pointSizeF(); }
    void setFontSize(double v);
    bool FontBold() const { return font().bold(); }
    void setFontBold(bool v);
    bool FontItalic() const { return font().italic(); }
    void setFontItalic(bool v);
    bool FontUnderline() const { return font().underline(); }
    void setFontUnderline(bool v);
    bool FontStrikethru() const { return font().strikeOut(); }
    void setFontStrikethru(bool v);
    QString DataFIELD() const { return m_dataField; }
    void setDataFIELD(const QString& v) { m_dataField = v; }
    QString LinkItem() const { return m_linkItem; }
    void setLinkItem(const QString& v) { m_linkItem = v; }

    // The caption as it is painted: each CR LF pair a line break.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitText();
    void editFont(const std::function<void(QFont&)>& edit);

    QString m_caption;
    int m_alignment = 0;
    bool m_autoSize = false;
    bool m_wordWrap = false;
    quint32 m_backColor = 0x8000000Fu; // button face
    int m_backStyle = 1;
    quint32 m_foreColor = 0x80000012u; // button text
    int m_borderStyle = 0;
    quint32 m_borderColor = 0;
    int m_borderWidth = 1;
    QString m_dataField = QStringLiteral("0");
    QString m_linkItem = QStringLiteral("0");
};

// A drawn picture (imageW): the picture shown, the file it came from
// (DataFIELD, a full path; empty for none), an edge, whether it is stretched
// over the element (without Stretch the element takes the picture's size)
// and the sheet it links to (DataMember, "0" none).
class DrawnImage : public DrawnElement
{
    Q_OBJECT
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)
    Q_PROPERTY(QString DataFIELD READ DataFIELD WRITE setDataFIELD)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(bool Stretch READ Stretch WRITE setStretch)
    Q_PROPERTY(QString DataMember READ DataMember WRITE setDataMember)

public:
    explicit DrawnImage(QWidget* parent = nullptr);

    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap& p);
    QString DataFIELD() const { return m_dataField; }
    void setDataFIELD(const QString& v) { m_dataField = v; }
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int v);
    bool Stretch() const { return m_stretch; }
    void setStretch(bool v);
    QString DataMember() const { return m_dataMember; }
    void setDataMember(const QString& v) { m_dataMember = v; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    QString m_dataField;
    int m_borderStyle = 0;
    bool m_stretch = false;
    QString m_dataMember = QStringLiteral("0");
};

// The makers of new shapes, labels and pictures from their array's template.
QWidget* createDrawnShape(const ElementTemplate& tmpl);
QWidget* createDrawnLabel(const ElementTemplate& tmpl);
QWidget* createDrawnImage(const ElementTemplate& tmpl);

// A label's caption written by its orientation: every CR LF pair removed;
// then, when DataFIELD is exactly "1" (vertical), each character followed by
// a CR LF pair, the last pair dropped. Applying it twice changes nothing.
QString OrientedCaption(const QString& caption, const QString& DataFIELD);
// Rewrites a label's caption by its orientation; an element without a
// caption or an orientation is left as it is.
void SetLabelOrientation(SheetControl* label);
