// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "task/LogMask.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <cctype>

namespace {

const QByteArray kPaymentDetail = QByteArrayLiteral("~MFExcursionPaymentDetail|");
// Counted from 1, the first field after the sub-record's name.
constexpr int kCardNumberField = 11;
constexpr int kSecurityCodeField = 13;
constexpr int kShownDigits = 4;

// The text as the server reads it: byte i of `bytes` stands in the raw text
// from rawAt[i] on; rawAt has one more entry, the raw text's end.
struct Decoded
{
    QByteArray bytes;
    QList<qsizetype> rawAt;
};

bool isHex(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

Decoded decode(const QByteArray &raw)
{
    Decoded decoded;
    decoded.bytes.reserve(raw.size());
    decoded.rawAt.reserve(raw.size() + 1);
    qsizetype i = 0;
    while (i < raw.size()) {
        decoded.rawAt.append(i);
        if (raw[i] == '%' && i + 2 < raw.size() && isHex(raw[i + 1]) && isHex(raw[i + 2])) {
            decoded.bytes.append(char(raw.mid(i + 1, 2).toInt(nullptr, 16)));
            i += 3;
        } else {
            decoded.bytes.append(raw[i]);
            ++i;
        }
    }
    decoded.rawAt.append(raw.size());
    return decoded;
}

// A piece of the raw text and what goes in its place.
struct Replacement
{
    qsizetype rawFrom;
    qsizetype rawTo;
    QByteArray text;
};

// Field `number` of the sub-record whose fields start at `from`, as a range
// [first, last) of decoded bytes; first < 0 when the record ends before it.
// A record cut short inside the field ends it at the text's end, so a card
// number cut off mid-way is hidden all the same.
std::pair<qsizetype, qsizetype> fieldAt(const QByteArray &bytes, qsizetype from, int number)
{
    qsizetype first = from;
    for (int field = 1; field < number; ++field) {
        const qsizetype bar = bytes.indexOf('|', first);
        if (bar < 0)
            return {-1, -1};
        first = bar + 1;
    }
    const qsizetype last = bytes.indexOf('|', first);
    return {first, last < 0 ? bytes.size() : last};
}

QByteArray maskedCardNumber(const QByteArray &number)
{
    QByteArray masked(number.size(), '*');
    if (std::count_if(number.cbegin(), number.cend(), isDigit) <= kShownDigits)
        return masked;
    int shown = 0;
    for (qsizetype i = number.size() - 1; i >= 0 && shown < kShownDigits; --i) {
        if (isDigit(number[i])) {
            masked[i] = number[i];
            ++shown;
        }
    }
    return masked;
}

} // namespace

namespace LogMask {

QString masked(const QString &text)
{
    QByteArray raw = text.toUtf8();
    const Decoded decoded = decode(raw);
    QList<Replacement> replacements;
    for (qsizetype marker = decoded.bytes.indexOf(kPaymentDetail); marker >= 0;
         marker = decoded.bytes.indexOf(kPaymentDetail, marker + 1)) {
        const qsizetype fields = marker + kPaymentDetail.size();
        const auto [numberFirst, numberLast] = fieldAt(decoded.bytes, fields, kCardNumberField);
        if (numberFirst >= 0) {
            replacements.append({decoded.rawAt[numberFirst], decoded.rawAt[numberLast],
                                 maskedCardNumber(decoded.bytes.mid(numberFirst, numberLast - numberFirst))});
        }
        const auto [codeFirst, codeLast] = fieldAt(decoded.bytes, fields, kSecurityCodeField);
        if (codeFirst >= 0)
            replacements.append({decoded.rawAt[codeFirst], decoded.rawAt[codeLast], QByteArrayLiteral("***")});
    }
    if (replacements.isEmpty())
        return text;
    // From the back, so that the raw offsets still ahead stay where they were.
    std::sort(replacements.begin(), replacements.end(),
              [](const Replacement &a, const Replacement &b) { return a.rawFrom > b.rawFrom; });
    for (const Replacement &replacement : std::as_const(replacements))
        raw.replace(replacement.rawFrom, replacement.rawTo - replacement.rawFrom, replacement.text);
    return QString::fromUtf8(raw);
}

} // namespace LogMask
