#pragma once

// The Bible view in a BibleSync group: its section "BibleSync" of srvl.opt, off until the
// user switches it on, and the verse of the view as the group names it (an OSIS reference,
// the translation's abbreviation, the Korean reference beside them).

#include "sync/osisreference.h"
#include "sync/syncsession.h"
#include "view/viewnavigation.h"

#include <QString>

class TSettingsFile;

namespace SyncKeys
{
inline const QString Section = QStringLiteral("BibleSync");
inline const QString Enabled = QStringLiteral("사용");
inline const QString Mode = QStringLiteral("방식");
inline const QString Passphrase = QStringLiteral("암호");
inline const QString UserName = QStringLiteral("이름");
inline const QString Private = QStringLiteral("이컴퓨터만");
inline const QString Follow = QStringLiteral("따르기");
} // namespace SyncKeys

struct TViewSyncSettings {
    bool enabled = false;
    TSyncMode mode = TSyncMode::Personal;
    QString passphrase = SyncWire::DefaultPassphrase;
    // The name the others see; empty gives the system's user name.
    QString userName;
    // This machine only until the user opens the session to the network.
    bool privateToMachine = true;
    // The first speaker heard or any speaker; a speaker picked from the list lasts a session.
    TSyncFollow follow = TSyncFollow::FirstSpeaker;
    bool operator==(const TViewSyncSettings&) const = default;
};

// A stored mode or follow word that is not one of ours counts as its default.
TViewSyncSettings ReadViewSyncSettings(const TSettingsFile& ini);
void WriteViewSyncSettings(TSettingsFile& ini, const TViewSyncSettings& settings);

// The mode as the settings window names it: "개인", "인도자", "청중".
QString SyncModeName(TSyncMode mode);

// The abbreviation a translation goes out under: the English ones as the world knows them
// (KJV, NIV, ESV), each Korean one a stable name of its own (KRV for 개역한글판, NKRV for
// 개역개정판); "KJV" for a name not in the catalogue.
QString SyncBibleAbbrev(const QString& viewName);

// The verse of the view in the group: "John.3.16" and "요 3:16".
struct TSyncVerse {
    QString osis;
    QString korean;
};
TSyncVerse SyncVerseOf(const TViewPlace& place, int verse);
// "요 3:16" of a verse a sync names.
QString KoreanReference(const TOsisVerse& verse);

// The name this machine's user goes by when none is set.
QString SystemUserName();
