#pragma once

// Tests that send packets run only inside the private network namespace that
// scripts/netns-run.sh makes for them, so nothing they send leaves this machine.

#include <QtGlobal>

inline bool InPrivateNetwork()
{
    return qEnvironmentVariable("SAROVEL_NETNS") == QLatin1String("1");
}

#define REQUIRE_PRIVATE_NETWORK()                                                                  \
    do {                                                                                           \
        if (!InPrivateNetwork())                                                                   \
            QSKIP("sends packets: runs only inside scripts/netns-run.sh's network namespace");     \
    } while (false)
