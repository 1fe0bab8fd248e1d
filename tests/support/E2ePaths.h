// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

// The end-to-end roads in a traveller's words, as page objects are for a
// browser driver: where a control is (Paths), what a screen is called
// (Screens, Tabs) and whole steps (Steps). A test then reads as what the
// traveller does, and a control renamed in the QML changes here only.
//
// A step answers whether it got through; tests wrap it in QVERIFY. A step
// only taps and waits: what a test asserts stays in the test.

#include "E2eSession.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSize>
#include <QString>
#include <QStringList>

namespace Tabs {
inline constexpr int news = 0;
inline constexpr int nearMe = 1;
inline constexpr int search = 2;
inline constexpr int cart = 3;
inline constexpr int more = 4;
inline constexpr int count = 5;
} // namespace Tabs

// The class names of the screens, which their roots carry as object names.
namespace Screens {
inline const QString news = QStringLiteral("NewsView");
inline const QString nearMe = QStringLiteral("NearMeView");
inline const QString searchForm = QStringLiteral("SearchView");
inline const QString cart = QStringLiteral("ShoppingCartView");
inline const QString more = QStringLiteral("MoreView");
inline const QString results = QStringLiteral("SearchResult");
inline const QString tour = QStringLiteral("SearchDetailView");
inline const QString dates = QStringLiteral("BookingStep2View");
inline const QString party = QStringLiteral("BookingView");
inline const QString bookingForm = QStringLiteral("BookingStep3View");
inline const QString guestForm = QStringLiteral("BookingFormView");
inline const QString payment = QStringLiteral("PaymentView");
inline const QString confirmation = QStringLiteral("ConfirmationView");
inline const QString wishlist = QStringLiteral("WishlistView");
inline const QString contact = QStringLiteral("ContactUsView");
inline const QString bookingLookup = QStringLiteral("CheckBookingView");
inline const QString lookupResult = QStringLiteral("ConfirmationBookingView");
inline const QString postReview = QStringLiteral("PostReviewView");

// What each tab shows first, by its index.
inline const QStringList firstOfEachTab{news, nearMe, searchForm, cart, more};
} // namespace Screens

// Where the fake device can stand.
struct Place
{
    double latitude;
    double longitude;
};

namespace Places {
// The centre of Ubud, inside the demo server's Bali.
inline constexpr Place ubud{-8.5069, 115.2625};
// Far from every region the demo server has tours in.
inline constexpr Place reykjavik{64.1466, -21.9426};
} // namespace Places

