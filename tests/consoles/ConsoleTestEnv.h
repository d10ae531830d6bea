#pragma once

#include "buslink/RunSheets.h"
#include "consoles/ConsoleHost.h"
#include "tests/widgets/WidgetTestEnv.h"

#include <QMap>
#include <QPoint>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class FlexGrid;
class GatewayConsole;

// Sheets made of widgets kept by the test: each slot holds its elements in
// the order they were added.
class FakeSheets : public RunSheets
{
public:
    int sheetSlots() const override { return 30; }
    bool hasSheet(int slot) const override { return m_sheets.contains(slot); }
    QString sheetCaption(int slot) const override { return QString::number(slot); }
    QVector<RunElement> controls(int slot) const override { return m_sheets.value(slot); }
    void add(int slot, const QString& array, int index, QObject* widget)
    {
        m_sheets[slot].append(RunElement{array, index, nullptr, widget});
    }

private:
    QMap<int, QVector<RunElement>> m_sheets;
};

class FakeConsoleHost : public ConsoleHost
{
public:
    const RunSheets& sheets() const override { return sheetsIn; }
    std::optional<int> plantMedium() const override { return medium; }
    QWidget* mainWindow() const override { return nullptr; }
    void LoadAllarmi() override { ++alarmLists; }
    void DoEvents() override {}

    FakeSheets sheetsIn;
    std::optional<int> medium = 2;
    int alarmLists = 0;
};

// The bus link with recording drivers, the English texts, the built default
// skin and a project whose sheets the test fills.
class ConsoleTest : public WidgetTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A widget of the kind on a sheet; kept until the test ends.
    template <class W>
    W* place(int slot, const char* array, const QString& host, const QString& pwd)
    {
        auto w = std::make_unique<W>();
        w->setServerIp(host);
        w->setPwdOpen(pwd);
        W* raw = w.get();
        host_.sheetsIn.add(slot, QLatin1String(array), ++m_index, raw);
        m_widgets.push_back(std::move(w));
        return raw;
    }
    void registerGateway(const QString& ip, const QString& pwd, const QString& label);
    // The project file that names the position file.
    void setProject(const QString& name);
    // Clicks a button of a window by its skin object id.
    static bool clickButton(QWidget* window, int objectId);
    static QPoint pos(const QWidget* w) { return w->pos(); }

    FakeConsoleHost host_;

private:
    int m_index = 0;
    std::vector<std::unique_ptr<QWidget>> m_widgets;
};
