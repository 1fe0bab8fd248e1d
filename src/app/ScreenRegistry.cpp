// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "app/ScreenRegistry.h"

#include "view/base/Navigator.h"
#include "view/booking/BookingStep2ViewModel.h"
#include "view/booking/BookingStep3ViewModel.h"
#include "view/booking/BookingViewModel.h"
#include "view/checkout/BookingFormViewModel.h"
#include "view/checkout/ConfirmationViewModel.h"
#include "view/checkout/PaymentViewModel.h"
#include "view/detail/SearchDetailViewModel.h"
#include "view/more/MoreViewModel.h"
#include "view/more/booking/CheckBookingViewModel.h"
#include "view/more/booking/ConfirmationBookingViewModel.h"
#include "view/more/contact/ContactUsViewModel.h"
#include "view/more/review/PostReviewViewModel.h"
#include "view/more/shop/ShoppingCartViewModel.h"
#include "view/nearme/NearMeViewModel.h"
#include "view/news/NewsViewModel.h"
#include "view/search/SearchViewModel.h"
#include "view/search/result/SearchResultViewModel.h"
#include "view/wishlist/WishlistViewModel.h"
#include "vo/Record.h"

using namespace Qt::StringLiterals;

namespace {
// A push without data, or with data of another type, gives a default-made Record instead of an
// error, because QVariant::value() falls back to that when it cannot convert.
Record recordOf(const QVariant &data)
{
    return data.value<Record>();
}

// A screen's place on its stack: it is already on top when its view-model is made.
int positionOnTop(const Navigator *navigator)
{
    // With three screens on the stack depth() is 3 and the new one has index 2. This holds only
    // while the factory runs: a screen pushed later raises the depth, so the number is taken now
    // and handed to the view-model.
    return navigator->depth() - 1;
}
}

// Fills the table once; nothing is added after construction. Each factory keeps its own copy of
// the services struct, so the argument may be a temporary, but the objects behind its pointers
// must live for as long as screens are made. A factory turns the navigator and the pushed data
// into constructor arguments: some read the data as a Record, the others ignore it. The view-model
// goes to the caller of createViewModel() as a plain pointer.
ScreenRegistry::ScreenRegistry(const ScreenServices &s)
{
    // The first five entries are the tabs' first screens. firstViewOf() names them by the same
    // SCREEN constants, so a tab whose screen is replaced needs a change in both places.
    add(NewsViewModel::SCREEN, u"view/news/NewsView.qml"_s,
        [s](Navigator *, const QVariant &) { return new NewsViewModel(s.settings, s.popUps, s.shell, s.network); });
    add(NearMeViewModel::SCREEN, u"view/nearme/NearMeView.qml"_s, [s](Navigator *navigator, const QVariant &) {
        return new NearMeViewModel(s.model, s.popUps, s.settings, s.platform, s.shell, navigator, s.network);
    });
    add(SearchViewModel::SCREEN, u"view/search/SearchView.qml"_s, [s](Navigator *navigator, const QVariant &) {
        return new SearchViewModel(s.model, s.popUps, s.settings, s.cart, navigator, s.network, s.platform);
    });
    add(ShoppingCartViewModel::SCREEN, u"view/more/shop/ShoppingCartView.qml"_s,
        [s](Navigator *navigator, const QVariant &) {
            return new ShoppingCartViewModel(s.model, s.popUps, s.cart, navigator, s.network);
        });
    add(MoreViewModel::SCREEN, u"view/more/MoreView.qml"_s, [s](Navigator *navigator, const QVariant &) {
        return new MoreViewModel(s.model, s.popUps, s.cart, s.wishlist, navigator);
    });
    // Result, detail and booking screens depend on the record they are pushed with. Pushed without
    // one, they still get made, but from an empty Record.
    add(SearchResultViewModel::SCREEN, u"view/search/result/SearchResult.qml"_s,
        [s](Navigator *navigator, const QVariant &data) {
            return new SearchResultViewModel(s.model, s.popUps, navigator, recordOf(data), s.network);
        });
    add(SearchDetailViewModel::SCREEN, u"view/detail/SearchDetailView.qml"_s,
        [s](Navigator *navigator, const QVariant &data) {
            return new SearchDetailViewModel(s.wishlist, s.popUps, navigator, recordOf(data), s.network);
        });
    add(BookingStep2ViewModel::SCREEN, u"view/booking/BookingStep2View.qml"_s,
        [s](Navigator *navigator, const QVariant &data) {
            return new BookingStep2ViewModel(s.model, s.popUps, s.cart, s.platform, navigator, s.network, recordOf(data));
        });
    add(BookingViewModel::SCREEN, u"view/booking/BookingView.qml"_s, [s](Navigator *navigator, const QVariant &data) {
        return new BookingViewModel(s.model, s.popUps, s.settings, navigator, recordOf(data), s.network);
    });
    add(BookingStep3ViewModel::SCREEN, u"view/booking/BookingStep3View.qml"_s,
        [s](Navigator *navigator, const QVariant &data) {
            return new BookingStep3ViewModel(s.model, s.popUps, s.settings, s.cart, navigator, recordOf(data), s.network);
        });
    // The booking form and the payment screen ignore the pushed data and are handed the same
    // checkout service instead, so both work on one object. Their place on the stack is passed
    // because depth() - 1 would name another screen once something is pushed over them.
    add(BookingFormViewModel::SCREEN, u"view/checkout/BookingFormView.qml"_s,
        [s](Navigator *navigator, const QVariant &) {
            return new BookingFormViewModel(s.checkout, s.popUps, navigator, positionOnTop(navigator));
        });
    add(PaymentViewModel::SCREEN, u"view/checkout/PaymentView.qml"_s, [s](Navigator *navigator, const QVariant &) {
        return new PaymentViewModel(s.model, s.popUps, s.settings, s.checkout, navigator, positionOnTop(navigator),
                                    s.platform);
    });
    // Unlike the payment screen, this one gets the pushed record and no checkout service, so
    // whoever pushes it has to pass on what it needs.
    add(ConfirmationViewModel::SCREEN, u"view/checkout/ConfirmationView.qml"_s,
        [s](Navigator *navigator, const QVariant &data) {
            return new ConfirmationViewModel(s.shell, s.platform, navigator, recordOf(data));
        });
    add(WishlistViewModel::SCREEN, u"view/wishlist/WishlistView.qml"_s, [s](Navigator *navigator, const QVariant &) {
        return new WishlistViewModel(s.model, s.wishlist, s.popUps, navigator, positionOnTop(navigator));
    });
    add(ContactUsViewModel::SCREEN, u"view/more/contact/ContactUsView.qml"_s,
        [s](Navigator *navigator, const QVariant &) {
            return new ContactUsViewModel(s.settings, s.platform, navigator);
        });
    add(CheckBookingViewModel::SCREEN, u"view/more/booking/CheckBookingView.qml"_s,
        [s](Navigator *navigator, const QVariant &) {
            return new CheckBookingViewModel(s.checkout, s.popUps, s.settings, s.platform, navigator,
                                             positionOnTop(navigator), s.network);
        });
    add(ConfirmationBookingViewModel::SCREEN, u"view/more/booking/ConfirmationBookingView.qml"_s,
        [s](Navigator *navigator, const QVariant &data) {
            return new ConfirmationBookingViewModel(s.model, s.popUps, s.settings, navigator, recordOf(data),
                                                    s.network, s.platform);
        });
    add(PostReviewViewModel::SCREEN, u"view/more/review/PostReviewView.qml"_s,
        [s](Navigator *navigator, const QVariant &) {
            return new PostReviewViewModel(s.popUps, s.platform, navigator);
        });
}

