#include "view/component/ImageGallery.h"

#include "view/component/ListPicker.h"
#include "view/component/RowData.h"

ImageGallery::ImageGallery(const RecordList &list, const QString &title, const QString &labelField)
    : m_dataList(list.isNull() ? RecordList::create() : list)
    , m_title(title)
    , m_labelField(labelField)
{
}

ImageGallery *ImageGallery::show(const RecordList &list, const QString &title, Callback callback,
                                 const QString &labelField, int selectedIndex)
{
    auto *gallery = new ImageGallery(ListPicker::setSelectedIndex(list, selectedIndex), title, labelField);
    chooser = gallery;
    if (callback)
        gallery->setClosedCallback(std::move(callback));
    gallery->open();
    return gallery;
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
    for (int i = 0; i < m_dataList.size(); ++i)
        sources << RowData::pictureSource(m_dataList.recordAt(i).text(m_labelField));
    return sources;
}

void ImageGallery::cancel()
{
    closePopUp();
}
