#include "buslink/WebServer.h"

#include "app/Texts.h"

bool SystemList::Add(short item, const QString& key)
{
    if (Contains(key))
        return false;
    m_entries.emplace_back(key, item);
    return true;
}

bool SystemList::Contains(const QString& key) const
{
    for (const auto& e : m_entries)
        if (e.first.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

short SystemList::Item(const QString& key) const
{
    for (const auto& e : m_entries)
        if (e.first.compare(key, Qt::CaseInsensitive) == 0)
            return e.second;
    return 0;
}

short SystemList::ItemAt(int index) const
{
    return index >= 1 && index <= Count() ? m_entries[std::size_t(index - 1)].second : short(0);
}

QString SystemList::KeyAt(int index) const
{
    return index >= 1 && index <= Count() ? m_entries[std::size_t(index - 1)].first : QString();
}

void WebServer::ResetCounterUPD()
{
    cSys.emplace();
    CounterStepUPD = 0;
    SysStepUPD = 0;
    FrameStepUPD = 0;
    Obj4Step = 0;
    CurObjStep = 0;
    StepUPDInprocess = 0;
    TotalSys2UPD = -1;
    CurSysUPDstr.clear();
}

void WebServer::SetSysStr(const QString& Sysk)
{
    static const struct
    {
        const char* key;
        int text;
    } table[] = {{"ILL", 1859},   {"AUT", 1860},  {"AI", 1861}, {"DIFF", 1862},
                 {"TERMO", 1863}, {"LOAD", 1864}, {"PP", 1865}};
    for (const auto& e : table)
        if (Sysk == QLatin1String(e.key)) {
            CurSysUPDstr = GetResString(e.text);
            return;
        }
}

WebServer& WebServers::Add()
{
    m_items.push_back(std::make_unique<WebServer>());
    return *m_items.back();
}

WebServer* WebServers::find(const QString& ip, const QString& pwd)
{
    for (auto& w : m_items)
        if (w->IP == ip && w->PwdOpen == pwd)
            return w.get();
    return nullptr;
}
