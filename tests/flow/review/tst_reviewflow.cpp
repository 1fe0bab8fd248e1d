// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "app/Wayfinch.h"
#include "platform/FakeDevicePlatform.h"
#include "view/base/Navigator.h"
#include "view/base/ScreenNames.h"
#include "view/component/InputFieldSearch.h"
#include "view/component/TextAreaSearch.h"
#include "view/more/review/PostReviewViewModel.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
using Source = PictureRequest::Source;

// Both are row labels handed to the photo picker and values in the data tables, where a test may
// also derive the expected device source from them.
const QString GALLERY = u"Choose from Gallery"_s;
const QString CAMERA = u"Capture a photo"_s;
}

// The review form headless, on the fake device: the rating, the photo from
// the gallery or the camera as the device delivers it, and a form that
// composes only, sends nothing and goes with its screen.
class TestReviewFlow : public QObject
{
    Q_OBJECT

    PopUpManager *popUps() const { return m_rig.popUps(); }
    Navigator *more() const { return m_rig.app()->vn4(); }

    // The review form, as the More screen's entry pushes it.
    PostReviewViewModel *open()
    {
        more()->pushView(ScreenNames::PostReviewView);
        return AppRig::topScreen<PostReviewViewModel>(more());
    }

    // Writes a plain one-colour picture and returns its path, or an empty string if saving fails.
    // The format is passed outright and does not depend on the suffix in name; a file of the same
    // name is overwritten.
    QString picture(const QString &name, const QSize &size, const char *format = "JPEG")
    {
        const QString file = m_pictures.filePath(name);
        QImage image(size, QImage::Format_RGB32);
        // A new QImage has uninitialised pixels, so it is filled before it is saved.
        image.fill(QColor(0x2a, 0x9d, 0x8f));
        return image.save(file, format) ? file : QString();
    }

    // A screen popped goes once the events of its slide have run.
    static bool gone(const QPointer<PostReviewViewModel> &screen)
    {
        // Deferred deletions normally wait for the event loop. Sending them here destroys the
        // popped screen at once, and the QPointer then turns null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !screen;
    }

    // The photo button, then a source of its picker.
    static bool choose(PostReviewViewModel *review, PopUpManager *popUps, const QString &source)
    {
        review->photoClick();
        return PopUpProbe::chooseRow(PopUpProbe::top<ListDropdown>(popUps), source);
    }

