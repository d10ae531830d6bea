#include "validation/ProjectCheck.h"

#include "app/AppState.h"
#include "app/Limits.h"
#include "app/Texts.h"
#include "platform/ShownText.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <unordered_map>

namespace {

// The detail of a password finding: that the widget has a password, never
// the password itself (the report is shown at every start of monitoring).
QString passwordDetail(const QString& pwd)
{
    return GetResString(458) + (pwd.isEmpty() ? QString() : QStringLiteral("********"));
}

constexpr int kLocalNetwork = 2;
const char* const kMark = "IsMasterAllarm";

// The sheets and their arrays as the check sees them: taken once per run,
// since nothing on the sheets is added or removed while the check runs and
// the clone search walks the arrays again for every widget.
class ProjectView
{
public:
    explicit ProjectView(const RunSheets& sheets) : m_sheets(sheets)
    {
        m_slots = sheets.loadedSlots();
        for (int slot : m_slots)
            m_captions.insert(slot, ShownText::name(sheets.sheetCaption(slot)));
    }

    const QVector<int>& sheetSlotList() const { return m_slots; }
    QString caption(int slot) const { return m_captions.value(slot); }

    const QVector<RunElement>& array(int slot, const ElementKind* kind)
    {
        const QString key = QString::number(slot) + QLatin1Char('/') + kind->name();
        auto it = m_arrays.find(key);
        if (it == m_arrays.end())
            it = m_arrays.insert(key, m_sheets.arrayElements(slot, kind->name()));
        return *it;
    }
    const QVector<RunElement>& array(int slot, RunKind kind) { return array(slot, &kindOf(kind)); }

    // The clone search's groups of one kind, filled by the search itself.
    using Candidates = QVector<QPair<int, RunElement>>;
    QHash<QString, Candidates>& cloneGroups(const ElementKind* kind) { return m_groups[kind]; }

private:
    const RunSheets& m_sheets;
    QHash<const ElementKind*, QHash<QString, Candidates>> m_groups;
    QVector<int> m_slots;
    QHash<int, QString> m_captions;
    QHash<QString, QVector<RunElement>> m_arrays;
};

// The gateway a widget talks to.
struct Gateway
{
    QString ip, pwd;
    int mode = 0, system = 0;
};

Gateway gatewayOf(const RunElement& e)
{
    return Gateway{RunMember::text(e, "ServerIp"), RunMember::text(e, "PwdOpen"),
                   RunMember::number(e, "AddressMode"), RunMember::number(e, "SystemAddress")};
}

// Whether the widget belongs to the entry; passwordOnly tells that only the
// password keeps it out.
bool isOnWebServer(const GatewayGroup& g, const Gateway& w, bool& passwordOnly)
{
    passwordOnly = false;
    const bool rest = w.mode == 0 ? (w.ip == g.ServerIp && w.mode == g.AddressMode)
                                  : (w.mode == g.AddressMode && w.system == g.SystemAddress);
    if (!rest)
        return false;
    if (w.pwd == g.PwdOpen)
        return true;
    passwordOnly = true;
    return false;
}

// The point address of a mover, actuator or light sensor.
struct Point
{
    int a = 0, pl = 0, level = 3, iface = 0;

