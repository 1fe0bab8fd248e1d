/*
 * Ends the application by asking Qt's event loop to return.
 */
#include "QtPlatform.h"

#include <QCoreApplication>

void QtPlatform::exitApplication()
{
    QCoreApplication::quit();
}
