// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/SearchDatePopup.h"

#include "view/base/PopUpManager.h"

#include "view/component/DateComponent.h"
#include "view/component/InputFieldSearch.h"
#include "view/component/ListDropdownAlpha.h"

#include <QLocale>
#include <QPointer>

namespace {

const QUrl kEventIcon(QStringLiteral("qrc:/qt/qml/Wayfinch/images/event.svg"));
const QUrl kPeriodIcon(QStringLiteral("qrc:/qt/qml/Wayfinch/images/date-range.svg"));

// One entry of the preset dropdown; its id is what presetDays() turns into a number of days.
Record preset(const QString &label, int id)
{
    Record record = Record::create();
    record.setValue(QStringLiteral("label"), label);
    record.setValue(QStringLiteral("id"), id);
    return record;
}

InputFieldSearch *dateFieldControl(const char *name, const QUrl &icon, QObject *parent)
{
    auto *field = new InputFieldSearch(parent);
    field->setObjectName(QLatin1String(name));
    field->setIconSource(icon);
    return field;
}
}

SearchDatePopup::SearchDatePopup()
    : m_dateTravelOptions(RecordList::create())
    , m_cmbTime(dateFieldControl("cmbTime", kPeriodIcon, this))
    , m_cmbDateStart(dateFieldControl("cmbDateStart", kEventIcon, this))
    , m_cmbDateEnd(dateFieldControl("cmbDateEnd", kEventIcon, this))
{
    // Each preset's position equals its id here. initialize() looks presets up by position while
    // presetDays() goes by id, so a preset added or moved needs both kept in step.
    m_dateTravelOptions.append(preset(tr("Tomorrow"), 0));
    m_dateTravelOptions.append(preset(tr("Next 3 Days"), 1));
    m_dateTravelOptions.append(preset(tr("Next 7 Days"), 2));
    m_cmbTime->setPrompt(tr("Choose a period"));
    setIsParentPopUp(true);
    connect(m_cmbTime, &InputFieldSearch::clicked, this, &SearchDatePopup::timeClick);
    connect(m_cmbDateStart, &InputFieldSearch::clicked, this, &SearchDatePopup::dateStartClick);
    connect(m_cmbDateEnd, &InputFieldSearch::clicked, this, &SearchDatePopup::dateEndClick);
}

SearchDatePopup *SearchDatePopup::show(PopUpManager *popUps, const QDateTime &now, Callback callback,
                                       int presetPosition, const QDateTime &dateStart, const QDateTime &dateEnd)
{
    auto *popUp = new SearchDatePopup;
    // Comes before open() because selectedIndex is a CONSTANT property: QML that had already read
    // it would not hear of a later value.
    popUp->initialize(now, presetPosition, dateStart, dateEnd);
    if (callback) {
        popUp->setClosedCallback([callback](const QVariant &result) {
            // selectClick() closes with a Record; a result of another type, or none, reaches the
            // caller as an empty choice.
            if (result.metaType() == QMetaType::fromType<Record>())
                callback(DateRangeChoice(result.value<Record>()));
            else
                callback(std::nullopt);
        });
    }
    popUp->open(popUps);
    return popUp;
}

SearchDatePopup *SearchDatePopup::chooser(const PopUpManager *popUps)
{
    return popUps->latest<SearchDatePopup>();
}

int SearchDatePopup::presetDays(int id)
{
    // An id not listed here counts as one day, the same as id 0.
    switch (id) {
    case 1:
        return 3;
    case 2:
        return 7;
    default:
        return 1;
    }
}

QDateTime SearchDatePopup::endFromPreset(const QDateTime &start, int presetId)
{
    // Calendar days are added, so the end can cross a month: 30 Jan 2015 with id 1 gives 2 Feb
    // 2015.
    return start.addDays(presetDays(presetId));
}

QString SearchDatePopup::label(const QDateTime &start, const QDateTime &end)
{
    const QString startPart = start.date().month() == end.date().month() ? QString::number(start.date().day())
                                                                         : formatDf2(start);
    return startPart + QStringLiteral(" - ") + formatDf(end);
}

QString SearchDatePopup::formatDf(const QDateTime &date)
{
    return QLocale().toString(date.date(), DF_PATTERN);
}

QString SearchDatePopup::formatDf2(const QDateTime &date)
{
    return QLocale().toString(date.date(), DF2_PATTERN);
}

QDateTime SearchDatePopup::dateStart() const
{
    return m_dateStart;
}

QDateTime SearchDatePopup::dateEnd() const
{
    return m_dateEnd;
}

int SearchDatePopup::selectedIndex() const
{
    return m_selectedIndex;
}

RecordList SearchDatePopup::dateTravelOptions() const
{
    return m_dateTravelOptions;
}

