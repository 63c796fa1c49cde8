/*
 * Turns a book name as a reader writes it into the catalogue's book index, and lists the
 * alternative names of a given book. Both directions scan one constant table that ties each
 * alternative name to a catalogue abbreviation, and FindBookIndex turns that abbreviation into the
 * index, so no book numbers are kept here. Typed text is stripped of blanks before it is compared,
 * which is why the table's names are written without them.
 */
#include "store/booknames.h"

#include "store/catalogue.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace
{

// Another name and the catalogue's abbreviation of its book.
struct TOtherName {
    const char16_t* name;
    // Must be spelled as FindBookIndex accepts it: otherwise the name gives no book when typed and
    // is listed for none.
    const char16_t* abbreviation;
};

// Without blanks: a blank typed inside a name is left out before it is compared.
// clang-format off
constexpr TOtherName OtherNames[] = {
    // The Old Testament in the Catholic Bible and in 공동번역: names, then abbreviations.
    {u"탈출기", u"출"}, {u"탈출", u"출"}, {u"탈", u"출"},
    {u"여호수아기", u"수"}, {u"여호", u"수"},
    {u"판관기", u"삿"}, {u"판관", u"삿"}, {u"판", u"삿"},
    {u"사무엘기상권", u"삼상"}, {u"사무엘기상", u"삼상"}, {u"1사무", u"삼상"}, {u"사무엘1서", u"삼상"},
    {u"사무엘기하권", u"삼하"}, {u"사무엘기하", u"삼하"}, {u"2사무", u"삼하"}, {u"사무엘2서", u"삼하"},
    {u"열왕기상권", u"왕상"}, {u"1열왕", u"왕상"}, {u"열왕기1서", u"왕상"},
    {u"열왕기하권", u"왕하"}, {u"2열왕", u"왕하"}, {u"열왕기2서", u"왕하"},
    {u"역대기상권", u"대상"}, {u"역대기상", u"대상"}, {u"1역대", u"대상"}, {u"역대1서", u"대상"},
    {u"역대기하권", u"대하"}, {u"역대기하", u"대하"}, {u"2역대", u"대하"}, {u"역대2서", u"대하"},
    {u"에즈라기", u"라"}, {u"에즈라", u"라"}, {u"에즈", u"라"},
    {u"느헤미야기", u"느"}, {u"느헤", u"느"},
    {u"에스테르기", u"더"}, {u"에스테르", u"더"}, {u"에스델", u"더"}, {u"에스", u"더"},
    {u"코헬렛", u"전"}, {u"코헬", u"전"},
    {u"이사야서", u"사"}, {u"이사", u"사"},
    {u"예레미야서", u"렘"}, {u"예레", u"렘"},
    {u"에제키엘서", u"겔"}, {u"에제키엘", u"겔"}, {u"에제", u"겔"},
    {u"다니엘서", u"단"}, {u"다니", u"단"},
    {u"호세아서", u"호"}, {u"호세", u"호"},
    {u"요엘서", u"욜"},
    {u"아모스서", u"암"}, {u"아모", u"암"},
    {u"오바드야서", u"옵"}, {u"오바드야", u"옵"}, {u"오바디야", u"옵"}, {u"오바", u"옵"},
    {u"요나서", u"욘"},
    {u"미카서", u"미"}, {u"미카", u"미"},
    {u"나훔서", u"나"},
    {u"하바쿡서", u"합"}, {u"하바쿡", u"합"}, {u"하바꾹", u"합"}, {u"하바", u"합"},
    {u"스바니야서", u"습"}, {u"스바니야", u"습"}, {u"스바", u"습"},
    {u"하까이서", u"학"}, {u"하까이", u"학"}, {u"하까", u"학"},
    {u"즈카르야서", u"슥"}, {u"즈카르야", u"슥"}, {u"즈가리야", u"슥"}, {u"즈카", u"슥"},
    {u"말라키서", u"말"}, {u"말라키", u"말"}, {u"말라", u"말"},
    // The New Testament.
    {u"마태오복음서", u"마"}, {u"마태오복음", u"마"}, {u"마태복음서", u"마"}, {u"마태", u"마"},
    {u"마르코복음서", u"막"}, {u"마르코복음", u"막"}, {u"마가복음서", u"막"}, {u"마르", u"막"},
    {u"루카복음서", u"눅"}, {u"루카복음", u"눅"}, {u"루가복음서", u"눅"}, {u"루가복음", u"눅"},
    {u"누가복음서", u"눅"}, {u"루카", u"눅"},
    {u"요한복음서", u"요"}, {u"요한", u"요"},
    {u"사도", u"행"},
    {u"로마", u"롬"},
    {u"코린토1서", u"고전"}, {u"코린토전서", u"고전"}, {u"고린토전서", u"고전"}, {u"고린도1서", u"고전"},
    {u"1코린", u"고전"},
    {u"코린토2서", u"고후"}, {u"코린토후서", u"고후"}, {u"고린토후서", u"고후"}, {u"고린도2서", u"고후"},
    {u"2코린", u"고후"},
    {u"갈라티아서", u"갈"}, {u"갈라", u"갈"},
    {u"에페소서", u"엡"}, {u"에페", u"엡"},
    {u"필리피서", u"빌"}, {u"필립비서", u"빌"}, {u"필리", u"빌"},
    {u"콜로새서", u"골"}, {u"골로사이서", u"골"}, {u"콜로", u"골"},
    {u"테살로니카1서", u"살전"}, {u"테살로니카전서", u"살전"}, {u"데살로니카전서", u"살전"},
    {u"데살로니가1서", u"살전"}, {u"1테살", u"살전"},
    {u"테살로니카2서", u"살후"}, {u"테살로니카후서", u"살후"}, {u"데살로니카후서", u"살후"},
    {u"데살로니가2서", u"살후"}, {u"2테살", u"살후"},
    {u"티모테오1서", u"딤전"}, {u"티모테오전서", u"딤전"}, {u"디모테오전서", u"딤전"},
    {u"디모데1서", u"딤전"}, {u"1티모", u"딤전"},
    {u"티모테오2서", u"딤후"}, {u"티모테오후서", u"딤후"}, {u"디모테오후서", u"딤후"},
    {u"디모데2서", u"딤후"}, {u"2티모", u"딤후"},
    {u"티토서", u"딛"}, {u"티토", u"딛"},
    {u"필레몬서", u"몬"}, {u"필레", u"몬"},
    {u"히브", u"히"},
    {u"야고", u"약"},
    {u"베드로1서", u"벧전"}, {u"1베드", u"벧전"},
    {u"베드로2서", u"벧후"}, {u"2베드", u"벧후"},
    {u"요한1서", u"요일"}, {u"1요한", u"요일"},
    {u"요한2서", u"요이"}, {u"2요한", u"요이"},
    {u"요한3서", u"요삼"}, {u"3요한", u"요삼"},
    {u"유다", u"유"},
    {u"요한묵시록", u"계"}, {u"묵시록", u"계"}, {u"묵시", u"계"},
};
// clang-format on

QString WithoutBlanks(const QString& text)
{
    QString compact;
    compact.reserve(text.size());
    for (const QChar c : text) {
        // Drops tabs and other control characters along with the space, as they all lie at or
        // below U+0020. Wider blanks such as U+00A0 or U+3000 lie above it and stay in the name.
        if (c.unicode() > u' ')
            compact += c;
    }
    return compact;
}

} // namespace

// "요한 1서" becomes "요한1서"; if the catalogue does not know that, the table gives "요일", whose index
// is returned.
std::optional<int> FindWrittenBookIndex(const QString& name)
{
    const QString compact = WithoutBlanks(name);
    // The catalogue goes first, so a table entry can add a name but never redirect one the
    // catalogue already reads.
    if (const std::optional<int> book = FindBookIndex(compact))
        return book;
    for (const TOtherName& other : OtherNames) {
        // The whole name has to match, not just its beginning: "요한" and "요한1서" are separate
        // entries for different books. The first match ends the search, even if its abbreviation
        // gives no index.
        if (compact == QStringView(other.name))
            return FindBookIndex(QString::fromUtf16(other.abbreviation));
    }
    return std::nullopt;
}

// Names come in table order. The list is empty for a book without entries, such as index 0 (창),
// and for a number outside the catalogue.
QStringList OtherBookNames(int book)
{
    QStringList names;
    for (const TOtherName& other : OtherNames) {
        // An abbreviation without an index yields an empty optional, which equals no int, so its
        // entry is passed over.
        if (FindBookIndex(QString::fromUtf16(other.abbreviation)) == book)
            names << QString::fromUtf16(other.name);
    }
    return names;
}
