#include "runtime/language/numbers.h"

namespace rt {
namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Parses the whole text exactly in decimal, so that 2.5 rounds to 2 and 2.5000001 to 3
// without any binary rounding on the way. Magnitudes past 64 bits saturate; they are out of
// every range the callers check.
std::int64_t parseRounded(const QString& text)
{
    qsizetype i = 0, end = text.size();
    while (i < end && isBlank(text[i]))
        ++i;
    while (end > i && isBlank(text[end - 1]))
        --end;

    bool negative = false;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    constexpr std::int64_t cap = std::int64_t{1} << 62;
    std::int64_t magnitude = 0;
    int digits = 0;
    for (; i < end && text[i].isDigit() && text[i].unicode() < 128; ++i, ++digits)
        magnitude = magnitude >= cap / 10 ? cap : magnitude * 10 + (text[i].unicode() - u'0');

    bool roundUp = false;
    if (i < end && text[i] == u'.') {
        ++i;
        int fractionDigits = 0;
        int first = -1;
        bool restNonZero = false;
        for (; i < end && text[i].isDigit() && text[i].unicode() < 128; ++i, ++fractionDigits) {
            const int d = text[i].unicode() - u'0';
            if (first < 0)
                first = d;
            else if (d != 0)
                restNonZero = true;
        }
        digits += fractionDigits;
        if (first > 5 || (first == 5 && restNonZero) || (first == 5 && magnitude % 2 == 1))
            roundUp = true;
    }
    if (digits == 0 || i != end)
        raise(ErrorNumber::TypeMismatch);
    if (roundUp && magnitude < cap)
        ++magnitude;
    return negative ? -magnitude : magnitude;
}

} // namespace

Integer CInt(const QString& text) { return Integer::from(parseRounded(text)); }
Long CLng(const QString& text) { return Long::from(parseRounded(text)); }

QString Text(std::int64_t value) { return QString::number(value); }

} // namespace rt
