// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "vo/TourPicture.h"

QString TourPicture::picTn() const
{
    return m_record.text(QStringLiteral("pic_tn"));
}

QString TourPicture::picView620() const
{
    return m_record.text(QStringLiteral("pic_view620"));
}
