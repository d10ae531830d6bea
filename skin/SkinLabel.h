#pragma once

#include "platform/PlainText.h"
#include <QLabel>

// A label whose members carry the names skins use: Caption, BackColor,
// ForeColor (colour numbers, red in the low byte), BackStyle (0 transparent,
// 1 opaque), Alignment (0 left, 1 right, 2 centre), AutoSize; sizes in twips.
class SkinLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE setBackStyle)
    Q_PROPERTY(int Alignment READ Alignment WRITE setAlignmentCode)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
    Q_PROPERTY(QString ToolTipText READ toolTip WRITE setToolTipText)
    Q_PROPERTY(QString Tag MEMBER m_tag)
    Q_PROPERTY(int Left READ Left WRITE setLeft)
    Q_PROPERTY(int Top READ Top WRITE setTop)
    Q_PROPERTY(int Width READ Width WRITE setWidth)
    Q_PROPERTY(int Height READ Height WRITE setHeight)

public:
    explicit SkinLabel(QWidget* parent = nullptr);
    // A skin or a project gives it: shown as it stands, whatever markup it holds.
    void setToolTipText(const QString& t) { PlainText::setToolTip(this, t); }

    QString Caption() const { return text(); }
    void setCaption(const QString& t);
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 c);
    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 c);
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int v);
    int Alignment() const { return m_alignment; }
    void setAlignmentCode(int v);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    QString Tag() const { return m_tag; }
    void setTag(const QString& t) { m_tag = t; }

    // A label over a picture: its text is drawn with a rim in a colour that
    // stands out from the text's own (light round dark text, dark round light
    // text), so that it reads the same whatever lies behind it.
    void setOutlined(bool on);
    bool outlined() const { return m_outlined; }

    int Left() const { return x() * 15; }
    void setLeft(int twips) { move(twips / 15, y()); }
    int Top() const { return y() * 15; }
    void setTop(int twips) { move(x(), twips / 15); }
    int Width() const { return width() * 15; }
    void setWidth(int twips) { resize(qMax(0, twips / 15), height()); }
    int Height() const { return height() * 15; }
    void setHeight(int twips) { resize(width(), qMax(0, twips / 15)); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void applyLook();

    quint32 m_backColor = 0x8000000F;
    quint32 m_foreColor = 0x80000012;
    int m_backStyle = 0;
    int m_alignment = 0;
    bool m_autoSize = false;
    bool m_outlined = false;
    QString m_tag;
};
