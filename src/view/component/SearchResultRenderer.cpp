// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/SearchResultRenderer.h"

#include "view/base/LanguageWatch.h"
#include "view/component/RowData.h"
#include "vo/TourSummary.h"

// Turns the data of one search result row into the texts and the picture source shown for it.
// setData() resolves the data to a record once, and the getters derive their strings from that
// record whenever they are read. Changes of data, currency and language all end in rowChanged, the
// language by way of dataChanged, so translated texts can be read again. A record with the key
// isSearchLabel is a heading: label() gives its text, and the tour getters return empty strings.
SearchResultRenderer::SearchResultRenderer(QObject *parent)
    : QObject(parent)
{
    connect(this, &SearchResultRenderer::dataChanged, this, &SearchResultRenderer::rowChanged);
    connect(this, &SearchResultRenderer::currencyCodeChanged, this, &SearchResultRenderer::rowChanged);
    connect(new LanguageWatch(this), &LanguageWatch::languageChanged, this, &SearchResultRenderer::dataChanged);
}

QVariant SearchResultRenderer::data() const
{
    return m_data;
}

void SearchResultRenderer::setData(const QVariant &data)
{
    // Equal data is not skipped: a record changed in place is still the same record, and setting
    // it again has to signal.
    m_data = data;
    m_entry = RowData::recordOf(data);
    emit dataChanged();
}

QString SearchResultRenderer::currencyCode() const
{
    return m_currencyCode;
}

void SearchResultRenderer::setCurrencyCode(const QString &code)
{
    if (m_currencyCode == code)
        return;
    m_currencyCode = code;
    emit currencyCodeChanged();
}

Record SearchResultRenderer::entry() const
{
    return m_entry;
}

bool SearchResultRenderer::isSearchLabel() const
{
    // The presence of the key decides, whatever its value.
    return m_entry.contains(QStringLiteral("isSearchLabel"));
}

QString SearchResultRenderer::label() const
{
    return isSearchLabel() ? m_entry.text(QStringLiteral("label")) : QString();
}

QString SearchResultRenderer::nama() const
{
    return isSearchLabel() ? QString() : TourSummary(m_entry).nama();
}

QString SearchResultRenderer::departs() const
{
    // The null test keeps a row without a record from showing the fixed words with no region after
    // them.
    return isSearchLabel() || m_entry.isNull() ? QString()
                                               : departsText(TourSummary(m_entry).state());
}

QString SearchResultRenderer::priceLine() const
{
    // The price as the server wrote it, not as a number formatted here.
    return isSearchLabel() || m_entry.isNull()
        ? QString()
        : priceText(m_currencyCode, m_entry.text(QStringLiteral("price")));
}

QString SearchResultRenderer::departsText(const QString &state)
{
    //: %1 is the region the tour starts in ("Bali").
    return tr("Departs from :%1").arg(state);
}

QString SearchResultRenderer::priceText(const QString &currencyCode, const QString &price)
{
    //: %1 is the currency code, %2 the lowest price as the server wrote it.
    return tr("Price From : %1 %2").arg(currencyCode, price);
}

QString SearchResultRenderer::picture() const
{
    return isSearchLabel() ? QString() : RowData::pictureSource(TourSummary(m_entry).picx400());
}
