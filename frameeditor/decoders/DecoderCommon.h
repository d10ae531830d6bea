#pragma once

#include "frameeditor/model/EditorModel.h"
#include "frameeditor/model/EditorSession.h"
#include "frameeditor/model/FrameButton.h"

#include <QStringList>

// One decoding of a button's two frame texts into the editor model: what
// every family decoder shares. Each family decoder is a unit of its own
// (DecodeIlluminazione.cpp, DecodeScenari.cpp, ...), beside the dispatcher
// (DecodeOpen.cpp); the lighting destination rule is LightingWhere.cpp.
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
    // A field read as a whole number and selected in the list; a field that
    // is no number falls back like a code that no entry carries.
    bool selectField(ComboBox& list, const QString& field);
    // For the forms that send one frame: true when the button has no upper
    // frame; otherwise the custom fallback (the tab would drop it on OK).
    bool noUpper();
    // The destination of the lighting and automation frames, in all its
    // forms (general, room, group, point; alone or with level and interface).
    bool lightingWhere(const QString& where);
    // The upper frame of a double form: four fields, the lower frame's WHO
    // and destination. Anything else is not this button's pair.
    bool pairsWithUpper() const;
    // A family of one command frame "*WHO*WHAT*WHERE" with one of the given
    // WHATs and a destination list read from the WHERE without its "#":
    // the load control and thermoregulation tabs.
    void oneCommand(FrameEditorModel::Tab tab, const QStringList& commands);
    // The regulation and cyclic boxes of the lighting types from the flags.
    void regulation(bool crossed = false);
    // The slider options of the lighting dimmer types from the button.
    void slider();
    // A delay in seconds as minutes and seconds in two boxes.
    void delayInto(qint32 seconds, NumBox& minutes, NumBox& secondsBox);
};

// True when s is the plain decimal text of a number from lo to hi (no sign,
// blank or leading zero).
bool isNumberText(const QString& s, int lo, int hi);

// The family decoders; each ends in the custom fallback for what it does
// not recognise.
void DecodeIlluminazione(Decoding& d);
void DecodeAutomazione(Decoding& d);
void DecodeScenari(Decoding& d);
void DecodeScenariPlus(Decoding& d);
void DecodeVideocontrollo(Decoding& d);
void DecodeCarichi(Decoding& d);
void DecodeTermoregolazione(Decoding& d);
void DecodeDiffusione(Decoding& d);
