<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ActCalloutView</name>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
</context>
<context>
    <name>Alert</name>
    <message>
        <source>Exit application?</source>
        <translation>App beenden?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Item added to cart successfullly</source>
        <translation>Die Tour liegt jetzt im Warenkorb</translation>
    </message>
    <message>
        <source>You have data in your cart. This item will be added in your cart</source>
        <translation>Ihr Warenkorb enthält schon Touren. Diese Tour kommt dazu.</translation>
    </message>
    <message>
        <source>Your item has been updated</source>
        <translation>Ihre Tour wurde geändert</translation>
    </message>
    <message>
        <source>This item is no longer in your cart, so nothing was changed</source>
        <translation>Diese Tour ist nicht mehr im Warenkorb, daher wurde nichts geändert</translation>
    </message>
    <message>
        <source>Please fill children age.</source>
        <translation>Bitte geben Sie das Alter der Kinder an.</translation>
    </message>
    <message>
        <source>Please fill children infant.</source>
        <translation>Bitte geben Sie das Alter der Kleinkinder an.</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Hinweise</translation>
    </message>
    <message numerus="yes">
        <source>Minimum %n people</source>
        <extracomment>The fewest adults a tour takes; the count is always written &quot;people&quot;.</extracomment>
        <translation>
            <numerusform>Mindestens %n Person</numerusform>
            <numerusform>Mindestens %n Personen</numerusform>
        </translation>
    </message>
    <message>
        <source>Minimum 1 people</source>
        <translation>Mindestens 1 Person</translation>
    </message>
    <message>
        <source>Please input your first name information</source>
        <translation>Bitte geben Sie Ihren Vornamen ein</translation>
    </message>
    <message>
        <source>Please input your last name information</source>
        <translation>Bitte geben Sie Ihren Nachnamen ein</translation>
    </message>
    <message>
        <source>Please input your mobile phone information</source>
        <translation>Bitte geben Sie Ihre Handynummer ein</translation>
    </message>
    <message>
        <source>Please input your email information</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Please check your email information</source>
        <translation>Bitte prüfen Sie Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Sorry, the booking could not be confirmed. Your cart has been kept; please try again.</source>
        <translation>Die Buchung konnte leider nicht bestätigt werden. Ihr Warenkorb bleibt erhalten; bitte versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>We could not confirm your booking. It may have gone through — we will check before charging you again.</source>
        <translation>Wir konnten Ihre Buchung nicht bestätigen. Vielleicht ist sie angekommen — wir prüfen das, bevor wir Ihnen noch etwas berechnen.</translation>
    </message>
    <message>
        <source>The booking service&apos;s address is not secure, so your booking and card details were not sent. Please contact us to book.</source>
        <translation>Die Adresse des Buchungsdienstes ist nicht sicher, deshalb wurden Ihre Buchung und Kartendaten nicht gesendet. Bitte buchen Sie bei uns direkt.</translation>
    </message>
    <message>
        <source>Your credit card number is not valid.</source>
        <translation>Ihre Kreditkartennummer ist ungültig.</translation>
    </message>
    <message>
        <source>Please tick the box to agree to the terms and conditions.</source>
        <translation>Bitte setzen Sie das Häkchen, um den Geschäftsbedingungen zuzustimmen.</translation>
    </message>
    <message>
        <source>Verify  your data before go to process, click Yes to process continue or No for back</source>
        <translation>Bitte prüfen Sie Ihre Angaben. Mit Ja geht es weiter, mit Nein zurück.</translation>
    </message>
    <message>
        <source>You dont have cart item</source>
        <translation>Ihr Warenkorb ist leer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The booking service sent an answer we could not read, so nothing was changed. Please try again.</source>
        <translation>Der Buchungsdienst hat eine Antwort geschickt, die wir nicht lesen konnten, daher wurde nichts geändert. Bitte versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>This data will be added in Wishlist</source>
        <translation>Die Tour kommt auf Ihre Merkliste</translation>
    </message>
    <message>
        <source>You already added this Tours in your Wishlist</source>
        <translation>Diese Tour steht schon auf Ihrer Merkliste</translation>
    </message>
    <message>
        <source>If you change the currency, your cart will be deleted, are you sure...?</source>
        <translation>Wenn Sie die Währung ändern, wird Ihr Warenkorb geleert. Fortfahren?</translation>
    </message>
    <message>
        <source>Remove booking %1 from this device? The booking itself stays; you can still find it with its reference and e-mail address.</source>
        <translation>Buchung %1 von diesem Gerät entfernen? Die Buchung selbst bleibt bestehen; Sie finden sie weiterhin mit Buchungsnummer und E-Mail-Adresse.</translation>
    </message>
    <message>
        <source>We already resent the voucher in your email.</source>
        <translation>Wir haben Ihnen den Voucher noch einmal per E-Mail geschickt.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The photo gallery is not supported on this device.</source>
        <translation>Die Fotogalerie wird auf diesem Gerät nicht unterstützt.</translation>
    </message>
    <message>
        <source>The camera is not supported on this device.</source>
        <translation>Die Kamera wird auf diesem Gerät nicht unterstützt.</translation>
    </message>
    <message>
        <source>Adding pictures to the gallery is not supported on this device.</source>
        <translation>Bilder in die Galerie aufzunehmen wird auf diesem Gerät nicht unterstützt.</translation>
    </message>
    <message>
        <source>This file is not a picture that can be shown. Please choose another one.</source>
        <translation>Diese Datei ist kein Bild, das sich anzeigen lässt. Bitte wählen Sie ein anderes.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove item from cart?</source>
        <translation>Möchten Sie diese Tour wirklich aus dem Warenkorb nehmen?</translation>
    </message>
    <message>
        <source>GPS not supported on this device
