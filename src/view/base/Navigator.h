// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <qqmlintegration.h>

class ScreenFactory;

// One tab's screen stack. The core decides every push and pop here; the QML
// StackView of the tab only mirrors it, so a whole road can be walked headless.
// A screen's view-model is made here, by the screen factory, when the screen is
// pushed; a tab's first screen gets its own the first time it is asked for
// (its tab is drawn, or a test reaches for it), so start-up makes only News's.
class Navigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators belong to the application object")
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
    Q_PROPERTY(QString activeScreen READ activeScreen NOTIFY depthChanged)
    Q_PROPERTY(bool selected READ isSelected NOTIFY selectedChanged)

public:
    struct Entry
    {
        QString screen;              // the screen's class name, e.g. "SearchView"
        QVariant data;               // the data object it was pushed with
        QPointer<QObject> viewModel; // its view-model, when it has one
        bool viewModelMade = false;
    };

    Navigator(const QString &firstView, const ScreenFactory *screens, QObject *parent = nullptr);

    int depth() const;
    QString activeScreen() const;
    Q_INVOKABLE QString screenAt(int index) const;
    Q_INVOKABLE QUrl drawingAt(int index) const;
    Q_INVOKABLE QVariant dataAt(int index) const;
    Q_INVOKABLE QObject *viewModelAt(int index);

    // Whether this is the tab the traveller sees; the application sets it.
    bool isSelected() const;
    void setSelected(bool selected);

    // Pushes a screen with its data object; returns its view-model, if it has one.
    QObject *pushView(const QString &screen, const QVariant &data = {});
    // Whether screen is one this navigator can draw: a screen still to come
    // is not registered yet.
    bool knows(const QString &screen) const;
    // Pops up to count screens; the first screen always stays.
    Q_INVOKABLE void popView(int count = 1);
    Q_INVOKABLE void popToFirstView();
    // Roads close to a screen by its name rather than by a count, so a step
    // added to a road does not send its close somewhere else. popTo leaves the
    // top-most entry of that screen on top; popFrom takes it away too, showing
    // the screen it was opened from. Neither pops when the stack holds no such
    // entry (popFrom: none above the first screen, which always stays); both
    // say whether they found it.
    Q_INVOKABLE bool popTo(const QString &screen);
    Q_INVOKABLE bool popFrom(const QString &screen);
    // Replaces the whole stack by a fresh first screen.
    void resetFirstView(const QString &screen);
    // The home button of the tabs' first screens.
    Q_INVOKABLE void goHome();

signals:
    void depthChanged();
    void pushed(int index);
    void popped(int newDepth);
    void firstViewReset();
    void selectedChanged();
    void homeRequested();

private:
    // The index of the top-most entry of that screen; -1 for none.
    int topMostIndexOf(const QString &screen) const;
    QObject *makeViewModel(Entry &entry);
    void dropEntriesAbove(int newDepth);
    void releaseViewModel(const Entry &entry);

    const ScreenFactory *m_screens;
    QList<Entry> m_entries;
    bool m_selected = false;
};
