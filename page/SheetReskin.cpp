#include "page/SheetReskin.h"

#include "app/AppState.h"
#include "kinds/ElementKinds.h"
#include "page/Selection.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/MemberTable.h"
#include "project/ProjectProperties.h"
#include "skin/ApplySkin.h"
#include "widgets/common/DeviceWidget.h"

#include <utility>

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

using Values = QList<std::pair<QString, QVariant>>;

Values readAll(const QObject* target, const QStringList& names)
{
    Values v;
    for (const QString& n : names) {
        QVariant value;
        if (readMember(target, n, value))
            v.append({n, value});
    }
    return v;
}

// Sets back, in their order, the values that are not what the target holds.
void restore(QObject* target, const Values& values)
{
    for (const auto& [name, value] : values) {
        QVariant now;
        if (!readMember(target, name, now) || now != value)
            writeMember(target, name, value);
    }
}

// The skin node of a drawn element, with the object its skin is applied to.
QString drawnSkinPath(const SheetControl& c, QObject*& target)
{
    const ElementKind& k = c.kind();
    target = nullptr;
    if (k.isWidget() || !*k.skinNode)
        return {};
    target = c.isLine() ? const_cast<SheetControl*>(&c) : static_cast<QObject*>(c.widget());
    return QString::fromLatin1(k.skinNode);
}

// The settings of a device widget that a user sets and the project keeps
// (its pictures are the user's files, which no skin gives).
QStringList widgetMembers(const SheetControl& c)
{
    const ProjectProperties::KindProperties& kind = ProjectProperties::storedOf(c.kind());
    QStringList names = kind.members;
    for (const QString& p : kind.pictures)
        names.removeAll(p);
    return names;
}

} // namespace

void SheetReskin::applySkin(const Noted& n) const
{
    if (n.widget)
        n.widget->reskin();
    else if (n.target && n.host)
        ApplySkin(n.skinPath, n.host, nullptr, n.target);
}

void SheetReskin::noteBefore(const QList<frmWork*>& sheets)
{
    auto note = [this](Noted n) {
        if (!n.target)
            return;
        // What the element shows, then what the old skin gives it.
        const Values own = readAll(n.target, n.members);
        applySkin(n);
        const Values skin = readAll(n.target, n.members);
        restore(n.target, own);
        for (const auto& [name, value] : own)
            for (const auto& [skinName, skinValue] : skin)
                if (skinName == name && skinValue == value)
                    n.skinOwned << name;
        m_noted << n;
    };
    for (frmWork* sheet : sheets) {
        if (!sheet)
            continue;
        m_sheets << sheet;
        const QString area = QStringLiteral("//synoptic/working_area");
        // A project keeps the working area's colour as the sheet's.
        note({sheet->pctWork,
              sheet,
              area,
              nullptr,
              SkinHostMembers(area, sheet->pctWork),
              {},
              {QStringLiteral("BackColor")}});
        for (SheetControl* c : sheet->Controls()) {
            if (auto* w = qobject_cast<DeviceWidget*>(c->widget())) {
                // The widget finds out itself what its skin gives.
                const QStringList members = widgetMembers(*c);
                m_noted << Noted{c, sheet, {}, w, members, w->skinOwnedSettings(members), {}};
                continue;
            }
            QObject* target = nullptr;
            const QString path = drawnSkinPath(*c, target);
            if (!path.isEmpty() && target) {
                note({target,
                      sheet,
                      path,
                      nullptr,
                      SkinHostMembers(path, target),
                      {},
                      ProjectProperties::storedOf(c->kind()).members});
            }
        }
    }
}

void SheetReskin::apply()
{
    for (const Noted& n : m_noted) {
        if (!n.target || (!n.widget && !n.host))
            continue;
        // What the new skin gives: the settings that held the old skin's
        // values follow it there. Every other setting stays as it is (of a
        // drawn element, every one the new skin gives).
        const QStringList given = n.widget ? n.widget->skinGivenSettings(n.members)
                                           : SkinHostMembers(n.skinPath, n.target);
        auto follows = [&](const QString& name) {
            return n.skinOwned.contains(name, Qt::CaseInsensitive) &&
                   given.contains(name, Qt::CaseInsensitive);
        };
        QStringList kept = n.widget ? n.members : given;
        kept.removeIf(follows);
        const Values own = readAll(n.target, kept);
        // What the old skin gave and the new one does not give goes back to
        // what an element made under the new skin holds, as a reopened
        // project shows it; what the project keeps of it is set back below
        // (a device widget's) or left as it is (a drawn element's).
        if (n.widget) {
            n.widget->forgetSkin();
        } else {
            QStringList forgotten = n.skinOwned;
            forgotten.removeIf([&](const QString& name) {
                return given.contains(name, Qt::CaseInsensitive) ||
                       n.stored.contains(name, Qt::CaseInsensitive);
            });
            n.host->forgetSkin(n.target, forgotten);
        }
        applySkin(n);
        restore(n.target, own);
        if (n.widget)
            n.widget->keepSkinValues(n.members, n.skinOwned);
    }
    // Each sheet is drawn again with the grid it had: drawing the grid on
    // one sheet takes it off every other, which would leave the sheet shown
    // without its dots, and in run mode no sheet shows them.
    for (const QPointer<frmWork>& sheet : m_sheets) {
        if (!sheet)
            continue;
        sheet->selection().KeepLineColours();
        sheet->pctWork->update();
    }
    m_noted.clear();
    m_sheets.clear();
}
