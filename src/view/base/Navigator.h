#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <qqmlintegration.h>

// One tab's screen stack. The core decides every push and pop here; the QML
// StackView of the tab only mirrors it, so a whole road can be walked headless.
class Navigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators belong to the application object")
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
    Q_PROPERTY(QString activeScreen READ activeScreen NOTIFY depthChanged)

public:
    struct Entry
    {
        QString screen;              // the screen's class name, e.g. "SearchView"
        QVariant data;               // the data object it was pushed with
        QPointer<QObject> viewModel; // its view-model, when it has one
    };

    explicit Navigator(const QString &firstView, QObject *parent = nullptr);

    int depth() const;
    QString activeScreen() const;
    Q_INVOKABLE QString screenAt(int index) const;
    Q_INVOKABLE QVariant dataAt(int index) const;
    Q_INVOKABLE QObject *viewModelAt(int index) const;

    void pushView(const QString &screen, const QVariant &data = {}, QObject *viewModel = nullptr);
    // Pops up to count screens; the first screen always stays.
    Q_INVOKABLE void popView(int count = 1);
    Q_INVOKABLE void popToFirstView();
    // Replaces the whole stack by a fresh first screen.
    void resetFirstView(const QString &screen);

signals:
    void depthChanged();
    void pushed(int index);
    void popped(int newDepth);
    void firstViewReset();

private:
    void dropEntriesAbove(int newDepth);

    QList<Entry> m_entries;
};
