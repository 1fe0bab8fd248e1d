// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "app/Wayfinch.h"

#include "platform/Platform.h"
#include "platform/Settings.h"
#include "business/ServiceLocator.h"
#include "model/ImageCache.h"
#include "model/ModelLocator.h"
#include "model/PersistentStore.h"
#include "view/base/BackKey.h"
#include "view/base/BadgeViewNavigator.h"
#include "view/base/PopUpManager.h"
#include "view/component/Alert.h"
#include "view/splashscreen/MultiDPISplashScreen.h"
#include "vo/DataPerson.h"
#include "vo/PaymentInfo.h"
#include "vo/PersonInfo.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace {
// The name goes into the path as it stands: tab-cart gives
// qrc:/qt/qml/Wayfinch/images/tab-cart.svg.
QUrl icon(const char *name)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Wayfinch/images/%1.svg").arg(QLatin1String(name)));
}
}

// Settings, store, platform and model are borrowed and must outlive this object; the parts made
// here are its children. Members are initialised in the order the class declares them, not in the
// order written here, so the network, pop-up manager, cart and wishlist must be declared before
// the checkout service and the screen registry that take them as arguments. Otherwise those would
// receive pointers not yet set.
Wayfinch::Wayfinch(Settings *settings, PersistentStore *store, Platform *platform, ModelLocator *model,
                   QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_store(store)
    , m_platform(platform)
    , m_model(model)
    , m_network(new NetworkAccess(this))
    , m_popUps(new PopUpManager(this))
    , m_cart(new CartService(model, this))
    , m_wishlist(new WishlistService(model, this))
    , m_checkout(new CheckoutService(model, m_cart, settings, m_network, platform, this))
    , m_screens(ScreenServices{model, m_popUps, settings, platform, this, m_network, m_cart, m_wishlist, m_checkout})
    , m_language(new InterfaceLanguage(model, QLocale::system(), this))
{
    // Both limits are in place before initialize() has the service locator ask for its data.
    m_network->setTransferTimeout(settings->requestTimeoutMs());
    m_network->setRequestDeadline(settings->requestDeadlineMs());
    // A null model is accepted here, while initialize() needs a real one.
    if (model)
        model->imageCache()->useNetwork(m_network);
    for (int index = 0; index < TAB_COUNT; ++index) {
        const QString firstView = firstViewOf(index);
        // vn3() casts the navigator at index 3 to the badge type without a check, so CART_TAB must
        // stay the same index as that 3.
        Navigator *navigator = index == CART_TAB ? new BadgeViewNavigator(firstView, &m_screens, this)
                                                 : new Navigator(firstView, &m_screens, this);
        connect(navigator, &Navigator::homeRequested, this, &Wayfinch::goHome);
        m_navigators[index] = navigator;
    }
    // Set directly, because setSelectedIndex() returns early for the index that is already
    // current.
    m_navigators[m_selectedIndex]->setSelected(true);
    // Every change of the cart's size, by a screen or by a restored record, is
    // "updateCart": nobody changing the cart has to remember to send it.
    connect(m_cart, &CartService::updateCart, this, &Wayfinch::updateCart);
}

// The screens go before the pop-up manager they were handed: a screen still
// loading hides its busy indicator as it goes.
Wayfinch::~Wayfinch()
{
    // Left to QObject, the navigators would be deleted as children only after m_screens, a member
    // they point to, is gone.
    qDeleteAll(m_navigators);
}

void Wayfinch::initialize()
{
    // The tags must be known before the record is first read, so that it comes
    // back as typed records.
    m_store->registerType(ModelLocator::SHARED_DATA_OBJECT, &DataPerson::staticMetaObject);
    m_store->registerType(QStringLiteral("PaymentInfo"), &PaymentInfo::staticMetaObject);
    m_store->registerType(QStringLiteral("PersonInfo"), &PersonInfo::staticMetaObject);

    // The service locator below is handed this model, so the API base goes in before it asks for
    // anything.
    m_model->setPATH_APPS(m_settings->apiBase());
    m_model->restoreDataPerson(m_store);

    m_serviceLocator = new ServiceLocator(m_model, m_store, m_network, this);
    m_serviceLocator->getType();
    m_serviceLocator->getLanguage();
    m_serviceLocator->getCurrency();

    // Connected only after the record is restored, so a cart that came back with it has not
    // reached the badge yet. The direct call that follows makes up for it.
    connect(this, &Wayfinch::updateCart, this, &Wayfinch::updateCartHandler);
    updateCartHandler();

    // A killed app must not lose what was shown as saved.
    if (auto *guiApp = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // Each state but the active one saves, so losing the focus is enough. Under a plain
        // QCoreApplication the cast gives null and this hook is left out.
        connect(guiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive)
                saveState();
        });
    }
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &Wayfinch::saveState);
}

