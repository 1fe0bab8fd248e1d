// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "app/ConnectionStatus.h"
#include "business/CartService.h"
#include "business/CheckoutService.h"
#include "business/WishlistService.h"
#include "platform/Settings.h"
#include "model/ModelLocator.h"
#include "app/ScreenRegistry.h"
#include "view/base/BadgeViewNavigator.h"
#include "view/base/InterfaceLanguage.h"
#include "view/base/Navigator.h"
#include "view/base/PopUpManager.h"
#include "view/base/Shell.h"

#include <QObject>
#include <QUrl>
#include <array>
#include <qqmlintegration.h>

class PersistentStore;
class Platform;
class ServiceLocator;

// The application object: five tab stacks, the cart badge, the back key for
// the whole application, and the Search tab's reset after a currency change.
// It owns the network, the pop-up manager and the screen registry, which
// hands each screen's view-model exactly the parts of the core it uses;
// screens never see this. The model's picture cache loads through this
// application's network: a model serves one application at a time.
class Wayfinch : public QObject, public Shell
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("There is one application object")
    Q_PROPERTY(Navigator *vn0 READ vn0 CONSTANT)
    Q_PROPERTY(Navigator *vn1 READ vn1 CONSTANT)
    Q_PROPERTY(Navigator *vn2 READ vn2 CONSTANT)
    Q_PROPERTY(BadgeViewNavigator *vn3 READ vn3 CONSTANT)
    Q_PROPERTY(Navigator *vn4 READ vn4 CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QUrl nearIcon READ nearIcon CONSTANT)
    Q_PROPERTY(QUrl searchIcon READ searchIcon CONSTANT)
    Q_PROPERTY(QUrl mycart READ mycart CONSTANT)
    Q_PROPERTY(QUrl moreIcon READ moreIcon CONSTANT)
    Q_PROPERTY(QUrl splashImage READ splashImage CONSTANT)
    Q_PROPERTY(PopUpManager *popUpManager READ popUpManager CONSTANT)
    Q_PROPERTY(ModelLocator *model READ model CONSTANT)
    Q_PROPERTY(ConnectionStatus *connectionStatus READ connectionStatus CONSTANT)
    Q_PROPERTY(QString theme READ theme CONSTANT)

public:
    static constexpr int TAB_COUNT = 5;

    Wayfinch(Settings *settings, PersistentStore *store, Platform *platform, ModelLocator *model,
             QObject *parent = nullptr);
    ~Wayfinch() override;

    // Registers the stored record's type tags, restores it, starts the three
    // master-data loads and sets the badge. Start-up does not wait for the loads.
    void initialize();

    Navigator *vn0() const;
    Navigator *vn1() const;
    Navigator *vn2() const;
    BadgeViewNavigator *vn3() const;
    Navigator *vn4() const;
    Q_INVOKABLE Navigator *navigator(int index) const;
    Navigator *selectedNavigator() const;
    // The class of each tab's first screen, by tab index.
    static QString firstViewOf(int index);
    const ScreenRegistry *screens() const;

    int selectedIndex() const;
    void setSelectedIndex(int index) override;

    QUrl nearIcon() const;
    QUrl searchIcon() const;
    QUrl mycart() const;
    QUrl moreIcon() const;
    // The splash for the primary screen; its density class is the device-pixel
    // ratio over the application's 160 DPI.
    QUrl splashImage() const;

    PopUpManager *popUpManager() const;
    Settings *settings() const;
    // The traveller's colour theme: "system", "light" or "dark".
    QString theme() const;
    ModelLocator *model() const;
    // The device: hand-offs, position, camera and gallery go through it.
    Platform *platform() const;
    // Whether server requests fail, and why (the connection banner).
    ConnectionStatus *connectionStatus() const;
    // The application's own network: its one manager, its time-outs.
    NetworkAccess *network() const;
    // The language of the app's own texts; its languageChanged() is when the
    // drawings translate again.
    InterfaceLanguage *language() const;

    // Whether the active screen of the selected tab is that tab's first-screen
    // class; decided by class, not by stack depth.
    bool isFirstView() const;

    // Returns true when the key's default action (popping the active stack)
    // is cancelled.
    bool stageKeyDownHandler(int key);
    // A back-key press as the device delivers it: the handler above, then the
    // default action unless it was cancelled.
    Q_INVOKABLE void keyPressed(int key);
    Q_INVOKABLE void keyReleased(int key);

    // The rules of the cart, the wishlist and the checkout, which the screens
    // are handed.
    CartService *cart() const;
    WishlistService *wishlist() const;
    CheckoutService *checkout() const;

    void updateCartHandler();

    // The home button of the tabs' first screens.
    Q_INVOKABLE void goHome();

    // Writes the stored traveller record now.
    void saveState();

signals:
    // The one application-wide event: the number of items in the stored cart
    // changed, whatever changed it; the badge follows it.
    void updateCart();
    void selectedIndexChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onChangeViewHandler(int newIndex);
    void askToExit();
    bool activeScreenHandledBackKey();

    Settings *m_settings;
    PersistentStore *m_store;
    Platform *m_platform;
    ModelLocator *m_model;
    // Before everything handed it: the screens, the banner, the pictures.
    NetworkAccess *m_network;
    PopUpManager *m_popUps;
    CartService *m_cart;
    WishlistService *m_wishlist;
    CheckoutService *m_checkout;
    ScreenRegistry m_screens;
    std::array<Navigator *, TAB_COUNT> m_navigators{};
    ServiceLocator *m_serviceLocator = nullptr;
    // Made with the application, so that each one starts online.
    ConnectionStatus *m_connectionStatus = new ConnectionStatus(m_network, this);
    InterfaceLanguage *m_language;
    int m_selectedIndex = NEWS_TAB;
};
