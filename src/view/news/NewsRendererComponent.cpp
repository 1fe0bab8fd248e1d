// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/news/NewsRendererComponent.h"

#include "view/component/RowData.h"

// Turns one news record into the picture source, text and date of a tile; setData alone writes
// them, and the getters return what it stored.
NewsRendererComponent::NewsRendererComponent(QObject *parent)
    : QObject(parent)
{
}

QVariant NewsRendererComponent::data() const
{
    return m_data;
}

void NewsRendererComponent::setData(const QVariant &data)
{
    const Record item = RowData::recordOf(data);
    // Leaving before m_data changes keeps all four fields describing the same item, and no signal
    // goes out.
    if (item.isNull())
        return;
    m_data = data;
    m_img = RowData::pictureSource(item.text(QStringLiteral("pic")));
    m_txtText = item.text(QStringLiteral("desc"));
    m_txtDate = item.text(QStringLiteral("tgl"));
    emit dataChange();
}

QString NewsRendererComponent::img() const
{
    return m_img;
}

QString NewsRendererComponent::txtText() const
{
    return m_txtText;
}

QString NewsRendererComponent::txtDate() const
{
    return m_txtDate;
}
