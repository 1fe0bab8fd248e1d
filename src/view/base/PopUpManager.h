// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/PopUp.h"
#include "view/base/PopUpListModel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <utility>
#include <QPointer>
#include <qqmlintegration.h>

// The open pop-ups of one application, top-most last. The application object
// owns it and hands it to whatever opens pop-ups, so two applications (two
// tests in a row) never see each other's pop-ups.
class PopUpManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("There is one pop-up manager per application")
    // The open pop-ups as rows that come and go one by one: what the layer draws.
    Q_PROPERTY(PopUpListModel *openPopUps READ openPopUps CONSTANT)

public:
    explicit PopUpManager(QObject *parent = nullptr);

    QList<PopUp *> popUps() const;
    // The open pop-up of that class opened last, if any.
    template <class T>
    T *latest() const
    {
        const QList<PopUp *> open = popUps();
        for (auto it = open.crbegin(); it != open.crend(); ++it) {
            if (auto *popUp = qobject_cast<T *>(*it))
                return popUp;
        }
        return nullptr;
    }
    PopUpListModel *openPopUps() const;
    PopUp *topPopUp() const;
    int modalCount() const;
    bool hasModalPopUp() const;

    // Key-up on the stage: offered to the open pop-ups, top-most first, until
    // one of them stops it. Returns whether one did.
    bool stageKeyUp(int key);

    // Closes every pop-up without a result (shutdown), and forgets every
    // hold on the busy indicator with it.
    void closeAll();

    // Whoever waits holds the busy indicator up: it shows while any holder is
    // left, so one screen letting go never ends another's wait. The text is
    // the one of the holder that took or renewed its hold last.
    using BusyHolder = quint64;
    // A holder of its own for each waiter; never 0.
    BusyHolder newBusyHolder();
    void holdBusy(BusyHolder holder, const QString &text);
    void releaseBusy(BusyHolder holder);
    bool isBusy() const;
    QString busyText() const;

signals:
    void popUpOpened(PopUp *popUp);

private:
    friend class PopUp;

    void add(PopUp *popUp);
    void remove(PopUp *popUp);

    PopUpListModel *m_popUps;
    // Oldest hold first.
    QList<std::pair<BusyHolder, QString>> m_busyHolds;
    BusyHolder m_lastBusyHolder = 0;
};