namespace Paths {
// The paths with a part that varies. Rows count from 0, as the inspector's
// [n] does; children from 1, as the party names their age buttons.
QString screen(const QString &name); // a screen's root
QString textIn(const QString &path); // the text a field or a box shows
QString tabButton(int tab);
QString homeButtonOf(const QString &screen);
QString backButtonOf(const QString &screen);
QString actionButtonOf(const QString &screen);
QString rowOf(const QString &picker, int row);
QString result(int row);
QString date(int row);
QString dateButton(int row);
QString childAgeButton(int child);
QString cartItemChangeButton(int row);
QString wishlistRow(int row);
QString wishlistBookButton(int row);
QString wishlistRemoveButton(int row);
QString keptBooking(int row);
QString keptBookingRemoveButton(int row);
QString lookupEntry(int row);
QString nearMeTour(int row);

// The shell.
inline const QString tabBar = QStringLiteral("//tabBar");
inline const QString tabLabels = QStringLiteral("//tabBar//label");
inline const QString homeButton = QStringLiteral("//btnHome");

// The alert and its buttons.
inline const QString alert = QStringLiteral("//alert");
inline const QString alertTitle = QStringLiteral("//alertTitle");
inline const QString alertText = QStringLiteral("//alertText");
inline const QString alertOk = QStringLiteral("//alert//OK");
inline const QString alertYes = QStringLiteral("//alert//YES");
inline const QString alertCancel = QStringLiteral("//alert//CANCEL");

// The pickers: the plain one, and the darker one of the period presets.
inline const QString picker = QStringLiteral("//listDropdown");
inline const QString presetPicker = QStringLiteral("//listDropdownAlpha");
inline const QString pickerRows = QStringLiteral("//listDropdown//row");
inline const QString dateStepper = QStringLiteral("//dateComponent");
inline const QString dateStepperYearUp = QStringLiteral("//dateComponent//btnYearUp");
inline const QString dateStepperOk = QStringLiteral("//dateComponent//btnOk");

// The search form and its period pop-up.
inline const QString destinationBox = QStringLiteral("//cmbWhere");
inline const QString activityBox = QStringLiteral("//cmbWhat");
inline const QString periodBox = QStringLiteral("//cmbWhen");
inline const QString tourTypeBox = QStringLiteral("//cmbType");
inline const QString searchTextBox = QStringLiteral("//cmbSearch");
inline const QString searchButton = QStringLiteral("//btnSearch");
inline const QString periodPopUp = QStringLiteral("//searchDatePopup");
inline const QString presetBox = QStringLiteral("//cmbTime");
inline const QString startDateBox = QStringLiteral("//cmbDateStart");
inline const QString periodSelectButton = QStringLiteral("//searchDatePopup//btnSelect");

// The results and a tour.
inline const QString tourPhotos = QStringLiteral("//listImage//row");
inline const QString gallery = QStringLiteral("//imageGallery");
inline const QString galleryPhotos = QStringLiteral("//imageGallery//pagedList//row");
inline const QString bookButton = QStringLiteral("//btnBook");

// Near me.
inline const QString nearMeRows = QStringLiteral("//NearMeView//row");
inline const QString nearMeAddress = QStringLiteral("//NearMeView//lblAddress");
inline const QString nearMeNoData = QStringLiteral("//NearMeView//noData");
inline const QString refreshButton = QStringLiteral("//NearMeView//btnRefresh");

// The dates, the party and the booking form.
inline const QString dateRows = QStringLiteral("//dateList//row");
inline const QString addChildButton = QStringLiteral("//pax_C//btnPlus");
inline const QString nextButton = QStringLiteral("//btnNext");
inline const QString pickupField = QStringLiteral("//BookingStep3View//txtEmail");
inline const QString noteField = QStringLiteral("//txtComment");
inline const QString addToCartButton = QStringLiteral("//btnAddToCart");
inline const QString bookNowButton = QStringLiteral("//btnBookNow");

// The cart and the change of one of its items.
inline const QString cartRows = QStringLiteral("//ShoppingCartView//row");
inline const QString continueButton = QStringLiteral("//btnContinue");

// The guest form, the payment form with its terms, and the confirmation.
inline const QString firstNameField = QStringLiteral("//txtfirstname");
inline const QString lastNameField = QStringLiteral("//txtlastname");
inline const QString mobileField = QStringLiteral("//txtMobile");
inline const QString emailField = QStringLiteral("//txtEmail");
inline const QString cardNumberField = QStringLiteral("//txtccnumber");
inline const QString expiryField = QStringLiteral("//txtExpDate");
inline const QString securityCodeField = QStringLiteral("//txtvcc");
inline const QString cardHolderField = QStringLiteral("//txtName");
inline const QString addressField = QStringLiteral("//txtAddress");
inline const QString cityField = QStringLiteral("//txtCity");
inline const QString stateField = QStringLiteral("//txtState");
inline const QString zipCodeField = QStringLiteral("//txtZipCode");
inline const QString countryField = QStringLiteral("//txtCountry");
inline const QString agreeBox = QStringLiteral("//checkCOnfirm");
inline const QString submitButton = QStringLiteral("//btnSubmit");
inline const QString termsButton = QStringLiteral("//btnTerms");
inline const QString termsPopUp = QStringLiteral("//TermConditionPopUp");
inline const QString termsCloseButton = QStringLiteral("//btnClose");
inline const QString doneButton = QStringLiteral("//btnDone");

// The More tab, the wishlist and the contact screen.
inline const QString currencyEntry = QStringLiteral("//MoreView//cmbCurrency");
inline const QString languageEntry = QStringLiteral("//MoreView//cmbLanguage");
inline const QString bookingLookupEntry = QStringLiteral("//MoreView//btnBook");
inline const QString wishlistEntry = QStringLiteral("//MoreView//btnCart");
inline const QString reviewEntry = QStringLiteral("//MoreView//btnReview");
inline const QString contactEntry = QStringLiteral("//MoreView//btnContact");
inline const QString pickerCancelButton = QStringLiteral("//listDropdown//btnCancel");
inline const QString tourWishlistButton = QStringLiteral("//SearchDetailView//btnWishlist");
inline const QString wishlistRows = QStringLiteral("//WishlistView//row");
inline const QString wishlistEmpty = QStringLiteral("//WishlistView//noData");
inline const QString callButton = QStringLiteral("//ContactUsView//btnCall");
inline const QString emailButton = QStringLiteral("//ContactUsView//btnEmail");
inline const QString phoneText = QStringLiteral("//ContactUsView//lblPhone");
inline const QString emailText = QStringLiteral("//ContactUsView//lblEmail");
inline const QString versionText = QStringLiteral("//ContactUsView//lblVersion");

// The booking look-up of the More tab, the bookings kept on the device, and
// what the look-up found.
inline const QString bookingCodeField = QStringLiteral("//CheckBookingView//txtCode");
inline const QString bookingEmailField = QStringLiteral("//CheckBookingView//txtEmail");
inline const QString checkBookingButton = QStringLiteral("//CheckBookingView//btnCheck");
inline const QString resetBookingButton = QStringLiteral("//CheckBookingView//btnReset");
inline const QString keptBookings = QStringLiteral("//CheckBookingView//myBookings//row");
inline const QString lookupEntries = QStringLiteral("//ConfirmationBookingView//pagedList//row");
inline const QString lookupPages = QStringLiteral("//ConfirmationBookingView//pagedList//pages");
inline const QString noBookingFound = QStringLiteral("//ConfirmationBookingView//noBooking");
inline const QString currentPageDot = QStringLiteral("//ConfirmationBookingView//pageDots//currentDot");
inline const QString pageDots = QStringLiteral("//ConfirmationBookingView//pageDots//dot");
inline const QString resendButton = QStringLiteral("//ConfirmationBookingView//btnResend");
// The review form.
inline const QString ratingBox = QStringLiteral("//PostReviewView//cmbRating");
inline const QString reviewEmailField = QStringLiteral("//PostReviewView//txtEmail");
inline const QString reviewCommentField = QStringLiteral("//PostReviewView//txtComment");
inline const QString photoButton = QStringLiteral("//PostReviewView//btnPhoto");
inline const QString photo = QStringLiteral("//PostReviewView//img");
inline const QString sendReviewButton = QStringLiteral("//PostReviewView//btnSend");
inline const QString reviewForm = QStringLiteral("//PostReviewView//form");
} // namespace Paths