</source>
        <translation>GPS wird auf diesem Gerät nicht unterstützt
</translation>
    </message>
    <message>
        <source>GPS disbled, please enable GPS.</source>
        <translation>GPS ist aus, bitte schalten Sie GPS ein.</translation>
    </message>
    <message>
        <source>Timeout expired.</source>
        <translation>Zeitüberschreitung.</translation>
    </message>
    <message>
        <source>Sorry we can not detect your position</source>
        <translation>Ihr Standort konnte leider nicht ermittelt werden</translation>
    </message>
    <message>
        <source>If you change the Country, your cart will be deleted, are you sure...?</source>
        <translation>Wenn Sie das Land ändern, wird Ihr Warenkorb geleert. Fortfahren?</translation>
    </message>
    <message>
        <source>Please select your destination</source>
        <translation>Bitte wählen Sie Ihr Reiseziel</translation>
    </message>
    <message>
        <source>Are you sure you want to remove item from Wishlist?</source>
        <translation>Möchten Sie diese Tour wirklich von der Merkliste nehmen?</translation>
    </message>
    <message>
        <source>Please choose at least one traveller.</source>
        <translation>Bitte wählen Sie mindestens einen Reisenden.</translation>
    </message>
    <message>
        <source>A secure connection to the booking service could not be made, so nothing was sent and nothing was charged. Please try again later.</source>
        <translation>Eine sichere Verbindung zum Buchungsdienst kam nicht zustande, daher wurde nichts gesendet und nichts berechnet. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>This booking is too long to send. Please shorten the notes and meeting points of your tours, or the names and address you typed, or check out fewer tours at a time. Nothing was sent.</source>
        <translation>Diese Buchung ist zu lang zum Senden. Bitte kürzen Sie die Hinweise und Treffpunkte Ihrer Touren oder die eingegebenen Namen und die Adresse, oder buchen Sie weniger Touren auf einmal. Es wurde nichts gesendet.</translation>
    </message>
</context>
<context>
    <name>AppShell</name>
    <message>
        <source>Near me</source>
        <translation>In der Nähe</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>Warenkorb</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>BadgeButtonBarButton</name>
    <message numerus="yes">
        <source>%1, %n item(s)</source>
        <extracomment>A tab&apos;s name for screen readers with the count on its badge: &quot;Cart, 2 items&quot;.</extracomment>
        <translation>
            <numerusform>%1, %n Tour</numerusform>
            <numerusform>%1, %n Touren</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BookingCalendar</name>
    <message>
        <source>Booking reference: %1</source>
        <translation>Buchungsnummer: %1</translation>
    </message>
    <message>
        <source>Travellers: %1</source>
        <translation>Reisende: %1</translation>
    </message>
</context>
<context>
    <name>BookingDateRendererComponent</name>
    <message>
        <source>Your date</source>
        <extracomment>Marks the cart item&apos;s own date in the date list.</extracomment>
        <translation>Ihr Datum</translation>
    </message>
</context>
<context>
    <name>BookingFormList</name>
    <message>
        <source>Travellers</source>
        <translation>Reisende</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>No extras for this date.</source>
        <translation>Für diesen Termin gibt es keine Extras.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation>Abholung</translation>
    </message>
    <message>
        <source>Type three letters of your hotel or area.</source>
        <translation>Tippen Sie drei Buchstaben Ihres Hotels oder Ortes.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>BookingFormView</name>
    <message>
        <source>BOOKING FORM</source>
        <translation>BUCHUNG</translation>
    </message>
    <message>
        <source>Lead guest</source>
        <translation>Hauptgast</translation>
    </message>
    <message>
        <source>We send the voucher and any news about the tour here.</source>
        <translation>Hierhin schicken wir den Voucher und Neuigkeiten zur Tour.</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>Handynummer</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Continue to payment</source>
        <translation>Weiter zur Zahlung</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>BookingFormViewModel</name>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>Handynummer</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
