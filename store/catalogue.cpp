/*
 * Keeps the fixed tables of Bible books and translations and answers lookups by index, name or
 * settings key. The books are a compile-time table whose verse counts also yield the chapter
 * counts. Numbered labels such as "01 창" are built from it once, and the name getters and the name
 * search cut the plain names back out of them. A translation is known by its slot, its position in
 * VersionTable, and sets of checks use the same numbering until BuildCheckedVersions turns them
 * into file prefixes and labels. Callers need no set-up call, since each list is built when first
 * asked for.
 */
#include "store/catalogue.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

// One book's fixed data. Raw literal pointers and a plain array keep the type usable in a
// constexpr table, which QString members would not allow.
struct TBookRow {
    const char16_t* abbreviation;
    const char16_t* fullName;
    // The same as the abbreviation except for Ezra and Esther, whose captions "스(라)" and "에(더)"
    // show both short forms that FindBookIndex accepts.
    const char16_t* pickerCaption;
    // Chapter n is at index n - 1. The zero fill also serves as the end mark for CountChapters, so
    // a real chapter must not be entered as 0.
    std::array<short, MaxChapters> verses; // 0 past the last chapter
};

// Canonical order, book index 0..65.
// clang-format off
constexpr TBookRow Books[BookCount] = {
    {u"창", u"창세기", u"창", {31, 25, 24, 26, 32, 22, 24, 22, 29, 32, 32, 20, 18, 24, 21, 16, 27, 33, 38, 18, 34, 24, 20, 67, 34, 35, 46, 22, 35, 43, 55, 32, 20, 31, 29, 43, 36, 30, 23, 23, 57, 38, 34, 34, 28, 34, 31, 22, 33, 26}},
    {u"출", u"출애굽기", u"출", {22, 25, 22, 31, 23, 30, 25, 32, 35, 29, 10, 51, 22, 31, 27, 36, 16, 27, 25, 26, 36, 31, 33, 18, 40, 37, 21, 43, 46, 38, 18, 35, 23, 35, 35, 38, 29, 31, 43, 38}},
    {u"레", u"레위기", u"레", {17, 16, 17, 35, 19, 30, 38, 36, 24, 20, 47, 8, 59, 57, 33, 34, 16, 30, 37, 27, 24, 33, 44, 23, 55, 46, 34}},
    {u"민", u"민수기", u"민", {54, 34, 51, 49, 31, 27, 89, 26, 23, 36, 35, 16, 33, 45, 41, 50, 13, 32, 22, 29, 35, 41, 30, 25, 18, 65, 23, 31, 40, 16, 54, 42, 56, 29, 34, 13}},
    {u"신", u"신명기", u"신", {46, 37, 29, 49, 33, 25, 26, 20, 29, 22, 32, 32, 18, 29, 23, 22, 20, 22, 21, 20, 23, 30, 25, 22, 19, 19, 26, 68, 29, 20, 30, 52, 29, 12}},
    {u"수", u"여호수아", u"수", {18, 24, 17, 24, 15, 27, 26, 35, 27, 43, 23, 24, 33, 15, 63, 10, 18, 28, 51, 9, 45, 34, 16, 33}},
    {u"삿", u"사사기", u"삿", {36, 23, 31, 24, 31, 40, 25, 35, 57, 18, 40, 15, 25, 20, 20, 31, 13, 31, 30, 48, 25}},
    {u"룻", u"룻기", u"룻", {22, 23, 18, 22}},
    {u"삼상", u"사무엘상", u"삼상", {28, 36, 21, 22, 12, 21, 17, 22, 27, 27, 15, 25, 23, 52, 35, 23, 58, 30, 24, 42, 15, 23, 29, 22, 44, 25, 12, 25, 11, 30, 13}},
    {u"삼하", u"사무엘하", u"삼하", {27, 32, 39, 12, 25, 23, 29, 18, 13, 19, 27, 31, 39, 33, 37, 23, 29, 33, 43, 26, 22, 51, 39, 25}},
    {u"왕상", u"열왕기상", u"왕상", {53, 46, 28, 34, 18, 38, 51, 66, 28, 29, 43, 33, 34, 31, 34, 34, 24, 46, 21, 43, 29, 53}},
    {u"왕하", u"열왕기하", u"왕하", {18, 25, 27, 44, 27, 33, 20, 29, 37, 36, 21, 21, 25, 29, 38, 20, 41, 37, 37, 21, 26, 20, 37, 20, 30}},
    {u"대상", u"역대상", u"대상", {54, 55, 24, 43, 26, 81, 40, 40, 44, 14, 47, 40, 14, 17, 29, 43, 27, 17, 19, 8, 30, 19, 32, 31, 31, 32, 34, 21, 30}},
    {u"대하", u"역대하", u"대하", {17, 18, 17, 22, 14, 42, 22, 18, 31, 19, 23, 16, 22, 15, 19, 14, 19, 34, 11, 37, 20, 12, 21, 27, 28, 23, 9, 27, 36, 27, 21, 33, 25, 33, 27, 23}},
    {u"라", u"에스라", u"스(라)", {11, 70, 13, 24, 17, 22, 28, 36, 15, 44}},
    {u"느", u"느헤미야", u"느", {11, 20, 32, 23, 19, 19, 73, 18, 38, 39, 36, 47, 31}},
    {u"더", u"에스더", u"에(더)", {22, 23, 15, 17, 14, 14, 10, 17, 32, 3}},
    {u"욥", u"욥기", u"욥", {22, 13, 26, 21, 27, 30, 21, 22, 35, 22, 20, 25, 28, 22, 35, 22, 16, 21, 29, 29, 34, 30, 17, 25, 6, 14, 23, 28, 25, 31, 40, 22, 33, 37, 16, 33, 24, 41, 30, 24, 34, 17}},
    {u"시", u"시편", u"시", {6, 12, 8, 8, 12, 10, 17, 9, 20, 18, 7, 8, 6, 7, 5, 11, 15, 50, 14, 9, 13, 31, 6, 10, 22, 12, 14, 9, 11, 12, 24, 11, 22, 22, 28, 12, 40, 22, 13, 17, 13, 11, 5, 26, 17, 11, 9, 14, 20, 23, 19, 9, 6, 7, 23, 13, 11, 11, 17, 12, 8, 12, 11, 10, 13, 20, 7, 35, 36, 5, 24, 20, 28, 23, 10, 12, 20, 72, 13, 19, 16, 8, 18, 12, 13, 17, 7, 18, 52, 17, 16, 15, 5, 23, 11, 13, 12, 9, 9, 5, 8, 28, 22, 35, 45, 48, 43, 13, 31, 7, 10, 10, 9, 8, 18, 19, 2, 29, 176, 7, 8, 9, 4, 8, 5, 6, 5, 6, 8, 8, 3, 18, 3, 3, 21, 26, 9, 8, 24, 13, 10, 7, 12, 15, 21, 10, 20, 14, 9, 6}},
    {u"잠", u"잠언", u"잠", {33, 22, 35, 27, 23, 35, 27, 36, 18, 32, 31, 28, 25, 35, 33, 33, 28, 24, 29, 30, 31, 29, 35, 34, 28, 28, 27, 28, 27, 33, 31}},
    {u"전", u"전도서", u"전", {18, 26, 22, 16, 20, 12, 29, 17, 18, 20, 10, 14}},
    {u"아", u"아가", u"아", {17, 17, 11, 16, 16, 13, 13, 14}},
    {u"사", u"이사야", u"사", {31, 22, 26, 6, 30, 13, 25, 22, 21, 34, 16, 6, 22, 32, 9, 14, 14, 7, 25, 6, 17, 25, 18, 23, 12, 21, 13, 29, 24, 33, 9, 20, 24, 17, 10, 22, 38, 22, 8, 31, 29, 25, 28, 28, 25, 13, 15, 22, 26, 11, 23, 15, 12, 17, 13, 12, 21, 14, 21, 22, 11, 12, 19, 12, 25, 24}},
    {u"렘", u"예레미야", u"렘", {19, 37, 25, 31, 31, 30, 34, 22, 26, 25, 23, 17, 27, 22, 21, 21, 27, 23, 15, 18, 14, 30, 40, 10, 38, 24, 22, 17, 32, 24, 40, 44, 26, 22, 19, 32, 21, 28, 18, 16, 18, 22, 13, 30, 5, 28, 7, 47, 39, 46, 64, 34}},
    {u"애", u"예레미야애가", u"애", {22, 22, 66, 22, 22}},
    {u"겔", u"에스겔", u"겔", {28, 10, 27, 17, 17, 14, 27, 18, 11, 22, 25, 28, 23, 23, 8, 62, 24, 32, 14, 49, 32, 31, 49, 27, 17, 21, 36, 26, 21, 26, 18, 32, 33, 31, 15, 38, 28, 23, 29, 49, 26, 20, 27, 31, 25, 24, 23, 35}},
    {u"단", u"다니엘", u"단", {21, 49, 30, 37, 31, 28, 28, 27, 27, 21, 45, 13}},
    {u"호", u"호세아", u"호", {11, 23, 5, 19, 15, 11, 16, 14, 17, 15, 12, 14, 16, 9}},
    {u"욜", u"요엘", u"욜", {20, 32, 21}},
    {u"암", u"아모스", u"암", {15, 16, 15, 13, 27, 14, 17, 14, 15}},
    {u"옵", u"오바댜", u"옵", {21}},
    {u"욘", u"요나", u"욘", {17, 10, 10, 11}},
    {u"미", u"미가", u"미", {16, 13, 12, 13, 15, 16, 20}},
    {u"나", u"나훔", u"나", {15, 13, 19}},
    {u"합", u"하박국", u"합", {17, 20, 19}},
    {u"습", u"스바냐", u"습", {18, 15, 20}},
    {u"학", u"학개", u"학", {15, 23}},
    {u"슥", u"스가랴", u"슥", {21, 13, 10, 14, 11, 15, 14, 23, 17, 12, 17, 14, 9, 21}},
    {u"말", u"말라기", u"말", {14, 17, 18, 6}},
    {u"마", u"마태복음", u"마", {25, 23, 17, 25, 48, 34, 29, 34, 38, 42, 30, 50, 58, 36, 39, 28, 27, 35, 30, 34, 46, 46, 39, 51, 46, 75, 66, 20}},
    {u"막", u"마가복음", u"막", {45, 28, 35, 41, 43, 56, 37, 38, 50, 52, 33, 44, 37, 72, 47, 20}},
    {u"눅", u"누가복음", u"눅", {80, 52, 38, 44, 39, 49, 50, 56, 62, 42, 54, 59, 35, 35, 32, 31, 37, 43, 48, 47, 38, 71, 56, 53}},
    {u"요", u"요한복음", u"요", {51, 25, 36, 54, 47, 71, 53, 59, 41, 42, 57, 50, 38, 31, 27, 33, 26, 40, 42, 31, 25}},
    {u"행", u"사도행전", u"행", {26, 47, 26, 37, 42, 15, 60, 40, 43, 48, 30, 25, 52, 28, 41, 40, 34, 28, 41, 38, 40, 30, 35, 27, 27, 32, 44, 31}},
    {u"롬", u"로마서", u"롬", {32, 29, 31, 25, 21, 23, 25, 39, 33, 21, 36, 21, 14, 23, 33, 27}},
    {u"고전", u"고린도전서", u"고전", {31, 16, 23, 21, 13, 20, 40, 13, 27, 33, 34, 31, 13, 40, 58, 24}},
    {u"고후", u"고린도후서", u"고후", {24, 17, 18, 18, 21, 18, 16, 24, 15, 18, 33, 21, 13}},
    {u"갈", u"갈라디아서", u"갈", {24, 21, 29, 31, 26, 18}},
    {u"엡", u"에베소서", u"엡", {23, 22, 21, 32, 33, 24}},
    {u"빌", u"빌립보서", u"빌", {30, 30, 21, 23}},
    {u"골", u"골로새서", u"골", {29, 23, 25, 18}},
    {u"살전", u"데살로니가전서", u"살전", {10, 20, 13, 18, 28}},
    {u"살후", u"데살로니가후서", u"살후", {12, 17, 18}},
    {u"딤전", u"디모데전서", u"딤전", {20, 15, 16, 16, 25, 21}},
    {u"딤후", u"디모데후서", u"딤후", {18, 26, 17, 22}},
    {u"딛", u"디도서", u"딛", {16, 15, 15}},
    {u"몬", u"빌레몬서", u"몬", {25}},
    {u"히", u"히브리서", u"히", {14, 18, 19, 16, 14, 20, 28, 13, 28, 39, 40, 29, 25}},
    {u"약", u"야고보서", u"약", {27, 26, 18, 17, 20}},
    {u"벧전", u"베드로전서", u"벧전", {25, 25, 22, 19, 14}},
    {u"벧후", u"베드로후서", u"벧후", {21, 22, 18}},
    {u"요일", u"요한일서", u"요일", {10, 29, 24, 21, 21}},
    {u"요이", u"요한이서", u"요이", {13}},
    {u"요삼", u"요한삼서", u"요삼", {15}},
    {u"유", u"유다서", u"유", {25}},
    {u"계", u"요한계시록", u"계", {20, 29, 22, 11, 14, 17, 17, 13, 21, 11, 19, 17, 18, 20, 8, 21, 18, 24, 21, 15, 27, 21}},
};
// clang-format on

