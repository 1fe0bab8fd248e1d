#include "platform/Settings.h"
#include "app/Wayfinch.h"
#include "DemoServer.h"
#include "model/ModelLocator.h"
#include "model/PersistentStore.h"
#include "RecordingPlatform.h"
#include "view/base/BadgeViewNavigator.h"
#include "view/base/BaseSkinnablePopUpContainer.h"
#include "view/base/PopUpManager.h"
#include "view/component/Alert.h"
#include "view/component/LoaderMessage.h"
#include "vo/DataPerson.h"
#include "vo/PaymentInfo.h"
#include "vo/PersonInfo.h"
#include "vo/Record.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
// The smallest pop-up that closes on the back key, like the pickers do.
class Picker : public BaseSkinnablePopUpContainer
{
public:
    static Picker *show(PopUpManager *popUps, QList<QVariant> *results)
    {
        auto *picker = new Picker;
        picker->setClosedCallback([results](const QVariant &result) { results->append(result); });
        picker->open(popUps);
        return picker;
    }
};


}

class TestWayfinch : public QObject
{
    Q_OBJECT

    PopUpManager *popUps() const { return m_app->popUpManager(); }

    QStringList popUpKinds()
    {
        QStringList kinds;
        for (PopUp *popUp : popUps()->popUps())
            kinds << popUp->kind();
        return kinds;
    }

    Alert *topAlert()
    {
        return qobject_cast<Alert *>(popUps()->topPopUp());
    }


private slots:
    void initTestCase()
    {
        QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
        m_settings.useDemoServer(m_server.baseUrl().toString(), m_server.rootUrl().toString());
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<PersistentStore>(m_dir->filePath(QStringLiteral("store.json")));
        m_model = std::make_unique<ModelLocator>();
        m_platform = RecordingPlatform();
        m_app = std::make_unique<Wayfinch>(&m_settings, m_store.get(), &m_platform, m_model.get());
        m_app->initialize();
    }

    void cleanup()
    {
        m_app.reset();
    }

    void opensOnTheNewsTab()
    {
        QCOMPARE(m_app->selectedIndex(), 0);
        QCOMPARE(m_app->vn0()->activeScreen(), QStringLiteral("NewsView"));
        QVERIFY(m_app->isFirstView());
        QVERIFY(m_app->vn3()->badgeText().isNull());
    }

    void badgeFollowsTheCart_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("badge");