</context>
<context>
    <name>BookingRecap</name>
    <message>
        <source>per person</source>
        <translation>pro Person</translation>
    </message>
    <message>
        <source>per group</source>
        <translation>pro Gruppe</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>price</comment>
        <extracomment>A date&apos;s price and what it is charged for: &quot;IDR 920,000 per group&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>group</comment>
        <extracomment>One travelling group in a booking&apos;s recap: &quot;Adults 2&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>BookingStep2View</name>
    <message>
        <source>BOOKING</source>
        <translation>BUCHUNG</translation>
    </message>
    <message>
        <source>Step 1 of 3 · Choose a date</source>
        <translation>Schritt 1 von 3 · Termin wählen</translation>
    </message>
    <message>
        <source>No dates this month</source>
        <translation>Keine Termine in diesem Monat</translation>
    </message>
    <message>
        <source>Try the next month.</source>
        <translation>Versuchen Sie den nächsten Monat.</translation>
    </message>
    <message>
        <source>Continue with this date</source>
        <translation>Weiter mit diesem Termin</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Cancel booking</source>
        <translation>Buchung abbrechen</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
</context>
<context>
    <name>BookingStep2ViewModel</name>
    <message>
        <source>Book</source>
        <extracomment>The button of a date that can be booked at once.</extracomment>
        <translation>Buchen</translation>
    </message>
    <message>
        <source>Req</source>
        <extracomment>Short for &quot;Request&quot;: the button of a date that can only be asked for.</extracomment>
        <translation>Anfr.</translation>
    </message>
</context>
<context>
    <name>BookingStep3View</name>
    <message>
        <source>BOOKING FORM</source>
        <translation>BUCHUNG</translation>
    </message>
    <message>
        <source>Step 3 of 3 · Pickup and extras</source>
        <translation>Schritt 3 von 3 · Abholung und Extras</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Book now</source>
        <translation>Jetzt buchen</translation>
    </message>
    <message>
        <source>Update cart item</source>
        <translation>Im Warenkorb ändern</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Cancel booking</source>
        <translation>Buchung abbrechen</translation>
    </message>
</context>
<context>
    <name>BookingStep3ViewModel</name>
    <message>
        <source>Hotel or place of pickup</source>
        <translation>Hotel oder Abholort</translation>
    </message>
    <message>
        <source>Meeting point</source>
        <translation>Treffpunkt</translation>
    </message>
    <message>
        <source>A note for the tour operator</source>
        <translation>Eine Notiz für den Veranstalter</translation>
    </message>
</context>
<context>
    <name>BookingSubmission</name>
    <message>
        <source>Your booking reference is %1. It had already reached us, so it was not booked a second time. The voucher will be sent to %2.</source>
        <translation>Ihre Buchungsnummer ist %1. Die Buchung war schon bei uns angekommen und wurde daher nicht zweimal gebucht. Der Voucher geht an %2.</translation>
    </message>
    <message>
        <source>Adults: %1, children: %2, infants: %3</source>
        <translation>Erwachsene: %1, Kinder: %2, Kleinkinder: %3</translation>
    </message>
</context>
<context>
    <name>BookingView</name>
    <message>
        <source>BOOKING</source>
        <translation>BUCHUNG</translation>
    </message>
    <message>
        <source>Step 2 of 3 · Who is travelling</source>
        <translation>Schritt 2 von 3 · Wer reist mit</translation>
    </message>
    <message>
        <source>See price and extras</source>
        <translation>Preis und Extras ansehen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Cancel booking</source>
        <translation>Buchung abbrechen</translation>
    </message>
</context>
<context>
    <name>CameraCapture</name>
    <message>
        <source>The photo could not be taken.</source>
        <translation>Das Foto konnte nicht aufgenommen werden.</translation>
    </message>
