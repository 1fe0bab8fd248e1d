// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

// The booking road as the tests of its answers walk it, over the rig's
// application: a tour the demo server takes a party on, and each request of
// the road whose answer a step reads, with the screen that asks it.

#include "AppRig.h"
#include "CartFixture.h"
#include "PopUpProbe.h"
#include "app/Wayfinch.h"
#include "view/base/Navigator.h"
#include "view/base/ScreenNames.h"
#include "view/booking/BookingStep2ViewModel.h"
#include "view/booking/BookingStep3ViewModel.h"
#include "view/booking/BookingViewModel.h"
#include "view/booking/ComponentPax.h"
#include "view/component/InputFieldSearch.h"
#include "view/component/ListDropdown.h"
#include "view/detail/SearchDetailViewModel.h"
#include "view/more/shop/ShoppingCartViewModel.h"
#include "vo/DataPerson.h"

#include <QJsonDocument>
#include <QList>
#include <QMetaType>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>

class BookingRoad
{
public:
    // The requests of the booking road whose answers a step reads.
    enum class Request {
        TourDates,     // the tour detail's book button
        CartItemDates, // the cart's change button
        MonthDates,    // the date step's next month
        Passengers,    // a bookable date tapped
        Price,         // the passengers step's next, with the surcharges beside it
        Surcharges,
        Pickups,       // typing a place on the booking form
        PickerPickups, // typing on in the open place picker
    };

    // What the row names a request by, and the part of its address that the
    // demo server's endpoint key and request log share.
    struct Asked
    {
        Request request;
        const char *name;
        const char *act;
    };

    static inline const QList<Request> LIST_REQUESTS{Request::TourDates, Request::CartItemDates, Request::MonthDates,
                                                     Request::Passengers, Request::Surcharges, Request::Pickups,
                                                     Request::PickerPickups};
    static inline const QList<Request> ALL_REQUESTS = LIST_REQUESTS + QList<Request>{Request::Price};

    static const Asked &asked(Request request)
    {
        static const Asked all[] = {
            {Request::TourDates, "tour dates", "act=avail"},
            {Request::CartItemDates, "cart item dates", "act=avail"},
            {Request::MonthDates, "month dates", "act=avail"},
            {Request::Passengers, "passengers", "act=maxpax"},
            {Request::Price, "price", "act=price"},
            {Request::Surcharges, "surcharges", "act=surcharge"},
            {Request::Pickups, "pickups", "act=pickup"},
            {Request::PickerPickups, "picker pickups", "act=pickup"},
        };
        return *std::find_if(std::begin(all), std::end(all), [request](const Asked &a) { return a.request == request; });
    }

    static QString actOf(Request request) { return QString::fromLatin1(asked(request).act); }
    // The demo server's endpoint that answers the request.
    static QString endpointOf(Request request) { return QStringLiteral("msexcursion.ashx?") + actOf(request); }

    explicit BookingRoad(AppRig &rig)
        : m_rig(rig)
    {
    }

    // From initTestCase(), once the server runs: finds the booked tour;
    // false (with a warning) when the server offers none.
    bool findBookedTour()
    {
        const QString base = m_rig.server().baseUrl().toString();
        const RecordList entries = CartFixture::searchResults(base, QStringLiteral("USD"));
        for (int i = 0; i < entries.size() && m_booked.isNull(); ++i)
            m_booked = CartFixture::book(base, QStringLiteral("USD"), TourSummary(entries.recordAt(i)), false);
        if (m_booked.isNull()) {
            qWarning("no tour of the server's first region takes a party next month");
            return false;
        }
        return m_booked.selectedPickup().pickup().size() >= 5;
    }

    // A tour the server takes a party on next month, booked from its answers.
    const CartItem &booked() const { return m_booked; }

    // Where a request's answer lands: the screen that asks, the record its
    // answer would be written into and how to ask again.
    struct Step
    {
        Navigator *tab = nullptr;
        Record record;
        QStringList fields;
        std::function<void()> ask;
        // After a real answer: the step has gone on.
        std::function<bool()> wentOn;
    };


    PopUpManager *popUps() const { return m_rig.popUps(); }
    Navigator *searchTab() const { return m_rig.app()->vn2(); }
    Navigator *cartTab() const { return m_rig.app()->vn3(); }
    DataPerson *person() const { return m_rig.person(); }
    QByteArray storedCart() const { return QJsonDocument(person()->myCartData().toJson()).toJson(); }

    template<typename T>
    T *topScreen(Navigator *tab) const
    {
        return qobject_cast<T *>(tab->viewModelAt(tab->depth() - 1));
    }

    // The tour as the results hand it to its detail, a record of its own;
    // with its month of dates as the detail hands it to the date step.
    Record opened(bool withDates) const
    {
        CartItem item(Record::create());
        item.setImg(m_booked.img().deepCopy());
        item.setData(TourDetail(m_booked.data().record().deepCopy()));
        item.setResult(TourSummary(m_booked.result().record().deepCopy()));
        item.setIsNearme(false);
        if (withDates)
            item.setAvability(m_booked.avability().deepCopy());
        return item.record();
    }