Navigator *Wayfinch::vn0() const
{
    return m_navigators[0];
}

Navigator *Wayfinch::vn1() const
{
    return m_navigators[1];
}

Navigator *Wayfinch::vn2() const
{
    return m_navigators[2];
}

BadgeViewNavigator *Wayfinch::vn3() const
{
    return static_cast<BadgeViewNavigator *>(m_navigators[3]);
}

Navigator *Wayfinch::vn4() const
{
    return m_navigators[4];
}

// An index outside the tabs gives null here, whereas vn0() to vn4() read fixed places.
Navigator *Wayfinch::navigator(int index) const
{
    return index >= 0 && index < TAB_COUNT ? m_navigators[index] : nullptr;
}

Navigator *Wayfinch::selectedNavigator() const
{
    return m_navigators[m_selectedIndex];
}

QString Wayfinch::firstViewOf(int index)
{
    return ScreenRegistry::firstViewOf(index);
}

const ScreenRegistry *Wayfinch::screens() const
{
    return &m_screens;
}

int Wayfinch::selectedIndex() const
{
    return m_selectedIndex;
}

// An index out of range or already current changes nothing and sends no signal. Otherwise the old
// navigator is deselected before the new one is selected, so two are not selected at once, and a
// due reset of the search tab happens before selectedIndexChanged, so listeners find the tab
// already renewed.
void Wayfinch::setSelectedIndex(int index)
{
    if (index < 0 || index >= TAB_COUNT || index == m_selectedIndex)
        return;
    m_navigators[m_selectedIndex]->setSelected(false);
    m_selectedIndex = index;
    m_navigators[m_selectedIndex]->setSelected(true);
    onChangeViewHandler(index);
    emit selectedIndexChanged();
}

QUrl Wayfinch::nearIcon() const
{
    return icon("tab-nearme");
}

QUrl Wayfinch::searchIcon() const
{
    return icon("tab-search");
}

QUrl Wayfinch::mycart() const
{
    return icon("tab-cart");
}

QUrl Wayfinch::moreIcon() const
{
    return icon("tab-more");
}

QUrl Wayfinch::splashImage() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // QScreen::size() is in device-independent pixels, so it is scaled along with the density: a
    // screen of 400 by 800 at ratio 2 asks for an image for 800 by 1600 at 320.
    const int dpi = qRound(screen->devicePixelRatio() * 160);
    return MultiDPISplashScreen::imageFor(screen->size() * screen->devicePixelRatio(), dpi);
}

PopUpManager *Wayfinch::popUpManager() const
{
    return m_popUps;
}

Settings *Wayfinch::settings() const
{
    return m_settings;
}

InterfaceLanguage *Wayfinch::language() const
{
    return m_language;
}

QString Wayfinch::theme() const
{
    return m_settings->theme();
}

ModelLocator *Wayfinch::model() const
{
    return m_model;
}

Platform *Wayfinch::platform() const
{
    return m_platform;
}

NetworkAccess *Wayfinch::network() const
{
    return m_network;
}

ConnectionStatus *Wayfinch::connectionStatus() const
{
    return m_connectionStatus;
}

