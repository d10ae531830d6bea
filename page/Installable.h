#pragma once

// A program-wide service that the windows above install and tests replace:
// the installed one, else a stand-in of the service's own defaults.
template <class Service> class Installable
{
public:
    static Service& get()
    {
        static Service standIn;
        return slot() ? *slot() : standIn;
    }
    // nullptr: back to the stand-in. Not owned.
    static void install(Service* service) { slot() = service; }

private:
    static Service*& slot()
    {
        static Service* installed = nullptr;
        return installed;
    }
};
