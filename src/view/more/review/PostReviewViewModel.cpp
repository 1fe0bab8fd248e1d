// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/more/review/PostReviewViewModel.h"

#include "platform/Platform.h"
#include "platform/StillCamera.h"
#include "view/base/LanguageWatch.h"
#include "view/base/Navigator.h"
#include "view/component/Alert.h"
#include "view/component/FieldLimits.h"
#include "view/component/InputFieldSearch.h"
#include "view/component/ListDropdown.h"
#include "view/component/TextAreaSearch.h"
#include "view/more/review/CameraCapture.h"
#include "view/more/review/GalleryChooser.h"
#include "view/more/review/ReviewPhoto.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace {
// Composes the review form and runs the errand that fetches its photo. photoClick() offers two
// sources, and openSource() asks the platform for a request and opens a chooser or capture screen
// where one is needed. The delivered file is read by ReviewPhoto::load() on a worker thread, and
// pictureLoaded() takes the result back on this object's thread. A failure at any of these steps
// ends in an alert and leaves the photo already shown in place.
const QString LABEL = u"label"_s;
// Marked for translation in the Alert context but kept in English here; it is passed to
// Alert::show() as it stands.
const QString ERROR_TITLE = QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Error"));

Record entry(const QString &label)
{
    Record record = Record::create();
    record.setValue(LABEL, label);
    return record;
}
}

PostReviewViewModel::PostReviewViewModel(PopUpManager *popUps, Platform *platform, Navigator *navigator,
                                         QObject *parent)
    : QObject(parent)
    , m_popUps(popUps)
    , m_platform(platform)
    , m_navigator(navigator)
    , m_cmbRating(new InputFieldSearch(this))
    , m_txtEmail(new InputFieldSearch(this))
    , m_txtComment(new TextAreaSearch(this))
{
    m_cmbRating->setObjectName(u"cmbRating"_s);
    m_cmbRating->setIconSource(QUrl(u"qrc:/qt/qml/Wayfinch/images/expand-more.svg"_s));
    m_txtEmail->setObjectName(u"txtEmail"_s);
    m_txtEmail->setIsEditable(true);
    m_txtEmail->setPrompt(u"you@example.com"_s);
    m_txtEmail->setKeyBoardType(u"email"_s);
    m_txtEmail->setReturnKeyLabel(u"next"_s);
    m_txtComment->setObjectName(u"txtComment"_s);
    m_txtComment->setIsEditable(true);
    m_txtEmail->setMaxCharValue(FieldLimits::EMAIL);
    m_txtComment->setMaxCharValue(FieldLimits::REVIEW);
    // tr() returns text fixed at the time of the call, so the prompts are set once here and again
    // at each language change.
    translate();
    connect(new LanguageWatch(this), &LanguageWatch::languageChanged, this, &PostReviewViewModel::translate);
    connect(m_cmbRating, &ChoiceControl::clicked, this, &PostReviewViewModel::ratingClick);
}

RecordList PostReviewViewModel::dataStar()
{
    RecordList stars = RecordList::create();
    for (int id = 0; id < 5; ++id) {
        //: A rating choice; the count is written with "Star" in English whatever it is.
        Record star = entry(tr("%n Star", nullptr, id + 1));
        // The id counts from 0 and the label from 1: id 4 carries "5 Star".
        star.setValue(u"id"_s, id);
        stars.append(star);
    }
    return stars;
}

RecordList PostReviewViewModel::uploadList()
{
    RecordList sources = RecordList::create();
    sources.append(entry(tr("Choose from Gallery")));
    sources.append(entry(tr("Capture a photo")));
    return sources;
}

InputFieldSearch *PostReviewViewModel::cmbRating() const
{
    return m_cmbRating;
}

InputFieldSearch *PostReviewViewModel::txtEmail() const
{
    return m_txtEmail;
}

TextAreaSearch *PostReviewViewModel::txtComment() const
{
    return m_txtComment;
}

QImage PostReviewViewModel::img() const
{
    return m_img;
}

QVariant PostReviewViewModel::imgVariant() const
{
    // Without a photo QML gets an invalid variant rather than a null QImage; PhotoItem reads
    // either as no picture.
    return m_img.isNull() ? QVariant() : QVariant(m_img);
}

bool PostReviewViewModel::hasPhoto() const
{
    return !m_img.isNull();
}

bool PostReviewViewModel::isLoading() const
{
    // The watcher doubles as the loading flag: pictureDelivered() sets it and pictureLoaded()
    // clears it.
    return m_loading != nullptr;
}

