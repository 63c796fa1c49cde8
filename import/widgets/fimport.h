#pragma once

// The import window: the installed SWORD Bible modules with the slot each would go to, and the
// import of one of them into a slot, with a progress bar and the command's report. It runs
// srvl-import as srvl import does, so the list, the checks and the files are the command's own,
// and the window answers while the module is read.

#include "import/biblemodule.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProcess;
class QProgressBar;
class QPushButton;
class QTreeWidget;

// Whether this program has srvl-import, which only a build with SWORD has.
bool ImportAvailable();
// What the program says instead of opening the window when it has none.
QString ImportUnavailableMessage();

class TfrmImport final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmImport)

public:
    // Lists the modules of every place SWORD looks.
    explicit TfrmImport(QWidget* owner);

    // Lists the modules of the SWORD library in folder (the one holding mods.d/) instead; an
    // empty folder: every place SWORD looks again.
    void ListModulesIn(const QString& folder);
    // Whether srvl-import is running (listing or importing).
    bool IsBusy() const;

    QTreeWidget* lvModules;
    QComboBox* cbSlot;
    QLabel* lblSlotWarning; // the label citations will carry, when the slot is another's
    QPushButton* btnFolder;
    QLabel* lblTarget;
    QProgressBar* pbImport;
    QPlainTextEdit* memReport;
    QPushButton* btnImport;
    QPushButton* btnClose;

signals:
    // The slot's seven files were written.
    void Imported(int slot);

protected:
    // Not while an import runs: its files are written all seven or none, which only the
    // program itself can see to.
    void reject() override;

private:
    void BuildControls();
    void StartProgram(const QStringList& arguments);
    void StopListing();
    void ListingFinished();
    void ShowModules();
    void ModuleChosen();
    void SlotChosen();
    void btnFolderClick();
    void btnImportClick();
    void ReadProgress();
    void ImportFinished(int exitCode);
    void EnableControls();
    void ShowSlotWarning();
    const TModuleInfo* ChosenModule() const;
    QStringList ModulesArguments() const;

    QProcess* FProgram;
    QString FFolder; // the library the list shows; empty: every place SWORD looks
    std::vector<TModuleInfo> FModules;
    QString FWarnedModule;          // whose other slot a box warned of last
    std::optional<int> FImportSlot; // while an import runs
    QStringList FReport;            // lines of the running import's standard output
};
