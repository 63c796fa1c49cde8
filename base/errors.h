#pragma once

#include <QString>

#include <exception>
#include <functional>

// An error that reaches the application's standard error box: its message is shown as is.
class SarovelError : public std::exception
{
public:
    explicit SarovelError(QString message);
    const QString& message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

// A text that had to be a decimal number was not one.
class ConvertError final : public SarovelError
{
public:
    using SarovelError::SarovelError;
};

// The system refused to write a file; the message names the file.
class FileWriteError final : public SarovelError
{
public:
    using SarovelError::SarovelError;
};

// Where the core logic sends a message that the window shows in a box ("확인", OK).
using MessageSink = std::function<void(const QString&)>;

// Decimal integer with an optional sign; surrounding blanks are allowed.
// Throws ConvertError for anything else, an empty text included.
int StrToInt(const QString& text);
