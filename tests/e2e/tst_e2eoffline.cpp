// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "CheckoutSeed.h"
#include "E2ePaths.h"
#include "ServerOutage.h"

#include <QFile>
#include <QUrl>

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
const QString kFirstNewsText = u"//NewsView//row//txtText"_s;
const QString kNewsNote = u"//NewsView//savedCopyNote"_s;
const QString kResultsNote = u"//SearchResult//savedCopyNote"_s;
const QString kTourNote = u"//SearchDetailView//savedCopyNote"_s;
const QString kTourName = u"//SearchDetailView//lblName"_s;
const QString kTourPicture = u"//SearchDetailView//img"_s;
const QString kBanner = u"//offlineBanner"_s;
const QString kKeptNote = u"//ConfirmationBookingView//savedCopyNote"_s;
const QString kRefreshButton = u"//ConfirmationBookingView//btnRefresh"_s;
const QString kAddToCalendar = u"//ConfirmationView//btnAddToCalendar"_s;
const QString kNoteStart = u"Saved copy from "_s;
const QString kNoteEnd = u" — prices may have changed"_s;
// Image.Ready.
constexpr int kPictureReady = 1;

}

// The trip offline, as a traveller meets it in the real app: news, a search
// and two tours seen while the booking service answered are shown again,
// marked as saved copies with their pictures, once it no longer answers,
// also after the app was closed and opened again; a booking step still asks
// the server and stays where it is.
class TestE2eOffline : public QObject
{
    Q_OBJECT

private:
    E2eSession m_app;

    struct Seen
    {
        QString news;
        QStringList tours;
    };

    QString text(const QString &path) { return Read::text(m_app, path); }

    bool pictureShown(const QString &path)
    {
        return m_app.waitFor([this, path] { return m_app.property(path, u"status"_s).toInt() == kPictureReady; });
    }

    // A tour of the results, its name, and back to the results.
    QString openTourAndComeBack(int row, QString *note)
    {
        if (!Steps::openResult(m_app, row) || !pictureShown(kTourPicture))
            return {};
        const QString name = text(kTourName);
        *note = m_app.query(kTourNote).value(u"visible"_s).toBool() ? text(kTourNote) : QString();
        if (!Steps::goBack(m_app, Tabs::search, Screens::tour, Screens::results))
            return {};
        return name;
    }

    // News, a search for Bali and its first two tours; every note read on the way.
    Seen browse(QStringList *notes)
    {
        Seen seen;
        if (!m_app.waitForScreen(Tabs::news, Screens::news) || !m_app.waitForVisible(kFirstNewsText)
            || !Steps::waitUntilIdle(m_app))
            return seen;
        seen.news = text(kFirstNewsText);
        notes->append(m_app.query(kNewsNote).value(u"visible"_s).toBool() ? text(kNewsNote) : QString());
        if (!Steps::searchFor(m_app, u"Indonesia"_s, u"Bali"_s))
            return seen;
        notes->append(m_app.query(kResultsNote).value(u"visible"_s).toBool() ? text(kResultsNote) : QString());
        for (const int row : {1, 2}) {
            QString note;
            seen.tours << openTourAndComeBack(row, &note);
            notes->append(note);
        }
        return seen;
    }

private slots:
    void cleanup()
    {
        m_app.keepEvidenceOfFailure();
        if (m_app.isRunning())
            m_app.quit();
        m_app.server().resetOverrides();
    }

