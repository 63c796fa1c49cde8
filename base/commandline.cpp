#include "base/commandline.h"

using namespace Qt::StringLiterals;

QString OptionValue(const QStringList& arguments, qsizetype& i, const QString& option)
{
    const QString& argument = arguments.at(i);
    if (argument.size() > option.size())
        return argument.mid(option.size() + 1);
    if (i + 1 >= arguments.size())
        throw TUsageError(u"srvl: %1 뒤에 값이 없습니다 (%1 needs a value)."_s.arg(option));
    return arguments.at(++i);
}

bool IsOption(const QString& argument, const QString& option)
{
    return argument == option || argument.startsWith(option + u'=');
}
