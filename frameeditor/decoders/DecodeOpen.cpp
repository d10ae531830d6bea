/*
 * Carries a loaded button into the editor. LoadConfig copies the flags into the session's pending
 * values, then DecodeOpen picks one family decoder by the second field of the lower frame. The
 * decoders share one Decoding object, which holds both frames already split into fields. A frame
 * that no decoder takes ends in fallBack, on the custom tab.
 */
#include "frameeditor/decoders/DecodeOpen.h"

#include "frameeditor/decoders/DecoderCommon.h"

using Tab = FrameEditorModel::Tab;

void LoadConfig(FrameEditorModel& model, EditorSession& session, const LoadedButton& b)
{
    PendingValues& p = session.pending;
    p.IsCiclicoDWN = b.IsCiclicoDWN;
    p.IsCiclicoUP = b.IsCiclicoUP;
    p.ISPULLDWN = b.ISPULLDWN;
    p.ISPULLUP = b.ISPULLUP;
    p.DelayActionDWN = b.DelayActionDWN;
    p.DelayActionUP = b.DelayActionUP;
    p.Param1 = b.Param1;
    p.Param2 = b.Param2;
    p.EnableRegDWN = b.EnableRegDWN ? -1 : 0;
    p.EnableRegUP = b.EnableRegUP ? -1 : 0;
    DecodeOpen(model, p, b);
}

void DecodeOpen(FrameEditorModel& model, const PendingValues& pending, const LoadedButton& button)
{
    // Drops what an earlier fallback kept, so kept.active is set afterwards only if this button
    // falls back too.
    model.kept = {};
    Decoding d(model, pending, button);
    d.commonStart();
    // A sequence of frames, and a text without fields, stay plain text.
    if (d.dwn.split(QStringLiteral("##")).size() >= 3 || d.f.size() < 2) {
        d.fallBack();
        return;
    }
    // Safe to index: the size test above has already sent shorter field lists away.
    const QString& who = d.f[1];
    if (who == QLatin1String("6"))
        DecodeVideocontrollo(d);
    else if (who == QLatin1String("3"))
        DecodeCarichi(d);
    else if (who == QLatin1String("4"))
        DecodeTermoregolazione(d);
    else if (who == QLatin1String("0") || who == QLatin1String("15"))
        DecodeScenari(d);
    else if (who == QLatin1String("1") || who == QLatin1String("#1"))
        DecodeIlluminazione(d);
    else if (who == QLatin1String("2"))
        DecodeAutomazione(d);
    else if (who == QLatin1String("16") || who == QLatin1String("#16"))
        DecodeDiffusione(d);
    else if (who == QLatin1String("25") && model.hasTab(Tab::ScenariPlus))
        DecodeScenariPlus(d);
    else
        d.fallBack();
}