    // The source chosen, its chooser answered with file, and the picture loaded.
    bool deliver(PostReviewViewModel *review, const QString &source, const QString &file)
    {
        // The steps run in this order and stop at the first that fails. True means that they ran,
        // not that a photo is shown: a text file gets through here as well and ends in an alert.
        return choose(review, popUps(), source) && m_device.answerPicture(file) && m_rig.waitUntilIdle();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_rig.startServer());
        // Made once and only read by the tests. At 4:3 it is shown 800 by 600, a size that several
        // tests expect.
        m_landscape = picture(u"terraces.jpg"_s, QSize(1600, 1200));
        QVERIFY(!m_landscape.isEmpty());
    }

    // A fresh application that has asked nothing of the server, on a device
    // with a camera and a gallery that takes pictures.
    void init()
    {
        QVERIFY(m_rig.startApp({.startup = AppRig::Startup::Bare}));
        // The device outlives each test's app, and some tests switch these off, so all three are
        // set again every time.
        m_device.setCameraSupported(true);
        m_device.setGallerySupported(true);
        m_device.setCanAddToGallery(true);
    }

    void cleanup()
    {
        // Answers a chooser that a failed test may have left waiting, so that the shared device
        // does not carry it into the next test.
        m_device.answerPicture(std::nullopt);
        m_rig.stopApp();
    }

    void theRatingShowsTheChosenLabelAndACancelKeepsIt()
    {
        PostReviewViewModel *review = open();
        QVERIFY(review);
        QCOMPARE(review->cmbRating()->text(), QString());

        review->cmbRating()->tap();
        auto *picker = m_rig.top<ListDropdown>();
        QVERIFY(picker);
        QCOMPARE(picker->rows(), QStringList({u"1 Star"_s, u"2 Star"_s, u"3 Star"_s, u"4 Star"_s, u"5 Star"_s}));
        QCOMPARE(picker->title(), QString());
        QCOMPARE(picker->labelField(), u"label"_s);
        // The ids count from 0 while the labels count from 1, so id 2 belongs to "3 Star". They
        // are read as doubles, and QCOMPARE needs both sides of one type.
        for (int id = 0; id < 5; ++id)
            QCOMPARE(picker->dataList().recordAt(id).number(u"id"_s), double(id));
        picker->choose(2);
        QCOMPARE(review->cmbRating()->text(), u"3 Star"_s);

        // Opened a second time and cancelled: the label must stay as chosen and not go back to
        // empty.
        review->cmbRating()->tap();
        m_rig.top<ListDropdown>()->cancel();
        QVERIFY(!m_rig.topPopUp());
        QCOMPARE(review->cmbRating()->text(), u"3 Star"_s);
    }

    void aSourceTheDeviceLacksIsRefused_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("camera");
        QTest::addColumn<bool>("gallery");
        QTest::addColumn<QString>("message");

        // Only the source being chosen is missing in each row; the other one stays supported, so
        // the message must fit the choice.
        QTest::newRow("no gallery") << GALLERY << true << false << PostReviewViewModel::GALLERY_UNSUPPORTED;
        QTest::newRow("no camera") << CAMERA << false << true << PostReviewViewModel::CAMERA_UNSUPPORTED;
    }

    void aSourceTheDeviceLacksIsRefused()
    {
        QFETCH(QString, source);
        QFETCH(bool, camera);
        QFETCH(bool, gallery);
        QFETCH(QString, message);

        PostReviewViewModel *review = open();
        // The form is filled while the device still supports everything. The switches change only
        // afterwards, so the refusal has a photo and an address it could wrongly clear.
        QVERIFY(deliver(review, GALLERY, m_landscape));
        review->txtEmail()->typed(u"ann.lee@example.com"_s);
        const QImage shown = review->img();
        m_device.setCameraSupported(camera);
        m_device.setGallerySupported(gallery);

        // The picker still offers the missing source; the refusal comes after the choice, and the
        // device is never asked for a picture.
        QVERIFY(choose(review, popUps(), source));
        Alert *alert = m_rig.topAlert();
        QVERIFY(alert);
        QCOMPARE(alert->title(), u"Error"_s);
        QCOMPARE(alert->text(), message);
        QVERIFY(!m_device.picking());
        alert->press(Alert::OK);
        QCOMPARE(review->img(), shown);
        QCOMPARE(review->txtEmail()->text(), u"ann.lee@example.com"_s);
    }

    // Shrunk or enlarged, a 4:3 picture is shown 800 by 600, from either
    // source; it is loaded while the form waits behind the busy indicator.
    void aDeliveredPictureIsShown800Wide_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("shown");

        QTest::newRow("gallery, larger") << GALLERY << QSize(1600, 1200) << QSize(800, 600);
        QTest::newRow("gallery, smaller") << GALLERY << QSize(400, 300) << QSize(800, 600);
        // The width is fixed at 800 and the height follows: 800 * 800 / 600 is 1066.67, with the
        // fraction dropped, so 1066.
        QTest::newRow("camera, 3:4") << CAMERA << QSize(600, 800) << QSize(800, 1066);
    }

    void aDeliveredPictureIsShown800Wide()
    {
        QFETCH(QString, source);
        QFETCH(QSize, size);
        QFETCH(QSize, shown);

        PostReviewViewModel *review = open();
        QVERIFY(choose(review, popUps(), source));
        QCOMPARE(m_device.picking(), source == GALLERY ? Source::Gallery : Source::Camera);
        QSignalSpy changed(review, &PostReviewViewModel::imgChanged);

        // Answering only starts the loading. The busy and hasPhoto() checks must come before
        // waitUntilIdle(), which lets the picture arrive and imgChanged fire once.
        QVERIFY(m_device.answerPicture(picture(u"photo.png"_s, size, "PNG")));
        QVERIFY(m_rig.busy());
        QVERIFY(!review->hasPhoto());
        QVERIFY(m_rig.waitUntilIdle());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(review->img().size(), shown);
        QVERIFY(!m_rig.topPopUp());
        QVERIFY(!m_device.picking());
    }

    void aSecondPictureReplacesTheFirst()
    {
        PostReviewViewModel *review = open();
        QVERIFY(deliver(review, GALLERY, m_landscape));
        QCOMPARE(review->img().size(), QSize(800, 600));

        // A portrait picture after a landscape one: 900 by 1200 becomes 800 by 1066, so the size
        // alone tells the second photo from the first.
        QVERIFY(deliver(review, CAMERA, picture(u"gate.jpg"_s, QSize(900, 1200))));
        QCOMPARE(review->img().size(), QSize(800, 1066));
    }

    void leavingTheChooserOrCameraChangesNothing_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("gallery") << GALLERY;
        QTest::newRow("camera") << CAMERA;
    }

    void leavingTheChooserOrCameraChangesNothing()
    {
        QFETCH(QString, source);
        PostReviewViewModel *review = open();
        QVERIFY(deliver(review, GALLERY, m_landscape));
        const QImage shown = review->img();
        // Created after the first photo has arrived, so any signal it records comes from the
        // abandoned choice.
        QSignalSpy changed(review, &PostReviewViewModel::imgChanged);

        QVERIFY(choose(review, popUps(), source));
        // An empty optional stands for leaving the chooser without a picture. Nothing is loaded,
        // so the checks follow without waiting.
        QVERIFY(m_device.answerPicture(std::nullopt));
        QVERIFY(!m_rig.busy());
        QVERIFY(!m_rig.topPopUp());
        QCOMPARE(changed.size(), 0);
        QCOMPARE(review->img(), shown);

        // The source picker cancelled asks the device for nothing.
        review->photoClick();
        m_rig.top<ListDropdown>()->cancel();
        QVERIFY(!m_device.picking());
        QVERIFY(!m_rig.topPopUp());
    }

    // A picture that cannot be shown says why and leaves the photo shown before.
    void aPictureThatCannotBeShownChangesNothing_data()
    {
        // A base name to which ".jpg" is added. "notes" is written as text, "missing" is never
        // created, and "picture" is swapped for a real image, so that only the gallery setting can
        // stop it.
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("galleryAdd");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");

        QTest::newRow("not a picture") << u"notes"_s << true << u"Error"_s << PostReviewViewModel::NOT_A_PICTURE;
        QTest::newRow("no file at all") << u"missing"_s << true << u"Error"_s << PostReviewViewModel::NOT_A_PICTURE;
        QTest::newRow("a gallery that takes no added pictures")
            << u"picture"_s << false << u"Information"_s << PostReviewViewModel::ADDING_UNSUPPORTED;
    }

    void aPictureThatCannotBeShownChangesNothing()
    {
        QFETCH(QString, file);
        QFETCH(bool, galleryAdd);
        QFETCH(QString, title);
        QFETCH(QString, message);

        PostReviewViewModel *review = open();
        QVERIFY(deliver(review, GALLERY, m_landscape));
        const QImage shown = review->img();
        QString path = m_pictures.filePath(file + u".jpg"_s);
        if (file == u"picture") {
            path = picture(u"gate.jpg"_s, QSize(900, 1200));
        } else if (file == u"notes") {
            // The file object ends with this block, which closes it and flushes the text before
            // the path is handed to the device.
            QFile notes(path);
            QVERIFY(notes.open(QIODevice::WriteOnly));
            notes.write("Pickup at 7 from the hotel lobby.\n");
        }
        // Switched only now, because the first photo has to be delivered while the gallery still
        // takes pictures.
        m_device.setCanAddToGallery(galleryAdd);

        QVERIFY(deliver(review, GALLERY, path));
        Alert *alert = m_rig.topAlert();
        QVERIFY(alert);
        QCOMPARE(alert->title(), title);
        QCOMPARE(alert->text(), message);
        QCOMPARE(review->img(), shown);
    }

    // A chooser left waiting is given up by the next one: only the last answers.
    void onlyTheLastChooserIsHeard()
    {
        PostReviewViewModel *review = open();
        // Left unanswered on purpose. After the second choice the device waits for the camera
        // alone, and a single answer completes the photo and leaves nothing waiting.
        QVERIFY(choose(review, popUps(), GALLERY));
        QVERIFY(choose(review, popUps(), CAMERA));
        QCOMPARE(m_device.picking(), Source::Camera);
        QVERIFY(m_device.answerPicture(m_landscape));
        QVERIFY(m_rig.waitUntilIdle());
        QCOMPARE(review->img().size(), QSize(800, 600));
        QVERIFY(!m_device.picking());
    }

    void leavingTheScreenDropsEverything()
    {
        PostReviewViewModel *review = open();
        review->cmbRating()->tap();
        m_rig.top<ListDropdown>()->choose(4);
        review->txtEmail()->typed(u"ann.lee@example.com"_s);
        review->txtComment()->typed(u"Our guide knew every farmer by name."_s);
        QVERIFY(deliver(review, GALLERY, m_landscape));
        // Watches the old form, so that the test can prove it was destroyed and that the empty
        // fields below belong to a new one.
        QPointer<PostReviewViewModel> left(review);

        review->backClick();
        QCOMPARE(more()->activeScreen(), ScreenNames::MoreView);
        QVERIFY(gone(left));
        PostReviewViewModel *again = open();
        QVERIFY(again);
        QCOMPARE(again->cmbRating()->text(), QString());
        QCOMPARE(again->txtEmail()->text(), QString());
        QCOMPARE(again->txtComment()->text(), QString());
        QVERIFY(!again->hasPhoto());
    }

    // Whatever is under way when the screen goes ends with it: a chooser
    // waiting for an answer, a picture loading behind the busy indicator.
    void leavingMidwayLeavesNothingBehind()
    {
        PostReviewViewModel *review = open();
        QVERIFY(choose(review, popUps(), CAMERA));
        QPointer<PostReviewViewModel> left(review);
        more()->popView();
        QVERIFY(gone(left));
        // Checked only after gone(), once the form has been destroyed with its chooser still
        // unanswered.
        QVERIFY(!m_device.picking());

        review = open();
        QVERIFY(choose(review, popUps(), GALLERY));
        QVERIFY(m_device.answerPicture(m_landscape));
        // Proves that the picture is still loading when the screen is popped. Waiting for idle
        // first would leave nothing to interrupt.
        QVERIFY(m_rig.busy());
        left = review;
        more()->popView();
        QVERIFY(gone(left));
        // The busy indicator must go with the form that was loading, or it would stay up over the
        // More screen.
        QVERIFY(!m_rig.busy());
        QVERIFY(!m_rig.topPopUp());
    }

    // Everything composed: not one request reaches the server.
    void aComposedReviewIsNeverSent()
    {
        PostReviewViewModel *review = open();
        review->cmbRating()->tap();
        m_rig.top<ListDropdown>()->choose(3);
        review->txtEmail()->typed(u"ann.lee@example.com"_s);
        review->txtComment()->typed(u"Lovely."_s);
        QVERIFY(deliver(review, CAMERA, m_landscape));
        QVERIFY(review->hasPhoto());
        review->backClick();
        // The whole log is compared, not just requests of one kind. That works because init()
        // starts the app bare, with no startup requests of its own.
        QCOMPARE(m_rig.server().requestLog(), QStringList());
    }

private:
    // Declared before m_rig, which is given its address, so the device is constructed first and
    // destroyed last of the two.
    FakeDevicePlatform m_device;
    AppRig m_rig{&m_device};
    // Holds every file that picture() writes and is deleted with its contents when the test object
    // is destroyed.
    QTemporaryDir m_pictures;
    QString m_landscape;
};

QTEST_MAIN(TestReviewFlow)
#include "tst_reviewflow.moc"
