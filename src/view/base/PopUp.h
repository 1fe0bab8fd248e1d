// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QVariant>
#include <functional>
#include <qqmlintegration.h>

class PopUpManager;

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
    // Whether it takes the keyboard from a text field being typed in when it
    // opens; any pop-up takes it from everything else.
    Q_PROPERTY(bool takesKeyboardFromTyping READ takesKeyboardFromTyping CONSTANT)

public:
    using ClosedCallback = std::function<void(const QVariant &result)>;

    QString kind() const;
    virtual bool isModal() const = 0;
    virtual bool takesKeyboardFromTyping() const;
    bool isOpen() const;

    // The callback runs once, when the pop-up closes; an empty result means
    // it was cancelled.
    void setClosedCallback(ClosedCallback callback);

protected:
    explicit PopUp(QObject *parent = nullptr);

    // Opens over the application that manager belongs to; a pop-up opens once.
    void open(PopUpManager *manager);
    void closeWith(const QVariant &result);
    // The manager it was opened with, for the pop-ups it opens over itself.
    PopUpManager *manager() const;

signals:
    void closed(const QVariant &result);

private:
    friend class PopUpManager;

    ClosedCallback m_closedCallback;
    PopUpManager *m_manager = nullptr;
    bool m_open = false;
};
