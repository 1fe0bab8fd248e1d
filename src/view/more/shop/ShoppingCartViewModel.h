// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/ScreenNames.h"
#include "view/component/BusyToken.h"
#include "view/component/RecordListModel.h"
#include "vo/Record.h"
#include "vo/RecordList.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <qqmlintegration.h>

class ActiveScreenWatch;
class CartItem;
class CartService;
class ModelLocator;
class Navigator;
class NetworkAccess;
class PopUpManager;
class ResourceLoader;

// The Cart tab's first screen: the stored cart's rows, their total and that
// total in the agency's local currency, removal of an item, and the start of
// the checkout. It lists the cart afresh every time it is shown, so what
// other screens added, changed or removed appears at once.
class ShoppingCartViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made with its screen")
    // One row a cart item, as ShoppingCartRendererComponent draws it.
    Q_PROPERTY(RecordListModel *listData READ listData CONSTANT)
    Q_PROPERTY(double count READ count NOTIFY listDataChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY listDataChanged)
    Q_PROPERTY(QVariantMap localCurr READ localCurr NOTIFY localCurrChanged)
    Q_PROPERTY(QString localCurrText READ localCurrText NOTIFY localCurrChanged)
    // True while the local-currency line is shown (the cart has items).
    Q_PROPERTY(bool hiddenLocalCurr READ hiddenLocalCurr NOTIFY localCurrChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)

public:
    static inline const QString REMOVE_QUESTION =
        QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Are you sure you want to remove item from cart?"));
    static inline const QString EMPTY_CART = QStringLiteral(QT_TRANSLATE_NOOP("Alert", "You dont have cart item"));

    static inline const QString SCREEN = ScreenNames::ShoppingCartView;

    // navigator: the Cart tab's, on which this is the first screen.
    ShoppingCartViewModel(ModelLocator *model, PopUpManager *popUps, CartService *cart, Navigator *navigator,
                          NetworkAccess *network, QObject *parent = nullptr);

    RecordListModel *listData() const;
    double count() const;
    QString totalText() const;
    QVariantMap localCurr() const;
    QString localCurrText() const;
    bool hiddenLocalCurr() const;
    int selectedIndex() const;
    void setSelectedIndex(int index);

    ResourceLoader *changeCurr() const;
    ResourceLoader *getAvability() const;
    // The copy under edit, until the booking steps take it.
    Record selectedBook() const;

    // The row texts of one item; code is the display currency's.
    static QString personsText(const CartItem &item);
    static QString pickupText(const CartItem &item);
    static QStringList surchargeLines(const CartItem &item, const QString &code);
    // An amount as the traveller reads it: digit groups, cents only when there are some.
    static QString amountText(double amount);
    // What a cart row shows of its item, one role a text.
    static QVariantMap rowOf(const CartItem &item, const QString &code);

    // The screen is shown: list the cart again, recount, convert.
    Q_INVOKABLE void activate();
    // The row's delete button: asks, then removes that row's item.
    Q_INVOKABLE void deleteCart(int row);
    // The row's change button: a deep copy of that row's item goes through
    // the booking steps in edit mode, starting from its fresh availability.
    Q_INVOKABLE void editedCart(int row);
    // The action bar's checkout button.
    Q_INVOKABLE void checkoutClick();

signals:
    void listDataChanged();
    void localCurrChanged();
    void selectedIndexChanged();

private:
    RecordListModel *makeListData();
    // The rows' texts, read again in the interface language.
    void translate();
    RecordList cart() const;
    QString currencyCode() const;
    void recount();
    void convertTotal();
    void removeRow(int row);
    void currencyAnswered();
    void currencyFailed();
    void avabilityAnswered();
    void avabilityFailed();
    void endLoad();

    ModelLocator *m_model;
    PopUpManager *m_popUps;
    CartService *m_cart;
    Navigator *m_navigator;
    ActiveScreenWatch *m_watch;
    double m_count = 0;
    Record m_localCurr;
    bool m_hiddenLocalCurr = false;
    int m_selectedIndex = -1;
    ResourceLoader *m_changeCurr;
    ResourceLoader *m_getAvability;
    Record m_selectedBook;
    // The two requests share the one busy indicator; each holds it once.
    // Held while the conversion, and while an edit's availability, is out.
    BusyToken m_loading;
    BusyToken m_editing;
    RecordListModel *m_listData = makeListData();
};
