#pragma once

#include "view/base/PopUp.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <qqmlintegration.h>

// The application-wide list of open pop-ups, top-most last.
class PopUpManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("There is one pop-up manager per application")
    Q_PROPERTY(QQmlListProperty<PopUp> popUps READ popUpList NOTIFY popUpsChanged)

public:
    static PopUpManager *instance();

    QList<PopUp *> popUps() const;
    QQmlListProperty<PopUp> popUpList();
    PopUp *topPopUp() const;
    int modalCount() const;
    bool hasModalPopUp() const;

    // Key-up on the stage: offered to the open pop-ups, top-most first, until
    // one of them stops it. Returns whether one did.
    bool stageKeyUp(int key);

    // Closes every pop-up without a result (tests and shutdown).
    void closeAll();

signals:
    void popUpsChanged();
    void popUpOpened(PopUp *popUp);

private:
    friend class PopUp;
    PopUpManager() = default;

    void add(PopUp *popUp);
    void remove(PopUp *popUp);
    static qsizetype countOf(QQmlListProperty<PopUp> *list);
    static PopUp *popUpAt(QQmlListProperty<PopUp> *list, qsizetype index);

    QList<QPointer<PopUp>> m_popUps;
};
