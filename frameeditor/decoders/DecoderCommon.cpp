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

bool Decoding::lightingWhere(const QString& w)
{
    const QStringList pieces = w.split(QLatin1Char('#'));
    // The level of a form with level and interface: only the local bus.
    auto levelOk = [](const QString& piece) {
        const std::optional<qint32> level = FrameText::toInt32(piece);
        return level && *level != 3;
    };
    auto levelAndInterface = [this](const QString& level, const QString& iface) {
        return selectField(m.cmbLev, level) && selectField(m.cmbInterf, iface);
    };
    if (w.startsWith(QLatin1Char('#'))) {
        if (pieces.size() <= 2) {
            QString group = w;
            group.remove(QLatin1Char('#'));
            return select(m.cmbDest, 2) && selectField(m.cmbDestPar, group) && select(m.cmbLev, 3);
        }
        if (pieces.size() != 4 || !levelOk(pieces[2]))
            return fallBack();
        return select(m.cmbDest, 2) && selectField(m.cmbDestPar, pieces[1]) &&
               levelAndInterface(pieces[2], pieces[3]);
    }
    const QString& head = pieces[0];
    if (pieces.size() != 1 && (pieces.size() != 3 || !levelOk(pieces[1])))
        return fallBack();
    const bool alone = pieces.size() == 1;
    auto tail = [&]() {
        return alone ? select(m.cmbLev, 3) : levelAndInterface(pieces[1], pieces[2]);
    };
    if (head == QLatin1String("0"))
        return select(m.cmbDest, 0) && tail();
    static const QStringList rooms{"1", "2", "3", "4", "5", "6", "7", "8", "9", "100", "00"};
    if (rooms.contains(head))
        return select(m.cmbDest, 1) && selectField(m.cmbDestPar, head) && tail();
    const std::optional<qint32> point = FrameText::strToPunto(head);
    if (!point)
        return fallBack();
    return select(m.cmbDest, 3) && select(m.cmbDestPar, *point) && tail();
}

void Decoding::regulation(bool crossed)
{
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
    const qint32 mins = seconds / 60;
    m.setBoxText(minutes, QString::number(mins));
    m.setBoxText(secondsBox, QString::number(seconds - 60 * mins));
}
