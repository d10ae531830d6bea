#pragma once

// Small stand-ins of the windows that use skins (the widgets, the sheet, the
// banner and a console), skinned from the installed default skin. The tests
// check them; skin_preview shows them on a screen for a screenshot.

#include "platform/FlexGrid.h"
#include "skin/SkinCallback.h"
#include "skin/SkinWindow.h"

#include <QAbstractButton>
#include <QHash>
#include <QWidget>

// A device widget: keeps the state picture names and the transparent colour
// its skin node gives, and paints the picture of one state in one size.
class DemoWidget : public QWidget, public ISkinTarget
{
    Q_OBJECT
public:
    DemoWidget(const QString& skinPath, const QString& state, int tipoImm,
               QWidget* parent = nullptr);
    bool SetProp(const SkinProp& p) override;
    // The file painted: the state's name, the size letter and ".gif".
    QString pictureFile() const;
    QPixmap picture() const { return m_picture; }
    quint32 maskColor() const { return m_mask; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void load();
    QString m_path;
    QString m_state;
    int m_tipo;
    QHash<QString, QString> m_names;
    quint32 m_mask = 0xC0C0C0;
    QPixmap m_picture;
};

// A two-state button of a console: shows its picture, the pressed picture
// while down, or its caption.
class DemoButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ text WRITE setText)
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)
    Q_PROPERTY(QPixmap DownPicture READ DownPicture WRITE setDownPicture)
    Q_PROPERTY(quint32 BackColor MEMBER m_back)
    Q_PROPERTY(quint32 ForeColor MEMBER m_fore)
    Q_PROPERTY(quint32 MaskColor MEMBER m_mask)
    Q_PROPERTY(bool UseMaskColor MEMBER m_useMask)
    Q_PROPERTY(QString Tag MEMBER m_tag)
public:
    using QAbstractButton::QAbstractButton;
    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap& p)
    {
        m_picture = p;
        update();
    }
    QPixmap DownPicture() const { return m_down; }
    void setDownPicture(const QPixmap& p) { m_down = p; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap m_picture, m_down;
    quint32 m_back = 0xC0C0C0, m_fore = 0, m_mask = 0xFF00FF;
    bool m_useMask = false;
    QString m_tag;
};

// A console window as the consoles build theirs: element 0 of each control
// array, the picture holders, the state store and the members the skin
// reaches by name. With a skin path it applies that node and takes its shape.
class DemoConsole : public SkinWindow
{
    Q_OBJECT
    Q_PROPERTY(double lcTop_Hidden MEMBER lcTop_Hidden)
    Q_PROPERTY(double lcTop_Exposed MEMBER lcTop_Exposed)
    Q_PROPERTY(double lcLeft_Hidden MEMBER lcLeft_Hidden)
    Q_PROPERTY(double lcLeft_Exposed MEMBER lcLeft_Exposed)
    Q_PROPERTY(int lcPointerImage MEMBER lcPointerImage)
public:
    explicit DemoConsole(const QString& skinPath = {}, QWidget* parent = nullptr);
    // Applies a node; returns the transparent colour it gave (or start).
    int apply(const QString& skinPath, int start = -5);
    int transparentColor() const { return m_transparent; }
    FlexGrid* grid(int objectId) const
    {
        return qobject_cast<FlexGrid*>(
            FindSkinControl(const_cast<DemoConsole*>(this), objectId, 0));
    }
    double lcTop_Hidden = 0, lcTop_Exposed = 0, lcLeft_Hidden = 0, lcLeft_Exposed = 0;
    int lcPointerImage = 0;

private:
    int m_transparent = 0;
};

// The banner strip of the main window: its three background parts and the
// pictures of its objects.
class DemoBanner : public QWidget, public ISkinTarget
{
    Q_OBJECT
public:
    explicit DemoBanner(QWidget* parent = nullptr);
    int skinArgCount() const override { return 8; }
    bool SetProp(const SkinProp& p) override;
    QPixmap part(const QString& name) const { return m_parts.value(name); }
    int objectCount() const { return int(m_objects.size()); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    struct Item
    {
        QPixmap picture;
        int left = 0, top = 0, width = 0, height = 0;
        QString anchor;
    };
    QHash<QString, QPixmap> m_parts;
    QHash<int, Item> m_objects;
};

// A sheet with a widget of every kind in every state, the banner and two
// consoles filled with sample rows. The caller shows it.
struct DemoScene
{
    QWidget* sheet = nullptr;
    DemoBanner* banner = nullptr;
    QList<DemoWidget*> widgets;
    DemoConsole* loads = nullptr;
    DemoConsole* alarms = nullptr;
    DemoConsole* clock = nullptr;
};
DemoScene buildDemoScene();
// Installs the default skin archive of the build as the start-up would.
bool installBuiltDefaultSkin(const QString& binDir);