</context>
<context>
    <name>CameraCaptureView</name>
    <message>
        <source>Take a photo</source>
        <translation>Foto aufnehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CheckBookingView</name>
    <message>
        <source>CHECK YOUR BOOKING</source>
        <translation>IHRE BUCHUNG PRÜFEN</translation>
    </message>
    <message>
        <source>Your bookings on this device</source>
        <translation>Ihre Buchungen auf diesem Gerät</translation>
    </message>
    <message>
        <source>Find a booking</source>
        <translation>Buchung finden</translation>
    </message>
    <message>
        <source>Enter the booking reference from your confirmation and the e-mail address you booked with.</source>
        <translation>Geben Sie die Buchungsnummer aus Ihrer Bestätigung und die E-Mail-Adresse ein, mit der Sie gebucht haben.</translation>
    </message>
    <message>
        <source>Booking reference</source>
        <translation>Buchungsnummer</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Check booking</source>
        <translation>Buchung prüfen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>CheckBookingViewModel</name>
    <message>
        <source>Booking Reference</source>
        <translation>Buchungsnummer</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
</context>
<context>
    <name>ComponentPax</name>
    <message>
        <source>Adults</source>
        <translation>Erwachsene</translation>
    </message>
    <message>
        <source>Child</source>
        <extracomment>A passenger category: children, counted on the passengers step.</extracomment>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Infant</source>
        <translation>Kleinkind</translation>
    </message>
    <message>
        <source>Age %1 and over</source>
        <extracomment>Under the adults&apos; counter: the age after the oldest child&apos;s.</extracomment>
        <translation>Ab %1 Jahren</translation>
    </message>
    <message>
        <source>Choose each child&apos;s age</source>
        <translation>Alter jedes Kindes wählen</translation>
    </message>
    <message>
        <source>Choose each infant&apos;s age</source>
        <translation>Alter jedes Kleinkindes wählen</translation>
    </message>
</context>
<context>
    <name>ConfirmationBookingRenderer</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Travellers</source>
        <translation>Reisende</translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation>Abholung</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
</context>
<context>
    <name>ConfirmationBookingView</name>
    <message>
        <source>CONFIRMATION</source>
        <translation>BESTÄTIGUNG</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Check the reference on your confirmation and the e-mail address you booked with.</source>
        <translation>Prüfen Sie die Buchungsnummer in Ihrer Bestätigung und die E-Mail-Adresse, mit der Sie gebucht haben.</translation>
    </message>
    <message>
        <source>Send the voucher again</source>
        <translation>Voucher erneut senden</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Gespeichert am %1</translation>
    </message>
</context>
<context>
    <name>ConfirmationBookingViewModel</name>
    <message>
        <source>No booking found for this reference and e-mail address</source>
        <translation>Zu dieser Buchungsnummer und E-Mail-Adresse gibt es keine Buchung</translation>
    </message>
</context>
<context>
    <name>ConfirmationView</name>
    <message>
        <source>CONFIRMATION</source>
        <translation>BESTÄTIGUNG</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Vielen Dank!</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>Zum Kalender hinzufügen</translation>
    </message>
    <message>
        <source>Your booking</source>
        <translation>Ihre Buchung</translation>
    </message>
</context>
<context>
    <name>ConfirmationViewModel</name>
    <message>
        <source>Total %1</source>
        <translation>Gesamt %1</translation>
    </message>
</context>
<context>
    <name>ConnectionStatus</name>
    <message>
        <source>You&apos;re offline — check your connection</source>
        <translation>Sie sind offline — prüfen Sie Ihre Verbindung</translation>
    </message>
    <message>
        <source>The booking service is not answering — please try again</source>
        <translation>Der Buchungsdienst antwortet nicht — bitte versuchen Sie es erneut</translation>
    </message>
</context>
<context>
    <name>ContactCard</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
</context>
<context>
    <name>ContactUsView</name>
    <message>
        <source>CONTACT US</source>
        <translation>KONTAKT</translation>
    </message>
    <message>
        <source>We&apos;re here to help</source>
        <translation>Wir helfen gern</translation>
    </message>
    <message>
        <source>Questions about a tour, a pickup or a booking? Our travel team is happy to help.</source>
        <translation>Fragen zu einer Tour, der Abholung oder einer Buchung? Unser Reiseteam hilft Ihnen gern.</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Write an e-mail</source>
        <translation>E-Mail schreiben</translation>
    </message>
    <message>
        <source>Wayfinch %1</source>
        <translation>Wayfinch %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>DateComponentView</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Vorheriges Jahr</translation>
    </message>
