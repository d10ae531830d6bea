#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>

// A value list: texts of the language pack in use by position, the position
// being the value of the choice it offers. Positions run from first() to
// last(); a position the fill leaves out, or one outside the list, reads as
// the empty text.
class ValueList
{
public:
    ValueList() = default;
    ValueList(int first, int last);

    int first() const { return m_first; }
    int last() const { return m_first + int(m_texts.size()) - 1; }
    int count() const { return int(m_texts.size()); }
    bool contains(int position) const { return position >= first() && position <= last(); }
    QString at(int position) const;
    void set(int position, const QString& text);
    // (text, position) of each position that holds a text, in order.
    QList<QPair<QString, int>> entries() const;

private:
    int m_first = 0;
    QStringList m_texts;
};

// One of the seven layers of every project.
struct LayerRecord
{
    QString Key;         // fixed, the same in every language
    QString Label;       // short name
    QString Description; // longer name, offered as the layer choice
    bool Visible = false;
};

// The localised value lists and tables filled once when the main window
// loads. Several names stand for the same list because different windows
// know it by different names; each holds its own copy.
struct ValueLists
{
    ValueList glYesNoList;                     // 0..1
    ValueList glAlignList;                     // 0..2
    ValueList glPictureChoiceList;             // 0..1
    ValueList glPictureSizeList;               // 1..4
    ValueList glAreaList9, glDigitList;        // 0..9
    ValueList glAreaList10, glAmbientList;     // 0..10
    ValueList glPointList15, glLightPointList, glPLValueList; // 0..15
    ValueList glActModeList, glMValueList;     // 0..15, only 0 and 15 hold a text
    ValueList glGValueList;                    // 0..255
    ValueList glCmdAreaList;                   // 0..15
    ValueList glCmdModeList;                   // 0..15
    ValueList glCmdAuxList;                    // 0..9
    ValueList glCmdSpeList;                    // 0..4
    ValueList glAttModeList;                   // 0..2
    ValueList glRefreshList, glRefreshPeriodList, glRefreshValueList; // 0..8
    ValueList glDelayList, glCameraIntervalList;  // 0..7
    // -1..7: the positions are the stored button styles (-1 "Texture",
    // 0 "3D" ... 7 "Office 2003 (blurred)"; 5 and 6 empty).
    ValueList glAppearanceList;
    ValueList glCaptionEffectList;             // 0..3
    ValueList glCaptionAlignList, glPositionList; // 0..8
    ValueList glSliderPosList;                 // 0..1
    ValueList glSlaList, glProbeModeList;      // 0..1
    ValueList glZoneList8, glProbeSlaveList;   // 0..8
    // 1..9 and 1..2: the positions are the stored channel and source kind.
    ValueList glSourceList;
    ValueList glSourceKindList, glSourceInputList;

    std::array<LayerRecord, 7> glLayerTable;
    // Sheet names by sheet slot; index 0 holds text 1543 ("none").
    QStringList glPageNames;
};

// Fills every value list and the layer table from the language pack in use
// (the layers start hidden).
void LoadresStringsGen();

// Rebuilds glPageNames from the nodes of the sheet tree, given in tree order
// as (key, tag): every node but the root stores its key at the index its tag
// gives, the table growing as needed.
void LoadPageNames(const QList<QPair<QString, QString>>& sheetNodes);
