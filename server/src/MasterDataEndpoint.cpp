// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "MasterDataEndpoint.h"

#include "ApiRouter.h"
#include "Database.h"

namespace {

// Answers the requests for the catalogue's lists, each route running one query and returning its
// rows as a JSON array. Countries, states and news also pass through withLinks(), where a callback
// adds links made with the request's context.links. The links lead from list to list: a country's
// link_state asks for its states, a state's link for its activities.
QJsonArray withLinks(QJsonArray rows, const std::function<void(QJsonObject &)> &addLinks)
{
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        // toObject() gives a copy, so the changed object has to be stored back into the row.
        QJsonObject object = row->toObject();
        addLinks(object);
        *row = object;
    }
    return rows;
}

QString idText(const QJsonObject &object, const char *key)
{
    // A missing or non-numeric value becomes "0", so the link is still well formed.
    return QString::number(object[QLatin1String(key)].toInteger());
}

} // namespace

MasterDataEndpoint::MasterDataEndpoint(const Database &database)
    : m_database(database)
{
}

void MasterDataEndpoint::registerIn(ApiRouter &router) const
{
    // The handlers capture the database itself, not this endpoint. The endpoint may go once they
    // are registered, but the database must outlive the router's use of them.
    const Database &database = m_database;
    router.add(QStringLiteral("master.ashx"), [&database](const ApiContext &) {
        return HttpResponse::json(database.rows(QStringLiteral("SELECT idx_type, name FROM tour_types ORDER BY idx_type")));
    });
    router.add(QStringLiteral("master.ashx?act=lang"), [&database](const ApiContext &) {
        return HttpResponse::json(database.rows(QStringLiteral("SELECT idx, language, code FROM languages ORDER BY idx")));
    });
    router.add(QStringLiteral("master.ashx?act=curr"), [&database](const ApiContext &) {
        return HttpResponse::json(
            database.rows(QStringLiteral("SELECT idx, code, currency, rate FROM currencies ORDER BY idx")));
    });
    router.add(QStringLiteral("master.ashx?act=country"), [&database](const ApiContext &context) {
        const QJsonArray rows = database.rows(
            QStringLiteral("SELECT idx_country, country, intl FROM countries ORDER BY country"));
        // Capturing by reference is enough, because withLinks() runs the callback before it
        // returns.
        return HttpResponse::json(withLinks(rows, [&](QJsonObject &country) {
            country[QStringLiteral("link_state")] =
                context.links.api(QStringLiteral("master.ashx?act=state&idx_country=") + idText(country, "idx_country"));
        }));
    });
    // The country's id is bound to the placeholder instead of being written into the SQL text.
    router.add(QStringLiteral("master.ashx?act=state"), [&database](const ApiContext &context) {
        const QJsonArray rows = database.rows(
            QStringLiteral("SELECT idx_state, idx_country, name_state FROM states WHERE idx_country = ? "
                           "ORDER BY name_state"),
            {context.value("idx_country")});
        return HttpResponse::json(withLinks(rows, [&](QJsonObject &state) {
            const QString idx = idText(state, "idx_state");
            state[QStringLiteral("link")] = context.links.api(QStringLiteral("master.ashx?act=activity&idx_state=") + idx);
            // The link ends in an open "idx_activity=", so an activity's id can be appended. State
            // 7 gives "act=search&idx_state=7&idx_activity=".
            state[QStringLiteral("linksearch")] =
                context.links.api(QStringLiteral("msexcursion.ashx?act=search&idx_state=%1&idx_activity=").arg(idx));
        }));
    });
    // The join starts from state_activities, so an activity not assigned to the state is left out.
    router.add(QStringLiteral("master.ashx?act=activity"), [&database](const ApiContext &context) {
        return HttpResponse::json(database.rows(
            QStringLiteral("SELECT a.idx_activity, a.nama FROM state_activities s "
                           "JOIN activities a ON a.idx_activity = s.idx_activity "
                           "WHERE s.idx_state = ? ORDER BY a.nama"),
            {context.value("idx_state")}));
    });
    router.add(QStringLiteral("master.ashx?act=news"), [&database](const ApiContext &context) {
        // DESC is an SQL keyword, so the alias needs its quotes to serve as a column name.
        const QJsonArray rows = database.rows(
            QStringLiteral("SELECT idx_news, title, descr AS \"desc\", tgl FROM news ORDER BY idx_news"));
        // The link carries no size, for which PictureEndpoint falls back to 400 by 260 pixels.
        return HttpResponse::json(withLinks(rows, [&](QJsonObject &item) {
            item[QStringLiteral("pic")] =
                context.links.api(QStringLiteral("picture.ashx?kind=news&idx_news=") + idText(item, "idx_news"));
        }));
    });
}