</context>
<context>
    <name>FormEmailContentView</name>
    <message>
        <source>Request this date</source>
        <translation>Diesen Termin anfragen</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Travellers</source>
        <translation>Reisende</translation>
    </message>
    <message>
        <source>Adults</source>
        <translation>Erwachsene</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>Infants</source>
        <translation>Kleinkinder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>Anfrage senden</translation>
    </message>
    <message>
        <source>Send request opens your mail app with the request written, ready for you to send.</source>
        <translation>„Anfrage senden“ öffnet Ihre Mail-App mit der fertig geschriebenen Anfrage; Sie senden sie selbst ab.</translation>
    </message>
    <message>
        <source>Your mail app has the request. Send it from there.</source>
        <translation>Ihre Mail-App hat die Anfrage. Senden Sie sie von dort ab.</translation>
    </message>
    <message>
        <source>No mail app could take the request. Call or write to the tour operator instead.</source>
        <translation>Keine Mail-App konnte die Anfrage übernehmen. Rufen Sie den Veranstalter an oder schreiben Sie ihm.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>GalleryChooser</name>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.webp *.heic *.gif *.bmp)</source>
        <translation>Bilder (*.jpg *.jpeg *.png *.webp *.heic *.gif *.bmp)</translation>
    </message>
</context>
<context>
    <name>GalleryChooserView</name>
    <message>
        <source>Choose a photo</source>
        <translation>Foto auswählen</translation>
    </message>
</context>
<context>
    <name>ImageGalleryView</name>
    <message>
        <source>Photos (%1)</source>
        <translation>Fotos (%1)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Photo %1 of %2</source>
        <translation>Foto %1 von %2</translation>
    </message>
</context>
<context>
    <name>InputFieldSearchView</name>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>KeptBookingRow</name>
    <message>
        <source>Booked %1</source>
        <translation>Gebucht am %1</translation>
    </message>
    <message>
        <source>Booking %1</source>
        <translation>Buchung %1</translation>
    </message>
    <message>
        <source>Remove booking</source>
        <translation>Buchung entfernen</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>Zum Kalender hinzufügen</translation>
    </message>
</context>
<context>
    <name>ListDropdownAlphaView</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ListDropdownView</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Nothing to choose from</source>
        <translation>Keine Auswahl vorhanden</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ListPicker</name>
    <message>
        <source>Select...</source>
        <translation>Auswählen …</translation>
    </message>
    <message>
        <source>Select Type</source>
        <translation>Art wählen</translation>
    </message>
</context>
<context>
    <name>LoaderMessage</name>
    <message>
        <source>Loading..</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Finding location..</source>
        <translation>Standort wird gesucht …</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Wayfinch</source>
        <translation>Wayfinch</translation>
    </message>
</context>
<context>
    <name>MoreEntry</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>MoreView</name>
    <message>
        <source>MORE</source>
        <translation>MEHR</translation>
    </message>
    <message>
        <source>Your trip</source>
        <translation>Ihre Reise</translation>
    </message>
    <message>
        <source>Find my booking</source>
        <translation>Meine Buchung finden</translation>
    </message>
    <message>
        <source>Look up a booking, resend its voucher</source>
        <translation>Buchung und Voucher abrufen</translation>
    </message>
    <message>
        <source>Wishlist</source>
        <translation>Merkliste</translation>
    </message>
    <message>
        <source>Tours you save appear here</source>
        <translation>Gemerkte Touren erscheinen hier</translation>
    </message>
    <message numerus="yes">
        <source>%n saved tour(s)</source>
        <translation>
            <numerusform>%n gemerkte Tour</numerusform>
            <numerusform>%n gemerkte Touren</numerusform>
        </translation>
    </message>
    <message>
        <source>Write a review</source>
        <translation>Bewertung schreiben</translation>
    </message>
    <message>
        <source>Tell other travellers about a tour</source>
        <translation>Erzählen Sie anderen von einer Tour</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Not chosen yet</source>
        <translation>Noch nicht gewählt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Call or e-mail our travel team</source>
        <translation>Anruf oder E-Mail an unser Team</translation>
    </message>
