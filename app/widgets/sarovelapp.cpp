#include "app/widgets/sarovelapp.h"

#include "base/widgets/fontsetup.h"
#include "base/widgets/guarded.h"

#include <QIcon>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// Without a desktop session Qt finds no icon theme; the toolbar pictures come from Adwaita.
void UseAdwaitaWithoutDesktopTheme()
{
    const QString theme = QIcon::themeName();
    if (theme.isEmpty() || theme == u"hicolor")
        QIcon::setThemeName(u"Adwaita"_s);
}

// Qt has no global tooltip time: a widget without its own gets it before its first tooltip.
void ApplyTooltipTime(QObject* receiver, const QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return;
    if (auto* widget = qobject_cast<QWidget*>(receiver); widget && widget->toolTipDuration() < 0)
        widget->setToolTipDuration(TooltipTime);
}

} // namespace

void SetUpApplication(QApplication& app)
{
    app.setApplicationName(u"사로벨"_s);
    InstallKoreanFontSubstitutes();
    UseAdwaitaWithoutDesktopTheme();
}

TSarovelApplication::TSarovelApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    SetUpApplication(*this);
}

bool TSarovelApplication::notify(QObject* receiver, QEvent* event)
{
    ApplyTooltipTime(receiver, event);
    bool handled = false;
    RunGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
