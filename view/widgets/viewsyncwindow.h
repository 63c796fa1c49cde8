#pragma once

// The BibleSync window of the Bible view: switching it on, the mode, the name shown to the
// others, the passphrase, this machine or the network, whom to follow (the speakers heard
// among the choices), and the verses a speaker offered to pick from. Every change takes
// effect and is saved at once; the window never blocks the view.

#include "sync/osisreference.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class TViewBSync;

class TViewSyncWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TViewSyncWindow)

public:
    // Saves the settings after each change; moves the view to a verse picked.
    TViewSyncWindow(TViewBSync& sync, std::function<void()> saveSettings,
                    std::function<void(const TOsisVerse&)> pick, QWidget* parent);

    // Shows a speaker's verses to pick from, without taking the focus from the view.
    void OfferChoice(const QString& speaker, const QList<TOsisVerse>& verses);

private:
    void Build();
    void ShowSettings();
    void ShowSpeakers();
    void TakeSettings();
    void FollowPicked();
    void PickChoice();

    TViewBSync& FSync;
    std::function<void()> FSaveSettings;
    std::function<void(const TOsisVerse&)> FPick;
    QCheckBox* cbSyncOn = nullptr;
    QComboBox* cbSyncMode = nullptr;
    QLineEdit* edSyncName = nullptr;
    QLineEdit* edSyncPassphrase = nullptr;
    QComboBox* cbSyncNetwork = nullptr;
    QComboBox* cbSyncFollow = nullptr;
    QLabel* lblSyncState = nullptr;
    QLabel* lblSyncChoice = nullptr;
    QListWidget* lbSyncChoices = nullptr;
    QList<TOsisVerse> FChoices;
};
