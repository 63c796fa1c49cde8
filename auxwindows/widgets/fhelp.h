#pragma once

// The help window: the user manual in a browser of the program's own, so that it reads with
// no web browser installed. The contents at the left, a search over every page above them,
// the page at the right; it opens on the manual's contents page. Esc closes it.

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class QListWidgetItem;

class TfrmHelp final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmHelp)

public:
    // indexPath: the manual's contents page (ManualIndexPath()).
    TfrmHelp(QWidget* owner, const QString& indexPath);

private:
    void PlaceInsideTheScreen();
    void FillContents();
    void OpenLink(const QString& link);
    void edHelpSearchReturnPressed();
    void tvHelpContentsItemActivated(QTreeWidgetItem* item);
    void lbHelpFoundItemActivated(QListWidgetItem* item);

    QString FManualDir;
    QLineEdit* edHelpSearch;
    QTreeWidget* tvHelpContents;
    QListWidget* lbHelpFound;
    QTextBrowser* tbHelp;
};

// Shows the help window, created over the owner at the first call; false when no manual
// exists.
bool ShowHelpWindow(QWidget* owner);
