#pragma once

#include "vo/RecordList.h"
#include "vo/RecordView.h"

#include <QString>

// What the booking look-up hands its result screen: the reference and the
// e-mail address it was asked with (`user`: `code`, `email`), and the
// entries of the server's answer as received (`data`; null when the answer
// was not a list).
class LookupResult : public RecordView
{
public:
    using RecordView::RecordView;

    static LookupResult make(const QString &code, const QString &email, const RecordList &data);

    QString code() const;
    QString email() const;
    // Null when the answer was not a list.
    RecordList data() const;
};