</context>
<context>
    <name>NearMeView</name>
    <message>
        <source>NEAR ME</source>
        <translation>IN DER NÄHE</translation>
    </message>
    <message>
        <source>Tours near %1</source>
        <translation>Touren bei %1</translation>
    </message>
    <message>
        <source>Tours near you</source>
        <translation>Touren in Ihrer Nähe</translation>
    </message>
    <message>
        <source>Find the tours that start close to where you are. Tap refresh to look for your position.</source>
        <translation>Finden Sie Touren, die in Ihrer Nähe beginnen. Tippen Sie auf Aktualisieren, um Ihren Standort zu suchen.</translation>
    </message>
    <message>
        <source>No tours near you</source>
        <translation>Keine Touren in Ihrer Nähe</translation>
    </message>
    <message>
        <source>There are no tours around %1 yet. Tap refresh to look again, or search by destination.</source>
        <translation>Rund um %1 gibt es noch keine Touren. Tippen Sie auf Aktualisieren oder suchen Sie nach Reiseziel.</translation>
    </message>
    <message>
        <source>There are no tours around here yet. Tap refresh to look again, or search by destination.</source>
        <translation>Hier in der Gegend gibt es noch keine Touren. Tippen Sie auf Aktualisieren oder suchen Sie nach Reiseziel.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>NewsView</name>
    <message>
        <source>Find a tour</source>
        <translation>Tour finden</translation>
    </message>
    <message>
        <source>No news just now</source>
        <translation>Gerade keine Neuigkeiten</translation>
    </message>
    <message>
        <source>The agency&apos;s latest offers will show here. Meanwhile, find a tour.</source>
        <translation>Hier erscheinen die neuesten Angebote. Finden Sie inzwischen eine Tour.</translation>
    </message>
    <message>
        <source>The news could not be loaded</source>
        <translation>Die Neuigkeiten konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>Check your connection, then try again. Meanwhile, find a tour.</source>
        <translation>Prüfen Sie Ihre Verbindung und versuchen Sie es dann erneut. Finden Sie inzwischen eine Tour.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>PagedList</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>PaxCounter</name>
    <message>
        <source>%1: one fewer</source>
        <translation>%1: einer weniger</translation>
    </message>
    <message>
        <source>%1: one more</source>
        <translation>%1: einer mehr</translation>
    </message>
</context>
<context>
    <name>PaymentView</name>
    <message>
        <source>PAYMENT</source>
        <translation>ZAHLUNG</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Visa or MasterCard. The number and code stay on this device for this session only.</source>
        <translation>Visa oder MasterCard. Nummer und Code bleiben nur für diese Sitzung auf diesem Gerät.</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Kartentyp</translation>
    </message>
    <message>
        <source>Card number</source>
        <translation>Kartennummer</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Gültig bis</translation>
    </message>
    <message>
        <source>Security code</source>
        <translation>Prüfnummer</translation>
    </message>
    <message>
        <source>Card holder&apos;s name</source>
        <translation>Name des Karteninhabers</translation>
    </message>
    <message>
        <source>Billing address</source>
        <translation>Rechnungsadresse</translation>
    </message>
    <message>
        <source>Amount to pay</source>
        <translation>Zu zahlen</translation>
    </message>
    <message>
        <source>Read the terms and conditions</source>
        <translation>Geschäftsbedingungen lesen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Street address</source>
        <translation>Straße und Hausnummer</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>Zip code</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
</context>
<context>
    <name>PaymentViewModel</name>
    <message>
        <source>Card number</source>
        <translation>Kartennummer</translation>
    </message>
    <message>
        <source>Card holder&apos;s name</source>
        <translation>Name des Karteninhabers</translation>
    </message>
    <message>
        <source>Billing address</source>
        <translation>Rechnungsadresse</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>Zip code</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Check and retry</source>
        <translation>Prüfen und erneut versuchen</translation>
    </message>
    <message>
        <source>Book now</source>
        <translation>Jetzt buchen</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Ablaufdatum</translation>
    </message>
    <message>
        <source>Amount to pay: %1</source>
        <translation>Zu zahlen: %1</translation>
    </message>
    <message>
        <source>I have read and agree to the &lt;a href=&quot;%1&quot;&gt;terms and conditions&lt;/a&gt; of this booking.</source>
        <extracomment>Beside the terms box; keep the link around the words that name the terms. %1 is the terms page&apos;s address.</extracomment>
        <translation>Ich habe die &lt;a href=&quot;%1&quot;&gt;Geschäftsbedingungen&lt;/a&gt; dieser Buchung gelesen und stimme ihnen zu.</translation>
    </message>
    <message>
        <source>CVV</source>
        <translation>CVV</translation>
    </message>
