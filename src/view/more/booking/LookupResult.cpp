// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/more/booking/LookupResult.h"

using namespace Qt::StringLiterals;

namespace {
// Packs a look-up's question and answer into one nested record and reads them back, so both can
// travel to the next screen as a single value. The writers and the readers share these keys, so
// the two sides cannot drift apart.
const QString kUser = u"user"_s;
const QString kCode = u"code"_s;
const QString kEmail = u"email"_s;
const QString kData = u"data"_s;
const QString kKept = u"kept"_s;
}

LookupResult LookupResult::make(const QString &code, const QString &email, const RecordList &data)
{
    Record user = Record::create();
    user.setValue(kEmail, email);
    user.setValue(kCode, code);
    Record result = Record::create();
    result.setValue(kUser, user);
    if (data.isNull())
        result.setValue(kData, QVariant());
    else
        result.setValue(kData, data);
    return LookupResult(result);
}

LookupResult LookupResult::ofKept(const KeptBooking &kept)
{
    LookupResult result = make(kept.reference(), kept.email(), kept.lookupRows());
    // Written through a temporary Record while result is what gets returned, so this counts on a
    // copied Record sharing its contents with the original.
    Record(result.record()).setValue(kKept, kept.record());
    return result;
}

QString LookupResult::code() const
{
    return m_record.record(kUser).text(kCode);
}

QString LookupResult::email() const
{
    return m_record.record(kUser).text(kEmail);
}

RecordList LookupResult::data() const
{
    return m_record.list(kData);
}

Record LookupResult::kept() const
{
    return m_record.record(kKept);
}