// Wayfinch uses this twice: to give each navigator its first screen, and to tell whether a tab
// stands at that screen when the back key is pressed. The cases therefore have to follow the order
// of the tabs. An index outside 0 to 4 gives an empty string, not some default screen.
QString ScreenRegistry::firstViewOf(int tab)
{
    switch (tab) {
    case 0:
        return NewsViewModel::SCREEN;
    case 1:
        return NearMeViewModel::SCREEN;
    case 2:
        return SearchViewModel::SCREEN;
    case 3:
        return ShoppingCartViewModel::SCREEN;
    case 4:
        return MoreViewModel::SCREEN;
    }
    return {};
}

// insert() replaces an entry of the same name, so of two screens sharing a name only the later one
// would remain. The factory is taken by value and moved in, which spares a second copy of the
// services it holds.
void ScreenRegistry::add(const QString &name, const QString &drawing, MakeViewModel make)
{
    m_screens.insert(name, Screen{drawing, std::move(make)});
}

// The names come in the hash's arbitrary order, not in the order they were added.
QStringList ScreenRegistry::screens() const
{
    return m_screens.keys();
}

bool ScreenRegistry::contains(const QString &screen) const
{
    return m_screens.contains(screen);
}

QUrl ScreenRegistry::drawing(const QString &screen) const
{
    const auto found = m_screens.constFind(screen);
    // The stored path is relative to the module's resource folder: view/news/NewsView.qml becomes
    // qrc:/qt/qml/Wayfinch/view/news/NewsView.qml. An unknown name gives an empty URL.
    return found == m_screens.cend() ? QUrl() : QUrl(u"qrc:/qt/qml/Wayfinch/"_s + found->drawing);
}

// Null means either an unknown screen or one added without a factory. The navigator must already
// count the new screen in its depth(), since some factories read their position from it while they
// run.
QObject *ScreenRegistry::createViewModel(const QString &screen, Navigator *navigator, const QVariant &data) const
{
    const auto found = m_screens.constFind(screen);
    // The test for the end comes first, and || stops there, so the entry is not read through an
    // end iterator.
    return found == m_screens.cend() || !found->make ? nullptr : found->make(navigator, data);
}
