// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "E2ePaths.h"

#include "PictureRenderer.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace Paths {
QString screen(const QString &name)
{
    return u"//"_s + name;
}

// Appends to whatever it is given, so the argument has to be a complete path already: "//tab1"
// becomes "//tab1//txt".
QString textIn(const QString &path)
{
    return path + u"//txt"_s;
}

QString tabButton(int tab)
{
    return u"//tab%1"_s.arg(tab);
}

// The call is written Paths::screen because the parameter of the same name hides the function
// inside the body; a plain screen(screen) would not compile. The two functions below do the same.
QString homeButtonOf(const QString &screen)
{
    return Paths::screen(screen) + u"//btnHome"_s;
}

QString backButtonOf(const QString &screen)
{
    return Paths::screen(screen) + u"//btnNavBack"_s;
}

QString actionButtonOf(const QString &screen)
{
    return Paths::screen(screen) + u"//btnNavAction"_s;
}

// Takes the picker's whole path, not its bare name, and a row counted from zero as
// Read::pickerRowOf() returns it: "//list" and 2 give "//list//row[2]".
QString rowOf(const QString &picker, int row)
{
    return picker + u"//row[%1]"_s.arg(row);
}

QString result(int row)
{
    return u"//SearchResult//row[%1]"_s.arg(row);
}

QString date(int row)
{
    return u"//dateList//row[%1]"_s.arg(row);
}

QString dateButton(int row)
{
    return date(row) + u"//btnAction"_s;
}

// The number is part of the item's name here, not an index in brackets: child 2 gives
// "//contBox//age2//btnAge".
QString childAgeButton(int child)
{
    return u"//contBox//age%1//btnAge"_s.arg(child);
}

QString cartItemChangeButton(int row)
{
    // The change button carries the name the wishlist's button has.
    return u"//ShoppingCartView//row[%1]//btnWishlist"_s.arg(row);
}

QString nearMeTour(int row)
{
    return u"//NearMeView//row[%1]"_s.arg(row);
}

QString wishlistRow(int row)
{
    return u"//WishlistView//row[%1]"_s.arg(row);
}

QString wishlistBookButton(int row)
{
    return wishlistRow(row) + u"//btnBook"_s;
}

QString wishlistRemoveButton(int row)
{
    return wishlistRow(row) + u"//btnDelete"_s;
}

QString keptBooking(int row)
{
    return u"//CheckBookingView//myBookings//row[%1]"_s.arg(row);
}

QString keptBookingRemoveButton(int row)
{
    return keptBooking(row) + u"//btnRemove"_s;
}

QString lookupEntry(int row)
{
    return u"//ConfirmationBookingView//pagedList//row[%1]"_s.arg(row);
}
} // namespace Paths

namespace Photos {
// Returns the path of the JPEG written, or a null string when nothing was rendered, the file would
// not open or fewer bytes were taken than the picture has. The folder must exist already, as
// opening a file does not create one.
QString write(const QString &folder, const QString &name, const QSize &size)
{
    PictureRenderer renderer;
    // The third value is drawn from the name alone, cut to 32 bits, so one name hands the renderer
    // the same value each time within a run.
    const QByteArray jpeg = renderer.render({name, u"Wayfinch traveller's photo"_s, quint32(qHash(name)), size});
    const QString path = QDir(folder).filePath(name + u".jpg"_s);
    QFile file(path);
    // The empty picture is tested first, so that a failed rendering leaves no file behind. Opening
    // for writing truncates, so a second photo of the same name replaces the first.
    if (jpeg.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size())
        return {};
    // The file closes as it goes out of scope, which flushes its buffer before the caller can use
    // the path.
    return path;
}
} // namespace Photos

namespace Read {
QJsonArray popUps(E2eSession &app)
{
    return app.state().value(u"popups"_s).toArray();
}

// The last entry counts as the top one. With nothing open the result is an empty object, from
// which callers read empty rows and an empty mode instead of having to test for it.
QJsonObject topPopUp(E2eSession &app)
{
    const QJsonArray open = popUps(app);
    return open.isEmpty() ? QJsonObject() : open.last().toObject();
}

// The match is exact, case included, and the first of two equal rows wins. The answer is -1 when
// no pop-up is open, when the top one has no rows and when none matches, so Steps::pick() can
// simply ask again.
int pickerRowOf(E2eSession &app, const QString &text)
{
    const QJsonArray rows = topPopUp(app).value(u"rows"_s).toArray();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).toString() == text)
            return i;
    }
    return -1;
}

