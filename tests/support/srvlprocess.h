#pragma once

// srvl run as its own process in a data folder, as a user starts it.

#include "support/datafolder.h"

#include <QString>
#include <QStringList>

struct TSrvlRun {
    int exitCode = -1;
    QStringList out; // one entry per printed line
    QString err;
};

// srvl reads everything beside its own executable, so each folder gets a real copy of it.
bool PlaceSrvl(const TDataFolder& folder);
TSrvlRun RunSrvlIn(const TDataFolder& folder, const QStringList& arguments);
