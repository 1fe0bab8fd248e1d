// A lower layer that reaches up: the layering check must refuse this tree.
#include "view/base/Navigator.h"
