// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/component/BusyToken.h"
#include "view/component/ListPicker.h"

#include <QPointer>

class InputFieldSearch;
class NetworkAccess;
class ResourceLoader;

// The general list picker, in one of three modes fixed when it opens:
//   "onebutton"   the rows and a cancel button
//   "twobutton"   as above, with a back button before cancel
//   "withsearch"  as "onebutton", with a search field (`txtEmail`) and a
//                 select button above the rows: typing three or more
//                 characters asks the server (currentUrl + the text) for the
//                 rows; select hands back a pickup record made from the text.
class ListDropdown : public ListPicker
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by ListDropdown::show()")
    Q_PROPERTY(QString mode READ mode CONSTANT)
    Q_PROPERTY(QString currentUrl READ currentUrl CONSTANT)
    Q_PROPERTY(QString currentText READ currentText CONSTANT)
    Q_PROPERTY(InputFieldSearch *txtEmail READ txtEmail CONSTANT)
    // What the search field holds.
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)

public:
    static inline const QString ONE_BUTTON = QStringLiteral("onebutton");
    static inline const QString TWO_BUTTON = QStringLiteral("twobutton");
    static inline const QString WITH_SEARCH = QStringLiteral("withsearch");
    // Fewer typed characters than this ask the server nothing.
    static constexpr int MIN_SEARCH_LENGTH = 3;

    // A new picker on every call, opened modally over the application. The
    // callback runs once, when it closes: with nothing after cancel or the
    // back key, otherwise with what was chosen. The search mode searches
    // through network.
    static ListDropdown *show(PopUpManager *popUps, const RecordList &list = {}, const QString &title = DEFAULT_TITLE,
                              Callback callback = {}, const QString &labelField = DEFAULT_LABEL_FIELD,
                              int selectedIndex = -1, const QString &mode = ONE_BUTTON,
                              const QString &currentUrl = QString(), const QString &currentText = QString(),
                              NetworkAccess *network = nullptr);
    // The picker opened last.
    static ListDropdown *chooser(const PopUpManager *popUps);

    // The pickup record typed text stands for: it has a pickup place's
    // fields, so callers take it like a listed place with status "0".
    static Record pickupRecord(const QString &typedText);

    QString mode() const;
    QString currentUrl() const;
    QString currentText() const;
    // The search field; shown and searched with in "withsearch" only.
    InputFieldSearch *txtEmail() const;
    QString searchText() const;
    // The load of the search mode, one per picker; null in the other modes.
    ResourceLoader *getPickup() const;

    // The back button ("twobutton").
    Q_INVOKABLE void back();
    // The select button ("withsearch"): whatever the rows show, the typed
    // text is the choice.
    Q_INVOKABLE void select();

    // A later answer to the search of the screen that opened this picker
    // ("withsearch"): its rows and the text asked for replace what is shown,
    // so a traveller typing on there keeps one picker.
    void showSearchAnswer(const QString &text, const RecordList &places);

signals:
    void searchTextChanged();

private:
    ListDropdown() = default;
    void searchTyped();
    void searchAnswered();
    void searchFailed();
    void dropSearch();

    QString m_mode = ONE_BUTTON;
    QString m_currentUrl;
    QString m_currentText;
    InputFieldSearch *m_txtEmail = nullptr;
    ResourceLoader *m_getPickup = nullptr;
    // Held while a search is out.
    BusyToken m_searching;
};
