#pragma once

#include <QString>
#include <QStringView>

// The text without its leading and trailing characters whose code is at most 32 (blanks,
// tabs, line breaks and other control characters).
QString TrimBlanks(QStringView text);