constexpr int CountChapters(const TBookRow& book)
{
    // Counts up to the first zero. For Obadiah, {21}, verses[0] is 21 and verses[1] is 0, so the
    // result is 1.
    int chapters = 0;
    // The bound is tested before the element is read, so a book that fills the whole row ends the
    // loop without reading past it.
    while (chapters < MaxChapters && book.verses[chapters] != 0)
        ++chapters;
    return chapters;
}

// Worked out by the compiler from Books, so the counts cannot drift from the verse table and
// BookChapterCounts needs no scan at run time.
constexpr std::array<int, BookCount> ChapterCounts = [] {
    std::array<int, BookCount> counts{};
    for (int book = 0; book < BookCount; ++book)
        counts[book] = CountChapters(Books[book]);
    return counts;
}();

// "01 창": the book number is always two digits.
QString NumberedLabel(int book, const char16_t* name)
{
    // Pads the 1-based number to two digits: index 0 gives "01 창" and index 65 gives "66 계". The
    // prefix is therefore three characters long for each book, which the mid(3) calls below depend
    // on.
    return u"%1 %2"_s.arg(book + 1, 2, 10, QLatin1Char('0')).arg(QStringView(name));
}

// The pointer to member chooses which name column goes into the labels, so one loop serves both
// lists. Entry i belongs to book index i.
QStringList BuildBookLabels(const char16_t* TBookRow::*name)
{
    QStringList labels;
    labels.reserve(BookCount);
    for (int book = 0; book < BookCount; ++book)
        labels.append(NumberedLabel(book, Books[book].*name));
    return labels;
}

