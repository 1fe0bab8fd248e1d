// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "task/PriceGroup.h"
#include "task/SearchQuery.h"

#include <QDate>
#include <QList>
#include <QString>

// Every address the application sends to the booking server. Fixed requests
// are built from the API base URL ("http://host:port/api/"); the others are
// links the server handed out, followed as received apart from the four edits
// below. Every value the application itself places into a query goes through
// encode(), so the server reads it back unchanged.
namespace ServerApi {

// A query value percent-encoded as RFC 3986 asks: the UTF-8 bytes of
// everything but letters, digits and "-._~" become %XX ("+" is %2B, a
// space %20, "&" %26).
QString encode(const QString &value);

QString tourTypesUrl(const QString &base);
QString languagesUrl(const QString &base);
QString currenciesUrl(const QString &base);
QString countriesUrl(const QString &base);
QString newsUrl(const QString &base);
QString nearMeUrl(const QString &base, const QString &city, const QString &languageIdx,
                  const QString &currencyCode, int page);
QString surchargeUrl(const QString &base, const QString &idxExcur, const QString &idxSub,
                     const QString &currencyCode, QDate travelDate, int adults, int children);
// The pickup search up to its text key; the typed text goes after it, encoded.
QString pickupBaseUrl(const QString &base, const QString &idxExcur, const QString &idxSub);
QString pickupUrl(const QString &base, const QString &idxExcur, const QString &idxSub,
                  const QString &searchText);
QString bookingLookupUrl(const QString &base, const QString &reference, const QString &email);
// The server expects "email" before "ref" here, unlike the look-up.
QString voucherResendUrl(const QString &base, const QString &reference, const QString &email);

// A search's address up to and including "&page="; a page is this followed
// by the page number (searchPageUrl).
QString searchBaseUrl(const SearchQuery &query);
QString searchPageUrl(const QString &searchBase, int page);
// Pages of a search that found `record` entries, `item` a page; 0 when the
// server gives no page size, so no further page is ever asked for; at most
// the largest int, however many entries the server claims.
int pageCount(double record, double item);

// The edits of server-given links. Each answers a null QString when the link
// lacks the part it edits; callers then send nothing, as the server is
// expected never to hand out such links.

// The availability link with its date parameter (its fourth "&"-separated
// piece) set to `day`. Needs four pieces.
QString availabilityMonthLink(const QString &linkAvailability, QDate day);
// The price records of a party: one "~|…|" record for the adults' group and
// one for each child and infant, seven "|"-ended fields each.
QString priceRecords(QDate travelDate, const QString &idxExcur, const QString &idxSub,
                     const QList<PriceGroup> &groups, const QString &currencyCode);
// The price link with the records put after its first "&rq_text=".
QString priceLink(const QString &linkPricePax, const QString &priceRecords);
// The conversion link with the currency after its first "&curr=" and the
// amount after its first "&price=". Needs both.
QString localCurrencyLink(const QString &linkLocalCurr, const QString &currencyCode, double amount);
// The save link with the booking record after its first "dt=" and the
// guest's address after the first "email=" that follows it; whatever the
// server wrote after either key stays behind the inserted value.
QString bookingLink(const QString &linkSave, const QString &bookingRecord, const QString &email);

// The reverse-geocoding request of a position at the geocoding service's
// address: "latlng=" with latitude, a comma, a space and longitude as one
// query value, then "&sensor=false". The service's own query, if its address
// has one (a key, say), stays in front.
QString reverseGeocodingUrl(const QString &service, double latitude, double longitude);

// A "mailto:" address (RFC 6068) with subject and body percent-encoded; every
// line break of the body goes as %0D%0A.
QString mailtoAddress(const QString &to, const QString &subject, const QString &body);

} // namespace ServerApi