// An item that is missing and one whose text is empty both read as an empty string; a test that
// must tell them apart has to look at "found".
QString text(E2eSession &app, const QString &path)
{
    return app.query(path).value(u"text"_s).toString();
}

QJsonArray stackOf(E2eSession &app, int tab)
{
    // The tab is an index into the "stacks" array; one past its end gives an undefined value and
    // so an empty array, not a fault.
    return app.state().value(u"stacks"_s).toArray().at(tab).toArray();
}

// Finds the first date row at or after `from` whose button reads the caption. With the captions
// Full, Book, Book, a search for Book gives 1 from row 0, 2 from row 2, and -1 from row 3. To find
// the next match, pass the last one plus one.
int dateRowReading(E2eSession &app, const QString &caption, int from)
{
    // Rows 0 to 7 are the ones looked at; a `from` of 8 or more gives -1 without a query.
    for (int i = from; i < 8; ++i) {
        const QJsonObject button = app.query(Paths::dateButton(i));
        // A missing button is taken as the end of the list, so the screen must have finished
        // loading before this is called: a row not there yet ends the search at once, with no
        // retry.
        if (!button.value(u"found"_s).toBool())
            return -1;
        if (button.value(u"text"_s).toString() == caption)
            return i;
    }
    return -1;
}

// The numbers come from the demo server's request log, in the log's order, and so show what was
// really sent. A booking sent twice is listed twice.
QStringList bookingNumbersSent(E2eSession &app)
{
    QStringList numbers;
    // The number is the second field of the "dt" value, split at the bars. Decoding goes first, so
    // that an encoded bar separates too: "dt=x%7CB12%7Cy" gives "B12".
    for (const QString &save : app.server().requestLog().filter(u"act=save"_s))
        numbers << QUrlQuery(QUrl(save).query()).queryItemValue(u"dt"_s, QUrl::FullyDecoded).section(u'|', 1, 1);
    return numbers;
}

// The command without a setting beside it; the steps that change the device send the same command
// with the field to change.
QJsonObject device(E2eSession &app)
{
    return app.send({{u"cmd"_s, u"device"_s}});
}

QSize photoSize(E2eSession &app)
{
    // A photo that is not drawn gives a default QSize, -1 by -1, which is invalid and so differs
    // from a photo whose source reads 0 by 0.
    if (!app.query(Paths::photo).value(u"found"_s).toBool())
        return {};
    return {app.property(Paths::photo, u"sourceWidth"_s).toInt(), app.property(Paths::photo, u"sourceHeight"_s).toInt()};
}
} // namespace Read

