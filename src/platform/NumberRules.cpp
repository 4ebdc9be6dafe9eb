// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one home for turning text into numbers and numbers into text.
#include "platform/NumberRules.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "platform/Failure.h"

namespace NumberRules {

namespace {

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsExponentMark(QChar c)
{
    return c == QLatin1Char('E') || c == QLatin1Char('e') || c == QLatin1Char('D') || c == QLatin1Char('d');
}

// The number of an ASCII text as ReadNumber gives it, when IEEE arithmetic
// gives it exactly as strtod does: digits that fit 2^53 times or divided by
// a power of ten up to 10^22 are both exact doubles, and one multiplication
// or division of exact doubles is rounded correctly. Most numbers the
// thermometer and the settings hold are of this kind; the rest go to strtod.
std::optional<double> ParseExactly(const std::string &text)
{
    constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr uint64_t Exact = uint64_t(1) << 53;
    constexpr int MaxPower = 22;
    size_t i = 0;
    const bool negative = text[0] == '-';
    if (text[0] == '-' || text[0] == '+')
        ++i;
    uint64_t digits = 0;
    int power = 0;
    bool point = false;
    for (; i < text.size() && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            point = true;
            continue;
        }
        digits = digits * 10 + static_cast<uint64_t>(text[i] - '0');
        if (digits > Exact)
            return std::nullopt;
        if (point)
            --power;
    }
    if (i < text.size()) {
        ++i; // the exponent's mark
        bool negativeExponent = false;
        if (text[i] == '-' || text[i] == '+')
            negativeExponent = text[i++] == '-';
        int exponent = 0;
        for (; i < text.size(); ++i) {
            exponent = exponent * 10 + (text[i] - '0');
            if (exponent > 2 * MaxPower + 20)
                return std::nullopt;
        }
        power += negativeExponent ? -exponent : exponent;
    }
    double value = static_cast<double>(digits);
    if (digits != 0) {
        if (power > MaxPower || power < -MaxPower)
            return std::nullopt;
        value = power >= 0 ? value * PowersOfTen[power] : value / PowersOfTen[-power];
    }
    return negative ? -value : value;
}

// Parses a number in plain ASCII (C locale) text; inf means out of range.
double ParseAscii(const std::string &text)
{
    if (text.empty())
        return 0.0;
    if (const std::optional<double> value = ParseExactly(text))
        return *value;
    return std::strtod(text.c_str(), nullptr);
}

double CheckedRange(double value)
{
    if (std::isinf(value))
        throw Failure(QStringLiteral("Overflow"));
    return value;
}

// What a leading value passes over wherever it stands.
bool IsSkippedByLeadingValue(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

// Matches one number (sign, digits with at most one point, optional exponent)
// at the start of text and returns it in ASCII with "E" for the exponent.
// With skipBlanks, blanks, tabs and line feeds are passed over wherever they
// stand. consumed tells how many characters of text the number (and the
// skipped characters inside it) took.
std::string ReadNumber(QStringView text, bool skipBlanks, qsizetype &consumed)
{
    std::string out;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipChars = [&] {
        while (skipBlanks && i < n && IsSkippedByLeadingValue(text[i]))
            ++i;
    };
    skipChars();
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        out += text[i].toLatin1();
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (;;) {
        skipChars();
        if (i >= n)
            break;
        const QChar c = text[i];
        if (IsDigit(c)) {
            out += c.toLatin1();
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            out += '.';
            point = true;
        } else {
            break;
        }
        ++i;
    }
    consumed = i;
    if (!digits) {
        consumed = 0;
        return {};
    }
    // An exponent counts only when at least one digit follows its mark.
    if (i < n && IsExponentMark(text[i])) {
        qsizetype j = i + 1;
        std::string exponent = "E";
        auto skipAt = [&] {
            while (skipBlanks && j < n && IsSkippedByLeadingValue(text[j]))
                ++j;
        };
        skipAt();
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) {
            exponent += text[j].toLatin1();
            ++j;
        }
        bool expDigits = false;
        for (;;) {
            skipAt();
            if (j >= n || !IsDigit(text[j]))
                break;
            exponent += text[j].toLatin1();
            expDigits = true;
            ++j;
        }
        if (expDigits) {
            out += exponent;
            consumed = j;
        }
    }
    return out;
}

// Decimal digits of |value| rounded half away from zero to 'decimals' places,
// taken from its 15-significant-digit form as the program's number texts are.
// Returns the integer digits and fraction digits separately.
// An infinity or a NaN has no digits: a Failure, as an overflow is.
void RoundToDecimals(double value, int decimals, std::string &intDigits, std::string &fracDigits)
{
    if (!std::isfinite(value))
        throw Failure(QStringLiteral("Overflow"));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    // buffer: d.dddddddddddddde[+-]XX
    std::string mantissa;
    mantissa += buffer[0];
    int k = 2;
    while (buffer[k] != 'e')
        mantissa += buffer[k++];
    const int exponent = std::atoi(buffer + k + 1);
    // Digits as an integer string with the decimal point after position
    // (exponent + 1) from the left.
    int pointPos = exponent + 1;
    std::string digits = mantissa;
    if (pointPos <= 0) {
        digits = std::string(static_cast<size_t>(-pointPos + 1), '0') + digits;
        pointPos = 1;
    }
    while (static_cast<int>(digits.size()) < pointPos + decimals + 1)
        digits += '0';
    // Keep pointPos + decimals digits, round on the next one.
    const int keep = pointPos + decimals;
    const bool roundUp = digits[static_cast<size_t>(keep)] >= '5';
    std::string kept = digits.substr(0, static_cast<size_t>(keep));
    if (roundUp) {
        int p = keep - 1;
        while (p >= 0) {
            if (kept[static_cast<size_t>(p)] == '9') {
                kept[static_cast<size_t>(p)] = '0';
                --p;
            } else {
                ++kept[static_cast<size_t>(p)];
                break;
            }
        }
        if (p < 0) {
            kept.insert(kept.begin(), '1');
            ++pointPos;
        }
    }
    intDigits = kept.substr(0, static_cast<size_t>(pointPos));
    fracDigits = kept.substr(static_cast<size_t>(pointPos));
    const size_t firstNonZero = intDigits.find_first_not_of('0');
    intDigits = firstNonZero == std::string::npos ? std::string() : intDigits.substr(firstNonZero);
}

QString TidyExponent(QString text)
{
    // Exponent form as the program writes it: 1E+16, 1E-05.
    return text.replace(QLatin1Char('e'), QLatin1Char('E'));
}

} // namespace

