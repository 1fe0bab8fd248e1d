// Walks the app through every screen there is and photographs each one for
// people to look at (docs/screenshots). Run by tools/screenshots under an X
// server, which draws Material's raised surfaces that offscreen leaves blank.
#include "CheckoutSeed.h"
#include "E2eSession.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

namespace {
// A screen is photographed once it stops changing: transitions and the
// splash's fade have ended.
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

// Taps the row of the top-most picker that reads text.
bool pickRow(E2eSession &app, const char *picker, const QString &text)
{
    int index = -1;
    app.waitFor([&] {
        const QJsonArray open = app.state().value(QStringLiteral("popups")).toArray();
        const QJsonArray rows = open.isEmpty() ? QJsonArray() : open.last()[QStringLiteral("rows")].toArray();
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.at(i).toString() == text)
                index = i;
        }
        return index >= 0;
    });
    return index >= 0 && app.click(QStringLiteral("//%1//row[%2]").arg(QLatin1String(picker)).arg(index));
}

bool idle(E2eSession &app)
{
    return app.waitFor([&app] { return app.state().value(QStringLiteral("busy")).isNull(); });
}

// From the dates: a bookable date, the party (as the step starts it) and
// the booking form, then back to the dates. A month without a bookable date
// shows nothing more.
bool walkBooking(E2eSession &app, const QString &folder)
{
    const auto shot = [&](const char *name) {
        return photograph(app, folder + QStringLiteral("/%1.png").arg(QLatin1String(name)));
    };
    int row = -1;
    for (int i = 0; i < 8 && row < 0; ++i) {
        const QJsonObject button = app.query(QStringLiteral("//dateList//row[%1]//btnAction").arg(i));
        if (!button.value(QStringLiteral("found")).toBool())
            break;
        if (button.value(QStringLiteral("text")).toString() == QStringLiteral("Book"))
            row = i;
    }
    if (row < 0)
        return true;
    return app.click(QStringLiteral("//dateList//row[%1]").arg(row)) && idle(app)
        && app.waitForScreen(2, QStringLiteral("BookingView")) && app.waitForGone(QStringLiteral("//BookingStep2View"))
        && shot("booking-passengers") && app.click(QStringLiteral("//btnNext")) && idle(app)
        && app.waitForScreen(2, QStringLiteral("BookingStep3View")) && app.waitForGone(QStringLiteral("//BookingView"))
        && shot("booking-form") && app.click(QStringLiteral("//BookingStep3View//btnNavBack"))
        && app.waitForScreen(2, QStringLiteral("BookingView")) && app.waitForGone(QStringLiteral("//BookingStep3View"))
        && app.click(QStringLiteral("//BookingView//btnNavBack"))
        && app.waitForScreen(2, QStringLiteral("BookingStep2View")) && app.waitForGone(QStringLiteral("//BookingView"));
}

// A tour of the results: its detail, its photo gallery, its dates and the
// booking steps, then back to the results.
bool walkTour(E2eSession &app, const QString &folder)
{
    const auto shot = [&](const char *name) {
        return photograph(app, folder + QStringLiteral("/%1.png").arg(QLatin1String(name)));
    };
    return app.click(QStringLiteral("//SearchResult//row[1]"))
        && app.waitForScreen(2, QStringLiteral("SearchDetailView")) && app.waitForGone(QStringLiteral("//SearchResult"))
        && idle(app) && app.waitForVisible(QStringLiteral("//listImage//row")) && shot("tour-detail")
        && app.click(QStringLiteral("//listImage//row"))
        && app.waitForVisible(QStringLiteral("//imageGallery//pagedList//row")) && shot("gallery")
        && app.key(QStringLiteral("back")) && app.waitForGone(QStringLiteral("//imageGallery"))
        && app.click(QStringLiteral("//btnBook")) && app.waitForScreen(2, QStringLiteral("BookingStep2View"))
        && app.waitForGone(QStringLiteral("//SearchDetailView")) && idle(app) && shot("availability")
        && walkBooking(app, folder)
        && app.click(QStringLiteral("//BookingStep2View//btnNavBack"))
        && app.waitForGone(QStringLiteral("//BookingStep2View"))
        && app.click(QStringLiteral("//SearchDetailView//btnNavBack"))
        && app.waitForGone(QStringLiteral("//SearchDetailView"));
}

