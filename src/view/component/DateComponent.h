// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/BaseSkinnablePopUpContainer.h"

#include <QDate>
#include <QDateTime>
#include <functional>
#include <optional>

// A date stepper: day, month and year move by one with up and down buttons,
// with calendar carry. In month-year mode (a card's expiry) the day column is
// absent but the day handed in still takes part in the carry. No limits:
// any date, a past one too, can be chosen.
class DateComponent : public BaseSkinnablePopUpContainer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by DateComponent::show()")
    Q_PROPERTY(QDateTime currentDate READ currentDate NOTIFY currentDateChanged)
    Q_PROPERTY(int day READ day NOTIFY currentDateChanged)
    Q_PROPERTY(int month READ month NOTIFY currentDateChanged)
    Q_PROPERTY(int year READ year NOTIFY currentDateChanged)
    Q_PROPERTY(QString strMoth READ strMoth NOTIFY currentDateChanged)
    Q_PROPERTY(QString dateString READ dateString NOTIFY currentDateChanged)
    Q_PROPERTY(QString mode READ mode CONSTANT)

public:
    static inline const QString DEFAULT = QStringLiteral("default");
    static inline const QString MONTH_YEAR = QStringLiteral("monthyear");

    enum class Part { Day, Month, Year };
    // With nothing after cancel or the back key.
    using Callback = std::function<void(const std::optional<QDateTime> &date)>;

    // A new pop-up on every call, opened modally, showing `date`. OK hands
    // back that very date (time of day included) when no step was taken,
    // otherwise the stepped day at local midnight.
    static DateComponent *show(PopUpManager *popUps, const QDateTime &date, Callback callback = {}, const QString &mode = DEFAULT);
    // The pop-up opened last.
    static DateComponent *dtComponent(const PopUpManager *popUps);

    // One step: the part of (year, month, day) moves by change and the result
    // is carried through the calendar. A day past the month's end runs into
    // the next month, day 0 is the last day of the one before, month 12 is
    // January of the next year; a day number the new month lacks carries on
    // too (31 January plus one month is 3 March).
    static QDate stepDate(QDate date, Part part, int change);
    // The calendar carry of a year, month (0-11, any integer) and day (any integer).
    static QDate carried(int year, int month, int day);

    QDateTime currentDate() const;
    int day() const;
    int month() const;
    int year() const;
    QString strMoth() const;
    QString dateString() const;
    QString mode() const;

    Q_INVOKABLE void step(int part, int change);
    Q_INVOKABLE void dayUp() { step(Part::Day, 1); }
    Q_INVOKABLE void dayDown() { step(Part::Day, -1); }
    Q_INVOKABLE void monthUp() { step(Part::Month, 1); }
    Q_INVOKABLE void monthDown() { step(Part::Month, -1); }
    Q_INVOKABLE void yearUp() { step(Part::Year, 1); }
    Q_INVOKABLE void yearDown() { step(Part::Year, -1); }
    Q_INVOKABLE void ok();
    Q_INVOKABLE void cancel();

signals:
    void currentDateChanged();

private:
    DateComponent() = default;
    void step(Part part, int change);
    void setCurrentDate(const QDateTime &date);

    QDateTime m_currentDate;
    QString m_mode = DEFAULT;
};
