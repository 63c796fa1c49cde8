#pragma once

// srvl run as its own process in a data folder, as a user starts it.

#include "support/datafolder.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

struct TSrvlRun {
    int exitCode = -1;
    QStringList out; // one entry per printed line
    QString err;
};

// srvl reads everything beside its own executable, so each folder gets a real copy of it.
bool PlaceSrvl(const TDataFolder& folder);
TSrvlRun RunSrvlIn(const TDataFolder& folder, const QStringList& arguments);

// Windows has no pseudo-terminals: a test that needs one skips there with NoTerminals.
#ifdef Q_OS_WIN
inline constexpr bool HasTerminals = false;
#else
inline constexpr bool HasTerminals = true;
#endif
inline constexpr char NoTerminals[] = "no pseudo-terminal on Windows";
// srvl with its standard output and standard error on a pseudo-terminal, as in a terminal
// window: what the terminal received, its line ends as "\n"; none when it did not end in
// 30 s or there is no terminal to give it.
std::optional<QString> RunSrvlOnTerminal(const TDataFolder& folder, const QStringList& arguments);

// The fixture of the srvl tests: a folder with every bundled text and a copy of srvl beside
// them, which is also the program's folder for srvl run in the test's own process; every test
// starts without a settings file.
class TSrvlTestCase : public QObject
{
    Q_OBJECT

protected:
    TDataFolder FFolder{TDataFolder::TMode::Copy};

private slots:
    void initTestCase();
    void init();
};
