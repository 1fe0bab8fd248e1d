// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/Record.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <qqmlintegration.h>

// What one row of a list of tours (the search results, the near-me list)
// shows. A row is either the section label
// (an entry with an `isSearchLabel` field, whatever its value) or a tour;
// the kind is decided anew whenever the row is given data, so a recycled
// row follows the entry it now shows.
class SearchResultRenderer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChanged)
    // The display currency whose code stands before every price.
    Q_PROPERTY(QString currencyCode READ currencyCode WRITE setCurrencyCode NOTIFY currencyCodeChanged)
    Q_PROPERTY(bool isSearchLabel READ isSearchLabel NOTIFY dataChanged)
    Q_PROPERTY(QString label READ label NOTIFY dataChanged)
    // The tour's name as the server's HTML.
    Q_PROPERTY(QString nama READ nama NOTIFY dataChanged)
    Q_PROPERTY(QString departs READ departs NOTIFY dataChanged)
    Q_PROPERTY(QString priceLine READ priceLine NOTIFY rowChanged)
    // The image://cache/ source of `picx400`.
    Q_PROPERTY(QString picture READ picture NOTIFY dataChanged)

public:
    explicit SearchResultRenderer(QObject *parent = nullptr);

    QVariant data() const;
    void setData(const QVariant &data);
    QString currencyCode() const;
    void setCurrencyCode(const QString &code);

    Record entry() const;
    bool isSearchLabel() const;
    QString label() const;
    QString nama() const;
    QString departs() const;
    QString priceLine() const;
    QString picture() const;

    // A row's departure and price lines, shared with the wishlist's rows.
    static QString departsText(const QString &state);
    static QString priceText(const QString &currencyCode, const QString &price);

signals:
    void dataChanged();
    void currencyCodeChanged();
    // The data or the currency changed.
    void rowChanged();

private:
    QVariant m_data;
    Record m_entry;
    QString m_currencyCode;
};
