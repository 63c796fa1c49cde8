#pragma once

// SWORD modules for the import tests: small ones made with libsword-utils' imp2vs as a
// module's author makes them, and copies of the KJV module Debian's sword-text-kjv installs.

#include <QByteArray>
#include <QString>

// A tool of libsword-utils; out gets its standard output. SWORD_PATH is swordPath when given.
bool RunSwordTool(const QString& program, const QStringList& arguments,
                  const QString& swordPath = {}, QByteArray* out = nullptr);

// Whether imp2vs and emptyvss can be run: on Linux with libsword-utils, never under wine, whose
// programs do not start Linux ones.
bool SwordToolsAtHand();

enum class TTestament { Old, New };

struct TSwordModuleFixture {
    QString name;          // as its mods.d entry names it: "SynTest"
    QByteArray conf;       // the entry, whose DataPath is ./modules/texts/rawtext/<lower name>/
    QByteArray text;       // verses in imp format ("$$$Ps.3.1\nA Psalm of David.\n")
    QString versification; // "Synodal"
    TTestament filled = TTestament::Old;
    QByteArray keptEmpty; // a verse of the filled testament left empty: "Psalms 22:2"
};

// Makes the module in the library at folder (ending in '/'): its text, and "Filler." in every
// other verse of the filled testament but keptEmpty, since a module that lacks much of a
// testament is refused.
bool MakeSwordModule(const QString& folder, const TSwordModuleFixture& module);

// Where Debian's sword-text-kjv puts the module (drive Z: under wine), and its files there.
QString InstalledSwordLibrary();
inline const QString KjvConf = QStringLiteral("mods.d/engKJV2006eb.conf");
inline const QString KjvData = QStringLiteral("modules/texts/ztext/engKJV2006eb/");
bool HasInstalledKjv();

// A library of the installed KJV module alone in the folder library (ending in '/').
bool CopyInstalledKjv(const QString& library);

// Whether the seven files in folder (ending in '/') hold the bundled KJV's text, byte for byte,
// in UTF-8 instead of the bundled UTF-16.
bool HoldsTheBundledKjv(const QString& folder);
