#pragma once

// The pieces every srvl subcommand parses its command line with.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// Exit codes: the command wrote what was asked (or help was asked for); it was refused or
// stopped (a message, a missing data file, a wrong argument); nothing was found.
constexpr int SrvlFound = 0;
constexpr int SrvlFailed = 1;
constexpr int SrvlNotFound = 2;

// Thrown for a command line srvl cannot use; the message goes to stderr.
class TUsageError final
{
public:
    explicit TUsageError(QString message) : FMessage(std::move(message)) {}
    const QString& Message() const { return FMessage; }

private:
    QString FMessage;
};

// An argument as a message quotes it: whole when short, otherwise its start and its length, so
// that a mistyped argument of several megabytes does not flood the terminal.
QString QuotedArgument(const QString& argument);

// "--name" or "--name=..."
bool IsOption(const QString& argument, const QString& option);
// The value of option at arguments[i]: after its "=", or the next argument (i moves on to it).
// Throws TUsageError when there is none.
QString OptionValue(const QStringList& arguments, qsizetype& i, const QString& option);

// What an option of a subcommand takes after its name.
enum class TOptionValue {
    None,     // "--or": a switch of its own, nothing may follow
    Required, // "--versions LIST" or "--versions=LIST"
    Optional, // "--side-by-side" or "--side-by-side=WIDTH": only after "="
};

// One row of a subcommand's option table; take gets the value (none for a switch, and for an
// optional value that is not given).
struct TSrvlOption {
    QString name;
    TOptionValue value;
    std::function<void(const std::optional<QString>&)> take;
};

struct TSrvlArguments {
    QStringList operands; // every argument that is not an option, in order
    bool help = false;    // "--help"
};

// A subcommand's arguments by its option table: "--help" asks for help, "--" ends the options,
// and an argument that does not start with "--" is an operand. Throws TUsageError for an
// unknown option or a missing value.
TSrvlArguments ParseSrvlArguments(const QStringList& arguments,
                                  const std::vector<TSrvlOption>& options);
