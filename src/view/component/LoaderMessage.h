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
    static LoaderMessage *show(PopUpManager *popUps, const QString &text = QStringLiteral(QT_TRANSLATE_NOOP("LoaderMessage", "Loading..")));
    static void hide(PopUpManager *popUps);
    // The indicator showing over that application, if any.
    static LoaderMessage *current(const PopUpManager *popUps);

    bool isModal() const override;
    QString loadingText() const;

signals:
    void loadingTextChanged();

private:
    LoaderMessage() = default;
    void setLoadingText(const QString &text);

    QString m_loadingText;
};
