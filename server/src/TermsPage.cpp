// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "TermsPage.h"

#include "ApiRouter.h"

namespace {

// Serves the terms as one constant HTML page compiled into the program. The style sheet is part of
// the page, so a browser needs no second request to show it. The raw literal starts directly at
// the doctype, which keeps a blank line out of the front of the answer, and it ends at the first
// closing parenthesis followed by a double quote, so the text must not contain that pair. The
// wording states rules, such as free cancellation up to 48 hours before the start, that have to be
// edited here if they change.
const char page[] = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Terms and conditions</title>
<style>
body { font-family: sans-serif; margin: 1em; line-height: 1.45; color: #222; }
h1 { font-size: 1.4em; } h2 { font-size: 1.1em; margin-top: 1.4em; }
</style>
</head>
<body>
<h1>Terms and conditions</h1>
<p>These terms apply to every tour and excursion booked through this application.
By confirming a booking you accept them for yourself and for everyone travelling with you.</p>
<h2>1. Bookings</h2>
<p>A booking is confirmed when you receive its booking reference. Dates marked &ldquo;on request&rdquo;
are confirmed separately by e-mail once the operator has agreed to them.</p>
<h2>2. Prices and payment</h2>
<p>Prices are per person or per vehicle as shown with each date and include the taxes in force
on the day of booking. Compulsory surcharges, such as park fees, are part of the total shown before you pay.
Your card is charged in the currency of the booking; conversions into the local currency are for information.</p>
<h2>3. Changes and cancellations</h2>
<p>You may change or cancel a booking free of charge up to 48 hours before the start of the tour.
Later cancellations and no-shows are charged in full. If a tour cannot run for reasons of weather or safety
we offer another date or refund the price in full.</p>
<h2>4. Pickup</h2>
<p>Please be ready in the lobby of your hotel, or at the meeting point you gave, ten minutes before
the pickup time on your voucher. The driver waits up to ten minutes.</p>
<h2>5. Children and infants</h2>
<p>Children and infants travel at the rates and within the ages shown for each tour and must be
accompanied by an adult at all times.</p>
<h2>6. Your data</h2>
<p>We keep your contact details to run your booking. We never store your full card number or its
security code.</p>
<h2>7. Liability</h2>
<p>Tours are run by local operators under their own licences and insurance. Please follow the guides'
safety instructions; travel insurance is recommended.</p>
</body>
</html>
)";

} // namespace

void TermsPage::registerIn(ApiRouter &router)
{
    // The handler captures nothing, so no TermsPage object has to exist or stay alive.
    // QByteArray(page) measures the text up to its terminating zero and makes a copy for each
    // response.
    router.add(QStringLiteral("/terms.html"), [](const ApiContext &) { return HttpResponse::html(QByteArray(page)); });
}
