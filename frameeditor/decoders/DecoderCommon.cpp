#include "frameeditor/decoders/DecoderCommon.h"

#include "frameeditor/model/FrameText.h"

Decoding::Decoding(FrameEditorModel& model, const PendingValues& pending, const LoadedButton& b)
    : m(model), pv(pending), button(b), dwn(b.OPENCMDdwn), up(b.OPENCMDUp),
      upStripped(FrameText::stripClosings(b.OPENCMDUp)), f(FrameText::fields(b.OPENCMDdwn)),
      uf(FrameText::fields(b.OPENCMDUp))
{
}

void Decoding::commonStart()
{
    m.setCheck(m.chkSegui, 0);
    m.setCheck(m.chkViewSlider, 0);
    m.setOption(m.optPosSlider, 0);
}

bool Decoding::fallBack()
{
    m.selectTab(FrameEditorModel::Tab::Custom);
    m.txtOPEN = FrameText::formatOpenMultiLine(dwn);
    m.kept.active = true;
    m.kept.dwn = dwn;
    m.kept.up = up;
    m.kept.values = pv;
    return false;
}

bool Decoding::select(ComboBox& list, qint32 code)
{
    if (m.SelectComboByItemData(list, code) < 0)
        return fallBack();
    return true;
}

bool Decoding::open(FrameEditorModel::Tab tab, int type)
{
    if (!m.selectTab(tab))
        return fallBack();
    m.setTipoPuls(type);
    return true;
}