// The photo sources the review form offers, as its picker lists them.
namespace PhotoSources {
inline const QString gallery = QStringLiteral("Choose from Gallery");
inline const QString camera = QStringLiteral("Capture a photo");
} // namespace PhotoSources

// Picture files for the fake device's gallery and camera to hand over.
namespace Photos {
// A landscape photo of that size, as JPEG, in folder; its path, or empty.
QString write(const QString &folder, const QString &name, const QSize &size);
} // namespace Photos

// The guest and the card the checkout roads fill in.
struct Guest
{
    QString firstName;
    QString lastName;
    QString mobile;
    QString email;
};

struct Card
{
    QString number;
    QString securityCode;
    QString holder;
    QString address;
    QString city;
    QString state;
    QString zipCode;
    QString country;
};

namespace Travellers {
inline const Guest ann{QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("+62 812 555 0101"),
                       QStringLiteral("ann.lee@example.com")};
inline const Card annsCard{QStringLiteral("4111 1111 1111 1111"), QStringLiteral("737"), QStringLiteral("Ann Lee"),
                           QStringLiteral("Jl. Pantai Kuta 1"), QStringLiteral("Kuta"), QStringLiteral("Bali"),
                           QStringLiteral("80361"), QStringLiteral("Indonesia")};
} // namespace Travellers

