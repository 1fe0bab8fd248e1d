// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/ScreenNames.h"
#include "view/checkout/CheckoutStart.h"
#include "view/component/BusyToken.h"
#include "view/component/InputFieldSearch.h"
#include "vo/Record.h"
#include "vo/RecordList.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <qqmlintegration.h>

class ActiveScreenWatch;
class BookingSubmission;
class CheckoutService;
class ModelLocator;
class Navigator;
class Platform;
class PopUpManager;
class ResourceLoader;
class Settings;

// The last checkout step: the card and the billing address, the card test,
// a last question, then what the checkout books (the whole cart, or a direct
// booking's own item) as one booking record in the first item's save link.
// A confirmed booking takes exactly that out of the cart and shows the
// confirmation; anything else keeps the cart and says so.
//
// The card number and the security code live in the stored record for this
// run only (they are never written to the device), and the drawing masks
// both fields.
class PaymentViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made when its screen is pushed")
    Q_PROPERTY(InputFieldSearch *cmbPayment READ cmbPayment CONSTANT)
    Q_PROPERTY(InputFieldSearch *txtccnumber READ txtccnumber CONSTANT)
    Q_PROPERTY(InputFieldSearch *txtExpDate READ txtExpDate CONSTANT)
    Q_PROPERTY(InputFieldSearch *txtvcc READ txtvcc CONSTANT)
    Q_PROPERTY(InputFieldSearch *txtName READ txtName CONSTANT)
    Q_PROPERTY(InputFieldSearch *txtAddress READ txtAddress CONSTANT)
    Q_PROPERTY(InputFieldSearch *txtCity READ txtCity CONSTANT)
    Q_PROPERTY(InputFieldSearch *txtState READ txtState CONSTANT)
    Q_PROPERTY(InputFieldSearch *txtZipCode READ txtZipCode CONSTANT)
    Q_PROPERTY(InputFieldSearch *txtCountry READ txtCountry CONSTANT)
    Q_PROPERTY(bool checkCOnfirm READ checkCOnfirm WRITE setCheckCOnfirm NOTIFY checkCOnfirmChanged)
    Q_PROPERTY(QDateTime dateStart READ dateStart NOTIFY dateStartChanged)
    Q_PROPERTY(QString termsUrl READ termsUrl CONSTANT)
    Q_PROPERTY(QString lblName READ lblName NOTIFY lblNameChanged)
    Q_PROPERTY(bool isFiring READ isFiring NOTIFY isFiringChanged)
    // The submit button: live until the booking is sent and while it is out,
    // never again once this checkout is confirmed.
    Q_PROPERTY(bool bookable READ isBookable NOTIFY bookableChanged)
    Q_PROPERTY(QString submitLabel READ submitLabel NOTIFY submitLabelChanged)
    // What the booking will charge: the total of what it books, in its currency.
    Q_PROPERTY(QString totalText READ totalText NOTIFY totalTextChanged)

public:
    static inline const QString SCREEN = ScreenNames::PaymentView;
    static inline const QString CONFIRMATION = QStringLiteral("ConfirmationView");
    static inline const QString EXPIRY_PROMPT = QStringLiteral(QT_TR_NOOP("Expiration Date"));
    static inline const QString BAD_CARD = QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Your credit card number is not valid."));
    static inline const QString NO_TERMS =
        QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Please tick the box to agree to the terms and conditions."));
    static inline const QString VERIFY_QUESTION = QStringLiteral(QT_TRANSLATE_NOOP("Alert",
        "Verify  your data before go to process, click Yes to process continue or No for back"));
    static inline const QString EMPTY_CART = QStringLiteral(QT_TRANSLATE_NOOP("Alert", "You dont have cart item"));
    static inline const QString AMOUNT_TO_PAY = QStringLiteral(QT_TR_NOOP("Amount to pay: %1"));


    PaymentViewModel(ModelLocator *model, PopUpManager *popUps, const Settings *settings, CheckoutService *checkout, Navigator *navigator, int position, Platform *platform, QObject *parent = nullptr);

    // The card types as the picker lists them: "VISA" and "MASTERCARD", each
    // with the value that is stored and sent ("Visa", "MasterCard").
    static RecordList cardTypes();
    // The expiry as the field shows and stores it: month number, one space,
    // year ("03 2031"); and back, the first day of that month.
    static QString expiryText(const QDate &date);
    static QDate expiryDate(const QString &text);

    InputFieldSearch *cmbPayment() const;
    InputFieldSearch *txtccnumber() const;
    InputFieldSearch *txtExpDate() const;
    InputFieldSearch *txtvcc() const;
    InputFieldSearch *txtName() const;
    InputFieldSearch *txtAddress() const;
    InputFieldSearch *txtCity() const;
    InputFieldSearch *txtState() const;
    InputFieldSearch *txtZipCode() const;
    InputFieldSearch *txtCountry() const;
    bool checkCOnfirm() const;
    void setCheckCOnfirm(bool checked);
    QDateTime dateStart() const;
    QString termsUrl() const;
    QString lblName() const;
    bool isFiring() const;
    bool isBookable() const;
    QString submitLabel() const;
    QString totalText() const;
    ResourceLoader *payCart() const;
    // The chosen entry's value ("Visa", "MasterCard").
    QString cardType() const;

    // Fills the form from the stored card (every time the screen is shown).
    Q_INVOKABLE void fill();
    Q_INVOKABLE void paymentClick();
    Q_INVOKABLE void expDateClick();
    Q_INVOKABLE void nextClick();
    Q_INVOKABLE void backClick();
    Q_INVOKABLE void clearClick();
    Q_INVOKABLE bool backKeyHandler();
    // The link of the terms sentence.
    Q_INVOKABLE void termsClick(const QString &link);

signals:
    void checkCOnfirmChanged();
    void dateStartChanged();
    void isFiringChanged();
    void bookableChanged();
    void submitLabelChanged();
    void lblNameChanged();
    void totalTextChanged();

private:
    InputFieldSearch *makeField(const char *name, const char *icon, bool editable);
    // The prompts, the expiry's placeholder and the labels in the interface language.
    void translate();
    void chooseCardType(const QString &value);
    void setExpiry(const QDate &date);
    void save();
    void submit();
    void bookingConfirmed(const Record &confirmation);
    void bookingFailed(const QString &message);

    ModelLocator *m_model;
    PopUpManager *m_popUps;
    const Settings *m_settings;
    CheckoutService *m_checkout;
    QPointer<Navigator> m_navigator;
    ActiveScreenWatch *m_watch;
    // Where this checkout began: a checkout of the cart books it all.
    CheckoutStart m_start;
    InputFieldSearch *m_cmbPayment;
    InputFieldSearch *m_txtccnumber;
    InputFieldSearch *m_txtExpDate;
    InputFieldSearch *m_txtvcc;
    InputFieldSearch *m_txtName;
    InputFieldSearch *m_txtAddress;
    InputFieldSearch *m_txtCity;
    InputFieldSearch *m_txtState;
    InputFieldSearch *m_txtZipCode;
    InputFieldSearch *m_txtCountry;
    bool m_checkCOnfirm = false;
    QDateTime m_dateStart;
    bool m_expiryChosen = false;
    BookingSubmission *m_submission;
    // Held while the booking is out.
    BusyToken m_sending;
    bool m_confirmed = false;
};
