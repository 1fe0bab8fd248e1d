// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/ImageGallery.h"

#include "view/base/PopUpManager.h"
#include "view/component/ListPicker.h"
#include "view/component/RowData.h"

// Builds a pop-up from a list of photo records and hands the drawing one picture source per
// record, read from the field that labelField names. show() marks the selected entry, creates the
// gallery, registers the callback and only then opens it; cancel() closes it with no result. A
// null list becomes an empty one, so the gallery opens without tiles.
ImageGallery::ImageGallery(const RecordList &list, const QString &title, const QString &labelField)
    : m_dataList(list.isNull() ? RecordList::create() : list)
    , m_title(ListPicker::tr(qUtf8Printable(title)))
    , m_labelField(labelField)
{
}

ImageGallery *ImageGallery::show(PopUpManager *popUps, const RecordList &list, const QString &title, Callback callback,
                                 const QString &labelField, int selectedIndex)
{
    auto *gallery = new ImageGallery(ListPicker::setSelectedIndex(list, selectedIndex), title, labelField);
    if (callback)
        gallery->setClosedCallback(std::move(callback));
    gallery->open(popUps);
    return gallery;
}

ImageGallery *ImageGallery::chooser(const PopUpManager *popUps)
{
    return popUps->latest<ImageGallery>();
}

QString ImageGallery::title() const
{
    return m_title;
}

QString ImageGallery::labelField() const
{
    return m_labelField;
}

RecordList ImageGallery::dataList() const
{
    return m_dataList;
}

QStringList ImageGallery::pictures() const
{
    QStringList sources;
    // One source goes in per entry, in list order, so position i here is also position i in
    // dataList().
    for (int i = 0; i < m_dataList.size(); ++i)
        sources << RowData::pictureSource(m_dataList.recordAt(i).text(m_labelField));
    return sources;
}

void ImageGallery::cancel()
{
    closePopUp();
}
