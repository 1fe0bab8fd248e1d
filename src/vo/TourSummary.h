// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/RecordView.h"

// One entry of a search results page or of a near-me page.
class TourSummary : public RecordView
{
public:
    using RecordView::RecordView;

    QString idxExcur() const;
    QString idxSub() const;
    QString nama() const;
    QString state() const;
    double price() const;
    QString picx400() const;
    QString linkpic() const;
    QString linkdetail() const;
    QString intl() const;
    Record country() const;
    void setCountry(const Record &value);
};
