#pragma once

#include <memory>

class ClassZBL;

// A holder of the one bus link: the first connector creates it, the last one
// to go lets it go. The count of holders is the number of owners of the
// shared object (the main window's program-wide reference is one of them).
class Connector
{
public:
    Connector();
    ~Connector() = default;
    Connector(const Connector&) = delete;
    Connector& operator=(const Connector&) = delete;

    // The one shared bus link; never null.
    std::shared_ptr<::ClassZBL> ClassZBL() const { return m_link; }
    ::ClassZBL* get() const { return m_link.get(); }

    // Holders of the bus link now (0 when there is none).
    static long holders();

private:
    std::shared_ptr<::ClassZBL> m_link;
};
