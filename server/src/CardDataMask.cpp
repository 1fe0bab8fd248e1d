// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "CardDataMask.h"

#include "PercentEscape.h"

#include <QList>

#include <algorithm>

namespace {

using PercentEscape::hexDigit;

// Hides card numbers and security codes in the query part of a raw request target. mask() splits
// the query at "&" and passes each "dt" value to maskValue(), which decodes it into units that
// remember their raw position. The marker and its fields are found in the decoded bytes, and the
// units then lead back to the raw bytes to replace.
constexpr int cardNumberField = 11;
// Fields are counted from 1, starting right after the marker.
constexpr int securityCodeField = 13;
const QByteArray paymentMarker = "~MFExcursionPaymentDetail|";

// One decoded byte of an encoded value and where it stood in the raw text.
struct Unit
{
    qsizetype rawStart;
    qsizetype rawLength;
    char byte;
};

// An escape such as "%7C" becomes one unit of raw length 3. A "%" without two hex digits before
// end stays an ordinary byte, so malformed input is kept as it is.
QList<Unit> decodeUnits(const QByteArray &raw, qsizetype start, qsizetype end)
{
    QList<Unit> units;
    for (qsizetype i = start; i < end;) {
        if (raw[i] == '%' && i + 2 < end && hexDigit(raw[i + 1]) >= 0 && hexDigit(raw[i + 2]) >= 0) {
            units.append({i, 3, char(hexDigit(raw[i + 1]) * 16 + hexDigit(raw[i + 2]))});
            i += 3;
        } else {
            units.append({i, 1, raw[i]});
            ++i;
        }
    }
    return units;
}

QByteArray decodedBytes(const QList<Unit> &units)
{
    QByteArray bytes;
    bytes.reserve(units.size());
    for (const Unit &unit : units)
        bytes.append(unit.byte);
    return bytes;
}

// Walks back to the fourth digit from the end, then restores only digits from there on. The length
// stays the same and separators become "*": "12345 678" gives "****5*678".
QByteArray maskedCardNumber(const QByteArray &number)
{
    qsizetype keepFrom = number.size();
    int digits = 0;
    for (qsizetype i = number.size() - 1; i >= 0 && digits < 4; --i) {
        if (number[i] >= '0' && number[i] <= '9') {
            ++digits;
            keepFrom = i;
        }
    }
    QByteArray masked(number.size(), '*');
    for (qsizetype i = keepFrom; i < number.size(); ++i) {
        if (number[i] >= '0' && number[i] <= '9')
            masked[i] = number[i];
    }
    return masked;
}

// A field of the payment detail: the unit range [first, last).
struct FieldSpan
{
    qsizetype first = -1;
    qsizetype last = -1;
};

// In "a|b|c|", counted from 0, field 3 is [4, 5). A field that is absent or has no closing "|"
// gives -1, which maskValue() tests for; an empty field gives first equal to last.
FieldSpan fieldSpan(const QByteArray &decoded, qsizetype fieldsStart, int field)
{
    qsizetype start = fieldsStart;
    for (int index = 1; index < field; ++index) {
        start = decoded.indexOf('|', start);
        if (start < 0)
            return {};
        ++start;
    }
    const qsizetype end = decoded.indexOf('|', start);
    if (end < 0)
        return {};
    return {start, end};
}

// Masks the payment details inside one encoded "dt" value, raw[start, end).
QByteArray maskValue(const QByteArray &raw, qsizetype start, qsizetype end)
{
    const QList<Unit> units = decodeUnits(raw, start, end);
    const QByteArray decoded = decodedBytes(units);
    QByteArray result = raw.mid(start, end - start);
    QList<QPair<FieldSpan, QByteArray>> replacements;
    // Continues after each hit, so several payment details in one value are all handled.
    for (qsizetype marker = decoded.indexOf(paymentMarker); marker >= 0;
         marker = decoded.indexOf(paymentMarker, marker + 1)) {
        const qsizetype fieldsStart = marker + paymentMarker.size();
        const FieldSpan number = fieldSpan(decoded, fieldsStart, cardNumberField);
        const FieldSpan code = fieldSpan(decoded, fieldsStart, securityCodeField);
        if (number.first >= 0)
            replacements.append({number, maskedCardNumber(decoded.mid(number.first, number.last - number.first))});
        if (code.first >= 0)
            replacements.append({code, QByteArrayLiteral("***")});
    }
    // Replace from the back so that earlier raw offsets stay valid.
    std::sort(replacements.begin(), replacements.end(),
              [](const auto &a, const auto &b) { return a.first.first > b.first.first; });
    for (const auto &[span, text] : replacements) {
        // Span positions count decoded bytes, not raw ones: in "a%7Cb" position 2 is raw offset 4.
        // A position past the last unit means the end of the value.
        const qsizetype rawFirst = span.first < units.size() ? units[span.first].rawStart - start : result.size();
        const qsizetype rawLast = span.last < units.size() ? units[span.last].rawStart - start : result.size();
        result.replace(rawFirst, rawLast - rawFirst, text);
    }
    return result;
}

} // namespace

namespace CardDataMask {

QByteArray mask(const QByteArray &rawTarget)
{
    const qsizetype question = rawTarget.indexOf('?');
    if (question < 0)
        return rawTarget;
    QByteArray result = rawTarget.left(question + 1);
    qsizetype pieceStart = question + 1;
    // The "<=" admits one empty piece after a trailing "&"; it adds nothing and ends the loop.
    while (pieceStart <= rawTarget.size()) {
        qsizetype pieceEnd = rawTarget.indexOf('&', pieceStart);
        if (pieceEnd < 0)
            pieceEnd = rawTarget.size();
        if (rawTarget.mid(pieceStart, 3) == "dt=")
            result += "dt=" + maskValue(rawTarget, pieceStart + 3, pieceEnd);
        else
            result += rawTarget.mid(pieceStart, pieceEnd - pieceStart);
        if (pieceEnd < rawTarget.size())
            result += '&';
        pieceStart = pieceEnd + 1;
    }
    return result;
}

} // namespace CardDataMask