// Gives every slot below KoreanVersions one value and the remaining slots the other. This works
// only while VersionTable keeps its Korean rows together in front of the English ones.
TVersionChecks ChecksForSlots(bool korean, bool english)
{
    TVersionChecks checks{};
    for (int slot = 0; slot < VersionCount; ++slot)
        checks[slot] = slot < KoreanVersions ? korean : english;
    return checks;
}

} // namespace

// The order a new section gets its keys in; it is not slot order.
const QStringList& VersionKeysInSaveOrder()
{
    // Each key must match a settingsKey in VersionTable exactly, because SlotOfSettingsKey is what
    // leads from a key back to its slot. The first key here, "바른성경", belongs to slot 4, so a
    // position in this list must not be used as a slot.
    static const QStringList keys = {
        u"바른성경"_s,   u"바른국한문"_s,   u"개역한글판"_s,     u"개역국한문"_s,   u"개역개정판"_s,
        u"개정국한문"_s, u"새번역성경"_s,   u"우리말성경"_s,     u"가톨릭성경"_s,   u"쉬운성경"_s,
        u"공동번역"_s,   u"한글킹제임스"_s, u"킹제임스흠정역"_s, u"현대인의성경"_s, u"현대어성경"_s,
        u"영문HCSB"_s,   u"영문ISV"_s,      u"영문ESV"_s,        u"영문NLT"_s,      u"영문NIV"_s,
        u"영문TNIV"_s,   u"영문NRSV"_s,     u"영문NKJV"_s,       u"영문KJV"_s,      u"영문NASB"_s,
        u"영문MSG"_s,    u"영문GNT"_s,
    };
    return keys;
}

