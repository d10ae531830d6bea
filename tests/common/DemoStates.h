#pragma once

// Which widgets of the demo project show a state of their device yet: for
// the tests and the benchmark of its run start.
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/MemberTable.h"

#include <QPointer>
#include <QStringList>
#include <vector>

namespace DemoStates {

// What a widget shows while it has no state of its device: the value of its
// state member. The gateway clock asks at its own first poll, 15 s after the
// start, and is left out.
struct Unknown
{
    const char* array;
    const char* member;
    int value;
};
inline constexpr Unknown kUnknown[] = {
    {"AttLuciW", "Status", 3},      {"MovimentaW", "Status", 3}, {"ElettroDLNK", "lcStatus", 3},
    {"CentraleAILNK", "Status", 3}, {"PPTSTATW", "Status", 2},   {"SondaW", "Status", 2},
    {"SorgenteW", "Status", 2},     {"AmpliW", "Status", 2},     {"LuxmetroW", "Status", 2},
    {"CentraleTW", "Status", 2},    {"pctWsW", "Status", 0},     {"pctCameraW", "Status", 2},
};

struct Watched
{
    QPointer<QWidget> widget;
    QString name; // array and index
    QString array;
    const Unknown* unknown = nullptr;

    bool known() const
    {
        QVariant v;
        return widget && MemberTable::getMember(widget, QLatin1String(unknown->member), v) &&
               v.toInt() != unknown->value;
    }
};

// The widgets of the demo's two sheets that show a state of their device.
inline std::vector<Watched> widgets()
{
    std::vector<Watched> out;
    for (int slot : {1, 2})
        if (frmWork* sheet = SheetAt(slot))
            for (SheetControl* c : sheet->Controls())
                for (const Unknown& u : kUnknown)
                    if (c->widget() &&
                        c->Name().compare(QLatin1String(u.array), Qt::CaseInsensitive) == 0)
                        out.push_back({c->widget(),
                                       c->Name() + QLatin1Char(' ') + QString::number(c->Index()),
                                       c->Name(), &u});
    return out;
}

// The names of those still without a state.
inline QStringList withoutState()
{
    QStringList out;
    for (const Watched& w : widgets())
        if (!w.known())
            out << w.name;
    return out;
}

} // namespace DemoStates
