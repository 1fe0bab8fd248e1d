// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/ScreenNames.h"
#include "view/component/BusyToken.h"
#include "view/component/InputFieldSearch.h"
#include "view/component/RecordListModel.h"
#include "view/component/TextAreaSearch.h"
#include "vo/CartItem.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <qqmlintegration.h>

class CartService;
class ListDropdown;
class ModelLocator;
class Navigator;
class NetworkAccess;
class PopUpManager;
class ResourceLoader;
class Settings;

// The booking form: the party, the surcharges with a running total, the
// pickup search, a meeting point where the pickup asks for one, and a note.
// It stores the record in the cart (add to cart) or goes straight to
// checkout (book now); a cart item under edit is written back (update).
//
// The form is built anew from its record whenever it is uncovered: the
// total and ticks come back from the record, the pickup, meeting point and
// note start empty again, and the store actions wait for a new pickup.
class BookingStep3ViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the passengers step")
    Q_PROPERTY(QString currentState READ currentState CONSTANT)
    Q_PROPERTY(QString nama READ nama CONSTANT)
    // The booking so far: its date and the date's price, with the party.
    Q_PROPERTY(QString recap READ recap CONSTANT)
    // One row a travellers group (boxPass): label, count.
    Q_PROPERTY(RecordListModel *boxPass READ boxPass CONSTANT)
    // One row a surcharge: descr, priceLine, text, selected, compulsory.
    Q_PROPERTY(RecordListModel *dataSurchage READ dataSurchage CONSTANT)
    Q_PROPERTY(double totalCount READ totalCount NOTIFY totalCountChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY totalCountChanged)
    Q_PROPERTY(bool disabledButton READ disabledButton NOTIFY disabledButtonChanged)
    Q_PROPERTY(bool meetingPointVisible READ meetingPointVisible NOTIFY meetingPointVisibleChanged)
    Q_PROPERTY(InputFieldSearch *txtEmail READ txtEmail CONSTANT)
    Q_PROPERTY(InputFieldSearch *txtPickup READ txtPickup CONSTANT)
    Q_PROPERTY(TextAreaSearch *txtComment READ txtComment CONSTANT)

public:
    static inline const QString SCREEN = ScreenNames::BookingStep3View;
    static inline const QString TITLE = QStringLiteral("BOOKING FORM");
    static inline const QString ADDED = QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Item added to cart successfullly"));
    static inline const QString CART_NOT_EMPTY =
        QStringLiteral(QT_TRANSLATE_NOOP("Alert", "You have data in your cart. This item will be added in your cart"));
    static inline const QString UPDATED = QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Your item has been updated"));
    // The item under edit left the cart while it was being changed.
    static inline const QString ITEM_GONE =
        QStringLiteral(QT_TRANSLATE_NOOP("Alert", "This item is no longer in your cart, so nothing was changed"));
    // Fewer typed characters than this ask the server nothing.
    static constexpr int MIN_PICKUP_LENGTH = 3;

    // record: a CartItem with travelers, surchage and price.
    BookingStep3ViewModel(ModelLocator *model, PopUpManager *popUps, const Settings *settings, CartService *cart, Navigator *navigator, const Record &record, NetworkAccess *network, QObject *parent = nullptr);

    // gt_sell of the price plus the price of every selected surcharge.
    static double recountTotal(const PriceQuote &price, const RecordList &surcharges);

    CartItem data() const;
    QString currentState() const;
    QString nama() const;
    QString recap() const;
    RecordListModel *boxPass() const;
    RecordListModel *dataSurchage() const;
    double totalCount() const;
    QString totalText() const;
    bool disabledButton() const;
    bool meetingPointVisible() const;
    PickupOption selectedPickup() const;
    QString currentUrl() const;
    InputFieldSearch *txtEmail() const;
    InputFieldSearch *txtPickup() const;
    TextAreaSearch *txtComment() const;
    ResourceLoader *getPickup() const;

    // The tick box of surcharge row index was set to checked by a tap.
    Q_INVOKABLE void changeCheckbox(int index, bool checked);
    Q_INVOKABLE void addToCartClick();
    Q_INVOKABLE void bookNowClick();
    Q_INVOKABLE void updateClick();
    Q_INVOKABLE void backClick();
    Q_INVOKABLE void closeClick();

signals:
    void received();
    void totalCountChanged();
    void disabledButtonChanged();
    void meetingPointVisibleChanged();

private:
    // The fields' prompts in the interface language.
    void translate();
    // Receiving the record: state, ticks, total; the fields start afresh
    // (from the record while editing).
    void receive();
    void navigatorChanged();
    void setTotal(double total);
    void setDisabledButton(bool disabled);
    void setMeetingPointVisible(bool visible);
    void choosePickup(const PickupOption &pickup);
    void pickupTyped();
    void pickupAnswered();
    void pickupFailed();
    // The steps add to cart, book now and update share.
    void storeFields();
    void addToCart();
    void closeAfterStore();
    RecordListModel *makeBoxPass();
    RecordListModel *makeDataSurchage();

    ModelLocator *m_model;
    PopUpManager *m_popUps;
    const Settings *m_settings;
    CartService *m_cart;
    QPointer<Navigator> m_navigator;
    CartItem m_data;
    QString m_currentState;
    double m_totalCount = 0;
    bool m_disabledButton = false;
    bool m_meetingPointVisible = false;
    PickupOption m_selectedPickup;
    QString m_currentUrl;
    InputFieldSearch *m_txtEmail;
    InputFieldSearch *m_txtPickup;
    TextAreaSearch *m_txtComment;
    // The pickup picker searches through it too.
    NetworkAccess *m_network;
    ResourceLoader *m_getPickup;
    // The stack depth at which this form is the top screen.
    int m_ownDepth = 0;
    bool m_covered = false;
    // Held while the pickup search is out.
    BusyToken m_searching;
    // The pickup picker this form opened, while it is open.
    QPointer<ListDropdown> m_picker;
    RecordListModel *m_boxPass = makeBoxPass();
    RecordListModel *m_dataSurchage = makeDataSurchage();
};
