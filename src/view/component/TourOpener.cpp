// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/TourOpener.h"

#include "business/AnswerLoader.h"
#include "task/ParalelTask.h"
#include "task/ResourceLoader.h"
#include "view/base/Navigator.h"
#include "view/base/PopUpManager.h"
#include "view/base/ScreenNames.h"
#include "vo/CartItem.h"

// Loads a tapped tour's pictures and detail side by side and pushes the detail screen once both
// are in. open() keeps the tapped entry and takes the busy token before it starts the parallel
// task. Completion leads to tourAnswered(), while a fault and a cancel both lead to tourFailed(),
// which drops the entry and the token.
TourOpener::TourOpener(PopUpManager *popUps, Navigator *navigator, NetworkAccess *network, bool isNearme,
                       QObject *parent)
    : QObject(parent)
    , m_popUps(popUps)
    , m_navigator(navigator)
    , m_isNearme(isNearme)
    , m_imgDetail(AnswerLoader::make(RequestKind::PictureList, network, this))
    , m_searchDetail(AnswerLoader::make(RequestKind::TourDetail, network, this))
    , m_parTask(new ParalelTask(this))
{
    m_parTask->addTask(m_imgDetail).addTask(m_searchDetail);
    connect(m_parTask, &Task::complete, this, &TourOpener::tourAnswered);
    connect(m_parTask, &Task::fault, this, &TourOpener::tourFailed);
    connect(m_parTask, &Task::cancel, this, &TourOpener::tourFailed);
}

ResourceLoader *TourOpener::imgDetail() const
{
    return m_imgDetail;
}

ResourceLoader *TourOpener::searchDetail() const
{
    return m_searchDetail;
}

ParalelTask *TourOpener::parTask() const
{
    return m_parTask;
}

void TourOpener::open(const Record &entry)
{
    if (entry.isNull())
        return;
    const TourSummary tour(entry);
    // The entry and the token are set before execute(), since the handlers of its outcome use
    // both.
    m_tappedRow = entry;
    m_openingTour = BusyToken(m_popUps);
    m_imgDetail->setUrl(tour.linkpic());
    m_searchDetail->setUrl(tour.linkdetail());
    m_parTask->execute();
}

void TourOpener::tourAnswered()
{
    // Without a held token no tap is waiting for this answer, so nothing opens.
    if (!m_openingTour.isHeld())
        return;
    // Held until the detail is pushed, then let go with this call.
    const BusyToken opening = std::move(m_openingTour);
    // entry and item stand for one record: the saved time set on entry below travels with
    // item.record().
    Record entry = Record::create();
    CartItem item(entry);
    item.setImg(m_imgDetail->resultObject().value<RecordList>());
    // Only the first record of the detail answer is used.
    item.setData(TourDetail(m_searchDetail->resultObject().value<RecordList>().recordAt(0)));
    item.setIsNearme(m_isNearme);
    item.setResult(TourSummary(m_tappedRow));
    const QDateTime savedAt = olderOf(m_imgDetail->savedCopyTime(), m_searchDetail->savedCopyTime());
    if (savedAt.isValid())
        entry.setValue(SAVED_COPY_FROM, savedAt);
    m_tappedRow = Record();
    m_navigator->pushView(ScreenNames::SearchDetailView, QVariant::fromValue(item.record()));
}

// Copies saved at 10:00 and 09:00 give 09:00. If one time is invalid the other is returned; if
// both are, the result is invalid and the caller sets no mark.
QDateTime TourOpener::olderOf(const QDateTime &one, const QDateTime &other)
{
    if (!one.isValid() || !other.isValid())
        return one.isValid() ? one : other;
    return std::min(one, other);
}

void TourOpener::tourFailed()
{
    m_openingTour.release();
    m_tappedRow = Record();
}