namespace Steps {
bool waitUntilIdle(E2eSession &app)
{
    // Idle is an explicit JSON null. A state without the field reads as undefined, which isNull()
    // does not accept, so an incomplete answer is not mistaken for idle.
    return app.waitFor([&app] { return app.state().value(u"busy"_s).isNull(); });
}

// Sends the key and waits for nothing, so the caller adds the wait that fits, as
// closeGalleryWithBack() does.
bool pressBack(E2eSession &app)
{
    return app.key(u"back"_s);
}

// The row is looked up in the topmost pop-up but clicked under `picker`, so the two must be the
// same pop-up. It returns right after the click, since a picker may stay open for a further
// choice.
bool pick(E2eSession &app, const QString &text, const QString &picker)
{
    int row = -1;
    // The result of the wait can be dropped: `row` is set anew on each try and is still -1 if the
    // text never turned up.
    app.waitFor([&] {
        row = Read::pickerRowOf(app, text);
        return row >= 0;
    });
    return row >= 0 && app.click(Paths::rowOf(picker, row));
}

bool pickAndWaitUntilClosed(E2eSession &app, const QString &text, const QString &picker)
{
    return pick(app, text, picker) && app.waitForGone(picker);
}

QJsonObject scroll(E2eSession &app, const QString &path, const QJsonValue &to)
{
    return app.send({{u"cmd"_s, u"scroll"_s}, {u"path"_s, path}, {u"to"_s, to}});
}

bool acknowledgeAlert(E2eSession &app)
{
    return app.click(Paths::alertOk) && app.waitForGone(Paths::alert);
}

// The target being the active screen is not enough, as the one left may still be sliding out; the
// step ends when `from` is gone too, so that the next click meets a settled screen.
bool goBack(E2eSession &app, int tab, const QString &from, const QString &to)
{
    return app.click(Paths::backButtonOf(from)) && app.waitForScreen(tab, to)
        && app.waitForGone(Paths::screen(from));
}

bool openSearchTab(E2eSession &app)
{
    return app.click(Paths::tabButton(Tabs::search)) && app.waitForScreen(Tabs::search, Screens::searchForm);
}

bool openDestinationPicker(E2eSession &app)
{
    return app.click(Paths::destinationBox) && app.waitForVisible(Paths::picker);
}

// Uses pick() and not pickAndWaitUntilClosed(), because the same picker stays open to offer the
// regions; chooseRegion() is the step that closes it.
bool chooseCountry(E2eSession &app, const QString &country)
{
    // The picker turns to the country's regions once their answer is in: it
    // gains its back and select buttons.
    return pick(app, country) && waitUntilIdle(app) && app.waitFor([&app] {
               return Read::topPopUp(app).value(u"mode"_s).toString() == u"twobutton"_s;
           });
}

bool chooseRegion(E2eSession &app, const QString &region)
{
    return pickAndWaitUntilClosed(app, region);
}

bool chooseDestination(E2eSession &app, const QString &country, const QString &region)
{
    // The chain stops at the first step that fails: with a country that is not listed, no region
    // is tried and the whole gives false. The other steps joined this way behave alike.
    return openDestinationPicker(app) && chooseCountry(app, country) && chooseRegion(app, region);
}

bool openPeriodPopUp(E2eSession &app)
{
    return app.click(Paths::periodBox) && app.waitForVisible(Paths::periodPopUp);
}

bool openPeriodPresets(E2eSession &app)
{
    return app.click(Paths::presetBox) && app.waitForVisible(Paths::presetPicker);
}

bool openStartDateStepper(E2eSession &app)
{
    return app.click(Paths::startDateBox) && app.waitForVisible(Paths::dateStepper);
}

bool selectPeriod(E2eSession &app)
{
    return app.click(Paths::periodSelectButton) && app.waitForGone(Paths::periodPopUp);
}

bool runSearch(E2eSession &app)
{
    // The push has ended once the form beneath is covered.
    return app.click(Paths::searchButton) && app.waitForScreen(Tabs::search, Screens::results)
        && app.waitForGone(Paths::screen(Screens::searchForm)) && waitUntilIdle(app);
}

bool searchFor(E2eSession &app, const QString &country, const QString &region)
{
    return openSearchTab(app) && chooseDestination(app, country, region) && runSearch(app);
}

// Needs the results on top of the Search tab. The row is waited for before it is clicked, and the
// step ends only when the tour has covered the results and its loading is over.
bool openResult(E2eSession &app, int row)
{
    return app.waitForVisible(Paths::result(row)) && app.click(Paths::result(row))
        && app.waitForScreen(Tabs::search, Screens::tour) && app.waitForGone(Paths::screen(Screens::results))
        && waitUntilIdle(app);
}

bool openGallery(E2eSession &app)
{
    return app.waitForVisible(Paths::tourPhotos) && app.click(Paths::tourPhotos)
        && app.waitForVisible(Paths::galleryPhotos);
}

bool closeGalleryWithBack(E2eSession &app)
{
    return pressBack(app) && app.waitForGone(Paths::gallery);
}

bool placeDevice(E2eSession &app, const Place &place, double accuracyMetres)
{
    const QJsonObject fix{{u"lat"_s, place.latitude}, {u"lon"_s, place.longitude}, {u"accuracy"_s, accuracyMetres}};
    return app.send({{u"cmd"_s, u"device"_s}, {u"position"_s, fix}}).value(u"ok"_s).toBool();
}

bool takeDeviceFixAway(E2eSession &app)
{
    // The null is sent outright; leaving the field out would make this the plain command of
    // Read::device(), which carries no change.
    return app.send({{u"cmd"_s, u"device"_s}, {u"position"_s, QJsonValue::Null}}).value(u"ok"_s).toBool();
}

bool setGeolocation(E2eSession &app, const QString &geo)
{
    return app.send({{u"cmd"_s, u"device"_s}, {u"geo"_s, geo}}).value(u"ok"_s).toBool();
}

bool advanceDeviceClock(E2eSession &app, int ms)
{
    return app.send({{u"cmd"_s, u"device"_s}, {u"advanceMs"_s, ms}}).value(u"ok"_s).toBool();
}

bool openNearMe(E2eSession &app)
{
    return app.click(Paths::tabButton(Tabs::nearMe)) && app.waitForScreen(Tabs::nearMe, Screens::nearMe)
        && waitUntilIdle(app);
}

bool openNearMeTour(E2eSession &app, int row)
{
    return app.waitForVisible(Paths::nearMeTour(row)) && app.click(Paths::nearMeTour(row))
        && app.waitForScreen(Tabs::nearMe, Screens::tour) && app.waitForGone(Paths::screen(Screens::nearMe))
        && waitUntilIdle(app);
}

// The tour screen can stand on the Search tab or the Near Me tab, so the caller names the tab
// whose stack is to show the dates.
bool openDates(E2eSession &app, int tab)
{
    return app.click(Paths::bookButton) && app.waitForScreen(tab, Screens::dates)
        && app.waitForGone(Paths::screen(Screens::tour)) && waitUntilIdle(app);
}

bool backToResultsFromDates(E2eSession &app)
{
    return goBack(app, Tabs::search, Screens::dates, Screens::tour)
        && goBack(app, Tabs::search, Screens::tour, Screens::results);
}

bool chooseDate(E2eSession &app, int row, int tab)
{
    // Idle is awaited before the party screen here, the other way round from openDates(), so the
    // wait for the screen starts once the work set off by the tap is over.
    return app.click(Paths::date(row)) && waitUntilIdle(app) && app.waitForScreen(tab, Screens::party)
        && app.waitForGone(Paths::screen(Screens::dates));
}

// `child` is the number the new child will get. The number of a child already shown would satisfy
// the wait at once and prove nothing.
bool addChild(E2eSession &app, int child)
{
    return app.click(Paths::addChildButton) && app.waitForVisible(Paths::childAgeButton(child));
}

bool openAgePicker(E2eSession &app, int child)
{
    return app.click(Paths::childAgeButton(child)) && app.waitForVisible(Paths::pickerRows);
}

bool continueToBookingForm(E2eSession &app, int tab)
{
    return app.click(Paths::nextButton) && waitUntilIdle(app) && app.waitForScreen(tab, Screens::bookingForm);
}

// Takes the first place offered, whatever its text, so the letters must narrow the list far enough
// for the test's purpose.
bool choosePickup(E2eSession &app, const QString &letters)
{
    return app.type(Paths::pickupField, letters) && waitUntilIdle(app) && app.waitForVisible(Paths::pickerRows)
        && app.click(Paths::rowOf(Paths::picker, 0)) && app.waitForGone(Paths::picker);
}

// Goes from an open tour to a booking form with its pickup chosen. It takes the first date that
// reads Book: if rows 0 and 1 read otherwise and row 2 reads Book, row 2 is tapped. It fails when
// none of the first eight does, or when no pickup answers to "kut".
bool reachBookingForm(E2eSession &app, int tab)
{
    if (!openDates(app, tab))
        return false;
    const int bookable = Read::dateRowReading(app, u"Book"_s);
    return bookable >= 0 && chooseDate(app, bookable, tab) && continueToBookingForm(app, tab)
        && choosePickup(app, u"kut"_s);
}

bool bookNow(E2eSession &app, int tab)
{
    return app.click(Paths::bookNowButton) && app.waitForScreen(tab, Screens::guestForm) && waitUntilIdle(app);
}

bool openCart(E2eSession &app)
{
    return app.click(Paths::tabButton(Tabs::cart)) && app.waitForScreen(Tabs::cart, Screens::cart)
        && app.waitForVisible(Paths::cartRows) && waitUntilIdle(app);
}

// The dates open on the Cart tab, so the steps that follow must be given that tab.
bool changeCartItem(E2eSession &app, int row)
{
    return app.click(Paths::cartItemChangeButton(row)) && waitUntilIdle(app)
        && app.waitForScreen(Tabs::cart, Screens::dates);
}

bool startCheckout(E2eSession &app)
{
    return openCart(app) && app.click(Paths::actionButtonOf(Screens::cart))
        && app.waitForScreen(Tabs::cart, Screens::guestForm);
}

bool fillInGuest(E2eSession &app, const Guest &guest)
{
    return app.type(Paths::firstNameField, guest.firstName) && app.type(Paths::lastNameField, guest.lastName)
        && app.type(Paths::mobileField, guest.mobile) && app.type(Paths::emailField, guest.email);
}

bool continueToPayment(E2eSession &app, int tab)
{
    return app.click(Paths::actionButtonOf(Screens::guestForm)) && app.waitForScreen(tab, Screens::payment);
}

// Presses year-up once, so the expiry is counted from the date the stepper opens on.
bool chooseExpiryAYearAhead(E2eSession &app)
{
    return app.click(Paths::expiryField) && app.waitForVisible(Paths::dateStepper)
        && app.click(Paths::dateStepperYearUp) && app.click(Paths::dateStepperOk)
        && app.waitForGone(Paths::dateStepper);
}

// Leaves out the card number and the expiry, which checkOutCart() enters before it.
bool fillInCardHolder(E2eSession &app, const Card &card)
{
    return app.type(Paths::securityCodeField, card.securityCode) && app.type(Paths::cardHolderField, card.holder)
        && app.type(Paths::addressField, card.address) && app.type(Paths::cityField, card.city)
        && app.type(Paths::stateField, card.state) && app.type(Paths::zipCodeField, card.zipCode)
        && app.type(Paths::countryField, card.country);
}

bool closeTerms(E2eSession &app)
{
    return app.click(Paths::termsCloseButton) && app.waitForGone(Paths::termsPopUp);
}

// Stops at the question, unanswered. confirmPayment() or answerYesAndWait() goes on from there.
bool submitPayment(E2eSession &app)
{
    return app.click(Paths::submitButton) && app.waitForVisible(Paths::alertYes);
}

bool confirmPayment(E2eSession &app, int tab)
{
    return app.click(Paths::alertYes) && app.waitForScreen(tab, Screens::confirmation) && waitUntilIdle(app);
}

// Unlike confirmPayment(), expects no particular screen afterwards, so it also serves an answer
// that does not lead to the confirmation.
bool answerYesAndWait(E2eSession &app)
{
    return app.click(Paths::alertYes) && app.waitForGone(Paths::alertYes) && waitUntilIdle(app);
}

// Ends on the search form of the Search tab, whichever tab the checkout ran on.
bool finishCheckout(E2eSession &app)
{
    return app.click(Paths::doneButton) && app.waitForScreen(Tabs::search, Screens::searchForm);
}

bool openMoreTab(E2eSession &app)
{
    return app.click(Paths::tabButton(Tabs::more)) && app.waitForScreen(Tabs::more, Screens::more);
}

bool openWishlist(E2eSession &app)
{
    return app.click(Paths::wishlistEntry) && app.waitForScreen(Tabs::more, Screens::wishlist)
        && app.waitForGone(Paths::screen(Screens::more));
}

bool openContact(E2eSession &app)
{
    return app.click(Paths::contactEntry) && app.waitForScreen(Tabs::more, Screens::contact)
        && app.waitForGone(Paths::screen(Screens::more));
}

bool openCurrencyPicker(E2eSession &app)
{
    return app.click(Paths::currencyEntry) && app.waitForVisible(Paths::pickerRows);
}

bool openLanguagePicker(E2eSession &app)
{
    return app.click(Paths::languageEntry) && app.waitForVisible(Paths::pickerRows);
}

bool cancelPicker(E2eSession &app)
{
    return app.click(Paths::pickerCancelButton) && app.waitForGone(Paths::picker);
}

bool saveTourToWishlist(E2eSession &app)
{
    return app.click(Paths::tourWishlistButton) && app.waitForVisible(Paths::alertOk) && acknowledgeAlert(app);
}

// Needs at least one item in the cart. The submit button is polled after the terms are agreed to,
// and tapped only once it reads enabled; a missing button reads as disabled.
bool checkOutCart(E2eSession &app, const Guest &guest, const Card &card)
{
    return startCheckout(app) && fillInGuest(app, guest) && continueToPayment(app)
        && app.type(Paths::cardNumberField, card.number) && chooseExpiryAYearAhead(app)
        && fillInCardHolder(app, card) && app.click(Paths::agreeBox)
        && app.waitFor([&app] { return app.query(Paths::submitButton).value(u"enabled"_s).toBool(); })
        && submitPayment(app) && confirmPayment(app);
}

// Opens a screen by command instead of by taps. The More tab must show its own first screen; with
// another on top, the first wait fails and nothing is pushed.
bool pushOnMore(E2eSession &app, const QString &screen)
{
    if (!app.click(Paths::tabButton(Tabs::more)) || !app.waitForScreen(Tabs::more, Screens::more))
        return false;
    const QJsonObject pushed = app.send({{u"cmd"_s, u"push"_s}, {u"tab"_s, Tabs::more}, {u"screen"_s, screen}});
    // The answer is checked first, so a refused push fails at once instead of after a wait for a
    // screen that will not come.
    return pushed.value(u"ok"_s).toBool() && app.waitForScreen(Tabs::more, screen)
        && app.waitForGone(Paths::screen(Screens::more));
}

bool openBookingLookup(E2eSession &app)
{
    return pushOnMore(app, Screens::bookingLookup);
}

// Kept apart from the typing in lookUpBooking(), so that it can also be run on fields filled in
// some other way.
bool checkBooking(E2eSession &app)
{
    return app.click(Paths::checkBookingButton) && app.waitForScreen(Tabs::more, Screens::lookupResult)
        && app.waitForGone(Paths::screen(Screens::bookingLookup)) && waitUntilIdle(app);
}

bool lookUpBooking(E2eSession &app, const QString &reference, const QString &email)
{
    return app.type(Paths::bookingCodeField, reference) && app.type(Paths::bookingEmailField, email)
        && checkBooking(app);
}

// Needs the lookup screen open, as openBookingLookup() leaves it, and ends on the same result
// screen as checkBooking().
bool openKeptBooking(E2eSession &app, int row)
{
    return app.click(Paths::keptBooking(row)) && app.waitForScreen(Tabs::more, Screens::lookupResult)
        && app.waitForGone(Paths::screen(Screens::bookingLookup)) && waitUntilIdle(app);
}

// Leaves the alert open, so that its text can be read before acknowledgeAlert() closes it.
bool resendVoucher(E2eSession &app)
{
    return app.click(Paths::resendButton) && app.waitForVisible(Paths::alertOk);
}

bool openPostReview(E2eSession &app)
{
    return openMoreTab(app) && app.click(Paths::reviewEntry) && app.waitForScreen(Tabs::more, Screens::postReview)
        && app.waitForGone(Paths::screen(Screens::more));
}

// All three settings go in one command, so each call has to state the two it does not mean to
// change as well.
bool setPhotoDevice(E2eSession &app, bool camera, bool gallery, bool galleryAdd)
{
    return app.send({{u"cmd"_s, u"device"_s}, {u"camera"_s, camera}, {u"gallery"_s, gallery},
                     {u"galleryAdd"_s, galleryAdd}})
        .value(u"ok"_s)
        .toBool();
}

bool choosePhotoSource(E2eSession &app, const QString &source)
{
    return app.click(Paths::photoButton) && app.waitForVisible(Paths::picker)
        && pickAndWaitUntilClosed(app, source);
}

// The value is passed on as it is. Idle is awaited only after the command was accepted, so the
// caller finds the answer already dealt with.
bool answerPicture(E2eSession &app, const QJsonValue &file)
{
    return app.send({{u"cmd"_s, u"device"_s}, {u"picture"_s, file}}).value(u"ok"_s).toBool() && waitUntilIdle(app);
}
} // namespace Steps
