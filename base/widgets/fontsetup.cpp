/*
 * Lets stored Windows font names go on working where those fonts are not installed. One table,
 * Substitutes(), pairs each name with preferred families; the substitution setup, the font list's
 * names and its italic marking read it. For the setup, the installed Korean families are collected
 * once, with English names read from the fonts' own name tables, and each missing name is
 * registered with QFont. FillFontList asks Qt which font really draws a name, so its hints reflect
 * the substitutes only if InstallKoreanFontSubstitutes ran before it.
 */
#include "base/widgets/fontsetup.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <QtEndian>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace
{

struct TFontSubstitute {
    QString windowsName;
    QStringList preferred; // installed families to use, best first
    // When set, the fallback tries a fixed-pitch family before the first Korean one.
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
    // Built on the first call and shared afterwards. The order inside each list is the order of
    // preference.
    static const std::array<TFontSubstitute, 4> substitutes = {{
        {u"굴림"_s, {gulim, malgun, notoSans, notoSerif, gothic, barun}},
        {u"굴림체"_s, {gulimChe, notoMono, coding}, true},
        {u"맑은 고딕"_s, {malgun, notoSans, notoSerif, barun, gothic}},
        {u"MS Sans Serif"_s, {malgun, notoSans, notoSerif, gothic, barun}},
    }};
    return substitutes;
}

// The name table: a header of three 16-bit numbers, then records of six (platform, encoding,
// language, name, length, offset); Windows names are UTF-16 big-endian.
QString FamilyNameIn(const QString& family, quint16 language)
{
    constexpr quint16 WindowsPlatform = 3;
    constexpr quint16 FamilyName = 1;
    constexpr quint16 TypographicFamilyName = 16;
    // A font without this table gives an empty array; number() then yields 0, no record is visited
    // and the result is empty.
    const QByteArray table = QRawFont::fromFont(QFont(family)).fontTable("name");
    // Reads past the end give 0, so a truncated table cannot lead outside the buffer.
    const auto number = [&](qsizetype at) {
        return at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : 0;
    };
    const int count = number(2);
    const int strings = number(4);
    QString found;
    for (int record = 0; record < count; ++record) {
        // Records are 12 bytes each after the 6-byte header: record 2 starts at 6 + 24 = 30 and
        // its name number is at 36.
        const qsizetype at = 6 + 12 * qsizetype(record);
        const quint16 nameId = number(at + 6);
        if (number(at) != WindowsPlatform || number(at + 4) != language ||
            (nameId != FamilyName && nameId != TypographicFamilyName))
            continue;
        const qsizetype length = number(at + 8);
        // The offset in a record counts from the start of the string area, not of the table.
        const qsizetype start = strings + number(at + 10);
        if (start + length > table.size())
            continue;
        QString name;
        // An odd last byte is left out: a length of 5 gives two characters.
        for (qsizetype c = start; c + 1 < start + length; c += 2)
            name += QChar(qFromBigEndian<quint16>(table.constData() + c));
        // A typographic name replaces whatever was found, while a plain family name fills only an
        // empty result, so the order of the records does not matter between the two kinds.
        if (nameId == TypographicFamilyName || found.isEmpty())
            found = name;
    }
    return found;
}

bool IsAscii(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// A Korean Windows lists its faces under their Korean names (나눔고딕코딩 for
// NanumGothicCoding); the preferred faces are known by their English names, so these are
// listed too.
TKoreanFamilies InstalledKoreanFamilies()
{
    constexpr quint16 EnglishLanguage = 0x0409;
    TKoreanFamilies installed;
    const QStringList families = QFontDatabase::families(QFontDatabase::Korean);
    for (const QString& family : families) {
        if (QFontDatabase::isPrivateFamily(family))
            continue;
        QStringList names{family};
        // An ASCII name is taken as the English one already, which saves reading the font's table.
        if (!IsAscii(family)) {
            if (const QString english = FamilyNameIn(family, EnglishLanguage);
                !english.isEmpty() && english != family)
                names.append(english);
        }
        // Both spellings go in, so a preferred face is matched under either; the system's own name
        // stays first.
        installed.families.append(names);
        if (QFontDatabase::isFixedPitch(family))
            installed.fixedPitch.append(names);
    }
    return installed;
}

QStringList InstalledOf(const QStringList& wanted, const QStringList& installed)
{
    QStringList found;
    // Walking the wanted list keeps its order of preference and its spelling, whatever the order
    // of the installed families.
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
    // All matches are returned, not just the best, so QFont has further families to try.
    const QStringList preferred = InstalledOf(substitute->preferred, installed.families);
    if (!preferred.isEmpty())
        return preferred;
    // With no fixed-pitch family either, control falls through to the first Korean family. mid(0,
    // 1) of an empty list is empty, so a system without Korean fonts gives an empty result.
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
    for (QString& family : families) {
        // Cuts at the last " [": in "Nimbus Sans [urw]" that is index 11, which leaves "Nimbus
        // Sans".
        if (family.endsWith(u']') && family.contains(u" ["_s))
            family.truncate(family.lastIndexOf(u" ["_s));
    }
    // Sorting comes after the cutting because std::unique drops only neighbours that are equal.
    // Names that differ only in case are not merged.
    std::sort(families.begin(), families.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    families.erase(std::unique(families.begin(), families.end()), families.end());
    return families;
}

QString KoreanFamilyName(const QString& family)
{
    constexpr quint16 KoreanLanguage = 0x0412;
    return FamilyNameIn(family, KoreanLanguage);
}

// The Windows names are listed too, so a stored "맑은 고딕" can be selected and saved again.
QStringList InstalledFontListNames()
{
    QStringList families = QFontDatabase::families();
    const QStringList korean = QFontDatabase::families(QFontDatabase::Korean);
    for (QString& family : families) {
        // Only families that support Korean have their name table read; the others keep the
        // system's name.
        if (korean.contains(family)) {
            if (const QString name = KoreanFamilyName(family); !name.isEmpty())
                family = name;
        }
    }
    // Checked after the renaming, so a font now listed under one of these names is not added
    // again.
    for (const TFontSubstitute& substitute : Substitutes())
        if (!families.contains(substitute.windowsName))
            families.append(substitute.windowsName);
    return FontListNames(families);
}

void FillFontList(QComboBox* list, const QStringList& names)
{
    list->addItems(names);
    int widest = 0;
    // Measured in the font of the drop-down, which may differ from that of the closed box.
    const QFontMetrics metrics(list->view()->font());
    for (int item = 0; item < list->count(); ++item)
        widest = std::max(widest, metrics.horizontalAdvance(list->itemText(item)));
    for (const TFontSubstitute& substitute : Substitutes()) {
        const int item = list->findText(substitute.windowsName);
        // An installed font draws itself, so its entry stays upright and without a hint.
        if (item < 0 || QFontDatabase::hasFamily(substitute.windowsName))
            continue;
        QFont italic = list->view()->font();
        italic.setItalic(true);
        list->setItemData(item, italic, Qt::FontRole);
        // QFontInfo reports the font Qt really picked, substitutions included, where QFont would
        // only repeat the requested name.
        list->setItemData(item,
                          u"Windows 글꼴 이름입니다. 이 시스템에서는 %1(으)로 그립니다."_s.arg(
                              QFontInfo(QFont(substitute.windowsName)).family()),
                          Qt::ToolTipRole);
    }
    constexpr int ScrollBarAndMargins = 40;
    // The drop-down is never narrower than the box: a longest name of 200 in a box of 150 gives
    // 240. The box's width is read once, so set it before filling.
    list->view()->setMinimumWidth(std::max(list->width(), widest + ScrollBarAndMargins));
}

QFont GulimFont()
{
    QFont font(u"굴림"_s);
    // A size in pixels does not change with the screen's resolution, as one in points would.
    font.setPixelSize(12);
    return font;
}
