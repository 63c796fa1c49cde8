#pragma once

// Book names as readers write them beside the catalogue's own: with blanks ("요한 복음",
// "사무엘 상"), with a number for 전, 후, 일, 이, 삼 ("요한 1서", "고린도 2서"), and the names and
// abbreviations of the Catholic Bible and of 공동번역 ("탈출기", "코헬렛", "마태오 복음서",
// "코린토 1서", "1코린").

#include <QString>
#include <QStringList>

#include <optional>

// Book index 0..65 of a written book name, blanks inside it left out: first the catalogue's
// own names and abbreviations ("스" and "에" too, as FindBookIndex reads them), then the
// other names.
std::optional<int> FindWrittenBookIndex(const QString& name);

// The other names of a book, without blanks, as FindWrittenBookIndex reads them.
QStringList OtherBookNames(int book);
