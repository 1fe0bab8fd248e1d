// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "PriceRecordReader.h"

#include <QStringList>

namespace {

// Splits the text of a price request into records and checks each one before it is kept. The first
// fault ends the reading with a reason, so a caller gets the whole list or none of it. Dates,
// tours and currencies are passed on as text without a check here.
constexpr int fieldsPerRecord = 7;

bool wholeNumber(const QString &text, int *value)
{
    bool ok = false;
    *value = text.toInt(&ok);
    // The sign is checked apart because toInt() accepts "-1".
    return ok && *value >= 0;
}

} // namespace

std::optional<QList<PriceRecordReader::Record>> PriceRecordReader::read(const QString &text, QString *error)
{
    if (!text.startsWith(QStringLiteral("~|"))) {
        *error = QStringLiteral("price records start with \"~|\"");
        return std::nullopt;
    }
    QList<Record> records;
    // Dropping the leading marker keeps split() from yielding an empty first piece. A text of just
    // "~|" still leaves one empty piece, which fails the next check.
    const QStringList pieces = text.mid(2).split(QStringLiteral("~|"));
    for (const QString &piece : pieces) {
        if (!piece.endsWith(u'|')) {
            *error = QStringLiteral("every field of a price record ends with \"|\"");
            return std::nullopt;
        }
        // Without chopped(1) the closing "|" would add an eighth, empty field.
        const QStringList fields = piece.chopped(1).split(u'|');
        if (fields.size() != fieldsPerRecord) {
            *error = QStringLiteral("a price record has %1 fields, not %2").arg(fieldsPerRecord).arg(fields.size());
            return std::nullopt;
        }
        Record record;
        record.date = fields[0];
        record.idxExcur = fields[1];
        record.idxSub = fields[2] == QLatin1String(".") ? QString() : fields[2];
        record.code = fields[3];
        record.currency = fields[6];
        if (record.code != QLatin1String("A") && record.code != QLatin1String("C") && record.code != QLatin1String("I")) {
            *error = QStringLiteral("unknown passenger group \"%1\"").arg(record.code);
            return std::nullopt;
        }
        if (!wholeNumber(fields[4], &record.count) || !wholeNumber(fields[5], &record.age)) {
            *error = QStringLiteral("persons and age are whole numbers");
            return std::nullopt;
        }
        records.append(record);
    }
    return records;
}
