// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/ScreenNames.h"
#include "view/component/RecordListModel.h"
#include "vo/RecordList.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <qqmlintegration.h>

class ActiveScreenWatch;
class CartItem;
class ModelLocator;
class Navigator;
class PopUpManager;
class WishlistService;

// The tours the traveller saved for later, as the stored record holds them:
// each opens its tour's detail, from where it is booked as from the list it
// was first found in, and each can be removed. The list is made anew every
// time the screen is shown, so it is always the stored list of that moment.
class WishlistViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made with its screen")
    // One row an entry, as WishlistResultRendererComponent draws it.
    Q_PROPERTY(RecordListModel *listData READ listData CONSTANT)
    // "default" with entries, "no_data" without.
    Q_PROPERTY(QString currentState READ currentState NOTIFY currentStateChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)

public:
    static inline const QString SCREEN = ScreenNames::WishlistView;
    static inline const QString NEXT_SCREEN = ScreenNames::SearchDetailView;
    static inline const QString REMOVE_QUESTION =
        QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Are you sure you want to remove item from Wishlist?"));
    static inline const QString DEFAULT_STATE = QStringLiteral("default");
    static inline const QString NO_DATA = QStringLiteral("no_data");

    // position: the screen's place on navigator's stack.
    WishlistViewModel(ModelLocator *model, WishlistService *wishlist, PopUpManager *popUps, Navigator *navigator,
                      int position, QObject *parent = nullptr);

    RecordListModel *listData() const;
    QString currentState() const;
    int selectedIndex() const;

    // What a row shows of its entry; displayCode is the code for a price
    // that does not say its own currency.
    static QVariantMap rowOf(const CartItem &entry, const QString &displayCode);

    // The screen is shown: the stored list, anew.
    Q_INVOKABLE void activate();
    // A row's book button, or the row itself: the tour's detail, with the
    // stored entry itself.
    Q_INVOKABLE void booking(int row);
    // A row's delete button: asks, then removes every entry of that tour.
    Q_INVOKABLE void deletedData(int row);
    Q_INVOKABLE void backClick();

signals:
    void currentStateChanged();
    void selectedIndexChanged();

private:
    RecordListModel *makeListData();
    RecordList wishlist() const;
    void setSelectedIndex(int index);
    void updateState();

    ModelLocator *m_model;
    WishlistService *m_wishlist;
    PopUpManager *m_popUps;
    QPointer<Navigator> m_navigator;
    ActiveScreenWatch *m_watch;
    QString m_currentState = NO_DATA;
    int m_selectedIndex = -1;
    RecordListModel *m_listData = makeListData();
};