// Searches the table by settingsKey and returns the row's position, so "바른국한문" gives 5. Hints
// would not do as keys, since slots 4 and 5 have the same one.
int SlotOfSettingsKey(const QString& key)
{
    const auto& table = VersionTable();
    const auto found =
        std::find_if(table.begin(), table.end(),
                     [&key](const TVersionInfo& version) { return version.settingsKey == key; });
    // The key has to be one from the table. Q_ASSERT checks this only in builds with assertions
    // on; elsewhere an unknown key would come back as VersionCount, which is no slot.
    Q_ASSERT(found != table.end());
    return int(found - table.begin());
}

// Slots 4 and 5, the two "바른" translations.
bool CheckedByDefault(int slot)
{
    // These numbers are positions in VersionTable, so moving rows there means changing them here.
    return slot == 4 || slot == 5;
}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Initialization of a local static is also safe when several threads make the first
// call.
const QStringList& BookShortLabels()
{
    static const QStringList labels = BuildBookLabels(&TBookRow::abbreviation);
    return labels;
}

const QStringList& BookFullLabels()
{
    static const QStringList labels = BuildBookLabels(&TBookRow::fullName);
    return labels;
}

// Reads the table directly, as captions have no numbered label to be cut from. The book index must
// be 0..65.
QString BookPickerCaption(int book)
{
    return QStringView(Books[book].pickerCaption).toString();
}

