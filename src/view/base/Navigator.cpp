// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/base/Navigator.h"

#include "task/LogCategories.h"
#include "view/base/ScreenFactory.h"

#include <utility>

// Keeps a tab's screens in m_entries, which holds at least the first screen at all times. A push
// appends an entry and has the screen factory make its view-model; the pops by count or by name
// all end in popView(), which shortens the list. Signals go out after the list has changed, so
// listeners read the new stack.
Navigator::Navigator(const QString &firstView, const ScreenFactory *screens, QObject *parent)
    : QObject(parent)
    , m_screens(screens)
    , m_entries{Entry{firstView, {}, nullptr}}
{
}

int Navigator::depth() const
{
    return int(m_entries.size());
}

QString Navigator::activeScreen() const
{
    return m_entries.constLast().screen;
}

QString Navigator::screenAt(int index) const
{
    return index >= 0 && index < depth() ? m_entries.at(index).screen : QString();
}

QUrl Navigator::drawingAt(int index) const
{
    return index >= 0 && index < depth() && m_screens ? m_screens->drawing(m_entries.at(index).screen) : QUrl();
}

QVariant Navigator::dataAt(int index) const
{
    return index >= 0 && index < depth() ? m_entries.at(index).data : QVariant();
}

QObject *Navigator::viewModelAt(int index)
{
    if (index < 0 || index >= depth())
        return nullptr;
    Entry &entry = m_entries[index];
    // The flag decides, not the pointer, so a screen that has no view-model is not put to the
    // factory again at each call.
    return entry.viewModelMade ? entry.viewModel.data() : makeViewModel(entry);
}

bool Navigator::isSelected() const
{
    return m_selected;
}

void Navigator::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    emit selectedChanged();
}

QObject *Navigator::pushView(const QString &screen, const QVariant &data)
{
    // An unknown name is only warned about; the entry is pushed all the same.
    if (m_screens && !m_screens->contains(screen))
        qCWarning(lcUi).noquote() << "Pushed a screen that is not registered:" << screen;
    m_entries.append(Entry{screen, data, nullptr});
    // Made before anyone hears of the push, so the drawing finds it.
    QObject *viewModel = makeViewModel(m_entries.last());
    emit pushed(depth() - 1);
    emit depthChanged();
    return viewModel;
}

bool Navigator::knows(const QString &screen) const
{
    return m_screens && m_screens->contains(screen);
}

void Navigator::popView(int count)
{
    // A negative count pops nothing, and one too large stops at the first screen: depth 3 with
    // count 5 gives max(1, -2), so 1.
    const int newDepth = qMax(1, depth() - qMax(0, count));
    if (newDepth == depth())
        return;
    dropEntriesAbove(newDepth);
    emit popped(newDepth);
    emit depthChanged();
}

void Navigator::popToFirstView()
{
    popView(depth() - 1);
}

bool Navigator::popTo(const QString &screen)
{
    const int index = topMostIndexOf(screen);
    if (index < 0)
        return false;
    // Found at index 1 of a stack of four, it pops two and leaves depth 2 with that screen on top.
    popView(depth() - 1 - index);
    return true;
}

bool Navigator::popFrom(const QString &screen)
{
    const int index = topMostIndexOf(screen);
    // Index 0 is the first screen, which cannot be taken away, so it counts as not found.
    if (index < 1)
        return false;
    // One more than popTo() pops: found at index 2 of four, it goes with the one above it and
    // index 1 shows.
    popView(depth() - index);
    return true;
}

int Navigator::topMostIndexOf(const QString &screen) const
{
    // Searched from the top, so of a screen that is on the stack twice the upper one is found.
    for (int index = depth() - 1; index >= 0; --index) {
        if (m_entries.at(index).screen == screen)
            return index;
    }
    return -1;
}

void Navigator::resetFirstView(const QString &screen)
{
    // The drawings are let go first, while the old screens' view-models still
    // stand: a view-model that went first would leave its drawing reading a
    // null view-model until the drawing itself goes.
    const QList<Entry> dropped = std::exchange(m_entries, QList<Entry>{Entry{screen, {}, nullptr}});
    emit firstViewReset();
    emit depthChanged();
    for (const Entry &entry : dropped)
        releaseViewModel(entry);
}

void Navigator::goHome()
{
    emit homeRequested();
}

QObject *Navigator::makeViewModel(Entry &entry)
{
    // Set before the factory is asked, so a viewModelAt() call made meanwhile for this entry gets
    // null rather than a second view-model. The entry is a reference into m_entries, so the stack
    // must not change until this method is done.
    entry.viewModelMade = true;
    if (!m_screens)
        return nullptr;
    // The factory sees the stack as the screen will find it, itself on top.
    QObject *viewModel = m_screens->createViewModel(entry.screen, this, entry.data);
    // A view-model that comes with a parent keeps it, and releaseViewModel() then leaves its
    // deletion to that parent.
    if (viewModel && !viewModel->parent())
        viewModel->setParent(this);
    entry.viewModel = viewModel;
    return viewModel;
}

void Navigator::dropEntriesAbove(int newDepth)
{
    while (depth() > newDepth)
        releaseViewModel(m_entries.takeLast());
}

void Navigator::releaseViewModel(const Entry &entry)
{
    // Deletion waits for the event loop: popView() drops the entries before it sends popped(), and
    // the drawings can still read their view-models while they handle that signal.
    if (entry.viewModel && entry.viewModel->parent() == this)
        entry.viewModel->deleteLater();
}
