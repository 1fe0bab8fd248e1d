// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "task/LogCategories.h"

#include <QCoreApplication>
#include <QTest>

// The app's categories show faults always and their traffic on request;
// a developer's QT_LOGGING_RULES keeps the last word over --verbose.
class TestLogCategories : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Back to no rules of the app's own before each row.
        QLoggingCategory::setFilterRules(QString());
    }

    void verboseShowsTheTrafficUnlessTheEnvironmentSaysOtherwise_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("debugWhenVerbose");

        QTest::newRow("network") << "wayfinch.net" << true;
        QTest::newRow("ui") << "wayfinch.ui" << true;
        // main() below sets QT_LOGGING_RULES=wayfinch.store.debug=false.
        QTest::newRow("store, silenced by QT_LOGGING_RULES") << "wayfinch.store" << false;
    }

    void verboseShowsTheTrafficUnlessTheEnvironmentSaysOtherwise()
    {
        QFETCH(QString, category);
        QFETCH(bool, debugWhenVerbose);
        const QLoggingCategory &logging = category == u"wayfinch.net" ? lcNet()
                                        : category == u"wayfinch.ui"  ? lcUi()
                                                                      : lcStore();
        QCOMPARE(QString::fromLatin1(logging.categoryName()), category);

        QVERIFY(!logging.isDebugEnabled());
        QVERIFY(logging.isInfoEnabled());
        QVERIFY(logging.isWarningEnabled());

        LogCategories::enableVerbose();
        QCOMPARE(logging.isDebugEnabled(), debugWhenVerbose);
        QVERIFY(logging.isWarningEnabled());
    }
};

int main(int argc, char *argv[])
{
    // Read once, when the application object is made.
    qputenv("QT_LOGGING_RULES", "wayfinch.store.debug=false");
    QCoreApplication application(argc, argv);
    TestLogCategories test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_logcategories.moc"
