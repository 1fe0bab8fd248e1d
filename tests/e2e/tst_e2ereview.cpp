// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "E2ePaths.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// The review form as a traveller meets it in the real program: a rating,
// an e-mail address, a comment and a photo from the fake device's gallery
// or camera, driven through the inspector. Nothing of it reaches the server.
class TestE2eReview : public QObject
{
    Q_OBJECT

    QString text(const QString &path) { return Read::text(m_app, path); }
    // Reads whichever pop-up is on top at the moment of the call; a missing title comes back as an
    // empty string, so a comparison fails instead of crashing.
    QString alertTitle() { return Read::topPopUp(m_app).value(u"title"_s).toString(); }
    QString alertText() { return Read::topPopUp(m_app).value(u"text"_s).toString(); }
    // Null when no chooser or capture screen is waiting, otherwise "gallery" or "camera". An
    // absent key would be undefined, which isNull() does not accept, so it can't pass for "nothing
    // waits".
    QJsonValue picking() { return Read::device(m_app).value(u"picking"_s); }

    // A photo from the gallery, shown once loaded.
    bool showPhoto(const QString &file)
    {
        // The steps run left to right and stop at the first that fails. Waiting for visibility
        // only proves anything while no photo is shown yet, so this helper is for the first photo
        // on a fresh form; a replacement has to be recognised by its size.
        return Steps::choosePhotoSource(m_app, PhotoSources::gallery) && Steps::answerPicture(m_app, file)
            && m_app.waitForVisible(Paths::photo);
    }

private slots:
    // One running program and one pair of pictures serve all the tests, so a failure here ends the
    // run before any of them starts.
    void initTestCase()
    {
        QVERIFY2(m_app.start(), qPrintable(m_app.error()));
        // The two shapes differ on purpose: at a width of 800 this one is shown as 800x600 and the
        // portrait as 800x1066, so the size alone tells which photo is on the form.
        m_landscape = Photos::write(m_pictures.path(), u"Rice terraces"_s, QSize(1600, 1200));
        m_portrait = Photos::write(m_pictures.path(), u"Temple gate"_s, QSize(900, 1200));
        QVERIFY(!m_landscape.isEmpty() && !m_portrait.isEmpty());
    }

    // Every test starts on a review form that has just been opened, on a
    // device with a camera and a gallery that takes pictures.
    void init()
    {
        // The program is shared, so these two checks stop a test from starting on a program that
        // has ended or on a pop-up left by the test before.
        QVERIFY(m_app.isRunning());
        QVERIFY(Read::popUps(m_app).isEmpty());
        // A form left open by the previous test still holds its input. It is closed first so that
        // opening it below gives a new, empty one.
        if (Read::stackOf(m_app, Tabs::more).contains(Screens::postReview))
            QVERIFY(Steps::goBack(m_app, Tabs::more, Screens::postReview, Screens::more));
        // The flags are camera, gallery and whether the gallery takes added pictures. Setting them
        // each time undoes what an earlier test switched off.
        QVERIFY(Steps::setPhotoDevice(m_app, true, true, true));
        QVERIFY(Steps::openPostReview(m_app));
    }

    // Runs after failed tests too, so it looks at what is open instead of assuming how far the
    // test got.
    void cleanup()
    {
        // Comes first, because the steps below close the very pop-ups that would explain a
        // failure.
        m_app.keepEvidenceOfFailure();
        // A failed test may leave a chooser waiting or an alert open.
        if (!picking().isNull())
            Steps::answerPicture(m_app, QJsonValue::Null);
        // Loops because more than one alert may be open. A reply without "found" reads as false
        // and ends the loop.
        while (m_app.query(Paths::alertOk).value(u"found"_s).toBool())
            Steps::acknowledgeAlert(m_app);
        while (m_app.query(Paths::picker).value(u"found"_s).toBool())
            m_app.click(Paths::picker + u"//btnCancel"_s);
    }

    void cleanupTestCase() { QVERIFY(m_app.quit()); }

    void theFormOpensEmpty()
    {
        QCOMPARE(text(Paths::textIn(Paths::ratingBox)), QString());
        QCOMPARE(text(Paths::textIn(Paths::reviewEmailField)), QString());
        // The comment's text is a property of the text area inside the field, so it is read from
        // there and not through the text helper used for the other two.
        QCOMPARE(m_app.property(Paths::reviewCommentField + u"//txtAreaMessage"_s, u"text"_s).toString(), QString());
        QVERIFY(Read::photoSize(m_app).isEmpty());
        // Compares the whole stack, so a second copy of the form or a leftover screen would fail
        // too.
        QCOMPARE(Read::stackOf(m_app, Tabs::more),
                 QJsonArray({Screens::more, Screens::postReview}));
    }

