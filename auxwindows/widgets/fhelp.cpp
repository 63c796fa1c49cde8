/*
 * Shows the manual in one reusable window with a contents tree, a search field with its list of
 * hits, and a page browser. Tree items and hits both carry a link relative to the manual's folder,
 * and both go through OpenLink, which turns it into a file address for the browser. The contents
 * file is read when the window is built and again at each search. ShowHelpWindow creates the
 * window on first use and afterwards only brings it back.
 */
#include "auxwindows/widgets/fhelp.h"

#include "auxwindows/manualpages.h"
#include "auxwindows/widgets/closekeys.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{

constexpr int LinkRole = Qt::UserRole;
constexpr QSize HelpWindowSize(980, 720);
constexpr int ContentsWidth = 300;

// Lets the constructor's initializer list create a control and name it in one expression, keeping
// the control's own type.
template <typename Control> Control* Named(Control* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

} // namespace

// Its size, at most the screen's available area less room for the window frame, in the middle
// of that area.
void TfrmHelp::PlaceInsideTheScreen()
{
    constexpr int FrameRoom = 60;
    const QRect available = screen()->availableGeometry();
    // On an available area of 1366 by 728 the limit is 1306 by 668, so the window becomes 980 by
    // 668.
    QRect place(QPoint(), HelpWindowSize.boundedTo(available.size() - QSize(FrameRoom, FrameRoom)));
    place.moveCenter(available.center());
    resize(place.size());
    move(place.topLeft());
}

TfrmHelp::TfrmHelp(QWidget* owner, const QString& indexPath)
    : QWidget(owner, Qt::Window), FManualDir(QFileInfo(indexPath).absolutePath()),
      edHelpSearch(Named(new QLineEdit(this), u"edHelpSearch"_s)),
      tvHelpContents(Named(new QTreeWidget(this), u"tvHelpContents"_s)),
      lbHelpFound(Named(new QListWidget(this), u"lbHelpFound"_s)),
      tbHelp(Named(new QTextBrowser(this), u"tbHelp"_s))
{
    setObjectName(u"frmHelp"_s);
    setWindowTitle(u"사로벨 도움말"_s);
    PlaceInsideTheScreen();
    // Esc only hides it, like its close button: the next press of the help button shows the
    // same page again.
    CloseOnEsc(this);

    edHelpSearch->setPlaceholderText(u"도움말에서 찾기 (Enter)"_s);
    edHelpSearch->setClearButtonEnabled(true);
    tvHelpContents->setHeaderHidden(true);
    lbHelpFound->hide();
    // Links to other pages of the manual open here; a web address goes to the desktop.
    tbHelp->setOpenExternalLinks(true);

    auto* side = new QWidget(this);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(edHelpSearch);
    sideLayout->addWidget(lbHelpFound, 1);
    sideLayout->addWidget(tvHelpContents, 2);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(side);
    splitter->addWidget(tbHelp);
    splitter->setSizes({ContentsWidth, HelpWindowSize.width() - ContentsWidth});
    // Only the page has a stretch factor, so extra width goes to it and the contents keep theirs.
    splitter->setStretchFactor(1, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);

    FillContents();
    connect(edHelpSearch, &QLineEdit::returnPressed, this, &TfrmHelp::edHelpSearchReturnPressed);
    connect(tvHelpContents, &QTreeWidget::itemActivated, this,
            &TfrmHelp::tvHelpContentsItemActivated);
    // Activation covers the keyboard; the click signal makes a single click enough on desktops
    // that activate by double click.
    connect(tvHelpContents, &QTreeWidget::itemClicked, this,
            &TfrmHelp::tvHelpContentsItemActivated);
    connect(lbHelpFound, &QListWidget::itemActivated, this, &TfrmHelp::lbHelpFoundItemActivated);
    connect(lbHelpFound, &QListWidget::itemClicked, this, &TfrmHelp::lbHelpFoundItemActivated);
    tbHelp->setSource(QUrl::fromLocalFile(indexPath));
}

// Languages hold their pages, pages their sections, as the contents page lists them.
void TfrmHelp::FillContents()
{
    // The latest language and the latest page, under which deeper entries are hung. For levels 0,
    // 1, 2, 1 the last entry goes back under the language, beside the first page.
    QTreeWidgetItem* parents[2] = {nullptr, nullptr};
    for (const TManualEntry& entry : ReadManualContents(FManualDir)) {
        QTreeWidgetItem* parent = entry.level > 0 ? parents[entry.level - 1] : nullptr;
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tvHelpContents);
        item->setText(0, entry.title);
        item->setData(0, LinkRole, entry.link);
        if (entry.level < 2)
            parents[entry.level] = item;
        item->setExpanded(entry.level == 0);
    }
}

void TfrmHelp::OpenLink(const QString& link)
{
    // The slash marks the folder as the base; without it, resolving would replace the folder's own
    // name. The link is parsed as a URL so that "ko/lookup.html#forms" keeps "#forms" as the place
    // in the page, not as part of the file name.
    tbHelp->setSource(QUrl::fromLocalFile(FManualDir + u'/').resolved(QUrl(link)));
}

void TfrmHelp::edHelpSearchReturnPressed()
{
    const QString query = edHelpSearch->text().trimmed();
    lbHelpFound->clear();
    // An empty query puts the list away and leaves the contents tree the whole column.
    lbHelpFound->setVisible(!query.isEmpty());
    if (query.isEmpty())
        return;
    const QList<TManualEntry> found =
        SearchManual(FManualDir, ReadManualContents(FManualDir), query);
    for (const TManualEntry& entry : found) {
        auto* item = new QListWidgetItem(entry.title, lbHelpFound);
        item->setData(LinkRole, entry.link);
    }
    // This row gets no link, which is how lbHelpFoundItemActivated knows to ignore it. With hits,
    // the first one opens at once.
    if (found.isEmpty())
        new QListWidgetItem(u"찾는 내용이 없습니다."_s, lbHelpFound);
    else
        lbHelpFoundItemActivated(lbHelpFound->item(0));
}

void TfrmHelp::tvHelpContentsItemActivated(QTreeWidgetItem* item)
{
    OpenLink(item->data(0, LinkRole).toString());
}

// The page opens at the first place that holds the query's first word, marked.
void TfrmHelp::lbHelpFoundItemActivated(QListWidgetItem* item)
{
    const QString link = item->data(LinkRole).toString();
    if (link.isEmpty())
        return;
    OpenLink(link);
    const QStringList words = edHelpSearch->text().split(u' ', Qt::SkipEmptyParts);
    if (!words.isEmpty())
        tbHelp->find(words.first());
}

// One help window: it keeps its page and place between presses of the help button.
bool ShowHelpWindow(QWidget* owner)
{
    // Becomes null when the owner destroys the window, so the next call builds a new one. While it
    // lives, the owner passed in is not used.
    static QPointer<TfrmHelp> help;
    if (!help) {
        const QString index = ManualIndexPath();
        // Nothing is remembered on failure, so a manual that appears later is found at the next
        // call.
        if (index.isEmpty())
            return false;
        help = new TfrmHelp(owner, index);
    }
    help->show();
    help->raise();
    help->activateWindow();
    return true;
}
