// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/component/BusyToken.h"
#include "vo/Record.h"

#include <QDateTime>
#include <QObject>

class Navigator;
class NetworkAccess;
class ParalelTask;
class PopUpManager;
class ResourceLoader;

// Opens a tour tapped in a list of tours: its picture list (`imgDetail`) and
// its detail (`searchDetail`) load side by side (`parTask`) under the busy
// indicator, and once both are in, the tour detail is pushed with a new
// CartItem whose `result` is the tapped entry itself. A failed load stops
// the other, hides the indicator and opens nothing. A tour shown from kept
// copies (no server to ask) carries SAVED_COPY_FROM, when the older of the
// two was saved, for the detail to say so. The search results and
// the near-me list open their tours through one of these.
class TourOpener : public QObject
{
    Q_OBJECT

public:
    static inline const QString SAVED_COPY_FROM = QStringLiteral("savedCopyFrom");

    // isNearme: the mark the new CartItem carries.
    TourOpener(PopUpManager *popUps, Navigator *navigator, NetworkAccess *network, bool isNearme,
               QObject *parent = nullptr);

    ResourceLoader *imgDetail() const;
    ResourceLoader *searchDetail() const;
    ParalelTask *parTask() const;

    // Loads entry's tour; a null entry opens nothing.
    void open(const Record &entry);

private:
    void tourAnswered();
    void tourFailed();
    // The older of two moments, either of which may be unknown.
    static QDateTime olderOf(const QDateTime &one, const QDateTime &other);

    PopUpManager *m_popUps;
    Navigator *m_navigator;
    bool m_isNearme;
    ResourceLoader *m_imgDetail;
    ResourceLoader *m_searchDetail;
    ParalelTask *m_parTask;
    // The entry whose tour is being loaded.
    Record m_tappedRow;
    // Held while that tour loads.
    BusyToken m_openingTour;
};
