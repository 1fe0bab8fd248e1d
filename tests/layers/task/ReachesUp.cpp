// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

// A lower layer that reaches up: the layering check must refuse this tree.
#include "view/base/Navigator.h"
