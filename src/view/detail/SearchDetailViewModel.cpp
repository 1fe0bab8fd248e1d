// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/detail/SearchDetailViewModel.h"

#include "business/WishlistService.h"
#include "business/AnswerLoader.h"
#include "task/ResourceLoader.h"
#include "view/base/Navigator.h"
#include "view/component/Alert.h"
#include "view/component/ImageGallery.h"
#include "view/component/RowData.h"
#include "view/component/StepAnswer.h"
#include "view/component/TourOpener.h"
#include "vo/TourPicture.h"

SearchDetailViewModel::SearchDetailViewModel(WishlistService *wishlist, PopUpManager *popUps, Navigator *navigator, const Record &cartItem,
                                             NetworkAccess *network, QObject *parent)
    : QObject(parent)
    , m_wishlist(wishlist)
    , m_popUps(popUps)
    , m_navigator(navigator)
    , m_cartItem(cartItem)
    , m_getAvability(AnswerLoader::make(RequestKind::Availability, network, this))
{
    // Said on this screen only: the mark is not the tour's, and must not
    // travel on into the cart or the wishlist with it.
    m_savedCopyFrom = m_cartItem.record().dateTime(TourOpener::SAVED_COPY_FROM);
    Record(cartItem).remove(TourOpener::SAVED_COPY_FROM);
    const RecordList img = m_cartItem.img();
    m_imgGallery = img.isNull() ? RecordList::create() : img;
    connect(m_getAvability, &Task::complete, this, &SearchDetailViewModel::avabilityAnswered);
    connect(m_getAvability, &Task::fault, this, &SearchDetailViewModel::avabilityFailed);
    connect(m_getAvability, &Task::cancel, this, &SearchDetailViewModel::avabilityFailed);
    if (m_wishlist)
        connect(m_wishlist, &WishlistService::changed, this, &SearchDetailViewModel::inWishlistChanged);
}

bool SearchDetailViewModel::inWishlist() const
{
    if (!m_wishlist)
        return false;
    const QString tour = m_cartItem.result().idxExcur();
    const RecordList saved = m_wishlist->items();
    for (int i = 0; i < saved.size(); ++i) {
        if (CartItem(saved.recordAt(i)).result().idxExcur() == tour)
            return true;
    }
    return false;
}

CartItem SearchDetailViewModel::cartItem() const
{
    return m_cartItem;
}

RecordList SearchDetailViewModel::imgGallery() const
{
    return m_imgGallery;
}

ResourceLoader *SearchDetailViewModel::getAvability() const
{
    return m_getAvability;
}

QString SearchDetailViewModel::lblName() const
{
    return m_cartItem.data().nama();
}

QString SearchDetailViewModel::txtAreaMessage() const
{
    return m_cartItem.data().desc();
}

QString SearchDetailViewModel::txtPickup() const
{
    return m_cartItem.data().pickup();
}

QString SearchDetailViewModel::img() const
{
    return RowData::pictureSource(m_cartItem.result().picx400());
}

QStringList SearchDetailViewModel::thumbnails() const
{
    QStringList sources;
    for (int i = 0; i < m_imgGallery.size(); ++i)
        sources << RowData::pictureSource(TourPicture(m_imgGallery.recordAt(i)).picTn());
    return sources;
}

bool SearchDetailViewModel::isNearme() const
{
    return m_cartItem.isNearme();
}

void SearchDetailViewModel::listImageChange(int index)
{
    // The range is that of thumbnails(), which has one source per gallery entry in the same order:
    // with four photos, 0 to 3 pass.
    if (index < 0 || index >= m_imgGallery.size())
        return;
    ImageGallery::show(m_popUps, m_imgGallery, QString(), {}, QStringLiteral("pic_view620"));
}

void SearchDetailViewModel::btnWishlistClick()
{
    const bool added = m_wishlist->add(m_cartItem.record());
    Alert::show(m_popUps, added ? ADDED : ALREADY_ADDED, QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Information")),
                Alert::OK);
}

void SearchDetailViewModel::btnBookClick()
{
    // Availability changes by the hour: it is loaded again on every press,
    // also for a tour that carries an earlier answer.
    m_booking = BusyToken(m_popUps);
    m_getAvability->setUrl(m_cartItem.data().linkAvailability());
    m_getAvability->execute();
}

void SearchDetailViewModel::backClick()
{
    // m_navigator is a QPointer and turns null if the stack is destroyed first; the press then
    // does nothing.
    if (m_navigator)
        m_navigator->popView();
}

// Back to where the search began: a tour found near the device (or under
// edit) was opened from where the search happened, one found in a list past
// that list, on the first screen of its tab (the search form, the More
// screen of the wishlist).
void SearchDetailViewModel::searchClick()
{
    if (!m_navigator)
        return;
    if (m_cartItem.isNearme() || m_cartItem.editSearch())
        m_navigator->popFrom(ScreenNames::SearchDetailView);
    else
        m_navigator->popToFirstView();
}

void SearchDetailViewModel::avabilityAnswered()
{
    if (!m_booking.isHeld())
        return;
    m_booking.release();
    m_cartItem.setAvability(StepAnswer::records(m_getAvability));
    if (m_navigator)
        m_navigator->pushView(NEXT_SCREEN, QVariant::fromValue(m_cartItem.record()));
}

void SearchDetailViewModel::avabilityFailed()
{
    m_booking.release();
    StepAnswer::tellIfUnreadable(m_popUps, m_getAvability);
}
