// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/ScreenFactory.h"

#include <QHash>
#include <QStringList>
#include <functional>

class CartService;
class CheckoutService;
class ModelLocator;
class NetworkAccess;
class Platform;
class PopUpManager;
class Settings;
class Shell;
class WishlistService;

// Everything a screen's view-model may be handed. Each factory below picks
// exactly what its view-model's constructor asks for.
struct ScreenServices
{
    ModelLocator *model = nullptr;
    PopUpManager *popUps = nullptr;
    const Settings *settings = nullptr;
    Platform *platform = nullptr;
    Shell *shell = nullptr;
    NetworkAccess *network = nullptr;
    CartService *cart = nullptr;
    WishlistService *wishlist = nullptr;
    CheckoutService *checkout = nullptr;
};

// The one list of screens: class name -> drawing -> how its view-model is
// made. Navigators push by name and ask this for the rest.
class ScreenRegistry : public ScreenFactory
{
public:
    explicit ScreenRegistry(const ScreenServices &services);

    // The class of each tab's first screen, by tab index.
    static QString firstViewOf(int tab);

    QStringList screens() const;
    bool contains(const QString &screen) const override;
    QUrl drawing(const QString &screen) const override;
    QObject *createViewModel(const QString &screen, Navigator *navigator, const QVariant &data) const override;

private:
    using MakeViewModel = std::function<QObject *(Navigator *navigator, const QVariant &data)>;
    struct Screen
    {
        QString drawing; // the QML file, by its path in the module
        MakeViewModel make;
    };

    void add(const QString &name, const QString &drawing, MakeViewModel make = {});

    QHash<QString, Screen> m_screens;
};
