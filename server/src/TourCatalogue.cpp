// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "TourCatalogue.h"

#include "Database.h"
#include "LinkBuilder.h"
#include "PictureEndpoint.h"

namespace {

// Reads tours joined with their texts, state and country, and shapes the rows into the JSON handed
// to clients. tours() runs the query, tour() narrows it to one row, and page() cuts a slice out of
// such a list and passes each row through summary(). The rows keep the column names of this SELECT
// as keys, so renaming a column here breaks the lookups further down. The inner join on tour_texts
// drops a tour that has no text in the chosen language.
const QString tourColumns = QStringLiteral(
    "SELECT t.idx_excur, t.idx_sub, t.idx_comp, t.idx_state, t.idx_activity, t.idx_type, t.base_price, "
    "t.allocation, t.weekdays, t.minpax, t.child_from, t.child_to, t.infant_from, t.infant_to, t.pictures, "
    "x.idx_lang, x.nama, x.descr, x.pickup, s.name_state, s.phone, s.email, c.intl, c.country "
    "FROM tours t JOIN tour_texts x ON x.idx_excur = t.idx_excur AND x.idx_lang = ? "
    "JOIN states s ON s.idx_state = t.idx_state JOIN countries c ON c.idx_country = s.idx_country ");

} // namespace

TourCatalogue::TourCatalogue(const Database &database)
    : m_database(database)
{
}

// The condition becomes part of the SQL as it stands, so variable values belong in the list, each
// with a "?" of its own.
QList<QJsonObject> TourCatalogue::tours(int languageIdx, const QString &condition, const QVariantList &values) const
{
    // The language must come first among the values, because its placeholder stands in the join,
    // ahead of those in the condition. The fixed order keeps pages of the same list from
    // overlapping.
    const QJsonArray rows = m_database.rows(tourColumns + QStringLiteral("WHERE ") + condition
                                                + QStringLiteral(" ORDER BY t.idx_excur"),
                                            QVariantList{languageIdx} + values);
    QList<QJsonObject> result;
    for (const QJsonValue &row : rows)
        result.append(row.toObject());
    return result;
}

QJsonObject TourCatalogue::tour(int languageIdx, const QString &idxExcur) const
{
    const QList<QJsonObject> found = tours(languageIdx, QStringLiteral("t.idx_excur = ?"), {idxExcur});
    // An empty object means that no such tour was found in this language.
    return found.isEmpty() ? QJsonObject() : found.first();
}

int TourCatalogue::language(const QString &idx) const
{
    const QJsonObject row = m_database.row(QStringLiteral("SELECT idx FROM languages WHERE idx = ?"), {idx});
    // An unknown idx falls back to language 1, which is English in the seed tables.
    return row.isEmpty() ? 1 : row[QStringLiteral("idx")].toInt();
}

QJsonObject TourCatalogue::summary(const QJsonObject &tour, const Currencies::Currency &currency,
                                   const LinkBuilder &links) const
{
    const int idx = tour[QStringLiteral("idx_excur")].toInt();
    const QString detail = QStringLiteral("msexcursion.ashx?act=detail&idx=excur:%1|comp:%2&idx_lang=%3&curr=%4")
                               .arg(idx)
                               .arg(tour[QStringLiteral("idx_comp")].toInt())
                               .arg(tour[QStringLiteral("idx_lang")].toInt())
                               .arg(currency.code);
    return {
        {QStringLiteral("idx_excur"), QString::number(idx)},
        {QStringLiteral("idx_sub"), tour[QStringLiteral("idx_sub")].toString()},
        {QStringLiteral("nama"), tour[QStringLiteral("nama")].toString()},
        {QStringLiteral("state"), tour[QStringLiteral("name_state")].toString()},
        {QStringLiteral("price"), Currencies::fromRupiah(tour[QStringLiteral("base_price")].toDouble(), currency)},
        {QStringLiteral("curr"), currency.code},
        {QStringLiteral("picx400"), links.api(PictureEndpoint::tourPicture(idx, 1, PictureEndpoint::Size::Row))},
        {QStringLiteral("linkpic"), links.api(QStringLiteral("msexcursion.ashx?act=pic&idx_excur=%1").arg(idx))},
        {QStringLiteral("linkdetail"), links.api(detail)},
    };
}

QJsonObject TourCatalogue::page(const QList<QJsonObject> &tours, int page, const Currencies::Currency &currency,
                                const LinkBuilder &links, bool withIntl) const
{
    QJsonArray data;
    // Page 3 starts at entry 2 * pageSize, and zero or negative pages count as page 1. Widening to
    // qsizetype before the product avoids an int overflow on a huge page number.
    const qsizetype first = qsizetype(qMax(page, 1) - 1) * pageSize;
    for (qsizetype i = first; i < tours.size() && i < first + pageSize; ++i) {
        QJsonObject entry = summary(tours[i], currency, links);
        if (withIntl)
            entry[QStringLiteral("intl")] = tours[i][QStringLiteral("intl")];
        data.append(entry);
    }
    // The record field counts the whole list, so the caller must pass all tours, not a slice. A
    // page past the end has empty data but the same count.
    return {
        {QStringLiteral("record"), int(tours.size())},
        {QStringLiteral("item"), pageSize},
        {QStringLiteral("page"), qMax(page, 1)},
        {QStringLiteral("data"), data},
    };
}

// Picks out the three values the calendar works with; the price stays in rupiah.
AvailabilityCalendar::Tour TourCatalogue::calendarTour(const QJsonObject &tour)
{
    return {tour[QStringLiteral("idx_excur")].toInt(), tour[QStringLiteral("base_price")].toInt(),
            tour[QStringLiteral("weekdays")].toInt()};
}
