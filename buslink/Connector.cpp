/*
 * Shares one bus link among connectors through a weak pointer, which does not itself keep the link
 * alive.
 */
#include "buslink/Connector.h"

#include "buslink/ClassZBL.h"

namespace {
std::weak_ptr<ClassZBL>& shared()
{
    static std::weak_ptr<ClassZBL> link;
    return link;
}
} // namespace

Connector::Connector()
{
    m_link = shared().lock();
    if (!m_link) {
        m_link = std::make_shared<::ClassZBL>();
        shared() = m_link;
    }
}

long Connector::holders()
{
    return shared().use_count();
}
