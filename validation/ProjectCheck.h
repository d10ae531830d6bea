#pragma once

#include "buslink/RunSheets.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>

// One finding of the project check.
struct ValidationFinding
{
    int Level = 0;       // 1 warning, 2 error
    QString Sheet;       // caption of the widget's sheet
    QString ObjectType;  // kind text
    QString Index;       // the widget's index in its array, decimal
    QString Reference;   // "<sheet>-<index>" of the other widget, or empty
    QString Description; // the rule broken
    QString Error;       // the offending value
};

// One gateway met by the first pass, with the addresses in use on it.
struct GatewayGroup
{
    QString ServerIp;
    QString PwdOpen;
    int AddressMode = 0;
    int SystemAddress = 0;
    QStringList MoverKeys;
    QStringList MoverSheets;
    QVector<int> MoverIndexes;
    QStringList ActuatorKeys;
    QStringList ActuatorSheets;
    QVector<int> ActuatorIndexes;
    std::array<bool, 100> PointUsed{}; // 1 to 99
};

using GatewayTable = QVector<GatewayGroup>;

// What the check shows while it runs (the wait window).
class CheckProgress
{
public:
    virtual ~CheckProgress() = default;
    virtual void setText(const QString& /*text*/) {}
    // Sets the progress value and lets pending window events run.
    virtual void setValue(int /*value*/) {}
};

// The findings and flags of one run.
struct CheckOutcome
{
    QVector<ValidationFinding> findings;
    bool error = false;
    bool warning = false;
    GatewayTable gateways;
};

// The whole check over the project's sheets: gateway passwords, address
// conflicts between kinds, the master marks (IsMasterAllarm) and the clone
// comparisons, invalid addresses and the gateway count. `medium` gives the
// plant's link medium, read afresh where the check needs it. Returns -1
// when nothing was found, else 0.
int CheckClones(const RunSheets& sheets, const std::function<int()>& medium,
                CheckProgress* progress, CheckOutcome& out);

// The next unmarked widget of the same kind, address and gateway as `widget`
// (in its sheet `slot`), searching the sheets from the first; false when none.
bool FindClone(const RunSheets& sheets, int medium, int slot, const RunElement& widget,
               int& cloneSlot, RunElement& clone);
