// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "DrawnShell.h"
#include "platform/PictureRequest.h"
#include "platform/StillCamera.h"
#include "view/base/ScreenNames.h"
#include "view/base/Shell.h"
#include "view/component/TextAreaSearch.h"
#include "view/more/review/GalleryChooser.h"
#include "view/more/review/PostReviewViewModel.h"

#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

using namespace Qt::StringLiterals;
using namespace RenderedScene;

namespace {
// A camera that takes the same landscape every time, unless it is told to fail.
class StandInCamera : public StillCamera
{
    Q_OBJECT

public:
    using StillCamera::StillCamera;

    void setViewfinder(QObject *videoOutput) override { viewfinder = videoOutput; }
    bool isReady() const override { return ready; }
    void captureTo(const QString &file) override
    {
        if (asked)
            *asked = file;
        QImage picture(1600, 1200, QImage::Format_RGB32);
        picture.fill(QColor(0xe9, 0xc4, 0x6a));
        if (failing || !picture.save(file, "JPEG"))
            emit failed(u"The lens is covered."_s);
        else
            emit captured(file);
    }
    void becomeReady()
    {
        ready = true;
        emit readyChanged();
    }

    QObject *viewfinder = nullptr;
    bool ready = false;
    bool failing = false;
    // Where the capture screen asked the picture to go.
    QString *asked = nullptr;
};

// A device as a real one is: the application shows the gallery's chooser
// and the camera's capture screen itself.
class OnScreenDevice : public NoDevice
{
public:
    bool isCameraSupported() const override { return true; }
    bool isGallerySupported() const override { return true; }
    bool canAddToGallery() const override { return true; }
    PictureRequest *requestPicture(PictureRequest::Source source, QObject *parent) override
    {
        return new PictureRequest(source, PictureRequest::Chooser::OnScreen, parent);
    }
    StillCamera *createStillCamera(QObject *parent) override
    {
        camera = hasCamera ? new StandInCamera(parent) : nullptr;
        if (camera)
            camera->asked = &captureFile;
        return camera;
    }

    bool hasCamera = true;
    QPointer<StandInCamera> camera;
    QString captureFile;
};

const QString GALLERY = u"Choose from Gallery"_s;
const QString CAMERA = u"Capture a photo"_s;
}

// The review form drawn on a device whose gallery and camera are real: the
// capture screen with its viewfinder, capture and cancel, the gallery's
// chooser, and the comment growing with its text.
class TestReviewUi : public QObject, private DrawnShell
{
    Q_OBJECT

    Navigator *more() const { return m_rig.app()->vn4(); }
    PostReviewViewModel *review() const { return AppRig::topScreen<PostReviewViewModel>(more()); }
    PopUpManager *popUps() const { return m_rig.popUps(); }

    // The photo button's picker, and one of its sources. The button is
    // under the photo: the form is scrolled to its end first.
    bool chooseSource(const QString &source)
    {
        QQuickItem *form = findIn(u"PostReviewView"_s, u"form"_s);
        if (!form)
            return false;
        form->setProperty("contentY", qMax(0.0, form->property("contentHeight").toReal() - form->height()));
        return click(findIn(u"PostReviewView"_s, u"btnPhoto"_s))
            && QTest::qWaitFor([this] { return find(u"listDropdown"_s) != nullptr; }, 5000)
            && PopUpProbe::chooseRow(m_rig.top<ListDropdown>(), source);
    }

    // The photo the form draws, by its own size; empty while none is drawn.
    QSize drawnPhoto() const
    {
        QQuickItem *img = findIn(u"PostReviewView"_s, u"img"_s);
        return img ? QSize(img->property("sourceWidth").toInt(), img->property("sourceHeight").toInt()) : QSize();
    }

    bool captureScreenGone() const
    {
        return QTest::qWaitFor([this] { return !find(u"cameraCapture"_s) && !m_rig.topPopUp(); }, 5000);
    }

