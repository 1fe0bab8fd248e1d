#include "ButtonWithIcon.h"

ButtonWithIcon::ButtonWithIcon(QObject *parent)
    : ChoiceControl(parent)
{
}
