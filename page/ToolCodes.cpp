#include "page/ToolCodes.h"

#include "kinds/ElementKinds.h"

const std::vector<ToolCodeEntry>& toolCodeTable()
{
    constexpr int none = ToolCode::NoSubCode;
    // The tools that set a code without a kind of their own, then the kinds'
    // tools (a split button's entries with their sub-codes; the face carries
    // no code of its own); made again when a kind joins.
    static std::vector<ToolCodeEntry> table;
    static qsizetype madeFor = -1;
    const QVector<const ElementKind*> kinds = allKinds();
    if (madeFor != kinds.size()) {
        madeFor = kinds.size();
        table.clear();
        for (const PlainTool& t : toolsOfNoKind())
            table.push_back({t.code, none, t.tool});
        for (const ElementKind* k : kinds) {
            if (k->tools.size() == 0 && *k->insertTool)
                table.push_back({k->toolCode, none, k->insertTool});
            for (const KindToolEntry& t : k->tools)
                table.push_back({k->toolCode, t.subCode, t.tool});
        }
    }
    return table;
}

ToolAction toolActionOf(int code)
{
    if (code == ToolCode::Pointer)
        return ToolAction::Pointer;
    const ElementKind* k = kindByToolCode(code);
    if (!k)
        return ToolAction::Beep;
    return k->isWidget() ? ToolAction::Insert : ToolAction::Draw;
}

const ToolCodeEntry* toolCodeOf(const QString& toolName)
{
    for (const ToolCodeEntry& e : toolCodeTable())
        if (toolName.compare(QLatin1String(e.tool), Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}