    void aDeviceWithoutTheSourceSaysSo_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("camera");
        QTest::addColumn<bool>("gallery");
        QTest::addColumn<QString>("message");

        // Each row takes away just the source it asks for and keeps the other, so the message must
        // name the right one.
        QTest::newRow("gallery") << PhotoSources::gallery << true << false
                                 << u"The photo gallery is not supported on this device."_s;
        QTest::newRow("camera") << PhotoSources::camera << false << true
                                << u"The camera is not supported on this device."_s;
    }

    void aDeviceWithoutTheSourceSaysSo()
    {
        QFETCH(QString, source);
        QFETCH(bool, camera);
        QFETCH(bool, gallery);
        QFETCH(QString, message);

        // The photo has to be chosen before the device changes: it comes from the gallery, which
        // the first row then removes.
        QVERIFY(showPhoto(m_landscape));
        QVERIFY(m_app.type(Paths::reviewEmailField, u"ann.lee@example.com"_s));
        QVERIFY(Steps::setPhotoDevice(m_app, camera, gallery, true));

        QVERIFY(Steps::choosePhotoSource(m_app, source));
        QVERIFY(m_app.waitForVisible(Paths::alert));
        QCOMPARE(alertTitle(), u"Error"_s);
        QCOMPARE(alertText(), message);
        // The alert takes the place of the chooser; nothing may be left waiting for a picture
        // behind it.
        QVERIFY(picking().isNull());
        QVERIFY(Steps::acknowledgeAlert(m_app));
        // The form is as it was.
        QCOMPARE(text(Paths::textIn(Paths::reviewEmailField)), u"ann.lee@example.com"_s);
        // The 1600x1200 picture at half size, so still the one chosen at the start.
        QCOMPARE(Read::photoSize(m_app), QSize(800, 600));
    }

    // Either source hands over the picture it was given; the second replaces the first.
    void aPictureIsShownAndTheNextReplacesIt_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");

        QTest::newRow("gallery, then camera") << PhotoSources::gallery << PhotoSources::camera;
        QTest::newRow("camera, then gallery") << PhotoSources::camera << PhotoSources::gallery;
    }

    void aPictureIsShownAndTheNextReplacesIt()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        // The source constant is what the picker is asked for, while the device reports its own
        // short name; this maps one to the other for the check below.
        const QString firstSource = first == PhotoSources::gallery ? u"gallery"_s : u"camera"_s;

        QVERIFY(Steps::choosePhotoSource(m_app, first));
        // Must be read before the picture is answered, since answering sets it back to null.
        QCOMPARE(picking().toString(), firstSource);
        QVERIFY(Steps::answerPicture(m_app, m_landscape));
        QVERIFY(m_app.waitForVisible(Paths::photo));
        QCOMPARE(Read::photoSize(m_app), QSize(800, 600));
        QVERIFY(picking().isNull());
        QCOMPARE(text(Paths::photoButton), u"Change photo"_s);

        QVERIFY(Steps::choosePhotoSource(m_app, second));
        QVERIFY(Steps::answerPicture(m_app, m_portrait));
        // The first photo is already visible, so waiting for visibility would succeed at once with
        // the old picture. The new size is awaited instead: 900x1200 at a width of 800 gives 1200
        // * 800 / 900 = 1066.67, cut to 1066.
        QVERIFY(m_app.waitFor([this] { return Read::photoSize(m_app) == QSize(800, 1066); }));
        QVERIFY(Read::popUps(m_app).isEmpty());
    }

    void leavingTheChooserOrCameraChangesNothing_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("gallery") << PhotoSources::gallery;
        QTest::newRow("camera") << PhotoSources::camera;
    }

    void leavingTheChooserOrCameraChangesNothing()
    {
        QFETCH(QString, source);
        QVERIFY(showPhoto(m_landscape));

        QVERIFY(Steps::choosePhotoSource(m_app, source));
        // Null in place of a file path stands for leaving the chooser or camera without a picture.
        QVERIFY(Steps::answerPicture(m_app, QJsonValue::Null));
        QVERIFY(picking().isNull());
        QVERIFY(Read::popUps(m_app).isEmpty());
        QCOMPARE(Read::photoSize(m_app), QSize(800, 600));
        // The photo picker itself, cancelled, opens nothing.
        QVERIFY(m_app.click(Paths::photoButton) && m_app.waitForVisible(Paths::picker));
        // Here the cancel comes before a source is picked, so the device must never have been
        // asked.
        QVERIFY(m_app.click(Paths::picker + u"//btnCancel"_s) && m_app.waitForGone(Paths::picker));
        QVERIFY(picking().isNull());
        QCOMPARE(Read::photoSize(m_app), QSize(800, 600));
    }

    // A picture that cannot be shown is refused with a message; the photo
    // shown before stays.
    void aPictureThatCannotBeShownChangesNothing_data()
    {
        QTest::addColumn<bool>("textFile");
        QTest::addColumn<bool>("galleryAdd");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");

        // Each row breaks one thing only: here the gallery takes pictures but the file is bad, in
        // the next the file is good but the gallery refuses it.
        QTest::newRow("not a picture")
            << true << true << u"Error"_s
            << u"This file is not a picture that can be shown. Please choose another one."_s;
        QTest::newRow("a gallery that takes no added pictures")
            << false << false << u"Information"_s
            << u"Adding pictures to the gallery is not supported on this device."_s;
    }

    void aPictureThatCannotBeShownChangesNothing()
    {
        QFETCH(bool, textFile);
        QFETCH(bool, galleryAdd);
        QFETCH(QString, title);
        QFETCH(QString, message);

        // Needs the gallery as init() left it, so it comes before galleryAdd is changed.
        QVERIFY(showPhoto(m_landscape));
        // The portrait and not the landscape again: if it were taken by mistake, the size would
        // become 800x1066 and the last check would fail.
        QString file = m_portrait;
        // The name ends in .jpg, so only the content gives the file away. The QFile closes at the
        // end of this block, which writes the text to disk before the program is asked to read it.
        if (textFile) {
            file = m_pictures.filePath(u"notes.jpg"_s);
            QFile notes(file);
            QVERIFY(notes.open(QIODevice::WriteOnly));
            notes.write("Meet at the hotel lobby at 7.\n");
        }
        QVERIFY(Steps::setPhotoDevice(m_app, true, true, galleryAdd));

        QVERIFY(Steps::choosePhotoSource(m_app, PhotoSources::gallery));
        QVERIFY(Steps::answerPicture(m_app, file));
        QVERIFY(m_app.waitForVisible(Paths::alert));
        QCOMPARE(alertTitle(), title);
        QCOMPARE(alertText(), message);
        QVERIFY(Steps::acknowledgeAlert(m_app));
        QCOMPARE(Read::photoSize(m_app), QSize(800, 600));
    }

    void aCancelledRatingPickerKeepsTheRating()
    {
        QVERIFY(m_app.click(Paths::ratingBox) && m_app.waitForVisible(Paths::pickerRows));
        // Fixes the labels and their order, not only that the row picked below exists.
        QCOMPARE(Read::topPopUp(m_app).value(u"rows"_s).toArray(),
                 QJsonArray({u"1 Star"_s, u"2 Star"_s, u"3 Star"_s, u"4 Star"_s, u"5 Star"_s}));
        QVERIFY(Steps::pickAndWaitUntilClosed(m_app, u"3 Star"_s));
        QCOMPARE(text(Paths::textIn(Paths::ratingBox)), u"3 Star"_s);

        QVERIFY(m_app.click(Paths::ratingBox) && m_app.waitForVisible(Paths::pickerRows));
        // Back must close the picker alone; the rating read next is still found on the form
        // beneath it.
        QVERIFY(Steps::pressBack(m_app) && m_app.waitForGone(Paths::picker));
        QCOMPARE(text(Paths::textIn(Paths::ratingBox)), u"3 Star"_s);
    }

    // The whole review composed, and the send button tapped: nothing reaches
    // the server, and the form is left as it was.
    void aComposedReviewIsNeverSent()
    {
        // Drops the requests logged before this point, so the empty log expected at the end covers
        // just the composing and the tap.
        m_app.server().clearRequestLog();
        QVERIFY(m_app.click(Paths::ratingBox) && Steps::pickAndWaitUntilClosed(m_app, u"5 Star"_s));
        QVERIFY(m_app.type(Paths::reviewEmailField, u"ann.lee@example.com"_s));
        QVERIFY(m_app.type(Paths::reviewCommentField, u"Our guide knew every farmer by name."_s));
        QVERIFY(showPhoto(m_landscape));

        const QJsonObject send = m_app.query(Paths::sendReviewButton);
        QVERIFY(send.value(u"found"_s).toBool());
        // The default of true makes a reply without "enabled" fail here instead of passing as
        // disabled.
        QCOMPARE(send.value(u"enabled"_s).toBool(true), false);
        QVERIFY(m_app.waitForVisible(u"//PostReviewView//lblNotSent"_s));
        // The click itself is expected to succeed on the disabled button; the checks after it show
        // that it had no effect.
        QVERIFY(m_app.click(Paths::sendReviewButton));

        QVERIFY(Read::popUps(m_app).isEmpty());
        QCOMPARE(Read::stackOf(m_app, Tabs::more).last().toString(), Screens::postReview);
        QCOMPARE(text(Paths::textIn(Paths::ratingBox)), u"5 Star"_s);
        QCOMPARE(Read::photoSize(m_app), QSize(800, 600));
        // Checked last, so that a request sent by any step since the log was cleared would show.
        QCOMPARE(m_app.server().requestLog(), QStringList());
    }

    void leavingAndComingBackShowsAnEmptyForm()
    {
        // Rating, address, comment and photo are all filled in, so each of the four has something
        // to lose when the form is left.
        QVERIFY(m_app.click(Paths::ratingBox) && Steps::pickAndWaitUntilClosed(m_app, u"4 Star"_s));
        QVERIFY(m_app.type(Paths::reviewEmailField, u"ann.lee@example.com"_s));
        QVERIFY(m_app.type(Paths::reviewCommentField, u"Lovely."_s));
        QVERIFY(showPhoto(m_landscape));

        QVERIFY(Steps::goBack(m_app, Tabs::more, Screens::postReview, Screens::more));
        QVERIFY(Steps::openPostReview(m_app));
        QCOMPARE(text(Paths::textIn(Paths::ratingBox)), QString());
        QCOMPARE(text(Paths::textIn(Paths::reviewEmailField)), QString());
        QCOMPARE(m_app.property(Paths::reviewCommentField + u"//txtAreaMessage"_s, u"text"_s).toString(), QString());
        QVERIFY(Read::photoSize(m_app).isEmpty());
    }

    // The inspector hands a picture only to a chooser or capture screen that waits for one.
    void theDeviceAnswersOnlyAnOpenChooser()
    {
        // Sent as a raw command because the test needs the reply's error text, not just success or
        // failure.
        const QJsonObject unasked = m_app.send({{u"cmd"_s, u"device"_s}, {u"picture"_s, m_landscape}});
        QCOMPARE(unasked.value(u"ok"_s).toBool(true), false);
        QVERIFY(unasked.value(u"error"_s).toString().contains(u"no gallery chooser or capture screen"_s));

        QVERIFY(Steps::choosePhotoSource(m_app, PhotoSources::camera));
        // One valid setting and one invalid value in the same command: 42 is not a file path, so
        // galleryAdd must not be switched off either.
        const QJsonObject refused = m_app.send(
            {{u"cmd"_s, u"device"_s}, {u"galleryAdd"_s, false}, {u"picture"_s, 42}});
        QCOMPARE(refused.value(u"ok"_s).toBool(true), false);
        // A refused command changes nothing: the camera still waits, the gallery still takes pictures.
        const QJsonObject device = Read::device(m_app);
        QCOMPARE(device.value(u"picking"_s).toString(), u"camera"_s);
        // A missing key would read as false and fail, so true means the setting was really
        // reported.
        QCOMPARE(device.value(u"galleryAdd"_s).toBool(), true);
        QVERIFY(Steps::answerPicture(m_app, m_landscape));
        // Polls for the size, as the photo may take a moment to load after the answer.
        QVERIFY(m_app.waitFor([this] { return Read::photoSize(m_app) == QSize(800, 600); }));
    }

private:
    E2eSession m_app;
    // Holds both pictures and the text file, and is deleted with the test object, after
    // cleanupTestCase() has quit the program that reads them.
    QTemporaryDir m_pictures;
    QString m_landscape;
    QString m_portrait;
};

// The .moc include after this is needed because a class with Q_OBJECT is defined in a .cpp file;
// without it the meta-object code that lists the test slots would not be built in.
QTEST_MAIN(TestE2eReview)
#include "tst_e2ereview.moc"
