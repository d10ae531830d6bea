#pragma once

#include "platform/OleColor.h"
#include "platform/OwnState.h"
#include "platform/PlainText.h"
#include "platform/Twips.h"

#include <QSlider>

// The slider of the widgets. Two notifications tell the user's moves apart:
// scrolled() while the knob is dragged, changed() once the user has set a
// value (knob released, a key, the wheel or a click beside the knob). Values
// set by the program raise neither. Min/Max is the value range; ScaleMin and
// ScaleMax are kept for the widgets that set them and do not limit the value.
// Mouse events report buttons, shift keys and pixels as SMButton does.
class GSlider : public QSlider
{
    Q_OBJECT
    Q_PROPERTY(int Min READ min WRITE setMin)
    Q_PROPERTY(int Max READ max WRITE setMax)
    Q_PROPERTY(int Value READ value WRITE setValue)
    Q_PROPERTY(int SmallChange READ singleStep WRITE setSmallChange)
    Q_PROPERTY(int LargeChange READ pageStep WRITE setLargeChange)
    Q_PROPERTY(int ScaleMin READ scaleMin WRITE setScaleMin)
    Q_PROPERTY(int ScaleMax READ scaleMax WRITE setScaleMax)
    Q_PROPERTY(int Orientation READ orientationCode WRITE setOrientationCode)
    Q_PROPERTY(quint32 BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(bool Enabled READ ownEnabled WRITE setEnabled)
    Q_PROPERTY(bool Visible READ isShown WRITE setVisible)
    Q_PROPERTY(QString ToolTipText READ toolTip WRITE setToolTipText)
    Q_PROPERTY(QString Tag READ tag WRITE setTag)
    Q_PROPERTY(int Left READ left WRITE setLeft)
    Q_PROPERTY(int Top READ top WRITE setTop)
    Q_PROPERTY(int Width READ twipsWidth WRITE setTwipsWidth)
    Q_PROPERTY(int Height READ twipsHeight WRITE setTwipsHeight)

public:
    explicit GSlider(QWidget* parent = nullptr);
    // A skin or a project gives it: shown as it stands, whatever markup it holds.
    void setToolTipText(const QString& t) { PlainText::setToolTip(this, t); }

    int min() const { return minimum(); }
    void setMin(int v);
    int max() const { return maximum(); }
    void setMax(int v);
    // Sets the value without raising changed() or scrolled().
    void setValue(int v);
    void setSmallChange(int v) { setSingleStep(qMax(1, v)); }
    void setLargeChange(int v) { setPageStep(qMax(1, v)); }
    int scaleMin() const { return m_scaleMin; }
    void setScaleMin(int v) { m_scaleMin = v; }
    int scaleMax() const { return m_scaleMax; }
    void setScaleMax(int v) { m_scaleMax = v; }
    // 0 horizontal, 1 vertical.
    int orientationCode() const { return orientation() == Qt::Vertical ? 1 : 0; }
    void setOrientationCode(int v) { setOrientation(v == 1 ? Qt::Vertical : Qt::Horizontal); }
    quint32 backColor() const { return m_back; }
    void setBackColor(quint32 v);
    bool isShown() const { return !isHidden(); }
    // Its own setting, whatever its parents are.
    bool ownEnabled() const { return OwnState::enabled(this); }
    QString tag() const { return m_tag; }
    void setTag(const QString& v) { m_tag = v; }

    int left() const { return m_geometry.read(*this).x(); }
    void setLeft(int v) { m_geometry.setLeft(*this, v); }
    int top() const { return m_geometry.read(*this).y(); }
    void setTop(int v) { m_geometry.setTop(*this, v); }
    int twipsWidth() const { return m_geometry.read(*this).width(); }
    void setTwipsWidth(int v) { m_geometry.setWidth(*this, v); }
    int twipsHeight() const { return m_geometry.read(*this).height(); }
    void setTwipsHeight(int v) { m_geometry.setHeight(*this, v); }

signals:
    void changed(int value);
    void scrolled(int value);
    void mouseDown(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_quiet = 0;
    int m_scaleMin = 0;
    int m_scaleMax = 100;
    quint32 m_back = OleColor::ButtonFace;
    QString m_tag;
    Twips::ControlGeometry m_geometry;
};