// The search form with each of its pickers, filled in, and its results.
bool walkSearch(E2eSession &app, const QString &folder)
{
    const auto shot = [&](const char *name) {
        return photograph(app, folder + QStringLiteral("/%1.png").arg(QLatin1String(name)));
    };
    return app.click(QStringLiteral("//tab2")) && app.waitForScreen(2, QStringLiteral("SearchView"))
        && app.click(QStringLiteral("//cmbWhere")) && app.waitForVisible(QStringLiteral("//listDropdown//row"))
        && idle(app) && shot("picker-country") && pickRow(app, "listDropdown", QStringLiteral("Indonesia"))
        && idle(app) && app.waitForVisible(QStringLiteral("//listDropdown//btnBack")) && shot("picker-state")
        && pickRow(app, "listDropdown", QStringLiteral("Bali")) && app.waitForGone(QStringLiteral("//listDropdown"))
        && app.click(QStringLiteral("//cmbWhat")) && idle(app)
        && app.waitForVisible(QStringLiteral("//listDropdown//row")) && shot("picker-activity")
        && pickRow(app, "listDropdown", QStringLiteral("ALL")) && app.waitForGone(QStringLiteral("//listDropdown"))
        && app.click(QStringLiteral("//cmbWhen")) && app.waitForVisible(QStringLiteral("//searchDatePopup"))
        && shot("date-range") && app.click(QStringLiteral("//cmbTime"))
        && app.waitForVisible(QStringLiteral("//listDropdownAlpha")) && shot("picker-presets")
        && pickRow(app, "listDropdownAlpha", QStringLiteral("Next 3 Days"))
        && app.waitForGone(QStringLiteral("//listDropdownAlpha")) && app.click(QStringLiteral("//cmbDateStart"))
        && app.waitForVisible(QStringLiteral("//dateComponent")) && shot("date-stepper")
        && app.click(QStringLiteral("//dateComponent//btnOk")) && app.waitForGone(QStringLiteral("//dateComponent"))
        && app.click(QStringLiteral("//searchDatePopup//btnSelect"))
        && app.waitForGone(QStringLiteral("//searchDatePopup")) && app.click(QStringLiteral("//cmbType"))
        && app.waitForVisible(QStringLiteral("//listDropdown//row")) && shot("picker-type")
        && pickRow(app, "listDropdown", QStringLiteral("Day Tours")) && app.waitForGone(QStringLiteral("//listDropdown"))
        && app.type(QStringLiteral("//cmbSearch"), QStringLiteral("temple")) && shot("search-form")
        && app.click(QStringLiteral("//btnSearch")) && app.waitForScreen(2, QStringLiteral("SearchResult"))
        && app.waitForGone(QStringLiteral("//SearchView")) && idle(app) && shot("search-results")
        && walkTour(app, folder)
        && app.click(QStringLiteral("//SearchResult//btnNavBack")) && app.waitForGone(QStringLiteral("//SearchResult"));
}

// A screen pushed onto a tab is on top and has finished sliding in.
bool shown(E2eSession &app, int tab, const QString &screen)
{
    return app.waitForScreen(tab, screen) && app.waitFor([&] {
        const QJsonObject drawn = app.query(QStringLiteral("//") + screen);
        return drawn.value(QStringLiteral("found")).toBool() && drawn.value(QStringLiteral("x")).toDouble() == 0;
    });
}

// The seeded cart's checkout: both forms filled in, the terms page, the
// confirmation.
bool walkCheckout(E2eSession &app, const QString &folder)
{
    const auto shot = [&](const char *name) {
        return photograph(app, folder + QStringLiteral("/%1.png").arg(QLatin1String(name)));
    };
    const auto type = [&](const char *field, const QString &text) {
        return app.type(QStringLiteral("//%1").arg(QLatin1String(field)), text);
    };
    return app.click(QStringLiteral("//tab3")) && shown(app, 3, QStringLiteral("ShoppingCartView")) && idle(app)
        && app.click(QStringLiteral("//ShoppingCartView//btnNavAction"))
        && shown(app, 3, QStringLiteral("BookingFormView")) && type("txtfirstname", QStringLiteral("Ann"))
        && type("txtlastname", QStringLiteral("Lee")) && type("txtMobile", QStringLiteral("+62 812 555 0101"))
        && type("txtEmail", QStringLiteral("ann.lee@example.com")) && shot("guest-form")
        && app.click(QStringLiteral("//BookingFormView//btnNavAction")) && shown(app, 3, QStringLiteral("PaymentView"))
        && type("txtccnumber", QStringLiteral("4111 1111 1111 1111")) && app.click(QStringLiteral("//txtExpDate"))
        && app.waitForVisible(QStringLiteral("//dateComponent")) && app.click(QStringLiteral("//btnYearUp"))
        && app.click(QStringLiteral("//btnOk")) && app.waitForGone(QStringLiteral("//dateComponent"))
        && type("txtvcc", QStringLiteral("737")) && type("txtName", QStringLiteral("Ann Lee"))
        && type("txtAddress", QStringLiteral("Jl. Pantai Kuta 1")) && type("txtCity", QStringLiteral("Kuta"))
        && type("txtState", QStringLiteral("Bali")) && type("txtZipCode", QStringLiteral("80361"))
        && type("txtCountry", QStringLiteral("Indonesia")) && app.click(QStringLiteral("//checkCOnfirm"))
        && app.send({{QStringLiteral("cmd"), QStringLiteral("scroll")}, {QStringLiteral("path"), QStringLiteral("//PaymentView//form")},
                     {QStringLiteral("to"), QStringLiteral("start")}}).value(QStringLiteral("ok")).toBool()
        && shot("payment") && app.click(QStringLiteral("//btnTerms"))
        && app.waitForVisible(QStringLiteral("//TermConditionPopUp")) && (QTest::qWait(2500), shot("terms"))
        && app.click(QStringLiteral("//btnClose")) && app.waitForGone(QStringLiteral("//TermConditionPopUp"))
        && app.click(QStringLiteral("//btnSubmit")) && app.waitForVisible(QStringLiteral("//alert//YES"))
        && shot("payment-question") && app.click(QStringLiteral("//alert//YES"))
        && shown(app, 3, QStringLiteral("ConfirmationView")) && idle(app) && shot("confirmation")
        && app.click(QStringLiteral("//btnDone")) && shown(app, 2, QStringLiteral("SearchView"));
}

