#include "app/ValueLists.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "platform/ShownText.h"
#include "platform/TextNumber.h"

#include <initializer_list>

ValueList::ValueList(int first, int last) : m_first(first)
{
    for (int i = first; i <= last; ++i)
        m_texts << QString();
}

QString ValueList::at(int position) const
{
    return contains(position) ? m_texts[position - m_first] : QString();
}

void ValueList::set(int position, const QString& text)
{
    if (contains(position))
        m_texts[position - m_first] = text;
}

QList<QPair<QString, int>> ValueList::entries() const
{
    QList<QPair<QString, int>> out;
    for (int i = 0; i < m_texts.size(); ++i)
        if (!m_texts[i].isEmpty())
            out.append({m_texts[i], m_first + i});
    return out;
}

namespace {

// A run of positions taking consecutive text ids.
struct Run
{
    int position;
    int firstId;
    int count = 1;
};

void fill(std::initializer_list<ValueList*> lists, int first, int last, std::initializer_list<Run> runs)
{
    ValueList l(first, last);
    for (const Run& r : runs)
        for (int k = 0; k < r.count; ++k)
            l.set(r.position + k, GetResString(r.firstId + k));
    for (ValueList* target : lists)
        *target = l;
}

} // namespace

void LoadresStringsGen()
{
    ValueLists& v = gl().valueLists;
    fill({&v.glYesNoList}, 0, 1, {{0, 640, 2}});
    fill({&v.glAlignList}, 0, 2, {{0, 642, 3}});
    fill({&v.glPictureChoiceList}, 0, 1, {{0, 645, 2}});
    fill({&v.glPictureSizeList}, 1, 4, {{1, 663, 4}});
    fill({&v.glAreaList9, &v.glDigitList}, 0, 9, {{0, 692, 10}});
    fill({&v.glAreaList10, &v.glAmbientList}, 0, 10, {{0, 692, 10}, {10, 1824}});
    fill({&v.glPointList15, &v.glLightPointList, &v.glPLValueList}, 0, 15,
         {{0, 702, 10}, {10, 1824}, {11, 1830}, {12, 1826, 4}});
    fill({&v.glActModeList, &v.glMValueList}, 0, 15, {{0, 712}, {15, 713}});
    fill({&v.glCmdAreaList}, 0, 15, {{0, 724, 10}, {12, 736, 4}});
    fill({&v.glCmdModeList}, 0, 15, {{0, 740, 9}, {9, 1271}, {10, 750, 6}});
    fill({&v.glCmdAuxList}, 0, 9, {{0, 756, 10}});
    fill({&v.glCmdSpeList}, 0, 4, {{0, 766, 5}});
    fill({&v.glAttModeList}, 0, 2, {{0, 771, 2}, {2, 1665}});
    fill({&v.glRefreshList, &v.glRefreshPeriodList, &v.glRefreshValueList}, 0, 8, {{0, 794, 9}});
    fill({&v.glDelayList, &v.glCameraIntervalList}, 0, 7, {{0, 803, 8}});
    fill({&v.glAppearanceList}, -1, 7, {{-1, 1270}, {0, 1247, 5}, {7, 1252}});
    fill({&v.glCaptionEffectList}, 0, 3, {{0, 1256, 4}});
    fill({&v.glCaptionAlignList, &v.glPositionList}, 0, 8, {{0, 1260, 9}});
    fill({&v.glSliderPosList}, 0, 1, {{0, 1447, 2}});
    fill({&v.glSlaList, &v.glProbeModeList}, 0, 1, {{0, 1295, 2}});
    fill({&v.glZoneList8, &v.glProbeSlaveList}, 0, 8, {{0, 1297, 9}});
    fill({&v.glSourceList}, 1, 9, {{1, 1309, 9}});
    fill({&v.glSourceKindList, &v.glSourceInputList}, 1, 2, {{1, 1319}, {2, 1318}});

    // Entry 0 is the only text; every other entry is the number itself.
    ValueList g(0, 255);
    g.set(0, GetResString(714));
    for (int i = 1; i <= 255; ++i)
        g.set(i, QString::number(i));
    v.glGValueList = g;

    static const struct { const char* key; int label; int description; } layers[7] = {
        {"Comune", 773, 787},         {"Automazione", 774, 788}, {"Antifurto", 775, 789},
        {"Videocontrollo", 776, 790}, {"Carichi", 777, 791},     {"Termoregolazione", 778, 792},
        {"DiffusioneSonora", 1289, 1290},
    };
    for (int i = 0; i < 7; ++i)
        v.glLayerTable[size_t(i)] = {QString::fromLatin1(layers[i].key), GetResString(layers[i].label),
                                     GetResString(layers[i].description), false};
}

void LoadPageNames(const QList<QPair<QString, QString>>& sheetNodes)
{
    QStringList& names = gl().valueLists.glPageNames;
    names = QStringList{GetResString(1543)};
    for (const auto& [key, tag] : sheetNodes) {
        if (key.toUpper() == QLatin1String("ROOT"))
            continue;
        // Sheet slots start at 1; index 0 keeps "none", and a tag that is no
        // slot number cannot grow the table without bound.
        const int index = TextNumber::leadingInt(tag, 0);
        if (index < 1 || index > 10000)
            continue;
        while (names.size() <= index)
            names << QString();
        names[index] = ShownText::name(key);
    }
}
