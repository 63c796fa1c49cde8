#pragma once

// A typed book name as the lookup and the view read it, with the message for one that is
// none.

#include "base/errors.h"

#include <QString>

constexpr int UnknownBook = 100;

// Book index of an abbreviation or full name ("스" and "에" too); otherwise shows
// "성경 책명을 잘못 입력하셨습니다." and returns UnknownBook.
int BookIndexOf(const QString& name, const MessageSink& showMessage);
