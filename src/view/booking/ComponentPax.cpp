/*
 * Counts the passengers of one category and mirrors the count into the category's record. Adult
 * rows stop at the minimum with an alert, while child and infant rows signal their record so that
 * age pickers can follow. The owner connects to those signals first and then calls start.
 */
#include "view/booking/ComponentPax.h"

#include "view/base/LanguageWatch.h"
#include "view/component/Alert.h"

#include <cmath>

// A stored count wins while editing; otherwise adults start at the rounded minimum (1.6 gives 2)
// and other categories at 0. Negative values become 0.
ComponentPax::ComponentPax(PopUpManager *popUps, const PassengerCategory &category, bool editMode, QObject *parent)
    : QObject(parent)
    , m_popUps(popUps)
    , m_category(category)
{
    setObjectName(QStringLiteral("pax_") + category.aci());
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

// A label in the record wins over the translated texts; without one, any code other than A or C
// reads as Infant.
QString ComponentPax::caption() const
{
    const QString label = m_category.record().text(QStringLiteral("label"));
    if (!label.isEmpty())
        return label;
    if (aci() == u"A")
        return tr("Adults");
    //: A passenger category: children, counted on the passengers step.
    return aci() == u"C" ? tr("Child") : tr("Infant");
}

int ComponentPax::sumPax() const
{
    return m_sumPax;
}

void ComponentPax::start()
{
    if (aci() != u"A" && m_sumPax > 0)
        signalAges();
}

// With a minimum of 2, adults go from 3 to 2, and the next press only alerts. A child or infant
// row at 0 stays there but still signals.
void ComponentPax::minus()
{
    if (aci() == u"A") {
        if (m_sumPax > m_category.minpax())
            setSumPax(m_sumPax - 1);
        else
            Alert::show(m_popUps, minimumMessage(m_category.minpax()));
        return;
    }
    if (m_sumPax > 0)
        setSumPax(m_sumPax - 1);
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
    // The temporary is a handle on the same record, so the new pax is visible through m_category.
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
