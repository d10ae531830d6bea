#pragma once

#include "platform/PlainText.h"
#include <QObject>
#include <QPixmap>
#include <QWidget>

// A picture holder that shows its picture: the background box of skinned
// windows (picSkin) and plain pictures made from a skin. With AutoSize on
// (the default) it takes the size of its picture.
class PictureBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
    Q_PROPERTY(bool Stretch READ Stretch WRITE setStretch)
    Q_PROPERTY(QString ToolTipText READ toolTip WRITE setToolTipText)
    Q_PROPERTY(QString Tag MEMBER m_tag)

public:
    explicit PictureBox(QWidget* parent = nullptr);
    // A skin or a project gives it: shown as it stands, whatever markup it holds.
    void setToolTipText(const QString& t) { PlainText::setToolTip(this, t); }

    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap& p);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    bool Stretch() const { return m_stretch; }
    void setStretch(bool on);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap m_picture;
    bool m_autoSize = true;
    bool m_stretch = false;
    QString m_tag;
};

// A picture that is only held, never shown by itself (the check pictures of
// a console's list rows: imgchecked, imgunchecked ...).
class SkinImage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)

public:
    explicit SkinImage(const QString& name, QObject* parent = nullptr);
    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap& p) { m_picture = p; }

private:
    QPixmap m_picture;
};
