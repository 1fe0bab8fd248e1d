// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/ScreenNames.h"
#include "view/component/BusyToken.h"
#include "vo/CartItem.h"
#include "vo/RecordList.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <qqmlintegration.h>

class Navigator;
class NetworkAccess;
class PopUpManager;
class ResourceLoader;
class WishlistService;

// One tour: name, main picture, photo strip, description and pickup text.
// From here the tour goes on the wishlist or into booking, which starts by
// loading the tour's availability into the screen's CartItem.
class SearchDetailViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the list the tour was opened from")
    // The three text blocks, as the server's HTML.
    Q_PROPERTY(QString lblName READ lblName CONSTANT)
    Q_PROPERTY(QString txtAreaMessage READ txtAreaMessage CONSTANT)
    Q_PROPERTY(QString txtPickup READ txtPickup CONSTANT)
    // The main picture: the picture of the result row the tour was opened
    // from, already in the shared cache.
    Q_PROPERTY(QString img READ img CONSTANT)
    // One image://cache/ source per photo, from its thumbnail address.
    Q_PROPERTY(QStringList thumbnails READ thumbnails CONSTANT)
    Q_PROPERTY(bool isNearme READ isNearme CONSTANT)
    // The stored wishlist holds this tour.
    Q_PROPERTY(bool inWishlist READ inWishlist NOTIFY inWishlistChanged)
    // When the tour's detail was saved, if it is shown from a kept copy;
    // null for a detail the server just gave.
    Q_PROPERTY(QDateTime savedCopyFrom READ savedCopyFrom CONSTANT)

public:
    static inline const QString SCREEN = ScreenNames::SearchDetailView;
    static inline const QString NEXT_SCREEN = ScreenNames::BookingStep2View;
    static inline const QString ADDED = QStringLiteral(QT_TRANSLATE_NOOP("Alert", "This data will be added in Wishlist"));
    static inline const QString ALREADY_ADDED = QStringLiteral(QT_TRANSLATE_NOOP("Alert", "You already added this Tours in your Wishlist"));

    // cartItem: {img, data, result, isNearme[, editSearch]}; navigator: the
    // stack the screen is on.
    SearchDetailViewModel(WishlistService *wishlist, PopUpManager *popUps, Navigator *navigator, const Record &cartItem, NetworkAccess *network,
                          QObject *parent = nullptr);

    CartItem cartItem() const;
    QDateTime savedCopyFrom() const { return m_savedCopyFrom; }
    RecordList imgGallery() const;
    ResourceLoader *getAvability() const;

    QString lblName() const;
    QString txtAreaMessage() const;
    QString txtPickup() const;
    QString img() const;
    QStringList thumbnails() const;
    bool isNearme() const;
    bool inWishlist() const;

    // A thumbnail was tapped: the gallery opens at its first photo.
    Q_INVOKABLE void listImageChange(int index);
    Q_INVOKABLE void btnWishlistClick();
    Q_INVOKABLE void btnBookClick();
    Q_INVOKABLE void backClick();
    // Back to where the search began: past the list to the search form (or
    // past the wishlist), or one screen for a tour from near me or the cart.
    Q_INVOKABLE void searchClick();

signals:
    void inWishlistChanged();

private:
    void avabilityAnswered();
    void avabilityFailed();

    WishlistService *m_wishlist;
    PopUpManager *m_popUps;
    QPointer<Navigator> m_navigator;
    CartItem m_cartItem;
    RecordList m_imgGallery;
    ResourceLoader *m_getAvability;
    // Held while the availability is out.
    BusyToken m_booking;
    QDateTime m_savedCopyFrom;
};
