// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/Record.h"

// Base of the typed views over a record: a view shares its record (no copy),
// so what is written through a view is written into the record itself.
class RecordView
{
public:
    explicit RecordView(const Record &record = Record());

    const Record &record() const;
    bool isNull() const;

protected:
    Record m_record;
};
