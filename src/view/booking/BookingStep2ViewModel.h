// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/ScreenNames.h"
#include "view/component/BusyToken.h"
#include "view/component/RecordListModel.h"
#include "vo/CartItem.h"
#include "vo/RecordList.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVariantMap>
#include <qqmlintegration.h>

class CartService;
class ModelLocator;
class Navigator;
class NetworkAccess;
class Platform;
class PopUpManager;
class ResourceLoader;

// The first booking step: the tour's bookable dates month by month. A
// bookable date loads its passenger categories and opens the passengers
// step; a date on request opens the call / e-mail callout. The screen stays
// alive under the later steps, so coming back shows the month as it was.
class BookingStep2ViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen that starts or edits a booking")
    // "normal" for a new booking, "updatedcart" for a cart item under edit.
    Q_PROPERTY(QString currentState READ currentState NOTIFY currentStateChanged)
    Q_PROPERTY(QString nama READ nama CONSTANT)
    Q_PROPERTY(QString dateLabel READ dateLabel NOTIFY dateLabelChanged)
    // The month's dates, one row a date: tgl, priceLine, allocation,
    // actionLabel, status, onRequest, and chosen for the booking's own date.
    Q_PROPERTY(RecordListModel *rows READ rows CONSTANT)
    // Whether the previous-month control can move at all (not in today's month).
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY currentDateChanged)
    // False for an availability link without its date parameter: no other
    // month can be asked for then.
    Q_PROPERTY(bool canChangeMonth READ canChangeMonth CONSTANT)
    // A cart item under edit: its date, party and price as they stand.
    Q_PROPERTY(QString recap READ recap NOTIFY recapChanged)

public:
    static inline const QString SCREEN = ScreenNames::BookingStep2View;
    static inline const QString NEXT_SCREEN = ScreenNames::BookingView;
    //: The button of a date that can be booked at once.
    static inline const QString BOOK = QStringLiteral(QT_TR_NOOP("Book"));
    //: Short for "Request": the button of a date that can only be asked for.
    static inline const QString REQ = QStringLiteral(QT_TR_NOOP("Req"));

    // record: a CartItem with img, data, result, isNearme and avability
    // (under edit also date, pax, … and editSearch); navigator: the stack the
    // screen is on. today: the day the month rules count from; invalid for
    // the device's today.
    BookingStep2ViewModel(ModelLocator *model, PopUpManager *popUps, const CartService *cart, Platform *platform, Navigator *navigator,
                          NetworkAccess *network, const Record &record, QDate today = {}, QObject *parent = nullptr);

    // Month rules. previousMonth answers an invalid date when current lies
    // in today's month (no going back); otherwise a day of the month before,
    // today's day when that is today's month, else the 1st. nextMonth goes
    // the same way forwards, without an upper limit.
    static QDate previousMonth(QDate current, QDate today);
    static QDate nextMonth(QDate current, QDate today);
    // A row as drawn: the date unchanged, the price in the display currency
    // and what it is charged for, "Book" for status 1 and "Req" for any
    // other status; chosen when its date is chosenTgl, the booking's own.
    static QVariantMap rowFor(const AvailabilityDate &entry, const QString &currencyCode, const QString &chosenTgl = QString());
    static QString formatMonth(QDate month);

    CartItem data() const;
    RecordList dateList() const;
    QDate currentDate() const;
    ResourceLoader *getAvability() const;
    ResourceLoader *getPaxData() const;

    QString currentState() const;
    QString nama() const;
    QString dateLabel() const;
    RecordListModel *rows() const;
    bool canGoBack() const;
    bool canChangeMonth() const;
    QString recap() const;

    Q_INVOKABLE void prevMonthClick();
    Q_INVOKABLE void nextMonthClick();
    // A tap on row index (anywhere on it, its action button included);
    // anchor: the action button's rectangle in the window, where the
    // callout stands. Out of range does nothing.
    Q_INVOKABLE void rowTapped(int index, const QRectF &anchor = QRectF());
    Q_INVOKABLE void backClick();
    // Back to the first screen of the tab (the cart while editing).
    Q_INVOKABLE void closeClick();
    // Edit mode only: on with the item's own date and passengers, no request.
    Q_INVOKABLE void continueClick();

signals:
    void currentStateChanged();
    void dateLabelChanged();
    void currentDateChanged();
    void dateListChanged();
    void recapChanged();

private:
    void setData(const Record &record);
    void setCurrentDate(QDate date);
    void moveTo(QDate date);
    void getService();
    void avabilityAnswered();
    void paxAnswered();
    void requestFailed();
    void endLoad();
    QDate today() const;
    void openPassengers();
    RecordListModel *makeRows();
    void showChosenDate();
    void openChosenMonth();

    ModelLocator *m_model;
    PopUpManager *m_popUps;
    Platform *m_platform;
    QPointer<Navigator> m_navigator;
    CartItem m_data;
    RecordList m_dateList;
    QDate m_currentDate;
    // The month the heading names: that of the dates shown.
    QDate m_headingMonth;
    QString m_currentState;
    QDate m_today;
    ResourceLoader *m_getAvability;
    ResourceLoader *m_getPaxData;
    // Held while a request is out.
    BusyToken m_loading;
    RecordListModel *m_rows = makeRows();
};
