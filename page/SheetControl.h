#pragma once

#include "kinds/ElementKinds.h"
#include "platform/Twips.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QWidget>

class frmWork;

// One element of a sheet: a member of one of the sheet's control arrays
// (index 1 up to the kind's maximum). It carries what the sheet keeps of
// every element whatever its kind: its array name and index, its selection
// mark (Tag), its visibility, and by-name access to its members; the
// container members come first, then those of the element itself.
class SheetControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name)
    Q_PROPERTY(int Index READ Index)
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)

public:
    frmWork* Parent() const { return m_sheet; }
    const ElementKind& kind() const { return *m_kind; }
    QString Name() const { return m_kind->name(); }
    int Index() const { return m_index; }
    ElementFamily family() const { return m_kind->family; }
    bool isLine() const { return family() == ElementFamily::Line; }

    QString Tag() const { return m_tag; }
    void setTag(const QString& v) { m_tag = v; }
    bool Visible() const { return m_visible; }
    virtual void setVisible(bool v) = 0;

    // The layer number: WhatsThisHelpID for every element but lines, the
    // sheet's line-layer entry for lines.
    virtual int layer() const = 0;

    // The element's box in twips of the work area (a line's bounding box).
    virtual QRect boundsTwips() const = 0;

    // The widget that shows the element; none for lines, which the work
    // area paints.
    virtual QWidget* widget() const { return nullptr; }

    // Members by name, letter case ignored; false for a name neither the
    // container nor the element has, or a value the member refuses.
    bool setMember(const QString& name, const QVariant& value);
    bool getMember(const QString& name, QVariant& value) const;

protected:
    SheetControl(frmWork* sheet, const ElementKind& kind, int index);
    virtual QObject* element() const { return nullptr; }
    void setVisibleFlag(bool v) { m_visible = v; }

private:
    frmWork* m_sheet;
    const ElementKind* m_kind;
    int m_index;
    QString m_tag;
    bool m_visible = false;
};

// An element shown by a widget of its own, a child of the work area:
// device widgets, shapes, labels and pictures.
class WidgetControl : public SheetControl
{
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE setLeft)
    Q_PROPERTY(int Top READ Top WRITE setTop)
    Q_PROPERTY(int Width READ Width WRITE setWidth)
    Q_PROPERTY(int Height READ Height WRITE setHeight)
    Q_PROPERTY(int WhatsThisHelpID READ WhatsThisHelpID WRITE setWhatsThisHelpID)
    Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)

public:
    WidgetControl(frmWork* sheet, const ElementKind& kind, int index, QWidget* widget);
    ~WidgetControl() override;

    QWidget* widget() const override { return m_widget; }

    int Left() const { return geometry().x(); }
    void setLeft(int v);
    int Top() const { return geometry().y(); }
    void setTop(int v);
    int Width() const { return geometry().width(); }
    void setWidth(int v);
    int Height() const { return geometry().height(); }
    void setHeight(int v);
    QRect geometry() const;
    void setGeometry(const QRect& twips);

    int WhatsThisHelpID() const { return m_layer; }
    void setWhatsThisHelpID(int v) { m_layer = v; }
    QString ToolTipText() const;
    void setToolTipText(const QString& v);

    void setVisible(bool v) override;
    int layer() const override { return m_layer; }
    QRect boundsTwips() const override { return geometry(); }

    // Shows a pointer code over the element (the sheet's move pointer in
    // design). A kind that keeps its pointer in the project shows it and
    // keeps its setting; the others take it as their MousePointer, which
    // is all they show.
    void showPointer(int pointer);

protected:
    QObject* element() const override { return m_widget; }

private:
    QPointer<QWidget> m_widget;
    Twips::ControlGeometry m_geometry;
    int m_layer = 0;
};

// A drawn line, painted by the work area. Its layer lives in the sheet's
// line-layer collection.
class LineControl : public SheetControl
{
    Q_OBJECT
    Q_PROPERTY(int X1 READ X1 WRITE setX1)
    Q_PROPERTY(int Y1 READ Y1 WRITE setY1)
    Q_PROPERTY(int X2 READ X2 WRITE setX2)
    Q_PROPERTY(int Y2 READ Y2 WRITE setY2)
    Q_PROPERTY(quint32 BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)

public:
    LineControl(frmWork* sheet, const ElementKind& kind, int index);

    int X1() const { return m_x1; }
    void setX1(int v) { change(m_x1, v); }
    int Y1() const { return m_y1; }
    void setY1(int v) { change(m_y1, v); }
    int X2() const { return m_x2; }
    void setX2(int v) { change(m_x2, v); }
    int Y2() const { return m_y2; }
    void setY2(int v) { change(m_y2, v); }
    quint32 BorderColor() const { return m_color; }
    void setBorderColor(quint32 v);
    // Thickness in pixels, at least 1.
    int BorderWidth() const { return m_width; }
    void setBorderWidth(int v);

    void setVisible(bool v) override;
    int layer() const override;
    QRect boundsTwips() const override;

private:
    void change(int& field, int v);
    void repaint();

    int m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    quint32 m_color = 0;
    int m_width = 1;
};
