// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "model/CartEdit.h"
#include "model/ImageCache.h"
#include "vo/DataPerson.h"
#include "vo/Record.h"

#include <QObject>
#include <QString>

class PersistentStore;

// The application-wide model: master data from the server, the display
// choices of this run, where the checkout in progress started, the cart edit
// under way, the shared picture cache and the stored traveller record. The
// start-up makes one per application; nothing reaches it but through what it
// is handed.
class ModelLocator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString PATH_APPS READ PATH_APPS WRITE setPATH_APPS NOTIFY PATH_APPSChanged)
    Q_PROPERTY(RecordList dataCurrency READ dataCurrency WRITE setDataCurrency NOTIFY dataCurrencyChanged)
    Q_PROPERTY(RecordList dataLanguage READ dataLanguage WRITE setDataLanguage NOTIFY dataLanguageChanged)
    Q_PROPERTY(Record selectedLanguage READ selectedLanguage WRITE setSelectedLanguage NOTIFY selectedLanguageChanged)
    Q_PROPERTY(DataPerson *dataPerson READ dataPerson WRITE setDataPerson NOTIFY dataPersonChanged)
    Q_PROPERTY(RecordList dataMaster READ dataMaster WRITE setDataMaster NOTIFY dataMasterChanged)
    Q_PROPERTY(Record selectedCountry READ selectedCountry WRITE setSelectedCountry NOTIFY selectedCountryChanged)
    Q_PROPERTY(QString historyBooking READ historyBooking WRITE setHistoryBooking NOTIFY historyBookingChanged)
    Q_PROPERTY(bool isChangeCurr READ isChangeCurr WRITE setIsChangeCurr NOTIFY isChangeCurrChanged)
    Q_PROPERTY(Record selectedCurrency READ selectedCurrency WRITE setSelectedCurrency NOTIFY selectedCurrencyChanged)

public:
    // The key of the stored traveller record, and its type tag.
    static inline const QString SHARED_DATA_OBJECT = QStringLiteral("dataperson");
    static inline const QString FROM_SEARCH = QStringLiteral("fromsearch");
    static inline const QString FROM_CART = QStringLiteral("fromcart");
    static inline const QString FROM_NEARME = QStringLiteral("fromnearme");

    explicit ModelLocator(QObject *parent = nullptr);

    CartEdit &cartEdit();
    // The pictures of this application's lists, loaded once and shared.
    ImageCache *imageCache();

    // 0 to 11 for "Jan" to "Dec" (exact case), -1 for any other text.
    static int getMonth(const QString &month);

    QString PATH_APPS() const;
    void setPATH_APPS(const QString &path);
    RecordList dataCurrency() const;
    void setDataCurrency(const RecordList &currencies);
    RecordList dataLanguage() const;
    void setDataLanguage(const RecordList &languages);
    Record selectedLanguage() const;
    void setSelectedLanguage(const Record &language);
    DataPerson *dataPerson() const;
    // Takes ownership of person.
    void setDataPerson(DataPerson *person);
    RecordList dataMaster() const;
    void setDataMaster(const RecordList &tourTypes);
    Record selectedCountry() const;
    void setSelectedCountry(const Record &country);
    QString historyBooking() const;
    void setHistoryBooking(const QString &history);
    bool isChangeCurr() const;
    void setIsChangeCurr(bool changed);
    Record selectedCurrency() const;
    void setSelectedCurrency(const Record &currency);

    // What requests carry: the stored record's currency code and language
    // idx. A first run can send a request before the currency and language
    // answers have settled the stored choices; the display choices stand in
    // then.
    QString storedCurrencyCode() const;
    QString storedLanguageIdx() const;

    // Reads the stored traveller record. When there is none (or the file was
    // set aside), a new empty record takes its place and goes into the store
    // at once, so the cart of a first run is kept. From here on every change
    // to the record is saved as it happens.
    void restoreDataPerson(PersistentStore *store);
    // Makes person the model's record, puts it into the store and saves it on
    // every change.
    void adoptDataPerson(DataPerson *person, PersistentStore *store);

signals:
    void PATH_APPSChanged();
    void dataCurrencyChanged();
    void dataLanguageChanged();
    void selectedLanguageChanged();
    void dataPersonChanged();
    void dataMasterChanged();
    void selectedCountryChanged();
    void historyBookingChanged();
    void isChangeCurrChanged();
    void selectedCurrencyChanged();

private:
    void saveOnChange(PersistentStore *store);

    QString m_PATH_APPS;
    RecordList m_dataCurrency;
    RecordList m_dataLanguage;
    Record m_selectedLanguage;
    DataPerson *m_dataPerson = nullptr;
    RecordList m_dataMaster;
    Record m_selectedCountry;
    QString m_historyBooking;
    bool m_isChangeCurr = false;
    Record m_selectedCurrency;
    CartEdit m_cartEdit;
    ImageCache m_imageCache;
};