// The first cart item's change button: its dates in edit mode, with the
// continue button under the list; closed again without a change.
bool walkEdit(E2eSession &app, const QString &folder)
{
    return app.click(QStringLiteral("//tab3")) && shown(app, 3, QStringLiteral("ShoppingCartView")) && idle(app)
        && app.waitForVisible(QStringLiteral("//ShoppingCartView//row"))
        && app.click(QStringLiteral("//ShoppingCartView//row[0]//btnWishlist")) && idle(app)
        && shown(app, 3, QStringLiteral("BookingStep2View")) && app.waitForVisible(QStringLiteral("//btnContinue"))
        && photograph(app, folder + QStringLiteral("/booking-dates-edit.png"))
        && app.click(QStringLiteral("//BookingStep2View//btnNavAction"))
        && shown(app, 3, QStringLiteral("ShoppingCartView"));
}

bool fail(E2eSession &app, const char *what)
{
    std::fprintf(stderr, "screenshots: %s\n%s\n", what, qPrintable(app.appOutput()));
    return false;
}

bool walk(E2eSession &app, const QString &folder)
{
    E2eSession::Options options;
    options.platform.clear(); // the X server's, from the caller
    // A cart of two, so the cart and the checkout have something to show.
    options.prepare = [&app](const QString &dataHome) {
        CheckoutSeed::addCart(dataHome, app.server().baseUrl().toString(), 2);
    };
    if (!app.start(options))
        return fail(app, qPrintable(app.error()));
    // Near me finds a position at once: the centre of Ubud, Bali.
    app.send({{QStringLiteral("cmd"), QStringLiteral("device")},
              {QStringLiteral("position"), QJsonObject{{QStringLiteral("lat"), -8.5069},
                                                       {QStringLiteral("lon"), 115.2625},
                                                       {QStringLiteral("accuracy"), 30}}}});

    if (!app.waitForScreen(0, QStringLiteral("NewsView")) || !photograph(app, folder + QStringLiteral("/news.png")))
        return fail(app, "the News screen");

    const struct
    {
        int tab;
        const char *screen;
        const char *file;
    } tabs[] = {{1, "NearMeView", "nearme"}, {2, "SearchView", "search"}, {3, "ShoppingCartView", "cart"},
                {4, "MoreView", "more"}};
    for (const auto &tab : tabs) {
        if (!app.click(QStringLiteral("//tab%1").arg(tab.tab))
            || !app.waitForScreen(tab.tab, QString::fromLatin1(tab.screen))
            || !photograph(app, folder + QStringLiteral("/%1.png").arg(QLatin1String(tab.file))))
            return fail(app, tab.screen);
    }

    if (!walkSearch(app, folder))
        return fail(app, "the search form and its pickers");

    if (!walkEdit(app, folder))
        return fail(app, "a cart item's change");

    if (!walkCheckout(app, folder))
        return fail(app, "the checkout");

    if (!app.click(QStringLiteral("//btnHome")) || !app.waitForScreen(0, QStringLiteral("NewsView"))
        || !app.key(QStringLiteral("back")) || !app.waitForVisible(QStringLiteral("//alert//CANCEL"))
        || !photograph(app, folder + QStringLiteral("/exit-confirmation.png"))
        || !app.click(QStringLiteral("//alert//CANCEL")))
        return fail(app, "the exit confirmation");

    return app.quit() || fail(app, "the orderly end");
}
}

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", qPrintable(arguments.value(0)));
        return 2;
    }
    const QString folder = QDir(arguments.at(1)).absolutePath();
    QDir().mkpath(folder);
    E2eSession app;
    return walk(app, folder) ? 0 : 1;
}