QString BookAbbreviation(int book)
{
    // Skips the two digits and the space: "09 삼상" becomes "삼상".
    return BookShortLabels()[book].mid(3);
}

QString BookFullName(int book)
{
    // The full labels carry the same three-character prefix, so "08 룻기" becomes "룻기".
    return BookFullLabels()[book].mid(3);
}

// Takes only an exact match with an abbreviation or full name: surrounding blanks are not removed,
// and an empty name finds nothing because no row has an empty one. Picker captions are not
// compared, so "스(라)" as a whole is not found.
std::optional<int> FindBookIndex(const QString& name)
{
    // Both constants are row positions in Books and must follow any change in its order.
    constexpr int EzraIndex = 14;
    constexpr int EstherIndex = 16;
    // A label is compared from its fourth character, over at most this many characters.
    constexpr int ComparedNameLength = 20;
    // The table abbreviates Ezra as "라" and Esther as "더", so the loop below would not find the
    // short forms "스" and "에"; they are answered here first.
    if (name == u"스")
        return EzraIndex;
    if (name == u"에")
        return EstherIndex;
    // Tests both names of a book before going on to the next, and the lowest index wins. The
    // longest names in the table have seven characters, so the length limit cuts none of them.
    for (int book = 0; book < BookCount; ++book) {
        if (name == BookShortLabels().at(book).mid(3, ComparedNameLength) ||
            name == BookFullLabels().at(book).mid(3, ComparedNameLength))
            return book;
    }
    return std::nullopt;
}

// The book index must be 0..65. Ruth, index 7, gives 4.
int BookChapterCounts(int book)
{
    return ChapterCounts[book];
}

// The chapter counts from 1, so it must be at least 1 and at most MaxChapters. For Ruth, chapter 3
// reads verses[2] and gives 18, while chapter 5 lies past the end of the book and gives 0.
int BookVerseCounts(int book, int chapter)
{
    return Books[book].verses[chapter - 1];
}

