// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/ListPicker.h"

#include "vo/RecordValue.h"

// Carries a list picker from its set-up to the one result it closes with. setUp() stores the
// texts, marks the selected entry and wraps the callback; choose() takes its result from the
// virtual rowResult() and closes with it inside a QVariant, which the wrapper unpacks.
RecordList ListPicker::setSelectedIndex(const RecordList &list, int index)
{
    if (index == -1)
        return list;
    for (int i = 0; i < list.size(); ++i) {
        // The local Record refers to the list's own entry, so the flag lands there. With three
        // entries, index 1 gives false, true, false; an index past the end gives false throughout.
        Record entry = list.recordAt(i);
        if (!entry.isNull())
            entry.setValue(QStringLiteral("selected"), i == index);
    }
    return list;
}

RecordList ListPicker::dataList() const
{
    return m_dataList;
}

QString ListPicker::labelField() const
{
    return m_labelField;
}

QString ListPicker::title() const
{
    return m_title;
}

int ListPicker::selectedIndex() const
{
    return m_selectedIndex;
}

QStringList ListPicker::rows() const
{
    QStringList rows;
    for (int i = 0; i < m_dataList.size(); ++i)
        rows.append(rowLabel(i));
    return rows;
}

QString ListPicker::rowLabel(int index) const
{
    return m_dataList.recordAt(index).text(m_labelField);
}

void ListPicker::choose(int index)
{
    if (index < 0 || index >= m_dataList.size())
        return;
    closeWithResult(rowResult(index));
}

void ListPicker::cancel()
{
    closePopUp();
}

void ListPicker::setUp(const RecordList &list, const QString &title, Callback callback, const QString &labelField,
                       int selectedIndex)
{
    // The title is looked up at run time among this class's translations; one that has none is
    // shown as given.
    m_title = tr(qUtf8Printable(title));
    m_labelField = labelField;
    m_selectedIndex = selectedIndex;
    setDataList(setSelectedIndex(list, selectedIndex));
    if (callback) {
        setClosedCallback([callback](const QVariant &result) {
            // Closing without a PickerResult, as cancel() does, reaches the callback as
            // std::nullopt, so callers must check before reading it.
            if (result.metaType() == QMetaType::fromType<PickerResult>())
                callback(result.value<PickerResult>());
            else
                callback(std::nullopt);
        });
    }
}

void ListPicker::setDataList(const RecordList &list)
{
    // No list at all is a picker without rows.
    m_dataList = list.isNull() ? RecordList::create() : list;
    emit dataListChanged();
}

void ListPicker::closeWithResult(const PickerResult &result)
{
    closePopUp(QVariant::fromValue(result));
}

PickerResult ListPicker::rowResult(int index) const
{
    return PickerResult{PickerResult::ITEM, m_dataList.recordAt(index), index, {}};
}