    BookingStep2ViewModel *datesStep()
    {
        return qobject_cast<BookingStep2ViewModel *>(
            searchTab()->pushView(ScreenNames::BookingStep2View, QVariant::fromValue(opened(true))));
    }

    // The booked date: the server prices a party on it.
    int bookedRow(const BookingStep2ViewModel *dates) const
    {
        for (int i = 0; i < dates->dateList().size(); ++i) {
            if (AvailabilityDate(dates->dateList().recordAt(i)).tgl() == m_booked.date().tgl())
                return i;
        }
        return -1;
    }

    BookingViewModel *passengersStep()
    {
        BookingStep2ViewModel *dates = datesStep();
        const int row = bookedRow(dates);
        if (row < 0)
            return nullptr;
        dates->rowTapped(row);
        if (!PopUpProbe::waitUntilIdle(popUps()))
            return nullptr;
        auto *passengers = topScreen<BookingViewModel>(searchTab());
        for (ComponentPax *pax : passengers ? passengers->boxTravelers() : QList<ComponentPax *>()) {
            while (pax->aci() == u"A" && pax->sumPax() < 2)
                pax->plus();
        }
        return passengers;
    }

    BookingStep3ViewModel *bookingForm()
    {
        BookingViewModel *passengers = passengersStep();
        if (!passengers)
            return nullptr;
        passengers->nextClick();
        if (!PopUpProbe::waitUntilIdle(popUps()))
            return nullptr;
        return topScreen<BookingStep3ViewModel>(searchTab());
    }

    // Each call types one letter more of the booked pickup place into field,
    // from its first `letters`: the field asks only when its text changes.
    std::function<void()> typing(InputFieldSearch *field, int letters) const
    {
        const QString place = m_booked.selectedPickup().pickup();
        auto typed = std::make_shared<int>(letters);
        return [field, place, typed] { field->typed(place.left((*typed)++)); };
    }

    // Up to the screen that sends the request, answered as the server answers.
    Step arriveAt(Request request)
    {
        switch (request) {
        case Request::TourDates: {
            auto *detail = qobject_cast<SearchDetailViewModel *>(
                searchTab()->pushView(ScreenNames::SearchDetailView, QVariant::fromValue(opened(false))));
            return {searchTab(), detail->cartItem().record(), {QStringLiteral("avability")}, [detail] { detail->btnBookClick(); },
                    [this] { return searchTab()->activeScreen() == ScreenNames::BookingStep2View; }};
        }
        case Request::CartItemDates: {
            person()->addCartItem(m_booked.record().deepCopy());
            auto *cart = qobject_cast<ShoppingCartViewModel *>(cartTab()->viewModelAt(0));
            return {cartTab(), person()->myCartData().recordAt(0), {QStringLiteral("avability")}, [cart] { cart->editedCart(0); },
                    [this] { return cartTab()->activeScreen() == ScreenNames::BookingStep2View; }};
        }
        case Request::MonthDates: {
            BookingStep2ViewModel *dates = datesStep();
            const RecordList shown = dates->data().avability();
            return {searchTab(), dates->data().record(), {QStringLiteral("avability")}, [dates] { dates->nextMonthClick(); },
                    [dates, shown] { return !dates->data().avability().isSameAs(shown); }};
        }
        case Request::Passengers: {
            BookingStep2ViewModel *dates = datesStep();
            const int row = bookedRow(dates);
            if (row < 0)
                return {};
            return {searchTab(), dates->data().record(), {QStringLiteral("pax")}, [dates, row] { dates->rowTapped(row); },
                    [this] { return searchTab()->activeScreen() == ScreenNames::BookingView; }};
        }
        case Request::Price:
        case Request::Surcharges: {
            BookingViewModel *passengers = passengersStep();
            if (!passengers)
                return {};
            return {searchTab(), passengers->data().record(), {QStringLiteral("price"), QStringLiteral("surchage")},
                    [passengers] { passengers->nextClick(); },
                    [this] { return searchTab()->activeScreen() == ScreenNames::BookingStep3View; }};
        }
        case Request::Pickups: {
            BookingStep3ViewModel *form = bookingForm();
            if (!form)
                return {};
            return {searchTab(), form->data().record(), {QStringLiteral("selectedPickup")}, typing(form->txtEmail(), 3),
                    [this] { return ListDropdown::chooser(popUps()) != nullptr; }};
        }
        case Request::PickerPickups: {
            BookingStep3ViewModel *form = bookingForm();
            if (!form)
                return {};
            typing(form->txtEmail(), 3)();
            if (!PopUpProbe::waitUntilIdle(popUps()) || !ListDropdown::chooser(popUps()))
                return {};
            ListDropdown *picker = ListDropdown::chooser(popUps());
            const RecordList listed = picker->dataList();
            return {searchTab(), form->data().record(), {QStringLiteral("selectedPickup")}, typing(picker->txtEmail(), 4),
                    [picker, listed] { return picker->isOpen() && !picker->dataList().isSameAs(listed); }};
        }
        }
        return {};
    }


private:
    AppRig &m_rig;
    CartItem m_booked;
};

Q_DECLARE_METATYPE(BookingRoad::Request)
