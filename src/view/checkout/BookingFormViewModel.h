// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/ScreenNames.h"
#include "view/component/InputFieldSearch.h"

#include <QObject>
#include <QPointer>
#include <qqmlintegration.h>

class ActiveScreenWatch;
class CheckoutService;
class Navigator;
class PopUpManager;

// The first step of every checkout: the lead guest's name, mobile number and
// e-mail address. Whatever leaves the screen stores the four fields, so a
// later checkout (also after a restart) starts from the last guest. The
// screen stays alive under the payment screen, keeping what was typed.
class BookingFormViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made when its screen is pushed")
    Q_PROPERTY(InputFieldSearch *txtfirstname READ txtfirstname CONSTANT)
    Q_PROPERTY(InputFieldSearch *txtlastname READ txtlastname CONSTANT)
    Q_PROPERTY(InputFieldSearch *txtMobile READ txtMobile CONSTANT)
    Q_PROPERTY(InputFieldSearch *txtEmail READ txtEmail CONSTANT)

public:
    static inline const QString SCREEN = ScreenNames::BookingFormView;
    static inline const QString PAYMENT = QStringLiteral("PaymentView");
    static inline const QString NO_FIRST_NAME = QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Please input your first name information"));
    static inline const QString NO_LAST_NAME = QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Please input your last name information"));
    static inline const QString NO_MOBILE = QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Please input your mobile phone information"));
    static inline const QString NO_EMAIL = QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Please input your email information"));
    static inline const QString BAD_EMAIL = QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Please check your email information"));
    // The form asks for neither; every save writes these.
    static inline const QString SALUTATION = QStringLiteral("Mr");
    static inline const QString NO_PHONE = QStringLiteral(".");

    // Pushes the guest form, with its view-model, onto the navigator: the
    // cart's checkout and book now both open it this way.

    // position: the screen's place on the navigator's stack.
    BookingFormViewModel(CheckoutService *checkout, PopUpManager *popUps, Navigator *navigator, int position, QObject *parent = nullptr);

    InputFieldSearch *txtfirstname() const;
    InputFieldSearch *txtlastname() const;
    InputFieldSearch *txtMobile() const;
    InputFieldSearch *txtEmail() const;

    // The first failed check's message, or a null string when all pass.
    QString check() const;

    // Fills the fields from the stored guest (every time the screen is shown).
    Q_INVOKABLE void fill();
    Q_INVOKABLE void nextClick();
    Q_INVOKABLE void backClick();
    Q_INVOKABLE void clearClick();
    // The device's back key: the screen saves before it goes.
    Q_INVOKABLE bool backKeyHandler();

private:
    // The fields' prompts in the interface language.
    void translate();
    InputFieldSearch *makeField(const char *name, const QString &keyboard, const QString &returnKey, int maxChars);
    void save();

    CheckoutService *m_checkout;
    PopUpManager *m_popUps;
    QPointer<Navigator> m_navigator;
    ActiveScreenWatch *m_watch;
    InputFieldSearch *m_txtfirstname;
    InputFieldSearch *m_txtlastname;
    InputFieldSearch *m_txtMobile;
    InputFieldSearch *m_txtEmail;
};