    void whatWasSeenStaysWithoutTheServer()
    {
        QVERIFY2(m_app.start(), qPrintable(m_app.error()));
        QStringList notes;
        const Seen online = browse(&notes);
        QVERIFY(!online.news.isEmpty());
        QCOMPARE(online.tours.size(), 2);
        QVERIFY(!online.tours.contains(QString()));
        QCOMPARE(notes, QStringList(4, QString()));

        // The server stops answering while the app runs: the search again
        // (the news were loaded once and stay as they are).
        ServerOutage::stopServing(m_app.server());
        QVERIFY(Steps::goBack(m_app, Tabs::search, Screens::results, Screens::searchForm));
        QVERIFY(Steps::runSearch(m_app));
        QVERIFY(m_app.waitForVisible(kResultsNote));
        QVERIFY(text(kResultsNote).startsWith(kNoteStart) && text(kResultsNote).endsWith(kNoteEnd));
        QVERIFY(m_app.waitForVisible(kBanner));
        for (int row = 1; row <= 2; ++row) {
            QString note;
            QCOMPARE(openTourAndComeBack(row, &note), online.tours.at(row - 1));
            QVERIFY2(note.startsWith(kNoteStart), qPrintable(note));
        }

        // A booking step asks the server, gets nothing and stays on the tour.
        QVERIFY(Steps::openResult(m_app, 1));
        m_app.server().clearRequestLog();
        QVERIFY(m_app.click(Paths::bookButton));
        QVERIFY(m_app.waitFor([this] { return !m_app.server().requestLog().filter(u"act=avail"_s).isEmpty(); }));
        QVERIFY(Steps::waitUntilIdle(m_app));
        QVERIFY(m_app.waitForScreen(Tabs::search, Screens::tour));
        QVERIFY(m_app.query(kBanner).value(u"visible"_s).toBool());
        QVERIFY(m_app.server().requestLog().filter(u"act=save"_s).isEmpty());
        QVERIFY(m_app.quit());

        // Opened again with the server still gone: the same news and tours,
        // the search form filled in from the kept lists.
        E2eSession::Options again;
        again.keepHome = true;
        QVERIFY2(m_app.start(again), qPrintable(m_app.error()));
        QStringList offlineNotes;
        const Seen offline = browse(&offlineNotes);
        QCOMPARE(offline.news, online.news);
        QCOMPARE(offline.tours, online.tours);
        QCOMPARE(offlineNotes.size(), 4);
        for (const QString &note : std::as_const(offlineNotes))
            QVERIFY2(note.startsWith(kNoteStart) && note.endsWith(kNoteEnd), qPrintable(note));
        QVERIFY(m_app.server().requestLog().filter(u"act=save"_s).isEmpty());
    }

    // A booking made here opens with its details where there is no signal,
    // and a tap on refresh brings the server's once it answers again; its
    // tours went to the calendar as a file.
    void aKeptBookingOpensWithoutTheServer()
    {
        E2eSession::Options options;
        options.prepare = [this](const QString &dataHome) {
            QVERIFY(CheckoutSeed::addCart(dataHome, m_app.server().baseUrl().toString(), 2));
        };
        QVERIFY2(m_app.start(options), qPrintable(m_app.error()));
        QVERIFY(Steps::checkOutCart(m_app, Travellers::ann, Travellers::annsCard));
        QVERIFY(m_app.click(kAddToCalendar));
        QVERIFY(m_app.waitFor([this] { return !m_app.handoffs().isEmpty(); }));
        const QUrl calendar(m_app.handoffs().last());
        QVERIFY2(calendar.isLocalFile() && calendar.path().endsWith(u".ics"_s), qPrintable(calendar.toString()));
        QFile file(calendar.toLocalFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("BEGIN:VCALENDAR\r\n"));
        QVERIFY(Steps::finishCheckout(m_app));
        QVERIFY(m_app.quit());

        ServerOutage::stopServing(m_app.server());
        E2eSession::Options again;
        again.keepHome = true;
        QVERIFY2(m_app.start(again), qPrintable(m_app.error()));
        QVERIFY(Steps::openBookingLookup(m_app));
        QVERIFY(m_app.waitForVisible(Paths::keptBookings));
        QVERIFY(Steps::openKeptBooking(m_app, 0));
        QVERIFY(!m_app.server().requestLog().filter(u"act=review"_s).isEmpty());
        QVERIFY(!text(Paths::lookupEntry(0) + u"//lblTour"_s).isEmpty());
        QVERIFY(!text(Paths::lookupEntry(0) + u"//lblPickup"_s).isEmpty());
        QVERIFY(m_app.waitForVisible(kKeptNote));
        QVERIFY2(text(kKeptNote).startsWith(u"Saved "_s), qPrintable(text(kKeptNote)));
        QVERIFY(m_app.waitForVisible(kBanner));

        m_app.server().resetOverrides();
        QVERIFY(m_app.click(kRefreshButton));
        QVERIFY(m_app.waitFor([this] { return !m_app.query(kKeptNote).value(u"visible"_s).toBool(); }));
        QVERIFY(Steps::waitUntilIdle(m_app));
        QVERIFY(!text(Paths::lookupEntry(0) + u"//lblStatus"_s).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestE2eOffline)
#include "tst_e2eoffline.moc"
