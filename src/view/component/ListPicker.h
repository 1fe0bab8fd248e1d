// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "view/base/BaseSkinnablePopUpContainer.h"
#include "view/component/PickerResult.h"
#include "vo/RecordList.h"

#include <QStringList>
#include <functional>
#include <optional>

// What both list pickers share: the entries, the field of an entry that is a
// row's text, the title and the marked position. A row tap closes the
// picker at once; cancel and the back key close it with nothing.
class ListPicker : public BaseSkinnablePopUpContainer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by ListDropdown::show() or ListDropdownAlpha::show()")
    Q_PROPERTY(RecordList dataList READ dataList NOTIFY dataListChanged)
    Q_PROPERTY(QString labelField READ labelField CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex CONSTANT)
    // Each row's text, in the order shown.
    Q_PROPERTY(QStringList rows READ rows NOTIFY dataListChanged)

public:
    using Callback = std::function<void(const std::optional<PickerResult> &result)>;

    static inline const QString DEFAULT_TITLE = QStringLiteral(QT_TR_NOOP("Select..."));
    static inline const QString DEFAULT_LABEL_FIELD = QStringLiteral("label");

    // For index -1 the list comes back untouched. Otherwise every entry (the
    // caller's own) gets the flag `selected`: true at index, false elsewhere.
    static RecordList setSelectedIndex(const RecordList &list, int index);

    RecordList dataList() const;
    QString labelField() const;
    QString title() const;
    int selectedIndex() const;
    QStringList rows() const;
    // A row's text: the value of labelField in the entry.
    QString rowLabel(int index) const;

    // A tap on row index; out of range (a tap beside the rows) does nothing.
    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void cancel();

signals:
    void dataListChanged();

protected:
    ListPicker() = default;

    // Sets the fields show() takes and registers the callback.
    void setUp(const RecordList &list, const QString &title, Callback callback, const QString &labelField,
               int selectedIndex);
    void setDataList(const RecordList &list);
    void closeWithResult(const PickerResult &result);
    // The result of a row tap; ListDropdownAlpha leaves `type` unset.
    virtual PickerResult rowResult(int index) const;

private:
    RecordList m_dataList = RecordList::create();
    QString m_labelField = DEFAULT_LABEL_FIELD;
    QString m_title = DEFAULT_TITLE;
    int m_selectedIndex = -1;
};
