/*
 * Builds display rows from the record given at construction. Each call of rows() copies the
 * entries under firstData into new maps, in their order, and adds the derived texts to tour rows.
 */
#include "SearchResultViewModel.h"

#include "ImageCache.h"

SearchResultViewModel::SearchResultViewModel(const Record &data, const QString &currencyCode, QObject *parent)
    : QObject(parent)
    , m_data(data)
    , m_currencyCode(currencyCode)
{
}

Record SearchResultViewModel::data() const
{
    return m_data;
}

QString SearchResultViewModel::searchUri() const
{
    return m_data.text(QStringLiteral("searchUri"));
}

QVariantList SearchResultViewModel::rows() const
{
    const RecordList entries = m_data.record(QStringLiteral("firstData")).list(QStringLiteral("data"));
    QVariantList rows;
    for (int i = 0; i < entries.size(); ++i) {
        const Record entry = entries.recordAt(i);
        QVariantMap row = entry.toVariantMap();
        // The key's presence alone marks a label row, whatever its value.
        if (!entry.contains(QStringLiteral("isSearchLabel"))) {
            row.insert(QStringLiteral("picture"), ImageCache::sourceFor(entry.text(QStringLiteral("picx400"))));
            // With code USD and a price text of 120 this gives "Price From : USD 120"; nothing is
            // converted here.
            row.insert(QStringLiteral("priceLine"), QStringLiteral("Price From : ") + m_currencyCode + u' '
                                                        + entry.text(QStringLiteral("price")));
        }
        rows.append(row);
    }
    return rows;
}