// What the screens and the core show, read through the inspector.
namespace Read {
QJsonArray popUps(E2eSession &app);
// The top-most pop-up, empty when none is open.
QJsonObject topPopUp(E2eSession &app);
// Position of a row's text in the top-most picker, -1 when it has none.
int pickerRowOf(E2eSession &app, const QString &text);
QString text(E2eSession &app, const QString &path);
// A tab's screens, bottom first.
QJsonArray stackOf(E2eSession &app, int tab);
// The first date row (0-based, among those drawn) from `from` on whose button reads caption; -1 when none.
int dateRowReading(E2eSession &app, const QString &caption, int from = 0);
// The fake device's state, as its command answers it.
QJsonObject device(E2eSession &app);
// The size of the review's photo in pixels; empty while none is shown.
QSize photoSize(E2eSession &app);
// The booking number of every booking record the server was sent, in order.
QStringList bookingNumbersSent(E2eSession &app);
} // namespace Read

namespace Steps {
// The busy indicator is down.
bool waitUntilIdle(E2eSession &app);
bool pressBack(E2eSession &app);
// Taps the row of the open picker that reads text, once it has that row.
bool pick(E2eSession &app, const QString &text, const QString &picker = Paths::picker);
// The same for a row that ends the picking, until the picker has gone.
bool pickAndWaitUntilClosed(E2eSession &app, const QString &text, const QString &picker = Paths::picker);
// The inspector's scroll of a list or flickable to "start", "end" or an offset; its reply.
QJsonObject scroll(E2eSession &app, const QString &path, const QJsonValue &to);
bool acknowledgeAlert(E2eSession &app);
// The navigation bar's back button of `from`, on tab, until `to` rests there and `from` is gone.
bool goBack(E2eSession &app, int tab, const QString &from, const QString &to);

// The fake device: its fix (at once reported to running searches), whether
// it may locate ("ok", "denied", "unsupported"), and its clock moved on.
bool placeDevice(E2eSession &app, const Place &place, double accuracyMetres = 30);
bool takeDeviceFixAway(E2eSession &app);
bool setGeolocation(E2eSession &app, const QString &geo);
bool advanceDeviceClock(E2eSession &app, int ms);
// The Near me tab, its search ended (a list, or an alert).
bool openNearMe(E2eSession &app);
// A tour of the near-me list (0-based row), loaded.
bool openNearMeTour(E2eSession &app, int row);

bool openSearchTab(E2eSession &app);
bool openDestinationPicker(E2eSession &app);
// A country of the open destination picker; it then offers its regions.
bool chooseCountry(E2eSession &app, const QString &country);
bool chooseRegion(E2eSession &app, const QString &region);
bool chooseDestination(E2eSession &app, const QString &country, const QString &region);
bool openPeriodPopUp(E2eSession &app);
// The period pop-up's preset picker, over that pop-up.
bool openPeriodPresets(E2eSession &app);
bool openStartDateStepper(E2eSession &app);
// The period pop-up's select button, until the pop-up has gone.
bool selectPeriod(E2eSession &app);
// From the filled-in form to its results, loaded and at rest.
bool runSearch(E2eSession &app);
bool searchFor(E2eSession &app, const QString &country, const QString &region);

// A tour of the results (0-based row), loaded.
bool openResult(E2eSession &app, int row);
bool openGallery(E2eSession &app);
bool closeGalleryWithBack(E2eSession &app);
// From a tour to its dates, loaded, on the tab the booking runs in.
bool openDates(E2eSession &app, int tab = Tabs::search);
// From a tour's dates back through the tour to the results.
bool backToResultsFromDates(E2eSession &app);
// A date row to its party.
bool chooseDate(E2eSession &app, int row, int tab = Tabs::search);
// One more child; `child` is the one it adds, counted from 1.
bool addChild(E2eSession &app, int child);
bool openAgePicker(E2eSession &app, int child);
// From the party to the booking form, on the tab the booking runs in.
bool continueToBookingForm(E2eSession &app, int tab);
// The first pickup place the booking form's search offers for these letters (three or more).
bool choosePickup(E2eSession &app, const QString &letters);
// From an open tour to its booking form: its dates, the first one that books
// at once, the party as it stands, and the first pickup place of "kut".
bool reachBookingForm(E2eSession &app, int tab);
// Book now on the booking form, to the guest form on the same tab.
bool bookNow(E2eSession &app, int tab);

// The Cart tab with its items drawn and loaded.
bool openCart(E2eSession &app);
// A cart item's change button to its dates in edit mode.
bool changeCartItem(E2eSession &app, int row);
// From the cart to the guest form.
bool startCheckout(E2eSession &app);
bool fillInGuest(E2eSession &app, const Guest &guest);
bool continueToPayment(E2eSession &app, int tab = Tabs::cart);
// The expiry stepper one year on from the month it opens on.
bool chooseExpiryAYearAhead(E2eSession &app);
// The card's security code and its holder's name and address.
bool fillInCardHolder(E2eSession &app, const Card &card);
bool closeTerms(E2eSession &app);
// The submit button, until the question whether to pay is up.
bool submitPayment(E2eSession &app);
// Yes to that question, until the confirmation is loaded.
bool confirmPayment(E2eSession &app, int tab = Tabs::cart);
// Yes to that question, until its answer is in: a confirmation or an alert.
bool answerYesAndWait(E2eSession &app);
// The confirmation's done button, back to the search form.
bool finishCheckout(E2eSession &app);

// The More tab's first screen, at rest.
bool openMoreTab(E2eSession &app);
// An entry of the More screen to the screen it opens, drawn and at rest.
bool openWishlist(E2eSession &app);
bool openContact(E2eSession &app);
// The currency or language entry, until its picker shows its rows.
bool openCurrencyPicker(E2eSession &app);
bool openLanguagePicker(E2eSession &app);
bool cancelPicker(E2eSession &app);
// The open tour's wishlist button, and the alert that answers it acknowledged.
bool saveTourToWishlist(E2eSession &app);

// The seeded cart paid for with that guest and card, through to the confirmation.
bool checkOutCart(E2eSession &app, const Guest &guest, const Card &card);

// A screen of the More tab's menu, pushed by name on the More tab as its
// entry pushes it, until it rests there.
bool pushOnMore(E2eSession &app, const QString &screen);
// The More tab's booking look-up, pushed by name as its menu entry pushes it.
bool openBookingLookup(E2eSession &app);
// The look-up's check button, until what it found is loaded.
bool checkBooking(E2eSession &app);
// Both fields typed into, then checked.
bool lookUpBooking(E2eSession &app, const QString &reference, const QString &email);
// A kept booking's row, until what the look-up found is loaded.
bool openKeptBooking(E2eSession &app, int row);
// The resend button, until the alert that says so is up.
bool resendVoucher(E2eSession &app);

// The More screen's review entry, until the review form rests on the More tab.
bool openPostReview(E2eSession &app);
// The fake device: whether it has a camera and a gallery, and whether that
// gallery accepts pictures applications add.
bool setPhotoDevice(E2eSession &app, bool camera, bool gallery, bool galleryAdd);
// The photo button and one of its sources, until the picker has gone.
bool choosePhotoSource(E2eSession &app, const QString &source);
// The open gallery chooser or capture screen hands over file (null: the
// traveller leaves it without one), until the picture is loaded.
bool answerPicture(E2eSession &app, const QJsonValue &file);
} // namespace Steps