// Compares screen names, not the depth of the stack.
bool Wayfinch::isFirstView() const
{
    return selectedNavigator()->activeScreen() == firstViewOf(m_selectedIndex);
}

// True means the key is used up and keyPressed() must not pop: a pop-up or alert is open, or the
// tab stands at its first screen and the exit question is asked instead. Other keys, and screens
// further up the stack, give false.
bool Wayfinch::stageKeyDownHandler(int key)
{
    if (!isBackKey(key))
        return false;
    // The top-most picker closes itself on key-up; the busy indicator stays.
    // An open alert waits for its answer: whatever its buttons act on must
    // still be there when one is pressed.
    if (m_popUps->hasModalPopUp() || m_popUps->latest<Alert>())
        return true;
    if (isFirstView()) {
        askToExit();
        return true;
    }
    return false;
}

void Wayfinch::keyPressed(int key)
{
    if (!isBackKey(key) || stageKeyDownHandler(key))
        return;
    if (!activeScreenHandledBackKey())
        selectedNavigator()->popView();
}

// A screen that must act before it goes (the checkout forms save their
// fields) has a view-model with backKeyHandler(); answering true cancels
// the default pop.
bool Wayfinch::activeScreenHandledBackKey()
{
    Navigator *navigator = selectedNavigator();
    QObject *viewModel = navigator->viewModelAt(navigator->depth() - 1);
    // The method is found by name through the meta-object, so a view-model has to declare it as a
    // slot or invokable with exactly this signature. If it does not, the key counts as unhandled
    // and the screen is popped.
    if (!viewModel || viewModel->metaObject()->indexOfMethod("backKeyHandler()") < 0)
        return false;
    // Starts as false so that a call that fails leaves the default pop in place.
    bool handled = false;
    QMetaObject::invokeMethod(viewModel, "backKeyHandler", Q_RETURN_ARG(bool, handled));
    return handled;
}

void Wayfinch::keyReleased(int key)
{
    // Nothing under an open alert closes either.
    if (!m_popUps->latest<Alert>())
        m_popUps->stageKeyUp(key);
}

void Wayfinch::askToExit()
{
    Alert::show(m_popUps, QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Exit application?")), QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Confirmation")), Alert::OK | Alert::CANCEL,
                [this](unsigned pressed) {
                    // Only OK leaves; another answer changes nothing. The record is written first,
                    // so saving does not depend on how the platform ends the application.
                    if (pressed == Alert::OK) {
                        saveState();
                        m_platform->exitApplication();
                    }
                });
}

CartService *Wayfinch::cart() const
{
    return m_cart;
}

WishlistService *Wayfinch::wishlist() const
{
    return m_wishlist;
}

CheckoutService *Wayfinch::checkout() const
{
    return m_checkout;
}

void Wayfinch::updateCartHandler()
{
    const int count = m_cart->count();
    // An empty cart clears the badge instead of showing 0; three entries show 3.
    vn3()->setBadgeText(count == 0 ? QString() : QString::number(count));
}

void Wayfinch::goHome()
{
    setSelectedIndex(NEWS_TAB);
}

void Wayfinch::saveState()
{
    m_store->flush();
}

// Runs once the index has moved. A change of currency does not touch the search tab at once: the
// flag waits until the tab is next chosen, and clearing it limits the reset to one for each
// change.
void Wayfinch::onChangeViewHandler(int newIndex)
{
    // Results and tours opened under the previous currency show stale prices.
    if (newIndex == SEARCH_TAB && m_model->isChangeCurr()) {
        vn2()->resetFirstView(firstViewOf(SEARCH_TAB));
        m_model->setIsChangeCurr(false);
    }
}

bool Wayfinch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (isBackKey(keyEvent->key())) {
            // Auto-repeats are swallowed without being acted on, so holding the key down pops one
            // screen and not a whole row. Press and release of the back key both stop here, and
            // the window sees neither.
            if (!keyEvent->isAutoRepeat()) {
                if (event->type() == QEvent::KeyPress)
                    keyPressed(keyEvent->key());
                else
                    keyReleased(keyEvent->key());
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