// The row order defines the slot numbers that TVersionChecks, TCheckedVersions and VersionLabels
// are indexed by, so a row that moves changes the meaning of each of them. The prefix is the data
// file name without its group digit and extension: "korKTV" with group 1 becomes "korKTV1.bdf".
// Settings keys have to be unique, as SlotOfSettingsKey stops at the first match.
const std::array<TVersionInfo, VersionCount>& VersionTable()
{
    // checkbox, caption, hint, settings key, prefix, label, view name
    // clang-format off
    static const std::array<TVersionInfo, VersionCount> table = {{
        {u"cbNKRV"_s, u"개정(&Q)"_s, u"개역개정판"_s, u"개역개정판"_s, u"kornkrv"_s, u"개정"_s, u"개역개정판"_s},
        {u"cbNKRVCh"_s, u"改訂(&Z)"_s, u"개역개정 國漢文"_s, u"개정국한문"_s, u"kchNKRV"_s, u"改訂"_s, u"개역개정_國漢文"_s},
        {u"cbKRV"_s, u"개역(&C)"_s, u"개역한글판"_s, u"개역한글판"_s, u"korhrv"_s, u"개역"_s, u"개역한글판"_s},
        {u"cbKRVch"_s, u"改譯(&F)"_s, u"개역한글 國漢文"_s, u"개역국한문"_s, u"kchHRV"_s, u"改譯"_s, u"개역한글_國漢文"_s},
        {u"cbKTV"_s, u"바른(&Y)"_s, u"바른성경"_s, u"바른성경"_s, u"korKTV"_s, u"바른"_s, u"바른성경"_s},
        {u"cbKTVch"_s, u"바漢(&S)"_s, u"바른성경"_s, u"바른국한문"_s, u"kchKTV"_s, u"바漢"_s, u"바른성경_國漢文"_s},
        {u"cbKNRSV"_s, u"새역(&U)"_s, u"새번역성경 (표준새번역개정판)"_s, u"새번역성경"_s, u"kornrsv"_s, u"새번역"_s, u"새번역성경"_s},
        {u"cbKCB"_s, u"공동(&P)"_s, u"공동번역 개정판"_s, u"공동번역"_s, u"kornkcb"_s, u"공동"_s, u"공동번역"_s},
        {u"cbKeasy"_s, u"쉬운(&3)"_s, u"쉬운성경"_s, u"쉬운성경"_s, u"koreasy"_s, u"쉬운"_s, u"쉬운성경"_s},
        {u"cbKDOB"_s, u"우리(&4)"_s, u"우리말성경 (두란노서원)"_s, u"우리말성경"_s, u"kordob"_s, u"우리말"_s, u"우리말성경"_s},
        {u"cbHKJV"_s, u"킹흠(&5)"_s, u"킹제임스 흠정역 (그리스도 예수 안에)"_s, u"킹제임스흠정역"_s, u"korhkjv"_s, u"킹흠정"_s, u"킹제임스흠정역"_s},
        {u"cbKKJV"_s, u"한킹(&6)"_s, u"한글킹제임스"_s, u"한글킹제임스"_s, u"korkkjv"_s, u"한글킹"_s, u"한글킹제임스"_s},
        {u"cbKLB"_s, u"현인(&7)"_s, u"현대인의성경"_s, u"현대인의성경"_s, u"korklb"_s, u"현대인"_s, u"현대인의성경"_s},
        {u"cbTKV"_s, u"현어(&8)"_s, u"현대어성경"_s, u"현대어성경"_s, u"kortkv"_s, u"현대어"_s, u"현대어성경"_s},
        {u"cbCath"_s, u"가톨(&9)"_s, u"가톨릭성경"_s, u"가톨릭성경"_s, u"korcath"_s, u"가톨릭"_s, u"가톨릭성경"_s},
        {u"cbISV"_s, u"IS&V"_s, u"International Standard Version"_s, u"영문ISV"_s, u"engISV"_s, u"ISV"_s, u"영문ISV"_s},
        {u"cbHCSB"_s, u"&HCSB"_s, u"Holman Christian Standard Bible"_s, u"영문HCSB"_s, u"engHCSB"_s, u"HCSB"_s, u"영문HCSB"_s},
        {u"cbESV"_s, u"&ESV"_s, u"English Standard Version"_s, u"영문ESV"_s, u"engESV"_s, u"ESV"_s, u"영문ESV"_s},
        {u"cbNIV"_s, u"N&IV"_s, u"New International Version"_s, u"영문NIV"_s, u"engniv"_s, u"NIV"_s, u"영문NIV"_s},
        {u"cbTNIV"_s, u"&TNIV"_s, u"Today's New International Version"_s, u"영문TNIV"_s, u"engTNIV"_s, u"TNIV"_s, u"영문TNIV"_s},
        {u"cbNLT"_s, u"N&LT"_s, u"New Living Translation  SE"_s, u"영문NLT"_s, u"engnlt"_s, u"NLT"_s, u"영문NLT"_s},
        {u"cbNRSV"_s, u"N&RS"_s, u"New Revised Standard Version"_s, u"영문NRSV"_s, u"engnrsv"_s, u"NRSV"_s, u"영문NRSV"_s},
        {u"cbNASB"_s, u"NAS&B"_s, u"New American Standard Bible"_s, u"영문NASB"_s, u"engnasb"_s, u"NASB"_s, u"영문NASB"_s},
        {u"cbKJV"_s, u"K&JV"_s, u"King James Version"_s, u"영문KJV"_s, u"engkjv"_s, u"KJV"_s, u"영문KJV"_s},
        {u"cbNKJV"_s, u"N&KJ"_s, u"New King James Version"_s, u"영문NKJV"_s, u"engnkjv"_s, u"NKJV"_s, u"영문NKJV"_s},
        {u"cbGNT"_s, u"&GNT"_s, u"Good News Translation"_s, u"영문GNT"_s, u"engGNT"_s, u"GNT"_s, u"영문GNT"_s},
        {u"cbMSG"_s, u"MSG"_s, u"Message Bible [Eugene H. Peterson]"_s, u"영문MSG"_s, u"engMSG"_s, u"MSG"_s, u"영문MSG"_s},
    }};
    // clang-format on
    return table;
}