bool IsChartValue(double value)
{
    return std::isfinite(value) && std::fabs(value) <= ChartValueLimit;
}

double LeadingValue(QStringView text)
{
    qsizetype consumed = 0;
    const std::string number = ReadNumber(text, true, consumed);
    return CheckedRange(ParseAscii(number));
}

std::optional<double> NumericValue(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == QLatin1Char(' '))
        ++start;
    while (end > start && text[end - 1] == QLatin1Char(' '))
        --end;
    if (start == end)
        return std::nullopt;
    const QStringView body = text.mid(start, end - start);
    qsizetype consumed = 0;
    const std::string number = ReadNumber(body, false, consumed);
    if (number.empty() || consumed != body.size())
        return std::nullopt;
    const double value = ParseAscii(number);
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

bool IsNumeric(QStringView text)
{
    return NumericValue(text).has_value();
}

double TextToDouble(const QString &text)
{
    const std::optional<double> value = NumericValue(text);
    if (!value)
        throw Failure(QStringLiteral("Type mismatch: \"%1\" is not a number").arg(text));
    return *value;
}

double RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff < 0.5)
        return floor;
    if (diff > 0.5)
        return floor + 1.0;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

int16_t ToInt16(double value)
{
    const double r = RoundHalfEven(value);
    if (!(r >= std::numeric_limits<int16_t>::min() && r <= std::numeric_limits<int16_t>::max()))
        throw Failure(QStringLiteral("Overflow"));
    return static_cast<int16_t>(r);
}

int32_t ToInt32(double value)
{
    const double r = RoundHalfEven(value);
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
        throw Failure(QStringLiteral("Overflow"));
    return static_cast<int32_t>(r);
}

int16_t ToInt16(const QString &text)
{
    return ToInt16(TextToDouble(text));
}
int32_t ToInt32(const QString &text)
{
    return ToInt32(TextToDouble(text));
}

float ToSingle(double value)
{
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX)
        throw Failure(QStringLiteral("Overflow"));
    return static_cast<float>(value);
}

QString Format(double value, const QString &pattern)
{
    const int point = pattern.indexOf(QLatin1Char('.'));
    const QString intPattern = point < 0 ? pattern : pattern.left(point);
    const QString fracPattern = point < 0 ? QString() : pattern.mid(point + 1);
    const int decimals = static_cast<int>(fracPattern.size());
    const int requiredFrac = static_cast<int>(fracPattern.count(QLatin1Char('0')));
    const int requiredInt = static_cast<int>(intPattern.count(QLatin1Char('0')));

    std::string intDigits;
    std::string fracDigits;
    RoundToDecimals(value, decimals, intDigits, fracDigits);
    while (static_cast<int>(fracDigits.size()) > requiredFrac && !fracDigits.empty() && fracDigits.back() == '0')
        fracDigits.pop_back();
    const bool isZero = intDigits.empty() && fracDigits.find_first_not_of('0') == std::string::npos;
    while (static_cast<int>(intDigits.size()) < requiredInt)
        intDigits.insert(intDigits.begin(), '0');

    QString out;
    if (value < 0 && !isZero)
        out += QLatin1Char('-');
    out += QString::fromLatin1(intDigits.c_str());
    if (point >= 0) {
        out += QLatin1Char('.');
        out += QString::fromLatin1(fracDigits.c_str());
    }
    return out;
}

QString GeneralFormat(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    return TidyExponent(QString::number(value, 'g', 15));
}

QString GeneralFormatSingle(float value)
{
    if (value == 0.0f)
        return QStringLiteral("0");
    return TidyExponent(QString::number(static_cast<double>(value), 'g', 7));
}

} // namespace NumberRules
