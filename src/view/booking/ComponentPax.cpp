// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/booking/ComponentPax.h"

#include "view/base/LanguageWatch.h"
#include "view/booking/PaxCaption.h"
#include "view/component/Alert.h"

#include <cmath>

// Keeps one category's count and mirrors it into the category record's pax, so that whoever holds
// the record reads the same number as the counter. The constructor picks the starting count; later
// presses go through setSumPax, and for children and infants signalAges then hands the record to
// whoever builds the age pickers. The constructor emits no age signal, since nothing can be
// connected yet, so start has to be called after connecting.
ComponentPax::ComponentPax(PopUpManager *popUps, const PassengerCategory &category, bool editMode, QObject *parent)
    : QObject(parent)
    , m_popUps(popUps)
    , m_category(category)
{
    setObjectName(QStringLiteral("pax_") + category.aci());
    // An edited booking's count wins, and a negative one becomes 0. Otherwise adults begin at the
    // rounded minpax, while other categories keep the member's default of 0.
    if (editMode && !category.traveler().isNull())
        m_sumPax = qMax(0, category.traveler().count());
    else if (category.aci() == u"A")
        m_sumPax = qMax(0, int(std::lround(category.minpax())));
    PassengerCategory(m_category).setPax(m_sumPax);
    connect(new LanguageWatch(this), &LanguageWatch::languageChanged, this, &ComponentPax::captionChanged);
}

QString ComponentPax::minimumMessage(double minpax)
{
    //: The fewest adults a tour takes; the count is always written "people".
    return Alert::tr("Minimum %n people", nullptr, int(std::lround(minpax)));
}

PassengerCategory ComponentPax::category() const
{
    return m_category;
}

QString ComponentPax::aci() const
{
    return m_category.aci();
}

QString ComponentPax::caption() const
{
    return PaxCaption::shown(aci(), m_category.record().text(QStringLiteral("label")));
}

QString ComponentPax::hint() const
{
    if (aci() == u"A")
        //: Under the adults' counter: the age after the oldest child's.
        return m_adultsFrom < 0 ? QString() : tr("Age %1 and over").arg(m_adultsFrom);
    if (aci() == u"C")
        return tr("Choose each child's age");
    return aci() == u"I" ? tr("Choose each infant's age") : QString();
}

void ComponentPax::setAdultsFrom(int age)
{
    if (m_adultsFrom == age)
        return;
    m_adultsFrom = age;
    emit captionChanged();
}

int ComponentPax::sumPax() const
{
    return m_sumPax;
}

int ComponentPax::lowest() const
{
    return aci() == u"A" ? int(std::ceil(m_category.minpax())) : 0;
}

void ComponentPax::start()
{
    // Adults have no pickers, and a count of 0 needs none built.
    if (aci() != u"A" && m_sumPax > 0)
        signalAges();
}

void ComponentPax::minus()
{
    if (aci() == u"A") {
        // With a minpax of 2, a press at 3 gives 2, and the next press leaves 2 and shows the
        // message.
        if (m_sumPax > m_category.minpax())
            setSumPax(m_sumPax - 1);
        else
            Alert::show(m_popUps, minimumMessage(m_category.minpax()));
        return;
    }
    if (m_sumPax > 0)
        setSumPax(m_sumPax - 1);
    // Sent even when the count was already 0, so the listener must accept a repeated pax of 0.
    signalAges();
}

void ComponentPax::plus()
{
    setSumPax(m_sumPax + 1);
    if (aci() != u"A")
        signalAges();
}

void ComponentPax::setSumPax(int count)
{
    m_sumPax = count;
    // Written through a temporary copy, yet signalAges emits the record of m_category, so copies
    // have to share one record.
    PassengerCategory(m_category).setPax(count);
    emit sumPaxChanged();
}

void ComponentPax::signalAges()
{
    PassengerCategory(m_category).setPax(m_sumPax);
    if (aci() == u"C")
        emit generateAge(m_category.record());
    else if (aci() == u"I")
        emit generateAgeInfant(m_category.record());
}