void PostReviewViewModel::ratingClick()
{
    // The dropdown's answer can come after this screen is gone, so the callback holds a guarded
    // pointer instead of a bare this.
    QPointer<PostReviewViewModel> self(this);
    ListDropdown::show(m_popUps, m_dataStar, QString(),
                       [self](const std::optional<PickerResult> &result) {
                           // A dropdown left without a choice gives no result, and the earlier
                           // rating stays.
                           if (self && result)
                               self->m_cmbRating->setSelectedData(QVariant::fromValue(result->item));
                       },
                       LABEL);
}

void PostReviewViewModel::photoClick()
{
    // A new errand during a load would drop the request whose file is still being read and
    // overwrite the watcher.
    if (isLoading())
        return;
    QPointer<PostReviewViewModel> self(this);
    ListDropdown::show(m_popUps, m_uploadList, QString(),
                       [self](const std::optional<PickerResult> &result) {
                           if (!self || !result)
                               return;
                           // Relies on the order of uploadList(): row 0 is the gallery, the other
                           // row the camera. Reordering that list means changing this test too.
                           self->openSource(result->selectedIndex == 0 ? PictureRequest::Source::Gallery
                                                                       : PictureRequest::Source::Camera);
                       },
                       LABEL);
}

void PostReviewViewModel::backClick()
{
    if (m_navigator)
        m_navigator->popView();
}

// Checks for support first, then gathers the request and, if needed, the camera, and commits to
// them after both are known to exist. Each way of failing shows the same "unsupported" alert for
// its source.
void PostReviewViewModel::openSource(PictureRequest::Source source)
{
    const bool gallery = source == PictureRequest::Source::Gallery;
    const QString unsupported = gallery ? GALLERY_UNSUPPORTED : CAMERA_UNSUPPORTED;
    if (!(gallery ? m_platform->isGallerySupported() : m_platform->isCameraSupported())) {
        Alert::show(m_popUps, unsupported, ERROR_TITLE);
        return;
    }
    // The camera is made only for a capture screen that shows it.
    PictureRequest *request = m_platform->requestPicture(source, this);
    StillCamera *camera = request && request->needsScreen() && !gallery ? m_platform->createStillCamera(this) : nullptr;
    if (!request || (request->needsScreen() && !gallery && !camera)) {
        // Not yet connected or stored in m_request, so it can go at once. It may be null, which
        // delete accepts.
        delete request;
        Alert::show(m_popUps, unsupported, ERROR_TITLE);
        return;
    }

    // Has to come before the assignment: it deletes whatever m_request holds, which a line later
    // would be the new request.
    dropRequest();
    m_request = request;
    connect(request, &PictureRequest::delivered, this, &PostReviewViewModel::pictureDelivered);
    connect(request, &PictureRequest::cancelled, this, &PostReviewViewModel::dropRequest);
    // Such a request brings its own chooser or camera, so its delivered or cancelled signal is all
    // that is awaited.
    if (!request->needsScreen())
        return;
    if (gallery)
        GalleryChooser::show(m_popUps, request);
    else
        CameraCapture::show(m_popUps, request, camera);
}

void PostReviewViewModel::pictureDelivered(const QString &file)
{
    // One picture an errand: whatever that chooser or camera says next is not heard.
    disconnect(m_request, nullptr, this, nullptr);
    m_busy = BusyToken(m_popUps);
    m_loading = new QFutureWatcher<QImage>(this);
    connect(m_loading, &QFutureWatcherBase::finished, this, &PostReviewViewModel::pictureLoaded);
    // Set after the connection is made, so that a load finishing at once is still heard.
    m_loading->setFuture(QtConcurrent::run(&ReviewPhoto::load, file));
}

void PostReviewViewModel::pictureLoaded()
{
    // Read before the watcher is let go. deleteLater() is used because this slot runs from the
    // watcher's own signal.
    const QImage photo = m_loading->result();
    m_loading->deleteLater();
    m_loading = nullptr;
    // The worker has finished with the file by now, so the request, and a capture's file with it,
    // may go. This and the release of the busy token come before the checks, so every return below
    // leaves no errand open.
    dropRequest();
    m_busy.release();

    if (photo.isNull()) {
        Alert::show(m_popUps, NOT_A_PICTURE, ERROR_TITLE);
        return;
    }
    if (!m_platform->canAddToGallery()) {
        Alert::show(m_popUps, ADDING_UNSUPPORTED);
        return;
    }
    m_img = photo;
    emit imgChanged();
}

void PostReviewViewModel::dropRequest()
{
    if (m_request)
        m_request->deleteLater();
    // The guarded pointer would empty itself only at the actual deletion; clearing it now makes
    // the errand end at once.
    m_request.clear();
}

void PostReviewViewModel::translate()
{
    m_cmbRating->setPrompt(tr("Choose a rating"));
    m_txtComment->setPrompt(tr("What did you enjoy on your tour?"));
}
