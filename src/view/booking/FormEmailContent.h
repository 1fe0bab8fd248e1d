// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/BaseSkinnablePopUpContainer.h"
#include "vo/Record.h"

#include <functional>

class Platform;

// The booking request for a date on request, written by the device's mail
// client: the traveller sets adults, children and infants, and send hands a
// "mailto:" to the date's own address with the tour, the date and the party.
// Nothing goes to the booking server and the record is not changed. Send
// leaves the form open; cancel closes it.
class FormEmailContent : public BaseSkinnablePopUpContainer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by FormEmailContent::show()")
    Q_PROPERTY(QString txtName READ txtName CONSTANT)
    Q_PROPERTY(QString txtTanggal READ txtTanggal CONSTANT)
    Q_PROPERTY(int adults READ adults NOTIFY countsChanged)
    Q_PROPERTY(int children READ children NOTIFY countsChanged)
    Q_PROPERTY(int infants READ infants NOTIFY countsChanged)
    // What became of the last send: "" before any, "handed" once the mail
    // app took the request, "failed" when no mail app would.
    Q_PROPERTY(QString handOff READ handOff NOTIFY handOffChanged)

public:
    static inline const QString ADULTS = QStringLiteral("adults");
    static inline const QString CHILDREN = QStringLiteral("children");
    static inline const QString INFANTS = QStringLiteral("infants");
    static inline const QString MINIMUM_ADULTS = QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Minimum 1 people"));

    using CloseHandler = std::function<void()>;

    // detail: the CartItem whose `date` is the tapped on-request entry and
    // whose `result` is the tour.
    static FormEmailContent *show(PopUpManager *popUps, CloseHandler onClose, const Record &detail, Platform *platform);
    static FormEmailContent *current(const PopUpManager *popUps);

    // The request as handed to the mail client.
    static QString subjectFor(const Record &detail);
    static QString bodyFor(const Record &detail, int adults, int children, int infants);
    static QString mailtoFor(const Record &detail, int adults, int children, int infants);

    Record detail() const;
    QString txtName() const;
    QString txtTanggal() const;
    int adults() const;
    int children() const;
    int infants() const;
    QString handOff() const;

    // counter: "adults", "children" or "infants".
    Q_INVOKABLE void minus(const QString &counter);
    Q_INVOKABLE void plus(const QString &counter);
    Q_INVOKABLE void send();
    Q_INVOKABLE void cancel();

signals:
    void countsChanged();
    void handOffChanged();

private:
    FormEmailContent() = default;
    int *counter(const QString &name);

    Record m_detail;
    Platform *m_platform = nullptr;
    int m_adults = 2;
    int m_children = 0;
    int m_infants = 0;
    QString m_handOff;
};