InputFieldSearch *SearchDatePopup::cmbTime() const
{
    return m_cmbTime;
}

InputFieldSearch *SearchDatePopup::cmbDateStart() const
{
    return m_cmbDateStart;
}

InputFieldSearch *SearchDatePopup::cmbDateEnd() const
{
    return m_cmbDateEnd;
}

QString SearchDatePopup::df() const
{
    return DF_PATTERN;
}

QString SearchDatePopup::df2() const
{
    return DF2_PATTERN;
}

int SearchDatePopup::timeIndex() const
{
    // Read from the field and not from m_selectedIndex, which keeps the position the pop-up was
    // opened with and does not follow later choices.
    const QVariant shown = m_cmbTime->selectedData();
    return shown.isValid() ? int(shown.value<Record>().number(QStringLiteral("id"))) : 0;
}

void SearchDatePopup::timeClick()
{
    // The dropdown's answer comes through a callback that may run after this pop-up is gone; the
    // QPointer is null by then, where a captured this would dangle.
    QPointer<SearchDatePopup> self(this);
    ListDropdownAlpha::show(manager(), m_dateTravelOptions, QString(), [self](const std::optional<PickerResult> &result) {
        if (!self || !result)
            return;
        self->m_cmbTime->setSelectedData(QVariant::fromValue(result->item));
        // The record's id decides the days, not its position in the dropdown. With a start of 5
        // Jan, id 2 puts the end on 12 Jan.
        self->deriveEnd(int(result->item.number(QStringLiteral("id"))));
    });
}

void SearchDatePopup::dateStartClick()
{
    QPointer<SearchDatePopup> self(this);
    DateComponent::show(manager(), m_dateStart, [self](const std::optional<QDateTime> &date) {
        if (!self || !date)
            return;
        // The start has to be stored first, since deriveEnd() counts from m_dateStart. The end
        // then follows the preset shown, replacing one picked by hand; with no preset shown it
        // falls one day after the start.
        self->setStart(*date);
        self->deriveEnd(self->timeIndex());
    });
}

void SearchDatePopup::dateEndClick()
{
    QPointer<SearchDatePopup> self(this);
    DateComponent::show(manager(), m_dateEnd, [self](const std::optional<QDateTime> &date) {
        // An end picked by hand stands until a new start or preset derives it again; the start and
        // the preset field stay as they are.
        if (self && date)
            self->setEnd(*date);
    });
}

void SearchDatePopup::selectClick()
{
    const DateRangeChoice choice = DateRangeChoice::create(label(m_dateStart, m_dateEnd), m_dateStart, m_dateEnd,
                                                           timeIndex());
    // The bare record is passed because the closed callback in show() tests for the Record type
    // and wraps it in a DateRangeChoice again.
    closePopUp(QVariant::fromValue(choice.record()));
}

void SearchDatePopup::initialize(const QDateTime &now, int presetPosition, const QDateTime &dateStart,
                                 const QDateTime &dateEnd)
{
    m_selectedIndex = presetPosition;
    // Without a valid start, dateEnd is ignored as well, and the preset field keeps its prompt
    // although the end is derived with id 0.
    if (!dateStart.isValid()) {
        setStart(now);
        deriveEnd(0);
        return;
    }
    // The preset goes into its field before the dates, because deriveEnd(timeIndex()) below reads
    // the id back from there. A null record leaves the prompt showing, and timeIndex() then gives
    // 0.
    const Record shown = m_dateTravelOptions.recordAt(presetPosition);
    if (!shown.isNull())
        m_cmbTime->setSelectedData(QVariant::fromValue(shown));
    setStart(dateStart);
    if (dateEnd.isValid())
        setEnd(dateEnd);
    else
        deriveEnd(timeIndex());
}

void SearchDatePopup::setStart(const QDateTime &start)
{
    m_dateStart = start;
    // The field holds a record made from the date, not the member itself, so both must be written
    // together, as in setEnd().
    m_cmbDateStart->setSelectedData(QVariant::fromValue(dateField(start)));
    emit datesChanged();
}

void SearchDatePopup::setEnd(const QDateTime &end)
{
    m_dateEnd = end;
    m_cmbDateEnd->setSelectedData(QVariant::fromValue(dateField(end)));
    emit datesChanged();
}

void SearchDatePopup::deriveEnd(int presetId)
{
    setEnd(endFromPreset(m_dateStart, presetId));
}

Record SearchDatePopup::dateField(const QDateTime &date)
{
    Record field = Record::create();
    field.setValue(QStringLiteral("label"), formatDf(date));
    // The label carries only the day, month and year; the value keeps the time of day too.
    field.setValue(QStringLiteral("value"), date);
    return field;
}
