#pragma once

#include "properties/frmProp.h"
#include "tests/page/PageTestEnv.h"

#include <QWidget>
#include <functional>
#include <memory>

class SheetControl;

// A device widget with the members the property window writes by name.
class FakeDevice : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Etichetta MEMBER Etichetta)
    Q_PROPERTY(QString ServerIp MEMBER ServerIp)
    Q_PROPERTY(QString PwdOpen MEMBER PwdOpen)
    Q_PROPERTY(int TimeRefresh MEMBER TimeRefresh)
    Q_PROPERTY(QString TagString MEMBER TagString)
    Q_PROPERTY(QString StopTooltip MEMBER StopTooltip)
    Q_PROPERTY(bool InvisibleRunTime MEMBER InvisibleRunTime)
    Q_PROPERTY(int LivelloZBL MEMBER LivelloZBL)
    Q_PROPERTY(int AddressMode MEMBER AddressMode)
    Q_PROPERTY(QString Echo READ echo WRITE setEcho)
    Q_PROPERTY(int Appearance READ Appearance WRITE setAppearance)
    Q_PROPERTY(int BackColorUp MEMBER BackColorUp)
    Q_PROPERTY(int BackColorDown MEMBER BackColorDown)
    Q_PROPERTY(int Backover MEMBER Backover)
    Q_PROPERTY(int BackColor MEMBER BackColor)
    Q_PROPERTY(int CaptionEffect MEMBER CaptionEffect)
    Q_PROPERTY(int TipoIMM READ TipoIMM WRITE setTipoIMM)

public:
    using QWidget::QWidget;
    QString Etichetta, ServerIp, PwdOpen, TagString, StopTooltip;
    int TimeRefresh = 0, LivelloZBL = 4, AddressMode = 0;
    bool InvisibleRunTime = false;
    // A style sets the colours and the caption effect that go with it.
    int Appearance() const { return m_appearance; }
    void setAppearance(int v)
    {
        m_appearance = v;
        BackColorUp = v + 1, BackColorDown = v + 2, Backover = v + 3, BackColor = v + 4,
        CaptionEffect = v % 4;
    }
    // A picture size resizes the widget: 20 pixels a step.
    int TipoIMM() const { return m_tipo; }
    void setTipoIMM(int v)
    {
        m_tipo = v;
        resize(20 * v, 10 * v);
    }
    int BackColorUp = 0, BackColorDown = 0, Backover = 0, BackColor = 0, CaptionEffect = 0;
    int m_appearance = 0, m_tipo = 1;
    // Runs when Echo is written.
    std::function<void()> onEcho;
    QString echo() const { return {}; }
    void setEcho(const QString&)
    {
        if (onEcho)
            onEcho();
    }
};

// Each test: a page environment with FakeDevice as every widget kind, one
// sheet in slot 1 and a property window.
class PropTest : public PageTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A loaded, shown element of an array on a sheet.
    SheetControl* place(frmWork* sheet, const char* array, int index);
    FakeDevice* device(SheetControl* c) const;

    frmWork* sheet = nullptr;
    std::unique_ptr<frmProp> window;
};

// The keys of a grid's rows in order.
QStringList keysOf(const PropertyList& grid);

struct SheetRow;
// Every table a sheet of the program is built from: the rows of every
// element, then each kind's sheets (and the sheet surface's and the camera
// manager's), as the kinds registered them.
QList<const QList<SheetRow>*> EverySheetTable();
// The table row a test's grid row of that key stands for: the row of the
// shown element's sheets, else the first of the key among every table;
// nullptr for a key no sheet has.
const SheetRow* TableRowOfKey(const QObject* shown, const QString& key);
