/*
 * Adds no behaviour to ChoiceControl; it only passes the parent on.
 */
#include "view/component/ButtonWithIcon.h"

ButtonWithIcon::ButtonWithIcon(QObject *parent)
    : ChoiceControl(parent)
{
}
