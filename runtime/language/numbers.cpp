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

// A number with a power of ten ("1.5E3", "２ｅ－１"): its plain decimal and the exponent.
std::pair<QString, int> withExponent(const QString& text)
{
    static const QRegularExpression parts(u"^(.*)[EeＥｅ](.*)$"_s);
    const QRegularExpressionMatch match = parts.match(text);
    if (!match.hasMatch())
        return {plainDecimal(text), 0};
    return {plainDecimal(match.captured(1)), CInt(match.captured(2)).value()};
}

// The plain decimal with its point moved by the exponent; beyond some thirty places every
// magnitude saturates anyway.
QString shifted(const QString& plain, int exponent)
{
    if (exponent == 0)
        return plain;
    const bool negative = plain.startsWith(u'-');
    const QString bare = negative || plain.startsWith(u'+') ? plain.mid(1) : plain;
    const QString whole = bare.section(u'.', 0, 0), fraction = bare.section(u'.', 1);
    const QString digits = whole + fraction;
    const qsizetype point = std::clamp<qsizetype>(whole.size() + exponent, -30, digits.size() + 30);
    QString moved;
    if (point <= 0)
        moved = u"0."_s + QString(-point, u'0') + digits;
    else if (point >= digits.size())
        moved = digits + QString(point - digits.size(), u'0');
    else
        moved = digits.left(point) + u'.' + digits.mid(point);
    return negative ? u'-' + moved : moved;
}

// Rounds in decimal, so that 2.5 gives 2 and 2.5000001 gives 3 without any binary rounding on
// the way. Huge magnitudes saturate; they are out of every range the callers check.
std::int64_t parseRounded(const QString& text)
{
    const auto [mantissa, exponent] = withExponent(text);
    const QString plain = shifted(mantissa, exponent);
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
    const auto [mantissa, exponent] = withExponent(text);
    const double value = (mantissa + u'E' + Text(exponent)).toDouble();
    if (std::abs(value) > double(std::numeric_limits<float>::max()))
        raise(ErrorNumber::Overflow);
    return float(value);
}

QString SingleText(float value) { return QString::number(value == 0 ? 0.0 : double(value), 'G', 7); }

} // namespace rt
