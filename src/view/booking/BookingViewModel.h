// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/ScreenNames.h"
#include "view/component/BusyToken.h"
#include "task/PriceGroup.h"
#include "view/booking/ComponentPax.h"
#include "view/booking/RenderAgeDropDown.h"
#include "view/component/ControlListModel.h"
#include "vo/CartItem.h"
#include "vo/PassengerCategory.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <qqmlintegration.h>

class ModelLocator;
class Navigator;
class NetworkAccess;
class ParalelTask;
class PopUpManager;
class ResourceLoader;
class Settings;

// The second booking step: how many travel of each passenger category on the
// chosen date, and each child's and infant's age. Next writes the travellers
// into the record, asks for the price of exactly that party and for the
// surcharges at once, and opens the booking form when the price is positive.
// The screen stays alive under the booking form.
class BookingViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the date step")
    Q_PROPERTY(QString currentState READ currentState CONSTANT)
    Q_PROPERTY(QString nama READ nama CONSTANT)
    // The booking so far: its date and the date's price.
    Q_PROPERTY(QString recap READ recap CONSTANT)
    // The counter rows (boxTravelers), in the order of the pax data.
    Q_PROPERTY(ControlListModel *boxTravelers READ boxTravelerRows CONSTANT)
    // The children's pickers (contBox) and the infants' (contBoxInfant).
    Q_PROPERTY(ControlListModel *contBox READ contBoxRows CONSTANT)
    Q_PROPERTY(ControlListModel *contBoxInfant READ contBoxInfantRows CONSTANT)
    Q_PROPERTY(bool boxAgeChildVisible READ boxAgeChildVisible NOTIFY contBoxChanged)
    Q_PROPERTY(bool boxAgeInfantVisible READ boxAgeInfantVisible NOTIFY contBoxInfantChanged)

public:
    static inline const QString SCREEN = ScreenNames::BookingView;
    static inline const QString NEXT_SCREEN = ScreenNames::BookingStep3View;
    static inline const QString NO_CHILD_AGE = QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Please fill children age."));
    static inline const QString NO_INFANT_AGE = QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Please fill children infant."));
    static inline const QString NO_TRAVELLERS =
        QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Please choose at least one traveller."));
    static inline const QString CHECK_TITLE = QStringLiteral(QT_TRANSLATE_NOOP("Alert", "Informations"));

    // record: a CartItem with date (and tanggal) and pax.
    BookingViewModel(ModelLocator *model, PopUpManager *popUps, const Settings *settings, Navigator *navigator, const Record &record, NetworkAccess *network, QObject *parent = nullptr);

    // The price link of the record's date with the price records of its
    // travellers put after "&rq_text=", encoded; null when the link has none.
    static QString generatelinkPrice(const CartItem &record, const QString &currencyCode);
    // The price records of the record's travellers; empty for a party of no one.
    static QString priceRecordsOf(const CartItem &record, const QString &currencyCode);
    static QList<PriceGroup> priceGroups(const RecordList &travelers);
    static QString surchargeAddress(const QString &apiBase, const CartItem &record, const QString &currencyCode,
                                    int adults, int children);
    // Every entry enabled, compulsory ones selected and not enabled; an
    // optional one takes the tick of the last earlier entry with the same
    // idx_surcharge (none: not ticked). earlier is null for a new booking.
    static void markSurcharges(const RecordList &surcharges, const RecordList &earlier);

    CartItem data() const;
    QString currentState() const;
    QString nama() const;
    QString recap() const;
    QList<ComponentPax *> boxTravelers() const;
    QList<RenderAgeDropDown *> contBox() const;
    QList<RenderAgeDropDown *> contBoxInfant() const;
    // The same lists for the drawing.
    ControlListModel *boxTravelerRows() const;
    ControlListModel *contBoxRows() const;
    ControlListModel *contBoxInfantRows() const;
    bool boxAgeChildVisible() const;
    bool boxAgeInfantVisible() const;
    int adults() const;
    int children() const;
    int infants() const;
    ResourceLoader *getPrice() const;
    ResourceLoader *getSurchage() const;
    ParalelTask *parTask() const;

    Q_INVOKABLE void nextClick();
    Q_INVOKABLE void backClick();
    Q_INVOKABLE void closeClick();

signals:
    void contBoxChanged();
    void contBoxInfantChanged();

private:
    void generateAge(const Record &category);
    void generateAgeInfant(const Record &category);
    void rebuildPickers(QList<RenderAgeDropDown *> &pickers, const PassengerCategory &category);
    void showAdultsFrom();
    void rebuildTravelers();
    void bothAnswered();
    void requestFailed();
    void endLoad();

    ModelLocator *m_model;
    PopUpManager *m_popUps;
    const Settings *m_settings;
    QPointer<Navigator> m_navigator;
    CartItem m_data;
    QString m_currentState;
    QList<ComponentPax *> m_boxTravelers;
    QList<RenderAgeDropDown *> m_contBox;
    QList<RenderAgeDropDown *> m_contBoxInfant;
    int m_adults = 2;
    int m_children = 0;
    int m_infants = 0;
    ResourceLoader *m_getPrice;
    ResourceLoader *m_getSurchage;
    ParalelTask *m_parTask;
    // Held while a request is out.
    BusyToken m_loading;
    ControlListModel *m_boxTravelerRows = new ControlListModel(this);
    ControlListModel *m_contBoxRows = new ControlListModel(this);
    ControlListModel *m_contBoxInfantRows = new ControlListModel(this);
};
