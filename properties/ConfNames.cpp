/*
 * Maps a position from 0 to 15 to a configurator name. The kind selects one of four fixed tables,
 * and a null entry or an unknown kind both end as a missing name, which strip turns into an empty
 * text.
 */
#include "properties/ConfNames.h"

#include <array>

namespace {

using NameRow = std::array<const char*, 16>;

// Positions 0 to 15 of each kind; nullptr: the position has no name.
constexpr NameRow kArea = {"Conf_0",   "Conf_1",  "Conf_2",   "Conf_3",  "Conf_4",  "Conf_5",
                           "Conf_6",   "Conf_7",  "Conf_8",   "Conf_9",  "Conf_10", "Conf_OFF",
                           "Conf_GEN", "Conf_GR", "Conf_AMB", "Conf_AUX"};
constexpr NameRow kPlain = {"Conf_0",  "Conf_1",  "Conf_2",  "Conf_3", "Conf_4",  "Conf_5",
                            "Conf_6",  "Conf_7",  "Conf_8",  "Conf_9", "Conf_10", "Conf_11",
                            "Conf_12", "Conf_13", "Conf_14", "Conf_15"};
// The same position differs by kind: 11 is "Conf_OFF" here and in kArea, but "Conf_11" in kPlain.
constexpr NameRow kMode = {"nessuno",    "Conf_1",       "Conf_2",   "Conf_3",
                           "Conf_4",     "Conf_5",       "Conf_6",   "Conf_7",
                           "Conf_8",     "Conf_OI",      "Conf_ON",  "Conf_OFF",
                           "Conf_SUGIU", "Conf_SUGIU_M", "Conf_AMB", "Conf_PUL"};
// Named only up to position 9; the null entries keep the row at 16, so the range test in
// ConfIndexToName fits all four tables.
constexpr NameRow kGroup = {"nessuno", "Conf_1", "Conf_2", "Conf_3", "Conf_4", "Conf_5",
                            "Conf_6",  "Conf_7", "Conf_8", "Conf_9", nullptr,  nullptr,
                            nullptr,   nullptr,  nullptr,  nullptr};

const NameRow* rowOf(const QString& kind)
{
    if (kind == QLatin1String("A"))
        return &kArea;
    if (kind == QLatin1String("PL") || kind == QLatin1String("SPE") || kind == QLatin1String("AUX"))
        return &kPlain;
    if (kind == QLatin1String("M"))
        return &kMode;
    if (kind == QLatin1String("G"))
        return &kGroup;
    return nullptr;
}

} // namespace

std::optional<QString> ConfIndexToName(int position, const QString& kind, bool strip)
{
    const NameRow* row = rowOf(kind);
    const char* name = nullptr;
    // The range is tested before the cast, since a negative position would become a huge index.
    if (row && position >= 0 && position < int(row->size()))
        name = (*row)[size_t(position)];
    if (!name)
        return strip ? std::optional<QString>(QString()) : std::nullopt;
    QString text = QString::fromLatin1(name);
    // "Conf_SUGIU_M" becomes "SUGIU_M", while "nessuno" has no prefix and stays as it is.
    if (strip)
        text.remove(QStringLiteral("Conf_"));
    return text;
}
