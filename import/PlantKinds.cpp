/*
 * Flattens the import rows of all registered element kinds into one table ordered by kind number,
 * and finds kinds and catalogue articles in such tables. Each table is built on first use and
 * never changed afterwards, so pointers into it stay valid. Lookup by number also asks the element
 * factory, so a row can stand in the table and still not be found.
 */
#include "import/PlantKinds.h"

#include "app/Texts.h"
#include "kinds/ElementKinds.h"
#include "page/ElementFactory.h"

#include <algorithm>

namespace PlantImport {

const std::vector<PlantKind>& plantKinds()
{
    // The rows of every kind a document can name, by their kind numbers.
    static const std::vector<PlantKind> table = [] {
        std::vector<PlantKind> out;
        for (const ElementKind* k : programKinds())
            for (const KindImport& i : k->imports) {
                // Filled by position: the values must follow the order of PlantKind's fields.
                PlantKind p{i.code,
                            k->array,
                            i.nameTextId,
                            i.variantTextId,
                            AddressForm(i.address),
                            i.numberMember,
                            i.attMode,
                            i.subCode,
                            kindWords(i.labelMembers),
                            i.labelMaximum,
                            {}};
                for (const KindImport::Preset& preset : i.presets)
                    p.presets.append({preset.member, preset.value});
                p.sheet = k;
                out.push_back(std::move(p));
            }
        // Stable, so rows that share a code keep their registration order.
        std::stable_sort(out.begin(), out.end(),
                         [](const PlantKind& a, const PlantKind& b) { return a.code < b.code; });
        return out;
    }();
    return table;
}

const PlantKind* plantKind(int code)
{
    // The first row with the code decides; if its array cannot be made the answer is nullptr,
    // without a look at later rows.
    for (const PlantKind& k : plantKinds())
        if (k.code == code)
            return sheetKind(k) && elementCreator(QLatin1String(k.array)) ? &k : nullptr;
    return nullptr;
}

const ElementKind* sheetKind(const PlantKind& kind)
{
    return kind.sheet;
}

QString kindName(const PlantKind& kind)
{
    QString name = GetResString(kind.nameTextId);
    if (kind.variantTextId)
        name += QLatin1Char(' ') + GetResString(kind.variantTextId);
    return name;
}

const std::vector<Article>& articles()
{
    static const std::vector<Article> table = {
        {"LIGHT-SW", 1}, {"LIGHT-DIM", 2},     {"SHUTTER", 3},      {"BUTTON", 4},
        {"LOAD", 5},     {"CAMERA", 6},        {"ALARM-UNIT", 7},   {"CONTACT", 9},
        {"GATEWAY", 10}, {"LIGHT-SENSOR", 11}, {"THERMO-UNIT", 12}, {"ZONE-PROBE", 13},
    };
    return table;
}

const Article* article(const QString& code)
{
    // "light-dim" matches LIGHT-DIM and so gives kind 2.
    for (const Article& a : articles())
        if (code.compare(QLatin1String(a.code), Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

} // namespace PlantImport
