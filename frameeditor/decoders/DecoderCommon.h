#pragma once

#include "frameeditor/model/EditorModel.h"
#include "frameeditor/model/EditorSession.h"
#include "frameeditor/model/FrameButton.h"

#include <QStringList>

// One decoding of a button's two frame texts into the editor model: what
// every family decoder shares.
class Decoding
{
public:
    Decoding(FrameEditorModel& model, const PendingValues& pending, const LoadedButton& button);

    FrameEditorModel& m;
    const PendingValues& pv;
    const LoadedButton& button;
    const QString dwn;        // the lower text as stored
    const QString up;         // the upper text as stored
    const QString upStripped; // the upper text without its "##"
    const QStringList f;      // the lower field list
    const QStringList uf;     // the upper field list

    // The slider options unticked and over the push button.
    void commonStart();
    // The custom tab showing the lower text; the button's frames and flags are
    // kept for a confirmation that leaves the text unchanged. Always false,
    // so that a decoder can end with "return fallBack();".
    bool fallBack();
    // Selects the code in the list; false (and the custom fallback) when the
    // list holds no such entry.
    bool select(ComboBox& list, qint32 code);
    // Selects the tab and then the push-button type.
    bool open(FrameEditorModel::Tab tab, int type);
};
