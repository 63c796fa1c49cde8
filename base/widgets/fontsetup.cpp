#include "base/widgets/fontsetup.h"

#include <QFontDatabase>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

struct TFontSubstitute {
    QString windowsName;
    QStringList preferred;  // installed families to use, best first
};

QStringList KoreanFamilies()
{
    QStringList korean;
    const QStringList families = QFontDatabase::families(QFontDatabase::Korean);
    for (const QString& family : families)
        if (!QFontDatabase::isPrivateFamily(family))
            korean.append(family);
    return korean;
}

QStringList InstalledOf(const QStringList& wanted, const QStringList& installed)
{
    QStringList found;
    for (const QString& family : wanted)
        if (installed.contains(family, Qt::CaseInsensitive))
            found.append(family);
    return found;
}

const std::array<TFontSubstitute, 4>& Substitutes()
{
    static const QString gothic = u"NanumGothic"_s;
    static const QString coding = u"NanumGothicCoding"_s;
    static const QString barun = u"NanumBarunGothic"_s;
    static const std::array<TFontSubstitute, 4> substitutes = {{
        {u"굴림"_s, {gothic, barun}},
        {u"굴림체"_s, {coding, gothic}},
        {u"맑은 고딕"_s, {barun, gothic}},
        {u"MS Sans Serif"_s, {gothic, barun}},
    }};
    return substitutes;
}

} // namespace

void InstallKoreanFontSubstitutes()
{
    const QStringList korean = KoreanFamilies();
    for (const TFontSubstitute& substitute : Substitutes()) {
        if (QFontDatabase::hasFamily(substitute.windowsName))
            continue;
        QStringList use = InstalledOf(substitute.preferred, korean);
        if (use.isEmpty())
            use = korean.mid(0, 1);
        QFont::insertSubstitutions(substitute.windowsName, use);
    }
}

QStringList FontListNames(QStringList families)
{
    families.removeIf([](const QString& family) { return family.contains(u'@'); });
    std::sort(families.begin(), families.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return families;
}

// The Windows names are listed too, so a stored "맑은 고딕" can be selected and saved again.
QStringList InstalledFontListNames()
{
    QStringList families = QFontDatabase::families();
    for (const TFontSubstitute& substitute : Substitutes())
        if (!families.contains(substitute.windowsName))
            families.append(substitute.windowsName);
    return FontListNames(families);
}

QFont GulimFont()
{
    QFont font(u"굴림"_s);
    font.setPixelSize(12);
    return font;
}
