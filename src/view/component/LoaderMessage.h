#pragma once

#include "view/base/PopUp.h"

// The single busy indicator. No counting: the last show() sets the text and
// the first hide() ends it.
class LoaderMessage : public PopUp
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by LoaderMessage::show()")
    Q_PROPERTY(QString loadingText READ loadingText NOTIFY loadingTextChanged)

public:
    static LoaderMessage *show(const QString &text = QStringLiteral("Loading.."));
    static void hide();
    static LoaderMessage *current();

    bool isModal() const override;
    QString loadingText() const;

signals:
    void loadingTextChanged();

private:
    LoaderMessage() = default;
    void setLoadingText(const QString &text);

    QString m_loadingText;
};
