// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/ScreenNames.h"
#include "vo/Record.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <qqmlintegration.h>

class CartService;
class DataPerson;
class InputFieldSearch;
class ModelLocator;
class Navigator;
class PopUpManager;
class WishlistService;

// The More tab's first screen: the traveller's currency and language, and
// the way to the booking look-up, the wishlist, the review form and the
// agency's contact. A currency change empties the cart (asking first when
// it holds items) and sends the Search tab back to its form the next time
// it is chosen, since results and tours found before show the old prices.
class MoreViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made with its screen")
    Q_PROPERTY(InputFieldSearch *cmbCurrency READ cmbCurrency CONSTANT)
    Q_PROPERTY(InputFieldSearch *cmbLanguage READ cmbLanguage CONSTANT)
    Q_PROPERTY(InputFieldSearch *btnBook READ btnBook CONSTANT)
    Q_PROPERTY(InputFieldSearch *btnCart READ btnCart CONSTANT)
    Q_PROPERTY(InputFieldSearch *btnReview READ btnReview CONSTANT)
    Q_PROPERTY(InputFieldSearch *btnContact READ btnContact CONSTANT)
    // The code of the currency the currency entry shows ("USD").
    Q_PROPERTY(QString currencyCode READ currencyCode NOTIFY selectionsShown)
    Q_PROPERTY(int wishlistCount READ wishlistCount NOTIFY wishlistCountChanged)

public:
    static inline const QString SCREEN = ScreenNames::MoreView;
    static inline const QString CHANGE_CURRENCY_QUESTION =
        QStringLiteral(QT_TRANSLATE_NOOP("Alert", "If you change the currency, your cart will be deleted, are you sure...?"));

    // navigator: the More tab's, on which this is the first screen.
    MoreViewModel(ModelLocator *model, PopUpManager *popUps, CartService *cart, WishlistService *wishlist,
                  Navigator *navigator, QObject *parent = nullptr);

    InputFieldSearch *cmbCurrency() const;
    InputFieldSearch *cmbLanguage() const;
    InputFieldSearch *btnBook() const;
    InputFieldSearch *btnCart() const;
    InputFieldSearch *btnReview() const;
    InputFieldSearch *btnContact() const;
    QString currencyCode() const;
    int wishlistCount() const;

    // The entries' taps.
    Q_INVOKABLE void currencyClick();
    Q_INVOKABLE void languageClick();
    Q_INVOKABLE void bookClick();
    Q_INVOKABLE void cartClick();
    Q_INVOKABLE void reviewClick();
    Q_INVOKABLE void contactClick();

signals:
    void selectionsShown();
    void wishlistCountChanged();

private:
    InputFieldSearch *makeEntry(const char *name, const char *icon, void (MoreViewModel::*tapped)());
    // A list without rows (its answer has not come) opens all the same, and
    // cancel closes it.
    void openPicker(const RecordList &list, const QString &labelField, void (MoreViewModel::*chosen)(const Record &));
    void currencyChosen(const Record &currency);
    void applyCurrency(const Record &currency);
    void languageChosen(const Record &language);
    // The traveller's record holds choice and is written to the device,
    // also when it held that very record already.
    void storeChoice(Record (DataPerson::*stored)() const, void (DataPerson::*store)(const Record &),
                     const Record &choice);
    void showSelections();
    // Pushes screen when it is registered; a screen still to come pushes
    // nothing, so its entry starts working once it is there.
    void openScreen(const QString &screen);

    ModelLocator *m_model;
    PopUpManager *m_popUps;
    CartService *m_cart;
    WishlistService *m_wishlist;
    QPointer<Navigator> m_navigator;
    InputFieldSearch *m_cmbCurrency;
    InputFieldSearch *m_cmbLanguage;
    InputFieldSearch *m_btnBook;
    InputFieldSearch *m_btnCart;
    InputFieldSearch *m_btnReview;
    InputFieldSearch *m_btnContact;
};
