#pragma once

#include "Record.h"

#include <QObject>
#include <QVariantList>
#include <qqmlintegration.h>

// The results of a search as the search form hands them over: the search's
// address up to "&page=" and its first page. This first cut only shows the
// first page's rows; paging and opening a tour come with the results screen
// proper.
class SearchResultViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the search form")
    Q_PROPERTY(QString searchUri READ searchUri CONSTANT)
    // The rows for the drawing, section label rows included, as plain maps;
    // a tour row also carries its `picture` source and its `priceLine`.
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)

public:
    // currencyCode: the display currency that prices are shown in.
    SearchResultViewModel(const Record &data, const QString &currencyCode, QObject *parent = nullptr);

    Record data() const;
    QString searchUri() const;
    QVariantList rows() const;

private:
    Record m_data;
    QString m_currencyCode;
};
