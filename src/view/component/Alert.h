// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/PopUp.h"

#include <QVariantList>

// The application's message and question pop-up. Not modal: the back key
// neither closes it nor counts it as an open pop-up.
class Alert : public PopUp
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by Alert::show()")
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(unsigned buttonFlags READ buttonFlags CONSTANT)
    Q_PROPERTY(QVariantList buttons READ buttons CONSTANT)
    Q_PROPERTY(QString buttonStyleName READ buttonStyleName CONSTANT)
    // A line of our own under the message, which keeps its exact wording.
    Q_PROPERTY(QString detail READ detail WRITE setDetail NOTIFY detailChanged)

public:
    enum Flag : unsigned { YES = 1, NO = 2, OK = 4, CANCEL = 8 };
    Q_ENUM(Flag)

    using ResultCallback = std::function<void(unsigned pressedFlag)>;

    // A new alert on every call; one already showing stays open beneath it.
    static Alert *show(PopUpManager *popUps, const QString &text = QString(), const QString &title = QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Information")),
                       unsigned flags = OK, ResultCallback callback = {});

    bool isModal() const override;

    QString text() const;
    QString title() const;
    unsigned buttonFlags() const;
    // One entry per button, always in the order OK, Yes, No, Cancel:
    // {"flag", "label", "name"}.
    QVariantList buttons() const;
    QString buttonStyleName() const;
    QString detail() const;
    void setDetail(const QString &detail);

    // Closes the alert and hands the pressed flag to the callback.
    Q_INVOKABLE void press(unsigned flag);

signals:
    void detailChanged();

private:
    Alert(const QString &text, const QString &title, unsigned flags);

    QString m_text;
    QString m_title;
    unsigned m_buttonFlags;
    QString m_detail;
};