    QString shortKey() const { return QString::number(a) + QString::number(pl); }
    QString longKey() const
    {
        return shortKey() + QLatin1Char('$') + QString::number(level) + QLatin1Char('$') +
               QString::number(iface);
    }
    // The key a recorded widget is kept under.
    QString recordKey() const { return level == 3 ? shortKey() : longKey(); }
    // The key a checked widget is compared with; empty on other levels.
    QString checkKey() const
    {
        if (level == 3)
            return shortKey();
        return level == 4 ? longKey() : QString();
    }
    int number() const
    {
        bool ok = false;
        const qlonglong n = shortKey().toLongLong(&ok);
        return ok && n >= 1 && n <= 99 ? int(n) : 0;
    }
    QString errorText() const
    {
        return QStringLiteral("A=") + QString::number(a) + QStringLiteral(" PL=") +
               QString::number(pl);
    }
};

Point pointOf(const RunElement& e)
{
    return Point{RunMember::number(e, "Configuratore_A"), RunMember::number(e, "Configuratore_PL"),
                 RunMember::number(e, "LivelloZBL", 3), RunMember::number(e, "AddInterFaceZBL")};
}

void usePoint(GatewayGroup& g, const Point& p)
{
    if (const int n = p.number())
        g.PointUsed[n] = true;
}

// The kinds of the first pass, in the order it visits them: those it walks
// over every sheet first, then the others sheet by sheet.
QVector<const ElementKind*> checkedKinds()
{
    QVector<const ElementKind*> out;
    for (const ElementKind* k : allKinds())
        if (k->isWidget() && k->check.textId)
            out.append(k);
    std::stable_sort(out.begin(), out.end(), [](const ElementKind* a, const ElementKind* b) {
        return std::pair(!a->check.byKind, a->check.rank) <
               std::pair(!b->check.byKind, b->check.rank);
    });
    return out;
}

// What makes two widgets of one kind the same device: the kind's members,
// the gateway, and the bus level where the kind says so.
struct CloneRow
{
    const ElementKind* kind;
    QStringList same;
};

const CloneRow* cloneRow(const ElementKind* kind)
{
    static std::unordered_map<const ElementKind*, CloneRow> rows;
    if (!kind || !kind->check.cloneMembers)
        return nullptr;
    auto it = rows.find(kind);
    if (it == rows.end())
        it = rows.emplace(kind, CloneRow{kind, kindWords(kind->check.cloneMembers)}).first;
    return &it->second;
}

// What the clone search compares, as one text: two widgets of one kind have
// the same key exactly when each would be taken as the other's clone (the
// kind's members, the gateway, and the bus level rule). Empty when a member
// cannot be read: such a widget has no clone.
QString cloneKey(const CloneRow& row, const RunElement& e)
{
    QString key;
    const auto part = [&key](const QString& text) {
        key += QString::number(text.size()) + QLatin1Char(':') + text;
    };
    for (const QString& p : row.same) {
        QVariant v;
        if (!RunMember::get(e, p, v))
            return {};
        part(QString::fromLatin1(v.typeName()));
        part(v.toString());
    }
    const Gateway gw = gatewayOf(e);
    part(gw.ip);
    part(gw.pwd);
    part(QString::number(gw.mode));
    part(gw.mode != 0 ? QString::number(gw.system) : QString());
    if (row.kind->check.cloneBusLevel) {
        const int level = RunMember::number(e, "LivelloZBL", 3);
        part(QString::number(level));
        part(level == 4 ? QString::number(RunMember::number(e, "AddInterFaceZBL")) : QString());
    }
    return key;
}

bool findCloneIn(ProjectView& view, int medium, int slot, const RunElement& widget,
                 int& cloneSlot, RunElement& clone)
{
    const CloneRow* row = cloneRow(kindByArray(widget.name));
    if (!row || (row->kind->check.cloneLocalNetworkOnly && medium != kLocalNetwork))
        return false;
    // The widgets of the kind grouped by key once per run, each group in the
    // order of the walk (sheet, then index): the search then looks only at
    // the widgets that can be clones instead of at the whole project.
    auto& groups = view.cloneGroups(row->kind);
    if (groups.isEmpty()) {
        groups.insert(QString(), {}); // built, even when the kind has no widget
        for (int s : view.sheetSlotList())
            for (const RunElement& c : view.array(s, row->kind))
                if (c.index > 0)
                    if (const QString key = cloneKey(*row, c); !key.isEmpty())
                        groups[key].append({s, c});
    }
    const QString key = cloneKey(*row, widget);
    if (key.isEmpty())
        return false;
    for (const auto& [s, c] : groups.value(key)) {
        if (RunMember::number(c, kMark, 1) != 0 || (s == slot && c.index == widget.index))
            continue;
        cloneSlot = s;
        clone = c;
        return true;
    }
    return false;
}

// A rule comparing a clone with its master: the member, the level, the
// description and the detail text made from the clone.
struct CompareRule
{
    const char* member;
    int level;
    int description;
    std::function<QString(const RunElement& clone)> detail;
};

using Validity = std::function<void(int slot, const RunElement& e)>;

QString fixedText(int id) { return GetResString(id); }

std::function<QString(const RunElement&)> fixed(int id)
{
    return [id](const RunElement&) { return fixedText(id); };
}

std::function<QString(const RunElement&)> labelDetail()
{
    return [](const RunElement& c) {
        return GetResString(502) + QLatin1Char('=') +
               RunMember::text(c, "Etichetta").left(TextBounds::Caption);
    };
}

std::function<QString(const RunElement&)> notesDetail()
{
    return [](const RunElement& c) {
        const QString notes = RunMember::text(c, "TagString").left(TextBounds::Notes);
        return notes.isEmpty() ? GetResString(504) : GetResString(505) + notes;
    };
}

// prefix and the list text of the clone's value; a value outside the list
// gives no detail at all.
std::function<QString(const RunElement&)> listDetail(const char* member, QString prefix,
                                                     const ValueList ValueLists::*list)
{
    return [member, prefix, list](const RunElement& c) {
        const ValueList& l = gl().valueLists.*list;
        const int v = RunMember::number(c, member, l.first() - 1);
        return l.contains(v) ? prefix + l.at(v) : QString();
    };
}

std::function<QString(const RunElement&)> communication(int wire, int radio)
{
    return [wire, radio](const RunElement& c) {
        return GetResString(RunMember::flag(c, "MonoDirezionale") ? radio : wire);
    };
}

class Check
{
public:
    Check(const RunSheets& sheets, const std::function<int()>& medium, CheckProgress* progress,
          CheckOutcome& out)
        : m_view(sheets), m_medium(medium), m_progress(progress), m_out(out)
    {
    }

