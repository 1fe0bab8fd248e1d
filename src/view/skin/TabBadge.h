// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <qqmlintegration.h>

// The badge of one tab button: what it says, whether it shows, and where it
// sits. Its text follows the tab's navigator when that navigator carries a
// badgeText; a navigator without one never puts up a badge.
class TabBadge : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)
    Q_PROPERTY(QString badgeText READ badgeText WRITE setBadgeText NOTIFY badgeTextChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY badgeTextChanged)
    Q_PROPERTY(Skin skin READ skin WRITE setSkin NOTIFY placementChanged)
    Q_PROPERTY(double buttonWidth READ buttonWidth WRITE setButtonWidth NOTIFY placementChanged)
    Q_PROPERTY(int runtimeDensity READ runtimeDensity WRITE setRuntimeDensity NOTIFY placementChanged)
    Q_PROPERTY(QPointF position READ position NOTIFY placementChanged)

public:
    // The first tab button has a skin of its own; the middle ones and the
    // last share the other.
    enum Skin { FirstTabSkin, LastTabSkin };
    Q_ENUM(Skin)

    explicit TabBadge(QObject *parent = nullptr);

    // The badge's top-left corner on a button of that width, in units, once
    // the button's icon and label are laid out.
    static QPointF placement(Skin skin, double buttonWidth, int runtimeDensity);

    QObject *navigator() const;
    void setNavigator(QObject *navigator);
    // Null by default. A text that is not null becomes the badge's text; the
    // badge shows while badgeText is neither null nor empty, so a null text
    // hides it and leaves the old text in it, unseen.
    QString badgeText() const;
    void setBadgeText(const QString &badgeText);
    QString text() const;
    bool shown() const;
    Skin skin() const;
    void setSkin(Skin skin);
    double buttonWidth() const;
    void setButtonWidth(double width);
    int runtimeDensity() const;
    void setRuntimeDensity(int density);
    QPointF position() const;

signals:
    void navigatorChanged();
    void badgeTextChanged();
    void textChanged();
    void placementChanged();

private slots:
    void readNavigator();

private:
    QPointer<QObject> m_navigator;
    QMetaObject::Connection m_following;
    QString m_badgeText;
    QString m_text;
    Skin m_skin = LastTabSkin;
    double m_buttonWidth = 0;
    int m_runtimeDensity = 160;
};
