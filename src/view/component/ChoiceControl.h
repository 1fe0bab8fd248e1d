// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <qqmlintegration.h>

// What the app's field and button controls share: a text, the object chosen
// for the control and the field of it that becomes the text, an icon, and a
// tap anywhere on the control. The state lives here, headless, so a screen's
// view-model owns its controls and a test drives them without a window; the
// QML drawing only binds to it and forwards taps and typing.
class ChoiceControl : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of the concrete controls")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString labelField READ labelField WRITE setLabelField NOTIFY labelFieldChanged)
    Q_PROPERTY(QUrl iconSource READ iconSource WRITE setIconSource NOTIFY iconSourceChanged)
    Q_PROPERTY(bool isEditable READ isEditable WRITE setIsEditable NOTIFY isEditableChanged)
    Q_PROPERTY(QVariant selectedData READ selectedData WRITE setSelectedData NOTIFY selectionChange)
    // Whether an object is chosen: drawings show a bare placeholder text
    // (a screen's "Where") in a quieter colour than a choice.
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChange)
    // The most characters the traveller may type into it; 0 for no limit.
    // Every field that reaches a request has one, so that no typed text can
    // make an address longer than a server takes.
    Q_PROPERTY(int maxCharValue READ maxCharValue WRITE setMaxCharValue NOTIFY maxCharValueChanged)

public:
    explicit ChoiceControl(QObject *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    QString labelField() const;
    void setLabelField(const QString &field);
    QUrl iconSource() const;
    void setIconSource(const QUrl &source);
    bool isEditable() const;
    void setIsEditable(bool editable);

    QVariant selectedData() const;
    // Stores the object; a non-null one puts the value of its labelField
    // into text. Null keeps the text, so screens write their own
    // placeholder after clearing a choice. Always sends selectionChange.
    void setSelectedData(const QVariant &data);
    bool hasSelection() const;
    int maxCharValue() const;
    void setMaxCharValue(int max);

    // The value of `field` in a chosen object: a record, a map, a QObject or
    // a QML object; empty when the object lacks the field.
    static QString labelOf(const QVariant &data, const QString &field);

    // A tap anywhere on the control.
    Q_INVOKABLE void tap();

signals:
    void textChanged();
    void labelFieldChanged();
    void iconSourceChanged();
    void isEditableChanged();
    void clicked();
    void selectionChange();
    void maxCharValueChanged();

protected:
    // What typing `text` leaves in the control: cut to maxCharValue.
    QString withinLimit(const QString &text) const;

private:
    QString m_text;
    QString m_labelField = QStringLiteral("label");
    QUrl m_iconSource;
    bool m_isEditable = false;
    QVariant m_selectedData;
    int m_maxCharValue = 0;
};