    void run()
    {
        firstPass();
        secondPass();
        if (m_out.gateways.size() > gl().glMaxServer)
            add(2, QString(), GetResString(1589), QString(), QString(), 1588, QString());
    }

private:
    QString reference(int slot, int index) const
    {
        return m_view.caption(slot) + QLatin1Char('-') + QString::number(index);
    }

    void add(int level, const QString& sheet, const QString& kind, const QString& index,
             const QString& reference, int description, const QString& detail)
    {
        m_out.findings.append(ValidationFinding{level, sheet, kind, index, reference,
                                                GetResString(description), detail});
        (level == 2 ? m_out.error : m_out.warning) = true;
    }

    void add(int level, int slot, const RunElement& e, int kindText, const QString& reference,
             int description, const QString& detail)
    {
        add(level, m_view.caption(slot), GetResString(kindText), QString::number(e.index),
            reference, description, detail);
    }

    // First pass: gateways, passwords and addresses taken by other kinds.
    void firstPass()
    {
        const QVector<const ElementKind*> kinds = checkedKinds();
        for (const ElementKind* k : kinds)
            if (k->check.byKind)
                for (int slot : m_view.sheetSlotList())
                    for (const RunElement& e : m_view.array(slot, k))
                        firstPassElement(*k, slot, e);
        for (int slot : m_view.sheetSlotList())
            for (const ElementKind* k : kinds)
                if (!k->check.byKind)
                    for (const RunElement& e : m_view.array(slot, k))
                        firstPassElement(*k, slot, e);
    }

    void firstPassElement(const ElementKind& kind, int slot, const RunElement& e)
    {
        const int kindText = kind.check.textId;
        if (kind.check.marked)
            RunMember::set(e, kMark, 0);
        if (e.index <= 0)
            return;
        if (kind.run == RunKind::PPTSTAT && RunMember::flag(e, "AllarmON") &&
            RunMember::flag(e, "AllarmOFF"))
            add(2, slot, e, kindText, QString(), 1927, QString());

        const Gateway gw = gatewayOf(e);
        GatewayTable& table = m_out.gateways;
        int entry = -1;
        bool passwordFinding = false;
        for (int i = 0; i < table.size(); ++i) {
            bool passwordOnly = false;
            if (isOnWebServer(table[i], gw, passwordOnly)) {
                entry = i;
                matchStep(kind.run, table[i], slot, e);
                break;
            }
            if (passwordOnly) {
                add(2, slot, e, kindText, QString(), 455, passwordDetail(gw.pwd));
                passwordFinding = true;
                m_passwordReported.insert(e.object);
            }
        }
        if (entry < 0 && !passwordFinding) {
            GatewayGroup g;
            g.ServerIp = gw.ip;
            g.PwdOpen = gw.pwd;
            g.AddressMode = gw.mode;
            g.SystemAddress = gw.system;
            table.append(g);
            entry = int(table.size()) - 1;
            if (kind.run == RunKind::MovimentatoreZBL30)
                recordMover(table[entry], slot, e);
        }
        if (kind.run == RunKind::AttLuciZBL30 && entry >= 0)
            recordActuator(table[entry], slot, e);
    }

