/*
 * Collects, as lines of text, each name or id in a kind's row and parts that leads nowhere.
 * KindCheck gets a row, an element of that kind already placed, the tool layout and the skin
 * document, and problems() runs its private checks in turn. They all append to one list through
 * fail(), so one gap does not hide the next. Member names go through member() to hasMember() and
 * text ids to hasText(), while kept() and rows() each serve two of the checks. Parts are looked up
 * during the run, so they must stay registered until problems() returns.
 */
#pragma once

// The guard over every kind: what its row and its parts name that is
// missing or does not exist (the members of its placed element, the tools
// of the factory layout, the nodes of the default skin, the texts of the
// English pack), and what the project keeps against what its store writes.
#include "app/Texts.h"
#include "buslink/RunSheets.h"
#include "clipboard/ClassBlocks.h"
#include "kinds/ElementKinds.h"
#include "kinds/KindParts.h"
#include "page/SheetControl.h"
#include "platform/BandModel.h"
#include "platform/MemberTable.h"
#include "project/ProjectProperties.h"
#include "properties/DeviceSheets.h"
#include "properties/PictureSlots.h"
#include "properties/PropButtons.h"
#include "properties/PropertySheets.h"
#include "shell/CommandTable.h"
#include "shell/InsertTools.h"
#include "widgets/common/DeviceWidget.h"

#include <QStringList>
#include <algorithm>
#include <pugixml.hpp>

// A member of the placed element: the container's or the element's own.
inline bool hasMember(const SheetControl& c, const QString& name)
{
    // The container is asked first; the null test lets an element without a widget be judged by
    // the container's members alone.
    return MemberTable::of(&c).has(name) || (c.widget() && MemberTable::of(c.widget()).has(name));
}

inline bool hasText(int id)
{
    const QString text = GetResString(id);
    // An id of 0 or below never counts, whatever the lookup returned, so a field left at zero in a
    // row is treated as missing. The word "NOSTRING" stands for no text, just as an empty result
    // does.
    return id > 0 && !text.isEmpty() && text != QLatin1String("NOSTRING");
}

// What one kind's row and parts name that is missing or does not exist, each
// problem as one line "<array>: <what>".
class KindCheck
{
public:
    // All four arguments are kept by reference and must outlive the object.
    KindCheck(const ElementKind& k, const SheetControl& c, const BandModel& layout,
              const pugi::xml_document& skin)
        : m_k(k), m_c(c), m_layout(layout), m_skin(skin)
    {
    }

    // The list is not cleared first, so a second call on the same object would return the earlier
    // lines again along with the new ones. Use a fresh object for each check.
    QStringList problems()
    {
        names();
        insertTool();
        rules();
        skinNode();
        texts();
        stored();
        sheets();
        pictures();
        clipboard();
        plant();
        return m_problems;
    }

private:
    void fail(const QString& what)
    {
        m_problems << QLatin1String(m_k.array) + QStringLiteral(": ") + what;
    }
    // The first argument says who does the naming. With "sheet row MELODY" and "MELODY" the line
    // reads: sheet row MELODY names "MELODY", which the element lacks.
    void member(const QString& what, const QString& name)
    {
        if (!hasMember(m_c, name))
            fail(what + QStringLiteral(" names \"") + name +
                 QStringLiteral("\", which the element lacks"));
    }

    void names()
    {
        // Addresses are compared, not names, so a different row found under the same array fails
        // just as a missing one does.
        if (kindByArray(QLatin1String(m_k.array)) != &m_k)
            fail(QStringLiteral("its array does not find it"));
        if (kindByClass(QLatin1String(m_k.className)) != &m_k)
            fail(QStringLiteral("its class does not find it"));
        if (runKindOf(QLatin1String(m_k.array)) != m_k.run)
            fail(QStringLiteral("the run mode does not know its array"));
        for (const QString& tooltip : m_k.notesTooltipMembers())
            member(QStringLiteral("the notes' tooltips"), tooltip);
    }

    void insertTool()
    {
        QStringList tools{QLatin1String(m_k.insertTool)};
        for (const KindToolEntry& t : m_k.tools)
            tools << QLatin1String(t.tool);
        // The main tool and each drop-down entry must pass the same three tests, because the kind
        // has a single tool code that all of them have to set.
        for (const QString& tool : tools) {
            if (!m_layout.Tools().item(tool))
                fail(QStringLiteral("insert tool \"%1\" is not in the factory layout").arg(tool));
            if (InsertTools::codeOf(tool) != m_k.toolCode)
                fail(QStringLiteral("insert tool \"%1\" sets another code than %2")
                         .arg(tool)
                         .arg(m_k.toolCode));
            // A tool whose name another command bears never reaches the kind.
            if (const Command c = commandOf(tool); c != Command::KindTool)
                fail(QStringLiteral("insert tool \"%1\" has no insert command (it runs \"%2\")")
                         .arg(tool, commandName(c)));
        }
    }

