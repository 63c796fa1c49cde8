#include "base/commandline.h"

#include <sys/ioctl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

constexpr qsizetype MaxQuotedLength = 60;

} // namespace

QString QuotedArgument(const QString& argument)
{
    if (argument.size() <= MaxQuotedLength)
        return argument;
    qsizetype kept = MaxQuotedLength;
    if (argument.at(kept - 1).isHighSurrogate())
        --kept;
    return u"%1… (%2자 / %2 characters)"_s.arg(argument.first(kept)).arg(argument.size());
}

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

std::optional<int> StdoutTerminalColumns()
{
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0)
        return std::nullopt;
    return size.ws_col;
}
