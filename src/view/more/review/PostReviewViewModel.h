// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "platform/PictureRequest.h"
#include "view/base/ScreenNames.h"
#include "view/component/BusyToken.h"
#include "vo/RecordList.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <qqmlintegration.h>

class InputFieldSearch;
class Navigator;
class Platform;
class PopUpManager;
class TextAreaSearch;
template <typename T>
class QFutureWatcher;

// The review form: a star rating, an e-mail address, a comment and a photo
// from the gallery or the camera. It only composes; nothing of it is sent or
// stored, and all of it goes with the screen.
class PostReviewViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pushed by the More screen")
    Q_PROPERTY(InputFieldSearch *cmbRating READ cmbRating CONSTANT)
    Q_PROPERTY(InputFieldSearch *txtEmail READ txtEmail CONSTANT)
    Q_PROPERTY(TextAreaSearch *txtComment READ txtComment CONSTANT)
    // The photo shown (a QImage, 800 pixels wide); null until one has loaded.
    Q_PROPERTY(QVariant img READ imgVariant NOTIFY imgChanged)
    Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY imgChanged)

public:
    static inline const QString SCREEN = ScreenNames::PostReviewView;
    static inline const QString TITLE = QStringLiteral("POST A REVIEW");
    static inline const QString GALLERY_UNSUPPORTED =
        QStringLiteral(QT_TRANSLATE_NOOP("Alert", "The photo gallery is not supported on this device."));
    static inline const QString CAMERA_UNSUPPORTED = QStringLiteral(QT_TRANSLATE_NOOP("Alert", "The camera is not supported on this device."));
    static inline const QString ADDING_UNSUPPORTED =
        QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Adding pictures to the gallery is not supported on this device."));
    static inline const QString NOT_A_PICTURE =
        QStringLiteral(QT_TRANSLATE_NOOP("Alert", "This file is not a picture that can be shown. Please choose another one."));

    PostReviewViewModel(PopUpManager *popUps, Platform *platform, Navigator *navigator, QObject *parent = nullptr);

    // "1 Star" (id 0) to "5 Star" (id 4), under "label".
    static RecordList dataStar();
    // "Choose from Gallery", then "Capture a photo", under "label".
    static RecordList uploadList();

    InputFieldSearch *cmbRating() const;
    InputFieldSearch *txtEmail() const;
    TextAreaSearch *txtComment() const;
    QImage img() const;
    QVariant imgVariant() const;
    bool hasPhoto() const;
    // Whether a delivered picture is being loaded.
    bool isLoading() const;

    Q_INVOKABLE void ratingClick();
    Q_INVOKABLE void photoClick();
    Q_INVOKABLE void backClick();

signals:
    void imgChanged();

private:
    // The prompts in the interface language.
    void translate();
    void openSource(PictureRequest::Source source);
    void pictureDelivered(const QString &file);
    void pictureLoaded();
    void dropRequest();

    PopUpManager *m_popUps;
    Platform *m_platform;
    QPointer<Navigator> m_navigator;
    InputFieldSearch *m_cmbRating;
    InputFieldSearch *m_txtEmail;
    TextAreaSearch *m_txtComment;
    RecordList m_dataStar = dataStar();
    RecordList m_uploadList = uploadList();
    // The chooser's or the camera's errand under way; kept while its picture
    // loads, since a capture's file lives as long as its request.
    QPointer<PictureRequest> m_request;
    QFutureWatcher<QImage> *m_loading = nullptr;
    // Held while that picture loads.
    BusyToken m_busy;
    QImage m_img;
};
