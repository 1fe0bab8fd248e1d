// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "vo/Record.h"

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QTranslator>

class DataPerson;
class ModelLocator;

// The language the app's own texts are shown in, and the locale its dates and
// numbers read in for the traveller. It follows the language chosen on the
// More screen when the app has a translation for it, else the system's locale
// when it has one, else English. The translator it installs serves the whole
// process, as Qt's translators do; it is taken away again with this object.
class InterfaceLanguage : public QObject
{
    Q_OBJECT

public:
    // Without a model (an application made only to list its screens) it
    // follows the system's locale alone.
    explicit InterfaceLanguage(ModelLocator *model, const QLocale &system = QLocale::system(),
                               QObject *parent = nullptr);
    ~InterfaceLanguage() override;

    // The two-letter code of the interface language: "en", "id" or "de".
    QString name() const;
    QLocale locale() const;

    // The locale a language record of the server stands for: by its `code`
    // when it has one, else by its name in English or in the language itself.
    // QLocale::C when it names no language the app knows of.
    static QLocale localeOf(const Record &language);
    // Whether the app's texts exist in the language of locale.
    static bool isTranslated(const QLocale &locale);

signals:
    // Sent after the new translation and locale are in place, so that whoever
    // holds a translated text reads it again.
    void languageChanged();

private:
    void watchPerson();
    void follow();
    Record chosenLanguage() const;
    void apply(const QLocale &locale);

    ModelLocator *m_model;
    QPointer<DataPerson> m_person;
    QLocale m_system;
    QLocale m_locale = QLocale::c();
    QTranslator m_translator;
    bool m_installed = false;
};
