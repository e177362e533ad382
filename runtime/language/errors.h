#pragma once
// Run-time errors of the lesson programs.
//
// A primitive that meets bad input throws RuntimeError; the one place that dispatches events
// (rt::dispatch) catches it, shows the error box and abandons that handler only.
#include <QString>
#include <stdexcept>

namespace rt {

enum class ErrorNumber : int {
    InvalidCall = 5, // invalid procedure call or argument
    Overflow = 6,
    SubscriptOutOfRange = 9,
    TypeMismatch = 13,
    InternalError = 51, // a fault of the program itself, not of what was typed
    BadFileNumber = 52,
    FileNotFound = 53,
    FileAlreadyOpen = 55,
    DiskFull = 61,
    PermissionDenied = 70,
    PathNotFound = 76,
    NoLinkPartner = 282,
    LinkRefused = 285,
    LinkTimeout = 286,
    NoLink = 293,
    InvalidFileFormat = 321,
    InvalidPropertyValue = 380,
    ObjectLacksMember = 438, // the object has no such property or method
    InvalidPicture = 481,
    PrinterError = 482,
    NoObject = 31004,
    NothingToPaste = 31007,
    UnknownClass = 31023,
    CannotActivateObject = 31027,
};

class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(ErrorNumber number);
    RuntimeError(ErrorNumber number, QString detail);

    ErrorNumber number() const { return number_; }
    // The run time's own Japanese message for the number.
    QString message() const;
    // Extra words of ours (the file that was not found, say); may be empty.
    const QString& detail() const { return detail_; }

private:
    ErrorNumber number_;
    QString detail_;
};

QString errorMessage(ErrorNumber number);

[[noreturn]] void raise(ErrorNumber number);
[[noreturn]] void raise(ErrorNumber number, const QString& detail);

} // namespace rt
