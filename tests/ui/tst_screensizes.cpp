#include "BrowseFixture.h"
#include "DrawnShell.h"
#include "view/search/result/SearchResultViewModel.h"
#include "vo/Record.h"

#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

#include <set>

Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

using namespace Qt::StringLiterals;
using namespace RenderedScene;

namespace {

// Phones and tablets, each way up, from the smallest the app is made for.
const QList<QSize> windowSizes{{360, 640}, {400, 760}, {800, 1280}, {1280, 800}};

QString sizeName(const QSize &size)
{
    return u"%1x%2"_s.arg(size.width()).arg(size.height());
}

// A flickable the traveller can move sideways: what lies past its edges is
// reached by moving it, not cut off.
bool scrollsSideways(const QQuickItem *item)
{
    return item->inherits("QQuickFlickable")
        && item->property("contentWidth").toReal() > item->width() + 1;
}

bool isTextOrControl(const QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")
        || item->inherits("QQuickControl") || item->inherits("QQuickImage");
}

// What the item draws across, in the window: a text that does not fit its
// box and is not elided runs past the box on the side its alignment leaves open.
std::pair<qreal, qreal> drawnSpan(const QQuickItem *item)
{
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    qreal left = box.left();
    qreal right = box.right();
    if (item->inherits("QQuickText") && item->property("elide").toInt() == Qt::ElideNone
        && !item->property("text").toString().isEmpty()) {
        const qreal overflow = item->property("contentWidth").toReal() - item->width();
        if (overflow > 1) {
            const int alignment = item->property("horizontalAlignment").toInt();
            if (alignment & Qt::AlignRight)
                left -= overflow;
            else if (alignment & Qt::AlignHCenter)
                left -= overflow / 2, right += overflow / 2;
            else
                right += overflow;
        }
    }
    return {left, right};
}

// Every visible text, picture and control under root that is cut off at the
// window's left or right edge, as "name (left..right)".
void collectCutOff(const QQuickItem *root, qreal windowWidth, QStringList &cutOff)
{
    if (!root->isVisible() || root->opacity() <= 0)
        return;
    if (root->width() > 0 && root->height() > 0 && isTextOrControl(root)) {
        const auto [left, right] = drawnSpan(root);
        if (left < -1 || right > windowWidth + 1) {
            const QString name = root->objectName().isEmpty() ? QString::fromLatin1(root->metaObject()->className())
                                                              : root->objectName();
            const QString text = root->property("text").toString().left(30);
            cutOff << u"%1 \"%2\" (%3..%4)"_s.arg(name, text).arg(left).arg(right);
        }
    }
    if (scrollsSideways(root))
        return;
    const QList<QQuickItem *> children = root->childItems();
    for (const QQuickItem *child : children)
        collectCutOff(child, windowWidth, cutOff);
}

} // namespace

