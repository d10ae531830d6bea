#include "page/SheetReskin.h"

#include "app/AppState.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/MemberTable.h"
#include "platform/PropertyBag.h"
#include "skin/ApplySkin.h"
#include "widgets/common/DeviceWidget.h"

#include <QHash>

namespace {

bool readMember(const QObject* target, const QString& name, QVariant& out)
{
    if (const auto* c = qobject_cast<const SheetControl*>(target))
        return c->getMember(name, out);
    return MemberTable::getMember(target, name, out);
}

void writeMember(QObject* target, const QString& name, const QVariant& value)
{
    if (auto* c = qobject_cast<SheetControl*>(target))
        c->setMember(name, value);
    else
        MemberTable::setMember(target, name, value);
}

using Values = QHash<QString, QVariant>;

Values readAll(const QObject* target, const QStringList& names)
{
    Values v;
    for (const QString& n : names) {
        QVariant value;
        if (readMember(target, n, value))
            v.insert(n.toLower(), value);
    }
    return v;
}

void writeAll(QObject* target, const Values& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        writeMember(target, it.key(), it.value());
}

// The skin node of a drawn element, with the object its skin is applied to.
QString drawnSkinPath(const SheetControl& c, QObject*& target)
{
    switch (c.family()) {
    case ElementFamily::Line:
        target = const_cast<SheetControl*>(&c);
        return QStringLiteral("//synoptic/line");
    case ElementFamily::Shape:
        target = c.widget();
        return QStringLiteral("//synoptic/shape");
    case ElementFamily::Label:
        target = c.widget();
        return QStringLiteral("//synoptic/label");
    default:
        target = nullptr;
        return {};
    }
}

} // namespace

void SheetReskin::noteBefore(const QList<frmWork*>& sheets)
{
    auto note = [this](QObject* target, frmWork* host, const QString& path) {
        if (!target)
            return;
        const QStringList names = SkinHostMembers(path, target);
        // What the element shows, then what the old skin gives it.
        const Values own = readAll(target, names);
        ApplySkin(path, host, nullptr, target);
        const Values skin = readAll(target, names);
        writeAll(target, own);
        Noted n{target, host, path, {}};
        for (auto it = own.cbegin(); it != own.cend(); ++it)
            if (skin.value(it.key()) == it.value())
                n.skinOwned << it.key();
        m_noted << n;
    };
    for (frmWork* sheet : sheets) {
        if (!sheet)
            continue;
        m_sheets << sheet;
        note(sheet->pctWork, sheet, QStringLiteral("//synoptic/working_area"));
        for (SheetControl* c : sheet->Controls()) {
            if (auto* w = qobject_cast<DeviceWidget*>(c->widget())) {
                m_widgets << w;
                continue;
            }
            QObject* target = nullptr;
            const QString path = drawnSkinPath(*c, target);
            if (!path.isEmpty())
                note(target, sheet, path);
        }
    }
}

void SheetReskin::apply()
{
    for (const Noted& n : m_noted) {
        if (!n.target || !n.host)
            continue;
        // Every setting the new skin gives that was not the old skin's stays.
        QStringList kept = SkinHostMembers(n.skinPath, n.target);
        kept.removeIf(
            [&](const QString& name) { return n.skinOwned.contains(name, Qt::CaseInsensitive); });
        const Values own = readAll(n.target, kept);
        ApplySkin(n.skinPath, n.host, nullptr, n.target);
        writeAll(n.target, own);
    }
    for (const QPointer<DeviceWidget>& w : m_widgets) {
        if (!w)
            continue;
        PropertyBag bag;
        w->WriteProperties(bag);
        w->ReadProperties(bag);
    }
    for (const QPointer<frmWork>& sheet : m_sheets) {
        if (!sheet)
            continue;
        sheet->MakeGrid(gl().glShowGrid);
        sheet->pctWork->update();
    }
    m_noted.clear();
    m_widgets.clear();
    m_sheets.clear();
}
