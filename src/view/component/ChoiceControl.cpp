// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/ChoiceControl.h"

#include "vo/Record.h"
#include "vo/RecordValue.h"

#include <QJSValue>

// Keeps a control's state and announces its changes. The plain setters return early on an equal
// value, so a binding that writes the same value back sends nothing. A chosen object goes through
// setSelectedData(), which turns the forms of null into an invalid QVariant and otherwise fills
// the text by way of labelOf(). Text and choice are separate after that: setText() leaves the
// choice in place, and a new labelField does not rewrite the text.
ChoiceControl::ChoiceControl(QObject *parent)
    : QObject(parent)
{
}

QString ChoiceControl::text() const
{
    return m_text;
}

void ChoiceControl::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
}

QString ChoiceControl::labelField() const
{
    return m_labelField;
}

void ChoiceControl::setLabelField(const QString &field)
{
    if (m_labelField == field)
        return;
    m_labelField = field;
    emit labelFieldChanged();
}

QUrl ChoiceControl::iconSource() const
{
    return m_iconSource;
}

void ChoiceControl::setIconSource(const QUrl &source)
{
    if (m_iconSource == source)
        return;
    m_iconSource = source;
    emit iconSourceChanged();
}

bool ChoiceControl::isEditable() const
{
    return m_isEditable;
}

void ChoiceControl::setIsEditable(bool editable)
{
    if (m_isEditable == editable)
        return;
    m_isEditable = editable;
    emit isEditableChanged();
}

QVariant ChoiceControl::selectedData() const
{
    return m_selectedData;
}

namespace {
// A variant can be valid and still wrap a null record, a JavaScript null or undefined, or a null
// object pointer, so each kind is looked into by its own type.
bool isNullChoice(const QVariant &data)
{
    if (!data.isValid() || data.isNull())
        return true;
    if (data.metaType() == QMetaType::fromType<Record>())
        return data.value<Record>().isNull();
    if (data.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue value = data.value<QJSValue>();
        return value.isNull() || value.isUndefined();
    }
    if (data.metaType().flags() & QMetaType::PointerToQObject)
        return data.value<QObject *>() == nullptr;
    return false;
}
}

void ChoiceControl::setSelectedData(const QVariant &data)
{
    // The choice is stored before the text changes, so a listener to textChanged already reads the
    // new choice, and selectionChange comes last, when both are in place.
    m_selectedData = isNullChoice(data) ? QVariant() : data;
    if (m_selectedData.isValid())
        setText(labelOf(m_selectedData, m_labelField));
    emit selectionChange();
}

bool ChoiceControl::hasSelection() const
{
    return m_selectedData.isValid();
}

QString ChoiceControl::labelOf(const QVariant &data, const QString &field)
{
    if (data.metaType() == QMetaType::fromType<Record>())
        return data.value<Record>().text(field);
    // A JavaScript value is unwrapped and sent round again; a plain object comes back as a map and
    // ends in the map branch below.
    if (data.metaType() == QMetaType::fromType<QJSValue>())
        return labelOf(data.value<QJSValue>().toVariant(), field);
    if (data.metaType().flags() & QMetaType::PointerToQObject) {
        const QObject *object = data.value<QObject *>();
        return object ? RecordValue::toText(RecordValue::normalized(object->property(field.toUtf8().constData())))
                      : QString();
    }
    if (data.metaType().id() == QMetaType::QVariantMap)
        return RecordValue::toText(RecordValue::normalized(data.toMap().value(field)));
    return {};
}

void ChoiceControl::tap()
{
    emit clicked();
}

int ChoiceControl::maxCharValue() const
{
    return m_maxCharValue;
}

void ChoiceControl::setMaxCharValue(int max)
{
    // A negative limit becomes 0, which means no limit. Setting -5 on a control already at 0
    // therefore sends no signal.
    max = qMax(0, max);
    if (m_maxCharValue == max)
        return;
    m_maxCharValue = max;
    emit maxCharValueChanged();
}

QString ChoiceControl::withinLimit(const QString &text) const
{
    // With a limit of 5, "Lisbon" becomes "Lisbo". The length counts UTF-16 units, as QString
    // does.
    return m_maxCharValue > 0 && text.size() > m_maxCharValue ? text.left(m_maxCharValue) : text;
}
