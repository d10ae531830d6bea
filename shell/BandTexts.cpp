#include "shell/BandTexts.h"

#include "app/Texts.h"
#include "platform/BandModel.h"

#include <QWidget>

#include <QVariant>
#include <cmath>

namespace BandTexts {
namespace {

// The value of a text that is a number as a whole (blanks around allowed).
bool numeric(const QVariant& v, double& out)
{
    if (!v.isValid() || v.isNull())
        return false;
    bool ok = false;
    out = v.toString().trimmed().toDouble(&ok);
    return ok && std::isfinite(out);
}

// A value read as a whole number; 0 when it is no number.
long wholeNumber(const QVariant& v)
{
    double d = 0;
    if (!numeric(v, d) || std::fabs(d) > 2147483647.0)
        return 0;
    return std::lround(d);
}

QString textOf(double id)
{
    return GetResString(int(std::lround(id)));
}

} // namespace

void localizeBandTool(BandTool& s)
{
    if (const long n = wholeNumber(s.tagVariant()); n > 0) {
        s.setCaption(GetResString(int(n)));
        s.setText(s.caption());
    }
    if (double m = 0; numeric(s.toolTipText(), m))
        s.setToolTipText(textOf(m));
}

void localize(BandModel& ab)
{
    // Masters first: their changes pass to every instance, which the band
    // step then gives its own texts.
    for (BandTool* t : ab.Tools()) {
        if (double c = 0; numeric(t->category(), c))
            t->setCategory(textOf(c));
        if (const long n = wholeNumber(t->tagVariant()); n > 0) {
            t->setCaption(GetResString(int(n)));
            t->setText(t->caption());
        }
        if (const long m = wholeNumber(t->toolTipText()); m > 0) {
            t->setCaption(GetResString(int(m)));
            t->setText(t->caption());
        }
        for (BandTool* s : t->Tools())
            localizeBandTool(*s);
    }
    // Child bands are bands of the control as well.
    QList<Band*> bands(ab.Bands().items().begin(), ab.Bands().items().end());
    for (int i = 0; i < bands.size(); ++i) {
        Band* b = bands.at(i);
        if (const long n = wholeNumber(b->tagVariant()); n > 0) {
            b->setCaption(GetResString(int(n)));
            b->setText(b->caption());
        }
        for (BandTool* s : b->Tools())
            localizeBandTool(*s);
        for (Band* c : b->ChildBands())
            bands.append(c);
    }
    ab.RecalcLayout();
}

void LoadresStringsAB(BandModel& ab)
{
    for (int i = 0; i < BandModel::InterfaceStringCount - 1; ++i)
        ab.setInterfaceString(i, GetResString(332 + i));
    ab.setInterfaceString(BandModel::InterfaceStringCount - 1, GetResString(331));
}

} // namespace BandTexts