    void pressBack()
    {
        QTest::keyPress(window(), Qt::Key_Back);
        QTest::keyRelease(window(), Qt::Key_Back);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_rig.startServer());
        QVERIFY(m_rig.startApp({.startup = AppRig::Startup::Bare, .tab = Shell::MORE_TAB}));
        QVERIFY(drawShell(m_rig, Shown::Screens));
        QVERIFY(openTab(Shell::MORE_TAB, u"MoreView"_s));
    }

    void cleanupTestCase() { closeShell(); }

    // Every test starts on a review form just opened.
    void init()
    {
        m_device.hasCamera = true;
        more()->pushView(ScreenNames::PostReviewView);
        QVERIFY(screenAtRest(more(), u"PostReviewView"_s));
        QVERIFY(review());
    }

    void cleanup()
    {
        QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join(u'\n')));
        more()->popToFirstView();
        QVERIFY(screenAtRest(more(), u"MoreView"_s));
    }

    void theCaptureScreenTakesAPhoto()
    {
        QVERIFY(chooseSource(CAMERA));
        QTRY_VERIFY(find(u"cameraCapture"_s));
        const QPointer<StandInCamera> camera = m_device.camera;
        QVERIFY(camera);
        QCOMPARE(camera->viewfinder, findIn(u"cameraCapture"_s, u"viewfinder"_s));
        QQuickItem *capture = findIn(u"cameraCapture"_s, u"btnCapture"_s);
        QVERIFY(capture);
        QVERIFY(!capture->isEnabled());

        camera->becomeReady();
        QVERIFY(capture->isEnabled());
        QVERIFY(click(capture));
        const QString file = m_device.captureFile;
        QVERIFY(captureScreenGone());
        QVERIFY(m_rig.waitUntilIdle());
        QTRY_COMPARE(drawnPhoto(), QSize(800, 600));

        // The capture went to a file of the errand's own, never to the gallery,
        // and went with it.
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        QVERIFY(!file.isEmpty());
        QVERIFY(pictures.isEmpty() || !file.startsWith(pictures));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!QFile::exists(file));
        QVERIFY(!camera);
    }

    void leavingTheCaptureScreenTakesNoPhoto_data()
    {
        QTest::addColumn<bool>("backKey");
        QTest::newRow("cancel button") << false;
        QTest::newRow("back key") << true;
    }

    void leavingTheCaptureScreenTakesNoPhoto()
    {
        QFETCH(bool, backKey);
        QVERIFY(chooseSource(CAMERA));
        QTRY_VERIFY(find(u"cameraCapture"_s));
        m_device.camera->becomeReady();

        if (backKey)
            pressBack();
        else
            QVERIFY(click(findIn(u"cameraCapture"_s, u"btnCancel"_s)));
        QVERIFY(captureScreenGone());
        QVERIFY(!m_rig.busy());
        QVERIFY(!review()->hasPhoto());
        QCOMPARE(drawnPhoto(), QSize());
        // Still on the form: the back key closed only the capture screen.
        QCOMPARE(more()->activeScreen(), u"PostReviewView"_s);
    }

    void aFailedCaptureSaysSoAndStaysOpen()
    {
        QVERIFY(chooseSource(CAMERA));
        QTRY_VERIFY(find(u"cameraCapture"_s));
        m_device.camera->failing = true;
        m_device.camera->becomeReady();

        QVERIFY(click(findIn(u"cameraCapture"_s, u"btnCapture"_s)));
        QQuickItem *error = findIn(u"cameraCapture"_s, u"lblError"_s);
        QVERIFY(error);
        QCOMPARE(error->property("text").toString(), u"The photo could not be taken. The lens is covered."_s);
        QVERIFY(find(u"cameraCapture"_s));

        QVERIFY(click(findIn(u"cameraCapture"_s, u"btnCancel"_s)));
        QVERIFY(captureScreenGone());
        QVERIFY(!review()->hasPhoto());
    }

    // The device listed a camera when asked, but none is there when the capture screen would open.
    void aCameraThatHasGoneIsRefused()
    {
        m_device.hasCamera = false;
        QVERIFY(chooseSource(CAMERA));
        Alert *alert = m_rig.topAlert();
        QVERIFY(alert);
        QCOMPARE(alert->title(), u"Error"_s);
        QCOMPARE(alert->text(), PostReviewViewModel::CAMERA_UNSUPPORTED);
        QVERIFY(!find(u"cameraCapture"_s));
        alert->press(Alert::OK);
    }

    void theGalleryChooserHandsOverTheChosenPicture()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(u"temple.png"_s);
        QImage picture(900, 1200, QImage::Format_RGB32);
        picture.fill(QColor(0x26, 0x46, 0x53));
        QVERIFY(picture.save(file, "PNG"));

        QVERIFY(chooseSource(GALLERY));
        auto *chooser = m_rig.top<GalleryChooser>();
        QVERIFY(chooser);
        QTRY_VERIFY(find(u"galleryChooser"_s));
        QCOMPARE(chooser->folder(),
                 QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)));

        // What the system's chooser answers when a picture is chosen.
        chooser->choose(QUrl::fromLocalFile(file));
        QVERIFY(m_rig.waitUntilIdle());
        QTRY_COMPARE(drawnPhoto(), QSize(800, 1066));
        QVERIFY(!find(u"galleryChooser"_s));

        // Left with the back key, it changes nothing.
        QVERIFY(chooseSource(GALLERY));
        QTRY_VERIFY(find(u"galleryChooser"_s));
        pressBack();
        QTRY_VERIFY(!find(u"galleryChooser"_s));
        QVERIFY(!m_rig.topPopUp());
        QCOMPARE(drawnPhoto(), QSize(800, 1066));
    }

    // Three lines high when empty, it grows with its text up to six, then scrolls.
    void theCommentGrowsWithItsTextThenScrolls()
    {
        QQuickItem *comment = findIn(u"PostReviewView"_s, u"txtComment"_s);
        QVERIFY(comment);
        const auto heightWith = [&](int lines) {
            QStringList text;
            for (int line = 0; line < lines; ++line)
                text << u"Line %1 of the review"_s.arg(line + 1);
            review()->txtComment()->typed(text.join(u'\n'));
            return comment->implicitHeight();
        };

        const qreal empty = heightWith(0);
        QVERIFY(empty > 0);
        QCOMPARE(heightWith(2), empty);
        QCOMPARE(heightWith(3), empty);
        const qreal four = heightWith(4);
        QVERIFY(four > empty);
        const qreal six = heightWith(6);
        QVERIFY(six > four);
        QCOMPARE(heightWith(7), six);
        QCOMPARE(heightWith(20), six);
        // The form makes the room it asks for.
        QTRY_COMPARE(comment->height(), six);
    }

private:
    OnScreenDevice m_device;
    AppRig m_rig{&m_device};
};

WAYFINCH_RENDERED_TEST_MAIN(TestReviewUi)
#include "tst_reviewui.moc"