    void matchStep(RunKind kind, GatewayGroup& g, int slot, const RunElement& e)
    {
        const Point p = pointOf(e);
        switch (kind) {
        case RunKind::MovimentatoreZBL30:
            recordMover(g, slot, e);
            break;
        case RunKind::AttLuciZBL30:
            if (p.level == 3)
                usePoint(g, p);
            keyCheck(g.MoverKeys, g.MoverSheets, g.MoverIndexes, g, slot, e, 460, 459);
            break;
        case RunKind::Luxmetro:
            if (p.level == 3)
                usePoint(g, p);
            keyCheck(g.MoverKeys, g.MoverSheets, g.MoverIndexes, g, slot, e, 1825, 459);
            keyCheck(g.ActuatorKeys, g.ActuatorSheets, g.ActuatorIndexes, g, slot, e, 1825, 1831);
            break;
        default:
            break;
        }
    }

    void recordMover(GatewayGroup& g, int slot, const RunElement& e)
    {
        const Point p = pointOf(e);
        if (p.a == 0 && p.pl == 0)
            return;
        if (p.level == 3)
            usePoint(g, p);
        g.MoverKeys.append(p.recordKey());
        g.MoverSheets.append(m_view.caption(slot));
        g.MoverIndexes.append(e.index);
    }

    void recordActuator(GatewayGroup& g, int slot, const RunElement& e)
    {
        const Point p = pointOf(e);
        if (p.a == 0 && p.pl == 0)
            return;
        g.ActuatorKeys.append(p.recordKey());
        g.ActuatorSheets.append(m_view.caption(slot));
        g.ActuatorIndexes.append(e.index);
        if (p.level == 3)
            usePoint(g, p);
    }

    // The widget on an address already recorded: the first holder is named.
    void keyCheck(const QStringList& keys, const QStringList& sheets, const QVector<int>& indexes,
                  const GatewayGroup& g, int slot, const RunElement& e, int kindText,
                  int description)
    {
        if (g.ServerIp.isEmpty())
            return;
        const Point p = pointOf(e);
        const QString key = p.checkKey();
        if (key.isEmpty())
            return;
        const int k = int(keys.indexOf(key));
        if (k < 0)
            return;
        add(2, slot, e, kindText, sheets[k] + QLatin1Char('-') + QString::number(indexes[k]),
            description, p.errorText());
    }

