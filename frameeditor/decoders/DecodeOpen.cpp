#include "frameeditor/decoders/DecodeOpen.h"

#include "frameeditor/decoders/DecoderCommon.h"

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
    Decoding d(model, pending, button);
    d.commonStart();
    d.fallBack();
}