</context>
<context>
    <name>PostReviewView</name>
    <message>
        <source>POST A REVIEW</source>
        <translation>BEWERTUNG SCHREIBEN</translation>
    </message>
    <message>
        <source>Your review</source>
        <translation>Ihre Bewertung</translation>
    </message>
    <message>
        <source>How was your tour? Rate it and tell other travellers.</source>
        <translation>Wie war Ihre Tour? Bewerten Sie sie und erzählen Sie anderen davon.</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>One photo from your gallery or taken now.</source>
        <translation>Ein Foto aus Ihrer Galerie oder gleich aufgenommen.</translation>
    </message>
    <message>
        <source>No photo yet</source>
        <translation>Noch kein Foto</translation>
    </message>
    <message>
        <source>Change photo</source>
        <translation>Foto ändern</translation>
    </message>
    <message>
        <source>Add a photo</source>
        <translation>Foto hinzufügen</translation>
    </message>
    <message>
        <source>Reviews are composed here but not sent yet. Nothing you enter leaves this device, and it is gone when you leave this screen.</source>
        <translation>Bewertungen lassen sich hier schreiben, werden aber noch nicht gesendet. Nichts verlässt dieses Gerät, und alles ist weg, sobald Sie diese Seite verlassen.</translation>
    </message>
    <message>
        <source>Send (coming soon)</source>
        <translation>Senden (demnächst)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>PostReviewViewModel</name>
    <message>
        <source>Choose a rating</source>
        <translation>Bewertung wählen</translation>
    </message>
    <message>
        <source>What did you enjoy on your tour?</source>
        <translation>Was hat Ihnen an der Tour gefallen?</translation>
    </message>
    <message numerus="yes">
        <source>%n Star</source>
        <extracomment>A rating choice; the count is written with &quot;Star&quot; in English whatever it is.</extracomment>
        <translation>
            <numerusform>%n Stern</numerusform>
            <numerusform>%n Sterne</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose from Gallery</source>
        <translation>Aus der Galerie wählen</translation>
    </message>
    <message>
        <source>Capture a photo</source>
        <translation>Foto aufnehmen</translation>
    </message>
</context>
<context>
    <name>RenderAgeDropDown</name>
    <message>
        <source>Select age</source>
        <translation>Alter wählen</translation>
    </message>
</context>
<context>
    <name>SavedCopyNote</name>
    <message>
        <source>Saved copy from %1 — prices may have changed</source>
        <translation>Gespeicherte Kopie vom %1 — Preise können sich geändert haben</translation>
    </message>
</context>
<context>
    <name>SearchDatePopup</name>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Next 3 Days</source>
        <translation>Nächste 3 Tage</translation>
    </message>
    <message>
        <source>Next 7 Days</source>
        <translation>Nächste 7 Tage</translation>
    </message>
    <message>
        <source>Choose a period</source>
        <translation>Zeitraum wählen</translation>
    </message>
</context>
<context>
    <name>SearchDatePopupView</name>
    <message>
        <source>Travel dates</source>
        <translation>Reisedaten</translation>
    </message>
    <message>
        <source>How long</source>
        <translation>Wie lange</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>SearchDetailView</name>
    <message>
        <source>TOUR DETAIL</source>
        <translation>TOURDETAILS</translation>
    </message>
    <message>
        <source>About this tour</source>
        <translation>Über diese Tour</translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation>Abholung</translation>
    </message>
    <message>
        <source>Wishlist</source>
        <translation>Merkliste</translation>
    </message>
    <message>
        <source>Book</source>
        <extracomment>Starts booking the tour: opens its dates.</extracomment>
        <translation>Buchen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>Neue Suche</translation>
    </message>
    <message>
        <source>Photo of the tour</source>
        <translation>Foto der Tour</translation>
    </message>
    <message>
        <source>Saved in the wishlist</source>
        <translation>Auf der Wunschliste gemerkt</translation>
    </message>
    <message>
        <source>Save to the wishlist</source>
        <translation>Auf die Wunschliste setzen</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gemerkt</translation>
    </message>
</context>
<context>
    <name>SearchResult</name>
    <message>
        <source>SEARCH RESULT</source>
        <translation>SUCHERGEBNIS</translation>
    </message>
    <message>
        <source>No tours found</source>
        <translation>Keine Touren gefunden</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>Neue Suche</translation>
    </message>
    <message numerus="yes">
        <source>%n tour(s)</source>
        <extracomment>Beside the searched place over the results: how many tours were found.</extracomment>
        <translation>
            <numerusform>%n Tour</numerusform>
            <numerusform>%n Touren</numerusform>
        </translation>
    </message>
    <message>
        <source>Check the promotion code and the dates, or try another destination or activity.</source>
        <translation>Prüfen Sie den Aktionscode und die Daten, oder versuchen Sie ein anderes Ziel oder eine andere Aktivität.</translation>
    </message>
    <message>
        <source>Change the search</source>
        <translation>Suche ändern</translation>
    </message>
</context>
<context>
    <name>SearchResultRenderer</name>
    <message>
        <source>Departs from :%1</source>
        <extracomment>%1 is the region the tour starts in (&quot;Bali&quot;).</extracomment>
        <translation>Ab: %1</translation>
    </message>
    <message>
        <source>Price From : %1 %2</source>
        <extracomment>%1 is the currency code, %2 the lowest price as the server wrote it.</extracomment>
        <translation>Preis ab: %1 %2</translation>
    </message>
