// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "PopUpTestCase.h"
#include "model/ImageCache.h"
#include "view/base/PopUpManager.h"
#include "view/component/ImageGallery.h"
#include "vo/Record.h"

#include <QtTest>

namespace {
// Entries count from 1 while rows count from 0, so recordAt(0) is n=1. The two addresses of an
// entry differ only in their size, which lets a test tell which field a gallery read. No entry has
// a "label" or a "selected" value to begin with.
RecordList photos(int count)
{
    RecordList list = RecordList::create();
    for (int n = 1; n <= count; ++n) {
        Record photo = Record::create();
        // The addresses point to this machine, so no test depends on a picture server elsewhere.
        photo.setValue(QStringLiteral("pic_tn"), QStringLiteral("http://127.0.0.1:1/p?n=%1&size=tn").arg(n));
        photo.setValue(QStringLiteral("pic_view620"), QStringLiteral("http://127.0.0.1:1/p?n=%1&size=620").arg(n));
        list.append(photo);
    }
    return list;
}
}

// The photo gallery pop-up: what show() takes, the selection rule it shares
// with the pickers, and the two ways it closes.
class TestImageGallery : public PopUpTestCase
{
    Q_OBJECT

private slots:
    void showTakesItsDefaults()
    {
        const RecordList list = photos(2);
        ImageGallery *gallery = ImageGallery::show(popUps(), list);
        QCOMPARE(popUps()->topPopUp(), gallery);
        QCOMPARE(ImageGallery::chooser(popUps()), gallery);
        QVERIFY(gallery->isModal());
        QCOMPARE(gallery->title(), QStringLiteral("Select..."));
        QCOMPARE(gallery->labelField(), QStringLiteral("label"));
        QVERIFY(gallery->dataList().isSameAs(list));
        // No photo has a "label": nothing to show for either.
        QCOMPARE(gallery->pictures(), QStringList({QString(), QString()}));
    }

    void everyShowIsANewGalleryOfTheLabelFieldsPictures()
    {
        const RecordList list = photos(3);
        // Both galleries get the same list but another label field each, so the picture checks
        // below also show that opening the second left the pictures of the first alone.
        ImageGallery *first = ImageGallery::show(popUps(), list, QString(), {}, QStringLiteral("pic_view620"));
        ImageGallery *second = ImageGallery::show(popUps(), list, QStringLiteral("Photos"), {}, QStringLiteral("pic_tn"));
        QVERIFY(first != second);
        QCOMPARE(ImageGallery::chooser(popUps()), second);
        QCOMPARE(popUps()->popUps().size(), 2);
        QCOMPARE(first->pictures().size(), 3);
        // The expected value goes through ImageCache::sourceFor() as well, so the test does not
        // depend on the form of a picture's source. Row 2 is the entry with n=3 and size=620.
        QCOMPARE(first->pictures().at(2), ImageCache::sourceFor(list.recordAt(2).text(QStringLiteral("pic_view620"))));
        QCOMPARE(second->pictures().at(0), ImageCache::sourceFor(list.recordAt(0).text(QStringLiteral("pic_tn"))));
    }

    void theSelectedIndexMarksTheCallersOwnEntries_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<QVariant>>("selected"); // invalid: no flag

        // An empty QVariant means the entry never got a "selected" value, which is not the same as
        // false. So -1 writes nothing, while 5 on three entries writes false to all three.
        QTest::newRow("-1 leaves them untouched") << -1 << QList<QVariant>{{}, {}, {}};
        QTest::newRow("the second") << 1 << QList<QVariant>{false, true, false};
        QTest::newRow("past the end: all false") << 5 << QList<QVariant>{false, false, false};
    }

    void theSelectedIndexMarksTheCallersOwnEntries()
    {
        QFETCH(int, index);
        QFETCH(QList<QVariant>, selected);

        const RecordList list = photos(3);
        // The gallery returned is not needed: the flags are read from the records of the list
        // passed in.
        ImageGallery::show(popUps(), list, QString(), {}, QStringLiteral("pic_view620"), index);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(list.recordAt(i).value(QStringLiteral("selected")), selected.at(i));
    }

    void cancelAndTheBackKeyCloseWithoutData_data()
    {
        QTest::addColumn<bool>("backKey");
        QTest::newRow("cancel button") << false;
        QTest::newRow("back key") << true;
    }

    void cancelAndTheBackKeyCloseWithoutData()
    {
        QFETCH(bool, backKey);
        // Every call of the callback adds an element, so the size tells a single answer from none
        // or two, and an invalid value stands for "closed without a choice".
        QList<QVariant> results;
        // QPointer turns null when the gallery is deleted, which the last check waits for.
        QPointer<ImageGallery> gallery = ImageGallery::show(popUps(), 
            photos(2), QString(), [&results](const QVariant &result) { results << result; },
            QStringLiteral("pic_view620"));
        if (backKey)
            QVERIFY(popUps()->stageKeyUp(Qt::Key_Back));
        else
            gallery->cancel();
        QVERIFY(popUps()->popUps().isEmpty());
        QCOMPARE(results.size(), 1);
        QVERIFY(!results.first().isValid());
        // The pop-up has left the manager's list by now, but its deletion may need the event loop,
        // so this check retries for a while.
        QTRY_VERIFY(!gallery);
    }
};

QTEST_MAIN(TestImageGallery)
#include "tst_imagegallery.moc"