        QTest::newRow("empty cart shows no badge") << 0 << QString();
        QTest::newRow("three items") << 3 << QStringLiteral("3");
        QTest::newRow("twelve items") << 12 << QStringLiteral("12");
    }

    void badgeFollowsTheCart()
    {
        QFETCH(int, items);
        QFETCH(QString, badge);

        for (int i = 0; i < items; ++i)
            m_model->dataPerson()->addCartItem(Record::create());
        QVERIFY(m_app->vn3()->badgeText().isNull());
        m_app->dispatchUpdateCart();
        QCOMPARE(m_app->vn3()->badgeText(), badge);
        QCOMPARE(m_app->vn3()->badgeText().isNull(), badge.isNull());
    }

    void badgeGoesWithTheLastItem()
    {
        m_model->dataPerson()->addCartItem(Record::create());
        m_app->dispatchUpdateCart();
        QCOMPARE(m_app->vn3()->badgeText(), QStringLiteral("1"));
        m_model->dataPerson()->removeCartItemAt(0);
        m_app->dispatchUpdateCart();
        QVERIFY(m_app->vn3()->badgeText().isNull());
    }

    void backKeyOnAFirstScreenAsksToExit_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("key");

        for (int tab = 0; tab < Wayfinch::TAB_COUNT; ++tab)
            QTest::addRow("tab %d, back", tab) << tab << int(Qt::Key_Back);
        QTest::newRow("desktop escape") << 2 << int(Qt::Key_Escape);
    }

    void backKeyOnAFirstScreenAsksToExit()
    {
        QFETCH(int, tab);
        QFETCH(int, key);

        m_app->setSelectedIndex(tab);
        m_app->keyPressed(key);
        Alert *question = topAlert();
        QVERIFY(question);
        QCOMPARE(question->text(), QStringLiteral("Exit application?"));
        QCOMPARE(question->title(), QStringLiteral("Confirmation"));
        QCOMPARE(question->buttonFlags(), unsigned(Alert::OK | Alert::CANCEL));

        question->press(Alert::CANCEL);
        QCOMPARE(m_platform.exitRequests, 0);
        QCOMPARE(m_app->selectedIndex(), tab);
        QCOMPARE(m_app->navigator(tab)->depth(), 1);
    }

    void exitEndsInOrderAndWritesTheRecord()
    {
        m_model->dataPerson()->addCartItem(Record::create());
        m_app->keyPressed(Qt::Key_Back);
        topAlert()->press(Alert::OK);
        QCOMPARE(m_platform.exitRequests, 1);

        PersistentStore reread(m_dir->filePath(QStringLiteral("store.json")));
        reread.registerType(ModelLocator::SHARED_DATA_OBJECT, &DataPerson::staticMetaObject);
        reread.registerType(QStringLiteral("PaymentInfo"), &PaymentInfo::staticMetaObject);
        reread.registerType(QStringLiteral("PersonInfo"), &PersonInfo::staticMetaObject);
        auto *stored = qobject_cast<DataPerson *>(reread.read(ModelLocator::SHARED_DATA_OBJECT));
        QVERIFY(stored);
        QCOMPARE(stored->myCartData().size(), 1);
    }

    void otherKeysAreIgnored()
    {
        m_app->keyPressed(Qt::Key_A);
        QVERIFY(m_app->popUpManager()->popUps().isEmpty());
    }

    void backKeyOnAPushedScreenPops()
    {
        m_app->setSelectedIndex(2);
        m_app->vn2()->pushView(QStringLiteral("SearchResult"));
        m_app->vn2()->pushView(QStringLiteral("SearchDetailView"));
        QVERIFY(!m_app->isFirstView());

        m_app->keyPressed(Qt::Key_Back);
        QVERIFY(m_app->popUpManager()->popUps().isEmpty());
        QCOMPARE(m_app->vn2()->activeScreen(), QStringLiteral("SearchResult"));
    }

    void firstViewIsDecidedByClassNotDepth()
    {
        m_app->setSelectedIndex(2);
        m_app->vn2()->pushView(QStringLiteral("SearchResult"));
        m_app->vn2()->pushView(QStringLiteral("SearchView"));
        QVERIFY(m_app->isFirstView());
        m_app->vn2()->pushView(QStringLiteral("NewsView"));
        QVERIFY(!m_app->isFirstView());
    }

    void busyIndicatorSwallowsTheBackKey()
    {
        m_app->setSelectedIndex(2);
        m_app->vn2()->pushView(QStringLiteral("SearchResult"));
        LoaderMessage::show(m_app->popUpManager());

        m_app->keyPressed(Qt::Key_Back);
        m_app->keyReleased(Qt::Key_Back);
        QCOMPARE(popUpKinds(), QStringList{"LoaderMessage"});
        QCOMPARE(m_app->vn2()->depth(), 2);
    }

    void backKeyClosesOnlyThePicker()
    {
        m_app->setSelectedIndex(2);
        m_app->vn2()->pushView(QStringLiteral("SearchResult"));
        QList<QVariant> results;
        Picker::show(popUps(), &results);

        m_app->keyPressed(Qt::Key_Back);
        QCOMPARE(results.size(), 0);
        m_app->keyReleased(Qt::Key_Back);
        QCOMPARE(results.size(), 1);
        QVERIFY(!results.constFirst().isValid());
        QVERIFY(m_app->popUpManager()->popUps().isEmpty());
        QCOMPARE(m_app->vn2()->depth(), 2);
    }

    void parentPopUpLeavesTheKeyToItsChild()
    {
        QList<QVariant> parentResults, childResults;
        Picker *parent = Picker::show(popUps(), &parentResults);
        parent->setIsParentPopUp(true);
        Picker::show(popUps(), &childResults);

        m_app->keyPressed(Qt::Key_Back);
        m_app->keyReleased(Qt::Key_Back);
        QCOMPARE(childResults.size(), 1);
        QCOMPARE(parentResults.size(), 0);

        m_app->keyPressed(Qt::Key_Back);
        m_app->keyReleased(Qt::Key_Back);
        QCOMPARE(parentResults.size(), 1);
        QVERIFY(m_app->popUpManager()->popUps().isEmpty());
    }

    // An alert waits for its answer: the back key neither closes it nor acts
    // underneath it, so its buttons never act for a screen that is gone.
    void backKeyDoesNothingWhileAnAlertIsOpen()
    {
        // Over a first screen: no exit question stacks over it.
        Alert::show(m_app->popUpManager(), QStringLiteral("Notice"));
        m_app->keyPressed(Qt::Key_Back);
        m_app->keyReleased(Qt::Key_Back);
        QCOMPARE(popUpKinds(), QStringList{"Alert"});
        QCOMPARE(topAlert()->text(), QStringLiteral("Notice"));
        topAlert()->press(Alert::OK);

        // Over a pushed screen: the screen stays under the alert.
        m_app->setSelectedIndex(1);
        m_app->vn1()->pushView(QStringLiteral("SearchDetailView"));
        Alert::show(m_app->popUpManager(), QStringLiteral("Notice"));
        m_app->keyPressed(Qt::Key_Back);
        m_app->keyReleased(Qt::Key_Back);
        QCOMPARE(m_app->vn1()->depth(), 2);
        QCOMPARE(popUpKinds(), QStringList{"Alert"});

        // A picker under the alert stays open as well.
        QList<QVariant> results;
        Picker::show(popUps(), &results);
        Alert::show(m_app->popUpManager(), QStringLiteral("Over the picker"));
        m_app->keyPressed(Qt::Key_Back);
        m_app->keyReleased(Qt::Key_Back);
        QVERIFY(results.isEmpty());
        QCOMPARE(popUps()->popUps().size(), 3);

        // Once answered, the key works as ever.
        popUps()->closeAll();
        m_app->keyPressed(Qt::Key_Back);
        QCOMPARE(m_app->vn1()->depth(), 1);
    }

    void searchTabResetsOnceAfterACurrencyChange()
    {
        m_app->setSelectedIndex(2);
        m_app->vn2()->pushView(QStringLiteral("SearchResult"));
        m_app->vn2()->pushView(QStringLiteral("SearchDetailView"));
        m_app->setSelectedIndex(4);
        m_model->setIsChangeCurr(true);

        m_app->setSelectedIndex(2);
        QCOMPARE(m_app->vn2()->depth(), 1);
        QCOMPARE(m_app->vn2()->activeScreen(), QStringLiteral("SearchView"));
        QVERIFY(!m_model->isChangeCurr());

        m_app->vn2()->pushView(QStringLiteral("SearchResult"));
        m_app->setSelectedIndex(4);
        m_app->setSelectedIndex(2);
        QCOMPARE(m_app->vn2()->depth(), 2);
    }

    void currencyChangeLeavesOtherTabsAlone()
    {
        m_app->setSelectedIndex(1);
        m_app->vn1()->pushView(QStringLiteral("SearchDetailView"));
        m_model->setIsChangeCurr(true);
        m_app->setSelectedIndex(3);
        m_app->setSelectedIndex(1);
        QCOMPARE(m_app->vn1()->depth(), 2);
        QVERIFY(m_model->isChangeCurr());
    }

    void homeButtonShowsNewsAndKeepsTheStack()
    {
        m_app->setSelectedIndex(2);
        m_app->vn2()->pushView(QStringLiteral("SearchResult"));
        m_app->goHome();
        QCOMPARE(m_app->selectedIndex(), 0);
        QCOMPARE(m_app->vn2()->depth(), 2);
    }

    void navigatorNeverPopsItsFirstScreen()
    {
        Navigator *stack = m_app->vn4();
        stack->pushView(QStringLiteral("CheckBookingView"));
        stack->pushView(QStringLiteral("ConfirmationBookingView"));
        stack->popView(5);
        QCOMPARE(stack->depth(), 1);
        QCOMPARE(stack->activeScreen(), QStringLiteral("MoreView"));
    }

private:
    DemoServer m_server;
    Settings m_settings;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PersistentStore> m_store;
    std::unique_ptr<ModelLocator> m_model;
    RecordingPlatform m_platform;
    std::unique_ptr<Wayfinch> m_app;
};

QTEST_GUILESS_MAIN(TestWayfinch)
#include "tst_wayfinch.moc"
