#include "base/widgets/fontsetup.h"

#include <QFontDatabase>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace
{

struct TFontSubstitute {
    QString windowsName;
    QStringList preferred; // installed families to use, best first
    bool fixedPitch = false;
};

const std::array<TFontSubstitute, 4>& Substitutes()
{
    static const QString notoSans = u"Noto Sans CJK KR"_s;
    static const QString notoSerif = u"Noto Serif CJK KR"_s;
    static const QString notoMono = u"Noto Sans Mono CJK KR"_s;
    static const QString gothic = u"NanumGothic"_s;
    static const QString coding = u"NanumGothicCoding"_s;
    static const QString barun = u"NanumBarunGothic"_s;
    // A Windows system lists its own faces under their English names; Gulim and GulimChe come
    // only with its Korean supplemental fonts, Malgun Gothic always.
    static const QString gulim = u"Gulim"_s;
    static const QString gulimChe = u"GulimChe"_s;
    static const QString malgun = u"Malgun Gothic"_s;
    static const std::array<TFontSubstitute, 4> substitutes = {{
        {u"굴림"_s, {gulim, malgun, notoSans, notoSerif, gothic, barun}},
        {u"굴림체"_s, {gulimChe, notoMono, coding}, true},
        {u"맑은 고딕"_s, {malgun, notoSans, notoSerif, barun, gothic}},
        {u"MS Sans Serif"_s, {malgun, notoSans, notoSerif, gothic, barun}},
    }};
    return substitutes;
}

TKoreanFamilies InstalledKoreanFamilies()
{
    TKoreanFamilies installed;
    const QStringList families = QFontDatabase::families(QFontDatabase::Korean);
    for (const QString& family : families) {
        if (QFontDatabase::isPrivateFamily(family))
            continue;
        installed.families.append(family);
        if (QFontDatabase::isFixedPitch(family))
            installed.fixedPitch.append(family);
    }
    return installed;
}

QStringList InstalledOf(const QStringList& wanted, const QStringList& installed)
{
    QStringList found;
    for (const QString& family : wanted)
        if (installed.contains(family, Qt::CaseInsensitive))
            found.append(family);
    return found;
}

} // namespace

QStringList KoreanSubstitutesFor(const QString& windowsName, const TKoreanFamilies& installed)
{
    const auto substitute =
        std::find_if(Substitutes().begin(), Substitutes().end(), [&](const TFontSubstitute& known) {
            return known.windowsName == windowsName;
        });
    if (substitute == Substitutes().end())
        return {};
    const QStringList preferred = InstalledOf(substitute->preferred, installed.families);
    if (!preferred.isEmpty())
        return preferred;
    if (substitute->fixedPitch && !installed.fixedPitch.isEmpty())
        return installed.fixedPitch.mid(0, 1);
    return installed.families.mid(0, 1);
}

void InstallKoreanFontSubstitutes()
{
    const TKoreanFamilies installed = InstalledKoreanFamilies();
    for (const TFontSubstitute& substitute : Substitutes()) {
        if (QFontDatabase::hasFamily(substitute.windowsName))
            continue;
        QFont::insertSubstitutions(substitute.windowsName,
                                   KoreanSubstitutesFor(substitute.windowsName, installed));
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
