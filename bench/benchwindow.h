#pragma once

// What the benchmarks of the real main window share: the platform, the number of runs from
// the command line, and a folder that plays the executable's directory.

#include "app/startup.h"
#include "base/widgets/messagebox.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

// Offscreen unless QT_QPA_PLATFORM is set; before the application object exists.
inline void ChooseOffscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The first argument, at least 1; byDefault without one.
inline int RunsArgument(int argc, char* argv[], int byDefault)
{
    return argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : byDefault;
}

// Links to the bundled data in dir, which becomes ExeDir with a settings file of its own that
// the window may write; the window's messages go to standard error instead of boxes.
inline bool UseDataFolder(const QTemporaryDir& dir)
{
    if (!dir.isValid())
        return false;
    const QDir data(QStringLiteral(SAROVEL_DATA_DIR));
    for (const QString& name : data.entryList({QStringLiteral("*.bdf")}, QDir::Files)) {
        if (!QFile::link(data.filePath(name), dir.filePath(name)))
            return false;
    }
    SetExeDirForTests(dir.path());
    SetMessageHook(
        [](const QString& message) { std::fprintf(stderr, "%s\n", qPrintable(message)); });
    return true;
}
