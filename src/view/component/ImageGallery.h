// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/BaseSkinnablePopUpContainer.h"
#include "vo/RecordList.h"

#include <QStringList>

// The photo gallery: every photo of a list as a tile over the whole
// application. Modal; its cancel button and the back key close it without
// data, and tapping a photo does nothing.
class ImageGallery : public BaseSkinnablePopUpContainer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by ImageGallery::show()")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString labelField READ labelField CONSTANT)
    // One image://cache/ source per photo: the photo's labelField address.
    Q_PROPERTY(QStringList pictures READ pictures CONSTANT)

public:
    using Callback = PopUp::ClosedCallback;

    static ImageGallery *show(PopUpManager *popUps, const RecordList &list, const QString &title = QStringLiteral(QT_TRANSLATE_NOOP("ListPicker", "Select...")),
                              Callback callback = {}, const QString &labelField = QStringLiteral("label"),
                              int selectedIndex = -1);
    // The gallery opened last over that application; a new one takes its place on every show().
    static ImageGallery *chooser(const PopUpManager *popUps);

    QString title() const;
    QString labelField() const;
    RecordList dataList() const;
    QStringList pictures() const;

    // The cancel button.
    Q_INVOKABLE void cancel();

private:
    ImageGallery(const RecordList &list, const QString &title, const QString &labelField);

    RecordList m_dataList;
    QString m_title;
    QString m_labelField;
};