    // Second pass: masters and clones, and each widget's own settings.
    void secondPass()
    {
        for (int slot : m_view.sheetSlotList()) {
            text(466);
            cloneKind(slot, RunKind::AttLuciZBL30, 460, actuatorRules(),
                      [this](int s, const RunElement& e) { pointRules(s, e, 460); });
            cloneKind(slot, RunKind::Luxmetro, 1825, groupRules(473, 474, 475),
                      [this](int s, const RunElement& e) { pointRules(s, e, 1825); });
            cloneKind(slot, RunKind::PPTSTAT, 1921,
                      {{"AllarmOFF", 2, 467, fixed(468)}, {"AllarmON", 2, 469, fixed(470)}},
                      [this](int s, const RunElement& e) {
                          const int n = RunMember::number(e, "NumContact", -1);
                          if (n == 0)
                              add(2, s, e, 1921, QString(), 1926,
                                  GetResString(1925) + QLatin1Char('=') + QString::number(n));
                      });
            progress(30);
            text(482);
            cloneKind(slot, RunKind::MovimentatoreZBL30, 483, moverRules(),
                      [this](int s, const RunElement& e) { pointRules(s, e, 483); });
            progress(60);
            text(499);
            cloneKind(slot, RunKind::CentraleAILNK, 501, labelRules(500, 503), {});
            progress(70);
            if (m_medium() == kLocalNetwork) {
                text(506);
                cloneKind(slot, RunKind::CameraLNK, 508, labelRules(507, 509), {});
            }
            progress(80);
            if (m_medium() == kLocalNetwork) {
                text(510);
                QVector<CompareRule> rules = labelRules(511, 513);
                rules.append({"TimeRefresh", 2, 514,
                              listDetail("TimeRefresh", GetResString(515) + QLatin1Char('='),
                                         &ValueLists::glRefreshValueList)});
                cloneKind(slot, RunKind::WSData, 512, rules, {});
            }
            progress(90);
            text(516);
            cloneKind(slot, RunKind::ElettroDLNK, 518, labelRules(517, 519), {});
            text(1583);
            for (const RunElement& e : m_view.array(slot, RunKind::ComandoZBL30))
                if (e.index > 0)
                    commandRules(slot, e);
            text(1594);
            for (const RunElement& e : m_view.array(slot, RunKind::Sonda)) {
                if (e.index <= 0)
                    continue;
                QVariant za, zb;
                if (RunMember::get(e, QStringLiteral("Configuratore_ZA"), za) &&
                    RunMember::get(e, QStringLiteral("Configuratore_ZB"), zb) && za == zb &&
                    za.toInt() == 0) {
                    add(2, slot, e, 1595, QString(), 1739, GetResString(1740));
                    break;
                }
            }
            for (int id : {1596, 1598, 1600, 1602})
                text(id);
            // A kind added to the program: its masters and clones.
            for (const ElementKind* k : checkedKinds())
                if (k->run == RunKind::None && k->check.marked)
                    cloneKind(slot, k, k->check.textId, {}, {});
            progress(100);
            text(1644);
            progress(100);
        }
    }

    void text(int id)
    {
        if (m_progress)
            m_progress->setText(GetResString(id));
    }

    void progress(int value)
    {
        if (m_progress)
            m_progress->setValue(value);
    }

    static QVector<CompareRule> labelRules(int label, int notes)
    {
        return {{"Etichetta", 1, label, labelDetail()}, {"TagString", 1, notes, notesDetail()}};
    }

    static QVector<CompareRule> groupRules(int g1, int g2, int g3)
    {
        return {
            {"Configuratore_G1", 1, g1, listDetail("Configuratore_G1", QStringLiteral("G1="), &ValueLists::glGValueList)},
            {"Configuratore_G2", 1, g2, listDetail("Configuratore_G2", QStringLiteral("G2="), &ValueLists::glGValueList)},
            {"Configuratore_G3", 1, g3, listDetail("Configuratore_G3", QStringLiteral("G3="), &ValueLists::glGValueList)},
        };
    }

    static QVector<CompareRule> modeAndCommunication(int m, int comm, int wire, int radio)
    {
        return {
            {"Configuratore_M", 1, m, listDetail("Configuratore_M", QStringLiteral("M="), &ValueLists::glMValueList)},
            {"MonoDirezionale", 1, comm, communication(wire, radio)},
        };
    }

    static QVector<CompareRule> actuatorRules()
    {
        QVector<CompareRule> rules{{"AllarmOFF", 2, 467, fixed(468)},
                                   {"AllarmON", 2, 469, fixed(470)},
                                   {"AllarmGUASTO", 2, 471, fixed(472)}};
        rules += groupRules(473, 474, 475);
        rules += modeAndCommunication(476, 477, 478, 479);
        return rules;
    }

    static QVector<CompareRule> moverRules()
    {
        QVector<CompareRule> rules{{"AllarmSU", 2, 484, fixed(485)},
                                   {"AllarmGIU", 2, 486, fixed(487)},
                                   {"AllarmSTOP", 2, 488, fixed(489)},
                                   {"AllarmGUASTO", 2, 490, fixed(491)}};
        rules += groupRules(492, 493, 494);
        rules += modeAndCommunication(495, 496, 497, 498);
        return rules;
    }

