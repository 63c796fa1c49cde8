/*
 * Turns a subcommand's argument list into operands and option actions. ParseSrvlArguments walks
 * the list once, finds the table row that Matches an option and hands ValueOf's result to that
 * row's take, which stores it for the caller. The index i is passed by reference down to
 * OptionValue, so a value taken from the next argument is not read again as an operand. Bad input
 * leaves by a thrown TUsageError.
 */
#include "cli/commandline.h"

#include <algorithm>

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
    // A cut between the halves of a surrogate pair would leave a broken character: if unit 60 is a
    // high surrogate, only 59 units are kept.
    if (argument.at(kept - 1).isHighSurrogate())
        --kept;
    return u"%1… (%2자 / %2 characters)"_s.arg(argument.first(kept)).arg(argument.size());
}

QString OptionValue(const QStringList& arguments, qsizetype& i, const QString& option)
{
    const QString& argument = arguments.at(i);
    // Longer than the name means that "=" follows it: "--modules=x" gives "x", and "--modules="
    // gives an empty value, not an error.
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

namespace
{

bool Matches(const TSrvlOption& option, const QString& argument)
{
    // A switch must match exactly, so "--list=x" ends up as an unknown option.
    return option.value == TOptionValue::None ? argument == option.name
                                              : IsOption(argument, option.name);
}

std::optional<QString> ValueOf(const TSrvlOption& option, const QStringList& arguments,
                               qsizetype& i)
{
    const QString& argument = arguments.at(i);
    switch (option.value) {
    case TOptionValue::None:
        return std::nullopt;
    case TOptionValue::Required:
        return OptionValue(arguments, i, option.name);
    case TOptionValue::Optional:
        break;
    }
    if (argument.size() == option.name.size())
        return std::nullopt;
    return argument.mid(option.name.size() + 1);
}

} // namespace

TSrvlArguments ParseSrvlArguments(const QStringList& arguments,
                                  const std::vector<TSrvlOption>& options)
{
    TSrvlArguments parsed;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (optionsEnded || !argument.startsWith(u"--")) {
            parsed.operands << argument;
            continue;
        }
        if (argument == u"--") {
            optionsEnded = true;
            continue;
        }
        if (argument == u"--help") {
            parsed.help = true;
            continue;
        }
        const auto option = std::find_if(options.begin(), options.end(), [&](const TSrvlOption& o) {
            return Matches(o, argument);
        });
        if (option == options.end())
            throw TUsageError(
                u"srvl: 모르는 옵션입니다 (unknown option): %1"_s.arg(QuotedArgument(argument)));
        // take runs at once, in command-line order, so earlier options have taken effect even when
        // a later argument throws.
        option->take(ValueOf(*option, arguments, i));
    }
    return parsed;
}
