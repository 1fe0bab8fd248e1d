#include "view/base/Navigator.h"

Navigator::Navigator(const QString &firstView, QObject *parent)
    : QObject(parent)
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

QVariant Navigator::dataAt(int index) const
{
    return index >= 0 && index < depth() ? m_entries.at(index).data : QVariant();
}

QObject *Navigator::viewModelAt(int index) const
{
    return index >= 0 && index < depth() ? m_entries.at(index).viewModel.data() : nullptr;
}

void Navigator::pushView(const QString &screen, const QVariant &data, QObject *viewModel)
{
    if (viewModel && !viewModel->parent())
        viewModel->setParent(this);
    m_entries.append(Entry{screen, data, viewModel});
    emit pushed(depth() - 1);
    emit depthChanged();
}

void Navigator::popView(int count)
{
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

void Navigator::resetFirstView(const QString &screen)
{
    dropEntriesAbove(0);
    m_entries.append(Entry{screen, {}, nullptr});
    emit firstViewReset();
    emit depthChanged();
}

void Navigator::dropEntriesAbove(int newDepth)
{
    while (depth() > newDepth) {
        const Entry entry = m_entries.takeLast();
        if (entry.viewModel && entry.viewModel->parent() == this)
            entry.viewModel->deleteLater();
    }
}
