#include "view/base/LanguageWatch.h"

#include <QCoreApplication>
#include <QEvent>

LanguageWatch::LanguageWatch(QObject *parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool LanguageWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
        emit languageChanged();
    return false;
}
