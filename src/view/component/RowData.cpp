// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/RowData.h"

#include "model/ImageCache.h"

#include <QJSValue>
#include <QVariantMap>

namespace RowData {

Record recordOf(const QVariant &data)
{
    if (data.metaType() == QMetaType::fromType<Record>())
        return data.value<Record>();
    // A plain object made in QML can arrive wrapped in a QJSValue; toVariant() turns it into a map
    // for the test below.
    const QVariant plain = data.metaType() == QMetaType::fromType<QJSValue>() ? data.value<QJSValue>().toVariant()
                                                                              : data;
    if (plain.metaType() == QMetaType::fromType<QVariantMap>())
        return Record::fromVariantMap(plain.toMap());
    return {};
}

QString pictureSource(const QString &address)
{
    // An empty address never reaches the cache, so a row without a picture gets an empty source.
    return address.isEmpty() ? QString() : ImageCache::sourceFor(address);
}

}
