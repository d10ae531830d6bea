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

public:
    using QWidget::QWidget;
    QString Etichetta, ServerIp, PwdOpen, TagString, StopTooltip;
    int TimeRefresh = 0, LivelloZBL = 4, AddressMode = 0;
    bool InvisibleRunTime = false;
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