    // What the handles, the state update and the project check do with it.
    void rules()
    {
        // Tested before the widget test because drawn elements need a resize rule too; the state
        // request and the project check concern widgets only.
        if (m_k.resize == ResizeRule::Unset)
            fail(QStringLiteral("no resize rule"));
        if (!m_k.isWidget())
            return;
        if (m_k.requests.form == KindRequests::Unset)
            fail(QStringLiteral("no state request form"));
        // An id of 0 means the row was never filled in, which gets its own message apart from an
        // id whose text is missing.
        if (!m_k.check.textId)
            fail(QStringLiteral("no project-check row"));
        else if (!hasText(m_k.check.textId))
            fail(QStringLiteral("the project-check text %1 does not exist").arg(m_k.check.textId));
    }

    void skinNode()
    {
        const QString node = QLatin1String(m_k.skinNode);
        // The cast gives null for no widget and for one of another class, and then only the lookup
        // in the skin is made. An empty node is allowed, but a device widget's own path must then
        // be empty as well.
        if (auto* w = qobject_cast<const DeviceWidget*>(m_c.widget()); w && w->skinPath() != node)
            fail(QStringLiteral("skin node \"%1\", the widget's is \"%2\"")
                     .arg(node, w->skinPath()));
        if (!node.isEmpty() && !m_skin.select_node(m_k.skinNode).node())
            fail(QStringLiteral("skin node \"%1\" is not in the default skin").arg(node));
    }

    void texts()
    {
        if (!*m_k.listWord)
            fail(QStringLiteral("no object-list word"));
        // An object-list entry names its kind by the word it holds.
        const QString word = QString::fromLatin1(m_k.listWord).toUpper();
        // Both words are upper-cased, and holding is enough: "BROKENCHIME" would hold "CHIME".
        // Only the kind with the longer word is reported, since the shorter one does not hold the
        // longer.
        for (const ElementKind& other : elementKinds())
            if (&other != &m_k && word.contains(QString::fromLatin1(other.listWord).toUpper()))
                fail(QStringLiteral("its object-list word holds the word of ") +
                     QLatin1String(other.array));
        const std::pair<const char*, int> ids[] = {{"object list", m_k.listTextId},
                                                   {"sheet tree's object list", m_k.treeListTextId},
                                                   {"limit", m_k.kindTextId}};
        for (const auto& [what, id] : ids)
            if (!hasText(id))
                fail(QStringLiteral("the %1 text %2 does not exist")
                         .arg(QLatin1String(what))
                         .arg(id));
    }

    void stored()
    {
        const ProjectProperties::KindProperties* stored = &ProjectProperties::storedOf(m_k);
        if (stored->members.isEmpty()) {
            fail(QStringLiteral("the project keeps nothing of it"));
            return;
        }
        for (const QString& m : stored->members)
            member(QStringLiteral("a stored property"), m);
        // Exact comparison, case included, unlike kept() below.
        for (const QString& p : stored->pictures)
            if (!stored->members.contains(p))
                fail(QStringLiteral("stored picture \"%1\" is not a stored property").arg(p));
        if (!stored->linkMember.isEmpty())
            member(QStringLiteral("the stored link"), stored->linkMember);
        // The other way: every key the widget's store writes is a member
        // the project keeps, or one its row says the project leaves out.
        const auto* w = qobject_cast<const DeviceWidget*>(m_c.widget());
        if (!w)
            return;
        PropertyBag bag;
        QStringList keys;
        // Must come before the store writes, as only then are the keys noted. For the test's chime
        // the list ends up with "Chime", which is neither a stored member nor left out by its row,
        // so it is reported.
        bag.noteWrittenKeys(&keys);
        w->WriteProperties(bag);
        for (const QString& key : keys)
            if (!kept(ProjectProperties::memberFor(key)))
                fail(QStringLiteral("its store writes \"%1\", which the project does not keep")
                         .arg(key));
    }

    // Whether the project keeps the member: itself, the font it is a part
    // of (a font is one setting, kept whole or by its parts), or it is one
    // the kind's row leaves out.
    bool kept(const QString& member) const
    {
        // Case is ignored in all three tests. A member "FontBold" passes if the project keeps any
        // member starting with "Font", even when "FontBold" itself is not in the list.
        const QStringList& members = ProjectProperties::storedOf(m_k).members;
        const auto font = [](const QString& m) {
            return m.startsWith(QLatin1String("Font"), Qt::CaseInsensitive);
        };
        return members.contains(member, Qt::CaseInsensitive) ||
               (font(member) && std::any_of(members.begin(), members.end(), font)) ||
               kindWords(m_k.unstored).contains(member, Qt::CaseInsensitive);
    }

