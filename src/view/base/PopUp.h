#pragma once

#include <QObject>
#include <QVariant>
#include <functional>
#include <qqmlintegration.h>

// Anything laid over the whole application: alerts, the busy indicator, the
// pickers. A pop-up is core state; one QML layer draws the open ones in order,
// choosing the drawing by the pop-up's class name.
class PopUp : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pop-ups are opened by their own show()")
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(bool modal READ isModal CONSTANT)

public:
    using ClosedCallback = std::function<void(const QVariant &result)>;

    QString kind() const;
    virtual bool isModal() const = 0;
    bool isOpen() const;

    // The callback runs once, when the pop-up closes; an empty result means
    // it was cancelled.
    void setClosedCallback(ClosedCallback callback);

protected:
    explicit PopUp(QObject *parent = nullptr);

    void open();
    void closeWith(const QVariant &result);

signals:
    void closed(const QVariant &result);

private:
    friend class PopUpManager;

    ClosedCallback m_closedCallback;
    bool m_open = false;
};
