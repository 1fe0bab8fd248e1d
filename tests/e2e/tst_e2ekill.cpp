// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "E2ePaths.h"

#include <QFile>
#include <QtTest>

using namespace Qt::StringLiterals;

// What the traveller was told is saved is saved: a tour put into the cart and
// one into the wishlist survive the app being killed right after the alert
// said so, with no orderly end to write anything.
class TestE2eKill : public QObject
{
    Q_OBJECT

private:
    E2eSession m_app;

    QJsonArray stored(const char *key) { return m_app.model().value(QLatin1String(key)).toArray(); }

private slots:
    void cleanup()
    {
        m_app.keepEvidenceOfFailure();
        if (m_app.isRunning())
            m_app.quit();
    }

    void cartAndWishlistSurviveAKill()
    {
        QVERIFY2(m_app.start(), qPrintable(m_app.error()));
        QVERIFY(Steps::searchFor(m_app, u"Indonesia"_s, u"Bali"_s));
        QVERIFY(Steps::openResult(m_app, 1));
        QVERIFY(m_app.click(Paths::tourWishlistButton));
        QVERIFY(m_app.waitForVisible(Paths::alertOk));
        QVERIFY(Steps::acknowledgeAlert(m_app));

        QVERIFY(Steps::reachBookingForm(m_app, Tabs::search));
        QVERIFY(m_app.click(Paths::addToCartButton));
        QVERIFY(m_app.waitForVisible(Paths::alert));
        QCOMPARE(Read::text(m_app, Paths::alertText), u"Item added to cart successfullly"_s);
        const QJsonArray cart = stored("cart");
        const QJsonArray wishlist = stored("wishlist");
        QCOMPARE(cart.size(), 1);
        QCOMPARE(wishlist.size(), 1);

        // Killed with the alert still up: only what was written at once is there.
        const QString storeFile = m_app.storeFile();
        QVERIFY(m_app.killHard());
        QFile file(storeFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray record = file.readAll();

        E2eSession::Options options;
        options.prepare = [&](const QString &dataHome) {
            const QString path = storeFile.mid(storeFile.indexOf(u"/data/"_s) + 6);
            QDir().mkpath(QFileInfo(dataHome + u'/' + path).path());
            QFile again(dataHome + u'/' + path);
            QVERIFY(again.open(QIODevice::WriteOnly));
            again.write(record);
        };
        QVERIFY2(m_app.start(options), qPrintable(m_app.error()));
        QCOMPARE(m_app.state().value(u"badge"_s).toString(), u"1"_s);
        QCOMPARE(stored("cart"), cart);
        QCOMPARE(stored("wishlist"), wishlist);
    }
};

QTEST_MAIN(TestE2eKill)
#include "tst_e2ekill.moc"
