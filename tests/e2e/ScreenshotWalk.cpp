// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

// Walks the app through every screen there is and photographs each one for
// people to look at (docs/screenshots): every screen on a phone, the main
// ones on a tablet held either way, each in the light and the dark theme. Run
// by tools/screenshots under an X server, which draws Material's raised
// surfaces that offscreen leaves blank.
#include "CheckoutSeed.h"
#include "E2ePaths.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

namespace {
// A screen is photographed once it stops changing: its transitions have
// ended and the splash has gone.
bool photograph(E2eSession &app, const QString &file)
{
    QTemporaryDir scratch;
    QImage previous;
    for (int attempt = 0; attempt < 60; ++attempt) {
        const QString shot = scratch.filePath(QStringLiteral("%1.png").arg(attempt));
        if (!app.screenshot(shot))
            return false;
        const QImage image(shot);
        if (!previous.isNull() && image == previous)
            break;
        previous = image;
        QTest::qWait(150);
    }
    if (previous.isNull() || !previous.save(file))
        return false;
    std::printf("%s\n", qPrintable(file));
    return true;
}

bool photographAs(E2eSession &app, const QString &folder, const char *name)
{
    return photograph(app, folder + QStringLiteral("/%1.png").arg(QLatin1String(name)));
}

// From the dates: a bookable date, the party (as the step starts it) and
// the booking form, then back to the dates. A month without a bookable date
// shows nothing more.
bool walkBooking(E2eSession &app, const QString &folder)
{
    const auto shot = [&](const char *name) { return photographAs(app, folder, name); };
    const int row = Read::dateRowReading(app, QStringLiteral("Book"));
    if (row < 0)
        return true;
    return Steps::chooseDate(app, row) && shot("booking-passengers")
        && Steps::continueToBookingForm(app, Tabs::search) && app.waitForGone(Paths::screen(Screens::party))
        && shot("booking-form") && Steps::goBack(app, Tabs::search, Screens::bookingForm, Screens::party)
        && Steps::goBack(app, Tabs::search, Screens::party, Screens::dates);
}

// On the dates screen, the first date that can only be asked for: its
// callout and the request e-mail form, then back to the dates. Answers
// whether such a date was there; nothing on the way may fail.
bool photographRequest(E2eSession &app, const QString &folder, bool &found)
{
    const auto shot = [&](const char *name) { return photographAs(app, folder, name); };
    // "Req" also marks dates confirmed later; only those still to be asked for open the callout.
    for (int row = Read::dateRowReading(app, QStringLiteral("Req")); row >= 0;
         row = Read::dateRowReading(app, QStringLiteral("Req"), row + 1)) {
        if (!app.click(Paths::dateButton(row)) || !Steps::waitUntilIdle(app))
            return false;
        if (Read::topPopUp(app).value(QStringLiteral("type")).toString() != u"ActCallout") {
            if (!app.waitForScreen(Tabs::search, Screens::party)
                || !Steps::goBack(app, Tabs::search, Screens::party, Screens::dates))
                return false;
            continue;
        }
        found = true;
        return app.waitForVisible(QStringLiteral("//actCallout//btnEmail")) && shot("booking-callout")
            && app.click(QStringLiteral("//actCallout//btnEmail"))
            && app.waitForVisible(QStringLiteral("//formEmailContent//btnSend")) && shot("booking-email")
            && app.click(QStringLiteral("//formEmailContent//btnCancel"))
            && app.waitForGone(QStringLiteral("//formEmailContent")) && Steps::pressBack(app)
            && app.waitForGone(QStringLiteral("//actCallout"));
    }
    return true;
}

// A plain search of Bali, on a form reset first, and the first of its
// tours whose month has a date on request; back on the form.
bool walkRequest(E2eSession &app, const QString &folder)
{
    if (!Steps::openSearchTab(app) || !app.click(QStringLiteral("//SearchView//btnReset"))
        || !Steps::searchFor(app, QStringLiteral("Indonesia"), QStringLiteral("Bali")))
        return false;
    // The search may list only a few tours, with no date to ask for in
    // their first month: the month after is looked at too.
    bool found = false;
    for (int result = 1; result <= 6 && !found && app.query(Paths::result(result)).value(QStringLiteral("found")).toBool();
         ++result) {
        if (!Steps::openResult(app, result) || !Steps::openDates(app) || !app.waitForVisible(Paths::dateRows)
            || !photographRequest(app, folder, found))
            return false;
        if (!found
            && (!app.click(QStringLiteral("//BookingStep2View//btnNextMonth")) || !Steps::waitUntilIdle(app)
                || !app.waitForVisible(Paths::dateRows) || !photographRequest(app, folder, found)))
            return false;
        if (!Steps::backToResultsFromDates(app))
            return false;
    }
    return found && Steps::goBack(app, Tabs::search, Screens::results, Screens::searchForm);
}

// A tour of the results: its detail, its photo gallery, its dates and the
// booking steps, then back to the results.
bool walkTour(E2eSession &app, const QString &folder)
{
    const auto shot = [&](const char *name) { return photographAs(app, folder, name); };
    return Steps::openResult(app, 1) && app.waitForVisible(Paths::tourPhotos) && shot("tour-detail")
        && Steps::openGallery(app) && shot("gallery") && Steps::closeGalleryWithBack(app) && Steps::openDates(app)
        && shot("availability") && walkBooking(app, folder) && Steps::backToResultsFromDates(app);
}

// The search form with each of its pickers, filled in, and its results.
bool walkSearch(E2eSession &app, const QString &folder)
{
    const auto shot = [&](const char *name) { return photographAs(app, folder, name); };
    return Steps::openSearchTab(app) && Steps::openDestinationPicker(app) && app.waitForVisible(Paths::pickerRows)
        && Steps::waitUntilIdle(app) && shot("picker-country") && Steps::chooseCountry(app, QStringLiteral("Indonesia"))
        && app.waitForVisible(Paths::picker + QStringLiteral("//btnBack")) && shot("picker-state")
        && Steps::chooseRegion(app, QStringLiteral("Bali")) && app.click(Paths::activityBox)
        && Steps::waitUntilIdle(app) && app.waitForVisible(Paths::pickerRows) && shot("picker-activity")
        && Steps::pickAndWaitUntilClosed(app, QStringLiteral("ALL")) && Steps::openPeriodPopUp(app)
        && shot("date-range") && Steps::openPeriodPresets(app) && shot("picker-presets")
        && Steps::pickAndWaitUntilClosed(app, QStringLiteral("Next 3 Days"), Paths::presetPicker)
        && Steps::openStartDateStepper(app) && shot("date-stepper") && app.click(Paths::dateStepperOk)
        && app.waitForGone(Paths::dateStepper) && Steps::selectPeriod(app) && app.click(Paths::tourTypeBox)
        && app.waitForVisible(Paths::pickerRows) && shot("picker-type")
        && Steps::pickAndWaitUntilClosed(app, QStringLiteral("Day Tours"))
        && app.type(Paths::searchTextBox, QStringLiteral("temple")) && shot("search-form") && Steps::runSearch(app)
        && shot("search-results") && walkTour(app, folder)
        && Steps::goBack(app, Tabs::search, Screens::results, Screens::searchForm);
}

// The seeded cart's checkout: both forms filled in, the terms page, the
// confirmation.
bool walkCheckout(E2eSession &app, const QString &folder)
{
    const auto shot = [&](const char *name) { return photographAs(app, folder, name); };
    const Card &card = Travellers::annsCard;
    return Steps::startCheckout(app) && Steps::fillInGuest(app, Travellers::ann) && shot("guest-form")
        && Steps::continueToPayment(app) && app.type(Paths::cardNumberField, card.number)
        && Steps::chooseExpiryAYearAhead(app) && Steps::fillInCardHolder(app, card) && app.click(Paths::agreeBox)
        && Steps::scroll(app, QStringLiteral("//PaymentView//form"), QStringLiteral("start"))
               .value(QStringLiteral("ok"))
               .toBool()
        && shot("payment") && app.click(Paths::termsButton) && app.waitForVisible(Paths::termsPopUp)
        && (QTest::qWait(2500), shot("terms")) && Steps::closeTerms(app) && Steps::submitPayment(app)
        && shot("payment-question") && Steps::confirmPayment(app) && shot("confirmation")
        && Steps::finishCheckout(app);
}

// The first cart item's change button: its dates in edit mode, with the
// continue button under the list; closed again without a change.
bool walkEdit(E2eSession &app, const QString &folder)
{
    return Steps::openCart(app) && Steps::changeCartItem(app, 0) && app.waitForVisible(Paths::continueButton)
        && photographAs(app, folder, "booking-dates-edit")
        && app.click(Paths::actionButtonOf(Screens::dates)) && app.waitForScreen(Tabs::cart, Screens::cart);
}

// Two tours of a new search saved on the wishlist; back on the search form.
bool saveTwoTours(E2eSession &app)
{
    const auto saveResult = [&app](int row) {
        return Steps::openResult(app, row) && Steps::saveTourToWishlist(app)
            && Steps::goBack(app, Tabs::search, Screens::tour, Screens::results);
    };
    return Steps::openSearchTab(app) && Steps::runSearch(app) && saveResult(1) && saveResult(2)
        && Steps::goBack(app, Tabs::search, Screens::results, Screens::searchForm);
}

// The More tab: both pickers, the contact screen, and the wishlist empty and
// then with two saved tours; back on the More screen.
bool walkMore(E2eSession &app, const QString &folder)
{
    const auto shot = [&](const char *name) { return photographAs(app, folder, name); };
    return Steps::openMoreTab(app) && Steps::openCurrencyPicker(app) && shot("picker-currency")
        && Steps::cancelPicker(app) && Steps::openLanguagePicker(app) && shot("picker-language")
        && Steps::cancelPicker(app) && Steps::openContact(app) && shot("contact")
        && Steps::goBack(app, Tabs::more, Screens::contact, Screens::more) && Steps::openWishlist(app)
        && shot("wishlist-empty") && Steps::goBack(app, Tabs::more, Screens::wishlist, Screens::more)
        && saveTwoTours(app) && Steps::openMoreTab(app) && Steps::openWishlist(app)
        && app.waitForVisible(Paths::wishlistRow(1)) && shot("wishlist")
        && Steps::goBack(app, Tabs::more, Screens::wishlist, Screens::more);
}

// The booking look-up before any booking was made on this device.
bool walkLookupForm(E2eSession &app, const QString &folder)
{
    return Steps::openBookingLookup(app) && photographAs(app, folder, "booking-lookup")
        && Steps::goBack(app, Tabs::more, Screens::bookingLookup, Screens::more);
}

// After the checkout: the look-up lists the booking, which opens with its two
// tours; its voucher is sent again; a reference the server does not know
// finds nothing.
bool walkLookup(E2eSession &app, const QString &folder)
{
    const auto shot = [&](const char *name) { return photographAs(app, folder, name); };
    return Steps::openBookingLookup(app) && app.waitForVisible(Paths::keptBookings) && shot("booking-lookup-kept")
        && Steps::openKeptBooking(app, 0) && app.waitForVisible(Paths::currentPageDot) && shot("booking-lookup-result")
        && Steps::resendVoucher(app) && shot("booking-resend") && Steps::acknowledgeAlert(app)
        && Steps::goBack(app, Tabs::more, Screens::lookupResult, Screens::bookingLookup)
        && Steps::lookUpBooking(app, QStringLiteral("NO-SUCH-REF"), Travellers::ann.email)
        && app.waitForVisible(Paths::noBookingFound) && shot("booking-lookup-empty")
        && Steps::goBack(app, Tabs::more, Screens::lookupResult, Screens::bookingLookup)
        && Steps::goBack(app, Tabs::more, Screens::bookingLookup, Screens::more);
}

// The review form: empty, its rating picker, the camera a device without one
// refuses, and the form filled in with a photo from the gallery.
bool walkReview(E2eSession &app, const QString &folder)
{
    const auto shot = [&](const char *name) { return photographAs(app, folder, name); };
    QTemporaryDir pictures;
    const QString photo = Photos::write(pictures.path(), QStringLiteral("Tegallalang rice terraces"), QSize(1600, 1200));
    return !photo.isEmpty() && Steps::openPostReview(app) && shot("review") && app.click(Paths::ratingBox)
        && app.waitForVisible(Paths::pickerRows) && shot("review-rating")
        && Steps::pickAndWaitUntilClosed(app, QStringLiteral("5 Star"))
        && app.type(Paths::reviewEmailField, Travellers::ann.email)
        && app.type(Paths::reviewCommentField,
                    QStringLiteral("Our guide knew every farmer by name, and the coffee stop was the best of the trip."))
        && Steps::setPhotoDevice(app, false, true, true) && Steps::choosePhotoSource(app, PhotoSources::camera)
        && app.waitForVisible(Paths::alertOk) && shot("review-camera") && Steps::acknowledgeAlert(app)
        && Steps::choosePhotoSource(app, PhotoSources::gallery) && Steps::answerPicture(app, photo)
        && app.waitForVisible(Paths::photo)
        && Steps::scroll(app, Paths::reviewForm, QStringLiteral("end")).value(QStringLiteral("ok")).toBool()
        && shot("review-photo") && Steps::goBack(app, Tabs::more, Screens::postReview, Screens::more);
}

bool fail(E2eSession &app, const char *what)
{
    std::fprintf(stderr, "screenshots: %s\n%s\n", what, qPrintable(app.appOutput()));
    return false;
}

// The alert of a near-me search, photographed, then answered.
bool photographAlert(E2eSession &app, const QString &folder, const char *name)
{
    return app.waitForVisible(Paths::alertOk) && Steps::waitUntilIdle(app) && photographAs(app, folder, name)
        && Steps::acknowledgeAlert(app);
}

// The near-me list when its region has no tours.
bool walkNearMeEmpty(E2eSession &app, const QString &folder)
{
    app.server().overrideEndpoint(QStringLiteral("nearme.ashx"), {200, R"({"record":0,"item":10,"page":1,"data":[]})"});
    const bool walked = Steps::openNearMe(app) && app.click(Paths::refreshButton) && Steps::waitUntilIdle(app)
        && app.waitForVisible(Paths::nearMeNoData) && photographAs(app, folder, "nearme-empty");
    app.server().resetOverrides();
    return walked;
}

// A device that cannot tell where it is, in an app of its own: a search
// with no fix times out; a place the geocoding cannot name; location off;
// no position sensing at all.
bool walkNearMeAlerts(const QString &folder, const QStringList &look)
{
    E2eSession app;
    E2eSession::Options options;
    options.platform.clear();
    options.arguments = look;
    if (!app.start(options))
        return fail(app, qPrintable(app.error()));
    const QByteArray unnamed = R"({"status":"OK","results":[{"formatted_address":"Somewhere","address_components":[)"
                               R"({"long_name":"Somewhere","types":["locality","political"]}]}]})";
    const bool walked = app.click(Paths::tabButton(Tabs::nearMe)) && app.waitForScreen(Tabs::nearMe, Screens::nearMe)
        && Steps::advanceDeviceClock(app, 25000) && photographAlert(app, folder, "nearme-timeout")
        && (app.server().overrideEndpoint(QStringLiteral("/maps/api/geocode/json"), {200, unnamed}), true)
        && Steps::placeDevice(app, Places::ubud) && app.click(Paths::refreshButton)
        && photographAlert(app, folder, "nearme-not-detected") && Steps::setGeolocation(app, QStringLiteral("denied"))
        && app.click(Paths::refreshButton) && photographAlert(app, folder, "nearme-disabled")
        && Steps::setGeolocation(app, QStringLiteral("unsupported")) && Steps::openNearMe(app)
        && app.click(Paths::refreshButton) && photographAlert(app, folder, "nearme-unsupported");
    return (walked || fail(app, "the near-me alerts")) && (app.quit() || fail(app, "the orderly end"));
}

// A translation as the walk reads it: the language's name in the server's
// list, the code the pictures are named with, a word its tour texts hold and
// the caption of a bookable date.
struct Translation
{
    const char *language;
    const char *code;
    const char *keyword;
    const char *bookCaption;
};

// In an app of its own with the seeded cart, the language chosen on the More
// screen: the cart, the search form filled in, a booking form and both
// checkout forms, as NAME.CODE.png, to see that the translated texts fit.
bool walkTranslation(const QString &folder, const QStringList &look, const Translation &translation)
{
    E2eSession app;
    E2eSession::Options options;
    options.platform.clear();
    options.arguments = look;
    options.prepare = [&app](const QString &dataHome) {
        CheckoutSeed::addCart(dataHome, app.server().baseUrl().toString(), 2);
    };
    if (!app.start(options))
        return fail(app, qPrintable(app.error()));
    const auto shot = [&](const char *name) {
        return photograph(app, folder + QStringLiteral("/%1.%2.png").arg(QLatin1String(name),
                                                                           QLatin1String(translation.code)));
    };
    const bool walked = Steps::openMoreTab(app) && Steps::openLanguagePicker(app)
        && Steps::pickAndWaitUntilClosed(app, QString::fromUtf8(translation.language)) && shot("more")
        && Steps::openCart(app) && shot("cart") && Steps::openSearchTab(app)
        && Steps::chooseDestination(app, QStringLiteral("Indonesia"), QStringLiteral("Bali"))
        && app.type(Paths::searchTextBox, QString::fromUtf8(translation.keyword)) && shot("search-form")
        && Steps::runSearch(app) && Steps::openResult(app, 1) && Steps::openDates(app, Tabs::search);
    const int bookable = walked ? Read::dateRowReading(app, QString::fromUtf8(translation.bookCaption)) : -1;
    const bool booked = bookable >= 0 && Steps::chooseDate(app, bookable, Tabs::search)
        && Steps::continueToBookingForm(app, Tabs::search) && app.waitForGone(Paths::screen(Screens::party))
        && shot("booking-form") && Steps::startCheckout(app) && Steps::fillInGuest(app, Travellers::ann)
        && shot("guest-form") && Steps::continueToPayment(app) && shot("payment");
    return (booked || fail(app, translation.code)) && (app.quit() || fail(app, "the orderly end"));
}

// One set of pictures: a device's window size in a theme, with every screen
// or only the main ones.
struct PictureSet
{
    const char *folder;
    QSize window;
    const char *theme;
    bool everyScreen;
};

constexpr QSize PHONE{400, 760};
constexpr QSize TABLET_LANDSCAPE{1280, 800};
constexpr QSize TABLET_PORTRAIT{800, 1280};

const PictureSet SETS[] = {
    {"phone/light", PHONE, "light", true},
    {"phone/dark", PHONE, "dark", true},
    {"tablet-landscape/light", TABLET_LANDSCAPE, "light", false},
    {"tablet-landscape/dark", TABLET_LANDSCAPE, "dark", false},
    {"tablet-portrait/light", TABLET_PORTRAIT, "light", false},
    {"tablet-portrait/dark", TABLET_PORTRAIT, "dark", false},
};

// The tablet's main screens: the first screen of each tab, a search's
// results and a tour.
bool walkMainScreens(E2eSession &app, const QString &folder)
{
    const auto shot = [&](const char *name) { return photographAs(app, folder, name); };
    return Steps::openSearchTab(app) && Steps::chooseDestination(app, QStringLiteral("Indonesia"), QStringLiteral("Bali"))
        && Steps::runSearch(app) && shot("search-results") && Steps::openResult(app, 1)
        && app.waitForVisible(Paths::tourPhotos) && shot("tour-detail");
}

bool walk(E2eSession &app, const QString &folder, const PictureSet &set)
{
    // The window's size as the X server's first window takes it, and the theme as the traveller sets it.
    const QStringList look{QStringLiteral("-qwindowgeometry"),
                           QStringLiteral("%1x%2").arg(set.window.width()).arg(set.window.height()),
                           QStringLiteral("--theme"), QString::fromLatin1(set.theme)};
    E2eSession::Options options;
    options.platform.clear(); // the X server's, from the caller
    options.arguments = look;
    // A cart of two, so the cart and the checkout have something to show.
    options.prepare = [&app](const QString &dataHome) {
        CheckoutSeed::addCart(dataHome, app.server().baseUrl().toString(), 2);
    };
    if (!app.start(options))
        return fail(app, qPrintable(app.error()));
    // Near me finds a position at once: the centre of Ubud, Bali.
    if (!Steps::placeDevice(app, Places::ubud))
        return fail(app, "the device's position");

    if (!app.waitForScreen(Tabs::news, Screens::news) || !photographAs(app, folder, "news"))
        return fail(app, "the News screen");

    const struct
    {
        int tab;
        const char *file;
    } tabs[] = {{Tabs::nearMe, "nearme"}, {Tabs::search, "search"}, {Tabs::cart, "cart"}, {Tabs::more, "more"}};
    for (const auto &tab : tabs) {
        const QString &screen = Screens::firstOfEachTab.at(tab.tab);
        if (!app.click(Paths::tabButton(tab.tab)) || !app.waitForScreen(tab.tab, screen)
            || !Steps::waitUntilIdle(app) || !photographAs(app, folder, tab.file))
            return fail(app, qPrintable(screen));
    }

    if (!set.everyScreen) {
        return (walkMainScreens(app, folder) || fail(app, "the results and a tour"))
            && (app.quit() || fail(app, "the orderly end"));
    }

    if (!walkLookupForm(app, folder))
        return fail(app, "the booking look-up");

    if (!walkSearch(app, folder))
        return fail(app, "the search form and its pickers");

    if (!walkRequest(app, folder))
        return fail(app, "a date on request");

    if (!walkEdit(app, folder))
        return fail(app, "a cart item's change");

    if (!walkCheckout(app, folder))
        return fail(app, "the checkout");

    if (!walkMore(app, folder))
        return fail(app, "the More tab");

    if (!walkLookup(app, folder))
        return fail(app, "the booking look-up and the voucher");

    if (!walkReview(app, folder))
        return fail(app, "the review form");

    if (!walkNearMeEmpty(app, folder))
        return fail(app, "the near-me list without tours");

    if (!app.click(Paths::homeButton) || !app.waitForScreen(Tabs::news, Screens::news) || !Steps::pressBack(app)
        || !app.waitForVisible(Paths::alertCancel) || !photographAs(app, folder, "exit-confirmation")
        || !app.click(Paths::alertCancel))
        return fail(app, "the exit confirmation");

    if (!(app.quit() || fail(app, "the orderly end")) || !walkNearMeAlerts(folder, look))
        return false;
    // The translations on the phone, in the light theme: where their length matters most.
    if (set.window != PHONE || qstrcmp(set.theme, "light") != 0)
        return true;
    for (const Translation &translation :
         {Translation{"Bahasa Indonesia", "id", "candi", "Pesan"}, Translation{"Deutsch", "de", "Tempel", "Buchen"}}) {
        if (!walkTranslation(folder, look, translation))
            return false;
    }
    return true;
}
}

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [SET...]\nsets:", qPrintable(arguments.value(0)));
        for (const PictureSet &set : SETS)
            std::fprintf(stderr, " %s", set.folder);
        std::fprintf(stderr, " (default: all)\n");
        return 2;
    }
    const QDir root(QDir(arguments.at(1)).absolutePath());
    const QStringList chosen = arguments.mid(2);
    for (const PictureSet &set : SETS) {
        const QString name = QString::fromLatin1(set.folder);
        if (!chosen.isEmpty() && !chosen.contains(name))
            continue;
        const QString folder = root.filePath(name);
        QDir().mkpath(folder);
        E2eSession app;
        if (!walk(app, folder, set))
            return 1;
    }
    return 0;
}