// Every screen drawn at phone and tablet sizes, both ways up: nothing a
// traveller reads or taps is cut off at the window's sides, the tours fill
// as many columns as the width has room for, and a tour's pictures stand
// beside its text once there is room.
class TestScreenSizes : public QObject, private DrawnShell
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_rig.startServer());
        QVERIFY(m_rig.startApp({.settled = AppRig::Settled::Currency}));
        QVERIFY(drawShell(m_rig, Shown::Screens, 30000));
        m_rig.app()->setSelectedIndex(Wayfinch::SEARCH_TAB);
        QVERIFY(screenAtRest(search(), Wayfinch::firstViewOf(Wayfinch::SEARCH_TAB)));
    }

    void cleanupTestCase() { closeShell(); }

    // A screen drawn over no data may have moved to another tab or opened a
    // pop-up; the next starts on the Search tab's first screen again.
    void cleanup()
    {
        m_rig.popUps()->closeAll();
        search()->popToFirstView();
        m_rig.app()->setSelectedIndex(Wayfinch::SEARCH_TAB);
        QVERIFY(stackAtRest());
    }

    void toursFillTheColumnsOfTheWidth_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("columns");
        const QList<int> expected{1, 1, 2, 3};
        for (qsizetype i = 0; i < windowSizes.size(); ++i)
            QTest::addRow("%s", qPrintable(sizeName(windowSizes[i]))) << windowSizes[i] << expected[i];
    }

    void toursFillTheColumnsOfTheWidth()
    {
        QFETCH(QSize, size);
        QFETCH(int, columns);
        QVERIFY(resizeTo(size));
        SearchResultViewModel *results = openResults();
        QVERIFY(results);
        // Found afresh while the screen settles: the stack may still draw it anew.
        QTRY_VERIFY(findVisible(findIn(u"SearchResult"_s, u"list"_s), u"lblName"_s));
        QQuickItem *list = findIn(u"SearchResult"_s, u"list"_s);

        // The tour cards on screen stand in that many columns, side by side.
        std::set<int> lefts;
        for (QQuickItem *name : allVisible(list, u"lblName"_s)) {
            if (name->mapToScene(QPointF(0, 0)).y() < size.height())
                lefts.insert(qRound(name->mapToScene(QPointF(0, 0)).x()));
        }
        QCOMPARE(int(lefts.size()), columns);
        // The search's label heads the tours, whatever the width.
        QQuickItem *label = findVisible(list, u"lblSection"_s);
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), u"Search Result from Bali"_s);

        QStringList cutOff;
        collectCutOff(scene(), size.width(), cutOff);
        QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff.join(u'\n')));
    }

    // A tour tapped in any column opens that very tour.
    void aTourTappedInTheGridOpensThatTour()
    {
        QVERIFY(resizeTo({1280, 800}));
        SearchResultViewModel *results = openResults();
        QTRY_VERIFY(allVisible(findIn(u"SearchResult"_s, u"list"_s), u"row"_s).size() >= 3);
        QQuickItem *list = findIn(u"SearchResult"_s, u"list"_s);
        QQuickItem *third = nullptr;
        for (QQuickItem *row : allVisible(list, u"row"_s)) {
            if (row->property("index").toInt() == 2)
                third = row;
        }
        QVERIFY(third);
        const QString expected = results->listData().recordAt(3).text(u"nama"_s);
        QVERIFY(!expected.isEmpty());
        QVERIFY(click(third));
        QVERIFY(screenAtRest(search(), u"SearchDetailView"_s));
        QTRY_COMPARE(findIn(u"SearchDetailView"_s, u"lblName"_s)->property("text").toString(), expected);
    }

    void theTourPicturesStandBesideTheTextWhenThereIsRoom_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("beside");
        const QList<bool> expected{false, false, true, true};
        for (qsizetype i = 0; i < windowSizes.size(); ++i)
            QTest::addRow("%s", qPrintable(sizeName(windowSizes[i]))) << windowSizes[i] << expected[i];
    }

    void theTourPicturesStandBesideTheTextWhenThereIsRoom()
    {
        QFETCH(QSize, size);
        QFETCH(bool, beside);
        QVERIFY(resizeTo(size));
        SearchResultViewModel *results = openResults();
        results->listChange(1);
        QVERIFY(screenAtRest(search(), u"SearchDetailView"_s));
        QQuickItem *picture = findIn(u"SearchDetailView"_s, u"img"_s);
        QQuickItem *text = findIn(u"SearchDetailView"_s, u"txtAreaMessage"_s);
        QVERIFY(picture && text);
        const QRectF pictureBox = picture->mapRectToScene(QRectF(0, 0, picture->width(), picture->height()));
        const QRectF textBox = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
        QCOMPARE(pictureBox.right() <= textBox.left(), beside);
        QCOMPARE(pictureBox.bottom() <= textBox.top(), !beside);

        QStringList cutOff;
        collectCutOff(scene(), size.width(), cutOff);
        QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff.join(u'\n')));
    }

    void nothingIsCutOffAtTheSides_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("screen");
        const QStringList screens = m_rig.app()->screens()->screens();
        for (const QSize &size : windowSizes) {
            for (const QString &screen : screens)
                QTest::addRow("%s %s", qPrintable(sizeName(size)), qPrintable(screen)) << size << screen;
        }
    }

    void nothingIsCutOffAtTheSides()
    {
        QFETCH(QSize, size);
        QFETCH(QString, screen);
        QVERIFY(resizeTo(size));
        // A tab's first screen is shown on its tab, any other is pushed.
        int tab = 0;
        while (tab < Wayfinch::TAB_COUNT && Wayfinch::firstViewOf(tab) != screen)
            ++tab;
        if (tab == Wayfinch::TAB_COUNT) {
            tab = Wayfinch::SEARCH_TAB;
            search()->pushView(screen, QVariant::fromValue(Record::create()));
        }
        m_rig.app()->setSelectedIndex(tab);
        // Near me on a device without a position says so and shows News.
        QVERIFY(m_rig.waitUntilIdle());
        QVERIFY(stackAtRest());
        QStringList cutOff;
        collectCutOff(scene(), size.width(), cutOff);
        QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff.join(u'\n')));
    }

    void drawnWithoutWarnings() { QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join(u'\n'))); }

private:
    Navigator *search() const { return m_rig.app()->vn2(); }

    bool resizeTo(const QSize &size)
    {
        window()->resize(size);
        return QTest::qWaitFor([&] { return scene()->size() == QSizeF(size); }, 5000) && stackAtRest();
    }

    // The shown tab's stack has drawn its navigator's top screen and let the slide end.
    bool stackAtRest() const
    {
        const int tab = m_rig.app()->selectedIndex();
        const QList<Navigator *> navigators{m_rig.app()->vn0(), m_rig.app()->vn1(), m_rig.app()->vn2(),
                                            m_rig.app()->vn3(), m_rig.app()->vn4()};
        Navigator *navigator = navigators[tab];
        QQuickItem *tabs = find(u"tabs"_s);
        if (!tabs)
            return false;
        return QTest::qWaitFor([&] {
            for (QQuickItem *stack : tabs->childItems()) {
                if (stack->isVisible() && stack->inherits("QQuickStackView")) {
                    auto *top = stack->property("currentItem").value<QQuickItem *>();
                    if (getenv("DBG")) fprintf(stderr, "busy %d x %f depth %d/%d tab %d\n", stack->property("busy").toBool(), top ? top->x() : -1.0, stack->property("depth").toInt(), navigator->depth(), tab);
                    return !stack->property("busy").toBool() && top && top->x() == 0
                        && stack->property("depth").toInt() == navigator->depth();
                }
            }
            return false;
        }, 10000);
    }

    SearchResultViewModel *openResults()
    {
        auto *results = m_browse.pushResults(m_browse.searchHandOn(u"Indonesia"_s, u"Bali"_s));
        if (!screenAtRest(search(), SearchResultViewModel::SCREEN))
            return nullptr;
        return results;
    }

    AppRig m_rig;
    BrowseFixture m_browse{m_rig};
};

WAYFINCH_RENDERED_TEST_MAIN(TestScreenSizes)

#include "tst_screensizes.moc"
