#include "page/ToolCodes.h"

const std::vector<ToolCodeEntry>& toolCodeTable()
{
    constexpr int none = ToolCode::NoSubCode;
    static const std::vector<ToolCodeEntry> table = {
        {0, none, "btPuntatore"},
        {1, none, "btLinea"},
        {2, none, "btForma"},
        {3, none, "btLabel"},
        {4, none, "btImmagine"},
        {5, none, "all"},
        {31, none, "btAttuatoreZBL"},
        {32, none, "btMovimentatore"},
        {33, none, "btCommandZBL"},
        {34, none, "receiver"},
        {37, none, "btCentrAI"},
        {38, none, "btCamera"},
        {39, none, "btOrologio"},
        {40, none, "btAi"},
        {41, none, "btElettro"},
        {42, none, "btPPTSTAT"},
        {43, 1, "btOpenIll"},
        {43, 2, "btOpenAutom"},
        {43, 0, "btOpenScenari"},
        {43, 25, "btOpenScenariPlus"},
        {43, 16, "btDiffusione"},
        {43, 4, "btTermo"},
        {43, 3, "btCarichi"},
        {43, 6, "btVideocontrollo"},
        {43, 9999, "btCustom"},
        {44, none, "btSonda"},
        {45, none, "btCentrTermo"},
        {46, none, "btSorgente"},
        {47, none, "btAmpli"},
        {48, none, "btclock"},
        {49, 51, "btLuxPres"},
        {49, 52, "btLux"},
        {49, 53, "btPres"},
    };
    return table;
}

ToolAction toolActionOf(int code)
{
    if (code == ToolCode::Pointer)
        return ToolAction::Pointer;
    if (code >= ToolCode::Line && code <= ToolCode::Picture)
        return ToolAction::Draw;
    if ((code >= 31 && code <= 33) || (code >= 38 && code <= 49))
        return ToolAction::Insert;
    return ToolAction::Beep;
}

const ToolCodeEntry* toolCodeOf(const QString& toolName)
{
    for (const ToolCodeEntry& e : toolCodeTable())
        if (toolName.compare(QLatin1String(e.tool), Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}
