// The destination of the lighting and automation frames shown back in the
// destination kind, its entry, the bus level and the interface: the eight
// forms the builder writes (general, room, group and point, each alone on
// the private riser or with a level and an interface); anything else falls
// back to the custom tab.
#include "frameeditor/decoders/DecoderCommon.h"

#include "frameeditor/model/FrameText.h"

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
