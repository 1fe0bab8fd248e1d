// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "vo/RecordView.h"

RecordView::RecordView(const Record &record)
    : m_record(record)
{
}

const Record &RecordView::record() const
{
    return m_record;
}

bool RecordView::isNull() const
{
    return m_record.isNull();
}
