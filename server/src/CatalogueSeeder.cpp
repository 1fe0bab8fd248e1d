// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "CatalogueSeeder.h"

#include "Database.h"
#include "SeedTables.h"
#include "ServerDate.h"
#include "TourTextWriter.h"

#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>

namespace {

// Rebuilds the tour catalogue from nothing inside one transaction, partly from the fixed
// SeedTables data and partly from pseudo-random picks. seed() drops and recreates the tables, then
// runs the insert steps. These send their rows through insert(), which records a failure in
// m_failed, and seed() reads that flag once at the end to choose between commit and rollback. The
// seed number drives tours and pickups, while news dates follow the current day. Booking tables
// are not among those dropped.
const QStringList catalogueSchema{
    QStringLiteral("CREATE TABLE languages (idx INTEGER PRIMARY KEY, code TEXT NOT NULL, language TEXT NOT NULL)"),
    QStringLiteral("CREATE TABLE currencies (idx INTEGER PRIMARY KEY, code TEXT NOT NULL UNIQUE, "
                   "currency TEXT NOT NULL, rate REAL NOT NULL)"),
    QStringLiteral("CREATE TABLE tour_types (idx_type INTEGER PRIMARY KEY, name TEXT NOT NULL)"),
    QStringLiteral("CREATE TABLE countries (idx_country INTEGER PRIMARY KEY, country TEXT NOT NULL, "
                   "intl TEXT NOT NULL)"),
    QStringLiteral("CREATE TABLE states (idx_state INTEGER PRIMARY KEY, idx_country INTEGER NOT NULL, "
                   "name_state TEXT NOT NULL, lat REAL, lng REAL, radius_km REAL, phone TEXT, email TEXT)"),
    QStringLiteral("CREATE TABLE activities (idx_activity INTEGER PRIMARY KEY, nama TEXT NOT NULL, "
                   "nama_id TEXT NOT NULL)"),
    QStringLiteral("CREATE TABLE state_activities (idx_state INTEGER NOT NULL, idx_activity INTEGER NOT NULL)"),
    QStringLiteral("CREATE TABLE tours (idx_excur INTEGER PRIMARY KEY, idx_sub TEXT NOT NULL, "
                   "idx_comp INTEGER NOT NULL, idx_state INTEGER NOT NULL, idx_activity INTEGER NOT NULL, "
                   "idx_type INTEGER NOT NULL, base_price INTEGER NOT NULL, allocation TEXT NOT NULL, "
                   "weekdays INTEGER NOT NULL, minpax INTEGER NOT NULL, child_from INTEGER NOT NULL, "
                   "child_to INTEGER NOT NULL, infant_from INTEGER, infant_to INTEGER, "
                   "pictures INTEGER NOT NULL, first_pickup TEXT NOT NULL)"),
    QStringLiteral("CREATE TABLE tour_texts (idx_excur INTEGER NOT NULL, idx_lang INTEGER NOT NULL, "
                   "nama TEXT NOT NULL, descr TEXT NOT NULL, pickup TEXT NOT NULL, searchable TEXT NOT NULL, "
                   "PRIMARY KEY (idx_excur, idx_lang))"),
    QStringLiteral("CREATE TABLE surcharges (idx_surcharge INTEGER PRIMARY KEY, idx_excur INTEGER NOT NULL, "
                   "descr TEXT NOT NULL, price_pp INTEGER NOT NULL, mandatory TEXT NOT NULL)"),
    QStringLiteral("CREATE TABLE pickups (idx_htl INTEGER PRIMARY KEY, idx_state INTEGER NOT NULL, "
                   "idx_city INTEGER NOT NULL, pickup TEXT NOT NULL, status INTEGER NOT NULL, "
                   "pickuptime TEXT NOT NULL)"),
    QStringLiteral("CREATE TABLE news (idx_news INTEGER PRIMARY KEY, title TEXT NOT NULL, descr TEXT NOT NULL, "
                   "tgl TEXT NOT NULL)"),
    QStringLiteral("CREATE TABLE promotions (code TEXT NOT NULL, idx_excur INTEGER NOT NULL)"),
};

// Has to name each table of catalogueSchema. The schema uses plain CREATE TABLE, so a table left
// out here would still exist at the next seeding and its creation would fail.
const QStringList catalogueTables{
    QStringLiteral("languages"), QStringLiteral("currencies"), QStringLiteral("tour_types"),
    QStringLiteral("countries"), QStringLiteral("states"), QStringLiteral("activities"),
    QStringLiteral("state_activities"), QStringLiteral("tours"), QStringLiteral("tour_texts"),
    QStringLiteral("surcharges"), QStringLiteral("pickups"), QStringLiteral("news"), QStringLiteral("promotions"),
};

// These are idx values of the activities table. insertTours() compares them with the activity of a
// tour, so they have to change together with the seed data.
constexpr int waterSports = 3;
constexpr int culture = 4;
constexpr int adventure = 2;

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

CatalogueSeeder::CatalogueSeeder(Database &database, quint32 seed)
    : m_database(database)
    , m_seed(seed)
{
}

// Dropping the tables belongs to the transaction too, so after a failure the rollback brings the
// previous catalogue back. error is written only on failure, and must then point to a string.
bool CatalogueSeeder::seed(QString *error)
{
    if (!m_database.transaction()) {
        *error = QStringLiteral("cannot start seeding the catalogue");
        return false;
    }
    createTables();
    insertFixedTables();
    insertStates();
    insertTours();
    insertPickups();
    insertNews();
    // A single failed row is enough to skip the commit and discard the whole catalogue.
    if (m_failed || !m_database.commit()) {
        m_database.rollback();
        *error = QStringLiteral("cannot store the seeded catalogue");
        return false;
    }
    return true;
}

// Remembers the failure instead of returning it, so the seeding loops need no checks of their own
// and simply run on to the end.
void CatalogueSeeder::insert(QSqlQuery &query, const QVariantList &values)
{
    if (!Database::run(query, values))
        m_failed = true;
}

void CatalogueSeeder::createTables()
{
    for (const QString &table : catalogueTables)
        m_database.exec(QStringLiteral("DROP TABLE IF EXISTS ") + table);
    for (const QString &statement : catalogueSchema)
        m_database.exec(statement);
}

void CatalogueSeeder::insertFixedTables()
{
    QSqlQuery language = m_database.prepare(QStringLiteral("INSERT INTO languages VALUES (?, ?, ?)"));
    for (const auto &entry : SeedTables::languages())
        insert(language, {entry.idx, utf8(entry.code), utf8(entry.name)});
    // The rate column holds rupiah per unit of the currency, the same currency in which tour and
    // surcharge prices are seeded.
    QSqlQuery currency = m_database.prepare(QStringLiteral("INSERT INTO currencies VALUES (?, ?, ?, ?)"));
    for (const auto &entry : SeedTables::currencies())
        insert(currency, {entry.idx, utf8(entry.code), utf8(entry.name), entry.rupiahPerUnit});
    QSqlQuery type = m_database.prepare(QStringLiteral("INSERT INTO tour_types VALUES (?, ?)"));
    for (const auto &entry : SeedTables::tourTypes())
        insert(type, {entry.idx, utf8(entry.name)});
    QSqlQuery country = m_database.prepare(QStringLiteral("INSERT INTO countries VALUES (?, ?, ?)"));
    for (const auto &entry : SeedTables::countries())
        insert(country, {entry.idx, utf8(entry.name), utf8(entry.intl)});
    // insertTours() refers to activities by the numbers 1 up to the size of this list, so their
    // idx values must run from 1 without gaps.
    QSqlQuery activity = m_database.prepare(QStringLiteral("INSERT INTO activities VALUES (?, ?, ?)"));
    for (const auto &entry : SeedTables::activities())
        insert(activity, {entry.idx, utf8(entry.name), utf8(entry.nameId)});
}

// The region's idx becomes the idx_state that tours, pickups and state_activities refer to.
void CatalogueSeeder::insertStates()
{
    QSqlQuery state = m_database.prepare(QStringLiteral("INSERT INTO states VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const auto &region : SeedTables::regions()) {
        insert(state, {region.idx, region.country, utf8(region.name), region.lat, region.lng,
                              region.radiusKm, utf8(region.phone),
                              QStringLiteral("%1@demo.wayfinch.example").arg(utf8(region.mailbox))});
    }
}

// All picks come from one generator, so their order is part of the result: adding, removing or
// moving a random call changes the tours that follow, even with the same seed. Tour numbers start
// at 1201 and run on across regions, as do the surcharge numbers.
void CatalogueSeeder::insertTours()
{
    QRandomGenerator random(m_seed);
    QSqlQuery stateActivity = m_database.prepare(QStringLiteral("INSERT INTO state_activities VALUES (?, ?)"));
    QSqlQuery tour = m_database.prepare(
        QStringLiteral("INSERT INTO tours VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    QSqlQuery text = m_database.prepare(QStringLiteral("INSERT INTO tour_texts VALUES (?, ?, ?, ?, ?, ?)"));
    QSqlQuery surcharge = m_database.prepare(QStringLiteral("INSERT INTO surcharges VALUES (?, ?, ?, ?, ?)"));
    QSqlQuery promotion = m_database.prepare(QStringLiteral("INSERT INTO promotions VALUES (?, ?)"));

    const auto surcharges = SeedTables::surcharges();
    const int activityCount = int(SeedTables::activities().size());
    int idxExcur = 1200;
    int idxSurcharge = 1;
    int regionNumber = 0;
    for (const auto &region : SeedTables::regions()) {
        ++regionNumber;
        // Every region offers all activities but one.
        const int missing = 1 + random.bounded(activityCount);
        QList<int> offered;
        for (int activity = 1; activity <= activityCount; ++activity) {
            if (activity != missing) {
                offered.append(activity);
                insert(stateActivity, {region.idx, activity});
            }
        }
        // Every (name, landmark) pair at most once per region.
        QList<QPair<int, int>> names;
        // Templates times landmarks must come to at least 12 in each region, because up to 12
        // tours take their names from this list by index.
        for (int t = 0; t < TourTextWriter::nameTemplates(); ++t) {
            for (int l = 0; l < int(region.landmarks.size()); ++l)
                names.append({t, l});
        }
        // Shuffling once and then taking entries from the front gives random names without
        // repeats. How std::shuffle uses the generator is left to the standard library, so another
        // library may produce another catalogue from the same seed.
        std::shuffle(names.begin(), names.end(), random);
        // Enough for a second page of results in most regions.
        const int tours = 10 + random.bounded(3);
        for (int n = 0; n < tours; ++n) {
            // Deals the offered activities out in turn. With five offered and twelve tours, the
            // first two get three tours each and the others two. The list must not be empty, so at
            // least two activities have to exist.
            const int activity = offered[n % offered.size()];
            const int idx = ++idxExcur;
            // Adventure tours never take infants; of the others about three in four do. The &&
            // skips the draw for adventure tours, so the number of draws depends on the activity.
            const bool takesInfants = activity != adventure && random.bounded(4) != 0;
            const int minpax = 1 + random.bounded(2);
            const QString allocation = random.bounded(4) == 0 ? QStringLiteral("PU") : QStringLiteral("PP");
            // Picks 250 to 1500 in steps of 50, applies the region's factor and cuts the fraction
            // before multiplying, which keeps prices at whole thousands. A draw of 0 with a factor
            // of 1.125 gives 281.25, then 281, then 281000.
            const int basePrice = int((250 + random.bounded(26) * 50) * region.priceFactor) * 1000;
            int weekdays = 0x7f;
            // Starts with all seven day bits set and clears up to two. Clearing bits 2 and 5 turns
            // 0x7f into 0x5b. Both draws may hit the same bit, so five to seven days stay open.
            for (int closed = random.bounded(3); closed > 0; --closed)
                weekdays &= ~(1 << random.bounded(7));
            // Pads both numbers to two digits: 6 and 30 become "06:30". The range is 06:00 to
            // 09:30.
            const QString firstPickup = QStringLiteral("%1:%2")
                                            .arg(6 + random.bounded(4), 2, 10, QLatin1Char('0'))
                                            .arg(random.bounded(2) * 30, 2, 10, QLatin1Char('0'));
            // One adventure tour in three gets type 2. The rest, including the other adventure
            // tours, get type 3 in one case out of four and otherwise type 1. These numbers have
            // to exist in tour_types.
            const int type = activity == adventure && random.bounded(3) == 0 ? 2 : (random.bounded(4) == 0 ? 3 : 1);
            // The values follow the column order of the tours table. A braced list is evaluated
            // from left to right, so the draws inside it have a fixed order. The company number is
            // 70 plus the region's position, so all tours of a region share one company. Without
            // infants both infant ages are typed null values, stored as NULL.
            insert(tour, {idx, random.bounded(3) == 0 ? QString::number(1 + random.bounded(3)) : QString(),
                                 70 + regionNumber, region.idx, activity, type, basePrice, allocation, weekdays,
                                 minpax, 2 + random.bounded(3), 11 + random.bounded(2),
                                 takesInfants ? QVariant(0) : QVariant(QMetaType(QMetaType::Int)),
                                 takesInfants ? QVariant(1 + random.bounded(2)) : QVariant(QMetaType(QMetaType::Int)),
                                 3 + random.bounded(6), firstPickup});

            // Collected once before the language loop, so that the texts in all languages describe
            // the same town, landmark and pickup time.
            TourTextWriter::Tour facts;
            facts.activity = activity;
            facts.nameTemplate = names[n].first;
            facts.landmark = utf8(region.landmarks[names[n].second]);
            facts.markup = random.bounded(3);
            facts.town = utf8(region.towns[random.bounded(int(region.towns.size()))]);
            facts.region = utf8(region.name);
            for (const char *town : region.towns)
                facts.towns.append(utf8(town));
            facts.firstPickup = firstPickup;
            for (const auto &language : SeedTables::languages()) {
                const TourTextWriter::Texts texts = TourTextWriter::write(language.idx, facts);
                insert(text, {idx, language.idx, texts.nama, texts.desc, texts.pickup,
                                     TourTextWriter::searchable(texts)});
            }

            // Adds none to three surcharges. The same entry can be drawn twice for a tour; each
            // row still gets its own number.
            for (int s = random.bounded(4); s > 0; --s) {
                const auto &entry = surcharges[random.bounded(int(surcharges.size()))];
                insert(surcharge, {idxSurcharge++, idx, utf8(entry.descr), entry.rupiahPerPerson,
                                          entry.mandatory ? QStringLiteral("True") : QStringLiteral("False")});
            }

            // The three conditions are independent, so a tour can carry more than one code: a
            // water sports tour that takes infants and has a minimum of one person gets both
            // "FAMILY" and "ISLANDS".
            if (takesInfants && minpax == 1)
                insert(promotion, {QStringLiteral("FAMILY"), idx});
            if (activity == waterSports)
                insert(promotion, {QStringLiteral("ISLANDS"), idx});
            if (activity == culture)
                insert(promotion, {QStringLiteral("CULTURE"), idx});
        }
    }
}

void CatalogueSeeder::insertPickups()
{
    // A separate generator, derived from the same seed, keeps the hotels unchanged when the draws
    // in insertTours() change.
    QRandomGenerator random(m_seed ^ 0x5eed9u);
    QSqlQuery pickup = m_database.prepare(QStringLiteral("INSERT INTO pickups VALUES (?, ?, ?, ?, ?, ?)"));
    const auto prefixes = SeedTables::hotelPrefixes();
    const auto suffixes = SeedTables::hotelSuffixes();
    int idxHtl = 5000;
    for (const auto &region : SeedTables::regions()) {
        int townNumber = 0;
        for (const char *town : region.towns) {
            // The second town of a region with idx 12 gets 1202. The numbers stay distinct as long
            // as a region has fewer than 100 towns.
            const int idxCity = region.idx * 100 + ++townNumber;
            // Travellers staying elsewhere in town name their own meeting point.
            insert(pickup, {++idxHtl, region.idx, idxCity,
                                   QStringLiteral("Other hotel in %1 (meeting point)").arg(utf8(town)), 1,
                                   QString()});
            for (int hotel = 0; hotel < 5; ++hotel) {
                // The prefix moves on with each hotel and the start shifts with each town, so
                // hotels of one town differ in prefix as long as there are at least five prefixes.
                // Only the suffix is random.
                const QString name = QStringLiteral("%1 %2 %3").arg(utf8(prefixes[(hotel + townNumber) % prefixes.size()]),
                                                                    utf8(town),
                                                                    utf8(suffixes[random.bounded(int(suffixes.size()))]));
                // A few hotels cannot be reached by the bus: guests come to the office.
                const bool ownWay = random.bounded(6) == 0;
                // Drawn even when the hotel gets no time, so that ownWay does not shift the picks
                // for the hotels after it. Times run from 06:00 to 08:45.
                const QString time = QStringLiteral("%1:%2")
                                         .arg(6 + random.bounded(3), 2, 10, QLatin1Char('0'))
                                         .arg(random.bounded(4) * 15, 2, 10, QLatin1Char('0'));
                // Status 2 goes with a pickup time and status 3 with an empty one; status 1 is
                // kept for the meeting point row above, which lookup() in BookingStore relies on.
                insert(pickup, {++idxHtl, region.idx, idxCity, name, ownWay ? 3 : 2,
                                       ownWay ? QString() : time});
            }
        }
    }
}

void CatalogueSeeder::insertNews()
{
    QSqlQuery news = m_database.prepare(QStringLiteral("INSERT INTO news VALUES (?, ?, ?, ?)"));
    const QDate today = QDate::currentDate();
    int idx = 0;
    for (const auto &item : SeedTables::news()) {
        // The list is evaluated from left to right, so idx is already raised when the date is
        // computed. The first item is dated today, the second 9 days ago, the third 18.
        insert(news, {++idx, utf8(item.title), utf8(item.text),
                             ServerDate::format(today.addDays(-9 * (idx - 1)))});
    }
}
