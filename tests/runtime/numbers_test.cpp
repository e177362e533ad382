/*
 * Checks how text and computed values become Integer, Long and Single numbers, how a Single is
 * written back as text, and how sums and differences overflow. Text is trimmed, read as a number
 * and rounded, and only the rounded result is compared with the range of its type. Every failure
 * is expected as a RuntimeError, and where the number is compared, 6 stands for a result out of
 * range and 13 for text that is no number.
 */
#include <gtest/gtest.h>

#include "runtime/language/literals.h"
#include "runtime/language/numbers.h"

namespace {

// The text is UTF-8, so full-width digits and signs can stand in the table as they are typed.
struct Conversion {
    const char* text;
    int expected; // when no error
    int error;    // 0, or the run-time error number
};

// One table for the text-to-number rule: blanks, signs, rounding half to even, errors.
TEST(Numbers, CIntConvertsTextAsTheLanguageDoes)
{
    // The range applies after rounding: 32767.4 becomes 32767 and fits, while 32767.5 goes to the
    // even 32768 and is error 6. An exponent is applied before rounding, so 25e-1 is 2.5 and gives
    // 2. Commas count only as thousands separators: 1,000 is read, 1,5 is error 13.
    const Conversion cases[] = {
        {"10", 10, 0},
        {"  -7 ", -7, 0},
        {"+3", 3, 0},
        {"2.5", 2, 0},
        {"3.5", 4, 0},
        {"-2.5", -2, 0},
        {"2.5000001", 3, 0},
        {"0.4999", 0, 0},
        {".5", 0, 0},
        {"7.", 7, 0},
        {"32767", 32767, 0},
        {"-32768", -32768, 0},
        {"32767.4", 32767, 0},
        {"32768", 0, 6},
        {"-32769", 0, 6},
        {"32767.5", 0, 6},
        {"99999999999999999999999", 0, 6},
        {"", 0, 13},
        {"   ", 0, 13},
        {"abc", 0, 13},
        {"1 2", 0, 13},
        {"1e3", 1000, 0},
        {"1.5E1", 15, 0},
        {"25e-1", 2, 0},
        {"35e-1", 4, 0},
        {"-2.5e+0", -2, 0},
        {"１ｅ３", 1000, 0},
        {"1e-40", 0, 0},
        {"1e5", 0, 6},
        {"1e30000", 0, 6},
        {"1e", 0, 13},
        {"e3", 0, 13},
        {"1e1e1", 0, 13},
        {".", 0, 13},
        {"-", 0, 13},
        {"２０", 20, 0},
        {"－１．５", -2, 0},
        {"−３", -3, 0},
        {"ー５", -5, 0},
        {"2.50", 2, 0},
        {"1,000", 1000, 0},
        {"＋１２，３４５", 12345, 0},
        {"　10\r\n", 10, 0},
        {"1,5", 0, 13},
        {",100", 0, 13},
        {"1\r\n2", 0, 13},
        {"1²", 0, 13},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            const rt::Integer v = rt::CInt(QString::fromUtf8(c.text));
            // Reached only if nothing was thrown, so it fails for a case that should have raised
            // an error.
            EXPECT_EQ(c.error, 0);
            EXPECT_EQ(v.value(), c.expected);
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(int(e.number()), c.error);
        }
    }
}

TEST(Numbers, CLngTakesThe32BitRange)
{
    EXPECT_EQ(rt::CLng(u"2147483647"_s).value(), 2147483647);
    // Written as a difference because 2147483648 does not fit an int, and the minus sign is not
    // part of the literal.
    EXPECT_EQ(rt::CLng(u"-2147483648"_s).value(), -2147483647 - 1);
    EXPECT_THROW(rt::CLng(u"2147483648"_s), rt::RuntimeError);
}

TEST(Numbers, ASingleReadsBackAsItIsWritten)
{
    // Seven significant digits are shown, so 123456789 becomes 1.234568E+08.
    const std::pair<QString, QString> cases[] = {
        {u"１０．５"_s, u"10.5"_s}, {u"-0"_s, u"0"_s},          {u".83333333333"_s, u"0.8333333"_s},
        {u"+1,000."_s, u"1000"_s},  {u"0.00001"_s, u"1E-05"_s}, {u"123456789"_s, u"1.234568E+08"_s},
    };
    for (const auto& [typed, shown] : cases) {
        EXPECT_EQ(rt::SingleText(rt::CSng(typed)), shown);
        // Reading the shown text and writing it again must change nothing, even where the first
        // writing lost digits.
        EXPECT_EQ(rt::SingleText(rt::CSng(shown)), shown);
    }
    // Words for special values are not numbers, an exponent needs digits on both sides of the E,
    // and 1E39 is above the largest Single, about 3.4E38.
    for (const QString& text : {u"inf"_s, u"nan"_s, u"E5"_s, u"1E"_s, u"1E39"_s, u"1E999"_s})
        EXPECT_THROW(rt::CSng(text), rt::RuntimeError) << text.toStdString();
}

// The same rule for a double: -3.5 lies between -3 and -4 and goes to the even -4. The value 1e30
// is beyond any C++ integer type, so it must be refused before it is converted.
TEST(Numbers, AComputedHalfGoesToTheEvenInteger)
{
    EXPECT_EQ(rt::CInt(2.5).value(), 2);
    EXPECT_EQ(rt::CInt(-3.5).value(), -4);
    EXPECT_THROW(rt::CInt(32767.5), rt::RuntimeError);
    EXPECT_THROW(rt::CInt(1e30), rt::RuntimeError);
}

TEST(Numbers, ArithmeticIsOverflowChecked)
{
    const rt::Integer big = 32760;
    // 32760 + 7 is exactly the upper limit and still allowed; one more overflows.
    EXPECT_EQ((big + rt::Integer(7)).value(), 32767);
    try {
        (void)(big + rt::Integer(8));
        FAIL() << "no overflow";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), rt::ErrorNumber::Overflow);
    }
    EXPECT_THROW((void)(rt::Integer(-32768) - rt::Integer(1)), rt::RuntimeError);
    EXPECT_THROW((void)(rt::Long(2147483647) + rt::Long(1)), rt::RuntimeError);
    // A negative number is written with its sign first and no blank before it.
    EXPECT_EQ(rt::Text(-5), u"-5"_s);
}

} // namespace
