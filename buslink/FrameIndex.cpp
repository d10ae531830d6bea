#include "buslink/FrameIndex.h"

#include "buslink/WhereAddress.h"
#include "platform/TextNumber.h"

#include <algorithm>
#include <cmath>

FrameInterest& FrameInterest::anyWhere(const QString& who)
{
    m_anyWhere.append(who);
    return *this;
}

FrameInterest& FrameInterest::where(const QString& who, const QString& where)
{
    m_keys.append({who, FrameIndex::whereKey(where)});
    return *this;
}

FrameInterest& FrameInterest::onBus(int level, int iface)
{
    m_busExact = true;
    m_level = level;
    m_iface = iface;
    return *this;
}

namespace {

bool keptAsWritten(const QString& a)
{
    if (a == QLatin1String("0") || a == QLatin1String("00") || a == QLatin1String("100"))
        return true;
    return a.size() == 1 && a.at(0) >= QLatin1Char('1') && a.at(0) <= QLatin1Char('9');
}

// Appends `holder` unless it is the last one there (holders come in order).
void addOnce(std::vector<int>& holders, int holder)
{
    if (holders.empty() || holders.back() != holder)
        holders.push_back(holder);
}

} // namespace

namespace {

QString keyOfAddress(const QString& a);

} // namespace

QString FrameIndex::whereKey(const QString& where)
{
    return keyOfAddress(WhereAddress::parse(where).address);
}

QString FrameIndex::localKey(const QString& key, int iface)
{
    return key + QLatin1Char('@') + QString::number(iface);
}

namespace {

QString keyOfAddress(const QString& a)
{
    if (a.startsWith(QLatin1Char('#'))) {
        // A group is compared by its number without any "#", looked up in a
        // "|3|12|" list: whatever the text, a list holding it holds its
        // first number between bars.
        QString number = a;
        number.remove(QLatin1Char('#'));
        for (QStringView part : QStringView(number).split(QLatin1Char('|')))
            if (!part.isEmpty())
                return QLatin1Char('#') + part.toString();
        return QStringLiteral("#");
    }
    if (keptAsWritten(a))
        return a;
    // A point of ambient 10 is compared by its numeric value.
    bool ok = false;
    const double n = TextNumber::leadingNumber(a, &ok);
    if (!ok)
        return a;
    // A whole number is written as its digits, as the general form below
    // would write it, without the cost of writing a double.
    if (n == std::trunc(n) && std::fabs(n) < 1e15)
        return QLatin1Char('=') + QString::number(qint64(n));
    return QLatin1Char('=') + QString::number(n + 0.0, 'g', 17);
}

} // namespace

QString FrameIndex::whereOf(const BusFrame& frame)
{
    return frame.who().startsWith(QLatin1Char('#')) ? frame.field(2) : frame.field(3);
}

void FrameIndex::add(int holder, const FrameInterest& interest)
{
    switch (interest.kind()) {
    case FrameInterest::Kind::EveryText:
        m_everything.emplace_back(holder, true);
        return;
    case FrameInterest::Kind::EveryFrame:
        m_everything.emplace_back(holder, false);
        return;
    case FrameInterest::Kind::Addressed:
        break;
    }
    for (const QString& who : interest.anyWhereWhos())
        addOnce(m_byWho[who].anyWhere, holder);
    const bool exact = interest.busExact();
    if (m_busExact.size() <= std::size_t(holder))
        m_busExact.resize(std::size_t(holder) + 1, false);
    m_busExact[std::size_t(holder)] = exact;
    const bool local = exact && interest.busLevel() == 4;
    for (const auto& [who, key] : interest.keys()) {
        WhoHolders& h = m_byWho[who];
        // Without extension, a holder on a local bus takes only the general
        // address and groups.
        if (!local || key == QLatin1String("0") || key.startsWith(QLatin1Char('#')))
            addOnce(h.byWhere[key], holder);
        if (local) {
            addOnce(h.localByWhere[localKey(key, interest.busIface())], holder);
            addOnce(h.localAnyIface[key], holder);
        }
    }
}

void FrameIndex::route(const QVector<BusFrame>& frames, std::vector<Delivery>& out,
                       std::vector<int>& frameList) const
{
    out.clear();
    frameList.clear();
    // (holder, frame) pairs of the addressed holders; a text holds a few
    // frames and each reaches a few holders.
    thread_local std::vector<std::pair<int, int>> hits;
    hits.clear();
    if (!m_byWho.isEmpty()) {
        for (int i = 0; i < frames.size(); ++i) {
            const auto who = m_byWho.constFind(frames[i].who());
            if (who == m_byWho.constEnd())
                continue;
            for (int h : who->anyWhere)
                hits.emplace_back(h, i);
            if (who->byWhere.isEmpty() && who->localByWhere.isEmpty())
                continue;
            const WhereAddress w = WhereAddress::parse(whereOf(frames[i]));
            const QString key = keyOfAddress(w.address);
            const auto take = [&](const QHash<QString, std::vector<int>>& map, const QString& k,
                                  bool skipExact) {
                const auto at = map.constFind(k);
                if (at == map.constEnd())
                    return;
                for (int h : *at)
                    if (!skipExact || !m_busExact[std::size_t(h)])
                        hits.emplace_back(h, i);
            };
            if (w.level == 4) {
                // A frame of one local bus: the holders that name their bus
                // take it only on that bus and interface.
                take(who->byWhere, key, true);
                take(who->localByWhere, localKey(key, w.iface), false);
            } else {
                take(who->byWhere, key, false);
                // Frames of the other buses reach every holder.
                if (w.level != 0)
                    take(who->localAnyIface, key, false);
            }
        }
        std::sort(hits.begin(), hits.end());
        hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
    }
    const int frameCount = int(frames.size());
    std::size_t e = 0, k = 0;
    while (e < m_everything.size() || k < hits.size()) {
        if (k == hits.size() ||
            (e < m_everything.size() && m_everything[e].first < hits[k].first)) {
            const auto [holder, raw] = m_everything[e++];
            if (raw || frameCount > 0)
                out.push_back({holder, 0, -1});
            continue;
        }
        const int holder = hits[k].first;
        const int first = int(frameList.size());
        for (; k < hits.size() && hits[k].first == holder; ++k)
            frameList.push_back(hits[k].second);
        int count = int(frameList.size()) - first;
        if (count == frameCount) {
            frameList.resize(std::size_t(first));
            count = -1;
        }
        out.push_back({holder, first, count});
    }
}