</context>
<context>
    <name>SearchView</name>
    <message>
        <source>SEARCH</source>
        <translation>SUCHE</translation>
    </message>
    <message>
        <source>Where to next?</source>
        <translation>Wohin als Nächstes?</translation>
    </message>
    <message>
        <source>Pick a destination, then narrow it down.</source>
        <translation>Wählen Sie ein Ziel und grenzen Sie die Suche ein.</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Reiseziel</translation>
    </message>
    <message>
        <source>Travel dates</source>
        <translation>Reisedaten</translation>
    </message>
    <message>
        <source>Refine</source>
        <extracomment>Heads the optional search fields: tour type, keyword and promotion code.</extracomment>
        <translation>Eingrenzen</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Empties the search form&apos;s choices.</extracomment>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Search tours</source>
        <translation>Touren suchen</translation>
    </message>
</context>
<context>
    <name>SearchViewModel</name>
    <message>
        <source>Search Result from %1</source>
        <extracomment>Heads the search results; %1 is the region searched (&quot;Bali&quot;).</extracomment>
        <translation>Suchergebnis für %1</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Tour name or keyword</source>
        <translation>Tourname oder Stichwort</translation>
    </message>
    <message>
        <source>Promotion code</source>
        <translation>Aktionscode</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wohin</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
</context>
<context>
    <name>SecretFieldView</name>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>ShoppingCartRendererComponent</name>
    <message>
        <source>Change</source>
        <extracomment>Edits the cart item: its date, party and extras.</extracomment>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>Aus dem Warenkorb entfernen</translation>
    </message>
</context>
<context>
    <name>ShoppingCartView</name>
    <message>
        <source>SHOPPING CART</source>
        <translation>WARENKORB</translation>
    </message>
    <message>
        <source>Your cart is empty</source>
        <translation>Ihr Warenkorb ist leer</translation>
    </message>
    <message>
        <source>The tours you add are kept here until you check out.</source>
        <translation>Ihre Touren bleiben hier, bis Sie zur Kasse gehen.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>≈ %1 (local)</source>
        <translation>≈ %1 (lokal)</translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation>Zur Kasse</translation>
    </message>
    <message>
        <source>Check out</source>
        <translation>Zur Kasse</translation>
    </message>
</context>
<context>
    <name>ShoppingCartViewModel</name>
    <message>
        <source>Persons : [ %1 ]</source>
        <extracomment>The party of a cart item; %1 lists each group as count and code (&quot;2A, 1C, &quot;).</extracomment>
        <translation>Personen: [ %1 ]</translation>
    </message>
    <message>
        <source>Pickup info : %1 at %2</source>
        <extracomment>%1 is the pickup place, %2 its time.</extracomment>
        <translation>Abholung: %1 um %2</translation>
    </message>
    <message>
        <source>Pickup info : %1 on %2</source>
        <extracomment>%1 is the pickup place, %2 the meeting point there.</extracomment>
        <translation>Abholung: %1, Treffpunkt %2</translation>
    </message>
    <message>
        <source>Pickup info : %1</source>
        <translation>Abholung: %1</translation>
    </message>
</context>
<context>
    <name>StepHeader</name>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>SurchageRendererComponent</name>
    <message>
        <source>Included in every booking</source>
        <translation>In jeder Buchung enthalten</translation>
    </message>
</context>
<context>
    <name>TermConditionPopUpView</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ThumbnailTile</name>
    <message>
        <source>Photo %1, opens the gallery</source>
        <translation>Foto %1, öffnet die Galerie</translation>
    </message>
</context>
<context>
    <name>TravellersList</name>
    <message>
        <source>Travellers</source>
        <translation>Reisende</translation>
    </message>
    <message>
        <source>Children&apos;s ages</source>
        <translation>Alter der Kinder</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Infants&apos; ages</source>
        <translation>Alter der Kleinkinder</translation>
    </message>
    <message>
        <source>Infant</source>
        <translation>Kleinkind</translation>
    </message>
</context>
<context>
    <name>ViewBase</name>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
</context>
<context>
    <name>WishlistResultRendererComponent</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buchen</translation>
    </message>
</context>
<context>
    <name>WishlistView</name>
    <message>
        <source>WISHLIST</source>
        <translation>MERKLISTE</translation>
    </message>
    <message>
        <source>Tours you save will appear here</source>
        <translation>Gemerkte Touren erscheinen hier</translation>
    </message>
    <message>
        <source>Tap Wishlist on a tour you like to keep it for later.</source>
        <translation>Tippen Sie bei einer Tour auf Merkliste, um sie sich zu merken.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
</TS>
