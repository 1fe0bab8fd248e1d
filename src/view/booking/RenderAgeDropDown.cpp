// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/booking/RenderAgeDropDown.h"

#include "view/base/LanguageWatch.h"
#include "view/component/InputFieldSearch.h"
#include "view/component/ListDropdown.h"

#include <QPointer>
#include <QUrl>

#include <cmath>

// Joins a read-only field to a list of ages: a click on the field opens the list, and a choice
// comes back through setSelectedAge, which updates the stored record, then the field, then tells
// listeners. A null record means no age, and the field then shows the NO_AGE prompt. The choices
// are given from outside, usually in the form generateAge makes.
RenderAgeDropDown::RenderAgeDropDown(PopUpManager *popUps, const RecordList &choices, int number, QObject *parent)
    : QObject(parent)
    , m_popUps(popUps)
    , m_choices(choices)
    , m_number(number)
    , m_btnAge(new InputFieldSearch(this))
{
    setObjectName(QStringLiteral("age") + QString::number(number));
    m_btnAge->setObjectName(QStringLiteral("btnAge"));
    m_btnAge->setIsEditable(false);
    m_btnAge->setText(tr(qUtf8Printable(NO_AGE)));
    // Only the prompt is translated again; setting it while an age is chosen would cover that age.
    connect(new LanguageWatch(this), &LanguageWatch::languageChanged, this, [this] {
        if (m_selectedAge.isNull())
            m_btnAge->setText(tr(qUtf8Printable(NO_AGE)));
    });
    m_btnAge->setIconSource(QUrl(QStringLiteral("qrc:/qt/qml/Wayfinch/images/expand-more.svg")));
    connect(m_btnAge, &InputFieldSearch::clicked, this, &RenderAgeDropDown::open);
}

RecordList RenderAgeDropDown::generateAge(double agefrom, double ageto)
{
    RecordList ages = RecordList::create();
    const long from = std::lround(agefrom);
    const long to = std::lround(ageto);
    // Both ends are rounded first, so 2 to 4 gives "2", "3" and "4", equal ends give one option,
    // and an upper end below the lower gives an empty list.
    for (long age = from; age <= to; ++age) {
        Record option = Record::create();
        option.setValue(QStringLiteral("label"), QString::number(age));
        option.setValue(QStringLiteral("data"), QString::number(age));
        ages.append(option);
    }
    return ages;
}

RecordList RenderAgeDropDown::choices() const
{
    return m_choices;
}

int RenderAgeDropDown::number() const
{
    return m_number;
}

// The field outlives its picker until the event loop comes round: a drawing
// still bound to it (several steps popped at once) lets go first instead of
// finding it gone under its bindings.
RenderAgeDropDown::~RenderAgeDropDown()
{
    // A QObject deletes its children when it is destroyed, so the field must leave its parent
    // before deleteLater can postpone its end.
    m_btnAge->setParent(nullptr);
    m_btnAge->deleteLater();
}

InputFieldSearch *RenderAgeDropDown::btnAge() const
{
    return m_btnAge;
}

Record RenderAgeDropDown::selectedAge() const
{
    return m_selectedAge;
}

void RenderAgeDropDown::setSelectedAge(const Record &age)
{
    // Stored before the signal, so a listener that asks hasAge or selectedAge gets the new answer.
    // The signal is sent even when the same age is chosen again.
    m_selectedAge = age;
    if (age.isNull()) {
        m_btnAge->setSelectedData({});
        m_btnAge->setText(tr(qUtf8Printable(NO_AGE)));
    } else {
        m_btnAge->setSelectedData(QVariant::fromValue(age));
    }
    emit selectedAgeChanged();
}

bool RenderAgeDropDown::hasAge() const
{
    return !m_selectedAge.isNull();
}

void RenderAgeDropDown::open()
{
    // The list may answer after this picker has been deleted, for instance when the pickers are
    // rebuilt; the QPointer is null by then and the answer is dropped.
    QPointer<RenderAgeDropDown> self(this);
    ListDropdown::show(m_popUps, m_choices, QString(),
                       [self](const std::optional<PickerResult> &result) {
                           // A cancel brings no result, and the age chosen before stays.
                           if (self && result && !result->item.isNull())
                               self->setSelectedAge(result->item);
                       },
                       QStringLiteral("label"));
}