    // Masters, clones and comparisons of one kind on one sheet, then each
    // widget's own rules.
    void cloneKind(int slot, RunKind kind, int kindText, const QVector<CompareRule>& rules,
                   const Validity& validity)
    {
        cloneKind(slot, &kindOf(kind), kindText, rules, validity);
    }
    void cloneKind(int slot, const ElementKind* kind, int kindText,
                   const QVector<CompareRule>& rules, const Validity& validity)
    {
        const int medium = m_medium();
        for (const RunElement& e : m_view.array(slot, kind)) {
            if (e.index <= 0)
                continue;
            if (RunMember::number(e, kMark, 1) == 0 && RunMember::set(e, kMark, -1)) {
                int cloneSlot = 0;
                RunElement clone;
                while (findCloneIn(m_view, medium, slot, e, cloneSlot, clone)) {
                    // A clone that cannot be marked would be found again.
                    if (!RunMember::set(clone, kMark, 1))
                        break;
                    compare(slot, e, cloneSlot, clone, kindText, rules);
                }
            }
            if (validity)
                validity(slot, e);
        }
    }

    void compare(int masterSlot, const RunElement& master, int cloneSlot, const RunElement& clone,
                 int kindText, const QVector<CompareRule>& rules)
    {
        for (const CompareRule& r : rules) {
            QVariant a, b;
            const QString name = QLatin1String(r.member);
            if (!RunMember::get(master, name, a) || !RunMember::get(clone, name, b) || a == b)
                continue;
            add(r.level, cloneSlot, clone, kindText, reference(masterSlot, master.index),
                r.description, r.detail(clone));
        }
    }

    void pointRules(int slot, const RunElement& e, int kindText)
    {
        const Point p = pointOf(e);
        if (p.a == 0 && p.pl == 0) {
            const ValueList& pl = gl().valueLists.glPLValueList;
            add(2, slot, e, kindText, QString(), 481, QStringLiteral("PL=") + pl.at(p.pl));
        }
        interfaceRules(slot, e, kindText);
    }

    // A local-bus device needs an interface, and one that is not a point
    // address in use on the private riser of its gateway.
    void interfaceRules(int slot, const RunElement& e, int kindText)
    {
        const Point p = pointOf(e);
        if (p.level != 4)
            return;
        const QString detail = GetResString(1245) + QLatin1Char('=') + QString::number(p.iface);
        if (p.iface == 0) {
            add(2, slot, e, kindText, QString(), 1582, detail);
            return;
        }
        if (p.iface < 1 || p.iface > 99)
            return;
        const QString ip = RunMember::text(e, "ServerIp");
        const QString pwd = RunMember::text(e, "PwdOpen");
        for (const GatewayGroup& g : m_out.gateways) {
            if (g.ServerIp == ip && g.PwdOpen == pwd && g.PointUsed[p.iface]) {
                add(2, slot, e, kindText, QString(), 1581, detail);
                return;
            }
        }
    }

    void commandRules(int slot, const RunElement& e)
    {
        const QString ip = RunMember::text(e, "ServerIp");
        const QString pwd = RunMember::text(e, "PwdOpen");
        // A password the gateway walk has reported already is not listed twice.
        for (const GatewayGroup& g : m_out.gateways) {
            if (m_passwordReported.contains(e.object))
                break;
            if (g.ServerIp == ip && g.PwdOpen != pwd) {
                add(2, slot, e, 465, QString(), 455, passwordDetail(pwd));
                break;
            }
        }
        interfaceRules(slot, e, 465);
    }

    ProjectView m_view;
    const std::function<int()>& m_medium;
    CheckProgress* m_progress;
    CheckOutcome& m_out;
    QSet<const QObject*> m_passwordReported;
};

} // namespace

int CheckClones(const RunSheets& sheets, const std::function<int()>& medium,
                CheckProgress* progress, CheckOutcome& out)
{
    Check(sheets, medium, progress, out).run();
    return out.error || out.warning ? 0 : -1;
}

bool FindClone(const RunSheets& sheets, int medium, int slot, const RunElement& widget,
               int& cloneSlot, RunElement& clone)
{
    ProjectView view(sheets);
    return findCloneIn(view, medium, slot, widget, cloneSlot, clone);
}
