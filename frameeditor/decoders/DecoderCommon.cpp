/*
 * Implements the steps the family decoders share, on top of the editor model. Each step that can
 * fail switches to the custom tab itself and returns false, so decoders chain steps with && and
 * simply stop at the first failure. The model, pending values and button are held by reference and
 * must outlive the Decoding.
 */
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
    m.kept.button = button;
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
    // The type follows the tab because entering another tab resets the type to 0.
    m.setTipoPuls(type);
    return true;
}

bool Decoding::selectField(ComboBox& list, const QString& field)
{
    const std::optional<qint32> code = FrameText::toInt32(field);
    if (!code)
        return fallBack();
    return select(list, *code);
}

bool Decoding::noUpper()
{
    if (!upStripped.isEmpty())
        return fallBack();
    return true;
}

void Decoding::regulation(bool crossed)
{
    // Crossed is for the double lighting form, where cmbCmdDWN shows the upper frame. The lighting
    // decoders call this after selecting the commands, since cmbCmdDWN_Click can untick chkRegDWN.
    CheckBox& lowerBox = crossed ? m.chkRegUP : m.chkRegDWN;
    CheckBox& upperBox = crossed ? m.chkRegDWN : m.chkRegUP;
    if (pv.EnableRegDWN != 0) {
        m.setCheck(lowerBox, 1);
        m.chkCycle.enabled = false;
    } else {
        m.chkCycle.enabled = true;
    }
    if (pv.EnableRegUP != 0)
        m.setCheck(upperBox, 1);
}

void Decoding::slider()
{
    if (button.SeguiDimmer)
        m.setCheck(m.chkSegui, 1);
    if (button.VediSlider)
        m.setCheck(m.chkViewSlider, 1);
    m.setOption(m.optPosSlider, button.SliderPos); // another value names no option
}

void Decoding::delayInto(qint32 seconds, NumBox& minutes, NumBox& secondsBox)
{
    // 125 seconds become 2 and 5. The delay boxes go up to 5 minutes and 59 seconds, that is 359
    // seconds.
    const qint32 mins = seconds / 60;
    m.setBoxText(minutes, QString::number(mins));
    m.setBoxText(secondsBox, QString::number(seconds - 60 * mins));
}

bool Decoding::pairsWithUpper() const
{
    // The upper size is tested before its fields are read; the caller must already know that the
    // lower frame has four fields.
    return uf.size() == 4 && uf[1] == f[1] && uf[3] == f[3];
}

void Decoding::oneCommand(FrameEditorModel::Tab tab, const QStringList& commands)
{
    commonStart();
    if (f.size() != 4 || !commands.contains(f[2]) || !noUpper())
        return void(fallBack());
    if (!open(tab, 0) || !selectField(m.cmbCmdDWN, f[2]))
        return;
    QString where = f[3];
    where.remove(QLatin1Char('#'));
    selectField(m.cmbDest, where);
}

bool isNumberText(const QString& s, int lo, int hi)
{
    // Comparing with the printed number is what refuses "05" or "+5", which a numeric conversion
    // could accept.
    for (int n = lo; n <= hi; ++n)
        if (s == QString::number(n))
            return true;
    return false;
}
