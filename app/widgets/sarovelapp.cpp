#include "app/widgets/sarovelapp.h"

#include "base/widgets/fontsetup.h"
#include "base/widgets/guarded.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QTranslator>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace
{

// Without a desktop session Qt finds no icon theme; the toolbar pictures come from Adwaita.
// A Windows copy carries the toolbar's icons beside the program, in icons/.
void UseAdwaitaWithoutDesktopTheme()
{
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths()
                               << QCoreApplication::applicationDirPath() + u"/icons"_s);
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

// Qt's own dialogs and buttons in Korean, whatever the user's locale: every other text of the
// program is Korean too. Without the translations (qt6-translations-l10n) they stay English.
void LoadQtKoreanTranslations(QApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Korean, QLocale::SouthKorea), u"qtbase"_s, u"_"_s,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

// Styles that drop a fixed list down like a menu show all of its items at once; the program's
// lists show the rows it sets (sixteen colours, twenty fonts) and scroll.
class TListRowsStyle final : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void SetUpApplication(QApplication& app)
{
    app.setApplicationName(u"사로벨"_s);
    // The desktop entry, whose icon a Wayland desktop shows for the window.
    QGuiApplication::setDesktopFileName(u"kr.sarovel.Sarovel"_s);
    LoadQtKoreanTranslations(app);
    QApplication::setStyle(new TListRowsStyle);
    InstallKoreanFontSubstitutes();
    UseAdwaitaWithoutDesktopTheme();
    // The installed icon; drawing the SVG takes Qt's SVG plugins (libqt6svg6).
    QApplication::setWindowIcon(QIcon::fromTheme(u"kr.sarovel.Sarovel"_s));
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