    // The rows the property window shows for the kind's elements.
    QList<SheetRow> rows() const
    {
        QList<SheetRow> out;
        const KindSheetEntry* own = KindPart<KindSheetEntry>::of(m_k);
        // Generic rows stand in only for a kind with no sheet entry. An entry without a rows
        // function adds nothing here and is reported by sheets().
        if (own && own->rows)
            out += own->rows();
        else if (!own)
            out += GenericRows();
        // These rows follow whichever came before, generic ones included.
        if (const OwnSheetEntry* after = KindPart<OwnSheetEntry>::of(m_k); after && after->rows)
            out += after->rows();
        return out;
    }

    void sheets()
    {
        const KindSheetEntry* own = KindPart<KindSheetEntry>::of(m_k);
        const OwnSheetEntry* after = KindPart<OwnSheetEntry>::of(m_k);
        // Either kind of sheet is enough, but each one present must have both its functions.
        if (!own && !after)
            fail(QStringLiteral("no property sheet"));
        if ((own && (!own->rows || !own->build)) || (after && (!after->rows || !after->build)))
            fail(QStringLiteral("a property sheet without its rows or its builder"));
        // A row may read a member other than its key, and then that name is the one looked up.
        for (const SheetRow& row : rows())
            if (row.value != RowValue::LineLayer)
                member(QStringLiteral("sheet row ") + QLatin1String(row.key),
                       QLatin1String(row.readAs ? row.readAs : row.key));
    }

    void pictures()
    {
        const PictureSlotRow* slotRow = KindPart<PictureSlotRow>::of(m_k);
        // Slots are checked for drawn elements as well; the reverse test, from picture rows to
        // slots, is for widgets only. Without a slot row, each picture row it covers fails.
        if (slotRow) {
            for (const PictureRowSlot& s : slotRow->members)
                if (s.key)
                    member(QStringLiteral("picture slot ") + QLatin1String(s.key),
                           QLatin1String(s.member));
        }
        if (!m_k.isWidget())
            return;
        for (const SheetRow& row : rows())
            if (row.kind == ItemKindPicture && IsPictureRowKey(QLatin1String(row.key)) &&
                !(slotRow && slotRow->slotOf(QLatin1String(row.key))))
                fail(QStringLiteral("picture row %1 has no picture slot")
                         .arg(QLatin1String(row.key)));
    }

    void clipboard()
    {
        const Clipboard::ClassBlock* block = KindPart<Clipboard::ClassBlock>::of(m_k);
        if (!block) {
            fail(QStringLiteral("no clipboard block"));
            return;
        }
        const Clipboard::PasteTarget* target = nullptr;
        // A block can list targets for several kinds; the one for this kind is needed below, and
        // without it the paste steps and the list text are skipped.
        for (const Clipboard::PasteTarget& t : block->targets)
            if (t.kind == &m_k)
                target = &t;
        if (!target)
            fail(QStringLiteral("its clipboard block pastes to another kind"));
        auto steps = [this](const char* what, const std::vector<Clipboard::Step>& list) {
            for (const Clipboard::Step& s : list) {
                // An empty name or a null source means the step names no member there.
                if (*s.name)
                    member(QLatin1String(what) + QStringLiteral(" step"), QLatin1String(s.name));
                if (s.from)
                    member(QLatin1String(what) + QStringLiteral(" step"), QLatin1String(s.from));
            }
        };
        steps("clipboard copy", block->copy);
        // What a copy carries of a widget is what the project keeps of it
        // too (besides what every element has on its sheet).
        if (m_k.isWidget())
            for (const Clipboard::Step& s : block->copy)
                if (s.op == Clipboard::Op::Property &&
                    !MemberTable::of(&m_c).has(QLatin1String(s.name)) &&
                    !kept(QLatin1String(s.name)))
                    fail(QStringLiteral("its clipboard copies \"%1\", which the project does not "
                                        "keep")
                             .arg(QLatin1String(s.name)));
        if (target)
            steps("clipboard paste", target->paste);
        if (target && !hasText(target->listTextId))
            fail(QStringLiteral("the clipboard's object-list text %1 does not exist")
                     .arg(target->listTextId));
    }

    void plant()
    {
        const KindPlant& entry = m_k.plant;
        // A text id of 0 means no entry, which is required of a drawn element and an error for a
        // widget.
        if (!m_k.isWidget()) {
            if (entry.textId)
                fail(QStringLiteral("a drawn element in the plant window"));
            return;
        }
        if (!entry.textId) {
            fail(QStringLiteral("no plant-window entry"));
            return;
        }
        // The picture may be null or an empty string; both count as none.
        if (!hasText(entry.textId) || !entry.picture || !*entry.picture)
            fail(QStringLiteral("its plant-window entry has no text or no picture"));
    }

    const ElementKind& m_k;
    const SheetControl& m_c;
    const BandModel& m_layout;
    const pugi::xml_document& m_skin;
    // Filled in the order problems() calls the checks.
    QStringList m_problems;
};
