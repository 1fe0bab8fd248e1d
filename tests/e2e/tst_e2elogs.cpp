// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "E2eSession.h"

#include <QRegularExpression>
#include <QtTest>

// What the real program logs of its traffic: nothing unless asked for, every
// request with --verbose or WAYFINCH_VERBOSE=1, and QT_LOGGING_RULES still
// has the last word.
class TestE2eLogs : public QObject
{
    Q_OBJECT

private slots:
    void trafficIsLoggedOnlyWhenAskedFor_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<bool>("traffic");

        QTest::newRow("quiet by default") << QStringList{} << QStringList{} << false;
        QTest::newRow("--verbose") << QStringList{"--verbose"} << QStringList{} << true;
        QTest::newRow("WAYFINCH_VERBOSE=1") << QStringList{} << QStringList{"WAYFINCH_VERBOSE=1"} << true;
        QTest::newRow("--verbose, silenced by QT_LOGGING_RULES")
            << QStringList{"--verbose"} << QStringList{"QT_LOGGING_RULES=wayfinch.net.debug=false"} << false;
    }

    void trafficIsLoggedOnlyWhenAskedFor()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(bool, traffic);
        E2eSession::Options options;
        options.arguments = arguments;
        options.environment = environment;

        E2eSession session;
        QVERIFY2(session.start(options), qPrintable(session.error()));
        // The news list is asked for at start; once it is served, its line is out.
        QVERIFY(session.waitFor([&session] {
            return session.server().requestLog().filter(QStringLiteral("act=news")).size() > 0;
        }));
        // The output is read only after the app has been told to quit, so a row that expects
        // silence is judged on the run up to its end.
        QVERIFY(session.quit());

        const QString output = session.appOutput();
        // With the multiline option ^ and $ match at every line, so the request may stand anywhere
        // in the output. The port is left open.
        const QRegularExpression sent(QStringLiteral("^wayfinch\\.net: GET http://127\\.0\\.0\\.1:\\d+/api/"
                                                     "master\\.ashx\\?act=news\\S*$"),
                                      QRegularExpression::MultilineOption);
        const QRegularExpression answered(QStringLiteral("^wayfinch\\.net: GET \\S+act=news\\S* answered 200$"),
                                          QRegularExpression::MultilineOption);
        // Compared with the flag, the match counts both ways: a missing line fails a true row, a
        // present one a false row.
        QVERIFY2(output.contains(sent) == traffic, qPrintable(output));
        QVERIFY2(output.contains(answered) == traffic, qPrintable(output));
    }
};

QTEST_GUILESS_MAIN(TestE2eLogs)
#include "tst_e2elogs.moc"
