#include "task/TracedNetworkAccessManager.h"

#include <QTest>

using Outcome = TracedNetworkAccessManager::Outcome;

// An end of a request that the network's own report gets wrong. A request
// stopped after its answer's head had come still carries that head's
// status; side-by-side requests are stopped so whenever a sibling fails, and
// the stop is what ended them, not the status.
class TestRequestEnds : public QObject
{
    Q_OBJECT

private slots:
    void aStoppedRequestEndsByTheStopNotByTheStatus_data()
    {
        QTest::addColumn<int>("headStatus");
        QTest::addColumn<bool>("transferTimedOut");
        QTest::addColumn<Outcome>("ended");

        QTest::addRow("stopped after 200 OK") << 200 << false << Outcome::Abandoned;
        QTest::addRow("stopped after 206 Partial Content") << 206 << false << Outcome::Abandoned;
        QTest::addRow("stopped after 503 Service Unavailable") << 503 << false << Outcome::Abandoned;
        QTest::addRow("no more data after 200 OK") << 200 << true << Outcome::Unreachable;
        QTest::addRow("no more data after 500 Internal Server Error") << 500 << true << Outcome::Unreachable;
    }

    void aStoppedRequestEndsByTheStopNotByTheStatus()
    {
        QFETCH(int, headStatus);
        QFETCH(bool, transferTimedOut);
        QFETCH(Outcome, ended);
        QCOMPARE(TracedNetworkAccessManager::outcomeOf(QNetworkReply::OperationCanceledError, headStatus,
                                                       transferTimedOut),
                 ended);
    }
};

QTEST_APPLESS_MAIN(TestRequestEnds)
#include "tst_requestends.moc"