const QStringList& VersionLabels()
{
    // The lambda runs once, on the first call, and copies the labels in table order, so the list
    // can be indexed by slot.
    static const QStringList labels = [] {
        QStringList built;
        for (const TVersionInfo& version : VersionTable())
            built.append(version.label);
        return built;
    }();
    return labels;
}

// Checks and results share the slot index. With only slot 4 checked, FVersionPrefix[4] becomes
// "korKTV", FVersionLabel[4] becomes "바른", and each other prefix is NotCheckedPrefix.
void BuildCheckedVersions(const TVersionChecks& checks, TCheckedVersions& versions)
{
    // Marks all slots as not checked first, so a prefix from an earlier call does not survive when
    // versions is reused.
    versions.FVersionPrefix.fill(NotCheckedPrefix);
    for (int slot = 0; slot < VersionCount; ++slot) {
        // An unchecked slot's label is left as it was; the prefix is what tells whether a slot is
        // checked.
        if (!checks[slot])
            continue;
        versions.FVersionPrefix[slot] = VersionTable()[slot].prefix;
        versions.FVersionLabel[slot] = VersionTable()[slot].label;
    }
}

TVersionChecks AllVersionsChecked()
{
    return ChecksForSlots(true, true);
}

// Returns a complete set, not an addition to an existing one: the Korean slots come back
// unchecked.
TVersionChecks EnglishVersionsChecked()
{
    return ChecksForSlots(false, true);
}

// The mixed-script translations in slots 1, 3 and 5 count as Korean here, because only the
// position in the table decides.
TVersionChecks KoreanVersionsChecked()
{
    return ChecksForSlots(true, false);
}

// Passed to BuildCheckedVersions, this set leaves NotCheckedPrefix in every slot.
TVersionChecks NoVersionChecked()
{
    return ChecksForSlots(false, false);
}
