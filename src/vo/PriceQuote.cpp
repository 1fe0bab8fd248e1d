/*
 * Reads the selling total, giving 0 when the field holds no number.
 */
#include "vo/PriceQuote.h"

double PriceQuote::gtSell() const
{
    return m_record.number(QStringLiteral("gt_sell"));
}
