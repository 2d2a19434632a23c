// The system is asked directly: linking Qt Network for this one question would slow every start by a tenth.

#include "platform/network.h"

#ifdef _WIN32

#include <windows.h>

#include <sensapi.h>

bool zorvalta::hasNetwork() {
    DWORD kinds = 0;
    return IsNetworkAlive(&kinds) != FALSE;
}

#else

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

bool zorvalta::hasNetwork() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    for (const ifaddrs* adapter = first; adapter != nullptr; adapter = adapter->ifa_next)
        if ((adapter->ifa_flags & (IFF_UP | IFF_LOOPBACK)) == IFF_UP)
            return true;
    return false;
}

#endif
