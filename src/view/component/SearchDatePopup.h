// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/BaseSkinnablePopUpContainer.h"
#include "view/component/DateRangeChoice.h"
#include "vo/RecordList.h"

#include <QDateTime>
#include <functional>
#include <optional>

class InputFieldSearch;

// Chooses a search's travel period: a start, an end, and a preset that
// derives the end from the start. It opens pickers over itself, so it is a
// parent pop-up: the back key closes whatever it opened first. There is no
// cancel button; the back key closes it with nothing.
class SearchDatePopup : public BaseSkinnablePopUpContainer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by SearchDatePopup::show()")
    Q_PROPERTY(QDateTime dateStart READ dateStart NOTIFY datesChanged)
    Q_PROPERTY(QDateTime dateEnd READ dateEnd NOTIFY datesChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex CONSTANT)
    Q_PROPERTY(RecordList dateTravelOptions READ dateTravelOptions CONSTANT)
    Q_PROPERTY(InputFieldSearch *cmbTime READ cmbTime CONSTANT)
    Q_PROPERTY(InputFieldSearch *cmbDateStart READ cmbDateStart CONSTANT)
    Q_PROPERTY(InputFieldSearch *cmbDateEnd READ cmbDateEnd CONSTANT)
    Q_PROPERTY(QString df READ df CONSTANT)
    Q_PROPERTY(QString df2 READ df2 CONSTANT)

public:
    using Callback = std::function<void(const std::optional<DateRangeChoice> &choice)>;

    // The full date, in both date fields and at the end of the label:
    // "5 Jan 2015". Short enough for a phone's field, unambiguous in every
    // locale (the month is named), and upper-cased it still reads well.
    static inline const QString DF_PATTERN = QStringLiteral("d MMM yyyy");
    // The start in the label when the months differ: "30 Jan", the year
    // left to the end's full date ("30 Jan - 2 Feb 2015").
    static inline const QString DF2_PATTERN = QStringLiteral("d MMM");

    // A new pop-up on every call. Without a start it opens on now (the
    // device's time) and the same time tomorrow, no preset shown; with dates
    // it shows them and the preset at presetPosition.
    static SearchDatePopup *show(PopUpManager *popUps, const QDateTime &now, Callback callback = {},
                                 int presetPosition = 0, const QDateTime &dateStart = QDateTime(),
                                 const QDateTime &dateEnd = QDateTime());
    // The pop-up opened last.
    static SearchDatePopup *chooser(const PopUpManager *popUps);

    // How many days a preset adds to the start: id 0 one, 1 three, 2 seven.
    static int presetDays(int id);
    // The start moved on by the preset's days, same time of day.
    static QDateTime endFromPreset(const QDateTime &start, int presetId);
    // "5 - 8 Jan 2015" when both days lie in the same month number (the
    // year is not compared), else "30 Jan - 2 Feb 2015".
    static QString label(const QDateTime &start, const QDateTime &end);
    static QString formatDf(const QDateTime &date);
    static QString formatDf2(const QDateTime &date);

    QDateTime dateStart() const;
    QDateTime dateEnd() const;
    int selectedIndex() const;
    RecordList dateTravelOptions() const;
    InputFieldSearch *cmbTime() const;
    InputFieldSearch *cmbDateStart() const;
    InputFieldSearch *cmbDateEnd() const;
    QString df() const;
    QString df2() const;
    // The `id` of the preset the preset field shows, or 0 when none.
    int timeIndex() const;

    // The preset field, the two date fields and the select button.
    Q_INVOKABLE void timeClick();
    Q_INVOKABLE void dateStartClick();
    Q_INVOKABLE void dateEndClick();
    Q_INVOKABLE void selectClick();

signals:
    void datesChanged();

private:
    SearchDatePopup();
    void initialize(const QDateTime &now, int presetPosition, const QDateTime &dateStart, const QDateTime &dateEnd);
    void setStart(const QDateTime &start);
    void setEnd(const QDateTime &end);
    void deriveEnd(int presetId);
    static Record dateField(const QDateTime &date);

    QDateTime m_dateStart;
    QDateTime m_dateEnd;
    int m_selectedIndex = 0;
    RecordList m_dateTravelOptions;
    InputFieldSearch *m_cmbTime;
    InputFieldSearch *m_cmbDateStart;
    InputFieldSearch *m_cmbDateEnd;
};
