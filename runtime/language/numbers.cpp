#include "runtime/language/numbers.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "runtime/language/literals.h"

namespace rt {
namespace {

// What a Japanese input method types for an ASCII character, as that character.
QChar halfWidth(QChar c)
{
    if (c >= u'！' && c <= u'～')
        return QChar(c.unicode() - u'！' + u'!');
    return c == u'−' || c == u'ー' ? u'-' : c; // in kana mode the minus key gives the long vowel mark
}

// The number that a text holds, as ASCII sign, digits and point; error 13 if it holds none.
QString plainDecimal(const QString& text)
{
    static const QRegularExpression number(uR"(^[+-]?(?=\.?\d)(\d*|\d{1,3}(,\d{3})+)(\.\d*)?$)"_s);
    QString plain = text.trimmed();
    std::ranges::transform(plain, plain.begin(), halfWidth);
    if (!number.match(plain).hasMatch())
        raise(ErrorNumber::TypeMismatch);
    return plain.remove(u',');
}

// Rounds in decimal, so that 2.5 gives 2 and 2.5000001 gives 3 without any binary rounding on
// the way. Huge magnitudes saturate; they are out of every range the callers check.
std::int64_t parseRounded(const QString& text)
{
    const QString plain = plainDecimal(text);
    constexpr std::int64_t cap = std::int64_t{1} << 40;
    std::int64_t magnitude = 0;
    for (const QChar c : plain.section(u'.', 0, 0))
        if (c.isDigit())
            magnitude = std::min(cap, magnitude * 10 + c.digitValue());

    const QString fraction = plain.section(u'.', 1);
    const QString half = u"5"_s.leftJustified(fraction.size(), u'0');
    if (fraction > half || (fraction == half && magnitude % 2 == 1))
        ++magnitude;
    return plain.startsWith(u'-') ? -magnitude : magnitude;
}

} // namespace

Integer CInt(const QString& text) { return Integer::from(parseRounded(text)); }
Long CLng(const QString& text) { return Long::from(parseRounded(text)); }

QString Text(std::int64_t value) { return QString::number(value); }

Integer CInt(double value)
{
    if (!(std::abs(value) < 1e6))
        raise(ErrorNumber::Overflow);
    return Integer::from(std::llrint(value));
}

float CSng(const QString& text)
{
    static const QRegularExpression withExponent(u"^(.*)[EeＥｅ](.*)$"_s);
    const QRegularExpressionMatch parts = withExponent.match(text);
    const QString plain =
        parts.hasMatch() ? plainDecimal(parts.captured(1)) + u'E' + Text(CInt(parts.captured(2))) : plainDecimal(text);
    const double value = plain.toDouble();
    if (std::abs(value) > double(std::numeric_limits<float>::max()))
        raise(ErrorNumber::Overflow);
    return float(value);
}

QString SingleText(float value) { return QString::number(value == 0 ? 0.0 : double(value), 'G', 7); }

} // namespace rt
